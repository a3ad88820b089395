// The timed events: the schedule, the countdown text and the player's progress.
#include <gtest/gtest.h>

#include "Aiuto.h"
#include "EventoSpeciale.h"

namespace {

// Checks the rotation of timed events and how a profile gathers points and claims milestones in
// them. The moment is passed to each call, so results do not depend on the machine's clock, and
// test times are written as offsets from the calendar's origin. Marking a match or updating the
// event moves the profile to the current period and clears the old points, while asking for ready
// milestones or claiming one does not move it.
const double origine = EventoSpeciale::origine;
constexpr double giorno = 86400;
Data aUnix(double s) { return Data::daUnix(s); }

// The forced id is static state shared by all tests, so the destructor clears it even when a test
// returns early. It empties the value rather than restoring the previous one, so these guards must
// not be nested.
struct Forzato {
    explicit Forzato(const char* id) { EventoSpeciale::forzato = id; }
    ~Forzato() { EventoSpeciale::forzato.clear(); }
};

}  // namespace

// Periods include their start and exclude their end: one millisecond before day 2 is still period
// 0. Before the origin the division must round down, so -1 second is period -1, and the index into
// the four events must wrap to a non-negative one: -1 gives the last event, -4 the first.
TEST(Eventi, CalendarioDeiPeriodi) {
    struct Caso {
        double unix;
        int64_t periodo;
        const char* evento;
        const char* prossimo;
    } casi[]{
        {origine, 0, "corsa", "buio"},
        {origine + 2 * giorno - 0.001, 0, "corsa", "buio"},
        {origine + 2 * giorno, 1, "buio", "lampo"},
        {origine + 5 * giorno, 2, "lampo", "notte9"},
        {origine + 7 * giorno, 3, "notte9", "corsa"},
        {origine + 8 * giorno, 4, "corsa", "buio"},
        {origine - 1, -1, "notte9", "corsa"},
        {origine - 8 * giorno, -4, "corsa", "buio"},
    };
    for (const auto& c : casi) {
        const auto a = EventoSpeciale::attivo(aUnix(c.unix));
        EXPECT_EQ(a.periodo, c.periodo) << c.unix;
        EXPECT_EQ(a.evento.id, c.evento) << c.unix;
        EXPECT_EQ(a.prossimo.id, c.prossimo) << c.unix;
        EXPECT_EQ(a.fine.unix(), origine + (c.periodo + 1) * EventoSpeciale::durata) << c.unix;
    }
    EXPECT_EQ(EventoSpeciale::attivo(aUnix(origine - 1)).fine, aUnix(origine));
    const auto& buio = EventoSpeciale::giro()[1];
    EXPECT_EQ(buio.nome, "Colpo al buio");
    EXPECT_EQ(buio.regola, EventoSpeciale::Regola::senzaGuida);
    EXPECT_EQ(buio.traguardi[2].premio, Premio::scrigno(TipoScrigno::argento));
    EXPECT_EQ(EventoSpeciale::giro()[3].traguardi[2].premio, Premio::scrigno(TipoScrigno::oro));
    EXPECT_EQ(EventoSpeciale::giro()[0].traguardi[1].punti, 400);
    // Moments far outside any clock still give a period.
    EXPECT_GT(EventoSpeciale::attivo(Data{1e300}).periodo, 0);
    // Only the sign is checked. Converting a double this large straight to int64_t is undefined in
    // C++, so the value has to be limited first.
    EXPECT_LT(EventoSpeciale::attivo(Data{-1e300}).periodo, 0);
}

TEST(Eventi, EventoForzato) {
    {
        Forzato f("lampo");
        const auto a = EventoSpeciale::attivo(aUnix(origine + 1));
        EXPECT_EQ(a.evento.nome, "Tiro lampo");
        // The next event follows the forced one in the rotation, but the period and its end still
        // come from the calendar.
        EXPECT_EQ(a.prossimo.id, "notte9");
        EXPECT_EQ(a.periodo, 0);
        EXPECT_EQ(a.fine, aUnix(origine + 2 * giorno));
    }
    {
        Forzato f("festa");
        // An id outside the rotation is ignored and the calendar's event stays.
        EXPECT_EQ(EventoSpeciale::attivo(aUnix(origine + 1)).evento.id, "corsa");
    }
}

