// The application state's start-up, saving, the server's profile, navigation and the
// published fields with their two observers.
#include "Applicazione.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "Suoni.h"
#include "SuoniGioco.h"

// Start-up reads the saved profile under this key and salva() writes it there; the copy of an
// unreadable text gets a longer key that begins with it. With a different value, start-up would no
// longer find profiles already saved.
const QString Applicazione::chiave = QStringLiteral("profilo-v1");

namespace {

/// The match controller's sounds on the game's engine; every named sound is also told
/// to the listener, if any.
class SuoniApplicazione final : public SuoniGioco {
public:
    // Holds the engine by reference, so the engine must outlive the controller that owns this
    // object; the destructor of Applicazione keeps to that order.
    SuoniApplicazione(Suoni& motore, std::function<void(const std::string&, double)> ascolto)
        : m_motore(motore), m_ascolto(std::move(ascolto)) {}

    void suona(const Rumore& rumore) override { m_motore.suona(rumore); }
    // The listener gets the name and volume but not the pitch; sounds passed as a Rumore, and the
    // closing sound of fine(), go to the engine alone.
    void suona(const std::string& nome, double volume, double tono) override {
        m_motore.suona(nome, volume, tono);
        if (m_ascolto) m_ascolto(nome, volume);
    }
    void fine(bool vinto) override { m_motore.fine(vinto); }

private:
    Suoni& m_motore;
    std::function<void(const std::string&, double)> m_ascolto;
};

// Only the variable's presence counts, so even "0" turns this on. While it is on, salva() neither
// writes the profile nor uploads it, and an unreadable text is not set aside.
bool inProva() { return qEnvironmentVariableIsSet("PV_PROVA"); }

}  // namespace

Applicazione::Applicazione(QObject* parent) : Applicazione(Parti{}, parent) {}

// Takes each part the caller supplies and makes the real one where it is empty. The engine comes
// before the controller, whose sounds refer to it, and avvia() runs last because it uses the
// preferences, the controller and the account.
Applicazione::Applicazione(Parti parti, QObject* parent) : QObject(parent), m_parti(std::move(parti)) {
    m_suoni = m_parti.suoni ? std::move(m_parti.suoni) : std::make_unique<Suoni>();
    m_gioco = std::make_unique<Gioco>(std::move(m_parti.scena),
                                      std::make_unique<SuoniApplicazione>(*m_suoni, m_parti.ascolto));
    const Account::Opzioni opzioni = m_parti.account ? *m_parti.account : Account::Opzioni::dallAmbiente();
    m_server = opzioni.server;
    m_account = std::make_unique<Account>(opzioni);
    m_preferenze = m_parti.preferenze ? std::move(m_parti.preferenze) : std::make_unique<PreferenzeQt>();
    if (!m_parti.apriNelBrowser) m_parti.apriNelBrowser = [](const QUrl& u) { return QDesktopServices::openUrl(u); };
    // Written as a negated test so that NaN is replaced too, along with zero and negatives.
    // secondiDa() divides by this value, so it must stay above zero.
    if (!(m_parti.scala > 0)) m_parti.scala = 1;
    avvia();
}

Applicazione::~Applicazione() {
    // The intro holds the controller; the controller goes before the engine its sounds
    // play on.
    m_sigla.reset();
    m_gioco.reset();
}

Data Applicazione::ora() const { return m_parti.ora ? m_parti.ora() : Data::adesso(); }

