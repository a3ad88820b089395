/*
 * Turns a profile, and a moment where time matters, into the values the home screen shows: texts,
 * flags, counts and colours. The builders keep nothing between calls, so a caller can ask again
 * whenever the profile or the clock moves. The wheel card leans on the countdown, which leans on
 * the next local midnight; the player plate and the prize road measure experience against the same
 * level thresholds. The firefly function needs no profile at all: index, time and layer size
 * settle the result.
 */
#include "ContiHome.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "Calendario.h"
#include "Carriera.h"
#include "Negozio.h"
#include "Testi.h"
#include "Trofeo.h"

namespace ContiHome {
namespace {

// A number as the player reads it: grouped the Italian way ("12.500").
std::string cifre(int64_t n) { return Testi::numero(n).toStdString(); }

// The format must hold exactly as many %lld as there are arguments, hence the casts to long long
// at the calls. A text beyond 127 bytes would be cut, not overflow.
std::string formato(const char* f, long long a) {
    char t[128];
    std::snprintf(t, sizeof t, f, a);
    return t;
}
std::string formato(const char* f, long long a, long long b) {
    char t[128];
    std::snprintf(t, sizeof t, f, a, b);
    return t;
}
std::string maiuscolo(std::string_view s) {
    std::string r(s);
    // The step through unsigned char matters: toupper is undefined for the negative values a plain
    // char can hold in UTF-8 text.
    for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}
// Floor, unlike truncation, keeps the result from going negative: -0.25 gives 0.75.
double frazione(double x) { return x - std::floor(x); }

}  // namespace

Tela tela(double larghezza, double altezza) {
    // The smaller ratio makes the design area fit both ways, and the spare room goes to the other
    // side: 2480 × 776 gives min(2, 1) = 1 and a canvas of 2480 × 776. Below half scale the canvas
    // shrinks under the design size instead: 496 × 776 gives 0.4, raised to 0.5, so 992 × 1552.
    const double s = std::max(0.5, std::min(larghezza / baseLarghezza, altezza / baseAltezza));
    return {s, larghezza / s, altezza / s};
}

Data prossimaMezzanotte(Data ora) {
    const double u = ora.unix();
    // Far outside the local calendar's range the plain day length stands in.
    if (!std::isfinite(u) || std::fabs(u) > 1e14) return Data::daUnix((std::floor(u / 86400.0) + 1) * 86400.0);
    // Floor rounds moments before 1970 down as well, where a bare cast would round them towards
    // zero.
    const std::time_t t = static_cast<std::time_t>(std::floor(u));
    // localtime_r need not read the time zone settings by itself, so they are loaded first.
    tzset();
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return ora.piu(86400);
    // Midnight of the following date; mktime settles the offset of that moment, so a day
    // of 23 or 25 hours ends where the clocks say it does.
    tm.tm_mday += 1;
    tm.tm_hour = 0;
    tm.tm_min = 0;
    tm.tm_sec = 0;
    // -1 lets mktime decide whether summer time holds at that midnight; today's flag would put the
    // result an hour off when the clocks change in between.
    tm.tm_isdst = -1;
    // mktime also carries an overflowing day, so 32 January becomes 1 February.
    const std::time_t m = mktime(&tm);
    // Both a failed conversion and a midnight not after the given moment fall back to a plain day,
    // which keeps the countdown positive.
    if (m == static_cast<std::time_t>(-1) || static_cast<double>(m) <= u) return ora.piu(86400);
    return Data::daUnix(static_cast<double>(m));
}

std::string mancaAlGiro(Data ora) {
    const double secondi = prossimaMezzanotte(ora).da(ora);
    // Seconds are dropped, not rounded: 18460 s is 307 minutes, shown as "tra 5 h 07". With 20 s
    // left the count would be 0 and is raised to 1, "tra 0 h 01".
    const int64_t minuti = std::max<int64_t>(static_cast<int64_t>(std::trunc(secondi / 60)), 1);
    char t[64];
    std::snprintf(t, sizeof t, "tra %lld h %02lld", static_cast<long long>(minuti / 60),
                  static_cast<long long>(minuti % 60));
    return t;
}

Carta ruota(const Profilo& p, Data ora) {
    if (p.ruotaDisponibile(ora)) return {"GRATIS", true, 1, "Un giro gratis al giorno"};
    return {mancaAlGiro(ora), false, 0,
            formato("Il giro gratis torna a mezzanotte: intanto puoi girare ancora con %lld diamanti",
                    static_cast<long long>(Profilo::prezzoGiroRuota))};
}

int64_t missioniCompletate(const Profilo& p) {
    return std::count_if(p.missioni.begin(), p.missioni.end(), [](const Missione& m) { return m.completa(); });
}

int64_t gradiTrofei(const Profilo& p) {
    int64_t n = 0;
    for (const Trofeo& t : Trofeo::tutti()) n += p.grado(t);
    return n;
}

Carta missioni(const Profilo& p) {
    // Prizes waiting to be collected take the place of the count. The total shown is at least 3,
    // so an empty mission list reads "0 di 3".
    const int64_t pronte = p.missioniDaRitirare();
    const std::string testo =
        pronte > 0 ? std::string("RITIRA")
                   : formato("%lld di %lld", static_cast<long long>(missioniCompletate(p)),
                             static_cast<long long>(std::max<int64_t>(3, static_cast<int64_t>(p.missioni.size()))));
    return {testo, pronte > 0, pronte, "Le tre missioni di oggi"};
}

Carta trofei(const Profilo& p) {
    // The count is in grades, not trophies: three per trophy, so ten trophies would read "of 30".
    const int64_t pronti = p.trofeiDaRitirare();
    const std::string testo =
        pronti > 0 ? std::string("RITIRA")
                   : formato("%lld di %lld", static_cast<long long>(gradiTrofei(p)),
                             static_cast<long long>(3 * Trofeo::tutti().size()));
    return {testo, pronti > 0, pronti, "I trofei che hai vinto e quelli da vincere"};
}

Carta serie(const Profilo& p) {
    // The bonus grows by 10% a win and stops at five: 1 win gives +10%, 3 give +30%, 7 still give
    // +50%. The text changes from the first win, the light from the second.
    const int64_t fila = p.vittorieDiFila;
    const std::string testo = fila < 1 ? std::string("Vinci di fila")
                                       : formato("+%lld%% monete", static_cast<long long>(10 * std::min<int64_t>(fila, 5)));
    return {testo, fila >= 2, 0, "Ogni vittoria di fila in carriera vale il 10% di monete in più, fino al 50%"};
}

Tornei tornei(const Profilo& p) {
    if (p.torneo) return {"Il tuo torneo ti aspetta", true};
    return {"8 giocatori, uno vince", false};
}

TesseraEvento evento(const Profilo& p, Data ora) {
    const EventoSpeciale::Attivo a = EventoSpeciale::attivo(ora);
    return {a.evento.nome, "Evento · finisce tra " + EventoSpeciale::manca(a.fine, ora), a.evento.colore,
            !p.traguardiEventoPronti(ora).empty(), a.evento.regola};
}

Targa targa(const Profilo& p) {
    Targa t;
    t.livello = p.livelloGiocatore();
    // Experience is a running total, so both figures are taken from the level's threshold: with
    // thresholds 1000 and 1500, 1200 points read as 200 of 500.
    const int64_t base = Profilo::esperienzaPerLivello(t.livello);
    const int64_t prossimo = Profilo::esperienzaPerLivello(t.livello + 1);
    t.guadagnata = p.esperienza - base;
    t.passo = std::max<int64_t>(1, prossimo - base);
    t.progresso = p.progressoLivello();
    // The lower bound leaves a sliver of ring visible at the very start of a level.
    t.anello = std::max(std::min(t.progresso, 1.0), 0.03);
    t.riga = cifre(t.guadagnata) + " / " + cifre(t.passo) + " esperienza";
    return t;
}

SchedaStecca stecca(const Profilo& p) {
    const Stecca& s = p.stecca();
    return {s.nome, maiuscolo(rarita::nome(s.rarita)), rarita::raw(s.rarita), s.mira, s.forza, s.effetto, s.colori,
            s.bonusMonete};
}

SchedaStrada strada(const Profilo& p) {
    SchedaStrada s;
    s.livello = p.livelloGiocatore();
    const std::vector<int64_t> attesa = p.premiStradaDaRitirare();
    s.daRitirare = static_cast<int64_t>(attesa.size());
    // The first element stands for the lowest waiting level, so this relies on the list being in
    // ascending order. With levels 3 and 4 waiting the card offers two prizes and pictures that of
    // level 3.
    s.mostrato = attesa.empty() ? s.livello + 1 : attesa.front();
    s.mancano = std::max<int64_t>(0, Profilo::esperienzaPerLivello(s.livello + 1) - p.esperienza);
    if (s.daRitirare == 0) {
        s.stato = "Mancano " + cifre(s.mancano) + " di esperienza al livello " + cifre(s.livello + 1);
    } else if (s.daRitirare == 1) {
        s.stato = "RITIRA IL PREMIO";
        s.etichetta = true;
    } else {
        s.stato = formato("RITIRA %lld PREMI", static_cast<long long>(s.daRitirare));
        s.etichetta = true;
    }
    s.didascalia = s.daRitirare >= 1 ? std::string("PRONTO") : formato("AL LIVELLO %lld", static_cast<long long>(s.mostrato));
    s.premio = Strada::premio(s.mostrato);
    return s;
}

SchedaCollezione collezione(const Profilo& p) {
    SchedaCollezione c;
    const std::vector<Stecca>& tutte = Negozio::daMontare();
    c.totale = static_cast<int64_t>(tutte.size());
    const Stecca* bersaglio = nullptr;
    // Starting below zero lets a cue without pieces become the target; starting at 0 would leave
    // none chosen for a player who has no pieces yet.
    int64_t migliori = -1;
    for (const Stecca& s : tutte) {
        if (std::find(p.stecche.begin(), p.stecche.end(), s.id) != p.stecche.end()) {
            ++c.montate;
            continue;
        }
        const auto it = p.pezzi.find(s.id);
        const int64_t n = it == p.pezzi.end() ? 0 : it->second;
        // Strictly more: on a tie the earlier cue in the catalogue stays.
        if (n > migliori) {
            migliori = n;
            bersaglio = &s;
        }
    }
    // With no cue left to build the target stays empty, which StatoHome reads as a complete
    // collection.
    if (!bersaglio) return c;
    c.bersaglio = bersaglio->id;
    c.nome = bersaglio->nome;
    c.rarita = maiuscolo(rarita::nome(bersaglio->rarita));
    c.rarita_indice = rarita::raw(bersaglio->rarita);
    // Pieces beyond the number needed are shown as a full set.
    c.pezzi = std::clamp<int64_t>(migliori, 0, Negozio::pezziPerStecca);
    c.suggerimento = c.pezzi >= 1 ? formato("%lld di %lld pezzi: gli altri sono negli scrigni", static_cast<long long>(c.pezzi),
                                            static_cast<long long>(Negozio::pezziPerStecca))
                                  : std::string("I pezzi si trovano negli scrigni");
    return c;
}

std::array<Numero, 5> barraBassa(const Profilo& p) {
    return {{{"trophy.fill", cifre(p.vinte), "Vinte"},
             {"xmark", cifre(p.perse), "Perse"},
             {"star.fill", cifre(p.stelleTotali()) + " / " + cifre(3 * Carriera::totaleLivelli), "Stelle"},
             {"building.columns.fill",
              cifre(p.saleConquistate()) + " / " + cifre(static_cast<int64_t>(Carriera::sale().size())), "Sale vinte"},
             {"circle.grid.3x3.fill", cifre(p.statistiche.palle), "Palle in buca"}}};
}

Lucciola lucciola(int i, double t, double larghezza, double altezza) {
    const double di = static_cast<double>(i);
    // The fraction of a strongly magnified sine scatters neighbouring indices over 0 to 1. The
    // values are fixed per index, so a speck keeps its size, speed and column without stored
    // state.
    const double a = frazione(std::sin(12.9898 * di) * 43758.5453);
    const double e = frazione(std::sin(78.233 * di) * 12543.123);
    // The climb covers 0.012 to 0.032 of the path a second, so a crossing takes about 83 to 31
    // seconds; a sets the starting point.
    const double salita = (0.012 + 0.02 * e) * t + a;
    const double v = salita - std::trunc(salita);
    Lucciola l;
    l.x = (e + 0.015 * std::sin(0.3 * t + di)) * larghezza;
    // The path runs from 20 below the layer (v = 0) to 20 above it (v = 1), so the jump back
    // happens outside the edges.
    l.y = (altezza + 40) * (1 - v) - 20;
    l.raggio = 3 * (1.5 + 3.5 * a);
    // Twinkle between 0.25 and 1, times a fade-in over the first sixth of the path and a fade-out
    // over the last quarter, halved: the brightness peaks at 0.5.
    l.alfa = (0.25 + 0.75 * std::fabs(std::sin(2 * di + (a + 0.8) * t))) * std::min(6 * v, 1.0) *
             std::min(4 * (1 - v), 1.0) * 0.5;
    return l;
}

}  // namespace ContiHome
