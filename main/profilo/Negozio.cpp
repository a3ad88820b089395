/*
 * Holds the shop's fixed tables and the lookups over them. The tables are function-local statics
 * handed out by const reference, so the references and pointers returned by the lookups stay valid
 * while the program runs. Searches by id fall back to a default entry, while the search by hall
 * can return nullptr. Row order matters: it decides the fallback cue, the order of the cues to
 * assemble and the rank found for a level.
 */
#include "Negozio.h"

#include <cstdio>

namespace rarita {
std::string_view nome(Rarita r) {
    switch (r) {
        case Rarita::comune: return "Comune";
        case Rarita::rara: return "Rara";
        case Rarita::epica: return "Epica";
        case Rarita::leggendaria: return "Leggendaria";
    }
    // Reached only by a value outside the enum, such as a bad cast; it then reads as the lowest
    // rarity.
    return "Comune";
}
}  // namespace rarita

namespace tipoScrigno {
std::string_view nome(TipoScrigno t) {
    switch (t) {
        case TipoScrigno::legno: return "Scrigno di legno";
        case TipoScrigno::argento: return "Scrigno d'argento";
        case TipoScrigno::oro: return "Scrigno d'oro";
    }
    return "Scrigno di legno";
}
}  // namespace tipoScrigno

namespace reparto {
// The names, subtitles and tints of the departments are three parallel tables indexed by the enum
// value. A new department needs an entry in each, at the same position, and the index is not
// checked.
std::string_view nome(Reparto r) {
    static constexpr std::array<std::string_view, 7> nomi{"Offerte", "Scrigni", "Stecche", "Volti",
                                                          "Panni",   "Monete",  "Diamanti"};
    return nomi[static_cast<size_t>(r)];
}
std::string_view sotto(Reparto r) {
    static constexpr std::array<std::string_view, 7> testi{
        "Regali e occasioni di oggi",
        "Premi a sorpresa: monete, pezzi di stecca, diamanti",
        "Più mira, più forza, più effetto",
        "La faccia del tuo profilo",
        "Cambia il colore del tavolo",
        "Per le poste delle sale e per le stecche",
        "Per stecche pregiate, scrigni e ruote",
    };
    return testi[static_cast<size_t>(r)];
}
std::array<double, 3> tinta(Reparto r) {
    static constexpr std::array<std::array<double, 3>, 7> tinte{{
        {0.86, 0.22, 0.16},
        {0.9, 0.58, 0.1},
        {0.62, 0.36, 0.14},
        {0.09, 0.53, 0.61},
        {0.08, 0.55, 0.32},
        {0.93, 0.68, 0.12},
        {0.12, 0.52, 0.92},
    }};
    return tinte[static_cast<size_t>(r)];
}
}  // namespace reparto

// A cue sold for coins returns a quarter of its price, rounded down: Ebano at 1000 gives 250, and
// the free Stecca del Bar gives 0. Other cues are valued by rarity, because their price is either
// 0 or in diamonds: Carbonio costs 30 diamonds and, being rara, returns 300 coins.
int64_t Stecca::valoreDoppione() const {
    if (provenienza.caso == Provenienza::Caso::monete) return prezzo / 4;
    switch (rarita) {
        case Rarita::comune: return 100;
        case Rarita::rara: return 300;
        case Rarita::epica: return 800;
        case Rarita::leggendaria: return 2000;
    }
    return 100;
}