// Brings up the state in a fixed order: random generator, stored profile, what the last run left
// unsettled, callbacks, and last the account check, whose answer may need everything before it.
void Applicazione::avvia() {
    // A given seed makes the random draws repeatable from run to run.
    if (m_parti.seme) {
        m_casuale = Generatore(*m_parti.seme);
    } else {
        // A clock before 1970 gives no usable count: any fixed seed serves then.
        const qint64 ms = QDateTime::currentMSecsSinceEpoch();
        m_casuale = Generatore(ms > 0 ? static_cast<uint64_t>(ms) : 1);
    }

    if (const auto dati = m_preferenze->leggi(chiave)) {
        std::string errore;
        if (auto p = Profilo::leggi(std::string_view(dati->constData(), static_cast<size_t>(dati->size())), &errore)) {
            m_profilo = std::move(*p);
        } else {
            // Progress that cannot be read now may still be rescued by hand: its text is
            // kept aside before the new profile's first save writes over it.
            m_ripiego = true;
            if (!inProva()) {
                // The UTC time, to the second, goes into the key, so a later failure does not
                // overwrite the text kept from an earlier one.
                const QString altrove = chiave + QStringLiteral("-illeggibile-") +
                                        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
                m_preferenze->scrivi(altrove, *dati);
                std::fprintf(stderr, "Brontavia: %s; il testo resta sotto \"%s\".\n", errore.c_str(),
                             altrove.toUtf8().constData());
            }
        }
    }

    suCopia([&](Profilo& p) { p.aggiornaMissioni(ora()); });
    suCopia([&](Profilo& p) { p.aggiornaEvento(ora()); });
    chiudiPartitaTorneoLasciata();
    // A slice the wheel window never took, and the chests still to open.
    if (const auto sp = m_profilo.spicchioInSospeso) incassaRuota(sp->indice, sp->mega);
    offriScrignoInCoda();

    // The callbacks below capture a guarded pointer instead of this: it turns null once the object
    // is destroyed, so a late call does nothing, and profiloLocale then answers with a default
    // profile.
    QPointer<Applicazione> io(this);
    m_gioco->impostaAllaFine([io](int vincitore, const Partita& partita) {
        if (io) io->partitaFinita(vincitore, partita);
    });
    applicaSuoni();
    m_account->alProfilo = [io](const Profilo& p) {
        if (io) io->applica(p);
    };
    m_account->profiloLocale = [io] { return io ? io->profilo() : Profilo(); };
    if (m_parti.sigla) {
        m_sigla = m_parti.sigla(*m_gioco, [io] {
            // The director is still on the stack that calls this: it goes later.
            if (!io || !io->m_sigla) return;
            // release() empties m_sigla before the signal goes out, so whoever reacts to
            // siglaChanged already finds the intro gone, while the object itself lives until the
            // event loop deletes it.
            io->m_sigla.release()->deleteLater();
            emit io->siglaChanged();
        });
    }
    connect(m_account.get(), &Account::statoChanged, this, [this] {
        // A sign-in outside the start-up check brings the server's own copy or makes a
        // new account: the stand-in may be saved from then on.
        if (m_ripiego && !m_controlloRipiego && m_account->stato() == Account::Stato::dentro) m_ripiego = false;
    });

    // Comes after the handlers are in place, so that an answer finds them. The cast gives null
    // when the program runs without a QGuiApplication; the check still runs then, but returning to
    // the foreground triggers nothing.
    if (m_account->attivo()) {
        controllaAccount(true);
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
                if (s == Qt::ApplicationActive) attivata();
            });
        }
    }
}

// Copies the profile's sound settings to the engine. impostaProfilo() does not do this, so code
// that changes one of these settings must also pass it on.
void Applicazione::applicaSuoni() {
    m_suoni->setAttivi(m_profilo.suoni);
    m_suoni->setBrano(static_cast<int>(m_profilo.brano));
    m_suoni->setBrusioAttivo(m_profilo.brusio);
    m_suoni->setMusicaAttiva(m_profilo.musica);
}

// Goes through the controller's sounds and not straight to the engine, because that is the route
// on which the listener is told. The pitch is fixed at 1.
void Applicazione::suona(const char* nome, double volume) { m_gioco->suoni().suona(nome, volume, 1); }

void Applicazione::dopo(double secondi, std::function<void()> azione) {
    const auto ms = std::chrono::milliseconds(std::llround(std::max(0.0, secondi) * m_parti.scala * 1000));
    QTimer::singleShot(ms, Qt::PreciseTimer, this, std::move(azione));
}

// The inverse of the scaling in dopo(): 250 ms on the clock at scale 0.1 count as 2.5 seconds, so
// measured times and planned delays can be compared.
double Applicazione::secondiDa(const QElapsedTimer& t) const {
    return static_cast<double>(t.elapsed()) / 1000.0 / m_parti.scala;
}

// ---- saving and the server's profile -------------------------------------------

void Applicazione::impostaProfilo(Profilo profilo) {
    // Compared before the move, which replaces the old profile. The save happens even without a
    // change, and it writes m_profilo and not the argument, so a newer profile set by a listener
    // of the signal is what gets stored.
    const bool cambiato = !(profilo == m_profilo);
    m_profilo = std::move(profilo);
    if (cambiato) emit profiloChanged();
    salva();
}

