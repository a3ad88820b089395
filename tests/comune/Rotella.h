#pragma once
// A person's turn of a plain mouse wheel over an item: vertical notches only, as a mouse
// without a tilting wheel gives them.
#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

#include "BancoFinestra.h"

/// `tacche` notches of the vertical wheel over the middle of `i` (negative: towards the
/// person, which scrolls forward); false (and no turn) when `i` is null.
inline bool giraRotella(QQuickWindow* w, const QQuickItem* i, int tacche) {
    if (!w || !i) return false;
    const QPoint dove = centro(i);
    QWheelEvent e(QPointF(dove), QPointF(w->mapToGlobal(dove)), QPoint(), QPoint(0, 120 * tacche), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
    QCoreApplication::processEvents();
    return true;
}
