// Drawn pictures of the rewards: chests, wheel faces and the trophy.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>

#include "FacciaRuota.h"
#include "FigureGioco.h"
#include "IconaTrofeo.h"
#include "Scrigno3D.h"

namespace {

// Does nothing unless BRONTAVIA_FOTO names a folder, so a normal run leaves no files. The picture
// is taken by value because its pixel ratio is changed here, and the caller still checks its own.
void salvaPerVedere(QImage img, const QString& nome, QColor fondo = QColor(30, 40, 60)) {
    const QByteArray cartella = qgetenv("BRONTAVIA_FOTO");
    if (cartella.isEmpty()) return;
    // At ratio 3 a 1290-pixel wheel would be painted 430 wide in a corner of the sheet; ratio 1
    // maps pixel to pixel.
    img.setDevicePixelRatio(1);
    QImage foglio(img.size(), QImage::Format_RGB32);
    foglio.fill(fondo);
    // The painter is a temporary, so it has finished with the sheet before the save on the next
    // line.
    QPainter(&foglio).drawImage(0, 0, img);
    foglio.save(QDir(QString::fromLocal8Bit(cartella)).filePath(nome));
}

// Opaque pixels and distinct tones in a picture.
std::pair<int, int> copertura(const QImage& img) {
    QSet<QRgb> tinte;
    int opachi = 0;
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3) {
            // Only full opacity counts; soft edges and half-clear shadows are left out. A clear
            // pixel still adds its value to the tones.
            opachi += qAlpha(img.pixel(x, y)) == 255;
            tinte.insert(img.pixel(x, y));
        }
    return {opachi, int(tinte.size())};
}

}  // namespace

// Each kind must be asked for here first at the default side: the picture is kept by kind, so an
// earlier request for 64 in the same process would break the size check.
TEST(Scrigno3D, EachKindItsOwnChestOnAClearGround) {
    std::vector<QImage> viste;
    for (const TipoScrigno t : tipoScrigno::tutti) {
        const QImage img = Scrigno3D::immagine(t);
        const int k = tipoScrigno::raw(t);
        salvaPerVedere(img, QStringLiteral("scrigno-%1.png").arg(k));
        ASSERT_EQ(img.size(), QSize(512, 512)) << k;
        EXPECT_EQ(qAlpha(img.pixel(2, 2)), 0) << k;
        EXPECT_EQ(qAlpha(img.pixel(256, 330)), 255) << k;
        const auto [opachi, tinte] = copertura(img);
        // Every third pixel of 512 gives 171 samples a side, 29241 in all; the limit of 7225 asks
        // for about a quarter of them to be opaque.
        EXPECT_GT(opachi, 170 * 170 / 4) << k;
        EXPECT_GT(tinte, 400) << k;
        // The current picture joins the list only after this loop, so it is compared with the
        // earlier kinds and not with itself.
        for (const QImage& altra : viste) EXPECT_NE(altra, img) << k;
        viste.push_back(img);
        // Kept by kind: the first side asked for stays.
        EXPECT_EQ(Scrigno3D::immagine(t, 64), img) << k;
    }
}

TEST(FacciaRuota, TwoWheelsDrawnOnceAtThreePixelsAPoint) {
    // 430 points at three pixels a point make the 1290 pixels checked below, with the centre at
    // 645.
    const QImage ruota = FacciaRuota::immagine(430, false), mega = FacciaRuota::immagine(430, true);
    salvaPerVedere(ruota, "ruota.png");
    salvaPerVedere(mega, "ruota-mega.png");
    for (const QImage* img : {&ruota, &mega}) {
        ASSERT_EQ(img->size(), QSize(1290, 1290));
        EXPECT_EQ(img->devicePixelRatio(), 3);
        EXPECT_EQ(qAlpha(img->pixel(5, 5)), 0) << "outside the wheel";
        EXPECT_EQ(qAlpha(img->pixel(645, 200)), 255);
        EXPECT_GT(copertura(*img).second, 2000);
    }
    EXPECT_NE(ruota, mega);
    // The side is ignored once a wheel has been drawn: asking for 100 returns the 1290-pixel
    // picture.
    EXPECT_EQ(FacciaRuota::immagine(100, false), ruota);
    // The first segment of the ordinary wheel is red, of the mega wheel dark grey.
    const QColor rosso = ruota.pixelColor(645 + 120, 645 - 400), grigio = mega.pixelColor(645 + 120, 645 - 400);
    // The sample lies 120 right of the centre and 400 above it, about 17 degrees clockwise from
    // the top, so it depends on where the first segment starts.
    EXPECT_GT(rosso.red(), 2 * rosso.green());
    EXPECT_LT(grigio.red(), 110);
    EXPECT_LT(std::abs(grigio.red() - grigio.blue()), 30);
}