void Applicazione::salva() {
    if (inProva()) return;
    m_preferenze->scrivi(chiave, QByteArray::fromStdString(m_profilo.testoJson()));
    if (!m_dalServer && !m_ripiego) m_account->salva(m_profilo, false);
}

// Takes over the server's copy. m_dalServer stays set through the mission and event updates as
// well, so a save made by any of these steps stays local and does not answer a download with an
// upload.
void Applicazione::applica(const Profilo& profilo) {
    m_dalServer = true;
    impostaProfilo(profilo);
    suCopia([&](Profilo& p) { p.aggiornaMissioni(ora()); });
    suCopia([&](Profilo& p) { p.aggiornaEvento(ora()); });
    m_dalServer = false;
    // The server's copy is in: whatever stood in for an unreadable one is gone.
    m_ripiego = false;
    // Comes after both flags are cleared, so that a save caused by closing the tournament match
    // can reach the server.
    chiudiPartitaTorneoLasciata();
    applicaSuoni();
}

// Settles a tournament match that the profile calls under way although nobody is playing it, as
// after the program was closed in the middle of one. It runs at start-up and again after each
// server copy, which may bring such a match from elsewhere.
void Applicazione::chiudiPartitaTorneoLasciata() {
    if (!m_profilo.torneo || !m_profilo.torneo->inCorso) return;
    // A server copy can arrive while the tournament match is on the table; that match must be left
    // to finish by itself.
    if (m_schermo == Schermo::partita && m_tipoPartita == TipoPartita::torneo) return;
    suCopia([&](Profilo& p) { p.partitaTorneo(false, m_casuale); });
}

// ---- published fields -----------------------------------------------------------

void Applicazione::impostaSchermo(Schermo s) {
    // Kept because m_schermo already holds the new screen when the test for leaving a match is
    // made.
    const Schermo prima = m_schermo;
    if (s != m_schermo) {
        m_schermo = s;
        emit schermoChanged();
    }
    // From here on the steps also run when the screen is unchanged; vetrina() is called only on
    // the way out of a match, not between two other screens.
    m_suoni->setInPartita(s == Schermo::partita);
    if (prima == Schermo::partita && s != Schermo::partita) m_gioco->vetrina();
    if (s == Schermo::partita) return;
    // A purchase result put off during a match is shown on the first screen that is not one.
    if (m_acquistoRimandato) {
        auto a = std::move(m_acquistoRimandato);
        // Moving out of an optional leaves it engaged, so it must be reset by hand. This is done
        // before publishing, since a listener that changes the screen would otherwise find the
        // purchase here and show it twice.
        m_acquistoRimandato.reset();
        impostaAcquisto(std::move(a));
        suona("regalo", 0.8);
    }
}

void Applicazione::impostaLivelloInCorso(std::optional<int64_t> l) {
    // An equal value returns before the signal, so a view that writes back what it has just read
    // starts no loop of changes. The plain setters below follow the same rule.
    if (l == m_livelloInCorso) return;
    m_livelloInCorso = l;
    emit livelloInCorsoChanged();
}

void Applicazione::impostaTipoPartita(TipoPartita t) {
    if (t == m_tipoPartita) return;
    m_tipoPartita = t;
    emit tipoPartitaChanged();
}

void Applicazione::impostaResoconto(std::optional<Profilo::Resoconto> r) {
    if (r == m_resoconto) return;
    m_resoconto = std::move(r);
    emit resocontoChanged();
}

// Shows a chest, or closes the window when given none. Closing a chest that was opened brings up
// the next in the queue; closing one still unopened leaves the queue for later, so the player is
// not held in a row of windows.
void Applicazione::impostaScrignoDaAprire(std::optional<TipoScrigno> t) {
    // Both facts are read first, because the assignments below change the values they come from.
    const bool chiuso = m_scrignoDaAprire && !t;
    const bool aperto = m_scrignoAperto;
    if (t) m_scrignoAperto = false;
    // A bought chest put off unopened stays bought: the next chest shown is not it.
    if (t != m_scrignoDaAprire || !t) m_scrignoComprato = false;
    if (t != m_scrignoDaAprire) {
        m_scrignoDaAprire = t;
        emit scrignoDaAprireChanged();
    }
    // The next chest that waits follows one that was opened, not one that was put off.
    if (chiuso && aperto) offriScrignoInCoda();
}

