/*
 * Turns the player's profile and the reward rules into values that QML views can bind to. Prizes
 * arrive as maps, and premioDa rebuilds them as Premio before a rule in ricompense is asked;
 * window rows go the other way, from profile structs to maps with string keys, so a key renamed
 * here must be renamed in the views too. The object keeps no state of its own: the application
 * comes in as a QObject pointer on the calls that need it. usaStecca and raccogli change
 * application state and suona plays a sound, while the other methods only compute.
 */
#include "RicompenseQml.h"

#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>

#include "Applicazione.h"
#include "IconaTrofeo.h"
#include "Ricompense.h"
#include "Stile.h"
#include "Tema.h"

// The chest window shows the live 3D chest of Brontavia.Scrigno: whatever links the
// screens has its QML types too.
Q_IMPORT_QML_PLUGIN(Brontavia_ScrignoPlugin)

namespace {

// qobject_cast gives null for a null pointer or an object of another class. Every caller tests the
// result, so a view that calls before it has the application gets an empty or default answer.
Applicazione* applicazione(QObject* o) { return qobject_cast<Applicazione*>(o); }

// A string_view need not end in a zero byte, so its length is passed explicitly; Qt wants that
// length signed, hence the cast.
QString testo(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Here the key rarita holds the raw value and nomeRarita the name; the stops built by strada use
// rarita for the upper-case name instead.
QVariantMap mappaStecca(const Stecca& s) {
    QVariantList colori;
    // A JavaScript number is a double, so the colours are handed over in that form.
    for (auto c : s.colori) colori << static_cast<double>(c);
    return {{QStringLiteral("id"), QString::fromStdString(s.id)},
            {QStringLiteral("nome"), QString::fromStdString(s.nome)},
            {QStringLiteral("colori"), colori},
            {QStringLiteral("rarita"), rarita::raw(s.rarita)},
            {QStringLiteral("nomeRarita"), testo(rarita::nome(s.rarita))},
            {QStringLiteral("colore"), Stile::coloreRarita(s.rarita)},
            {QStringLiteral("mira"), s.mira},
            {QStringLiteral("forza"), s.forza},
            {QStringLiteral("effetto"), s.effetto}};
}

// The symbol and colour of a mission kind in the missions window.
QVariantMap simboloMissione(const QString& tipo) {
    struct Riga {
        const char* tipo;
        const char* simbolo;
        double r, g, b;
    };
    // missioni passes the mission's id as tipo, so these keys must match the ids exactly, letter
    // case included. Colour components run from 0 to 1.
    static constexpr Riga righe[] = {
        {"palle", "circle.hexagongrid.fill", 0.2, 0.62, 0.95},
        {"vittorie", "trophy.fill", 0.95, 0.71, 0.2},
        {"partite", "play.fill", 0.18, 0.72, 0.42},
        {"doppiette", "2.circle.fill", 1, 0.48, 0.22},
        {"serie", "flame.fill", 0.95, 0.33, 0.2},
        {"senzaFalli", "checkmark.shield.fill", 0.18, 0.72, 0.42},
        {"spaccata", "burst.fill", 1, 0.6, 0.15},
        {"ruota", "arrow.triangle.2.circlepath", 0.88, 0.28, 0.23},
        {"scrigno", "shippingbox.fill", 0.8, 0.55, 0.25},
        {"treStelle", "star.fill", 1, 0.8, 0.25},
    };
    for (const auto& r : righe)
        if (tipo == QLatin1String(r.tipo))
            return {{QStringLiteral("simbolo"), QString::fromLatin1(r.simbolo)},
                    {QStringLiteral("colore"), Stile::rgb(r.r, r.g, r.b)}};
    // A kind without a row above still gets both keys, so the view always has something to draw.
    return {{QStringLiteral("simbolo"), QStringLiteral("star.fill")}, {QStringLiteral("colore"), Stile::oro()}};
}

}  // namespace

// Looks the key tipo up in a small table, then fills the remaining fields. A value that is not a
// map converts to an empty one, whose tipo matches no row, so it ends as nullopt like an unknown
// name.
std::optional<Premio> RicompenseQml::premioDa(const QVariant& v) {
    const QVariantMap m = v.toMap();
    static const std::pair<const char*, Premio::Tipo> tipi[] = {
        {"monete", Premio::Tipo::monete}, {"stecca", Premio::Tipo::stecca},     {"panno", Premio::Tipo::panno},
        {"scrigno", Premio::Tipo::scrigno}, {"diamanti", Premio::Tipo::diamanti}, {"pezzo", Premio::Tipo::pezzo},
        {"volto", Premio::Tipo::volto}};
    const QString nome = m.value(QStringLiteral("tipo")).toString();
    for (const auto& [n, t] : tipi) {
        if (nome != QLatin1String(n)) continue;
        Premio p;
        p.tipo = t;
        // Missing keys are no error: they convert to 0 or to an empty string. A map with only tipo
        // "monete" and quantita 500 becomes 500 coins with an empty id and the first chest kind.
        p.quantita = m.value(QStringLiteral("quantita")).toLongLong();
        p.id = m.value(QStringLiteral("id")).toString().toStdString();
        const int s = m.value(QStringLiteral("scrigno")).toInt();
        // The clamp keeps the index within the three chest kinds: 5 becomes 2 and -1 becomes 0.
        p.tipoScrigno = tipoScrigno::tutti[static_cast<size_t>(std::clamp(s, 0, 2))];
        return p;
    }
    return std::nullopt;
}

// These wrappers take a double because that is what QML numbers are; it holds whole numbers
// exactly up to 2^53. The cast drops any fraction toward zero, so 2.9 counts as 2.
int RicompenseQml::moneteCarta(double n) const { return ricompense::moneteCarta(static_cast<int64_t>(n)); }
int RicompenseQml::moneteEtichetta(double n) const { return ricompense::moneteEtichetta(static_cast<int64_t>(n)); }
int RicompenseQml::moneteFigura(double n) const { return ricompense::moneteFigura(static_cast<int64_t>(n)); }
int RicompenseQml::moneteVincita(double n) const { return ricompense::moneteVincita(static_cast<int64_t>(n)); }
int RicompenseQml::diamantiCarta(double n) const { return ricompense::diamantiCarta(static_cast<int64_t>(n)); }
double RicompenseQml::misuraEtichettaRuota(double n) const {
    return ricompense::misuraEtichettaRuota(static_cast<int64_t>(n));
}
double RicompenseQml::scostamentoMoneta(int i, int q, double d) const { return ricompense::scostamentoMoneta(i, q, d); }
double RicompenseQml::altezzaMoneta(int i, double d) const { return ricompense::altezzaMoneta(i, d); }
QString RicompenseQml::raggruppato(double n) const { return Stile::numero(static_cast<long long>(n)); }

QVariantMap RicompenseQml::stecca(const QString& id) const { return mappaStecca(Negozio::stecca(id.toStdString())); }

QString RicompenseQml::nomeVolto(const QString& id) const {
    return QString::fromStdString(Negozio::volto(id.toStdString()).nome);
}

QVariantMap RicompenseQml::tema(int indice) const {
    const Tema& t = Tema::numero(indice);
    // Brightening is capped at 1, the top of the colour range: 0.5 becomes 0.65, while 0.9 would
    // reach 1.17 and is held at 1.
    const auto legno = [&](int i) { return std::min(t.legno[static_cast<size_t>(i)] * 1.3, 1.0); };
    return {{QStringLiteral("nome"), QString::fromStdString(t.nome)},
            {QStringLiteral("colore"), Stile::coloreTema(t)},
            {QStringLiteral("legno"), Stile::rgb(legno(0), legno(1), legno(2))}};
}

// Clamped as in premioDa, so an index out of range names the nearest kind and never reads past the
// table.
QString RicompenseQml::nomeScrigno(int tipo) const {
    return testo(tipoScrigno::nome(tipoScrigno::tutti[static_cast<size_t>(std::clamp(tipo, 0, 2))]));
}

QColor RicompenseQml::tintaScrigno(int tipo) const {
    // Only 0 and 1 have a tint of their own; 2 and any other number take the gold of the default
    // branch.
    switch (tipo) {
    case 0: return Stile::rgb(0.85, 0.55, 0.25);
    case 1: return Stile::rgb(0.55, 0.75, 1.0);
    default: return Stile::oro();
    }
}

QVariantList RicompenseQml::coloriTrofeo(int grado) const {
    const auto c = IconaTrofeo::colori(grado);
    return {c.chiaro, c.medio, c.scuro};
}

// montata matters only as a yes or no. It counts when it converts to a non-empty string;
// undefined, null or a value with no string form, such as a map, counts as no.
QString RicompenseQml::titoloPremio(const QVariant& premio, const QVariant& montata) const {
    const auto p = premioDa(premio);
    if (!p) return QStringLiteral("PREMIO!");
    return ricompense::titoloPremio(*p, montata.isValid() && !montata.isNull() && !montata.toString().isEmpty());
}

bool RicompenseQml::usalaSubito(QObject* app, const QVariant& premio, const QVariant&) const {
    auto* a = applicazione(app);
    const auto p = premioDa(premio);
    // The order of the tests matters: the application and the prize must both exist before either
    // is dereferenced. A missing one answers false.
    return a && p && ricompense::usalaSubito(*p, a->profilo());
}

// Asks the same rule as usalaSubito again before writing, so a call for a cue that the rule
// refuses leaves the profile untouched.
void RicompenseQml::usaStecca(QObject* app, const QString& id) const {
    auto* a = applicazione(app);
    if (!a) return;
    // The id is wrapped in a map so that premioDa builds the prize the same way as for one sent by
    // a view; quantita stays 0.
    const auto p = premioDa(QVariantMap{{QStringLiteral("tipo"), QStringLiteral("stecca")}, {QStringLiteral("id"), id}});
    if (!p || !ricompense::usalaSubito(*p, a->profilo())) return;
    // Inside the lambda p is the profile being edited and hides the prize p above.
    a->suCopia([&](Profilo& p) { p.steccaScelta = id.toStdString(); });
}

QString RicompenseQml::attesa(QObject* app) const {
    auto* a = applicazione(app);
    // Without an application the countdown falls back on the system's own notion of now.
    return ricompense::attesa(a ? a->ora() : Data::adesso());
}

// Rows keep the order of the profile's missions. Without an application the list is empty, so a
// view simply shows no rows.
QVariantList RicompenseQml::missioni(QObject* app, const QVariant&) const {
    QVariantList lista;
    auto* a = applicazione(app);
    if (!a) return lista;
    for (const Missione& m : a->profilo().missioni) {
        const QString id = QString::fromStdString(m.id());
        const QVariantMap s = simboloMissione(id);
        lista << QVariantMap{{QStringLiteral("id"), id},
                             {QStringLiteral("testo"), QString::fromStdString(m.testo())},
                             {QStringLiteral("simbolo"), s.value(QStringLiteral("simbolo"))},
                             {QStringLiteral("colore"), s.value(QStringLiteral("colore"))},
                             {QStringLiteral("fatto"), static_cast<qlonglong>(m.fatto)},
                             {QStringLiteral("obiettivo"), static_cast<qlonglong>(m.obiettivo)},
                             {QStringLiteral("conto"), Stile::numero(m.fatto) + QStringLiteral(" / ") + Stile::numero(m.obiettivo)},
                             {QStringLiteral("premio"), static_cast<qlonglong>(m.premio)},
                             {QStringLiteral("progresso"), m.progresso()},
                             {QStringLiteral("completa"), m.completa()},
                             {QStringLiteral("ritirata"), m.ritirata}};
    }
    return lista;
}

// An empty map is returned without an application, so the view reads its keys as undefined rather
// than as 0 or false.
QVariantMap RicompenseQml::bonusMissioni(QObject* app, const QVariant&) const {
    auto* a = applicazione(app);
    if (!a) return {};
    const Profilo& p = a->profilo();
    const auto ritirate = std::count_if(p.missioni.begin(), p.missioni.end(), [](const Missione& m) { return m.ritirata; });
    return {{QStringLiteral("ritirate"), static_cast<int>(ritirate)},
            {QStringLiteral("pronto"), p.bonusMissioniPronto()},
            {QStringLiteral("ritirato"), p.bonusMissioniRitirato}};
}

// Works out the level first, then the experience bounds around it, then one row per stop. The
// stops depend on the level and on the prizes already collected, so nothing is cached between
// calls.
QVariantMap RicompenseQml::strada(QObject* app, const QVariant&) const {
    auto* a = applicazione(app);
    if (!a) return {};
    const Profilo& p = a->profilo();
    const int64_t l = p.livelloGiocatore();
    // e and f are the experience totals at which this level and the next begin. With e at 100, f
    // at 250 and 160 earned, the header below reads "60 / 150 esperienza".
    const int64_t e = Profilo::esperienzaPerLivello(l);
    const int64_t f = Profilo::esperienzaPerLivello(l + 1);
    QVariantList tappe;
    const int64_t ultima = ricompense::ultimaTappa(l);
    // Stops start at 2, since level 1 has no prize row; a last stop below 2 leaves the list empty.
    for (int64_t n = 2; n <= ultima; ++n) {
        const Premio premio = Strada::premio(n);
        const auto stato = ricompense::statoTappa(n, l, p.premiRitirati);
        // int64_t may be long, for which QVariant has no constructor of its own, hence the casts
        // to qlonglong. nascosta is asked only for locked stops, so one that can be collected or
        // already was is never hidden.
        QVariantMap t{{QStringLiteral("n"), static_cast<qlonglong>(n)},
                      {QStringLiteral("stato"), stato == ricompense::StatoTappa::ritirabile ? QStringLiteral("ritirabile")
                                                : stato == ricompense::StatoTappa::ritirata ? QStringLiteral("ritirata")
                                                                                            : QStringLiteral("bloccata")},
                      {QStringLiteral("nascosta"), stato == ricompense::StatoTappa::bloccata &&
                                                       ricompense::tappaNascosta(n, l, premio)},
                      {QStringLiteral("premio"), Applicazione::mappa(premio)}};
        // Cues add nome, rarita and colore, chests add only nome; for other prizes these keys are
        // absent and the view must cope with undefined.
        if (premio.tipo == Premio::Tipo::stecca) {
            const Stecca& s = Negozio::stecca(premio.id);
            t[QStringLiteral("nome")] = QString::fromStdString(s.nome);
            t[QStringLiteral("rarita")] = testo(rarita::nome(s.rarita)).toUpper();
            t[QStringLiteral("colore")] = Stile::coloreRarita(s.rarita);
        } else if (premio.tipo == Premio::Tipo::scrigno) {
            t[QStringLiteral("nome")] = testo(tipoScrigno::nome(premio.tipoScrigno));
        }
        tappe << t;
    }
    return {{QStringLiteral("livello"), static_cast<qlonglong>(l)},
            {QStringLiteral("progresso"), p.progressoLivello()},
            {QStringLiteral("esperienza"),
             Stile::numero(p.esperienza - e) + QStringLiteral(" / ") + Stile::numero(f - e) +
                 QStringLiteral(" esperienza")},
            {QStringLiteral("iniziale"), static_cast<qlonglong>(ricompense::tappaIniziale(p))},
            {QStringLiteral("tappe"), tappe}};
}

QString RicompenseQml::riassuntoTrofei(QObject* app, const QVariant&) const {
    auto* a = applicazione(app);
    return a ? ricompense::riassuntoTrofei(a->profilo()) : QString();
}

// Card values come from ricompense::schedaTrofeo. A trophy with no prize to show carries an
// invalid QVariant, which QML sees as undefined, so a view can test premio directly.
QVariantList RicompenseQml::trofei(QObject* app, const QVariant&) const {
    QVariantList lista;
    auto* a = applicazione(app);
    if (!a) return lista;
    for (const Trofeo& t : Trofeo::tutti()) {
        const auto s = ricompense::schedaTrofeo(a->profilo(), t);
        lista << QVariantMap{{QStringLiteral("id"), QString::fromStdString(t.id)},
                             {QStringLiteral("nome"), QString::fromStdString(t.nome)},
                             {QStringLiteral("grado"), static_cast<int>(s.grado)},
                             {QStringLiteral("ritirato"), static_cast<int>(s.ritirato)},
                             {QStringLiteral("nomeGrado"), s.nomeGrado},
                             {QStringLiteral("progresso"), s.progresso},
                             {QStringLiteral("barra"), s.barra},
                             {QStringLiteral("gradoBarra"), s.gradoBarra},
                             {QStringLiteral("premio"), s.premio ? QVariant(*s.premio) : QVariant()}};
    }
    return lista;
}

QVariantList RicompenseQml::giorni(QObject* app, const QVariant&) const {
    QVariantList lista;
    auto* a = applicazione(app);
    // Without an application the first day counts as today, so the window still has a sensible row
    // of seven.
    const int64_t oggi = a ? a->profilo().giorniDiFila : 1;
    // Days are compared with the run of consecutive days: with a run of 3, days 1 and 2 are
    // ritirato, 3 is oggi and 4 to 7 are futuro.
    for (int n = 1; n <= 7; ++n)
        lista << QVariantMap{{QStringLiteral("n"), n},
                             {QStringLiteral("monete"), static_cast<qlonglong>(ricompense::moneteGiorno(n))},
                             {QStringLiteral("stato"), n == oggi ? QStringLiteral("oggi")
                                                       : n < oggi ? QStringLiteral("ritirato")
                                                                  : QStringLiteral("futuro")}};
    return lista;
}

QVariantList RicompenseQml::contenutoScrigno(int tipo) const {
    QVariantList lista;
    for (const auto& r : ricompense::contenutoScrigno(tipoScrigno::tutti[static_cast<size_t>(std::clamp(tipo, 0, 2))]))
        lista << QVariantMap{{QStringLiteral("etichetta"), r.etichetta}, {QStringLiteral("valore"), r.valore}};
    return lista;
}

// The step leaves as a double for QML and comes back as f in lampadinaAccesa, which turns it into
// a whole number again.
double RicompenseQml::passoLampadine(double secondi, bool festa) const {
    return static_cast<double>(ricompense::passoLampadine(secondi, festa));
}

bool RicompenseQml::lampadinaAccesa(double f, int i, bool festa) const {
    return ricompense::lampadinaAccesa(static_cast<int64_t>(f), i, festa);
}

QVariantMap RicompenseQml::spicchio(int k, bool mega) const {
    const auto& tabella = mega ? Profilo::spicchiMega() : Profilo::spicchiRuota();
    // In C++ the remainder keeps the sign of k, so 8 is added and the remainder taken again to
    // stay within 0 to 7: -1 gives 7 and 9 gives 1.
    return Applicazione::mappa(tabella[static_cast<size_t>(((k % 8) + 8) % 8)]);
}

void RicompenseQml::suona(QObject* app, const QString& nome, double volume) const {
    if (auto* a = applicazione(app)) a->gioco()->suoni().suona(nome.toStdString(), volume, 1);
}

void RicompenseQml::raccogli(QObject* app) const {
    auto* a = applicazione(app);
    if (!a) return;
    // Fetched before the chest is cleared, so what follows depends on the cue as it stood while
    // the chest was still open.
    const auto montata = a->steccaMontata();
    // The chest is cleared even when no cue was completed; only the presentation and its sound
    // depend on montata.
    a->impostaScrignoDaAprire(std::nullopt);
    if (!montata) return;
    a->impostaPremioMostrato(Premio::stecca(*montata));
    a->gioco()->suoni().suona("livello", 0.7, 1);
}

QString RicompenseQml::prova() const { return qEnvironmentVariable("PV_PROVA"); }
