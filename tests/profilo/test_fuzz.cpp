// Thousands of damaged saves from a fixed seed: the reader never crashes or hangs, and
// whatever it accepts writes out again and reads back equal.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Generatore.h"
#include "Profilo.h"

using nlohmann::json;

namespace {

// Damages a well-filled profile's JSON at random, feeds it to the reader and checks that any
// accepted result survives writing and rereading unchanged. The sample profile fills many fields
// so that damage can reach nested missions, trophies and the tournament. Each round alters the
// parsed tree, sometimes also the text, then runs profile operations on a copy of what was read.
// Generators have fixed seeds, so a failing round can be repeated.
Profilo ricco() {
    Profilo p;
    p.nome = "Ada";
    p.monete = 5000;
    p.esperienza = 2500;
    p.stelle[0] = 3;
    p.stecche = {"bar", "ambra"};
    p.pannoScelto = 0;
    p.ultimaRuota = Data{7.5e8};
    p.ultimoPremioGiorno = Data{7.5e8};
    p.ultimoRegalo = Data{7.5e8};
    p.pezzi = {{"drago", 3}};
    p.premiRitirati = {2, 3};
    p.missioni = {Missione(TipoMissione::palle, 8, 72, 25), Missione(TipoMissione::vittorie, 1, 108, 35),
                  Missione(TipoMissione::treStelle, 1, 144, 40)};
    p.trofeiRitirati = {{"palle", 1}};
    // The fixed seed makes every call build the same tournament, which the comparison of two
    // separate calls in the test relies on.
    Generatore g(9);
    p.torneo = Torneo(TipoTorneo::con("napoli"), Specialita::palla8, p.nome, g);
    p.volti = {"zucca"};
    return p;
}

// Collects a pointer to each node, parents before children, starting with the empty pointer of the
// root.
void percorsi(const json& j, const json::json_pointer& qui, std::vector<json::json_pointer>& tutti) {
    tutti.push_back(qui);
    if (j.is_object())
        for (auto it = j.begin(); it != j.end(); ++it) percorsi(it.value(), qui / it.key(), tutti);
    else if (j.is_array())
        for (size_t i = 0; i < j.size(); ++i) percorsi(j[i], qui / i, tutti);
}

json valoreCasuale(Generatore& g) {
    switch (g.intero(14)) {
        case 0: return nullptr;
        case 1: return g.intero(2) == 1;
        // The cast keeps all 64 bits, so about half of these values are negative.
        case 2: return static_cast<int64_t>(g.prossimo());
        case 3: return g.prossimo();  // beyond the signed range
        case 4: return 1e300;
        case 5: return -1e300;
        case 6: return 300.5;
        case 7: return 3.0;
        case 8: return "testo";
        case 9: return json::array({1, "a", nullptr});
        case 10: return json::object({{"x", 1}});
        case 11: {
            json profondo = json::array();
            // The explicit array() adds exactly one level per turn, ending 201 arrays deep.
            for (int i = 0; i < 200; ++i) profondo = json::array({profondo});
            return profondo;
        }
        case 12: return INT64_MIN;
        default: return -static_cast<int64_t>(g.intero(100));
    }
}

std::string danneggia(const std::string& base, Generatore& g) {
    json j = json::parse(base);
    const int passi = 1 + static_cast<int>(g.intero(4));
    for (int k = 0; k < passi; ++k) {
        // The paths are gathered again at every step, because the previous one may have removed or
        // replaced nodes.
        std::vector<json::json_pointer> tutti;
        percorsi(j, json::json_pointer(), tutti);
        const auto& p = tutti[static_cast<size_t>(g.intero(static_cast<int64_t>(tutti.size())))];
        // The root has no parent to delete from, so drawing it skips this step.
        if (p.empty()) continue;
        switch (g.intero(3)) {
            case 0: {  // delete
                json& padre = j[p.parent_pointer()];
                if (padre.is_object())
                    padre.erase(p.back());
                else if (padre.is_array() && !padre.empty())
                    padre.erase(padre.begin() + static_cast<std::ptrdiff_t>(std::stoul(p.back())) % padre.size());
                break;
            }
            case 1: j[p] = valoreCasuale(g); break;
            default: {  // wrap in an array or an object
                // The old value is copied first, since its replacement contains it.
                json dentro = j[p];
                j[p] = g.intero(2) ? json::array({dentro}) : json::object({{"v", dentro}});
                break;
            }
        }
    }
    std::string testo = j.dump();
    switch (g.intero(6)) {
        // The + 1 lets the cut fall anywhere from an empty text to the full length.
        case 0: testo.resize(static_cast<size_t>(g.intero(static_cast<int64_t>(testo.size()) + 1))); break;
        case 1: testo[static_cast<size_t>(g.intero(static_cast<int64_t>(testo.size())))] =
                    static_cast<char>(g.intero(256));
            break;
        // Balanced brackets are valid JSON, so this tests nesting depth rather than syntax.
        case 2: testo = std::string(20000, '[') + std::string(20000, ']'); break;
        default: break;
    }
    return testo;
}

}  // namespace

TEST(ProfiloFuzz, SalvataggiDanneggiatiNonRomponoMaiIlLettore) {
    const std::string base = ricco().testoJson();
    // The undamaged save must read back equal, or the rounds below would say nothing about damage.
    ASSERT_EQ(Profilo::leggi(base), ricco());
    Generatore g(20260105);
    int letti = 0;
    for (int i = 0; i < 4000; ++i) {
        const std::string testo = danneggia(base, g);
        auto p = Profilo::leggi(testo);
        // Refusing a damaged save is a valid outcome; only accepted ones go through the checks
        // below.
        if (!p) continue;
        ++letti;
        const std::string scritto = p->testoJson();
        auto riletto = Profilo::leggi(scritto);
        ASSERT_TRUE(riletto) << testo;
        EXPECT_EQ(*riletto, *p) << testo;
        // The operations that index with stored values stay within their tables.
        Generatore h(static_cast<uint64_t>(i) + 1);
        Profilo q = *p;
        q.premioGiornaliero(Data{8e8});
        q.aggiornaMissioni(Data{8e8});
        q.fineCarriera(q.livelloSbloccato(), true, 0, 5);
        q.partitaTorneo(true, h);
        q.chiudiTorneo();
        for (auto t : tipoScrigno::tutti) (void)q.apri(t, h);
        (void)q.trofeiDaRitirare();
        (void)q.progressoLivello();
    }
    // Damage is varied enough that both outcomes occur often.
    EXPECT_GT(letti, 400);
    // Of 4000 rounds, more than a tenth must be accepted and more than a tenth refused.
    EXPECT_LT(letti, 3600);
}
