/*
 * Checks the static helpers behind the scene: colour arithmetic, tuning numbers read from the
 * environment, cached or drawn pictures, materials and the pieces of a cue. The tuning tests set a
 * variable of the whole process, call the reader, compare the number it returns, and then remove
 * the variable so that later tests start without it. Where a refused value must be reported,
 * stderr is captured around the call. The last test also builds a scene, to show that refused
 * values leave it on its defaults.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ScenaTavolo.h"

TEST(Colori, vivaceAlzaLaSaturazione) {
    // The expected numbers fit spreading each channel away from the mean, 0.2467, by 1.22 and then
    // scaling by 0.95: green gives (0.2467 + 1.22 × 0.2133) × 0.95 = 0.4816, and red would come
    // out at about −0.017.
    const Terna v = ScenaTavolo::vivace({0.03, 0.46, 0.25}, 0.95);
    EXPECT_NEAR(v[0], 0, 1e-12);  // below 0, raised to 0
    EXPECT_NEAR(v[1], 0.4816, 1e-4);
    EXPECT_NEAR(v[2], 0.2382, 1e-4);
    const Terna pieno = ScenaTavolo::vivace({0.02, 0.42, 0.64}, 1);
    EXPECT_LE(pieno[2], 1.0);
}

TEST(Colori, tintaLegno) {
    // The results fit 0.95 × channel / base, with {0.42, 0.22, 0.1} as the base, kept between 0.12
    // and 1: red 1.40 is cut to 1, green is 0.95 × 0.045 / 0.22 = 0.1943, blue 0.114 is raised to
    // 0.12.
    const Terna t = ScenaTavolo::tintaLegno({0.62, 0.045, 0.012});
    EXPECT_NEAR(t[0], 1, 1e-12);
    EXPECT_NEAR(t[1], 0.1943, 1e-4);
    EXPECT_NEAR(t[2], 0.12, 1e-12);
    const Terna base = ScenaTavolo::tintaLegno({0.42, 0.22, 0.1});
    for (double c : base) EXPECT_NEAR(c, 0.95, 1e-12);
}

TEST(Colori, tappetoRuotaLaTinta) {
    // A pure green cloth (hue 1/3): the carpet's hue is 1/3 + 0.56, saturation limited
    // to 0.8, brightness 0.3.
    const Terna c = ScenaTavolo::coloreTappeto({0, 1, 0});
    // In HSV the brightness is the largest channel and the saturation is (max − min) / max, so 0.3
    // and 0.8 mean a smallest channel of 0.06.
    const double mx = std::max({c[0], c[1], c[2]}), mn = std::min({c[0], c[1], c[2]});
    EXPECT_NEAR(mx, 0.3, 1e-12);
    EXPECT_NEAR((mx - mn) / mx, 0.8, 1e-12);
    EXPECT_GT(c[0], c[1]);  // hue ≈ 0.893: a magenta-red
    // A grey cloth has no saturation: raised to 0.55.
    const Terna g = ScenaTavolo::coloreTappeto({0.5, 0.5, 0.5});
    const double gx = std::max({g[0], g[1], g[2]}), gn = std::min({g[0], g[1], g[2]});
    EXPECT_NEAR((gx - gn) / gx, 0.55, 1e-12);
}

TEST(Colori, kelvinCaldoEFreddo) {
    const QColor caldo = ScenaTavolo::coloreKelvin(3000), neutro = ScenaTavolo::coloreKelvin(6200);
    EXPECT_GT(caldo.redF(), caldo.blueF() + 0.3);
    EXPECT_NEAR(neutro.redF(), 1, 1e-6);
    EXPECT_GT(neutro.blueF(), 0.9);
}

TEST(Taratura, soloNumeriInteri) {
    struct Caso { const char* testo; double atteso; };
    // A null text stands for an unset variable. The whole text must be a finite number: a leading
    // space or a trailing x is refused, 6e1 is read as 60, and nan, inf and the overflowing 1e999
    // give the default.
    const Caso casi[] = {{nullptr, 52}, {"", 52}, {" 60", 52}, {"60x", 52}, {"60", 60}, {"6e1", 60},
                         {"nan", 52}, {"inf", 52}, {"1e999", 52}};
    for (const auto& c : casi) {
        if (c.testo) setenv("PV_SPOT", c.testo, 1);
        else unsetenv("PV_SPOT");
        EXPECT_EQ(ScenaTavolo::taratura("PV_SPOT", 52), c.atteso) << (c.testo ? c.testo : "(assente)");
    }
    unsetenv("PV_SPOT");
}

TEST(Foto, mancanteNonResta) {
    EXPECT_TRUE(ScenaTavolo::fotoCache(QStringLiteral("nessuna_foto")).isNull());
    // A failed load must leave no entry in the cache, and asking again gives a null image again.
    EXPECT_FALSE(ScenaTavolo::inCache(QStringLiteral("nessuna_foto")));
    EXPECT_TRUE(ScenaTavolo::fotoCache(QStringLiteral("nessuna_foto")).isNull());
}

TEST(Figure, macchiaESprite) {
    const QImage& m = ScenaTavolo::macchiaOmbra();
    EXPECT_EQ(m.size(), QSize(128, 128));
    EXPECT_NEAR(qAlpha(m.pixel(64, 64)) / 255.0, 0.62, 0.02);
    EXPECT_EQ(qAlpha(m.pixel(0, 0)), 0);
    EXPECT_EQ(ScenaTavolo::figura(FiguraSprite::luce).size(), QSize(64, 64));
    EXPECT_EQ(ScenaTavolo::figura(FiguraSprite::stellina).size(), QSize(128, 128));
    EXPECT_EQ(ScenaTavolo::figura(FiguraSprite::onda).size(), QSize(256, 256));
    EXPECT_EQ(ScenaTavolo::figura(FiguraSprite::sbuffo).size(), QSize(64, 64));
    // The star's tips reach radius 62 on the axes.
    EXPECT_GT(qAlpha(ScenaTavolo::figura(FiguraSprite::stellina).pixel(64, 20)), 200);
}

TEST(Materiali, pbrNscolEMoneta) {
    const MaterialePbr m = Materiali::pbr(QVariant::fromValue(QColor(Qt::red)), 0.3, 1);
    EXPECT_EQ(m.contenuto.value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(m.ruvido, 0.3);
    EXPECT_EQ(m.metallo, 1);
    const QColor c = Materiali::nscol(0.85, 0.6, 0.18);
    EXPECT_NEAR(c.redF(), 0.85, 1e-3);
    EXPECT_NEAR(c.blueF(), 0.18, 1e-3);
    EXPECT_EQ(c.alphaF(), 1);
    const QImage& faccia = Materiali::facciaMoneta();
    EXPECT_EQ(faccia.size(), QSize(256, 256));
    EXPECT_EQ(&faccia, &Materiali::facciaMoneta());  // drawn once
    EXPECT_EQ(qAlpha(faccia.pixel(2, 2)), 0);         // outside the disc
    // The face star's colour at the centre, the gold rim near the edge.
    const QColor centro = faccia.pixelColor(128, 256 - 126);
    EXPECT_NEAR(centro.redF(), 0.99, 0.02);
    EXPECT_NEAR(centro.greenF(), 0.82, 0.02);
    // QImage rows run downward, so 256 − 26 is row 230, 102 pixels below the middle row 128.
    const QColor anello = faccia.pixelColor(128, 256 - 26);
    EXPECT_NEAR(anello.redF(), 0.75, 0.03);
}

TEST(Stecche3D, nodo) {
    QObject proprietario;
    const auto pezzi = Stecche::nodo({0x2B0D0A, 0xE2461F, 0xDCC193}, &proprietario);
    // The list runs from tip to butt. front() and back() need it not to be empty, so a wrong size
    // ends the test here.
    ASSERT_EQ(pezzi.size(), 6);
    // Tip at the origin, butt at 1.45 m along x.
    const auto* punta = static_cast<PezzoTavolo*>(pezzi.front());
    const auto* fondo = static_cast<PezzoTavolo*>(pezzi.back());
    EXPECT_NEAR(punta->geometria->boundsMin().x(), 0, 1e-6);
    EXPECT_NEAR(fondo->geometria->boundsMax().x(), 1.45, 1e-6);
    EXPECT_NEAR(fondo->geometria->boundsMax().y(), 0.0146, 1e-6);
    EXPECT_EQ(Stecche::nodo({1, 2}, &proprietario).size(), 6);  // short list: the first cue's colours
}

TEST(Taratura, fuoriDallIntervalloIgnorataConUnaRiga) {
    struct Caso {
        const char* nome;
        const char* testo;
        double predefinito, atteso;
        bool riga;
    };
    const Caso casi[] = {
        {"PV_AMB", "1e308", 0.6, 0.6, true},   {"PV_AMB", "-0.5", 0.6, 0.6, true},  {"PV_AMB", "6", 0.6, 6, false},
        {"PV_AMB", "0", 0.6, 0, false},        {"PV_VIGN", "1e308", 0.1, 0.1, true}, {"PV_VIGN", "1", 0.1, 1, false},
        {"PV_VIGN", "1.01", 0.1, 0.1, true},   {"PV_ESP", "-40", 0, 0, true},        {"PV_GRADI", "500", 6200, 6200, true},
        {"PV_GRADI", "3000", 6200, 3000, false}, {"PV_CONO2", "181", 96, 96, true},  {"PV_TAPPETO", "2", 0.22, 0.22, true},
        // Not a number at all: the default, silently, as before.
        {"PV_AMB", "tanto", 0.6, 0.6, false},
    };
    for (const auto& c : casi) {
        setenv(c.nome, c.testo, 1);
        testing::internal::CaptureStderr();
        const double v = ScenaTavolo::taratura(c.nome, c.predefinito);
        const std::string righe = testing::internal::GetCapturedStderr();
        EXPECT_EQ(v, c.atteso) << c.nome << "=" << c.testo;
        if (c.riga) {
            EXPECT_EQ(std::count(righe.begin(), righe.end(), '\n'), 1) << righe;
            // rfind with start 0 can match only at the beginning, so the line must start with, for
            // example, "PV_AMB=1e308 ignorato".
            EXPECT_EQ(righe.rfind(std::string(c.nome) + "=" + c.testo + " ignorato", 0), 0u) << righe;
        } else {
            EXPECT_EQ(righe, "") << c.nome << "=" << c.testo;
        }
        unsetenv(c.nome);
    }

    // The scene built under such values keeps its defaults, and says each once only though
    // it reads them more than once.
    setenv("PV_AMB", "1e300", 1);
    // The table above expects a line for each of two refused PV_AMB texts, so the name alone does
    // not silence the message. 1e300 does not appear in that table, so its line is still due.
    setenv("PV_VIGN", "1e300", 1);
    testing::internal::CaptureStderr();
    {
        ScenaTavolo s;
        EXPECT_EQ(s.intensitaAmbiente(), 1);
        EXPECT_EQ(s.vignettatura(), 0.1);
        EXPECT_EQ(ScenaTavolo::taratura("PV_AMB", 0.6), 0.6);
    }
    const std::string righe = testing::internal::GetCapturedStderr();
    unsetenv("PV_AMB");
    unsetenv("PV_VIGN");
    EXPECT_EQ(std::count(righe.begin(), righe.end(), '\n'), 2) << righe;
    EXPECT_NE(righe.find("PV_AMB=1e300 ignorato"), std::string::npos) << righe;
    EXPECT_NE(righe.find("PV_VIGN=1e300 ignorato"), std::string::npos) << righe;
}
