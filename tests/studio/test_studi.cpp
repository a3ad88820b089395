// Studios made on demand: one at a time, let go when idle, never while in use.
#include <gtest/gtest.h>

#include "BancoFinestra.h"
#include "StudioFoto.h"

namespace {

// A stand-in studio that counts how many exist.
struct Contato {
    static inline int vivi = 0;
    Contato() { ++vivi; }
    ~Contato() { --vivi; }
};

StudioAlBisogno<Contato>::Fabbrica fabbrica(int& fatti) {
    return [&fatti] {
        ++fatti;
        return std::make_unique<Contato>();
    };
}

}  // namespace

TEST(StudioAlBisogno, MadeOnceForAPictureSeriesAndLetGoWhenIdle) {
    int fatti = 0;
    StudioAlBisogno<Contato> studio(fabbrica(fatti));
    EXPECT_FALSE(studio.presente());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(studio.usa([](Contato&) { return 7; }), 7);
    EXPECT_EQ(fatti, 1);
    EXPECT_TRUE(studio.presente());
    ASSERT_TRUE(aspetta([&] { return !studio.presente(); }, 10 * riposoStudio::attesa));
    EXPECT_EQ(Contato::vivi, 0);
    studio.usa([](Contato&) {});
    EXPECT_EQ(fatti, 2);
    ASSERT_TRUE(aspetta([&] { return Contato::vivi == 0; }, 10 * riposoStudio::attesa));
}

TEST(StudioAlBisogno, ANewStudioSendsTheIdleOnesAwayButNotOneInUse) {
    int fattiA = 0, fattiB = 0, fattiC = 0;
    StudioAlBisogno<Contato> a(fabbrica(fattiA)), b(fabbrica(fattiB)), c(fabbrica(fattiC));
    a.usa([](Contato&) {});
    // b is made while a stands idle: a goes first, so only one is ever there.
    b.usa([&](Contato&) {
        EXPECT_FALSE(a.presente());
        EXPECT_EQ(Contato::vivi, 1);
        // c is made while b is at work: b stays.
        c.usa([&](Contato&) { EXPECT_TRUE(b.presente()); });
        EXPECT_TRUE(b.presente());
    });
    EXPECT_EQ(Contato::vivi, 2);
    ASSERT_TRUE(aspetta([&] { return Contato::vivi == 0; }, 10 * riposoStudio::attesa));
}
