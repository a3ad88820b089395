#pragma once
// The shop catalogue: cues with their ratings and origin, coin and diamond packs, the
// champion pack, cloth and chest prices, faces and rank titles, and the departments.
// Every table is built once, on first use, and never changes.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class Rarita { comune, rara, epica, leggendaria };

namespace rarita {
inline constexpr std::array<Rarita, 4> tutte{Rarita::comune, Rarita::rara, Rarita::epica, Rarita::leggendaria};
inline constexpr int raw(Rarita r) { return static_cast<int>(r); }
std::string_view nome(Rarita r);
}  // namespace rarita

enum class TipoScrigno { legno, argento, oro };

namespace tipoScrigno {
inline constexpr std::array<TipoScrigno, 3> tutti{TipoScrigno::legno, TipoScrigno::argento, TipoScrigno::oro};
inline constexpr int raw(TipoScrigno t) { return static_cast<int>(t); }
/// "Scrigno di legno", "Scrigno d'argento", "Scrigno d'oro".
std::string_view nome(TipoScrigno t);
}  // namespace tipoScrigno

enum class Motivo { classico, onde, fiamme, stelle, tricolore, fulmini, scaglie, carbonio, ghiaccio, tigre, gemme };

/// How a cue is obtained; `numero` is the hall index for `sala`, the road level for
/// `strada`, and 0 otherwise.
struct Provenienza {
    enum class Caso { sala, strada, monete, diamanti, pezzi };
    Caso caso = Caso::monete;
    int64_t numero = 0;

    static constexpr Provenienza sala(int64_t h) { return {Caso::sala, h}; }
    static constexpr Provenienza strada(int64_t l) { return {Caso::strada, l}; }
    static constexpr Provenienza monete() { return {Caso::monete, 0}; }
    static constexpr Provenienza diamanti() { return {Caso::diamanti, 0}; }
    static constexpr Provenienza pezzi() { return {Caso::pezzi, 0}; }

    bool operator==(const Provenienza&) const = default;
};

struct Stecca {
    std::string id;
    std::string nome;
    int64_t prezzo = 0;  // coins or diamonds by origin; 0 when not sold
    double mira = 1, forza = 1, effetto = 1;
    std::array<uint32_t, 3> colori{};  // 0xRRGGBB
    int64_t lavorazione = 0;
    Rarita rarita = Rarita::comune;
    Provenienza provenienza;
    Motivo motivo = Motivo::classico;
    int64_t bonusMonete = 0;  // percent of a career win's base prize

    /// Length factor of the aim guide, 0.7 to 1.82.
    double lunghezzaGuida() const { return 0.7 + 0.28 * (mira - 1); }
    /// Power multiplier, 1 to 1.12.
    double moltForza() const { return 1 + 0.03 * (forza - 1); }
    /// Spin multiplier, 0.85 to 1.25.
    double moltEffetto() const { return 0.85 + 0.1 * (effetto - 1); }
    bool siCompra() const {
        return provenienza.caso == Provenienza::Caso::monete || provenienza.caso == Provenienza::Caso::diamanti;
    }
    /// Coins paid when the cue is won again.
    int64_t valoreDoppione() const;

    bool operator==(const Stecca&) const = default;
};

/// A face and how it is obtained.
struct Volto {
    struct Provenienza {
        enum class Caso { livello, monete, diamanti, gratis, scrigno };
        Caso caso = Caso::gratis;
        int64_t numero = 0;  // the level or the price

        static constexpr Provenienza livello(int64_t l) { return {Caso::livello, l}; }
        static constexpr Provenienza monete(int64_t p) { return {Caso::monete, p}; }
        static constexpr Provenienza diamanti(int64_t p) { return {Caso::diamanti, p}; }
        static constexpr Provenienza gratis() { return {Caso::gratis, 0}; }
        static constexpr Provenienza scrigno() { return {Caso::scrigno, 0}; }

