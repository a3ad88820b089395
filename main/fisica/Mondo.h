#pragma once
// The physics world as data: balls, clock, noise records, the events and outcome of
// a shot, the racks and the strike, and the fixed 1 ms step that moves it all.
#include <cstdint>
#include <optional>
#include <vector>

#include "Generatore.h"
#include "Tavolo.h"
#include "V2.h"

struct Palla {
    int numero = 0;  // 0 the cue ball, 1–7 solids, 8 the black, 9–15 stripes
    V2 p;            // centre
    V2 v;            // velocity
    V2 w;            // spin about the horizontal axes
    double wz = 0;   // side spin about the vertical axis
    bool inBuca = false;

    Palla() = default;
    /// A ball at rest on the table.
    Palla(int numero, V2 p) : numero(numero), p(p) {}

    bool ferma() const { return v.len2() < 1e-8 && w.len2() < 1e-4 && (wz < 0 ? -wz : wz) < 0.05; }
    bool piena() const { return numero >= 1 && numero <= 7; }
    bool rigata() const { return numero >= 9 && numero <= 15; }
    bool operator==(const Palla&) const = default;
};

enum class TipoRumore { palle, sponda, buca, stecca };

struct Rumore {
    TipoRumore tipo;
    double forza;
    V2 punto;
    bool operator==(const Rumore&) const = default;
};

struct Evento {
    enum class Tipo { urtoPalle, sponda, buca };
    Tipo tipo;
    int a = 0;  // urtoPalle: the earlier ball; sponda, buca: the ball
    int b = 0;  // urtoPalle: the later ball; buca: the pocket

    static Evento urtoPalle(int i, int j) { return {Tipo::urtoPalle, i, j}; }
    static Evento sponda(int n) { return {Tipo::sponda, n, 0}; }
    static Evento buca(int n, int buca) { return {Tipo::buca, n, buca}; }
    bool operator==(const Evento&) const = default;
};

struct Imbucata {
    int palla;
    int buca;
    bool operator==(const Imbucata&) const = default;
};

/// What one shot did, gathered from the strike until the balls rest.
struct EsitoColpo {
    std::vector<Evento> eventi;
    std::optional<int> primaToccata;
    std::vector<Imbucata> imbucate;
    bool spondaDopoContatto = false;
    /// Numbers of every ball that met a cushion or jaw during the shot (a set).
    std::vector<int> palleSpondaSpaccata;
    double durata = 0;

    void segnaSponda(int numero);
    bool spondaToccata(int numero) const;
    bool operator==(const EsitoColpo&) const = default;
};

struct Mondo {
    std::vector<Palla> palle;
    double tempo = 0;
    std::vector<Rumore> rumori;
    bool registraRumori = false;

    Mondo() = default;
    explicit Mondo(std::vector<Palla> palle) : palle(std::move(palle)) {}

    /// Index in `palle` of the first ball numbered n.
    std::optional<int> indice(int n) const;
    /// Every ball still on the table rests.
    bool tuttoFermo() const;

    /// A new eight-ball triangle; 12 steps of the generator.
    static Mondo rastrelliera(Generatore& casuale);
    /// A new nine-ball diamond; 6 steps of the generator.
    static Mondo rombo(Generatore& casuale);

    /// Strikes the cue ball: `forza` 1 is 9 m/s (clamped to 0.05–1.15), `lato` and
    /// `alto` from −1 to 1. Restarts the clock. Nothing happens without a cue ball.
    void colpisci(double direzione, double forza, double lato, double alto);

    /// One physics step of 1 ms.
    void passo(EsitoColpo& esito);
    /// Steps for up to `secondi`; true when all balls rest.
    bool avanza(double secondi, EsitoColpo& esito);
    /// Plays on until rest or until the clock reaches `massimo`, then stops every ball.
    EsitoColpo simulaTutto(double massimo = 30);

    /// Pocket whose mouth the point has passed.
    static std::optional<int> bucaRaggiunta(V2 p);
    /// Pocket whose centre is nearest (the lower index on a tie).
    static int bucaPiuVicina(V2 p);

    bool operator==(const Mondo&) const = default;
};
