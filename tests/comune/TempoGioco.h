#pragma once
// Match time moved on by the test. A test that needs a match's clocks, computer turns or
// rolling balls to reach some point steps the match by hand besides its view's own frames,
// which give at most 1/30 s of match time each: on a machine that draws slowly the match
// would otherwise crawl with the drawing.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>

#include "Gioco.h"

/// Runs the events until `condizione` holds or `ms` milliseconds have passed, stepping `g`
/// so that its time runs at least `ritmo` times as fast as the wall clock: frames of 1/30 s,
/// at most a fifth of a second of them between two looks at the condition, so that no state
/// the test waits for is stepped over.
inline bool aspettaGiocando(Gioco* g, const std::function<bool()>& condizione, int ms = 60000, double ritmo = 2) {
    QElapsedTimer orologio;
    orologio.start();
    const QDeadlineTimer limite(ms);
    QTimer sveglia;
    sveglia.start(5);
    double fatto = 0;
    while (!condizione()) {
        if (limite.hasExpired()) return false;
        const double dovuto = ritmo * double(orologio.elapsed()) / 1000.0;
        for (int n = 0; n < 6 && fatto < dovuto; ++n) {
            g->fotogramma(1.0 / 30);
            fatto += 1.0 / 30;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}