void Applicazione::offriScrignoInCoda() {
    // Does nothing while a chest is on show. The front one is shown without being taken off the
    // profile's list, so a chest put off can be offered again.
    if (m_scrignoDaAprire || m_profilo.scrigniDaAprire.empty()) return;
    impostaScrignoDaAprire(m_profilo.scrigniDaAprire.front());
}

void Applicazione::impostaMostraRuota(bool v) {
    if (v == m_mostraRuota) return;
    m_mostraRuota = v;
    emit mostraRuotaChanged();
}

void Applicazione::impostaPremioGiorno(std::optional<int64_t> v) {
    if (v == m_premioGiorno) return;
    m_premioGiorno = v;
    emit premioGiornoChanged();
}

// Repeating the same notice sends no signal but still plays the sound, so the player notices that
// it came up again; clearing it is silent.
void Applicazione::impostaAvviso(std::optional<QString> v) {
    if (v != m_avviso) {
        m_avviso = v;
        emit avvisoChanged();
    }
    if (v) suona("avviso", 0.7);
}

void Applicazione::impostaPannello(std::optional<Pannello> p) {
    if (p == m_pannello) return;
    m_pannello = p;
    emit pannelloChanged();
}

void Applicazione::impostaPremioMostrato(std::optional<Premio> p) {
    if (p == m_premioMostrato) return;
    m_premioMostrato = std::move(p);
    emit premioMostratoChanged();
}

void Applicazione::impostaSteccaMontata(std::optional<std::string> id) {
    if (id == m_steccaMontata) return;
    m_steccaMontata = std::move(id);
    emit steccaMontataChanged();
}

void Applicazione::impostaAcquisto(std::optional<Acquisto> a) {
    // Acquisto compares only the case and the data that case carries: a second error with the same
    // message changes nothing and sends no signal.
    if (a == m_acquisto) return;
    m_acquisto = std::move(a);
    emit acquistoChanged();
}

// ---- records for the views ------------------------------------------------------

namespace {
// An absent value becomes an invalid QVariant, which QML sees as undefined, and so stays distinct
// from 0.
QVariant opzionale(const std::optional<int64_t>& v) { return v ? QVariant(static_cast<qlonglong>(*v)) : QVariant(); }

// These names are the vocabulary shared with the views, and tipoPremioDa() reads them back. The
// return after the switch serves only a value outside the enumeration.
const char* nomeTipoPremio(Premio::Tipo t) {
    switch (t) {
    case Premio::Tipo::monete: return "monete";
    case Premio::Tipo::stecca: return "stecca";
    case Premio::Tipo::panno: return "panno";
    case Premio::Tipo::scrigno: return "scrigno";
    case Premio::Tipo::diamanti: return "diamanti";
    case Premio::Tipo::pezzo: return "pezzo";
    case Premio::Tipo::volto: return "volto";
    }
    return "monete";
}

// Searches by way of nomeTipoPremio(), so the two directions cannot drift apart. A new kind must
// also join this list, or its name will not be recognised when a view sends it back.
std::optional<Premio::Tipo> tipoPremioDa(const QString& nome) {
    for (auto t : {Premio::Tipo::monete, Premio::Tipo::stecca, Premio::Tipo::panno, Premio::Tipo::scrigno,
                   Premio::Tipo::diamanti, Premio::Tipo::pezzo, Premio::Tipo::volto})
        if (nome == QLatin1String(nomeTipoPremio(t))) return t;
    return std::nullopt;
}

// Uses the number as a position in tipoScrigno::tutti, while the views are given tipoScrigno::raw,
// so the two numberings must agree. Anything that is not a number, or lies outside the list, gives
// none.
std::optional<TipoScrigno> scrignoDa(const QVariant& v) {
    bool ok = false;
    const int n = v.toInt(&ok);
    if (!ok || n < 0 || n >= static_cast<int>(tipoScrigno::tutti.size())) return std::nullopt;
    return tipoScrigno::tutti[static_cast<size_t>(n)];
}

/// A prize from its map for the views; none when the map names no kind of prize.
std::optional<Premio> premioDa(const QVariantMap& m) {
    const auto tipo = tipoPremioDa(m.value(QStringLiteral("tipo")).toString());
    if (!tipo) return std::nullopt;
    Premio p;
    p.tipo = *tipo;
    // Missing keys do not refuse the prize: the amount becomes 0, the id empty and the chest kind
    // legno. Only the kind of prize is required.
    p.quantita = m.value(QStringLiteral("quantita")).toLongLong();
    p.id = m.value(QStringLiteral("id")).toString().toStdString();
    p.tipoScrigno = scrignoDa(m.value(QStringLiteral("scrigno"))).value_or(TipoScrigno::legno);
    return p;
}
}  // namespace

