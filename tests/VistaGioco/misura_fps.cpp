// Frame rate of the program's window during a break, under Xvfb or on a desktop:
//   vista_fps [SPACCATE]   (default 3)
// The computer plays the computer; from the moment the break is struck until the balls
// rest, the frames the window presents are counted, then a new match starts. Prints the
// window's time to its first frame and the rate of each break. A measure, not a test.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <cstdio>
#include <ctime>

#include "Guscio.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    Guscio::preparaGrafica();
    const int spaccate = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 3;

    Impostazioni modello;
    modello.automatico = true;
    QElapsedTimer orologio;
    orologio.start();
    Guscio guscio(modello);
    std::printf("controllore e scena pronti dopo %.2f s\n", orologio.elapsed() / 1000.0);
    guscio.gioco().impostaPensieroMinimo(0);
    if (!guscio.apri()) return 2;
    std::printf("finestra caricata dopo %.2f s\n", orologio.elapsed() / 1000.0);
    QQuickWindow* w = guscio.finestra();
    Gioco& g = guscio.gioco();

    int fotogrammi = 0;
    bool primo = true;
    QObject::connect(w, &QQuickWindow::frameSwapped, [&] {
        ++fotogrammi;
        if (primo) {
            primo = false;
            std::printf("primo fotogramma dopo %.2f s\n", orologio.elapsed() / 1000.0);
        }
    });

    int fatte = 0, totaleFotogrammi = 0;
    double totaleTempo = 0;
    std::clock_t cpu0 = 0;
    int inizio = 0;
    QElapsedTimer spaccata;
    QObject::connect(&g, &Gioco::faseChanged, [&] {
        if (g.fase() == Fase::movimento && g.partita().spaccata) {
            inizio = fotogrammi;
            cpu0 = std::clock();
            spaccata.start();
        } else if (spaccata.isValid() && g.fase() != Fase::movimento) {
            const double t = spaccata.elapsed() / 1000.0;
            const int n = fotogrammi - inizio;
            const double cpu = double(std::clock() - cpu0) / CLOCKS_PER_SEC;
            spaccata.invalidate();
            std::printf("spaccata %d: %d fotogrammi in %.2f s = %.1f al secondo (%d x %d); %.1f ms di processore "
                        "per fotogramma\n",
                        fatte + 1, n, t, n / t, w->width(), w->height(), n ? 1000 * cpu / n : 0.0);
            std::fflush(stdout);
            totaleFotogrammi += n;
            totaleTempo += t;
            if (++fatte == spaccate) {
                std::printf("in tutto: %.1f fotogrammi al secondo durante le spaccate\n", totaleFotogrammi / totaleTempo);
                QCoreApplication::quit();
                return;
            }
            QMetaObject::invokeMethod(&g, [&] {
                Impostazioni i = modello;
                i.seme = semeDiSistema();
                g.nuovaPartita(i);
            }, Qt::QueuedConnection);
        }
    });
    return QGuiApplication::exec();
}
