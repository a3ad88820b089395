/*
 * Computes the numbers, states and texts the reward windows show from amounts, moments and the
 * profile. The functions keep no state and leave the profile unchanged, so they can be called in
 * any order and as often as a view needs. Only the countdown depends on something besides its
 * arguments and the game's tables: the local time zone. Coin thresholds, daily prizes and chest
 * odds are literals here, so a change in the economy does not reach them by itself.
 */
#include "Ricompense.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "Stile.h"

namespace ricompense {

int moneteCarta(int64_t n) { return n < 200 ? 2 : n < 600 ? 3 : 4; }
int moneteEtichetta(int64_t n) { return n < 100 ? 1 : n < 300 ? 2 : n < 600 ? 3 : 4; }
int moneteFigura(int64_t n) { return n < 600 ? 2 : n < 2000 ? 3 : 4; }
int moneteVincita(int64_t n) { return n < 100 ? 2 : n < 300 ? 3 : n < 600 ? 4 : 5; }
int diamantiCarta(int64_t n) { return n <= 1 ? 1 : n == 2 ? 2 : 3; }
// Longer amounts get a smaller size so that the extra digits fit the segment: 999 uses 0.062 of
// the diameter, 1000 uses 0.056.
double misuraEtichettaRuota(int64_t n) { return n < 1000 ? 0.062 : n < 10000 ? 0.056 : 0.045; }

double scostamentoMoneta(int i, int q, double d) {
    const int h = (q - 1) / 2;
    // An even heap has no middle coin, so it shifts by half a step to stay centred. Four coins of
    // side d sit at -0.57d, -0.19d, 0.19d and 0.57d; three sit at -0.38d, 0 and 0.38d.
    const double c = q % 2 == 0 ? 0.19 * d : 0;
    return (i - h) * 0.38 * d - c;
}
double altezzaMoneta(int i, double d) { return i % 2 == 1 ? -0.22 * d : 0; }

int64_t passoLampadine(double secondi, bool festa) {
    return static_cast<int64_t>(std::trunc(secondi * (festa ? 9.0 : 2.5)));
}

bool lampadinaAccesa(int64_t f, int i, bool festa) {
    // Step and bulb index are added, so each step moves the pattern one bulb towards lower
    // indices. In party mode bulbs 0, 3, 6 are lit at step 0 and bulbs 2, 5, 8 at step 1;
    // otherwise alternate bulbs swap.
    const int64_t b = f + i;
    // The remainder of a negative step is negative: fold it back into 0…k−1.
    if (festa) return ((b % 3) + 3) % 3 == 0;
    return ((b % 2) + 2) % 2 == 0;
}

QString attesa(Data ora) {
    // The next midnight by the local calendar (the C library's, as the profile's daily
    // features count days), not 24 hours after this one: days of 23 or 25 hours end
    // when they end.
    const auto adesso = static_cast<std::time_t>(std::floor(ora.unix()));
    std::tm giorno{};
    localtime_r(&adesso, &giorno);
    // The day may run past the month's end; mktime carries it into the next month or year.
    giorno.tm_mday += 1;
    giorno.tm_hour = giorno.tm_min = giorno.tm_sec = 0;
    // A negative flag makes mktime work out whether daylight saving applies at that midnight,
    // instead of reusing today's setting.
    giorno.tm_isdst = -1;
    const std::time_t domani = std::mktime(&giorno);
    const double resto = static_cast<double>(domani) - ora.unix();
    // Fractions are dropped, so 1.5 seconds left shows 00:00:01 and 3725 seconds shows 01:02:05.
    // Anything below one second, negative values included, becomes zero.
    int64_t s = static_cast<int64_t>(std::trunc(resto));
    if (s < 1) s = 0;
    return QString::asprintf("%02lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                             static_cast<long long>((s / 60) % 60), static_cast<long long>(s % 60));
}

StatoTappa statoTappa(int64_t n, int64_t livello, const std::vector<int64_t>& ritirati) {
    // Collected stops are tested first, so a stop already in the list is never offered again,
    // whatever the level.
    if (std::find(ritirati.begin(), ritirati.end(), n) != ritirati.end()) return StatoTappa::ritirata;
    return n <= livello ? StatoTappa::ritirabile : StatoTappa::bloccata;
}

bool tappaNascosta(int64_t n, int64_t livello, const Premio& premio) {
    // At level 3 the stops up to 7 show their prize, and from 8 on only cues do.
    return n > livello + 4 && premio.tipo != Premio::Tipo::stecca;
}

int64_t ultimaTappa(int64_t livello) {
    // clamp requires its lower bound not to exceed the upper one, so the economy's limit plus one
    // must stay at or above the road's last level.
    return std::clamp<int64_t>(livello, Strada::ultimoLivello,
                               static_cast<int64_t>(Profilo::massimoStradaDaRitirare) + 1);
}

int64_t tappaIniziale(const Profilo& p) {
    const auto da = p.premiStradaDaRitirare();
    const int64_t l = p.livelloGiocatore();
    // The target is the first prize waiting, or else the stop after the player's level. The road
    // starts one stop earlier, to leave the one before in view, and not below 2: with nothing
    // waiting, level 7 aims at 8 and starts at 7.
    const int64_t bersaglio = da.empty() ? std::min(l + 1, ultimaTappa(l)) : da.front();
    return std::max<int64_t>(bersaglio - 1, 2);
}

SchedaTrofeo schedaTrofeo(const Profilo& p, const Trofeo& t) {
    SchedaTrofeo s;
    // The clamp protects the table lookups below, which assume three grades above zero.
    s.grado = std::clamp<int64_t>(p.grado(t), 0, 3);
    s.ritirato = p.gradoRitirato(t);
    s.valore = p.valore(t);
    // Grades 0 to 2 index the threshold of the next grade; a complete trophy keeps the last one.
    s.soglia = t.soglie[static_cast<size_t>(std::min<int64_t>(s.grado, 2))];
    const QString cosa = QString::fromStdString(t.cosa);
    if (s.grado < 3)
        s.progresso = Stile::numero(std::min(s.valore, s.soglia)) + QStringLiteral(" / ") + Stile::numero(s.soglia) +
                      QLatin1Char(' ') + cosa;
    else
        s.progresso = QStringLiteral("Completato: ") + Stile::numero(s.valore) + QLatin1Char(' ') + cosa;
    // The divisor is at least 1, so a zero threshold cannot divide by zero. A value of 120 against
    // 250 fills 0.48 of the bar.
    s.barra = s.grado <= 2 ? std::clamp(static_cast<double>(s.valore) / static_cast<double>(std::max<int64_t>(s.soglia, 1)), 0.0, 1.0)
                           : 1.0;
    s.gradoBarra = static_cast<int>(std::min<int64_t>(s.grado + 1, 3));
    s.nomeGrado = s.grado >= 1 ? QString::fromStdString(Trofeo::nomiGrado()[static_cast<size_t>(s.grado - 1)]).toUpper()
                               : QStringLiteral("—");
    // The count of collected grades is also the index of the next prize to collect: with grade 3
    // reached and one collected, entry 1 is shown. That count is not clamped above, hence the
    // range test before the lookup.
    if (s.ritirato < s.grado && s.ritirato >= 0 && s.ritirato < 3)
        s.premio = QString::fromStdString(Trofeo::premi()[static_cast<size_t>(s.ritirato)].descrizione());
    return s;
}

QString riassuntoTrofei(const Profilo& p) {
    int64_t gradi = 0;
    for (const auto& t : Trofeo::tutti()) gradi += std::clamp<int64_t>(p.grado(t), 0, 3);
    QStringList premi;
    for (const auto& pr : Trofeo::premi()) premi << QString::fromStdString(pr.descrizione());
    // The prize descriptions are appended after formatting, so a percent sign in them is not read
    // as a format directive.
    return QString::asprintf("%lld di %lld trofei vinti · ogni grado dà un premio: ", static_cast<long long>(gradi),
                             static_cast<long long>(3 * Trofeo::tutti().size())) +
           premi.join(QStringLiteral(", "));
}

int64_t moneteGiorno(int giorno) {
    static constexpr int64_t premi[] = {50, 80, 120, 160, 220, 300, 500};
    // Days outside the streak take the nearest end: 0 gives 50 coins and 9 gives 500.
    return premi[std::clamp(giorno, 1, 7) - 1];
}

std::vector<RigaScrigno> contenutoScrigno(TipoScrigno t) {
    // The coins are the chest's base plus a draw below it (gold: plus 300 and a draw
    // below 500), so the ranges are those the draw can give, written as the economy
    // counts them.
    const auto intervallo = [](int64_t da, int64_t a) {
        return Stile::numero(da) + QStringLiteral(" – ") + Stile::numero(a);
    };
    switch (t) {
    case TipoScrigno::legno:
        return {{QStringLiteral("Monete"), intervallo(60, 119)},
                {QStringLiteral("Pezzo di stecca"), QStringLiteral("45 su 100")},
                {QStringLiteral("Stecca intera"), QStringLiteral("6 su 100")},
                {QStringLiteral("Diamanti"), QStringLiteral("4 su 100")}};
    case TipoScrigno::argento:
        return {{QStringLiteral("Monete"), intervallo(220, 439)},
                {QStringLiteral("Pezzi di stecca"), QStringLiteral("1 o 2")},
                {QStringLiteral("Stecca intera"), QStringLiteral("16 su 100")},
                {QStringLiteral("Diamanti"), QStringLiteral("15 su 100")}};
    case TipoScrigno::oro:
        // With a base of 700, the lowest total is 700 + 300 = 1000 and the highest is 700 + 699 +
        // 300 + 499 = 2198.
        return {{QStringLiteral("Monete"), intervallo(1000, 2198)},
                {QStringLiteral("Pezzi di stecca"), QStringLiteral("2, più rari")},
                {QStringLiteral("Stecca intera"), QStringLiteral("38 su 100")},
                {QStringLiteral("Diamanti"), QStringLiteral("40 su 100")}};
    }
    // Reached only by a value outside the three kinds, which gets an empty table.
    return {};
}

QString titoloPremio(const Premio& premio, bool montata) {
    switch (premio.tipo) {
    case Premio::Tipo::volto: return QStringLiteral("NUOVO VOLTO!");
    case Premio::Tipo::pezzo: return QStringLiteral("PEZZO DI STECCA!");
    case Premio::Tipo::stecca: return montata ? QStringLiteral("STECCA COMPLETATA!") : QStringLiteral("NUOVA STECCA!");
    default: return QStringLiteral("PREMIO!");
    }
}

bool usalaSubito(const Premio& premio, const Profilo& p) {
    // The type is tested before the id, so other prizes are refused without searching the
    // catalogue.
    if (premio.tipo != Premio::Tipo::stecca || premio.id == p.steccaScelta) return false;
    const auto& catalogo = Negozio::stecche();
    const bool inCatalogo =
        std::any_of(catalogo.begin(), catalogo.end(), [&](const Stecca& s) { return s.id == premio.id; });
    const bool tenuta = std::find(p.stecche.begin(), p.stecche.end(), premio.id) != p.stecche.end();
    return inCatalogo && tenuta;
}

}  // namespace ricompense
