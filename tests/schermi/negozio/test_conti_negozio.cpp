// What the shop works out: the department it opens on, the packs' ribbons, the groups of
// cues and faces, the gift's countdown, the promo code's readiness, the pack pictures,
// and the card-payment page's navigation rules.
#include <gtest/gtest.h>

#include <QUrl>

#include "ContiNegozio.h"
#include "Tema.h"

using namespace contiNegozio;

// Each case gives the two optional texts and the department they must lead to. A known name wins
// over the number, so "panni" with "2" opens the cloths. Any other name, such as "promo" or the
// capital "PANNI", hands the choice to the number, which counts from 0: "1" is the chests, "6" the
// diamonds.
TEST(ContiNegozio, RepartoInizialeDaAmbiente) {
    using O = std::optional<QString>;
    struct Caso {
        O vai, reparto;
        Reparto atteso;
    };
    // The number may carry one sign and leading zeros: "+3" is 3 and "05" is 5. A text with
    // spaces, a double sign, no digits or too many digits, or a value outside 0 to 6 ("007" is 7),
    // falls back to the offers.
    const Caso casi[] = {
        {QStringLiteral("panni"), QStringLiteral("2"), Reparto::panni},
        {QStringLiteral("volti"), std::nullopt, Reparto::volti},
        {QStringLiteral("promo"), QStringLiteral("6"), Reparto::diamanti},
        {std::nullopt, QStringLiteral("+3"), Reparto::volti},
        {std::nullopt, QStringLiteral("0"), Reparto::offerte},
        {std::nullopt, QStringLiteral("6"), Reparto::diamanti},
        {std::nullopt, QStringLiteral("007"), Reparto::offerte},
        {std::nullopt, QStringLiteral("05"), Reparto::monete},
        {std::nullopt, QStringLiteral("7"), Reparto::offerte},
        {std::nullopt, QStringLiteral("-1"), Reparto::offerte},
        {std::nullopt, QStringLiteral(""), Reparto::offerte},
        {std::nullopt, std::nullopt, Reparto::offerte},
        {std::nullopt, QStringLiteral("scrigni"), Reparto::offerte},
        {std::nullopt, QStringLiteral("+"), Reparto::offerte},
        {std::nullopt, QStringLiteral("++3"), Reparto::offerte},
        {std::nullopt, QStringLiteral(" 3"), Reparto::offerte},
        {std::nullopt, QStringLiteral("3 "), Reparto::offerte},
        {std::nullopt, QStringLiteral("99999999999999999999999"), Reparto::offerte},
        {QStringLiteral("PANNI"), QStringLiteral("1"), Reparto::scrigni},
    };
    for (const auto& c : casi)
        EXPECT_EQ(repartoIniziale(c.vai, c.reparto), c.atteso)
            << c.vai.value_or("-").toStdString() << " / " << c.reparto.value_or("(assente)").toStdString();
    // "promo" names no department, yet it must still ask for the promo window; the two readings of
    // the same text are kept apart.
    EXPECT_TRUE(promoIniziale(QStringLiteral("promo")));
    EXPECT_FALSE(promoIniziale(QStringLiteral("panni")));
    EXPECT_FALSE(promoIniziale(std::nullopt));
}

// The first argument is the pack's position counted from 0, the second the number of packs:
// position 2 is the third pack, and 4 of 5 or 5 of 6 is the last.
TEST(ContiNegozio, NastriDeiPacchi) {
    // Five coin packs, six diamond packs: the third is the most chosen, the last the best price.
    EXPECT_EQ(etichettaPacco(2, 5), QStringLiteral("PIÙ SCELTO"));
    EXPECT_EQ(etichettaPacco(4, 5), QStringLiteral("MIGLIOR PREZZO"));
    EXPECT_EQ(etichettaPacco(5, 6), QStringLiteral("MIGLIOR PREZZO"));
    // The other positions of a five-pack list carry no ribbon, which is an empty text.
    for (int64_t id : {0, 1, 3}) EXPECT_FALSE(etichettaPacco(id, 5)) << id;
    // In a list of three the first rule wins for the last pack.
    EXPECT_EQ(etichettaPacco(2, 3), QStringLiteral("PIÙ SCELTO"));
}

