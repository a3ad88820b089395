// Chests, shop purchases, the free gift and the purchases the server confirms.
#include <algorithm>
#include <array>

#include "Numeri.h"
#include "Profilo.h"

namespace {

// The odds and limits of one kind of chest. The probabilities are fractions of 1; the piece
// weights are only relative to one another.
struct TabellaScrigno {
    int64_t base;
    double probStecca;
    double probPanno;
    int64_t prezzoMassimoStecca;
    std::array<double, 4> pesiPezzi;  // by rarity
    double probDiamanti;
    int64_t prezzoMassimoVolto;
};

// The raw value of the chest type is the row index, so the rows must stay in the order of those
// raw values.
const TabellaScrigno& tabella(TipoScrigno t) {
    static const std::array<TabellaScrigno, 3> tabelle{{
        {60, 0.06, 0.12, 2200, {0, 62, 30, 8}, 0.04, 3000},
        {220, 0.16, 0.22, 7000, {0, 62, 30, 8}, 0.15, 15000},
        {700, 0.38, 0.30, 40000, {0, 40, 40, 20}, 0.40, 40000},
    }};
    return tabelle[static_cast<size_t>(tipoScrigno::raw(t))];
}

template <class T, class V>
bool contiene(const std::vector<T>& v, const V& x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

}  // namespace

// Draws the contents without crediting them: the method is const, and the caller has to hand the
// prizes to the profile. The order of the draws matters too, since the same generator state gives
// the same chest only while the steps keep their sequence.
std::vector<Premio> Profilo::apri(TipoScrigno tipo, Generatore& casuale) const {
    const TabellaScrigno& t = tabella(tipo);
    const int64_t b = t.base;
    std::vector<Premio> premi;

    // 1. Coins.
    const int64_t c = b + casuale.intero(b);
    // For a base of 60 this gives 60 to 119 coins. It must be the first prize pushed, because step
    // 3 rewrites the front entry for gold chests.
    premi.push_back(Premio::monete(c));

    // 2. A cue, a cloth, or nothing. The pick among candidates is the unbiased
    // multiply-high draw (`sotto`), not a remainder.
    const double p = casuale.uniforme();
    // One draw decides between the three outcomes. With 0.06 and 0.12, p below 0.06 gives a cue,
    // from there up to 0.18 a cloth, and anything above gives nothing.
    if (p < t.probStecca) {
        std::vector<const Stecca*> candidati;
        for (const auto& s : Negozio::stecche())
            if (s.provenienza.caso == Provenienza::Caso::monete && !contiene(stecche, s.id) &&
                s.prezzo <= t.prezzoMassimoStecca)
                candidati.push_back(&s);
        // A player who already has every cue within the price limit gets the base amount in coins
        // instead.
        if (candidati.empty())
            premi.push_back(Premio::monete(b));
        else
            premi.push_back(Premio::stecca(candidati[casuale.sotto(candidati.size())]->id));
    } else if (p < t.probStecca + t.probPanno) {
        std::vector<int64_t> candidati;
        for (int64_t n = 0; n < Negozio::numeroPanni; ++n)
            if (!contiene(panni, n)) candidati.push_back(n);
        // With all cloths owned the consolation is half the base, for example 110 coins for a base
        // of 220.
        if (candidati.empty())
            premi.push_back(Premio::monete(b / 2));
        else
            premi.push_back(Premio::panno(candidati[casuale.sotto(candidati.size())]));
    }

    // 3. How many pieces.
    int64_t n = 0;
    if (tipo == TipoScrigno::oro) {
        // Gold replaces the coins already listed rather than adding a second entry: 700 to 1399,
        // plus 300, plus 0 to 499, so 1000 to 2198 in all.
        premi.front() = Premio::monete(c + 300 + casuale.intero(500));
        n = 2;
    } else if (tipo == TipoScrigno::argento) {
        n = casuale.uniforme() < 0.40 ? 2 : 1;
    } else {
        n = casuale.uniforme() < 0.45 ? 1 : 0;
    }

    // 4. Pieces, counted on a working copy so that one chest never takes a cue past
    // its four pieces.
    std::map<std::string, int64_t> lavoro = pezzi;
    // The candidates are rebuilt for each piece, because the previous one may have completed a cue
    // in `lavoro`.
    for (int64_t k = 0; k < n; ++k) {
        std::vector<const Stecca*> candidati;
        for (const auto& s : Negozio::daMontare()) {
            auto it = lavoro.find(s.id);
            const int64_t tenuti = it == lavoro.end() ? 0 : it->second;
            if (!contiene(stecche, s.id) && tenuti < Negozio::pezziPerStecca) candidati.push_back(&s);
        }
        // No cue can take another piece: each piece still due turns into half the base in coins.
        if (candidati.empty()) {
            premi.push_back(Premio::monete(b / 2));
            continue;
        }
        // The total covers the candidates only, so the weights of absent rarities drop out. With
        // two candidates weighing 62 and 30, w is 92; a draw of 0.7 gives r = 64.4, then 2.4, then
        // below 0, and the second is chosen.
        double w = 0;
        for (const Stecca* s : candidati) w += t.pesiPezzi[static_cast<size_t>(rarita::raw(s->rarita))];
        double r = casuale.uniforme() * w;
        // Stands as the choice if rounding, or a total of 0, lets the loop end without r going
        // negative.
        const Stecca* scelta = candidati.front();
        for (const Stecca* s : candidati) {
            r -= t.pesiPezzi[static_cast<size_t>(rarita::raw(s->rarita))];
            if (r < 0) {
                scelta = s;
                break;
            }
        }
        numeri::aggiungi(lavoro[scelta->id], 1);
        premi.push_back(Premio::pezzo(scelta->id));
    }

    // 5. Diamonds.
    if (casuale.uniforme() < t.probDiamanti) {
        // Two to five diamonds from gold, one or two from the others.
        const int64_t d = tipo == TipoScrigno::oro ? 2 + casuale.intero(4) : 1 + casuale.intero(2);
        premi.push_back(Premio::diamanti(d));
    }

    // 6. A face: first those found only in chests, else coin faces within the limit.
    // This pick is a remainder (`intero`), unlike the cue and cloth picks.
    const double u = casuale.uniforme();
    if (Negozio::probVolto[static_cast<size_t>(tipoScrigno::raw(tipo))] > u) {
        std::vector<const Volto*> candidati;
        for (const auto& v : Negozio::volti())
            if (!haVolto(v.id) && v.provenienza.caso == Volto::Provenienza::Caso::scrigno) candidati.push_back(&v);
        // Coin faces are considered only when no chest-only face is left to win.
        if (candidati.empty())
            for (const auto& v : Negozio::volti())
                if (!haVolto(v.id) && v.provenienza.caso == Volto::Provenienza::Caso::monete &&
                    v.prezzo() <= t.prezzoMassimoVolto)
                    candidati.push_back(&v);
        // Unlike cues and cloths, a face that cannot be given is not replaced by coins.
        if (!candidati.empty())
            premi.push_back(Premio::volto(candidati[static_cast<size_t>(casuale.intero(static_cast<int64_t>(candidati.size())))]->id));
    }
    return premi;
}

bool Profilo::compraStecca(std::string_view id) {
    const Stecca& s = Negozio::stecca(id);
    // The shop's lookup returns a cue in any case, so its id is compared with the one asked for;
    // otherwise an unknown id could buy a different cue.
    if (s.id != id || !s.siCompra() || contiene(stecche, s.id)) return false;
    // A reference to the purse that pays, so that the check and the deduction below act on the
    // same balance.
    int64_t& saldo = s.provenienza.caso == Provenienza::Caso::diamanti ? diamanti : monete;
    if (saldo < s.prezzo) return false;
    saldo -= s.prezzo;
    stecche.push_back(s.id);
    steccaScelta = s.id;
    return true;
}

bool Profilo::compraPanno(int64_t n) {
    // Only the ten cloths exist; a number outside them is never sold (nor pays out).
    if (n < 0 || n >= Negozio::numeroPanni || contiene(panni, n)) return false;
    const int64_t prezzo = Negozio::prezzoPanno(n);
    if (monete < prezzo) return false;
    monete -= prezzo;
    panni.push_back(n);
    // A purchase also puts the new cloth in use, as buying a cue or a face does.
    pannoScelto = n;
    return true;
}

bool Profilo::compraVolto(std::string_view id) {
    const Volto& v = Negozio::volto(id);
    if (v.id != id || !v.siCompra() || haVolto(v.id)) return false;
    int64_t& saldo = v.provenienza.caso == Volto::Provenienza::Caso::diamanti ? diamanti : monete;
    if (saldo < v.prezzo()) return false;
    saldo -= v.prezzo();
    volti.push_back(v.id);
    voltoScelto = v.id;
    return true;
}

// Only takes the price. The contents come from `apri`, which the caller runs after a true result.
bool Profilo::compraScrigno(TipoScrigno tipo) {
    const auto prezzo = Negozio::prezzoScrigno(tipo);
    int64_t& saldo = prezzo.diamanti ? diamanti : monete;
    if (saldo < prezzo.quantita) return false;
    saldo -= prezzo.quantita;
    return true;
}

bool Profilo::compraPacco(const Negozio::PaccoMonete& pacco) {
    if (diamanti < pacco.diamanti) return false;
    diamanti -= pacco.diamanti;
    guadagna(pacco.monete);
    return true;
}

// Seconds left until the next gift; 0 when none was ever taken or the wait is over.
double Profilo::attesaRegalo(Data ora) const {
    if (!ultimoRegalo) return 0;
    return std::max(0.0, Negozio::oreRegalo * 3600 - ora.da(*ultimoRegalo));
}

std::optional<int64_t> Profilo::prendiRegalo(Data ora, Generatore& casuale) {
    if (ultimoRegalo && ora.da(*ultimoRegalo) < Negozio::oreRegalo * 3600) return std::nullopt;
    ultimoRegalo = ora;
    // 100 to 300 coins in steps of 50.
    const int64_t regalo = 100 + 50 * casuale.intero(5);
    guadagna(regalo);
    return regalo;
}

// The arguments are running totals, not amounts to add: only the difference from the totals
// already credited is paid. With 50 diamonds recorded and d = 80, 30 are added; repeating the call
// with 80 adds 0.
std::optional<Profilo::Acquisti> Profilo::incassaAcquisti(int64_t d, int64_t m, int64_t s, bool offerta) {
    // The totals only ever grow from 0; anything else is not a real account's.
    if (d < 0 || m < 0 || s < 0) return std::nullopt;
    // Everything is computed into locals first, so a refusal halfway through the sums leaves the
    // profile as it was.
    int64_t dD, dM, dS, nuoviDiamanti, nuoveMonete, sospesi;
    if (__builtin_sub_overflow(d, diamantiComprati, &dD) || __builtin_sub_overflow(m, moneteComprate, &dM) ||
        __builtin_sub_overflow(s, scrigniComprati, &dS) || __builtin_add_overflow(diamanti, dD, &nuoviDiamanti) ||
        __builtin_add_overflow(monete, dM, &nuoveMonete) ||
        __builtin_add_overflow(scrigniInSospeso, std::max<int64_t>(0, dS), &sospesi))
        return std::nullopt;  // a sum that does not fit: refused, nothing changed
    // A total lower than the recorded one takes the difference back, but a balance stops at 0.
    // Chests never go back: a negative dS counts as 0.
    diamanti = std::max<int64_t>(0, nuoviDiamanti);
    monete = std::max<int64_t>(0, nuoveMonete);
    diamantiComprati = d;
    moneteComprate = m;
    scrigniComprati = s;
    // Set only, so a later call with false does not make the offer available again.
    if (offerta) offertaPresa = true;
    scrigniInSospeso = sospesi;
    return Acquisti{dD, dM, std::max<int64_t>(0, dS)};
}

// A cue already owned needs no pieces, whatever count is still stored for it.
int64_t Profilo::pezziMancanti(std::string_view id) const {
    if (contiene(stecche, id)) return 0;
    auto it = pezzi.find(std::string(id));
    return numeri::differenza(Negozio::pezziPerStecca, it == pezzi.end() ? 0 : it->second);
}
