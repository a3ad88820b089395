// The saved form of the profile: one JSON object keyed by field names, in the order
// below. Reading starts from a new profile and replaces each field that is present.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Profilo.h"

using nlohmann::json;
using nlohmann::ordered_json;

// The order here repeats the order of the assignments in `aJson()`, so a new field has to be added
// at the same place in both. The names are string literals, so the views stay valid for the whole
// run.
const std::array<std::string_view, 40>& Profilo::chiavi() {
    static constexpr std::array<std::string_view, 40> nomi{
        "nome",          "monete",          "esperienza",       "stelle",           "stecche",
        "steccaScelta",  "panni",           "pannoScelto",      "vinte",            "perse",
        "ultimaRuota",   "ultimoPremioGiorno", "giorniDiFila",  "suoni",            "musica",
        "brano",         "brusio",          "diamanti",         "pezzi",            "premiRitirati",
        "missioni",      "giornoMissioni",  "bonusMissioniRitirato", "statistiche", "trofeiRitirati",
        "vittorieDiFila", "ultimoRegalo",   "torneo",           "torneiVinti",      "eventoPeriodo",
        "eventoPunti",   "eventoRitirati",  "recordCorsa",      "diamantiComprati", "moneteComprate",
        "scrigniComprati", "offertaPresa",  "scrigniInSospeso", "volti",            "voltoScelto",
    };
    return nomi;
}

const std::array<std::string_view, 2>& Profilo::chiaviInSospeso() {
    static constexpr std::array<std::string_view, 2> nomi{"spicchioInSospeso", "scrigniDaAprire"};
    return nomi;
}

// ---------------------------------------------------------------- writing

namespace {

// `missione()` requires all six of these keys when reading. Renaming or leaving out one would make
// it drop the missions written here.
ordered_json missioneJson(const Missione& m) {
    ordered_json j = ordered_json::object();
    j["tipo"] = tipoMissione::raw(m.tipo);
    j["obiettivo"] = m.obiettivo;
    j["fatto"] = m.fatto;
    j["premio"] = m.premio;
    j["esperienza"] = m.esperienza;
    j["ritirata"] = m.ritirata;
    return j;
}

// Unlike the keys of a mission, a counter missing on reading simply stays at its starting value,
// so a new counter can be added without refusing older saves.
ordered_json statisticheJson(const Statistiche& s) {
    ordered_json j = ordered_json::object();
    j["palle"] = s.palle;
    j["doppiette"] = s.doppiette;
    j["serieMassima"] = s.serieMassima;
    j["spaccate"] = s.spaccate;
    j["partite"] = s.partite;
    j["moneteGuadagnate"] = s.moneteGuadagnate;
    j["scrigniAperti"] = s.scrigniAperti;
    j["ruote"] = s.ruote;
    return j;
}

// `torneo()` requires every key written here and then checks the shape of the whole, so a partly
// written tournament would be read back as none.
ordered_json torneoJson(const Torneo& t) {
    ordered_json j = ordered_json::object();
    j["tipo"] = t.tipo;
    j["specialita"] = specialita::raw(t.specialita);
    j["nomi"] = t.nomi;
    j["bravure"] = t.bravure;
    j["turni"] = t.turni;
    j["eliminato"] = t.eliminato;
    j["inCorso"] = t.inCorso;
    return j;
}

// `std::map` iterates in key order, so equal maps give the same text. An empty map becomes {} and
// not null.
ordered_json mappaJson(const std::map<std::string, int64_t>& m) {
    ordered_json j = ordered_json::object();
    for (const auto& [k, v] : m) j[k] = v;
    return j;
}

}  // namespace