        bool operator==(const Provenienza&) const = default;
    };

    std::string id;
    std::string nome;
    Provenienza provenienza;

    /// The price in coins or diamonds for a face that is sold, else 0.
    int64_t prezzo() const { return siCompra() ? provenienza.numero : 0; }
    bool siCompra() const {
        return provenienza.caso == Provenienza::Caso::monete || provenienza.caso == Provenienza::Caso::diamanti;
    }

    bool operator==(const Volto&) const = default;
};

enum class Reparto { offerte, scrigni, stecche, volti, panni, monete, diamanti };

namespace reparto {
inline constexpr std::array<Reparto, 7> tutti{Reparto::offerte, Reparto::scrigni, Reparto::stecche, Reparto::volti,
                                              Reparto::panni,   Reparto::monete,  Reparto::diamanti};
inline constexpr int id(Reparto r) { return static_cast<int>(r); }
std::string_view nome(Reparto r);
std::string_view sotto(Reparto r);
/// sRGB red, green, blue, 0 to 1 (opacity 1).
std::array<double, 3> tinta(Reparto r);
}  // namespace reparto

namespace Negozio {

/// A coin pack bought with diamonds.
struct PaccoMonete {
    int64_t id = 0;
    int64_t monete = 0;
    int64_t diamanti = 0;  // the price
    int64_t extra = 0;     // percent shown on the card
    bool operator==(const PaccoMonete&) const = default;
};

/// A diamond pack bought with real money.
struct PaccoDiamanti {
    int64_t id = 0;
    int64_t diamanti = 0;
    int64_t centesimi = 0;  // euro cents
    int64_t extra = 0;
    /// "%d,%02d €" of the cents, e.g. "0,99 €".
    std::string prezzo() const;
    bool operator==(const PaccoDiamanti&) const = default;
};

/// The one-off champion pack.
struct PaccoCampione {
    int64_t id = 6;
    int64_t centesimi = 399;
    int64_t diamanti = 150;
    int64_t monete = 15000;
};

struct PrezzoScrigno {
    int64_t quantita = 0;
    bool diamanti = false;  // the amount is in diamonds, else in coins
    bool operator==(const PrezzoScrigno&) const = default;
};

struct Grado {
    int64_t livello = 0;
    std::string nome;
};

/// A price in euro cents as the player reads it, "%d,%02d €": 1999 gives "19,99 €".
std::string euro(int64_t centesimi);

inline constexpr PaccoCampione paccoCampione{};
inline constexpr int64_t pezziPerStecca = 4;
inline constexpr double oreRegalo = 4.0;
inline constexpr int64_t doppioneVolto = 500;
/// Number of cloths (table themes); cloth numbers run 0 to 9.
inline constexpr int64_t numeroPanni = 10;
/// Chance that a chest holds a face, by chest kind (legno, argento, oro).
inline constexpr std::array<double, 3> probVolto{0.05, 0.12, 0.30};

const std::vector<Stecca>& stecche();
/// The first cue with this id; the first cue of the list ("bar") when none has it.
const Stecca& stecca(std::string_view id);
/// The cue won on the final level of hall `sala`, or nullptr.
const Stecca* steccaDellaSala(int64_t sala);
/// The cues assembled from pieces, in list order.
const std::vector<Stecca>& daMontare();

const std::vector<PaccoMonete>& pacchiMonete();
const std::vector<PaccoDiamanti>& pacchiDiamanti();

/// Coins: 0 for cloth 0, else 450 n + 300.
int64_t prezzoPanno(int64_t n);
PrezzoScrigno prezzoScrigno(TipoScrigno t);

const std::vector<Volto>& volti();
/// The face with this id; the default face "palla8" when none has it.
const Volto& volto(std::string_view id);
const std::vector<Grado>& gradi();
/// The rank title of a player level; "Principiante" below every threshold.
const std::string& grado(int64_t livello);

}  // namespace Negozio