// The casts to qlonglong are needed because int64_t can be a plain long, for which QVariant has no
// exact constructor. An absent chest or cue reaches the views as undefined.
QVariantMap Applicazione::mappa(const Profilo::Resoconto& r) {
    return {{QStringLiteral("vinta"), r.vinta},
            {QStringLiteral("stelle"), static_cast<qlonglong>(r.stelle)},
            {QStringLiteral("monete"), static_cast<qlonglong>(r.monete)},
            {QStringLiteral("esperienza"), static_cast<qlonglong>(r.esperienza)},
            {QStringLiteral("scrigno"), r.scrigno ? QVariant(tipoScrigno::raw(*r.scrigno)) : QVariant()},
            {QStringLiteral("nuovaSala"), r.nuovaSala},
            {QStringLiteral("livelloSalito"), r.livelloSalito},
            {QStringLiteral("bonusSerie"), static_cast<qlonglong>(r.bonusSerie)},
            {QStringLiteral("bonusStecca"), static_cast<qlonglong>(r.bonusStecca)},
            {QStringLiteral("fila"), static_cast<qlonglong>(r.fila)},
            {QStringLiteral("steccaVinta"),
             r.steccaVinta ? QVariant(QString::fromStdString(*r.steccaVinta)) : QVariant()}};
}

// premioDa() reads this map back when a view returns the prize; it ignores the description, which
// is worked out from the other fields.
QVariantMap Applicazione::mappa(const Premio& p) {
    return {{QStringLiteral("tipo"), QString::fromLatin1(nomeTipoPremio(p.tipo))},
            {QStringLiteral("quantita"), static_cast<qlonglong>(p.quantita)},
            {QStringLiteral("id"), QString::fromStdString(p.id)},
            {QStringLiteral("scrigno"), tipoScrigno::raw(p.tipoScrigno)},
            {QStringLiteral("descrizione"), QString::fromStdString(p.descrizione())}};
}

// A snapshot for the views: level, progress, rank and unlocked level are computed at the moment of
// the call, so the map must be fetched again after profiloChanged. Of the tournament it tells only
// whether there is one.
QVariantMap Applicazione::mappa(const Profilo& p) {
    return {{QStringLiteral("nome"), QString::fromStdString(p.nome)},
            {QStringLiteral("monete"), static_cast<qlonglong>(p.monete)},
            {QStringLiteral("diamanti"), static_cast<qlonglong>(p.diamanti)},
            {QStringLiteral("esperienza"), static_cast<qlonglong>(p.esperienza)},
            {QStringLiteral("livello"), static_cast<qlonglong>(p.livelloGiocatore())},
            {QStringLiteral("progressoLivello"), p.progressoLivello()},
            {QStringLiteral("grado"), QString::fromStdString(p.gradoGiocatore())},
            {QStringLiteral("vinte"), static_cast<qlonglong>(p.vinte)},
            {QStringLiteral("perse"), static_cast<qlonglong>(p.perse)},
            {QStringLiteral("vittorieDiFila"), static_cast<qlonglong>(p.vittorieDiFila)},
            {QStringLiteral("steccaScelta"), QString::fromStdString(p.steccaScelta)},
            {QStringLiteral("pannoScelto"), opzionale(p.pannoScelto)},
            {QStringLiteral("voltoScelto"), QString::fromStdString(p.voltoScelto)},
            {QStringLiteral("suoni"), p.suoni},
            {QStringLiteral("musica"), p.musica},
            {QStringLiteral("brano"), static_cast<qlonglong>(p.brano)},
            {QStringLiteral("brusio"), p.brusio},
            {QStringLiteral("livelloSbloccato"), static_cast<qlonglong>(p.livelloSbloccato())},
            {QStringLiteral("torneo"), p.torneo.has_value()},
            {QStringLiteral("scrigniInSospeso"), static_cast<qlonglong>(p.scrigniInSospeso)}};
}

