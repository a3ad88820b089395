/*
 * Keeps a copy of the match values the views show and signals a change only when a newly read
 * value differs from the stored one. Setting the app drops the old connections, makes new ones and
 * reads everything once; after that each controller or application signal reruns only the readers
 * tied to it. A reader works into locals, compares them with the members, stores them, then emits,
 * so a handler finds the new values in place. The end panel is rebuilt whole as a map and compared
 * as a whole. The remaining functions adapt QML values to the `ContiPartita` calculations.
 */
#include "StatoPartita.h"

#include <tuple>

#include "Carriera.h"
#include "Negozio.h"
#include "Ritratti.h"
#include "Stile.h"
#include "Testi.h"

namespace {

// Turns a published map back into a `Corsa`. A missing time takes the starting time, while the
// other missing counters become 0.
std::optional<Corsa> corsaDa(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return std::nullopt;
    const QVariantMap m = v.toMap();
    // A value that does not convert to a map ends up here as an empty one, so it also counts as no
    // state.
    if (m.isEmpty()) return std::nullopt;
    Corsa c;
    c.tempo = m.value(QStringLiteral("tempo"), Corsa::tempoIniziale).toDouble();
    c.punti = m.value(QStringLiteral("punti")).toLongLong();
    c.palle = m.value(QStringLiteral("palle")).toLongLong();
    c.serie = m.value(QStringLiteral("serie")).toLongLong();
    c.tavoli = m.value(QStringLiteral("tavoli")).toLongLong();
    return c;
}

QVariantList colori(const std::array<uint32_t, 3>& c) {
    QVariantList l;
    for (uint32_t x : c) l << QVariant::fromValue(x);
    return l;
}

}  // namespace

StatoPartita::StatoPartita(QObject* parent) : QObject(parent) {
    // Sixteen entries exist from the start, so a view can index 0 to 15 before an app is set.
    m_fuori = QList<bool>(16, false);
}

void StatoPartita::setApp(QObject* app) {
    // An object of another type casts to null and is handled as no application.
    auto* a = qobject_cast<Applicazione*>(app);
    if (a == m_app) return;
    m_app = a;
    // Reconnecting rereads every value before `appChanged` goes out, so its handlers already see
    // the new application's data.
    collega();
    emit appChanged();
}

void StatoPartita::collega() {
    // The connections are kept by handle because those made to lambdas cannot be undone by naming
    // a slot. Without this step the previous application would go on triggering readers.
    for (const auto& c : m_legami) disconnect(c);
    m_legami.clear();
    if (m_app) {
        Gioco* g = m_app->gioco();
        m_legami << connect(g, &Gioco::partitaChanged, this, &StatoPartita::leggiTavolo);
        // Phase and settings feed three results: the mode flags, the help line and the end panel's
        // inputs.
        for (auto segnale : {&Gioco::faseChanged, &Gioco::impostazioniChanged})
            m_legami << connect(g, segnale, this, [this] {
                leggiModo();
                leggiAiuto();
                leggiFine();
            });
        m_legami << connect(m_app, &Applicazione::tipoPartitaChanged, this, &StatoPartita::leggiModo);
        // The profile supplies the record on its own and also the record, tournament and level
        // data inside the end panel.
        m_legami << connect(m_app, &Applicazione::profiloChanged, this, [this] {
            leggiRecord();
            leggiFine();
        });
        // `tipoPartitaChanged` is connected here as well as to `leggiModo`, because the tournament
        // flag appears both among the mode flags and in the panel.
        for (auto segnale : {&Applicazione::resocontoChanged, &Applicazione::tipoPartitaChanged,
                             &Applicazione::livelloInCorsoChanged})
            m_legami << connect(m_app, segnale, this, &StatoPartita::leggiFine);
        for (auto segnale : {&Gioco::messaggioChanged, &Gioco::corsaChanged, &Gioco::vincitoreChanged})
            m_legami << connect(g, segnale, this, &StatoPartita::leggiFine);
    }
    // The readers run once by hand since no signal is due for values that already exist. With a
    // null app they put back their empty defaults.
    leggiTavolo();
    leggiModo();
    leggiAiuto();
    leggiRecord();
    leggiFine();
}

