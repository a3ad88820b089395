/*
 * Measures a window's frames and the process's processor time between two marks: `segna` stores
 * the running totals, `tratto` subtracts them from the present ones, and `stampa` repeats the pair
 * on a timer.
 */
#include "ContaFotogrammi.h"

#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "PrimoFotogramma.h"

ContaFotogrammi::ContaFotogrammi(QQuickWindow* finestra, QObject* parent) : QObject(parent), m_finestra(finestra) {
    if (finestra)
        connect(
            finestra, &QQuickWindow::frameSwapped, this,
            [this] {
                ++m_totale;
                emit fotogramma();
            },
            Qt::DirectConnection);
    segna();
}

void ContaFotogrammi::segna() {
    m_segno = m_totale;
    m_processoreSegno = processoreUsato();
    m_orologio.start();
}

ContaFotogrammi::Tratto ContaFotogrammi::tratto() const {
    Tratto t;
    t.fotogrammi = m_totale - m_segno;
    t.secondi = double(m_orologio.nsecsElapsed()) / 1e9;
    t.processore = processoreUsato() - m_processoreSegno;
    return t;
}

double ContaFotogrammi::processoreUsato() {
    timespec t{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t) != 0) return double(std::clock()) / CLOCKS_PER_SEC;
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void ContaFotogrammi::stampa(QQuickWindow* finestra) {
    const char* valore = std::getenv("PV_TEMPI");
    if (!finestra || !valore) return;
    double periodo = std::atof(valore);
    // Written as a negation so that NaN, which fails both comparisons, also becomes one second;
    // text without a number reads as 0 and does too.
    if (!(periodo >= 0.05 && periodo <= 10)) periodo = 1;
    // The window owns the counter and the counter owns the timer, so both end with the window.
    auto* conta = new ContaFotogrammi(finestra, finestra);
    auto* tempo = new QTimer(conta);
    tempo->setInterval(int(periodo * 1000));
    QObject::connect(tempo, &QTimer::timeout, conta, [conta] {
        // Read before the new mark: the other way round each period would come out nearly empty.
        const Tratto t = conta->tratto();
        conta->segna();
        std::fprintf(stderr, "FOTOGRAMMI %.3f %d %.3f\n", PrimoFotogramma::secondiDallAvvio(), t.fotogrammi,
                     t.processore);
        std::fflush(stderr);
    });
    tempo->start();
}
