/*
 * Drives the scene's short effects by hand: each test starts one, moves time on with avanza and
 * then looks at the anchors and the sprites they hold. No real clock is involved, so particle
 * counts, positions and lifetimes can be checked exactly or within a small tolerance. Randomness
 * comes from a seed kept in the scene, which makes two fresh scenes given the same calls agree.
 * The camera shake and the queued steps of the victory show are followed in the same way, next to
 * the anchors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ScenaTavolo.h"
#include "aiuto.h"

namespace {
int conta(const ScenaTavolo& s, FiguraSprite f) {
    int n = 0;
    for (const auto& a : s.ancore())
        for (const auto& sp : a->sprite) n += sp->figura == f;
    return n;
}
}  // namespace

TEST(Effetti, particellePerForza) {
    struct Caso { double forza; int sbuffi, scintille, stelle; bool lampo; };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The counts fit whole parts of 4 + 5f, 3 + 5f and 10 + 8f, with f limited to 0..1 and NaN
    // taken as 0: at 0.55 they are 6.75, 5.75 and 14.4, hence 6, 5 and 14. The flash needs more
    // than 0.55, so that row has none.
    const Caso casi[] = {{0, 4, 3, 10, false}, {1, 9, 8, 18, true}, {0.55, 6, 5, 14, false},
                         {nan, 4, 3, 10, false}, {-3, 4, 3, 10, false}, {7, 9, 8, 18, true}};
    for (const auto& c : casi) {
        ScenaTavolo s;
        s.effettoColpo({0, 0}, 0, c.forza);
        EXPECT_EQ(conta(s, FiguraSprite::sbuffo), c.sbuffi) << c.forza;
        EXPECT_EQ(conta(s, FiguraSprite::onda), c.lampo ? 1 : 0) << c.forza;
        // Each effect gets its own scene because they share sprite kinds: stars or rings left by
        // one would be counted for the next.
        ScenaTavolo u;
        u.scintillaUrto({0, 0}, c.forza);
        EXPECT_EQ(conta(u, FiguraSprite::stellina), c.scintille) << c.forza;
        EXPECT_EQ(conta(u, FiguraSprite::luce), 1);
        ScenaTavolo b;
        b.effettoSpaccata({0, 0}, c.forza);
        EXPECT_EQ(conta(b, FiguraSprite::stellina), c.stelle) << c.forza;
        EXPECT_EQ(conta(b, FiguraSprite::onda), 2);
    }
}

TEST(Effetti, lampoAppenaSopra055) {
    ScenaTavolo s;
    s.effettoColpo({0, 0}, 0, 0.56);
    ASSERT_EQ(conta(s, FiguraSprite::onda), 1);
    // Here k = (0.56 − 0.55) / 0.45 = 0.0222, so the expected scale is 1.3 + 1.6 × 0.0222 =
    // 1.3356.
    s.avanza(0.5);
    // The ring grew to about 1.3 (its final scale with k ≈ 0.02).
    for (const auto& a : s.ancore())
        for (const auto& sp : a->sprite)
            if (sp->figura == FiguraSprite::onda) { EXPECT_NEAR(sp->scala, 1.3 + 1.6 * (0.01 / 0.45), 1e-3); }
}

TEST(Effetti, semiRipetibili) {
    ScenaTavolo a, b;
    EXPECT_EQ(a.semeEffetti, 1u);
    a.scintillaUrto({0.1, 0.2}, 0.5);
    b.scintillaUrto({0.1, 0.2}, 0.5);
    EXPECT_EQ(a.semeEffetti, 2u);
    a.avanza(0.2);
    b.avanza(0.2);
    ASSERT_EQ(a.ancore().size(), b.ancore().size());
    for (size_t i = 0; i < a.ancore().front()->sprite.size(); ++i) {
        EXPECT_EQ(a.ancore().front()->sprite[i]->pos, b.ancore().front()->sprite[i]->pos);
        EXPECT_EQ(a.ancore().front()->sprite[i]->giro, b.ancore().front()->sprite[i]->giro);
    }
    // Anchors remove themselves after their lifetime.
    a.avanza(0.6);
    EXPECT_TRUE(a.ancore().empty());
}

TEST(Effetti, scossaDellaCamera) {
    ScenaTavolo s;
    const QVector3D ferma = s.camera()->posizione();
    s.scossa(1);
    double massimoX = 0, massimoY = 0;
    for (int i = 0; i < 40; ++i) {
        s.avanza(0.005);
        massimoX = std::max(massimoX, double(std::abs(s.pivotCamera().x())));
        massimoY = std::max(massimoY, double(std::abs(s.pivotCamera().y())));
    }
    EXPECT_LE(massimoX, 0.011 + 1e-6);
    EXPECT_LE(massimoY, 0.008 + 1e-6);
    // The upper limits alone would also pass for a camera that never moved; this shows that the
    // shake took place.
    EXPECT_GT(massimoX, 0.005);
    s.avanza(0.2);
    EXPECT_EQ(s.pivotCamera(), QVector3D());
    EXPECT_EQ(s.camera()->posizione(), ferma);
}

TEST(Effetti, togliEffettiLasciaLaScossa) {
    ScenaTavolo s;
    s.effettoSpaccata({0, 0}, 1);
    s.avanza(0.1);
    EXPECT_FALSE(s.ancore().empty());
    s.togliEffetti();
    EXPECT_TRUE(s.ancore().empty());
    // The break starts the shake itself. It lives in the regista under the camera and the key
    // "scossa", not in an anchor, so clearing the anchors does not stop it.
    EXPECT_TRUE(s.regista().haChiave(s.camera(), "scossa"));
}

TEST(Vittoria, conteggiESemi) {
    ScenaTavolo s;
    s.festaVittoria();
    EXPECT_EQ(s.passiVittoriaInAttesa(), 29);
    s.avanza(2.12);
    EXPECT_GE(s.passiVittoriaInAttesa(), 1);  // the last burst starts after 2.125 s
    s.avanza(0.07);
    EXPECT_EQ(s.passiVittoriaInAttesa(), 0);
    s.avanza(2.0);
    EXPECT_EQ(s.spriteCreati(), 1271);
    // A new scene's seed is 1, so the whole show moves it on by 70.
    EXPECT_EQ(s.semeEffetti, 71u);
    s.avanza(0.1);
    EXPECT_TRUE(s.ancore().empty());
}

TEST(Vittoria, togliEffettiCancellaIPassiInAttesa) {
    ScenaTavolo s;
    s.festaVittoria();
    s.avanza(0.5);
    const long fatti = s.spriteCreati();
    EXPECT_GT(fatti, 0);
    s.togliEffetti();
    EXPECT_EQ(s.passiVittoriaInAttesa(), 0);
    // Three more seconds pass the time of the last burst, 2.125 s. The sprite total counts
    // creations and does not fall on removal, so an unchanged value means that no cancelled step
    // ran.
    s.avanza(3);
    EXPECT_EQ(s.spriteCreati(), fatti);
    EXPECT_TRUE(s.ancore().empty());
}

TEST(Vittoria, festaBucaSempreUguale) {
    ScenaTavolo s;
    std::vector<int> chiamate;
    s.allaBuca = [&](int n) { chiamate.push_back(n); };
    s.provaFesta();
    EXPECT_EQ(chiamate, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(s.ancore().size(), 6u);
    for (const auto& a : s.ancore()) {
        EXPECT_FALSE(a->effetto);              // togliEffetti leaves it
        EXPECT_EQ(a->sprite.size(), 13u);      // glow, ring, 11 stars
    }
    s.togliEffetti();
    EXPECT_EQ(s.ancore().size(), 6u);
    // The same ball at any corner pocket draws the same stars; another ball does not.
    auto stelle = [](ScenaTavolo& t, QVector3D punto, int numero) {
        t.festaBuca(punto, numero);
        t.avanza(0.5);
        std::vector<QVector3D> p;
        for (const auto& sp : t.ancore().back()->sprite) p.push_back(sp->pos);
        return p;
    };
    ScenaTavolo a, b, c;
    const auto uno = stelle(a, QVector3D(1.008f, 0, -0.513f), 7);
    // The two points are opposite corners, so equal lists also show that pos is measured from the
    // anchor and not from the table.
    EXPECT_EQ(uno, stelle(b, QVector3D(-1.008f, 0, 0.513f), 7));
    EXPECT_NE(uno, stelle(c, QVector3D(1.008f, 0, -0.513f), 6));
    ScenaTavolo senza;
    senza.festaBuca(QVector3D(0, 0, 0), 3);  // no callback set: still shown
    EXPECT_EQ(senza.ancore().size(), 1u);
}