void StatoPartita::leggiTavolo() {
    QList<int> imbucate;
    // Every number starts as out, and only a ball found in the world can clear its entry. If the
    // world held balls 0 to 9, entries 10 to 15 would stay true.
    QList<bool> fuori(16, true);
    QList<int> gruppi{-1, -1};
    QList<bool> suNera{false, false};
    int bassa = 0, turno = 0;
    bool palla9 = false;
    if (m_app) {
        const Partita& p = m_app->gioco()->partita();
        for (const Palla& b : p.mondo.palle) {
            // The range check protects the sixteen-entry list from a number that has no slot.
            if (b.numero >= 0 && b.numero < 16) fuori[b.numero] = b.inBuca;
            // The cue ball, number 0, is left out of this list even when potted; its state shows
            // only in `fuori[0]`.
            if (b.numero != 0 && b.inBuca) imbucate << b.numero;
        }
        bassa = p.pallaBassa().value_or(0);
        for (int i = 0; i < 2; ++i) {
            // A player without a group keeps the -1 set above.
            if (p.gruppi[i]) gruppi[i] = *p.gruppi[i] == Gruppo::piene ? 0 : 1;
            suNera[i] = p.suNera(i);
        }
        turno = p.turno;
        palla9 = p.specialita == Specialita::palla9;
    }
    // Both ties hold references, so one comparison covers all seven values and one assignment
    // copies the locals into the members. The two lists must keep the same order: swapping `bassa`
    // and `turno`, both int, would still compile.
    const auto letti = std::tie(imbucate, fuori, bassa, gruppi, suNera, turno, palla9);
    auto tenuti = std::tie(m_imbucate, m_fuori, m_pallaBassa, m_gruppi, m_suNera, m_turno, m_palla9);
    if (letti == tenuti) return;
    tenuti = letti;
    emit tavoloChanged();
}

void StatoPartita::leggiModo() {
    bool finita = false, corsa = false, due = false, torneo = false;
    if (m_app) {
        const Gioco& g = *m_app->gioco();
        finita = g.fase() == Fase::fine;
        corsa = g.impostazioni().modo == Modo::corsa;
        due = g.impostazioni().modo == Modo::dueGiocatori;
        torneo = m_app->tipoPartita() == TipoPartita::torneo;
    }
    // These four are all bool, so the compiler would not notice a different order between the two
    // ties.
    const auto letti = std::tie(finita, corsa, due, torneo);
    auto tenuti = std::tie(m_finita, m_corsa, m_dueGiocatori, m_torneo);
    if (letti == tenuti) return;
    tenuti = letti;
    emit modoChanged();
}

void StatoPartita::leggiAiuto() {
    QString a;
    if (m_app) {
        const Gioco& g = *m_app->gioco();
        // The second player's name goes in along with the phase, which is why a settings change
        // also reruns this reader.
        a = ContiPartita::aiuto(g.fase(), g.impostazioni().nomi[1]);
    }
    if (a == m_aiuto) return;
    m_aiuto = a;
    emit aiutoChanged();
}

void StatoPartita::leggiRecord() {
    const qint64 r = m_app ? m_app->profilo().recordCorsa : 0;
    if (r == m_recordCorsa) return;
    m_recordCorsa = r;
    emit recordCorsaChanged();
}

void StatoPartita::leggiFine() {
    QVariantMap f;
    // Without a report the map stays empty, and that is how the views know there is no panel to
    // fill.
    if (m_app && m_app->resoconto()) f = mappaFine(*m_app, *m_app->resoconto());
    if (f == m_fine) return;
    m_fine = f;
    emit fineChanged();
}

