/*
 * Listens to the game's phase changes and returns at once; the measuring happens later, inside the
 * event loop. Entering `movimento` with a break opens a stretch, and the first change to another
 * phase closes it, prints it and adds it to the total.
 */
#include "MisuraSpaccate.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <cstdio>
#include <memory>

#include "ContaFotogrammi.h"
#include "Gioco.h"

void misuraSpaccate(QQuickWindow* finestra, Gioco& gioco, int spaccate, std::function<void()> nuova) {
    struct Stato {
        ContaFotogrammi* conta = nullptr;
        bool inCorso = false;
        int fatte = 0;
        ContaFotogrammi::Tratto somma;
    };
    // Shared with the lambda, which still needs it after this function has returned.
    auto s = std::make_shared<Stato>();
    s->conta = new ContaFotogrammi(finestra, &gioco);
    Gioco* g = &gioco;
    QObject::connect(g, &Gioco::faseChanged, g, [=] {
        if (g->fase() == Fase::movimento && g->partita().spaccata) {
            s->conta->segna();
            s->inCorso = true;
            return;
        }
        if (!s->inCorso || g->fase() == Fase::movimento) return;
        s->inCorso = false;
        const ContaFotogrammi::Tratto t = s->conta->tratto();
        std::printf("spaccata %d: %d fotogrammi in %.2f s = %.1f al secondo (%d x %d); %.1f ms di processore per "
                    "fotogramma, %.2f nuclei\n",
                    s->fatte + 1, t.fotogrammi, t.secondi, t.alSecondo(), finestra->width(), finestra->height(),
                    t.msPerFotogramma(), t.nuclei());
        std::fflush(stdout);
        // Adds raw counts and times rather than rates, so longer breaks weigh more: 60 frames in 1
        // s and 60 in 3 s become 120 in 4 s.
        s->somma.fotogrammi += t.fotogrammi;
        s->somma.secondi += t.secondi;
        s->somma.processore += t.processore;
        if (++s->fatte == spaccate) {
            std::printf("in tutto: %.1f fotogrammi al secondo durante le spaccate, %.2f nuclei\n",
                        s->somma.alSecondo(), s->somma.nuclei());
            QCoreApplication::quit();
            return;
        }
        QMetaObject::invokeMethod(g, nuova, Qt::QueuedConnection);
    });
}
