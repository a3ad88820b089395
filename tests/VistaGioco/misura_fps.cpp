// Frame rate of the program's window during a break, under Xvfb or on a desktop:
//   vista_fps [SPACCATE]   (default 3)
// The computer plays the computer; from the moment the break is struck until the balls
// rest, the frames the window presents are counted, then a new match starts. Prints the
// window's time to its first frame and the rate of each break. A measure, not a test.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <cstdio>

#include "Guscio.h"
#include "MisuraSpaccate.h"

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

    bool primo = true;
    QObject::connect(w, &QQuickWindow::frameSwapped, w, [&] {
        if (!primo) return;
        primo = false;
        std::printf("primo fotogramma dopo %.2f s\n", orologio.elapsed() / 1000.0);
    });
    misuraSpaccate(w, g, spaccate, [&] {
        Impostazioni i = modello;
        i.seme = semeDiSistema();
        g.nuovaPartita(i);
    });
    return QGuiApplication::exec();
}
