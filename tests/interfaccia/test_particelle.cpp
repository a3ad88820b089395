// The particles as functions of time: nothing before the start, the same picture for the
// same moment, the steady middle of a burst, the fades and the expiry, the edge band.
#include <gtest/gtest.h>

#include <algorithm>

#include "Particelle.h"

namespace {
const QSizeF tela(800, 600);

bool uguali(const std::vector<Particelle::Coriandolo>& a, const std::vector<Particelle::Coriandolo>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].centro != b[i].centro || a[i].angolo != b[i].angolo || a[i].opacita != b[i].opacita ||
            a[i].larghezza != b[i].larghezza || a[i].colore != b[i].colore)
            return false;
    return true;
}
}  // namespace

TEST(Coriandoli, NullaPrimaDellInizioNeSenzaPezzi) {
    for (double t : {-1.0, 0.0}) {
        EXPECT_TRUE(Particelle::coriandoli(t, 110, tela).empty()) << t;
        EXPECT_TRUE(Particelle::scintille(t, tela).empty()) << t;
    }
    EXPECT_TRUE(Particelle::coriandoli(1.0, 0, tela).empty());
    EXPECT_TRUE(Particelle::scintilleBordo(100.0, 0, tela).empty());
}

TEST(Coriandoli, LoStessoIstanteLaStessaFigura) {
    for (double t : {0.1, 0.2, 1.3, 4.6}) EXPECT_TRUE(uguali(Particelle::coriandoli(t, 110, tela), Particelle::coriandoli(t, 110, tela))) << t;
    EXPECT_FALSE(uguali(Particelle::coriandoli(1.3, 110, tela), Particelle::coriandoli(1.4, 110, tela)));
}

TEST(Coriandoli, InVoloTuttiFraLaPartenzaELaFine) {
    // Between 0.35 s and 4.5 s every bit has set off and none has expired.
    for (double t : {0.351, 1.0, 3.0, 4.49}) EXPECT_EQ(Particelle::coriandoli(t, 110, tela).size(), 110u) << t;
    const auto presto = Particelle::coriandoli(0.1, 110, tela);
    EXPECT_GT(presto.size(), 0u);
    EXPECT_LT(presto.size(), 110u);
    // Palette in order, later bits over earlier ones.
    const auto tutti = Particelle::coriandoli(1.0, 110, tela);
    for (size_t i = 0; i < tutti.size(); ++i) EXPECT_EQ(tutti[i].colore, int(i % 6));
}

TEST(Coriandoli, OpachiPoiSvanisconoEScadono) {
    for (const auto& c : Particelle::coriandoli(3.7, 110, tela)) EXPECT_DOUBLE_EQ(c.opacita, 1.0);
    // At 4.45 s every bit is between 4.1 and 4.45 s old: fading linearly towards 4.5.
    for (const auto& c : Particelle::coriandoli(4.45, 110, tela)) {
        EXPECT_GT(c.opacita, (4.5 - 4.45) / 0.8 - 1e-9);
        EXPECT_LE(c.opacita, (4.5 - 4.1) / 0.8 + 1e-9);
    }
    EXPECT_FALSE(Particelle::coriandoli(4.6, 110, tela).empty());
    EXPECT_TRUE(Particelle::coriandoli(Particelle::fineCoriandoli, 110, tela).empty());
    for (const auto& c : Particelle::coriandoli(1.0, 110, tela)) {
        EXPECT_GE(c.larghezza, 7);
        EXPECT_LT(c.larghezza, 14);
        EXPECT_GE(c.altezza, 4);
        EXPECT_LT(c.altezza, 9);
    }
}

TEST(Scintille, SalgonoESiSpengono) {
    const auto s = Particelle::scintille(0.5, tela);
    EXPECT_FALSE(s.empty());
    for (const auto& x : s) {
        EXPECT_GT(x.dissolvenza, 0);
        EXPECT_LE(x.dissolvenza, 1);
        EXPECT_GE(x.raggio, 3);
        EXPECT_LT(x.raggio, 9);
    }
    EXPECT_FALSE(Particelle::scintille(2.2, tela).empty());
    EXPECT_TRUE(Particelle::scintille(Particelle::fineScintille, tela).empty());
}

TEST(ScintilleBordo, NellaFasciaDeiBordi) {
    const QSizeF area(500, 300);
    int accese = 0;
    for (double T = 8.0e8; T < 8.0e8 + 10; T += 0.37) {
        for (const auto& l : Particelle::scintilleBordo(T, 40, area)) {
            ++accese;
            const double x = l.centro.x(), y = l.centro.y();
            const double dentro = std::min({y, area.height() - y, x, area.width() - x});
            // On its own side the sparkle lies 6 to 32 points in; another edge may be nearer
            // only at a corner.
            const bool fascia = (y >= 6 - 1e-9 && y <= 32 + 1e-9) || (area.height() - y >= 6 - 1e-9 && area.height() - y <= 32 + 1e-9) ||
                                (x >= 6 - 1e-9 && x <= 32 + 1e-9) || (area.width() - x >= 6 - 1e-9 && area.width() - x <= 32 + 1e-9);
            EXPECT_TRUE(fascia) << x << "," << y;
            EXPECT_GE(dentro, 0);
            EXPECT_GT(l.raggio, 0.5);
            EXPECT_LE(l.raggio, 13 * l.impulso + 1e-9);
        }
    }
    EXPECT_GT(accese, 0);
}

TEST(Puntini, GliStessiPerLaStessaTela) {
    const auto a = Particelle::puntini(QSizeF(1600, 1000));
    ASSERT_EQ(a.size(), 1400u);
    EXPECT_EQ(a, Particelle::puntini(QSizeF(1600, 1000)));
    for (const QPointF& p : a) {
        EXPECT_GE(p.x(), 0);
        EXPECT_LT(p.x(), 1600);
        EXPECT_GE(p.y(), 0);
        EXPECT_LT(p.y(), 1000);
    }
}
