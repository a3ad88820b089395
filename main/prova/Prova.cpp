/*
 * Drives the running application through a scenario chosen by name. `avvia` fills in the missing
 * options, creates one run object owned by the application state, queues the common steps and then
 * enters the scenario's branch. Some branches finish at once by changing the profile or opening a
 * screen; others start a match and leave later steps to timers, which die with the run object.
 * Profile changes go through copy, edit and store, and computer-only matches are ordinary ones
 * restarted with a seed. `primaDellaFinestra` stands apart: it comes earlier and reads the
 * scenario's name by itself.
 */
#include "Prova.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <numbers>
#include <unistd.h>

#include "AdattatoreScena.h"
#include "Applicazione.h"
#include "Esportazioni.h"
#include "EventoSpeciale.h"
#include "ScenaTavolo.h"
#include "ScenarioAccount.h"
#include "Scrigno3D.h"
#include "Scenari.h"
#include "Tavolo.h"
#include "Tema.h"
#include "VistaTavolo.h"

namespace Prova {

namespace {

// Degrees per radian: directions are handled in radians and reported in degrees.
constexpr double gradi = 180 / std::numbers::pi;

// A value without a key in the meta-enum gives an empty string, since `valueToKey` then returns
// null.
QString nomeFase(Fase f) {
    return QString::fromLatin1(QMetaEnum::fromType<Controllo::Fase>().valueToKey(static_cast<int>(f)));
}

// One run of the self-test: the parameters and the ways out, shared by the scenarios'
// delayed steps. It lives as long as the application state.
class Esecuzione : public QObject {
public:
    // `p` refers into this object's own `o`, so the options must already hold parameters, and `o`
    // must stay declared before `p`, because members are initialised in declaration order.
    // `this->o` is needed since the argument of the same name has been moved from.
    Esecuzione(Applicazione& app, Opzioni o) : QObject(&app), app(app), o(std::move(o)), p(*this->o.parametri) {}

    // Even a delay of zero or less goes through the event loop, so `passo` never runs inside this
    // call. With `scala` 0.1, a delay of 4 seconds becomes 400 ms. The run object is the timer's
    // context, so a pending step is dropped if that object is destroyed.
    void dopo(double secondi, std::function<void()> passo) {
        const int ms = secondi > 0 ? static_cast<int>(std::lround(secondi * 1000 * o.scala)) : 0;
        QTimer::singleShot(ms, this, std::move(passo));
    }
    /// A timer every `secondi` that is never stopped.
    void ogni(double secondi, std::function<void()> passo) {
        auto* t = new QTimer(this);
        // The floor of 1 ms matters for small scales: 2 seconds at `scala` 0.0001 round to 0, and
        // a zero interval would fire on every pass of the event loop.
        t->setInterval(std::max(1, static_cast<int>(std::lround(secondi * 1000 * o.scala))));
        // Each tick's work runs on its own turn of the event loop, as a short task.
        connect(t, &QTimer::timeout, this, [this, passo] { QTimer::singleShot(0, this, passo); });
        t->start();
    }
    void scrivi(const QString& riga) { o.scrivi(riga.toStdString() + "\n"); }