QVariant Applicazione::livelloInCorsoQml() const { return opzionale(m_livelloInCorso); }
QVariant Applicazione::resocontoQml() const { return m_resoconto ? QVariant(mappa(*m_resoconto)) : QVariant(); }
void Applicazione::impostaResocontoQml(const QVariant& v) {
    // The views only ever close the report.
    if (v.isNull() || !v.isValid()) impostaResoconto(std::nullopt);
}
QVariant Applicazione::scrignoDaAprireQml() const {
    return m_scrignoDaAprire ? QVariant(tipoScrigno::raw(*m_scrignoDaAprire)) : QVariant();
}
// A value that names no chest closes the window, and passes through the same queue rules as any
// other closing.
void Applicazione::impostaScrignoDaAprireQml(const QVariant& v) { impostaScrignoDaAprire(scrignoDa(v)); }
QVariant Applicazione::premioGiornoQml() const { return opzionale(m_premioGiorno); }
void Applicazione::impostaPremioGiornoQml(const QVariant& v) {
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    // Null is tested besides the conversion, so that it means no prize and cannot pass for the
    // number 0.
    impostaPremioGiorno(ok && !v.isNull() ? std::optional<int64_t>(n) : std::nullopt);
}
QVariant Applicazione::avvisoQml() const { return m_avviso ? QVariant(*m_avviso) : QVariant(); }
void Applicazione::impostaAvvisoQml(const QVariant& v) {
    impostaAvviso(v.isNull() || !v.isValid() ? std::nullopt : std::optional<QString>(v.toString()));
}
QVariant Applicazione::pannelloQml() const {
    return m_pannello ? QVariant::fromValue(*m_pannello) : QVariant();
}
void Applicazione::impostaPannelloQml(const QVariant& v) {
    bool ok = false;
    const int n = v.toInt(&ok);
    // The upper bound relies on area being the last panel: one added after it would be taken as
    // none until this test is changed.
    impostaPannello(ok && !v.isNull() && n >= 0 && n <= static_cast<int>(Pannello::area)
                        ? std::optional<Pannello>(static_cast<Pannello>(n))
                        : std::nullopt);
}
QVariant Applicazione::premioMostratoQml() const {
    return m_premioMostrato ? QVariant(mappa(*m_premioMostrato)) : QVariant();
}
// Null or undefined gives an empty map, which names no kind of prize, and so closes the prize
// window.
void Applicazione::impostaPremioMostratoQml(const QVariant& v) { impostaPremioMostrato(premioDa(v.toMap())); }

void Applicazione::consegna(const QVariantMap& premio) {
    // A map without a known kind of prize delivers nothing.
    if (const auto p = premioDa(premio)) consegna(*p);
}

QVariant Applicazione::repartoNegozioQml() const {
    return repartoNegozio ? QVariant(reparto::id(*repartoNegozio)) : QVariant();
}

void Applicazione::impostaRepartoNegozioQml(const QVariant& v) {
    bool ok = false;
    const int n = v.toInt(&ok);
    // Assigned directly, with no change signal from here. As with the chests, the number is a
    // position in the list, so it must agree with the reparto::id handed to the views.
    repartoNegozio = ok && !v.isNull() && n >= 0 && n < static_cast<int>(reparto::tutti.size())
                         ? std::optional<Reparto>(reparto::tutti[static_cast<size_t>(n)])
                         : std::nullopt;
}
QVariant Applicazione::steccaMontataQml() const {
    return m_steccaMontata ? QVariant(QString::fromStdString(*m_steccaMontata)) : QVariant();
}
void Applicazione::impostaSteccaMontataQml(const QVariant& v) {
    impostaSteccaMontata(v.isNull() || !v.isValid() ? std::nullopt
                                                    : std::optional<std::string>(v.toString().toStdString()));
}
// The purchase travels whole as a gadget, so the views read its case and data as properties and
// need no map.
QVariant Applicazione::acquistoQml() const { return m_acquisto ? QVariant::fromValue(*m_acquisto) : QVariant(); }
