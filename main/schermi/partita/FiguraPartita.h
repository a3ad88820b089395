#pragma once
// The painted shapes of the match screens: gauge, spin disc and dot, rail, shot-clock
// ring, bar and card backgrounds, the message capsule, the end panel and its rays (the
// stars and the small symbols are the kit's `Simbolo`). Each is painted once per change of its properties into the layout
// rectangle (the item less `margine` on every side, where its shadow or glow falls).
#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class FiguraPartita : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// Which figure: "pozzo", "vetro", "disco", "puntino", "binario", "bordoBinario",
    /// "anello", "fondoBarra", "tondoPausa", "scheda", "capsula", "pannelloFine",
    /// "raggi".
    Q_PROPERTY(QString figura READ figura WRITE setFigura NOTIFY cambiata)
    /// A fraction the figure shows (the gauge's charge, the ring's arc).
    Q_PROPERTY(double valore READ valore WRITE setValore NOTIFY cambiata)
    /// The figure's colour (the ring, the card's player).
    Q_PROPERTY(QColor colore READ colore WRITE setColore NOTIFY cambiata)
    /// A state of the figure: the card is active, the panel is a win.
    Q_PROPERTY(bool acceso READ acceso WRITE setAcceso NOTIFY cambiata)
    /// Mirrored left to right (the right player's card).
    Q_PROPERTY(bool specchio READ specchio WRITE setSpecchio NOTIFY cambiata)
    /// Room around the figure for its shadow, on every side.
    Q_PROPERTY(double margine READ margine WRITE setMargine NOTIFY cambiata)

public:
    explicit FiguraPartita(QQuickItem* parent = nullptr);
    void paint(QPainter* p) override;

    QString figura() const { return m_figura; }
    void setFigura(const QString& v) { imposta(m_figura, v); }
    double valore() const { return m_valore; }
    void setValore(double v) { imposta(m_valore, v); }
    QColor colore() const { return m_colore; }
    void setColore(const QColor& v) { imposta(m_colore, v); }
    bool acceso() const { return m_acceso; }
    void setAcceso(bool v) { imposta(m_acceso, v); }
    bool specchio() const { return m_specchio; }
    void setSpecchio(bool v) { imposta(m_specchio, v); }
    double margine() const { return m_margine; }
    void setMargine(double v) { imposta(m_margine, v); }

signals:
    void cambiata();

private:
    template <class T>
    void imposta(T& campo, const T& v) {
        if (campo == v) return;
        campo = v;
        emit cambiata();
        update();
    }
    void disegna(QPainter& p, const QRectF& r);

    QString m_figura;
    double m_valore = 0;
    QColor m_colore = Qt::white;
    bool m_acceso = false;
    bool m_specchio = false;
    double m_margine = 0;
};
