#pragma once
// The painted shapes of the match screens: gauge, spin disc and dot, rail, shot-clock
// ring, bar and card backgrounds, the message capsule, the end panel and its rays (the
// stars and the small symbols are the kit's `Simbolo`). Each is a kit figure, painted once
// per change of its properties into the layout rectangle (the item less `margine` on every
// side, where its shadow or glow falls).
#include "Tela.h"

class FiguraPartita : public Tela {
    Q_OBJECT
    QML_ELEMENT
    /// Which figure: "pozzo", "vetro", "disco", "puntino", "binario", "bordoBinario",
    /// "anello", "fondoBarra", "tondoPausa", "scheda", "capsula", "pannelloFine",
    /// "raggi".
    TELA_PROPRIETA(QString, figura, Figura, QString())
    /// A fraction the figure shows (the gauge's charge, the ring's arc).
    TELA_PROPRIETA(double, valore, Valore, 0)
    /// The figure's colour (the ring, the card's player).
    TELA_PROPRIETA(QColor, colore, Colore, QColor(Qt::white))
    /// A state of the figure: the card is active, the panel is a win.
    TELA_PROPRIETA(bool, acceso, Acceso, false)
    /// Mirrored left to right (the right player's card).
    TELA_PROPRIETA(bool, specchio, Specchio, false)
    TELA_FIGURA
};
