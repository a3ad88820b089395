// Crediting one prize to the profile.
#include <algorithm>

#include "Numeri.h"
#include "Profilo.h"

namespace {
template <class T, class V>
bool contiene(const std::vector<T>& v, const V& x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}
}  // namespace

void Profilo::incassa(const Premio& premio) {
    switch (premio.tipo) {
        case Premio::Tipo::monete:
            guadagna(premio.quantita);
            break;
        case Premio::Tipo::diamanti:
            numeri::aggiungi(diamanti, premio.quantita);
            break;
        case Premio::Tipo::stecca:
            // A cue already owned is paid out in coins, so `stecche` gains no second copy of an id
            // here.
            if (contiene(stecche, premio.id))
                guadagna(Negozio::stecca(premio.id).valoreDoppione());
            else
                stecche.push_back(premio.id);
            break;
        case Premio::Tipo::panno:
            // Only the ten cloths exist; any other number credits nothing.
            if (premio.quantita < 0 || premio.quantita >= Negozio::numeroPanni) break;
            // A cloth already owned pays a quarter of its price in whole coins: a price of 250
            // gives 62.
            if (contiene(panni, premio.quantita))
                guadagna(Negozio::prezzoPanno(premio.quantita) / 4);
            else
                panni.push_back(premio.quantita);
            break;
        case Premio::Tipo::scrigno:
            break;  // the caller opens the chest itself
        case Premio::Tipo::pezzo:
            if (contiene(stecche, premio.id)) {
                guadagna(Negozio::stecca(premio.id).valoreDoppione() / 4);
            } else {
                // The first piece of a cue creates its entry at 0, and the reference writes
                // straight into the map, so the new count needs no storing back.
                int64_t& n = pezzi[premio.id];
                numeri::aggiungi(n, 1);
                if (n >= Negozio::pezziPerStecca) {
                    // The erase ends the life of `n`, so nothing may read it afterwards. With the
                    // cue now in `stecche`, later pieces take the coin branch above.
                    pezzi.erase(premio.id);
                    stecche.push_back(premio.id);
                }
            }
            break;
        case Premio::Tipo::volto:
            if (haVolto(premio.id))
                guadagna(Negozio::doppioneVolto);
            else
                volti.push_back(premio.id);
            break;
    }
}
