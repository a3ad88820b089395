// Trophy grades and their claims, and the prize road.
#include <algorithm>

#include "Profilo.h"

// A hall counts as conquered when its last level has at least one star. `stelle` may be shorter
// than the whole career; levels past its end count as not played.
int64_t Profilo::saleConquistate() const {
    int64_t n = 0;
    for (size_t i = 0; i < Carriera::sale().size(); ++i) {
        const size_t ultimo = (i + 1) * static_cast<size_t>(Carriera::livelliPerSala) - 1;
        if (ultimo < stelle.size() && stelle[ultimo] >= 1) ++n;
    }
    return n;
}

// Links the ids listed in `Trofeo::tutti` to their counters. A new trophy needs a branch here, or
// its value stays 0 and no grade is reached.
int64_t Profilo::valore(const Trofeo& t) const {
    const std::string& id = t.id;
    if (id == "palle") return statistiche.palle;
    if (id == "vittorie") return vinte;
    if (id == "stelle") return stelleTotali();
    if (id == "perfetti") return std::count(stelle.begin(), stelle.end(), 3);
    if (id == "sale") return saleConquistate();
    if (id == "stecche") return static_cast<int64_t>(stecche.size());
    if (id == "doppiette") return statistiche.doppiette;
    if (id == "serie") return statistiche.serieMassima;
    if (id == "spaccate") return statistiche.spaccate;
    if (id == "monete") return statistiche.moneteGuadagnate;
    if (id == "scrigni") return statistiche.scrigniAperti;
    if (id == "ruote") return statistiche.ruote;
    return 0;
}

// The number of thresholds reached, 0 to 3. With 50, 250 and 1000, a value of 300 gives grade 2.
int64_t Profilo::grado(const Trofeo& t) const {
    const int64_t v = valore(t);
    return std::count_if(t.soglie.begin(), t.soglie.end(), [&](int64_t s) { return v >= s; });
}

int64_t Profilo::gradoRitirato(const Trofeo& t) const {
    auto it = trofeiRitirati.find(t.id);
    return it == trofeiRitirati.end() ? 0 : it->second;
}

// Counts trophies, not grades: one with two grades waiting adds 1.
int64_t Profilo::trofeiDaRitirare() const {
    return std::count_if(Trofeo::tutti().begin(), Trofeo::tutti().end(),
                         [&](const Trofeo& t) { return grado(t) > gradoRitirato(t); });
}

// Pays one grade per call, the lowest not yet claimed. At grade 3 with 1 claimed, this call gives
// prize index 1 and stores 2; another call gives the last.
std::optional<Premio> Profilo::ritiraTrofeo(std::string_view id) {
    auto it = std::find_if(Trofeo::tutti().begin(), Trofeo::tutti().end(), [&](const Trofeo& t) { return t.id == id; });
    if (it == Trofeo::tutti().end()) return std::nullopt;
    const int64_t g = grado(*it);
    const int64_t c = gradoRitirato(*it);
    // A stored grade below 0 is treated as nothing claimed yet.
    if (c >= g) return std::nullopt;
    // Also the index of the prize: it is below g, which is at most 3, so it stays within the three
    // prizes.
    const int64_t prossimo = std::max<int64_t>(c, 0);
    trofeiRitirati[it->id] = prossimo + 1;
    const Premio premio = Trofeo::premi()[static_cast<size_t>(prossimo)];
    incassa(premio);
    return premio;
}

std::vector<int64_t> Profilo::premiStradaDaRitirare() const {
    // A saved experience can be absurd (a level near a billion): the list stops at
    // `massimoStradaDaRitirare` levels so it can never exhaust memory; every level
    // can still be claimed.
    std::vector<int64_t> ritirati = premiRitirati;
    // A sorted copy allows the binary search below, while the profile keeps its own order of
    // claims.
    std::sort(ritirati.begin(), ritirati.end());
    std::vector<int64_t> livelli;
    const int64_t l = livelloGiocatore();
    // The road starts at level 2; level 1 has no prize.
    for (int64_t i = 2; i <= l && livelli.size() < massimoStradaDaRitirare; ++i)
        if (!std::binary_search(ritirati.begin(), ritirati.end(), i)) livelli.push_back(i);
    return livelli;
}

std::optional<Premio> Profilo::ritiraStrada(int64_t livello) {
    // Checks the level directly rather than through the list above, so levels beyond that list's
    // limit can be claimed as well. Each level pays once.
    if (livello < 2 || livello > livelloGiocatore() ||
        std::find(premiRitirati.begin(), premiRitirati.end(), livello) != premiRitirati.end())
        return std::nullopt;
    premiRitirati.push_back(livello);
    const Premio premio = Strada::premio(livello);
    incassa(premio);
    return premio;
}
