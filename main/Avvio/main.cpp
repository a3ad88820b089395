// For now the program plays one eight-ball match in the terminal: the computer
// against the computer at two skills, one line per shot, then the winner.
#include <cstdio>
#include <random>

#include "Computer.h"
#include "Partita.h"

namespace {
const char* verdetto(const Risultato& r) {
    switch (r.tipo) {
        case Risultato::Tipo::fallo: return "fallo";
        case Risultato::Tipo::vince: return "vince";
        case Risultato::Tipo::continua: return "continua";
        case Risultato::Tipo::cambio: return "cambio";
    }
    return "";
}
}  // namespace

int main() {
    std::random_device rd;
    uint64_t seme = (static_cast<uint64_t>(rd()) << 32) ^ rd();
    if (seme == 0) seme = 1;

    const char* nomi[2] = {"Computer (bravura 0.35)", "Computer (bravura 0.90)"};
    const Bravura bravure[2] = {Bravura(0.35), Bravura(0.9)};
    Partita partita(seme, Specialita::palla8);
    Generatore casuale(seme);

    std::printf("Palla 8, seme %llu\n", static_cast<unsigned long long>(seme));
    for (int tiro = 1; !partita.finita && tiro <= 500; ++tiro) {
        const int chi = partita.turno;
        Colpo c = Computer::scegli(partita, bravure[chi], casuale);
        if (c.posizioneBianca) partita.mettiBianca(*c.posizioneBianca);
        partita.bucaChiamata = c.buca;
        partita.mondo.colpisci(c.direzione, c.forza, c.lato, c.alto);
        EsitoColpo esito = partita.mondo.simulaTutto();
        Risultato r = partita.valuta(esito);

        char buca[16] = "-", posto[64] = "-";
        if (c.buca) std::snprintf(buca, sizeof buca, "%d", *c.buca);
        if (c.posizioneBianca)
            std::snprintf(posto, sizeof posto, "(%+.3f, %+.3f)", c.posizioneBianca->x, c.posizioneBianca->y);
        std::printf("%3d  %-24s direzione %+.4f  forza %.3f  alto %+.2f  buca %s  bianca %s  -> %s  %s\n",
                    tiro, nomi[chi], c.direzione, c.forza, c.alto, buca, posto, verdetto(r),
                    partita.ultimoMessaggio.c_str());
    }
    if (partita.finita)
        std::printf("Vince %s\n", nomi[*partita.finita]);
    else
        std::printf("Partita interrotta dopo 500 colpi\n");
    return 0;
}
