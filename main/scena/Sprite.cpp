/*
 * Packs visible effect sprites and shadow blots into raw instance bytes for the instance tables
 * they belong to. Both rebuilds walk their source, skip what cannot be seen, append one entry per
 * survivor and hand bytes and count together to `sostituisci`, so the two must stay in step.
 */
#include "Sprite.h"

#include "Nodo3D.h"

#include <QQuaternion>
#include <cmath>

void IstanzeSprite::ricostruisci(const std::vector<std::unique_ptr<Ancora>>& ancore, FiguraSprite figura) {
    QByteArray dati;
    int n = 0;
    for (const auto& a : ancore) {
        if (a->via) continue;
        for (const auto& s : a->sprite) {
            if (s->figura != figura || s->opacita <= 0.001f || s->scala <= 0) continue;
            const float lato = s->lato * s->scala;
            // `giro` is in radians and the entry wants degrees. The side scales x and z, leaving
            // the flat height at 1.
            const auto voce = calculateTableEntry(a->pos + s->pos, QVector3D(lato, 1, lato),
                                                  QVector3D(0, float(s->giro * 180 / M_PI), 0), QColor(Qt::white),
                                                  QVector4D(s->tinta, std::min(s->opacita, 1.0f)));
            dati.append(reinterpret_cast<const char*>(&voce), sizeof(voce));
            ++n;
        }
    }
    // An empty table that stays empty is not replaced.
    if (n == 0 && quante() == 0) return;
    sostituisci(std::move(dati), n);
}

void IstanzeOmbre::ricostruisci(const std::vector<const Nodo3D*>& macchie) {
    QByteArray dati;
    int n = 0;
    for (const Nodo3D* m : macchie) {
        if (!m->visibile()) continue;
        const auto voce = calculateTableEntry(m->posizione(), QVector3D(1, 1, 1), QVector3D(0, 0, 0), QColor(Qt::white));
        dati.append(reinterpret_cast<const char*>(&voce), sizeof(voce));
        ++n;
    }
    if (n == quante() && dati == this->dati()) return;
    sostituisci(std::move(dati), n);
}
