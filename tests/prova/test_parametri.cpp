// The self-test's parameters through the program's one strict reader: what each variable
// accepts, what it refuses, and the values that would have harmed the run.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Ambiente.h"
#include "Parametri.h"

namespace {

using Prova::Parametri;

// The returned reader holds its own copy of the map, so it outlives the argument it was built
// from. A name missing from the map gives nullopt, while one mapped to "" gives an empty string,
// so a test can tell an unset variable from an empty one.
Prova::Lettore da(std::map<std::string, std::string> variabili) {
    return [variabili](const char* nome) -> std::optional<std::string> {
        auto it = variabili.find(nome);
        if (it == variabili.end()) return std::nullopt;
        return it->second;
    };
}

// Every test passes the same 10 as second argument. It fits the PV_TEMA cases below, where 9 is
// accepted and 10 refused, so changing it means revisiting those cases.
Parametri leggi(std::map<std::string, std::string> variabili) { return Parametri::leggi(da(std::move(variabili)), 10); }

TEST(Interi, soloCifreConSegnoFacoltativo) {
    struct Caso {
        const char* testo;
        std::optional<long long> valore;
    };
    // The lowest value is written as a subtraction because 9223372036854775808 does not fit a long
    // long, and C++ reads the digits before it applies the minus. The same digits as text, without
    // the sign, are one past the maximum and must give nullopt instead of wrapping.
    const Caso casi[] = {
        {"3", 3},
        {"+3", 3},
        {"-5", -5},
        {"007", 7},
        {"9223372036854775807", 9223372036854775807LL},
        {"-9223372036854775808", -9223372036854775807LL - 1},
        {"9223372036854775808", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {" 3", std::nullopt},
        {"3 ", std::nullopt},
        {"3.0", std::nullopt},
        {"1e3", std::nullopt},
        {"tre", std::nullopt},
        {"0x10", std::nullopt},
        {"--3", std::nullopt},
    };
    // The quotes in the failure message make an empty text or a stray space visible.
    for (const auto& c : casi) EXPECT_EQ(Ambiente::intero(c.testo), c.valore) << '"' << c.testo << '"';
    // The largest 64-bit unsigned value is 2^64 - 1. The next line adds one and must be refused,
    // not wrapped round to 0.
    EXPECT_EQ(Ambiente::naturale("18446744073709551615"), 18446744073709551615ULL);
    EXPECT_EQ(Ambiente::naturale("18446744073709551616"), std::nullopt);
    // The unsigned reader is stricter than intero, which reads "+3" as 3: here even a plus sign is
    // refused.
    EXPECT_EQ(Ambiente::naturale("+5"), std::nullopt);
    EXPECT_EQ(Ambiente::naturale("-5"), std::nullopt);
    EXPECT_EQ(Ambiente::naturale("123"), 123ULL);
}

TEST(Dimensioni, larghezzaPerAltezza) {
    using Lati = std::optional<std::pair<double, double>>;
    // The accepted cases show that empty or non-numeric pieces between the x's are passed over, as
    // in "x1280xx800" and "1280xcentox800", as long as two numbers remain. One number ("1280x") or
    // three ("1280x800x2") give nullopt, and a capital X does not separate.
    const std::pair<const char*, Lati> casi[] = {
        {"1280x800", std::pair{1280.0, 800.0}},
        {"1100x700", std::pair{1100.0, 700.0}},
        {"x1280xx800", std::pair{1280.0, 800.0}},
        {"1280.5x800", std::pair{1280.5, 800.0}},
        {"1280xcentox800", std::pair{1280.0, 800.0}},
        {"1280x", std::nullopt},
        {"1280x800x2", std::nullopt},
        {"1100X700", std::nullopt},
        {"", std::nullopt},
        // A side of zero or less, or one too large to be a number, is no size.
        {"0x700", std::nullopt},
        {"-1100x700", std::nullopt},
        {"1100x-700", std::nullopt},
        {"1e400x700", std::nullopt},
        {"nanx700", std::nullopt},
        {"infx700", std::nullopt},
    };
    // Exact comparison of doubles is sound here, since 1280.5 and the whole numbers have exact
    // binary forms.
    for (const auto& [testo, lati] : casi) EXPECT_EQ(Prova::leggiFinestra(testo), lati) << '"' << testo << '"';
}

TEST(Parametri, assentiSenzaVariabili) {
    // For the optional fields EXPECT_FALSE tests presence, not value, so a default of 0 or of an
    // empty text would fail here.
    const Parametri p = leggi({});
    EXPECT_FALSE(p.prova);
    EXPECT_FALSE(p.vai);
    EXPECT_FALSE(p.esci);
    EXPECT_FALSE(p.finestra);
    EXPECT_FALSE(p.automatico);
    EXPECT_FALSE(p.punti);
    EXPECT_FALSE(p.seme);
    EXPECT_FALSE(p.ogni);
    EXPECT_FALSE(p.tema);
    EXPECT_FALSE(p.livello);
    EXPECT_FALSE(p.palla9);
    EXPECT_FALSE(p.promo);
    EXPECT_FALSE(p.cartella);
}

TEST(Parametri, testiComeScritti) {
    // Texts are taken unchanged; an empty value is still a value (PV_PROVA "" is self-test
    // mode; PV_AUTO counts by its presence alone).
    const Parametri p = leggi({{"PV_PROVA", ""}, {"PV_VAI", " giorno"}, {"PV_AUTO", ""}, {"PV_PROMO", "BENVENUTO"},
                               {"PV_CARTELLA", "/tmp/foto"}, {"PV_EVENTO", "notte"}, {"PV_DOVE", "carriera"},
                               {"PV_EFFETTO", "urto"}});
    // An absent optional never equals "", so this passes only if the empty value was really
    // stored.
    EXPECT_EQ(p.prova, "");
    // The leading space must survive: nothing trims the text.
    EXPECT_EQ(p.vai, " giorno");
    EXPECT_TRUE(p.automatico);
    EXPECT_EQ(p.promo, "BENVENUTO");
    EXPECT_EQ(p.cartella, "/tmp/foto");
    EXPECT_EQ(p.evento, "notte");
    EXPECT_EQ(p.dove, "carriera");
    EXPECT_EQ(p.effetto, "urto");
}

TEST(Parametri, numeriLettiOScartati) {
    struct Caso {
        const char* variabile;
        const char* testo;
        // A predicate per case lets one table cover fields of different types, and lets a refusal
        // be written as an empty optional.
        std::function<bool(const Parametri&)> atteso;
    };
    // Comparing an empty optional with a number gives false, so a refused "0" cannot pass for an
    // accepted one. The ranges differ by variable: PV_ESCI and PV_PUNTI take negatives, PV_LIVELLO
    // starts at 0, and PV_TEMA runs from 0 to 9. PV_SPECIALITA must be exactly "9", so "09" is
    // refused although its number is the same.
    const Caso casi[] = {
        {"PV_ESCI", "2.5", [](const Parametri& p) { return p.esci == 2.5; }},
        {"PV_ESCI", "0", [](const Parametri& p) { return p.esci == 0.0; }},
        {"PV_ESCI", "-1", [](const Parametri& p) { return p.esci == -1.0; }},
        {"PV_ESCI", "2,5", [](const Parametri& p) { return !p.esci; }},
        {"PV_ESCI", "nan", [](const Parametri& p) { return !p.esci; }},
        {"PV_PUNTI", "250", [](const Parametri& p) { return p.punti == 250; }},
        {"PV_PUNTI", "-4", [](const Parametri& p) { return p.punti == -4; }},
        {"PV_PUNTI", "tre", [](const Parametri& p) { return !p.punti; }},
        {"PV_SEME", "123", [](const Parametri& p) { return p.seme == 123u; }},
        {"PV_SEME", "-5", [](const Parametri& p) { return !p.seme; }},
        {"PV_SEME", "+5", [](const Parametri& p) { return !p.seme; }},
        {"PV_SPECIALITA", "9", [](const Parametri& p) { return p.palla9; }},
        {"PV_SPECIALITA", "09", [](const Parametri& p) { return !p.palla9; }},
        {"PV_SPECIALITA", " 9", [](const Parametri& p) { return !p.palla9; }},
        {"PV_OGNI", "0.5", [](const Parametri& p) { return p.ogni == 0.5; }},
        {"PV_OGNI", "0.051", [](const Parametri& p) { return p.ogni == 0.051; }},
        // A replay every 0.05 s or less would leave the program no time to draw.
        {"PV_OGNI", "0.05", [](const Parametri& p) { return !p.ogni; }},
        {"PV_OGNI", "0", [](const Parametri& p) { return !p.ogni; }},
        {"PV_OGNI", "-2", [](const Parametri& p) { return !p.ogni; }},
        {"PV_OGNI", "1e-300", [](const Parametri& p) { return !p.ogni; }},
        {"PV_LIVELLO", "3", [](const Parametri& p) { return p.livello == 3; }},
        {"PV_LIVELLO", "0", [](const Parametri& p) { return p.livello == 0; }},
        {"PV_LIVELLO", "999", [](const Parametri& p) { return p.livello == 999; }},
        {"PV_LIVELLO", "-1", [](const Parametri& p) { return !p.livello; }},
        {"PV_TEMA", "0", [](const Parametri& p) { return p.tema == 0; }},
        {"PV_TEMA", "9", [](const Parametri& p) { return p.tema == 9; }},
        {"PV_TEMA", "10", [](const Parametri& p) { return !p.tema; }},
        {"PV_TEMA", "-1", [](const Parametri& p) { return !p.tema; }},
        {"PV_TEMA", "3.0", [](const Parametri& p) { return !p.tema; }},
        {"PV_FINESTRA", "1280x800", [](const Parametri& p) { return p.finestra == std::pair{1280.0, 800.0}; }},
        {"PV_FINESTRA", "0x0", [](const Parametri& p) { return !p.finestra; }},
    };
    // Each case sets a single variable, so no result can depend on another one.
    for (const auto& c : casi)
        EXPECT_TRUE(c.atteso(leggi({{c.variabile, c.testo}}))) << c.variabile << "=\"" << c.testo << '"';
}

}  // namespace