namespace Negozio {

std::string PaccoDiamanti::prezzo() const { return euro(centesimi); }

// Splits the cents by division and remainder, padding the remainder to two digits so that 5 gives
// "0,05 €". The amount must not be negative, since the remainder would then carry a minus sign of
// its own.
std::string euro(int64_t centesimi) {
    char testo[64];
    std::snprintf(testo, sizeof testo, "%lld,%02lld €", static_cast<long long>(centesimi / 100),
                  static_cast<long long>(centesimi % 100));
    return testo;
}

// The cue list. A price is in coins or diamonds depending on the origin in the same row: 400 for
// Acero means coins, 60 for Smeraldo means diamonds. Cues from halls, the road or pieces have
// price 0.
const std::vector<Stecca>& stecche() {
    using P = Provenienza;
    using R = Rarita;
    using M = Motivo;
    // The values follow the member order of Stecca: after the price come mira, forza and effetto,
    // then the three colours, lavorazione, rarity, origin, motif and bonus percent. The "bar" row
    // must stay first, because stecca returns the front entry for an unknown id.
    static const std::vector<Stecca> tutte{
        {"bar", "Stecca del Bar", 0, 1, 1, 1, {0x3A1C10, 0x111111, 0xDBBD85}, 0, R::comune, P::monete(), M::classico, 0},
        {"acero", "Acero", 400, 2, 1, 2, {0x6B3F1D, 0xE8E2D0, 0xE2C79A}, 1, R::comune, P::monete(), M::classico, 0},
        {"ebano", "Ebano", 1000, 2, 3, 2, {0x121010, 0xC9A45A, 0xD9C08E}, 2, R::comune, P::monete(), M::classico, 0},
        {"corallo", "Corallo", 2200, 3, 2, 3, {0xC4452F, 0xF4EBDD, 0xE6CDA0}, 3, R::rara, P::monete(), M::classico, 0},
        {"fulmine", "Fulmine", 4000, 3, 4, 3, {0x1570C8, 0xF2C230, 0xE3CB9C}, 4, R::rara, P::monete(), M::fulmini, 0},
        {"ambra", "Ambra", 7000, 4, 3, 4, {0xC77A12, 0x2A1A0E, 0xEAD3A6}, 5, R::rara, P::monete(), M::classico, 0},
        {"vesuvio", "Vesuvio", 12000, 4, 5, 4, {0x2B0D0A, 0xE2461F, 0xDCC193}, 6, R::epica, P::monete(), M::fiamme, 0},
        {"cometa", "Cometa", 20000, 5, 4, 5, {0x0E5960, 0xEDEDED, 0xE8D5AC}, 7, R::epica, P::monete(), M::stelle, 0},
        {"leggenda", "Leggenda d'Oro", 40000, 5, 5, 5, {0x0B0B0C, 0xE7BE4F, 0xF0DDB4}, 8, R::leggendaria, P::monete(),
         M::classico, 10},
        {"carbonio", "Carbonio", 30, 3, 4, 3, {0x17191C, 0xD23B2E, 0x2A2C30}, 5, R::rara, P::diamanti(), M::carbonio, 0},
        {"smeraldo", "Smeraldo", 60, 4, 4, 4, {0x0B5B3A, 0xE9D08A, 0xE8D5AC}, 6, R::epica, P::diamanti(), M::gemme, 5},
        {"rubino", "Rubino", 90, 5, 4, 4, {0x8E1220, 0xF3E3C0, 0xEAD3A6}, 7, R::epica, P::diamanti(), M::gemme, 10},
        {"imperiale", "Imperiale", 150, 5, 5, 5, {0xF4EFE4, 0xD9A93A, 0xF2E3BE}, 8, R::leggendaria, P::diamanti(),
         M::gemme, 20},
        {"porto", "Vento di Mare", 0, 3, 2, 3, {0x17699E, 0xF3F0E6, 0xE6CDA0}, 4, R::rara, P::sala(1), M::onde, 0},
        {"riviera", "Riviera", 0, 3, 3, 4, {0x0F7C80, 0xF2C766, 0xEAD3A6}, 5, R::rara, P::sala(3), M::onde, 0},
        {"regionale", "Campione Regionale", 0, 4, 4, 4, {0x1F5E2B, 0xE7BE4F, 0xE3CB9C}, 6, R::epica, P::sala(5),
         M::stelle, 0},
        {"tricolore", "Tricolore", 0, 4, 4, 5, {0xF5F2EA, 0xC8102E, 0xEAD3A6}, 7, R::epica, P::sala(6), M::tricolore, 5},
        {"europa", "Stella d'Europa", 0, 5, 4, 4, {0x1263B8, 0xF4C430, 0xE8D5AC}, 7, R::epica, P::sala(7), M::stelle, 5},
        {"mito", "Il Mito", 0, 5, 5, 5, {0x101012, 0xEDEDED, 0xF0DDB4}, 8, R::leggendaria, P::sala(9), M::fulmini, 15},
        {"ghiaccio", "Ghiaccio", 0, 3, 3, 3, {0x9FD8F0, 0xFFFFFF, 0xEDE6D6}, 5, R::rara, P::pezzi(), M::ghiaccio, 0},
        {"tigre", "Tigre", 0, 3, 4, 2, {0xE07A12, 0x15100C, 0xE6CDA0}, 5, R::rara, P::pezzi(), M::tigre, 0},
        {"drago", "Drago", 0, 4, 5, 3, {0x8C1A12, 0x2FA24B, 0xDCC193}, 7, R::epica, P::pezzi(), M::scaglie, 5},
        {"galassia", "Galassia", 0, 4, 3, 5, {0x06223F, 0x6FD3FF, 0xE8D5AC}, 7, R::epica, P::pezzi(), M::stelle, 5},
        {"fenice", "Fenice", 0, 5, 5, 4, {0x5A0E08, 0xFFB52E, 0xF0DDB4}, 8, R::leggendaria, P::pezzi(), M::fiamme, 10},
        {"diamante", "Diamante", 0, 5, 4, 5, {0xEAF6FF, 0x49B8F2, 0xF4EFE4}, 8, R::leggendaria, P::pezzi(), M::ghiaccio,
         10},
        {"apprendista", "Apprendista", 0, 2, 2, 1, {0x7A4A22, 0x2E7D4F, 0xE2C79A}, 2, R::comune, P::strada(3),
         M::classico, 0},
        {"veterano", "Veterano", 0, 3, 3, 3, {0x3B2A1E, 0xC9A45A, 0xE3CB9C}, 4, R::rara, P::strada(12), M::onde, 0},
        {"asso", "Asso", 0, 4, 4, 4, {0xB3121A, 0x101010, 0xEAD3A6}, 6, R::epica, P::strada(22), M::fulmini, 5},
        {"corona", "Corona", 0, 5, 5, 5, {0x123A2A, 0xF2CF63, 0xF0DDB4}, 8, R::leggendaria, P::strada(35), M::gemme, 15},
    };
    return tutte;
}

// Never fails, so a caller that must know whether the id exists has to compare it with the id of
// the result.
const Stecca& stecca(std::string_view id) {
    for (const auto& s : stecche())
        if (s.id == id) return s;
    return stecche().front();
}

// Compares the whole origin, case and number, so hall 3 finds Riviera and not Apprendista, whose
// origin is road level 3. Halls without a cue in the list, such as 2, give nullptr.
const Stecca* steccaDellaSala(int64_t sala) {
    for (const auto& s : stecche())
        if (s.provenienza == Provenienza::sala(sala)) return &s;
    return nullptr;
}

const std::vector<Stecca>& daMontare() {
    // Filled once by the lambda with copies of the matching cues. Their addresses differ from
    // those in stecche(), so compare cues by id or value, not by pointer.
    static const std::vector<Stecca> lista = [] {
        std::vector<Stecca> l;
        for (const auto& s : stecche())
            if (s.provenienza.caso == Provenienza::Caso::pezzi) l.push_back(s);
        return l;
    }();
    return lista;
}

const std::vector<PaccoMonete>& pacchiMonete() {
    // The last number is the gain in coins per diamond over the first pack, rounded to a whole
    // percent. The first gives 3000 / 10 = 300 and the third 17500 / 50 = 350, which is 16.7
    // percent more and is listed as 17. Changing an amount or price means working this out again.
    static const std::vector<PaccoMonete> pacchi{
        {0, 3000, 10, 0}, {1, 8000, 25, 7}, {2, 17500, 50, 17}, {3, 40000, 100, 33}, {4, 100000, 220, 52},
    };
    return pacchi;
}

const std::vector<PaccoDiamanti>& pacchiDiamanti() {
    // The last number is again the gain over the first pack, here in diamonds per cent and rounded
    // to the nearest five: 420 for 999 is about 38.7 percent better than 30 for 99, and is listed
    // as 40. Ids 0 to 5 leave 6 to the champion pack.
    static const std::vector<PaccoDiamanti> pacchi{
        {0, 30, 99, 0},    {1, 70, 199, 15},    {2, 190, 499, 25},
        {3, 420, 999, 40}, {4, 900, 1999, 50}, {5, 1500, 2999, 65},
    };
    return pacchi;
}

// Cloth 1 costs 750 and cloth 9 costs 4350. Cloth 0 needs its own case, as the formula would
// charge 300 for it.
int64_t prezzoPanno(int64_t n) { return n == 0 ? 0 : 450 * n + 300; }

// The flag must be read with the amount: legno costs 1200 coins, while the 12 and 35 of the others
// are diamonds.
PrezzoScrigno prezzoScrigno(TipoScrigno t) {
    switch (t) {
        case TipoScrigno::legno: return {1200, false};
        case TipoScrigno::argento: return {12, true};
        case TipoScrigno::oro: return {35, true};
    }
    return {1200, false};
}

const std::vector<Volto>& volti() {
    using P = Volto::Provenienza;
    // The number in an origin is a player level for livello and a price for monete and diamanti,
    // so the 30 of Astronauta is a level and the 30 of Teschio is diamonds.
    static const std::vector<Volto> tutti{
        {"palla8", "Otto", P::gratis()},
        {"orso", "Orso", P::gratis()},
        {"coniglio", "Coniglio", P::gratis()},
        {"panda", "Panda", P::gratis()},
        {"scimmia", "Scimmia", P::gratis()},
        {"gufo", "Gufo", P::gratis()},
        {"volpe", "Volpe", P::livello(3)},
        {"lupo", "Lupo", P::livello(5)},
        {"tigre", "Tigre", P::livello(8)},
        {"aquila", "Aquila", P::livello(12)},
        {"robot", "Robot", P::livello(16)},
        {"leone", "Leone", P::livello(20)},
        {"ninja", "Ninja", P::livello(25)},
        {"astronauta", "Astronauta", P::livello(30)},
        {"pantera", "Pantera", P::monete(1500)},
        {"toro", "Toro", P::monete(3000)},
        {"squalo", "Squalo", P::monete(5000)},
        {"pirata", "Pirata", P::monete(7500)},
        {"vichingo", "Vichingo", P::monete(12500)},
        {"alieno", "Alieno", P::monete(20000)},
        {"teschio", "Teschio", P::diamanti(30)},
        {"mason", "Mason", P::diamanti(45)},
        {"diavolo", "Diavolo", P::diamanti(60)},
        {"re", "Il Re", P::diamanti(75)},
        {"zucca", "Zucca", P::scrigno()},
        {"fenice", "Fenice", P::scrigno()},
        {"drago", "Drago", P::scrigno()},
    };
    return tutti;
}

const Volto& volto(std::string_view id) {
    for (const auto& v : volti())
        if (v.id == id) return v;
    // The default is a separate static object, so the returned reference outlives the call. It
    // repeats the "palla8" row above, and the two must be changed together.
    static const Volto predefinito{"palla8", "Otto", Volto::Provenienza::gratis()};
    return predefinito;
}

const std::vector<Grado>& gradi() {
    // Thresholds must stay in ascending order, because grado keeps the last one that the level
    // reaches.
    static const std::vector<Grado> tutti{
        {1, "Principiante"}, {3, "Dilettante"},      {6, "Appassionato"}, {10, "Esperto"},
        {15, "Professionista"}, {22, "Maestro"}, {30, "Campione"},     {40, "Leggenda"},
    };
    return tutti;
}

const std::string& grado(int64_t livello) {
    // Starting from the first title covers levels below 1, where no threshold matches.
    const std::string* nome = &gradi().front().nome;
    // Runs through the whole table, and later matches replace earlier ones: level 12 passes 1, 3,
    // 6 and 10, and ends on "Esperto".
    for (const auto& g : gradi())
        if (g.livello <= livello) nome = &g.nome;
    return *nome;
}

}  // namespace Negozio
