#pragma once
// One match of eight-ball or nine-ball under the rules: the table, the turn, groups,
// fouls, and the judgement of every finished shot.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Mondo.h"

enum class Specialita { palla8, palla9 };

namespace specialita {
inline constexpr std::array<Specialita, 2> tutte{Specialita::palla8, Specialita::palla9};
std::string_view raw(Specialita s);
std::string_view nome(Specialita s);
int pallaFinale(Specialita s);
std::optional<Specialita> da(std::string_view raw);
}  // namespace specialita

enum class Gruppo { piene, rigate };

namespace gruppo {
std::string_view raw(Gruppo g);
std::string_view nome(Gruppo g);
bool contiene(Gruppo g, int n);
Gruppo altro(Gruppo g);
std::optional<Gruppo> da(std::string_view raw);
}  // namespace gruppo

enum class Fallo { biancaInBuca, nessunaToccata, primaSbagliata, nessunaSponda, spaccataDebole, tempoScaduto };

namespace fallo {
/// The raw value, which is the message shown to the players.
std::string_view raw(Fallo f);
std::optional<Fallo> da(std::string_view raw);
}  // namespace fallo

/// The verdict on a shot.
struct Risultato {
    enum class Tipo { fallo, vince, continua, cambio };
    Tipo tipo;
    Fallo quale = Fallo::biancaInBuca;  // for `fallo`
    int vincitore = 0;                  // for `vince`

    static Risultato diFallo(Fallo f) { return {Tipo::fallo, f, 0}; }
    static Risultato vince(int g) { return {Tipo::vince, Fallo::biancaInBuca, g}; }
    static Risultato continua() { return {Tipo::continua}; }
    static Risultato cambio() { return {Tipo::cambio}; }
    bool operator==(const Risultato& o) const {
        if (tipo != o.tipo) return false;
        if (tipo == Tipo::fallo) return quale == o.quale;
        if (tipo == Tipo::vince) return vincitore == o.vincitore;
        return true;
    }
};

struct Partita {
    Mondo mondo;
    int turno = 0;
    std::array<std::optional<Gruppo>, 2> gruppi;
    bool spaccata = true;
    bool pallaInMano = true;
    bool soloZonaTesta = true;
    std::optional<int> bucaChiamata;
    std::array<int, 2> falli{0, 0};
    std::array<int, 2> colpi{0, 0};
    std::string ultimoMessaggio;
    std::optional<int> finita;
    Specialita specialita = Specialita::palla8;

    Partita() = default;
    /// A new match racked from a generator seeded with `seme`; player 0 breaks.
    Partita(uint64_t seme, Specialita specialita);

    /// Judges the shot just played. On a match already won it returns that win and
    /// changes nothing.
    Risultato valuta(const EsitoColpo& esito);
    /// The shot clock ran out: a foul, ball in hand to the other player.
    Risultato tempoScaduto();

    std::vector<int> bersagliValidi(int giocatore) const;
    std::optional<int> pallaBassa() const;
    std::vector<int> palleDi(int giocatore) const;
    bool suNera(int giocatore) const;
    bool tavoloAperto() const { return !gruppi[0].has_value(); }
    bool comune(int n) const { return n != 0 && n != specialita::pallaFinale(specialita); }
    bool posizioneValida(V2 p) const;
    void mettiBianca(V2 p);

    /// The valid place for the cue ball nearest to `p` (p itself when valid), by a
    /// fixed search in growing rings.
    V2 posizioneValidaVicina(V2 p) const;

    bool operator==(const Partita&) const = default;

private:
    Risultato dopo(std::optional<Fallo> fallo, bool imbucateValide);
    void rimetti(int n);
    Risultato valutaPalla8(const EsitoColpo& esito);
    Risultato valutaPalla9(const EsitoColpo& esito);
};
