// The chest as data: its parts for each kind, the same every build; the opening posed at
// fixed moments and the idle motion; an opening asked for twice; the drawn textures and
// their plain-colour fallback; an export that fails says so.
#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "BancoFinestra.h"
#include "FotoScrigno.h"
#include "MaterialiScrigno.h"
#include "ModelloScrigno.h"

using Scrigno3D::Gruppo;
using Scrigno3D::Modello;
using Scrigno3D::Parte;

namespace {

int conta(const Modello& m, const std::string& nome, std::optional<Gruppo> gruppo = {}) {
    return int(std::count_if(m.parti().begin(), m.parti().end(), [&](const Parte& p) {
        return p.nome == nome && (!gruppo || p.gruppo == *gruppo);
    }));
}

TEST(Scrigno, PartsOfEachKind) {
    struct Caso { TipoScrigno tipo; int gemmeSciolte, fasce, rivettiCoperchio, gemmeCoperchio; };
    for (const Caso& c : {Caso{TipoScrigno::legno, 0, 2, 12, 0}, Caso{TipoScrigno::argento, 5, 3, 10, 3},
                          Caso{TipoScrigno::oro, 9, 3, 10, 5}}) {
        const Modello m(c.tipo);
        SCOPED_TRACE(tipoScrigno::raw(c.tipo));
        EXPECT_EQ(conta(m, "moneta", Gruppo::tesoro), 120);
        EXPECT_EQ(conta(m, "gemma", Gruppo::tesoro), c.gemmeSciolte);
        EXPECT_EQ(conta(m, "fascia"), c.fasce);
        // Two end frames and one band over each body band on the lid.
        EXPECT_EQ(conta(m, "fasciaCoperchio"), c.fasce + 2);
        // Eight rivets on each side band of the body, none on a centre band.
        EXPECT_EQ(conta(m, "rivetto", Gruppo::corpo), 16);
        EXPECT_EQ(conta(m, "rivetto", Gruppo::coperchio), c.rivettiCoperchio);
        EXPECT_EQ(conta(m, "gemma", Gruppo::coperchio), c.gemmeCoperchio);
        EXPECT_EQ(conta(m, "castone", Gruppo::coperchio), c.gemmeCoperchio);
        EXPECT_EQ(conta(m, "piede", Gruppo::radice), 4);
        EXPECT_EQ(conta(m, "montante"), 4);
        EXPECT_EQ(conta(m, "maniglia"), 2);
        // Rivets of the lid's side bands: six angles, the second one a gem on the rich
        // chests.
        for (const Parte& p : m.parti())
            if (p.nome == "rivetto" && p.gruppo == Gruppo::coperchio) {
                EXPECT_NEAR(std::abs(p.posizione.x()), 0.3, 1e-6);
            }
        // The centre band is wider than the side ones and carries no rivet.
        for (const Parte& p : m.parti())
            if (p.nome == "rivetto") { EXPECT_GT(std::abs(p.posizione.x()), 0.1); }
        EXPECT_FALSE(m.posa().tesoroVisibile);
        EXPECT_EQ(m.posa().angoloCoperchio, 0);
        // Every group is drawn, each in a handful of merged meshes.
        EXPECT_FALSE(m.pezziCorpo().isEmpty());
        EXPECT_FALSE(m.pezziCoperchio().isEmpty());
        EXPECT_LE(m.pezziTesoro().size(), 4);
    }
}

TEST(Scrigno, TheSameChestEveryBuildWhateverItIsFor) {
    const Modello a(TipoScrigno::oro), b(TipoScrigno::oro, true);
    ASSERT_EQ(a.parti().size(), b.parti().size());
    for (size_t i = 0; i < a.parti().size(); ++i) {
        EXPECT_EQ(a.parti()[i].nome, b.parti()[i].nome);
        EXPECT_EQ(a.parti()[i].posizione, b.parti()[i].posizione) << i;
    }
    // The coin mound is highest in the middle and stays inside the mouth.
    for (const Parte& p : a.parti())
        if (p.nome == "moneta") {
            EXPECT_LT(std::abs(p.posizione.x()), 0.43);
            EXPECT_LT(std::abs(p.posizione.z()), 0.25);
            EXPECT_GE(p.posizione.y(), 0.51 - 1e-6);
            EXPECT_LE(p.posizione.y(), 0.67 + 1e-6);
        }
}

TEST(Scrigno, TheOpeningPosedAtFixedMoments) {
    Modello m(TipoScrigno::argento);
    const std::vector<Scrigno3D::Volo> voli = m.preparaMonete();
    ASSERT_EQ(voli.size(), 18u);
    m.impostaFotogramma(0);
    EXPECT_EQ(m.posa().zRadice, 0);
    EXPECT_EQ(m.posa().yRadice, -0.32);
    EXPECT_FALSE(m.posa().tesoroVisibile);
    // The shake: half-way to the first turn, then half-way between the first two.
    EXPECT_NEAR(Modello::posaApertura(0.025, voli).zRadice, 0.025, 1e-12);
    EXPECT_NEAR(Modello::posaApertura(0.075, voli).zRadice, 0.05 + 0.5 * (-0.062 - 0.05), 1e-12);
    EXPECT_NEAR(Modello::posaApertura(0.425, voli).zRadice, 0.5 * -0.134, 1e-12);
    EXPECT_EQ(Modello::posaApertura(0.45, voli).zRadice, 0);
    // The treasure shows at 0.46 s with the lid still shut and the light still out.
    m.impostaFotogramma(0.46);
    EXPECT_TRUE(m.posa().tesoroVisibile);
    EXPECT_EQ(m.posa().angoloCoperchio, 0);
    EXPECT_EQ(m.posa().luceInterna, 0);
    EXPECT_NEAR(Modello::posaApertura(0.46 + 0.175, voli).luceInterna, 105, 1e-9);
    EXPECT_NEAR(Modello::posaApertura(0.91, voli).angoloCoperchio, -1.95, 1e-12);
    EXPECT_NEAR(Modello::posaApertura(0.91, voli).luceInterna, 210, 1e-12);
    // The lid overshoots a little on its way.
    EXPECT_GT(Modello::curvaCoperchio(0.8), 1);
    EXPECT_EQ(Modello::curvaCoperchio(1), 1);
    // Coin 0 fades in over 0.05 s from 0.58 s, then flies under gravity.
    const Scrigno3D::Volo& v = voli[0];
    EXPECT_EQ(Modello::posaApertura(0.57, voli).monete[0].opacita, 0);
    EXPECT_NEAR(Modello::posaApertura(0.46 + 0.12 + 0.025, voli).monete[0].opacita, 0.5, 1e-9);
    const auto volo = Modello::posaApertura(0.46 + 0.12 + 0.05 + 0.5, voli).monete[0];
    EXPECT_EQ(volo.opacita, 1);
    EXPECT_NEAR(volo.posizione.y(), v.partenza.y() + v.vy * 0.5 - 4.9 * 0.25, 1e-5);
    EXPECT_NEAR(volo.ax, 4.5, 1e-9);
    EXPECT_EQ(Modello::posaApertura(0.46 + 0.12 + v.durata + 0.06, voli).monete[0].opacita, 0);
    // Two exports fly the same coins.
    Modello altro(TipoScrigno::argento);
    const auto ancora = altro.preparaMonete();
    for (size_t i = 0; i < voli.size(); ++i) EXPECT_EQ(ancora[i].partenza, voli[i].partenza);
}

TEST(Scrigno, IdleMotion) {
    const auto a = Modello::posaAttesa(0);
    EXPECT_NEAR(a.posizioneRadice.y(), 0, 1e-9);
    EXPECT_NEAR(a.yRadice, -0.32, 1e-12);
    EXPECT_NEAR(Modello::posaAttesa(1.1).posizioneRadice.y(), 0.04, 1e-6);
    EXPECT_NEAR(Modello::posaAttesa(2.2).yRadice, -0.2, 1e-9);
    EXPECT_NEAR(Modello::posaAttesa(4.4).yRadice, -0.32, 1e-9);
    // The lid hops after 1.6 s: up 0.12 rad at 1.68 s, shut again at 1.8 s.
    EXPECT_EQ(Modello::posaAttesa(1.5).angoloCoperchio, 0);
    EXPECT_NEAR(Modello::posaAttesa(1.68).angoloCoperchio, -0.12, 1e-9);
    EXPECT_NEAR(Modello::posaAttesa(1.8).angoloCoperchio, 0, 1e-9);
    EXPECT_NEAR(Modello::posaAttesa(1.97 + 1.68).angoloCoperchio, -0.12, 1e-9);
}

TEST(Scrigno, OpenedTwiceCallsDopoOnce) {
    Modello m(TipoScrigno::legno);
    m.attesa();
    m.avanza(1.1);
    EXPECT_NEAR(m.posizioneRadice().y(), 0.04, 1e-6);
    int chiamate = 0;
    QSignalSpy segnale(&m, &Modello::dopo);
    m.apri([&] { ++chiamate; });
    m.apri([&] { chiamate += 10; });
    EXPECT_TRUE(m.aperto());
    m.attesa();  // ignored once opening
    m.avanza(0.2);
    EXPECT_NE(m.posa().zRadice, 0);
    EXPECT_NEAR(m.posizioneRadice().y(), 0.04, 1e-6);  // the chest stays where the idle left it
    EXPECT_FALSE(m.tesoroVisibile());
    ASSERT_TRUE(aspetta([&] { return chiamate == 1; }, 3000)) << chiamate;
    EXPECT_EQ(segnale.count(), 1);
    EXPECT_TRUE(m.tesoroVisibile());
    m.avanza(0.45);
    EXPECT_NEAR(m.posa().angoloCoperchio, -1.95, 1e-5);
    QTest::qWait(600);
    EXPECT_EQ(chiamate, 1);
}

TEST(Scrigno, ChestGoneBeforeTheFlingCallsNothing) {
    int chiamate = 0;
    {
        Modello m(TipoScrigno::oro);
        m.apri([&] { ++chiamate; });
    }
    QTest::qWait(600);
    EXPECT_EQ(chiamate, 0);
}

TEST(MaterialiScrigno, PlanksMetalsAndTheirFallback) {
    const Terna bruno{0.5, 0.3, 0.13}, blu{0.06, 0.15, 0.3};
    const QImage a = Materiali::tavole(bruno, 512), b = Materiali::tavole(bruno, 512), c = Materiali::tavole(blu, 512);
    ASSERT_FALSE(a.isNull());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // Five planks, each with a dark seam along its lower edge (the picture is y-up).
    for (int i = 0; i < 5; ++i) {
        const int y = 511 - int(i * 102.4 + 1.5);
        EXPECT_LT(a.pixelColor(128, y).lightness(), 40) << i;
        EXPECT_GT(a.pixelColor(128, y - 20).lightness(), 60) << i;
    }
    // A texture that cannot be had leaves the plain colour, never the program.
    EXPECT_TRUE(Materiali::tavole(bruno, 200000).isNull());
    const QVariant ripiego = Materiali::contenutoTavole(bruno, 200000);
    ASSERT_EQ(ripiego.typeId(), QMetaType::QColor);
    EXPECT_EQ(ripiego.value<QColor>(), Materiali::nscol(0.5, 0.3, 0.13));
    EXPECT_EQ(Materiali::contenutoTavole(bruno, 256).typeId(), QMetaType::QImage);
    const MaterialePbr ferro = Materiali::metallo(TipoScrigno::legno);
    EXPECT_EQ(ferro.contenuto.value<QColor>(), Materiali::nscol(0.36, 0.35, 0.36));
    EXPECT_EQ(ferro.ruvido, 0.4);
    EXPECT_EQ(ferro.metallo, 1);
    EXPECT_EQ(Materiali::metallo(TipoScrigno::oro).ruvido, 0.14);
    EXPECT_EQ(Materiali::studio().size(), QSize(1024, 512));
}

// Without 3D rendering (no display here) every frame fails: each is named and the export
// reports the failure; a frame count that is no number writes nothing.
TEST(FotoScrigno, AFailedExportSaysSo) {
    QTemporaryDir dir;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Scrigno3D::salvaFotogrammi(dir.path(), 2, 0.5));
    const std::string errori = testing::internal::GetCapturedStderr();
    EXPECT_NE(errori.find("scrigno-0-00.png"), std::string::npos);
    EXPECT_NE(errori.find("scrigno-2-01.png"), std::string::npos);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Scrigno3D::salvaFotogrammi(dir.path(), std::nan(""), 1.9));
    EXPECT_FALSE(Scrigno3D::salvaFotogrammi(dir.path(), 24, -1));
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(Scrigno3D::fotografa(TipoScrigno::oro).isNull());
}

}  // namespace