TEST(Eventi, TempoCheManca) {
    const Data ora = aUnix(origine);
    struct Caso {
        double secondi;
        const char* testo;
    } casi[]{
        {45 * 60, "45 min"},          {59 * 60 + 59, "59 min"},    {60 * 60, "1 h 00 min"}, {307 * 60, "5 h 07 min"},
        {1439 * 60, "23 h 59 min"},   {1440 * 60, "1 g 0 h"},     {1620 * 60, "1 g 3 h"},  {25 * 3600, "1 g 1 h"},
        {30, "1 min"},                {-3600, "1 min"},           {0, "1 min"},
    };
    // Minutes are rounded down but never shown below 1, so 30 seconds and past moments both read
    // "1 min". From 1440 minutes the text switches to days and hours: 1620 minutes are 27 hours,
    // hence "1 g 3 h".
    for (auto c : casi) EXPECT_EQ(EventoSpeciale::manca(ora.piu(c.secondi), ora), c.testo) << c.secondi;
    EXPECT_EQ(EventoSpeciale::manca(Data{1e300}, ora).substr(0, 2), "69");
    EXPECT_EQ(EventoSpeciale::manca(Data{-1e300}, ora), "1 min");

    // The event of a given instant with its countdown.
    const Data adesso = aUnix(origine + 3 * giorno + 3600);
    const auto a = EventoSpeciale::attivo(adesso);
    EXPECT_EQ(a.evento.id, "buio");
    EXPECT_EQ(EventoSpeciale::manca(a.fine, adesso), "23 h 00 min");
}

TEST(Eventi, PuntiETraguardiDelPeriodo) {
    const Data ora = aUnix(origine + 2 * giorno + 100);  // "buio", period 1
    Profilo p;
    p.aggiornaEvento(ora);
    EXPECT_EQ(p.eventoPeriodo, 1);
    EXPECT_TRUE(p.traguardiEventoPronti(ora).empty());
    p.segnaEvento(true, std::nullopt, 1, ora);
    p.segnaEvento(false, std::nullopt, 1, ora);
    // A match without a period counts as current, so the two wins give 2 points and the loss none.
    p.segnaEvento(true, std::nullopt, std::nullopt, ora);
    EXPECT_EQ(p.eventoPunti, 2);
    EXPECT_EQ(p.traguardiEventoPronti(ora), std::vector<int64_t>{0});
    EXPECT_EQ(p.ritiraEvento(1, ora), std::nullopt);
    EXPECT_EQ(p.ritiraEvento(0, ora), Premio::monete(200));
    // The 200 coins of the prize come on top of the 300 a new profile holds.
    EXPECT_EQ(p.monete, 500);
    EXPECT_EQ(p.eventoRitirati, std::vector<int64_t>{0});
    EXPECT_TRUE(p.traguardiEventoPronti(ora).empty());
    EXPECT_EQ(p.ritiraEvento(0, ora), std::nullopt);
    p.segnaEvento(true, std::nullopt, 1, ora);
    EXPECT_EQ(p.traguardiEventoPronti(ora), std::vector<int64_t>{1});
    EXPECT_EQ(p.ritiraEvento(1, ora), Premio::diamanti(4));

    // A match started in the previous period adds nothing, but the profile moves on.
    const Data dopo = aUnix(origine + 4 * giorno + 10);  // "lampo", period 2
    p.segnaEvento(true, std::nullopt, 1, dopo);
    EXPECT_EQ(p.eventoPeriodo, 2);
    EXPECT_EQ(p.eventoPunti, 0);
    EXPECT_TRUE(p.eventoRitirati.empty());
}

TEST(Eventi, CorsaContaIlMiglioreDelPeriodo) {
    const Data ora = aUnix(origine + 100);  // "corsa", period 0
    Profilo p;
    p.recordCorsa = 250;
    // The best score counts, not the sum 620 or the last 200.
    for (int64_t s : {120, 300, 200}) p.segnaEvento(false, s, 0, ora);
    EXPECT_EQ(p.eventoPunti, 300);
    EXPECT_EQ(p.recordCorsa, 300);
    // The second milestone of this event needs 400 points, so 300 opens only the first.
    EXPECT_EQ(p.traguardiEventoPronti(ora), std::vector<int64_t>{0});
    // An old period's score only counts for the record.
    p.segnaEvento(false, 900, -1, ora);
    EXPECT_EQ(p.eventoPunti, 300);
    EXPECT_EQ(p.recordCorsa, 900);
}

TEST(Eventi, TraguardiNonRitiratiSiPerdonoColNuovoPeriodo) {
    const Data ora = aUnix(origine + 2 * giorno + 100);
    Profilo p;
    p.aggiornaEvento(ora);
    for (int i = 0; i < 5; ++i) p.segnaEvento(true, std::nullopt, std::nullopt, ora);
    EXPECT_EQ(p.traguardiEventoPronti(ora), (std::vector<int64_t>{0, 1, 2}));
    const Data nuovo = aUnix(origine + 4 * giorno + 100);
    EXPECT_TRUE(p.traguardiEventoPronti(nuovo).empty());
    // A refused claim must leave the profile untouched, including its stored period, so the whole
    // object is compared.
    const Profilo prima = p;
    EXPECT_EQ(p.ritiraEvento(0, nuovo), std::nullopt);
    EXPECT_EQ(p, prima);
    p.aggiornaEvento(nuovo);
    EXPECT_EQ(p.eventoPunti, 0);
    EXPECT_TRUE(p.traguardiEventoPronti(nuovo).empty());
    EXPECT_TRUE(p.traguardiEventoPronti(ora).empty());
}