// `ordered_json` keeps keys in the order of insertion, so the sequence of these assignments is the
// saved order. Moving a line changes the text that is written, though not how it reads back, since
// reading looks keys up by name.
ordered_json Profilo::aJson() const {
    ordered_json j = ordered_json::object();
    j["nome"] = nome;
    j["monete"] = monete;
    j["esperienza"] = esperienza;
    j["stelle"] = stelle;
    j["stecche"] = stecche;
    j["steccaScelta"] = steccaScelta;
    j["panni"] = panni;
    // With no cloth chosen the key is left out, and on reading a missing key leaves the optional
    // empty, so the state survives the round trip.
    if (pannoScelto) j["pannoScelto"] = *pannoScelto;
    j["vinte"] = vinte;
    j["perse"] = perse;
    // A moment is saved as the bare number in `secondi`; the reader wraps that number in a `Data`
    // again.
    if (ultimaRuota) j["ultimaRuota"] = ultimaRuota->secondi;
    if (ultimoPremioGiorno) j["ultimoPremioGiorno"] = ultimoPremioGiorno->secondi;
    j["giorniDiFila"] = giorniDiFila;
    j["suoni"] = suoni;
    j["musica"] = musica;
    j["brano"] = brano;
    j["brusio"] = brusio;
    j["diamanti"] = diamanti;
    j["pezzi"] = mappaJson(pezzi);
    j["premiRitirati"] = premiRitirati;
    // Starting from an explicit array makes an empty list come out as [], where a default value
    // would stay null.
    ordered_json lista = ordered_json::array();
    for (const auto& m : missioni) lista.push_back(missioneJson(m));
    j["missioni"] = std::move(lista);
    j["giornoMissioni"] = giornoMissioni;
    j["bonusMissioniRitirato"] = bonusMissioniRitirato;
    j["statistiche"] = statisticheJson(statistiche);
    j["trofeiRitirati"] = mappaJson(trofeiRitirati);
    j["vittorieDiFila"] = vittorieDiFila;
    if (ultimoRegalo) j["ultimoRegalo"] = ultimoRegalo->secondi;
    if (torneo) j["torneo"] = torneoJson(*torneo);
    j["torneiVinti"] = torneiVinti;
    j["eventoPeriodo"] = eventoPeriodo;
    j["eventoPunti"] = eventoPunti;
    j["eventoRitirati"] = eventoRitirati;
    j["recordCorsa"] = recordCorsa;
    j["diamantiComprati"] = diamantiComprati;
    j["moneteComprate"] = moneteComprate;
    j["scrigniComprati"] = scrigniComprati;
    j["offertaPresa"] = offertaPresa;
    j["scrigniInSospeso"] = scrigniInSospeso;
    j["volti"] = volti;
    j["voltoScelto"] = voltoScelto;
    // Only while something waits: a profile with nothing pending keeps the form that
    // every earlier copy, local or on the server, has.
    if (spicchioInSospeso) {
        ordered_json sp = ordered_json::object();
        sp["indice"] = spicchioInSospeso->indice;
        sp["mega"] = spicchioInSospeso->mega;
        j["spicchioInSospeso"] = std::move(sp);
    }
    if (!scrigniDaAprire.empty()) {
        ordered_json lista = ordered_json::array();
        // The number written here is used by `scrigno()` as an index into `tipoScrigno::tutti`, so
        // the raw values and the order of that list have to agree.
        for (auto t : scrigniDaAprire) lista.push_back(tipoScrigno::raw(t));
        j["scrigniDaAprire"] = std::move(lista);
    }
    return j;
}

