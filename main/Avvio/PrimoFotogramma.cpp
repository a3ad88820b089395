#include "PrimoFotogramma.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQuickWindow>
#include <cstdio>
#include <cstdlib>
#include <memory>

#if defined(__linux__)
#include <ctime>
#include <unistd.h>
#endif

namespace {

// The process's age from the kernel: field 22 of /proc/self/stat is the start time in
// clock ticks after boot, which CLOCK_BOOTTIME measures too. Negative when unknown.
double etaDalKernel() {
#if defined(__linux__)
    QFile f(QStringLiteral("/proc/self/stat"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray riga = f.readAll();
    // The command name (field 2) may hold spaces and brackets: count from its last ')'.
    const qsizetype fine = riga.lastIndexOf(')');
    if (fine < 0) return -1;
    const QList<QByteArray> campi = riga.mid(fine + 2).split(' ');
    // After the name, field 3 is the first: field 22 is at index 19.
    if (campi.size() < 20) return -1;
    bool ok = false;
    const qulonglong tic = campi[19].toULongLong(&ok);
    const long alSecondo = sysconf(_SC_CLK_TCK);
    timespec ora{};
    if (!ok || alSecondo <= 0 || clock_gettime(CLOCK_BOOTTIME, &ora) != 0) return -1;
    const double eta = double(ora.tv_sec) + double(ora.tv_nsec) / 1e9 - double(tic) / double(alSecondo);
    return eta >= 0 ? eta : -1;
#else
    return -1;
#endif
}

}  // namespace

double PrimoFotogramma::secondiDallAvvio() {
    static const double etaIniziale = etaDalKernel();
    static QElapsedTimer orologio = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return (etaIniziale > 0 ? etaIniziale : 0) + double(orologio.nsecsElapsed()) / 1e9;
}

void PrimoFotogramma::segui(QQuickWindow* finestra) {
    if (!finestra || !std::getenv("PV_TEMPI")) return;
    secondiDallAvvio();
    auto fatto = std::make_shared<bool>(false);
    // frameSwapped comes from the render thread where there is one: the line is printed
    // there, once.
    QObject::connect(
        finestra, &QQuickWindow::frameSwapped, finestra,
        [fatto] {
            if (*fatto) return;
            *fatto = true;
            std::fprintf(stderr, "PRIMO FOTOGRAMMA %.3f\n", secondiDallAvvio());
            std::fflush(stderr);
        },
        Qt::DirectConnection);
}