ContiPartita::Fine StatoPartita::ingressiFine(const Applicazione& app, const Profilo::Resoconto& r) {
    const Gioco& g = *app.gioco();
    const Impostazioni& imp = g.impostazioni();
    ContiPartita::Fine f;
    f.vinta = r.vinta;
    f.dueGiocatori = imp.modo == Modo::dueGiocatori;
    f.corsa = imp.modo == Modo::corsa;
    f.torneo = app.tipoPartita() == TipoPartita::torneo;
    // Tournament state is copied only for a tournament match; otherwise the field keeps its
    // default.
    if (f.torneo) f.statoTorneo = app.profilo().torneo;
    f.livelloCarriera = app.livelloInCorso();
    f.statoCorsa = g.corsa();
    f.recordCorsa = app.profilo().recordCorsa;
    f.nomi = imp.nomiLista();
    f.vincitore = g.vincitore();
    f.ultimoMessaggio = QString::fromStdString(g.partita().ultimoMessaggio);
    f.messaggio = g.messaggio();
    // Only the presence of a chest matters to these inputs; its type goes into the map straight
    // from the report.
    f.scrigno = r.scrigno.has_value();
    return f;
}

QVariantMap StatoPartita::mappaFine(const Applicazione& app, const Profilo::Resoconto& r) {
    const ContiPartita::Fine f = ingressiFine(app, r);
    // An absent line becomes an invalid QVariant, which QML reads as undefined.
    auto testo = [](const std::optional<QString>& t) { return t ? QVariant(*t) : QVariant(); };
    QVariantList bottoni;
    for (const auto& b : ContiPartita::bottoniFine(f))
        bottoni << QVariantMap{{QStringLiteral("tipo"), ContiPartita::nomeBottone(b.tipo)},
                               {QStringLiteral("testo"), b.testo},
                               {QStringLiteral("oro"), b.oro}};
    // Coins come both plain and summed: 100 with bonuses of 50 and 20 gives `monete` 100 and
    // `moneteTotali` 170. A bonus line has text only from 1 upwards, and a negative star count is
    // raised to 0.
    QVariantMap m{{QStringLiteral("vinta"), f.vinta},
                  {QStringLiteral("titolo"), ContiPartita::titoloFine(f)},
                  {QStringLiteral("messaggio"), ContiPartita::messaggioFine(f)},
                  {QStringLiteral("rigaCorsa"), testo(ContiPartita::rigaCorsa(f))},
                  {QStringLiteral("rigaRecord"), testo(ContiPartita::rigaRecord(f))},
                  {QStringLiteral("rigaTorneo"), testo(ContiPartita::rigaTorneo(f))},
                  {QStringLiteral("stelle"), qint64(std::max<int64_t>(r.stelle, 0))},
                  {QStringLiteral("mostraStelle"), f.vinta && f.livelloCarriera.has_value()},
                  {QStringLiteral("ricompense"), !f.dueGiocatori},
                  {QStringLiteral("monete"), qint64(r.monete)},
                  {QStringLiteral("moneteTotali"), qint64(r.monete + r.bonusSerie + r.bonusStecca)},
                  {QStringLiteral("esperienza"), QStringLiteral("+") + Testi::numero(r.esperienza) +
                                                     QStringLiteral(" esperienza")},
                  {QStringLiteral("bonusSerie"), r.bonusSerie >= 1 ? QVariant(Testi::conta(r.fila, QStringLiteral("vittoria di fila"),
                                                                                          QStringLiteral("vittorie di fila")) +
                                                                              QStringLiteral(": +") + Testi::numero(r.bonusSerie))
                                                                   : QVariant()},
                  {QStringLiteral("bonusStecca"), r.bonusStecca >= 1 ? QVariant(QStringLiteral("Bonus della stecca: +") +
                                                                                Testi::numero(r.bonusStecca))
                                                                     : QVariant()},
                  {QStringLiteral("rigaPremi"), testo(ContiPartita::rigaPremi(app.daRitirare()))},
                  {QStringLiteral("rigaLivello"),
                   r.livelloSalito ? QVariant(QStringLiteral("Sei salito al livello ") +
                                              Testi::numero(app.profilo().livelloGiocatore()) + QStringLiteral("!"))
                                   : QVariant()},
                  {QStringLiteral("rigaSala"),
                   r.nuovaSala ? QVariant(QStringLiteral("Nuova sala aperta: ") +
                                          QString::fromStdString(Carriera::sala(app.profilo().livelloSbloccato()).nome))
                               : QVariant()},
                  {QStringLiteral("suonoLivello"), r.livelloSalito || r.nuovaSala},
                  {QStringLiteral("scrigno"), r.scrigno ? QVariant(tipoScrigno::raw(*r.scrigno)) : QVariant()},
                  {QStringLiteral("bottoni"), bottoni}};
    // The cue keys are missing altogether when no cue was won, unlike the optional lines above,
    // which are present with an invalid value.
    if (r.steccaVinta) {
        const Stecca& s = Negozio::stecca(*r.steccaVinta);
        m.insert(QStringLiteral("stecca"), QStringLiteral("HAI VINTO LA STECCA «") +
                                               QString::fromStdString(s.nome).toUpper() + QStringLiteral("»"));
        m.insert(QStringLiteral("coloreStecca"), Stile::coloreRarita(s.rarita));
        m.insert(QStringLiteral("coloriStecca"), colori(s.colori));
    }
    return m;
}