// The group depends on the provenance alone, so one cue and one face are reused and only that
// field changes. The amounts, hall 9 or level 12 for instance, must not affect the group.
TEST(ContiNegozio, GruppiDiSteccheEVolti) {
    Stecca s;
    const std::pair<Provenienza, int> stecche[] = {{Provenienza::monete(), 0}, {Provenienza::diamanti(), 1},
                                                   {Provenienza::pezzi(), 2},  {Provenienza::sala(9), 3},
                                                   {Provenienza::strada(40), 4}};
    for (const auto& [p, g] : stecche) {
        s.provenienza = p;
        EXPECT_EQ(gruppoStecca(s), g);
    }
    Volto v;
    const std::pair<Volto::Provenienza, int> volti[] = {
        {Volto::Provenienza::gratis(), 0}, {Volto::Provenienza::livello(12), 1}, {Volto::Provenienza::monete(900), 2},
        {Volto::Provenienza::diamanti(30), 3}, {Volto::Provenienza::scrigno(), 4}};
    for (const auto& [p, g] : volti) {
        v.provenienza = p;
        EXPECT_EQ(gruppoVolto(v), g);
    }
    // Every catalogue cue and face falls in one of the five groups.
    for (const auto& c : Negozio::stecche()) EXPECT_LT(gruppoStecca(c), 5);
    // A hall index beyond the last hall names the last hall.
    EXPECT_EQ(salaStecca(99), salaStecca(9));
    EXPECT_FALSE(salaStecca(0).isEmpty());
}

// Seconds are rounded up, so the clock shows zero only when no time is left: 0.2 gives 0:00:01,
// 14399.5 gives 4:00:00 and 14398.5 gives 3:59:59. Negative and NaN input must read as zero.
TEST(ContiNegozio, OrologioDelRegalo) {
    const std::pair<double, const char*> casi[] = {
        {14400, "4:00:00"}, {0.2, "0:00:01"}, {1, "0:00:01"}, {0, "0:00:00"},
        {4 * 3600 - 0.5, "4:00:00"}, {3 * 3600 + 59 * 60 + 58.5, "3:59:59"}, {61, "0:01:01"},
        {-5, "0:00:00"}, {std::nan(""), "0:00:00"}};
    for (const auto& [s, t] : casi) EXPECT_EQ(orologio(s), QString::fromUtf8(t)) << s;
}

// A code is ready from four letters or digits; spaces, dashes, quotes and backslashes do not
// count, so "AB-C" has three and "AB-CD" four. Characters outside the basic plane count once,
// though QString stores each as two units: the three double-struck letters fill five units and
// still are not enough.
TEST(ContiNegozio, CodicePronto) {
    const std::pair<const char*, bool> casi[] = {
        {"", false},      {"ABC", false},      {"ABCD", true},      {"AB-C", false},  {"AB-CD", true},
        {"12 3", false},  {"1234", true},      {"ÀÉÎÕ", true},      {"日本語", false}, {"日本語字", true},
        {"----", false},  {"\"AB\\CD\"", true}, {"𝔸𝔹ℂ", false},      {"𝔸𝔹ℂ𝔻", true}};
    for (const auto& [c, atteso] : casi) EXPECT_EQ(codicePronto(QString::fromUtf8(c)), atteso) << c;
}

