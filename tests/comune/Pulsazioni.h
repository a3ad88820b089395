#pragma once
// The kit's pulsing buttons swell by up to 6 % beyond their place, 0.7 s each way: a
// layout check measures them at rest, whatever phase the pulse is in.
#include <QQuickItem>

#include "BancoFinestra.h"

/// Puts every pulsing capsule button under `radice` back to its rest size until its pulse
/// moves on (at the next frame): check the layout right after, without running events.
inline void pulsazioniARiposo(QQuickItem* radice) {
    for (QQuickItem* i : discendenti(radice))
        if (i->property("pulsa").toBool() && i->property("su").isValid()) i->setProperty("su", 0.0);
}
