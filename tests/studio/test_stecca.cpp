// The cue's wide picture, headless: drawn where nothing renders, and kept.
#include <gtest/gtest.h>

#include "FotoStecca.h"

TEST(Stecche3D, immagine) {
    // The picture is kept: the same list gives the same picture.
    const QImage a = Stecche::immagine({0x3A1C10, 0x111111, 0xDBBD85});
    EXPECT_EQ(a.size(), QSize(2900, 180));
    EXPECT_EQ(a.cacheKey(), Stecche::immagine({0x3A1C10, 0x111111, 0xDBBD85}).cacheKey());
}
