// Crediting prizes.
#include <gtest/gtest.h>

#include "Aiuto.h"

TEST(Incassa, SteccheGiaPosseduteDiventanoMonete) {
    Profilo p;
    p.stecche = {"bar", "acero", "carbonio"};
    // A cue already owned is paid out in coins, which also count as earned: acero gives 100 and
    // carbonio 300, and the list does not grow.
    p.incassa(Premio::stecca("acero"));
    EXPECT_EQ(p.monete, 400);
    EXPECT_EQ(p.statistiche.moneteGuadagnate, 100);
    p.incassa(Premio::stecca("carbonio"));
    EXPECT_EQ(p.monete, 700);
    EXPECT_EQ(p.stecche.size(), 3u);
    p.incassa(Premio::stecca("ebano"));
    EXPECT_EQ(p.stecche.back(), "ebano");
    // Winning a cue adds it to the list but does not put it in the player's hand.
    EXPECT_EQ(p.steccaScelta, "bar");
    // An id outside the catalogue is stored; a second one pays what "bar" is worth: 0.
    p.incassa(Premio::stecca("inventata"));
    EXPECT_EQ(p.stecche.back(), "inventata");
    p.incassa(Premio::stecca("inventata"));
    EXPECT_EQ(p.monete, 700);
}

TEST(Incassa, QuattroPezziMontanoLaStecca) {
    Profilo p;
    for (int i = 0; i < 3; ++i) p.incassa(Premio::pezzo("drago"));
    EXPECT_EQ(p.pezzi.at("drago"), 3);
    EXPECT_EQ(p.pezziMancanti("drago"), 1);
    // The fourth piece turns the set into the cue and removes the piece entry altogether, instead
    // of leaving a count of 4 or 0.
    p.incassa(Premio::pezzo("drago"));
    EXPECT_FALSE(p.pezzi.count("drago"));
    EXPECT_EQ(p.stecche.back(), "drago");
    EXPECT_EQ(p.pezziMancanti("drago"), 0);
    EXPECT_EQ(p.pezziMancanti("fenice"), 4);
    // Once the cue is owned, a further piece pays coins and does not start a new set.
    p.incassa(Premio::pezzo("drago"));
    EXPECT_EQ(p.monete, 300 + 200);
    // A piece of an owned coin cue priced 7000: 7000 / 4 / 4, each truncated.
    p.stecche.push_back("ambra");
    p.incassa(Premio::pezzo("ambra"));
    EXPECT_EQ(p.monete, 500 + 437);
}

TEST(Incassa, PanniMoneteDiamantiScrigniEVolti) {
    Profilo p;
    const Profilo nuovo;
    p.incassa(Premio::panno(0));
    EXPECT_EQ(p, nuovo);  // cloth 0 owned: 0 coins, no statistic
    p.incassa(Premio::panno(3));
    EXPECT_EQ(p.panni, (std::vector<int64_t>{0, 3}));
    p.incassa(Premio::panno(3));
    EXPECT_EQ(p.monete, 300 + 412);
    // Owning a new cloth does not select it, so the choice stays empty.
    EXPECT_FALSE(p.pannoScelto);

    Profilo q;
    q.incassa(Premio::monete(-50));
    // A negative amount is taken from the balance, 300 - 50 = 250, but does not lower the total of
    // coins earned.
    EXPECT_EQ(q.monete, 250);
    EXPECT_EQ(q.statistiche.moneteGuadagnate, 0);
    q.incassa(Premio::diamanti(3));
    EXPECT_EQ(q.diamanti, 3);
    EXPECT_EQ(q.statistiche.moneteGuadagnate, 0);

    Profilo r;
    r.incassa(Premio::scrigno(TipoScrigno::oro));
    // Crediting a chest changes nothing in the profile, so a caller cannot rely on this call to
    // keep it.
    EXPECT_EQ(r, nuovo);
    r.incassa(Premio::volto("zucca"));
    EXPECT_EQ(r.volti, std::vector<std::string>{"zucca"});
    r.incassa(Premio::volto("zucca"));
    r.incassa(Premio::volto("orso"));  // free for everybody
    // Both the repeated face and the free one pay 500, and the free one is not added to the list.
    EXPECT_EQ(r.monete, 300 + 500 + 500);
    EXPECT_EQ(r.volti.size(), 1u);
}

TEST(Incassa, NumeriDiPannoInesistentiNonPaganoNulla) {
    const Profilo nuovo;
    for (int64_t n : std::vector<int64_t>{-1, -100, 10, 1000}) {
        Profilo p;
        // With the number already in the list, the prize takes the path of an owned cloth. It must
        // pay nothing there and must leave the list as it is, for numbers outside 0..9.
        p.panni.push_back(n);  // even when a damaged list holds it
        Profilo prima = p;
        p.incassa(Premio::panno(n));
        EXPECT_EQ(p, prima) << n;
    }
}