// ---- ContiPartitaQml --------------------------------------------------------------

void ContiPartitaQml::suona(QObject* gioco, const QString& nome, double volume) const {
    if (auto* g = qobject_cast<Gioco*>(gioco)) g->suoni().suona(nome.toStdString(), volume, 1.0);
}

QVariantList ContiPartitaQml::caselle(const QString& prima, const QString& dopo) const {
    QVariantList l;
    for (const ContiPartita::Casella& c : ContiPartita::caselle(prima, dopo))
        l.append(QVariantMap{{QStringLiteral("prima"), c.prima}, {QStringLiteral("dopo"), c.dopo}});
    return l;
}

bool ContiPartitaQml::pausaIniziale() const {
    // The set check separates a missing variable from one set to nothing: the first passes
    // nullopt, the second an empty value.
    return ContiPartita::pausaIniziale(qEnvironmentVariableIsSet("PV_VAI") ? std::optional(qgetenv("PV_VAI"))
                                                                           : std::nullopt);
}

QString ContiPartitaQml::grado(int livello) const {
    return QString::fromStdString(Negozio::grado(livello)).toUpper();
}

QString ContiPartitaQml::volto(int indice, const QString& nome, const QString& voltoProfilo) const {
    // Only card 0 can show the profile's chosen face; any other index, or an empty choice, goes by
    // the name.
    if (indice == 0 && !voltoProfilo.isEmpty()) return voltoProfilo;
    return QString::fromStdString(Ritratti::diNome(nome).id);
}

QStringList ContiPartitaQml::valoriCorsa(const QVariant& corsa, qint64 record) const {
    return ContiPartita::valoriCorsa(corsaDa(corsa), record);
}

int ContiPartitaQml::moltiplicatore(const QVariant& corsa) const {
    // With no state a default `Corsa` supplies the answer, so both cases go through the same
    // calculation.
    return static_cast<int>(corsaDa(corsa).value_or(Corsa{}).moltiplicatore());
}

QString ContiPartitaQml::testoAbbandona(const QVariant& livelloInCorso, int tipoPartita) const {
    // QML may hand over undefined or null for no level, so both are tested. The match kind arrives
    // as an int and is compared with the enum's value.
    return ContiPartita::testoAbbandona(livelloInCorso.isValid() && !livelloInCorso.isNull(),
                                        tipoPartita == static_cast<int>(TipoPartita::torneo));
}