// The cup as drawn: a white four-pointed sparkle on the bowl only above grade 0, a
// neutral grey plinth under the metal foot.
TEST(IconaTrofeo, LaScintillaSoloSopraIlGradoZeroEIlBasamentoGrigio) {
    for (const int grado : {0, 1, 3}) {
        SCOPED_TRACE(grado);
        const QImage coppa = IconaTrofeo::immagine(grado, 64);
        ASSERT_EQ(coppa.size(), QSize(128, 128));
        // The middle of the sparkle, in pixels: 64 points are drawn as 128 pixels.
        const QColor centro = coppa.pixelColor(64, 38);
        if (grado > 0) {
            EXPECT_GT(centro.blue(), 215) << centro.name().toStdString();
            EXPECT_GT(centro.green(), 215) << centro.name().toStdString();
        } else {
            EXPECT_LT(centro.blue(), 150) << centro.name().toStdString();
        }
        // The sparkle's arms are thin: beside them, between two tips, the bowl's metal.
        const QColor accanto = coppa.pixelColor(64 + 8, 38 - 8);
        // White needs all three channels high, so one channel below 215 is enough to show metal;
        // the sample is at (72, 30).
        EXPECT_LT(std::min({accanto.red(), accanto.green(), accanto.blue()}), 215) << accanto.name().toStdString();
        const QColor basamento = coppa.pixelColor(64, 115);
        EXPECT_EQ(basamento.alpha(), 255);
        EXPECT_LT(std::abs(basamento.red() - basamento.green()), 6) << basamento.name().toStdString();
        EXPECT_LT(std::abs(basamento.green() - basamento.blue()), 6) << basamento.name().toStdString();
        EXPECT_LT(basamento.red(), 70) << basamento.name().toStdString();
    }
}

TEST(IconaTrofeo, GradeColoursAndTheTournamentFigure) {
    EXPECT_EQ(IconaTrofeo::colori(1).medio, QColor::fromRgbF(0.72f, 0.42f, 0.2f));
    EXPECT_EQ(IconaTrofeo::colori(2).chiaro, QColor::fromRgbF(0.97f, 0.98f, 1));
    EXPECT_EQ(IconaTrofeo::colori(3).scuro, QColor::fromRgbF(0.62f, 0.4f, 0.05f));
    // Grades outside 1 to 3, negative ones included, share one dark grey instead of failing.
    for (const int g : {0, 4, -1}) EXPECT_EQ(IconaTrofeo::colori(g).medio, QColor::fromRgbF(0.27f, 0.27f, 0.27f)) << g;

    const QImage figura = FigureGioco::torneo();
    salvaPerVedere(figura, "torneo.png", QColor(40, 110, 230));
    ASSERT_EQ(figura.size(), QSize(140, 140));
    EXPECT_EQ(figura.devicePixelRatio(), 2);
    EXPECT_EQ(FigureGioco::spostamentoTorneo, QPointF(-8, -8));
    EXPECT_EQ(qAlpha(figura.pixel(1, 1)), 0);
    // Gold across the bowl: red over green over blue.
    const QColor oro = figura.pixelColor(60, 60);
    EXPECT_EQ(oro.alpha(), 255);
    EXPECT_GT(oro.red(), oro.green());
    EXPECT_GT(oro.green(), oro.blue());
    // At two pixels a point a side of 70 also gives 140 pixels, so what must differ is the
    // drawing, not the size.
    EXPECT_NE(IconaTrofeo::immagine(1, 70), figura);
}