std::string Profilo::testoJson() const {
    // A name that is not valid UTF-8 is written with replacement characters rather
    // than making the save fail.
    return aJson().dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

// ---------------------------------------------------------------- reading

namespace {

// Reads a 64-bit integer from any of the three number kinds of the library, or nothing when the
// value does not fit exactly. The parser stores 300 as unsigned and -5 as signed, so both branches
// are needed for ordinary text.
template <class J>
std::optional<int64_t> intero(const J& v) {
    // `is_number_integer()` is also true for unsigned values; without the second test a huge one
    // would be converted here, before the range check below.
    if (v.is_number_integer() && !v.is_number_unsigned()) return v.template get<int64_t>();
    if (v.is_number_unsigned()) {
        const auto u = v.template get<uint64_t>();
        // 9223372036854775808 is one more than the largest signed value and is refused, where a
        // plain cast would make it negative.
        if (u > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<int64_t>(u);
    }
    if (v.is_number_float()) {
        // An integral number written with a fraction part (300.0) is an integer; 300.5 is not.
        const double d = v.template get<double>();
        if (!std::isfinite(d) || std::trunc(d) != d) return std::nullopt;
        // Both bounds are powers of two that a double holds exactly. The upper one is excluded
        // because 2^63 no longer fits, and converting a double outside the range is undefined
        // behaviour.
        if (d < -9223372036854775808.0 || d >= 9223372036854775808.0) return std::nullopt;
        return static_cast<int64_t>(d);
    }
    return std::nullopt;
}

// Integers are accepted too, so a moment saved as 300 reads as 300.0. Infinities and NaN are
// refused, which keeps them out of times and tournament strengths.
template <class J>
std::optional<double> reale(const J& v) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.template get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

// Only true and false count: 0, 1 and "true" are values of the wrong type.
template <class J>
std::optional<bool> booleano(const J& v) {
    if (!v.is_boolean()) return std::nullopt;
    return v.template get<bool>();
}

template <class J>
std::optional<std::string> testo(const J& v) {
    if (!v.is_string()) return std::nullopt;
    return v.template get<std::string>();
}

// Converts an array all or nothing: `elemento` returns an optional, and the first empty one
// refuses the whole list. As integers, [1, "a", 3] gives nothing rather than [1, 3], so positions
// never shift. An empty array gives an empty list, which is a success.
template <class T, class J, class F>
std::optional<std::vector<T>> lista(const J& v, F elemento) {
    if (!v.is_array()) return std::nullopt;
    std::vector<T> r;
    r.reserve(v.size());
    for (const auto& e : v) {
        auto x = elemento(e);
        if (!x) return std::nullopt;
        r.push_back(std::move(*x));
    }
    return r;
}

// One value that is not an integer refuses the whole map, as in `lista`.
template <class J>
std::optional<std::map<std::string, int64_t>> mappa(const J& v) {
    if (!v.is_object()) return std::nullopt;
    std::map<std::string, int64_t> r;
    for (auto it = v.begin(); it != v.end(); ++it) {
        auto x = intero(it.value());
        if (!x) return std::nullopt;
        r[it.key()] = *x;
    }
    return r;
}

/// A key that is missing or null counts as absent.
template <class J>
const J* trova(const J& o, std::string_view chiave) {
    auto it = o.find(std::string(chiave));
    if (it == o.end() || it->is_null()) return nullptr;
    // The pointer leads into `o` itself, so it holds only while that document lives unchanged.
    return &*it;
}

/// A required key of a record: present and not null.
template <class J, class T, class F>
bool richiesto(const J& o, std::string_view chiave, T& campo, F conversione) {
    // `campo` is written only after the conversion has succeeded, so a false result leaves it as
    // it was.
    const J* v = trova(o, chiave);
    if (!v) return false;
    auto x = conversione(*v);
    if (!x) return false;
    campo = std::move(*x);
    return true;
}

// An unknown kind or one missing field gives nothing, and the caller then drops this mission
// alone.
template <class J>
std::optional<Missione> missione(const J& v) {
    if (!v.is_object()) return std::nullopt;
    Missione m;
    const J* tipo = trova(v, "tipo");
    if (!tipo || !tipo->is_string()) return std::nullopt;
    auto t = tipoMissione::da(tipo->template get<std::string>());
    if (!t) return std::nullopt;
    m.tipo = *t;
    auto i = [](const J& x) { return intero(x); };
    auto b = [](const J& x) { return booleano(x); };
    if (!richiesto(v, "obiettivo", m.obiettivo, i) || !richiesto(v, "fatto", m.fatto, i) ||
        !richiesto(v, "premio", m.premio, i) || !richiesto(v, "esperienza", m.esperienza, i) ||
        !richiesto(v, "ritirata", m.ritirata, b))
        return std::nullopt;
    return m;
}

template <class J>
std::optional<Statistiche> statistiche(const J& v) {
    if (!v.is_object()) return std::nullopt;
    Statistiche s;
    // Pairs each key with the address of its counter in the local `s`, so one loop reads them all.
    // The pointers are used only before `s` is returned.
    std::pair<std::string_view, int64_t*> campi[]{
        {"palle", &s.palle},       {"doppiette", &s.doppiette}, {"serieMassima", &s.serieMassima},
        {"spaccate", &s.spaccate}, {"partite", &s.partite},     {"moneteGuadagnate", &s.moneteGuadagnate},
        {"scrigniAperti", &s.scrigniAperti}, {"ruote", &s.ruote},
    };
    for (auto& [chiave, campo] : campi) {
        const J* x = trova(v, chiave);
        if (!x) continue;  // absent: 0
        auto n = intero(*x);
        // A counter of the wrong type refuses the whole record, and through `CAMPO` the whole
        // profile with it; only absence is forgiven.
        if (!n) return std::nullopt;
        *campo = *n;
    }
    return s;
}

// Fills a tournament field by field and stops at the first one that is missing or unreadable. The
// caller stores the empty result as it is, which means no tournament.
template <class J>
std::optional<Torneo> torneo(const J& v) {
    if (!v.is_object()) return std::nullopt;
    Torneo t;
    auto s = [](const J& x) { return testo(x); };
    auto b = [](const J& x) { return booleano(x); };
    if (!richiesto(v, "tipo", t.tipo, s)) return std::nullopt;
    std::string sp;
    if (!richiesto(v, "specialita", sp, s)) return std::nullopt;
    // The variable may share its name with the namespace because a name before :: is looked up
    // only among namespaces and types.
    auto specialita = specialita::da(sp);
    if (!specialita) return std::nullopt;
    t.specialita = *specialita;
    if (!richiesto(v, "nomi", t.nomi, [](const J& x) { return lista<std::string>(x, [](const J& e) { return testo(e); }); }))
        return std::nullopt;
    if (!richiesto(v, "bravure", t.bravure, [](const J& x) { return lista<double>(x, [](const J& e) { return reale(e); }); }))
        return std::nullopt;
    // `turni` is a list of lists: this reads one inner list, and the outer `lista` below calls it
    // for each round, so one bad number refuses the tournament.
    auto turno = [](const J& x) { return lista<int64_t>(x, [](const J& e) { return intero(e); }); };
    if (!richiesto(v, "turni", t.turni, [&](const J& x) { return lista<std::vector<int64_t>>(x, turno); }))
        return std::nullopt;
    if (!richiesto(v, "eliminato", t.eliminato, b) || !richiesto(v, "inCorso", t.inCorso, b)) return std::nullopt;
    // A bracket of another shape would index players that do not exist.
    if (!t.valido()) return std::nullopt;
    return t;
}

template <class J>
std::optional<Profilo::Spicchio> spicchio(const J& v) {
    if (!v.is_object()) return std::nullopt;
    Profilo::Spicchio sp;
    if (!richiesto(v, "indice", sp.indice, [](const J& x) { return intero(x); }) ||
        !richiesto(v, "mega", sp.mega, [](const J& x) { return booleano(x); }))
        return std::nullopt;
    // Both wheels have eight slices, and the index later selects one of them, so 7 is accepted and
    // 8 is not.
    if (sp.indice < 0 || sp.indice > 7) return std::nullopt;
    return sp;
}

template <class J>
std::optional<TipoScrigno> scrigno(const J& v) {
    const auto n = intero(v);
    // The sign is checked before the cast: -1 as `size_t` would become an enormous index.
    if (!n || *n < 0 || *n >= static_cast<int64_t>(tipoScrigno::tutti.size())) return std::nullopt;
    return tipoScrigno::tutti[static_cast<size_t>(*n)];
}

// Shared by both `daJson` overloads and `leggi`. It checks each key in turn, returns at the first
// fatal one with its name in `errore`, and only at the end brings the values into range, so the
// caller gets a complete profile or nothing.
template <class J>
std::optional<Profilo> leggiOggetto(const J& o, std::string* errore) {
    // Returns the empty result itself, so a failing check can write the reason and leave the
    // function in one statement.
    auto fallisci = [&](std::string_view chiave) -> std::optional<Profilo> {
        if (errore) *errore = "profilo illeggibile: la chiave \"" + std::string(chiave) + "\" ha un valore del tipo sbagliato";
        return std::nullopt;
    };
    if (!o.is_object()) {
        if (errore) *errore = "profilo illeggibile: non è un oggetto JSON";
        return std::nullopt;
    }

    Profilo p;
    auto i = [](const J& x) { return intero(x); };
    auto b = [](const J& x) { return booleano(x); };
    auto s = [](const J& x) { return testo(x); };
    auto d = [](const J& x) -> std::optional<Data> {
        auto r = reale(x);
        if (!r) return std::nullopt;
        return Data{*r};
    };
    auto li = [](const J& x) { return lista<int64_t>(x, [](const J& e) { return intero(e); }); };
    auto ls = [](const J& x) { return lista<std::string>(x, [](const J& e) { return testo(e); }); };

    // Reads an optional key into a field; false only for a value of the wrong type.
    auto campo = [&](std::string_view chiave, auto& destinazione, auto conversione) {
        const J* v = trova(o, chiave);
        if (!v) return true;
        auto x = conversione(*v);
        if (!x) return false;
        destinazione = std::move(*x);
        return true;
    };

// The macro argument is both the member of `p` and, through #, the key in the text, so the two
// must have the same name. Renaming a member alone would make its old key go unread, with no
// error. It also returns from the enclosing function on failure.
#define CAMPO(nome, conv) \
    if (!campo(#nome, p.nome, conv)) return fallisci(#nome)

    CAMPO(nome, s);
    CAMPO(monete, i);
    CAMPO(esperienza, i);
    // A list of any length is accepted here; the resize near the end makes it match the career.
    CAMPO(stelle, li);
    CAMPO(stecche, ls);
    CAMPO(steccaScelta, s);
    CAMPO(panni, li);
    // Assigning the number fills the optional; a missing or null key leaves it empty.
    CAMPO(pannoScelto, i);
    CAMPO(vinte, i);
    CAMPO(perse, i);
    CAMPO(ultimaRuota, d);
    CAMPO(ultimoPremioGiorno, d);
    CAMPO(giorniDiFila, i);
    CAMPO(suoni, b);
    CAMPO(musica, b);
    p.brano = 0;  // a missing or null track choice reads as the first track, not a new profile's
    CAMPO(brano, i);
    CAMPO(brusio, b);
    CAMPO(diamanti, i);
    CAMPO(pezzi, [](const J& x) { return mappa(x); });
    CAMPO(premiRitirati, li);

    // One mission that cannot be read is dropped rather than losing the whole profile;
    // the day number is then forgotten, so the next refresh draws the day's missions again.
    bool missionePersa = false;
    // Three cases differ: no key leaves the list empty, a value that is not an array fails the
    // profile, and a bad element is only skipped.
    if (const J* v = trova(o, "missioni")) {
        if (!v->is_array()) return fallisci("missioni");
        for (const auto& e : *v) {
            if (auto m = missione(e))
                p.missioni.push_back(*m);
            else
                missionePersa = true;
        }
    }
    CAMPO(giornoMissioni, i);
    // This has to follow the reading of `giornoMissioni`, which would otherwise put the saved day
    // back over the 0.
    if (missionePersa) p.giornoMissioni = 0;
    CAMPO(bonusMissioniRitirato, b);
    CAMPO(statistiche, [](const J& x) { return statistiche(x); });
    CAMPO(trofeiRitirati, [](const J& x) { return mappa(x); });
    CAMPO(vittorieDiFila, i);
    CAMPO(ultimoRegalo, d);
    if (const J* v = trova(o, "torneo")) p.torneo = torneo(*v);  // unreadable: no tournament
    CAMPO(torneiVinti, i);
    CAMPO(eventoPeriodo, i);
    CAMPO(eventoPunti, i);
    CAMPO(eventoRitirati, li);
    CAMPO(recordCorsa, i);
    CAMPO(diamantiComprati, i);
    CAMPO(moneteComprate, i);
    CAMPO(scrigniComprati, i);
    CAMPO(offertaPresa, b);
    CAMPO(scrigniInSospeso, i);
    // `campo` is called without the macro because a wrong type is not fatal for the faces: the
    // list is emptied and the rest of the profile is kept.
    if (!campo("volti", p.volti, ls)) p.volti.clear();
    if (!campo("voltoScelto", p.voltoScelto, s)) p.voltoScelto = "palla8";
    // What waits is read tolerantly: a value that cannot be read waits no more.
    if (const J* v = trova(o, "spicchioInSospeso")) p.spicchioInSospeso = spicchio(*v);
    // Elements are judged one by one and keep their order, oldest first: [0, -1, 2] leaves two
    // chests waiting. A value that is not an array leaves none.
    if (const J* v = trova(o, "scrigniDaAprire"); v && v->is_array())
        for (const auto& e : *v)
            if (auto t = scrigno(e)) p.scrigniDaAprire.push_back(*t);
#undef CAMPO

    // Values from storage are brought into the ranges the operations index with.
    p.stelle.resize(static_cast<size_t>(Carriera::totaleLivelli), 0);
    // A stored 7 becomes 3 and a stored -1 becomes 0.
    for (auto& st : p.stelle) st = std::clamp<int64_t>(st, 0, 3);
    std::erase_if(p.panni, [](int64_t n) { return n < 0 || n >= Negozio::numeroPanni; });
    // An impossible choice is cleared rather than clamped, since clamping would pick a different
    // cloth.
    if (p.pannoScelto && (*p.pannoScelto < 0 || *p.pannoScelto >= Negozio::numeroPanni)) p.pannoScelto.reset();
    p.giorniDiFila = std::clamp<int64_t>(p.giorniDiFila, 0, 7);
    return p;
}

}  // namespace

// These overloads take a document already parsed, so the limits on size and nesting, which `leggi`
// applies to the text, play no part here.
std::optional<Profilo> Profilo::daJson(const json& j, std::string* errore) { return leggiOggetto(j, errore); }

std::optional<Profilo> Profilo::daJson(const ordered_json& j, std::string* errore) {
    return leggiOggetto(j, errore);
}

namespace {

// Whether arrays and objects nest deeper than `massimo` anywhere in the text, brackets
// inside strings aside. One pass, no memory: the parser would spend some eighty bytes a level.
bool troppoAnnidato(std::string_view testo, int massimo) {
    // Only the depth is counted, not whether brackets match. Stray closing brackets can take it
    // below 0, but the parser stops at the first of them anyway.
    int livello = 0;
    bool inStringa = false, fuga = false;
    for (const char c : testo) {
        if (inStringa) {
            // The character after a backslash is skipped, so \" does not end the string, while in
            // \\" the second backslash is the skipped one and the quote does end it.
            if (fuga) fuga = false;
            else if (c == '\\') fuga = true;
            else if (c == '"') inStringa = false;
        } else if (c == '"') {
            inStringa = true;
        } else if (c == '[' || c == '{') {
            // The level is raised before the comparison: with a limit of 128, the 128th open
            // bracket passes and the 129th stops the scan.
            if (++livello > massimo) return true;
        } else if (c == ']' || c == '}') {
            --livello;
        }
    }
    return false;
}

}  // namespace

// The checks run from cheapest to dearest: the length first, which bounds the scan for nesting,
// then the scan, and only then the parser, which builds the whole document in memory.
std::optional<Profilo> Profilo::leggi(std::string_view testo, std::string* errore) {
    if (testo.size() > testoMassimo) {
        if (errore) *errore = "profilo illeggibile: il testo supera " + std::to_string(testoMassimo) + " byte";
        return std::nullopt;
    }
    if (troppoAnnidato(testo, annidamentoMassimo)) {
        if (errore)
            *errore = "profilo illeggibile: liste e oggetti annidati oltre " + std::to_string(annidamentoMassimo) + " livelli";
        return std::nullopt;
    }
    // The last argument turns exceptions off, so malformed text gives a discarded value, tested
    // next, instead of throwing. Plain `json` is enough because the order of keys does not matter
    // on reading.
    json j = json::parse(testo.begin(), testo.end(), nullptr, false);
    if (j.is_discarded()) {
        if (errore) *errore = "profilo illeggibile: il testo non è JSON valido";
        return std::nullopt;
    }
    return leggiOggetto(j, errore);
}