    void comuni();
    void scenario(Scenario s);

private:
    // Needs a non-null controller, so the scenarios that come here start a match first.
    Gioco& gioco() const { return *app.gioco(); }
    template <class F>
    void cambiaProfilo(F cambia) {
        // The edit is made on a copy that is handed back whole, so `cambia` must not store a
        // profile itself: that one would be replaced by this copy.
        Profilo pr = app.profilo();
        cambia(pr);
        app.impostaProfilo(std::move(pr));
    }
    void veloce(double livello, const QString& difficolta) {
        app.giocaVeloce(livello, difficolta, specialitaProva(p));
    }
    // Starts again from the settings of the match already set up, which keeps its game and rules
    // and changes only the automatic play, the seed and, when given, the computer's level. A match
    // must therefore have been started just before.
    void ripartenzaAutomatica(uint64_t seme, std::optional<double> livello = std::nullopt) {
        Impostazioni i = gioco().impostazioni();
        i.automatico = true;
        i.seme = seme;
        if (livello) i.livelloComputer = *livello;
        gioco().nuovaPartita(i);
    }
    void tabellone();
    void agiato(Scenario s);
    void effetto();
    void mira();
    void comandi();

public:
    Applicazione& app;
    Opzioni o;
    const Parametri& p;
};

void Esecuzione::comuni() {
    // "giorno" is left out because `agiato` puts up a daily prize for that value at once, and this
    // step would clear it a quarter of a second later. An unset `PV_VAI` also differs from
    // "giorno", so the prize is cleared then too.
    if (p.vai != std::optional<std::string>("giorno")) dopo(0.25, [this] { app.impostaPremioGiorno(std::nullopt); });
    if (p.esci)
        dopo(*p.esci, [this] {
            // Abandoning comes first, so that the career screen, when asked for, is the last one
            // set.
            app.abbandona();
            if (p.dove == std::optional<std::string>("carriera")) app.impostaSchermo(Schermo::carriera);
        });
    if (p.finestra)
        dopo(0.3, [this] {
            const auto [larghezza, altezza] = *p.finestra;
            for (QWindow* w : QGuiApplication::topLevelWindows()) {
                // Hidden windows are passed over, and the return below stops after the first
                // visible one, so a single window is resized.
                if (!w->isVisible()) continue;
                w->resize(static_cast<int>(std::lround(larghezza)), static_cast<int>(std::lround(altezza)));
                if (QScreen* s = w->screen()) {
                    const QRect area = s->availableGeometry();
                    // Half the window's size is taken from the centre to get the top left corner:
                    // in a 1920 by 1040 area at the origin the centre is (959, 519), and a 1280 by
                    // 800 window goes to (319, 119).
                    w->setPosition(area.center() - QPoint(w->width() / 2, w->height() / 2));
                }
                return;
            }
        });
    // Set at once, not on a timer, so it is in place before the scenario's branch starts an event.
    if (p.evento) EventoSpeciale::forzato = *p.evento;
}

// Replaces the profile's tournament with a prepared one, `PV_VAI` choosing how far it has gone.
// The profile is stored before the screen opens, and `torneoGioca` relies on this step to have a
// tournament to play.
void Esecuzione::tabellone() {
    const Torneo t = torneoProva(app.profilo().nome, specialitaProva(p), p.vai);
    cambiaProfilo([&](Profilo& pr) { pr.torneo = t; });
    app.impostaSchermo(Schermo::tornei);
}

// Stocks the profile first, so that whatever opens next shows the new contents. `ricco` opens
// nothing in the switch; `PV_LIVELLO` and `PV_VAI` then apply on top, whichever of these scenarios
// is running.
void Esecuzione::agiato(Scenario s) {
    const Data ora = app.ora();
    cambiaProfilo([&](Profilo& pr) { profiloAgiato(pr, ora); });
    switch (s) {
    case Scenario::missioni: app.impostaPannello(Pannello::missioni); break;
    case Scenario::strada: app.impostaPannello(Pannello::strada); break;
    case Scenario::trofei: app.impostaPannello(Pannello::trofei); break;
    case Scenario::premio: app.impostaPremioMostrato(Premio::stecca("drago")); break;
    default: break;
    }
    if (p.livello) {
        const int64_t m = livelliConStelle(*p.livello);
        // `m` is already held between 0 and the number of career levels. A request of 3 gives two
        // stars to indices 0, 1 and 2 and leaves the others as they were.
        for (int64_t k = 0; k < m; ++k) cambiaProfilo([&](Profilo& pr) { pr.stelle[static_cast<size_t>(k)] = 2; });
    }
    const std::string vai = p.vai.value_or("");
    if (vai == "negozio" || vai == "panni") {
        app.impostaSchermo(Schermo::negozio);
    } else if (vai == "pausa") {
        app.impostaAvviso(
            QStringLiteral("Ti servono 200 monete per giocare in questa sala. Gira la ruota o gioca nelle sale precedenti."));
    } else if (vai == "giorno") {
        app.impostaPremioGiorno(120);
        cambiaProfilo([](Profilo& pr) { pr.giorniDiFila = 3; });
    }
}

// Runs afresh at each tick of the `effetti` timer. An unset or unknown `PV_EFFETTO` ends in the
// last branch, the break.
void Esecuzione::effetto() {
    ScenaGioco& scena = gioco().scena();
    const std::string nome = p.effetto.value_or("spaccata");
    if (nome == "urto") {
        scena.effettoColpo(Tavolo::puntoTesta(), 0, 1.0);
        scena.scintillaUrto(V2{0.2, 0.1}, 1.0);
        scena.scintillaUrto(V2{0.5, -0.2}, 0.4);
        gioco().fiamma(QStringLiteral("DOPPIETTA!"), QString());
    } else if (nome == "vittoria") {
        scena.festaVittoria();
    } else {
        scena.effettoSpaccata(Tavolo::puntoPiede(), 1.0);
        gioco().fiamma(QStringLiteral("CHE SPACCATA!"), QString());
    }
}

// Compares how far the aim line turns with how far the pointer turns, for one and the same path at
// different speeds. The cue ball is placed first if it is in hand; if the controller is still not
// aiming, one line names the phase and nothing is measured.
void Esecuzione::mira() {
    Gioco& g = gioco();
    if (g.fase() == Fase::pallaInMano) g.posaBianca();
    if (g.fase() != Fase::mira) {
        o.scrivi(("MIRA: non in fase di mira (" + nomeFase(g.fase()) + ")\n").toStdString());
        return;
    }
    struct Giro {
        const char* etichetta;
        double velocita, dt;
        bool fine;
    };
    // Each `dt` is one over the speed, so every step stands for one point of travel: 0.025 s at 40
    // points per second. The last row repeats the first with `fine` set, which isolates the effect
    // of that flag.
    const Giro giri[] = {
        {"piano (40 punti/s)", 40, 1.0 / 40, false},
        {"medio (300 punti/s)", 300, 1.0 / 300, false},
        {"ampio (2000 punti/s)", 2000, 1.0 / 2000, false},
        {"Maiuscole", 40, 1.0 / 40, true},
    };
    for (const Giro& giro : giri) {
        // Every pass points the aim afresh to the right of the cue ball and reads the direction
        // back, so the turn of one pass does not add to the next.
        const V2 b = g.bianca();
        V2 q0 = b + V2{0.69, 0};
        g.puntaVerso(q0);
        const double d0 = g.direzione();
        for (int k = 0; k < 120; ++k) {
            // 120 steps of 0.0023 add up to 0.276 across at 0.69 along, a pointer angle of about
            // 21.8 degrees from the ball. The same 120 divides `linea` in the report.
            const V2 q = q0 + V2{0, 0.0023};
            g.mira(q0, q, giro.velocita, giro.dt, giro.fine);
            q0 = q;
        }
        const double puntatore = ((q0 - b).angolo() - d0) * gradi;
        const double linea = (g.direzione() - d0) * gradi;
        o.scrivi(QString::asprintf("MIRA %s: puntatore %.2f°, linea %.2f° (%.3f° per punto)\n", giro.etichetta,
                                   puntatore, linea, linea / 120)
                     .toStdString());
    }
}

// The first table view in the windows' item trees, depth first, children in order.
VistaTavolo* trovaVista(QQuickItem* item) {
    if (!item) return nullptr;
    if (auto* v = qobject_cast<VistaTavolo*>(item)) return v;
    for (QQuickItem* figlio : item->childItems())
        if (auto* v = trovaVista(figlio)) return v;
    return nullptr;
}

// Windows that are not Qt Quick windows are skipped; null when no window holds a table view.
VistaTavolo* vistaTavolo() {
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (auto* q = qobject_cast<QQuickWindow*>(w))
            if (auto* v = trovaVista(q->contentItem())) return v;
    return nullptr;
}

// Plays a fixed sequence of pointer events on the table view and reports the aim after each stage:
// free movement, slow drag, click, movement towards the power bar, shot. The stages build on one
// another, so their order matters. Without the aiming phase or a table view, a single line gives
// the phase and nothing is sent.
void Esecuzione::comandi() {
    Gioco& g = gioco();
    auto riga = [this](const QString& testo) { scrivi(QStringLiteral("COMANDI ") + testo); };
    if (g.fase() == Fase::pallaInMano) g.posaBianca();
    VistaTavolo* vista = vistaTavolo();
    if (g.fase() != Fase::mira || !vista) {
        riga(QStringLiteral("non pronto (") + nomeFase(g.fase()) + QStringLiteral(")"));
        return;
    }
    const double cx = vista->width() / 2, cy = vista->height() / 2;
    const double d0 = g.direzione() * gradi;
    double tempo = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    // The events carry a simulated time, 0.03 s further at each step, although the loops run
    // without waiting. The drag below, one point per step, thus stands for about 33 points per
    // second.
    auto passo = [&] { return tempo += 0.03; };

    for (int k = 0; k < 40; ++k) {
        passo();
        vista->mossoMouse(QPointF(cx + 6 * k, cy + 5 * k));
    }
    riga(QString::asprintf("puntatore libero: mira spostata di %.3f gradi (deve essere 0)", g.direzione() * gradi - d0));

    vista->premuto(QPointF(cx + 200, cy), passo());
    for (int k = 1; k <= 40; ++k) vista->trascinato(QPointF(cx + 200, cy + k), passo(), false);
    passo();
    vista->rilasciato(QPointF(cx + 200, cy + 40));
    riga(QString::asprintf("trascinato piano 40 punti: mira spostata di %.3f gradi (deve cambiare), fase %s, forza %.2f",
                           g.direzione() * gradi - d0, qPrintable(nomeFase(g.fase())), g.potenza()));

    // Read again because the drag was meant to move the aim; the click is reported from here, not
    // from `d0`.
    const double d1 = g.direzione() * gradi;
    const QPointF clic(cx - 150, cy + 120);
    vista->premuto(clic, passo());
    passo();
    vista->rilasciato(clic);
    double a = 0;
    // The direction from the cue ball to the clicked point on the table, the reference for this
    // report and the next.
    if (auto punto = vista->puntoTavolo(clic)) a = (*punto - g.bianca()).angolo() * gradi;
    riga(QString::asprintf("clic secco: mira da %.1f a %.1f gradi (punto cliccato a %.1f), fase %s", d1,
                           g.direzione() * gradi, a, qPrintable(nomeFase(g.fase()))));

    for (int k = 0; k < 40; ++k) {
        passo();
        vista->mossoMouse(QPointF(cx - 8 * k, cy));
    }
    // Measured against the clicked point's direction, so zero needs two things: the click brought
    // the aim onto that point, and the movement left it there.
    riga(QString::asprintf("verso la barra della forza: mira spostata di %.3f gradi (deve essere 0)",
                           g.direzione() * gradi - a));

    // Kept for last, because a shot leaves the aiming phase that the earlier stages need.
    g.caricando(0.5);
    g.rilascia();
    riga(QStringLiteral("forza 0,5 e rilascio: fase ") + nomeFase(g.fase()) + QStringLiteral(" (deve essere tiro)"));
}

// There is no default branch, so a scenario added to the enumeration without a case here does
// nothing.
void Esecuzione::scenario(Scenario s) {
    switch (s) {
    case Scenario::tornei:
        cambiaProfilo([](Profilo& pr) { pr.monete = 4000; });
        cambiaProfilo([](Profilo& pr) { pr.esperienza = 500; });
        app.impostaSchermo(Schermo::tornei);
        break;
    case Scenario::tabellone:
        tabellone();
        break;
    case Scenario::torneoGioca:
        tabellone();
        app.giocaTorneo();
        if (p.automatico) ripartenzaAutomatica(42, 1.0);
        break;
    case Scenario::eventi: {
        const Data ora = app.ora();
        // The event is brought up to date before its points are written, so the chosen points, 3
        // unless `PV_PUNTI` says otherwise, have the last word.
        cambiaProfilo([&](Profilo& pr) { pr.aggiornaEvento(ora); });
        cambiaProfilo([&](Profilo& pr) { pr.eventoPunti = p.punti.value_or(3); });
        app.impostaSchermo(Schermo::eventi);
        break;
    }
    case Scenario::evento:
        app.giocaEvento();
        break;
    case Scenario::eventoAuto:
        app.giocaEvento();
        ripartenzaAutomatica(42);
        // No level is passed, so the computer keeps the one the event's match was set up with.
        break;
    case Scenario::carriera:
        app.impostaSchermo(Schermo::carriera);
        break;
    case Scenario::partita:
        veloce(0.45, QStringLiteral("Medio"));
        break;
    case Scenario::partitaAuto:
        veloce(1.0, QStringLiteral("Esperto"));
        ripartenzaAutomatica(p.seme.value_or(7), 1.0);
        break;
    case Scenario::codice:
        app.account()->impostaStatoProva(Account::Stato::fuori);
        app.account()->impostaAttesaCodiceProva(QString::fromUtf8(indirizzoEsempio.data(), indirizzoEsempio.size()));
        break;
    case Scenario::account: {
        ScenarioAccount::Opzioni ao;
        if (p.promo) ao.promo = QString::fromStdString(*p.promo);
        ao.scala = o.scala;
        ao.secondi = o.secondi ? o.secondi() : QDateTime::currentSecsSinceEpoch();
        ao.scrivi = [this](const QString& testo) { scrivi(QStringLiteral("ACCOUNT ") + testo); };
        ao.fine = o.termina;
        (new ScenarioAccount(app, std::move(ao), this))->avvia();
        break;
    }
    case Scenario::comandi:
        veloce(0.45, QStringLiteral("Medio"));
        // The wait lets the match and its view come up; `comandi` tries only once and gives up if
        // they are not ready.
        dopo(4, [this] { comandi(); });
        break;
    case Scenario::mira:
        veloce(0.45, QStringLiteral("Medio"));
        dopo(4, [this] { mira(); });
        break;
    case Scenario::festa:
        veloce(0.45, QStringLiteral("Medio"));
        ogni(p.ogni.value_or(1.5), [this] {
            // The scene is looked up at every tick, and a tick that finds none does nothing.
            if (ScenaTavolo* t = AdattatoreScena::tavoloDi(gioco())) t->provaFesta();
        });
        break;
    case Scenario::effetti:
        veloce(0.45, QStringLiteral("Medio"));
        ogni(p.ogni.value_or(2.0), [this] { effetto(); });
        break;
    case Scenario::perde:
        app.giocaCarriera(0);
        dopo(3, [this] { gioco().provaSconfitta(); });
        break;
    case Scenario::vince:
        app.giocaCarriera(0);
        dopo(3, [this] { gioco().provaVittoria(); });
        break;
    case Scenario::vittoria:
        app.giocaCarriera(0);
        // Shows the end of a won match without playing it: the phase is set to finished, then a
        // prepared result is handed over.
        dopo(1.5, [this] {
            gioco().impostaFase(Fase::fine);
            app.impostaResoconto(resocontoVittoria());
        });
        break;
    case Scenario::fotoTavoli:
    case Scenario::icona:
    case Scenario::fotoScrignoApertura:
    case Scenario::fotoWeb:
    case Scenario::fotoImmagini:
    case Scenario::fotoStecche: {
        std::optional<QString> cartella;
        if (p.cartella) cartella = QString::fromStdString(*p.cartella);
        // The export's status, 0 or 1, becomes the program's. A missing folder is passed on as
        // absent, not replaced by a default.
        o.termina(esporta(s, cartella));
        break;
    }
    case Scenario::negozio:
        app.impostaSchermo(Schermo::negozio);
        break;
    case Scenario::area:
        cambiaProfilo([](Profilo& pr) { pr.esperienza = Profilo::esperienzaPerLivello(7) + 20; });
        cambiaProfilo([](Profilo& pr) { pr.voltoScelto = "tigre"; });
        app.impostaPannello(Pannello::area);
        break;
    case Scenario::premioVolto:
        app.impostaPremioMostrato(Premio::volto("drago"));
        break;
    case Scenario::missioni:
    case Scenario::strada:
    case Scenario::trofei:
    case Scenario::premio:
    case Scenario::ricco:
        agiato(s);
        break;
    case Scenario::ruota:
    case Scenario::ruotaGira:
        // Cleared before the wheel is shown, so that it opens with no earlier spin on record.
        cambiaProfilo([](Profilo& pr) { pr.ultimaRuota.reset(); });
        app.impostaMostraRuota(true);
        if (p.vai == std::optional<std::string>("ruota-mega")) cambiaProfilo([](Profilo& pr) { pr.diamanti = 45; });
        break;
    case Scenario::scrigno:
    case Scenario::scrignoApri:
        app.impostaScrignoDaAprire(TipoScrigno::oro);
        break;
    case Scenario::automatica:
    case Scenario::fine:
        // Stored before the match starts, so the cloth is already chosen when the table is set up.
        if (p.tema) cambiaProfilo([&](Profilo& pr) { pr.pannoScelto = *p.tema; });
        veloce(1.0, QStringLiteral("Campione"));
        if (s == Scenario::fine)
            ripartenzaAutomatica(42, 1.0);
        else
            ripartenzaAutomatica(42);
        break;
    }
}

}  // namespace

Specialita specialitaProva(const Parametri& parametri) {
    return parametri.palla9 ? Specialita::palla9 : Specialita::palla8;
}

// Looks at the environment directly, since the parameters are read only in `avvia`. The returned
// pictures are dropped here: the calls are made so that later requests find them ready.
void primaDellaFinestra() {
    const QByteArray testo = qgetenv("PV_PROVA");
    const auto s = scenario(std::string_view(testo.constData(), static_cast<size_t>(testo.size())));
    // An empty optional differs from both values, so an unset or unknown name returns here as
    // well.
    if (s != Scenario::fotoImmagini && s != Scenario::fotoScrignoApertura) return;
    for (const TipoScrigno t : tipoScrigno::tutti) Scrigno3D::immagine(t);
}

void avvia(const QString& nome, Applicazione& app) { avvia(nome, app, Opzioni{}); }

// Replaces only the options left empty; this must happen before the run object is built, which
// dereferences the parameters and calls the two functions unchecked.
void avvia(const QString& nome, Applicazione& app, Opzioni o) {
    if (!o.parametri) o.parametri = Parametri::leggi(ambiente(), static_cast<int>(Tema::tutti().size()));
    if (!o.scrivi)
        o.scrivi = [](const std::string& riga) {
            // One write per line, unbuffered, so that lines of several writers never mix.
            [[maybe_unused]] auto scritti = ::write(2, riga.data(), riga.size());
        };
    if (!o.termina)
        o.termina = [](int codice) {
            // Queued because an export ends the program from inside `avvia`: an exit requested
            // before the event loop is running would have no effect, while a queued one waits for
            // it.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [codice] { QCoreApplication::exit(codice); }, Qt::QueuedConnection);
        };
    // Never deleted here: the application state is its parent and destroys it.
    auto* corsa = new Esecuzione(app, std::move(o));
    corsa->comuni();
    const QByteArray testo = nome.toUtf8();
    if (auto s = scenario(std::string_view(testo.constData(), static_cast<size_t>(testo.size())))) corsa->scenario(*s);
}

}  // namespace Prova
