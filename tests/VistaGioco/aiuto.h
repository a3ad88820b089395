#pragma once
// What the table view's tests share: an independent forward projection (Qt's own
// matrices) to find the view point of a table point, and a controller on the real table
// scene with the view's input item over a 1100 × 700 view.
#include <QMatrix4x4>
#include <QPointF>
#include <QSizeF>
#include <memory>
#include <numbers>

#include "AdattatoreScena.h"
#include "Gioco.h"
#include "Puntamento.h"
#include "Tavolo.h"
#include "VistaTavolo.h"

/// The view point (y downwards) where a scene point appears, through the projection and
/// view matrices a renderer would build for the camera.
inline QPointF proietta(QVector3D punto, QSizeF vista, const Puntamento::Camera& c) {
    QMatrix4x4 proiezione;
    proiezione.perspective(float(c.campoVisivo), float(vista.width() / vista.height()), float(c.vicino),
                           float(c.lontano));
    QMatrix4x4 posa;
    posa.translate(c.posizione);
    posa.rotate(c.rotazione);
    const QVector4D clip = proiezione * posa.inverted() * QVector4D(punto, 1);
    const double nx = clip.x() / clip.w(), ny = clip.y() / clip.w();
    return {(nx + 1) / 2 * vista.width(), (1 - ny) / 2 * vista.height()};
}

/// The view point of a table point at the height of the balls' centres.
inline QPointF inVista(V2 p, QSizeF vista, const Puntamento::Camera& c) {
    return proietta(QVector3D(float(p.x), float(Costanti::R), float(-p.y)), vista, c);
}

inline double gradi(double radianti) { return radianti * 180 / std::numbers::pi; }

/// A controller on the real table scene (no sound) with a view of 1100 × 700 over it,
/// in a two-player eight-ball match with a fixed seed: player 0 breaks with the ball in
/// hand.
struct Banco {
    std::unique_ptr<Gioco> gioco;
    VistaTavolo vista;
    Impostazioni impostazioni;

    explicit Banco(uint64_t seme = 7) {
        gioco = std::make_unique<Gioco>(std::make_unique<AdattatoreScena>());
        impostazioni.modo = Modo::dueGiocatori;
        impostazioni.seme = seme;
        gioco->nuovaPartita(impostazioni);
        vista.setSize(QSizeF(1100, 700));
        vista.setGioco(gioco.get());
    }
    /// The same match from its start (cheaper than a new scene).
    void ricomincia() { gioco->nuovaPartita(impostazioni); }
    Gioco* operator->() { return gioco.get(); }
    Puntamento::Camera camera() const { return *vista.camera(); }
    /// The view point of a table point in this view.
    QPointF punto(V2 p) const { return inVista(p, vista.size(), camera()); }
    /// Places the ball in hand where it stands: the aiming phase begins.
    void inMira() { gioco->posaBianca(); }
};
