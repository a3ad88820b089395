#pragma once
// A person's turn of a plain mouse wheel over an item: vertical notches only, as a mouse
// without a tilting wheel gives them.
#include <QCoreApplication>
#include <QDateTime>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>
#include <algorithm>

#include "BancoFinestra.h"

/// `tacche` notches of the vertical wheel over the middle of `i` (negative: towards the
/// person, which scrolls forward); false (and no turn) when `i` is null.
inline bool giraRotella(QQuickWindow* w, const QQuickItem* i, int tacche) {
    if (!w || !i) return false;
    const QPoint dove = centro(i);
    QWheelEvent e(QPointF(dove), QPointF(w->mapToGlobal(dove)), QPoint(), QPoint(0, 120 * tacche), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    // A Flickable works out the wheel's speed from the time since the last event it saw
    // and drops a turn that comes no later: every turn is stamped later than the last.
    static ulong ultimo = 0;
    ultimo = std::max(ultimo + 50, ulong(QDateTime::currentMSecsSinceEpoch()));
    e.setTimestamp(ultimo);
    QCoreApplication::sendEvent(w, &e);
    QCoreApplication::processEvents();
    return true;
}