// The pile of coins starts at 2, grows by one for each step and stops at four entries, 2 to 5.
// From step 5 on the pile no longer grows in number but is drawn at 1.12 of its size. The heap of
// diamonds stops at six.
TEST(ContiNegozio, FigureDeiPacchi) {
    EXPECT_EQ(pilaMonete(1), (std::vector<int>{2}));
    EXPECT_EQ(pilaMonete(4), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(pilaMonete(5), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(pilaMonete(8), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(scalaPila(4), 1.0);
    EXPECT_EQ(scalaPila(5), 1.12);
    EXPECT_EQ(scalaPila(8), 1.12);
    EXPECT_EQ(diamantiMucchio(1), 1);
    EXPECT_EQ(diamantiMucchio(6), 6);
    EXPECT_EQ(diamantiMucchio(10), 6);
}

// The valid indexes run from 0 to n - 1. The bound is taken from the theme list itself, so adding
// a theme does not break the test.
TEST(ContiNegozio, PanniFuoriDallaLista) {
    const auto n = static_cast<int64_t>(Tema::tutti().size());
    EXPECT_TRUE(pannoEsiste(0));
    EXPECT_TRUE(pannoEsiste(n - 1));
    EXPECT_FALSE(pannoEsiste(n));
    EXPECT_FALSE(pannoEsiste(-1));
}

TEST(ContiNegozio, NavigazioneDellaPaginaDiPagamento) {
    using N = Navigazione;
    // The two flags tell whether the navigation is in the main frame and whether a return has
    // already been handled.
    struct Caso {
        const char* indirizzo;
        bool principale, finita;
        N attesa;
    };
    // The return is looked for before the scheme is judged, so http is accepted for /gioco/pagato
    // but cancelled for /altro on the same host. A return needs the main frame, the host with or
    // without www, and a path that starts with /gioco/; a path that goes on from there with
    // "pagato" means paid, the others abandoned.
    const Caso casi[] = {
        // The returns to the maker's host, in the main frame or a new window.
        {"https://vantello.it/gioco/pagato", true, false, N::pagato},
        {"https://vantello.it/gioco/pagato?sessione=cs_1", true, false, N::pagato},
        {"https://www.vantello.it/gioco/pagato", true, false, N::pagato},
        {"https://vantello.it/gioco/pagato-davvero/ancora", true, false, N::pagato},
        {"https://vantello.it/gioco/annullato", true, false, N::abbandonato},
        {"https://vantello.it/gioco/", true, false, N::abbandonato},
        {"http://vantello.it/gioco/pagato", true, false, N::pagato},
        // Only once: a second return is cancelled and ignored.
        {"https://vantello.it/gioco/pagato", true, true, N::annulla},
        {"https://vantello.it/gioco/annullato", true, true, N::annulla},
        // Not returns: judged by the scheme alone.
        {"https://vantello.it/gioco", true, false, N::permetti},
        {"https://vantello.it/altro/gioco/pagato", true, false, N::permetti},
        {"https://vantello.it/gioco/pagato", false, false, N::permetti},
        {"https://negozio.vantello.it/gioco/pagato", true, false, N::permetti},
        {"https://VANTELLO.IT/gioco/pagato", true, false, N::pagato},  // hosts arrive in lower case
        {"https://vantello.it.altro.com/gioco/pagato", true, false, N::permetti},
        {"http://vantello.it/altro", true, false, N::annulla},
        {"https://checkout.stripe.com/c/pay/cs_1", true, false, N::permetti},
        {"HTTPS://checkout.stripe.com/c/pay/cs_1", true, false, N::permetti},
        {"http://checkout.stripe.com/c/pay/cs_1", true, false, N::annulla},
        {"about:blank", true, false, N::permetti},
        {"about:blank", false, true, N::permetti},
        {"blob:https://checkout.stripe.com/1234", false, false, N::permetti},
        {"data:text/html,ciao", false, false, N::permetti},
        {"mailto:aiuto@vantello.it", true, false, N::annulla},
        {"javascript:alert(1)", true, false, N::annulla},
        {"file:///etc/passwd", true, false, N::annulla},
        {"brontavia://paga", true, false, N::annulla},
        {"", true, false, N::annulla},
    };
    for (const auto& c : casi)
        EXPECT_EQ(naviga(QUrl(QString::fromUtf8(c.indirizzo)), c.principale, c.finita), c.attesa)
            << c.indirizzo << " principale " << c.principale << " finita " << c.finita;
    // New windows go to the browser only over https.
    EXPECT_TRUE(nelBrowser(QUrl("https://stripe.com/legal")));
    // Plain http, a mail address and an empty URL must all be turned away.
    EXPECT_FALSE(nelBrowser(QUrl("http://stripe.com/legal")));
    EXPECT_FALSE(nelBrowser(QUrl("mailto:a@b.it")));
    EXPECT_FALSE(nelBrowser(QUrl()));
}
