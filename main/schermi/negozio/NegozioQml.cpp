/*
 * Joins the shop's QML pages to the player's profile and the shop's tables. Reading methods turn
 * them into lists and maps whose string keys the pages use, so renaming a key here means renaming
 * it there. Writing methods change the profile through `suCopia`; a purchase then uses the
 * returned bool to choose between a sound and a notice. The application arrives as a plain QObject
 * and is cast on each call; without it, readers give an empty or neutral value and writers do
 * nothing. Rules that need no profile are left to `contiNegozio`.
 */
#include "NegozioQml.h"

#include <algorithm>

#include "Applicazione.h"
#include "ContiNegozio.h"
#include "Gioco.h"
#include "Stile.h"
#include "Suoni.h"
#include "Tema.h"
#include "Testi.h"

namespace {

// Null for a null pointer or an object of another class, so callers test the result before using
// it.
Applicazione* applicazione(QObject* o) { return qobject_cast<Applicazione*>(o); }

// The length is passed along because a string_view need not end in a zero byte.
QString testo(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Keeps an unset variable apart from one set to an empty text, which comes back as an empty
// string.
std::optional<QString> ambiente(const char* nome) {
    if (!qEnvironmentVariableIsSet(nome)) return std::nullopt;
    return qEnvironmentVariable(nome);
}

QColor colore(const std::array<double, 3>& c) { return QColor::fromRgbF(float(c[0]), float(c[1]), float(c[2])); }

// No ribbon becomes an invalid QVariant, which QML sees as undefined rather than as an empty text.
QVariant etichetta(int64_t id, int64_t quanti) {
    const auto e = contiNegozio::etichettaPacco(id, quanti);
    return e ? QVariant(*e) : QVariant();
}

// Uses `a` without a test: the callers have already returned when it is null.
void suona(Applicazione* a, const char* nome, double volume) { a->gioco()->suoni().suona(nome, volume, 1); }

}  // namespace

int NegozioQml::repartoIniziale() const {
    return reparto::id(contiNegozio::repartoIniziale(ambiente("PV_VAI"), ambiente("PV_REPARTO")));
}

bool NegozioQml::promoIniziale() const { return contiNegozio::promoIniziale(ambiente("PV_VAI")); }

// The rows keep the order of `reparto::tutti`.
QVariantList NegozioQml::reparti() const {
    QVariantList l;
    for (const Reparto r : reparto::tutti)
        l << QVariantMap{{QStringLiteral("nome"), testo(reparto::nome(r))},
                         {QStringLiteral("sotto"), testo(reparto::sotto(r))},
                         {QStringLiteral("tinta"), colore(reparto::tinta(r))}};
    return l;
}

// Hands over a pending request for a department once: reading it also clears it, so a second call
// gives -1 until a new request is set. The id is taken before the reset, which empties the
// optional.
int NegozioQml::prendiReparto(QObject* app) const {
    auto* a = applicazione(app);
    if (!a || !a->repartoNegozio) return -1;
    const int r = reparto::id(*a->repartoNegozio);
    a->repartoNegozio.reset();
    return r;
}

// The unnamed last argument is not read. A QML binding that passes a changing property there is
// evaluated again when that property changes, which refreshes the value; the other methods with
// such an argument work alike.
double NegozioQml::attesaRegalo(QObject* app, const QVariant&) const {
    auto* a = applicazione(app);
    return a ? a->profilo().attesaRegalo(a->ora()) : 0;
}

QString NegozioQml::orologio(double secondi) const { return contiNegozio::orologio(secondi); }

// Only the hours follow the constant; the amounts 100 and 300 are written in the text and must be
// changed by hand.
QString NegozioQml::testoRegalo() const {
    return QStringLiteral("Da 100 a 300 monete, ogni %1 ore").arg(static_cast<long long>(Negozio::oreRegalo));
}

bool NegozioQml::offertaPresa(QObject* app, const QVariant&) const {
    auto* a = applicazione(app);
    return a && a->profilo().offertaPresa;
}

// Gives the price both as whole cents and as a text ready to show.
QVariantMap NegozioQml::paccoCampione() const {
    const auto& c = Negozio::paccoCampione;
    return {{QStringLiteral("id"), qlonglong(c.id)},
            {QStringLiteral("centesimi"), qlonglong(c.centesimi)},
            {QStringLiteral("prezzo"), Testi::euro(c.centesimi)}};
}

// The number of packs goes to `etichetta` because the last one is recognised by comparing its id
// with the size of the list.
QVariantList NegozioQml::pacchiMonete() const {
    const auto& pacchi = Negozio::pacchiMonete();
    QVariantList l;
    for (const auto& p : pacchi)
        l << QVariantMap{{QStringLiteral("id"), qlonglong(p.id)},
                         {QStringLiteral("monete"), qlonglong(p.monete)},
                         {QStringLiteral("diamanti"), qlonglong(p.diamanti)},
                         {QStringLiteral("extra"), qlonglong(p.extra)},
                         {QStringLiteral("etichetta"), etichetta(p.id, qlonglong(pacchi.size()))}};
    return l;
}

// Unlike the coin packs, these rows carry a price in cents with its text, and a ready title.
QVariantList NegozioQml::pacchiDiamanti() const {
    const auto& pacchi = Negozio::pacchiDiamanti();
    QVariantList l;
    for (const auto& p : pacchi)
        l << QVariantMap{{QStringLiteral("id"), qlonglong(p.id)},
                         {QStringLiteral("diamanti"), qlonglong(p.diamanti)},
                         {QStringLiteral("centesimi"), qlonglong(p.centesimi)},
                         {QStringLiteral("prezzo"), QString::fromStdString(p.prezzo())},
                         {QStringLiteral("titolo"), Stile::numero(p.diamanti) + QStringLiteral(" diamanti")},
                         {QStringLiteral("extra"), qlonglong(p.extra)},
                         {QStringLiteral("etichetta"), etichetta(p.id, qlonglong(pacchi.size()))}};
    return l;
}

QVariantList NegozioQml::pila(int righe) const {
    QVariantList l;
    for (int n : contiNegozio::pilaMonete(righe)) l << n;
    return l;
}

double NegozioQml::scalaPila(int righe) const { return contiNegozio::scalaPila(righe); }

int NegozioQml::diamantiMucchio(int quanti) const { return contiNegozio::diamantiMucchio(quanti); }

// The clamp comes before the conversion to size_t, where a negative number would become a huge
// index: -1 reads entry 0 and 7 reads entry 2.
QVariantMap NegozioQml::prezzoScrigno(int tipo) const {
    const auto p = Negozio::prezzoScrigno(tipoScrigno::tutti[static_cast<size_t>(std::clamp(tipo, 0, 2))]);
    return {{QStringLiteral("prezzo"), qlonglong(p.quantita)}, {QStringLiteral("diamanti"), p.diamanti}};
}

// Builds the whole cues page in one pass: each cue becomes a map dropped into one of five lists by
// `gruppoStecca`, then the lists are joined to their titles. Within a group the cues keep the
// order of `Negozio::stecche()`.
QVariantMap NegozioQml::stecche(QObject* app, const QVariant&) const {
    auto* a = applicazione(app);
    if (!a) return {};
    const Profilo& p = a->profilo();
    // Row g describes group g of `gruppoStecca`; moving a row without changing that function would
    // put cues under the wrong title.
    static const char* const titoli[5][2] = {
        {"Classiche", "Si comprano con le monete"},
        {"Pregiate", "Si comprano con i diamanti"},
        {"Da collezionare", "Si montano con 4 pezzi trovati negli scrigni"},
        {"Delle sale", "Si vincono battendo il capo di una sala"},
        {"Della strada dei premi", "Si ricevono salendo di livello"}};
    QVariantList gruppi[5];
    for (const Stecca& s : Negozio::stecche()) {
        const bool mia = std::find(p.stecche.begin(), p.stecche.end(), s.id) != p.stecche.end();
        const bool diamanti = s.provenienza.caso == Provenienza::Caso::diamanti;
        QVariantList colori;
        for (auto c : s.colori) colori << static_cast<double>(c);
        // Searched with `find` because the profile is const here; a cue with no entry counts as 0
        // pieces.
        const auto pezzi = p.pezzi.find(s.id);
        // Indexed by the numeric value of `Provenienza::Caso`, so it must follow the order of that
        // enum, which is not the order of the groups. A new case needs an entry here too.
        static const char* const provenienze[] = {"sala", "strada", "monete", "diamanti", "pezzi"};
        QString blocco;
        // `numero` changes meaning with the origin: a hall's index in the first branch, a player
        // level in the second. For the other origins the text stays empty.
        if (s.provenienza.caso == Provenienza::Caso::sala)
            blocco = QStringLiteral("Batti il capo della sala «") + contiNegozio::salaStecca(s.provenienza.numero) +
                     QStringLiteral("»");
        else if (s.provenienza.caso == Provenienza::Caso::strada)
            blocco = QStringLiteral("Premio del livello %1 nella strada dei premi").arg(s.provenienza.numero);
        // `basta` compares the price with one purse only: diamonds for a diamond cue, coins for
        // any other. With 50 diamonds a diamond cue priced 60 is out of reach, however many coins
        // there are.
        gruppi[contiNegozio::gruppoStecca(s)] << QVariantMap{
            {QStringLiteral("id"), QString::fromStdString(s.id)},
            {QStringLiteral("nome"), QString::fromStdString(s.nome)},
            {QStringLiteral("colori"), colori},
            {QStringLiteral("rarita"), rarita::raw(s.rarita)},
            {QStringLiteral("nomeRarita"), testo(rarita::nome(s.rarita)).toUpper()},
            {QStringLiteral("colore"), Stile::coloreRarita(s.rarita)},
            {QStringLiteral("mira"), s.mira},
            {QStringLiteral("forza"), s.forza},
            {QStringLiteral("effetto"), s.effetto},
            {QStringLiteral("bonus"), qlonglong(s.bonusMonete)},
            {QStringLiteral("prezzo"), qlonglong(s.prezzo)},
            {QStringLiteral("diamanti"), diamanti},
            {QStringLiteral("basta"), (diamanti ? p.diamanti : p.monete) >= s.prezzo},
            {QStringLiteral("provenienza"), QString::fromLatin1(provenienze[static_cast<int>(s.provenienza.caso)])},
            {QStringLiteral("blocco"), blocco},
            {QStringLiteral("pezzi"), qlonglong(pezzi == p.pezzi.end() ? 0 : pezzi->second)},
            {QStringLiteral("mia"), mia},
            {QStringLiteral("scelta"), p.steccaScelta == s.id}};
    }
    QVariantList l;
    // All five groups are sent, even those with no cue, so a position in the list is also the
    // group's number.
    for (int g = 0; g < 5; ++g)
        l << QVariantMap{{QStringLiteral("titolo"), QString::fromUtf8(titoli[g][0])},
                         {QStringLiteral("sotto"), QString::fromUtf8(titoli[g][1])},
                         {QStringLiteral("stecche"), gruppi[g]}};
    // The count picks the singular or the plural: 1 gives "1 stecca su …", while 0 or 2 give
    // "stecche".
    const auto mie = static_cast<long long>(p.stecche.size());
    return {{QStringLiteral("riassunto"), Stile::numero(mie) + (mie == 1 ? QStringLiteral(" stecca su ") : QStringLiteral(" stecche su ")) +
                                              Stile::numero(static_cast<long long>(Negozio::stecche().size())) +
                                              QStringLiteral(" nella tua collezione")},
            {QStringLiteral("gruppi"), l}};
}

// The id is stored as it comes, and the page's `scelta` is then true for the cue whose id equals
// it.
void NegozioQml::usaStecca(QObject* app, const QString& id) const {
    auto* a = applicazione(app);
    if (!a) return;
    a->suCopia([&](Profilo& p) { p.steccaScelta = id.toStdString(); });
}

// The profile's own `compraStecca` decides and makes the purchase; here only its answer is acted
// on. Success plays the coin sound and shows the cue as a prize, while a refusal gives the notice
// of too little money.
void NegozioQml::compraStecca(QObject* app, const QString& id) const {
    auto* a = applicazione(app);
    if (!a) return;
    const bool comprata = a->suCopia([&](Profilo& p) { return p.compraStecca(id.toStdString()); });
    const Stecca& s = Negozio::stecca(id.toStdString());
    if (comprata) {
        suona(a, "moneta", 1);
        a->impostaPremioMostrato(Premio::stecca(s.id));
    } else {
        const bool diamanti = s.provenienza.caso == Provenienza::Caso::diamanti;
        // Both texts go in through one `arg` call, so a percent sign in the cue's name is not
        // taken for a marker.
        a->impostaAvviso(QStringLiteral("Non hai abbastanza %1 per «%2».")
                             .arg(diamanti ? QStringLiteral("diamanti") : QStringLiteral("monete"),
                                  QString::fromStdString(s.nome)));
    }
}

// Works as `stecche` does, with `gruppoVolto` choosing the list and `titoli` following its
// numbers.
QVariantMap NegozioQml::volti(QObject* app, const QVariant&) const {
    auto* a = applicazione(app);
    if (!a) return {};
    const Profilo& p = a->profilo();
    static const char* const titoli[5][2] = {
        {"Gratis", "Sono tuoi da subito"},
        {"Da sbloccare", "Arrivano da soli quando sali di livello"},
        {"Con le monete", "Si comprano con le monete vinte al tavolo"},
        {"Con i diamanti", "I più pregiati"},
        {"Si vincono giocando", "Escono ogni tanto dagli scrigni: non si comprano"}};
    QVariantList gruppi[5];
    // Asked of the profile once before the loop, then compared with every face's id to mark the
    // one in use.
    const std::string& inUso = p.volto().id;
    for (const Volto& v : Negozio::volti()) {
        const bool diamanti = v.provenienza.caso == Volto::Provenienza::Caso::diamanti;
        // `blocco` is filled for every face: anything that is not unlocked by level reads "Negli
        // scrigni", even a free face or one on sale. The text therefore fits only faces won by
        // level or from chests, and the page has to tell them apart by `mio` and `siCompra`.
        gruppi[contiNegozio::gruppoVolto(v)] << QVariantMap{
            {QStringLiteral("id"), QString::fromStdString(v.id)},
            {QStringLiteral("nome"), QString::fromStdString(v.nome)},
            {QStringLiteral("mio"), p.haVolto(v.id)},
            {QStringLiteral("scelto"), inUso == v.id},
            {QStringLiteral("siCompra"), v.siCompra()},
            {QStringLiteral("prezzo"), qlonglong(v.prezzo())},
            {QStringLiteral("diamanti"), diamanti},
            {QStringLiteral("basta"), (diamanti ? p.diamanti : p.monete) >= v.prezzo()},
            {QStringLiteral("blocco"), v.provenienza.caso == Volto::Provenienza::Caso::livello
                                           ? QStringLiteral("Livello %1").arg(v.provenienza.numero)
                                           : QStringLiteral("Negli scrigni")}};
    }
    QVariantList l;
    for (int g = 0; g < 5; ++g)
        l << QVariantMap{{QStringLiteral("titolo"), QString::fromUtf8(titoli[g][0])},
                         {QStringLiteral("sotto"), QString::fromUtf8(titoli[g][1])},
                         {QStringLiteral("volti"), gruppi[g]}};
    // The level goes in first: being only a number, it cannot bring in a marker that the second
    // `arg` would replace.
    return {{QStringLiteral("riga"), QStringLiteral("Sei al livello %1 · %2. Il volto che scegli si vede nel profilo e in partita.")
                                         .arg(p.livelloGiocatore())
                                         .arg(QString::fromStdString(p.gradoGiocatore()))},
            {QStringLiteral("gruppi"), l}};
}

// The choice is left to the profile's own method, and no result comes back to the page.
void NegozioQml::scegliVolto(QObject* app, const QString& id) const {
    auto* a = applicazione(app);
    if (!a) return;
    a->suCopia([&](Profilo& p) { p.scegliVolto(id.toStdString()); });
}

// Follows the same path as `compraStecca`, but success only plays the sound, more softly, and
// shows no prize.
void NegozioQml::compraVolto(QObject* app, const QString& id) const {
    auto* a = applicazione(app);
    if (!a) return;
    const bool comprato = a->suCopia([&](Profilo& p) { return p.compraVolto(id.toStdString()); });
    const Volto& v = Negozio::volto(id.toStdString());
    if (comprato) {
        suona(a, "moneta", 0.8);
    } else {
        // The notice names the currency of the face's origin: diamonds for a diamond face, coins
        // for any other.
        const bool diamanti = v.provenienza.caso == Volto::Provenienza::Caso::diamanti;
        a->impostaAvviso(QStringLiteral("Non hai abbastanza %1 per il volto «%2».")
                             .arg(diamanti ? QStringLiteral("diamanti") : QStringLiteral("monete"),
                                  QString::fromStdString(v.nome)));
    }
}

// Gives only the indices, from 0 to one less than the number of themes; the contents of each card
// come from `panno`, called with one of them.
QVariantList NegozioQml::panni() const {
    QVariantList l;
    for (int i = 0; i < static_cast<int>(Tema::tutti().size()); ++i) l << i;
    return l;
}

QVariantMap NegozioQml::panno(QObject* app, int indice, const QVariant&) const {
    auto* a = applicazione(app);
    // A cloth with no theme has no card (rather than ending the program).
    if (!a || !contiNegozio::pannoEsiste(indice)) return {{QStringLiteral("esiste"), false}};
    const Profilo& p = a->profilo();
    const int64_t prezzo = Negozio::prezzoPanno(indice);
    // `scelto` is false for every cloth while no choice is stored; the optional is tested before
    // it is read. `sala` counts from 1, so cloth 0 gives 1.
    return {{QStringLiteral("esiste"), true},
            {QStringLiteral("nome"), QString::fromStdString(Tema::tutti()[static_cast<size_t>(indice)].nome)},
            {QStringLiteral("mio"), std::find(p.panni.begin(), p.panni.end(), indice) != p.panni.end()},
            {QStringLiteral("scelto"), p.pannoScelto && *p.pannoScelto == indice},
            {QStringLiteral("prezzo"), qlonglong(prezzo)},
            {QStringLiteral("basta"), p.monete >= prezzo},
            {QStringLiteral("sala"), indice + 1}};
}

// An index with no theme is ignored, so this method cannot store a choice that `Tema::tutti()`
// does not hold.
void NegozioQml::usaPanno(QObject* app, int indice) const {
    auto* a = applicazione(app);
    if (!a || !contiNegozio::pannoEsiste(indice)) return;
    a->suCopia([&](Profilo& p) { p.pannoScelto = indice; });
}

// Empties the stored choice instead of naming a cloth, after which `panno` marks none as chosen.
void NegozioQml::pannoDellaSala(QObject* app) const {
    auto* a = applicazione(app);
    if (!a) return;
    a->suCopia([&](Profilo& p) { p.pannoScelto.reset(); });
}

void NegozioQml::compraPanno(QObject* app, int indice) const {
    auto* a = applicazione(app);
    // The index is checked before the purchase, and the notice below relies on that when it reads
    // the theme's name.
    if (!a || !contiNegozio::pannoEsiste(indice)) return;
    const bool comprato = a->suCopia([&](Profilo& p) { return p.compraPanno(indice); });
    if (comprato)
        suona(a, "moneta", 1);
    else
        a->impostaAvviso(QStringLiteral("Non hai abbastanza monete per il panno «%1».")
                             .arg(QString::fromStdString(Tema::tutti()[static_cast<size_t>(indice)].nome)));
}

bool NegozioQml::codicePronto(const QString& codice) const { return contiNegozio::codicePronto(codice); }

// Gives QML the verdict as a word, which the page must match exactly. The site's host is not
// passed, so the default `ospiteSito` applies.
QString NegozioQml::naviga(const QUrl& indirizzo, bool principale, bool finita) const {
    switch (contiNegozio::naviga(indirizzo, principale, finita)) {
    case contiNegozio::Navigazione::permetti: return QStringLiteral("permetti");
    case contiNegozio::Navigazione::annulla: return QStringLiteral("annulla");
    case contiNegozio::Navigazione::pagato: return QStringLiteral("pagato");
    case contiNegozio::Navigazione::abbandonato: return QStringLiteral("abbandonato");
    }
    // Reached only by a value outside the enum; it gives the strictest answer.
    return QStringLiteral("annulla");
}

QString NegozioQml::ospiteCassa() const { return contiNegozio::ospiteCassa; }

QString NegozioQml::avvisoPagina() const { return contiNegozio::avvisoPagina; }
