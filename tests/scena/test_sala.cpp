// The menus' backdrop: the live table under a circling camera. Rendered on an X server of
// its own (tests/schermo_proprio).
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickView>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cmath>

#include "BancoFinestra.h"
#include "SalaMenu.h"
#include "ScenaTavolo.h"

Q_IMPORT_QML_PLUGIN(Brontavia_ScenaPlugin)

namespace {

void salvaPerVedere(const QImage& img, const QString& nome) {
    if (const QByteArray cartella = qgetenv("BRONTAVIA_FOTO"); !cartella.isEmpty())
        img.save(QDir(QString::fromLocal8Bit(cartella)).filePath(nome));
}

// How far a picture is from one flat colour.
double varianza(const QImage& img) {
    double somma = 0, quadrati = 0;
    int n = 0;
    for (int y = 0; y < img.height(); y += 5)
        for (int x = 0; x < img.width(); x += 5) {
            const double v = qGray(img.pixel(x, y)) / 255.0;
            somma += v, quadrati += v * v, ++n;
        }
    return quadrati / n - (somma / n) * (somma / n);
}

}  // namespace

TEST(SalaMenu, CameraCirclesOnceEvery140Seconds) {
    const double g0 = 0.6;
    EXPECT_DOUBLE_EQ(SalaMenu::angolo(0, false), g0);
    EXPECT_NEAR(SalaMenu::angolo(35, false), g0 + M_PI / 2, 1e-12);
    EXPECT_NEAR(SalaMenu::angolo(70, false), g0 + M_PI, 1e-12);
    EXPECT_NEAR(SalaMenu::angolo(140, false), g0, 1e-9);
    EXPECT_NEAR(SalaMenu::angolo(140 * 1000 + 35, false), g0 + M_PI / 2, 1e-6);
    // Past a whole turn the angle starts again from 0.
    EXPECT_NEAR(SalaMenu::angolo(130, false), g0 + 2 * M_PI * 130 / 140 - 2 * M_PI, 1e-12);
    for (const double t : {0.0, 35.0, 1e6}) EXPECT_DOUBLE_EQ(SalaMenu::angolo(t, true), g0);
}

TEST(SalaMenu, SharedBackdropHidesGuideCueAndHandRing) {
    SalaMenu* sala = SalaMenu::condivisa();
    EXPECT_EQ(sala, SalaMenu::condivisa());
    ASSERT_NE(sala->sala(), nullptr);
    // No match controller here: a scene of its own, racked.
    EXPECT_EQ(sala->sala()->palle().size(), 16);
    EXPECT_FALSE(sala->sala()->guida()->visibile());
    EXPECT_FALSE(sala->sala()->stecca()->visibile());
    EXPECT_FALSE(sala->sala()->manoBianca()->visibile());
    EXPECT_NEAR(sala->giro(), 0.6 * 180 / M_PI, 1e-9);
    // The camera stands 0.95 up and 2.35 out from the pivot, looking down at the table.
    const QVector3D avanti = sala->giroOcchio().rotatedVector(QVector3D(0, 0, -1));
    const QVector3D verso = (QVector3D(0, -0.05f, 0) - sala->posOcchio()).normalized();
    EXPECT_NEAR((avanti - verso).length(), 0, 1e-5);
}

TEST(SalaMenu, BackdropShowsTheTableAndTurns) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "nessun server X (scripts/test usa xvfb-run)";
    QElapsedTimer daInizio;
    daInizio.start();
    QQuickView vista;
    vista.setResizeMode(QQuickView::SizeRootObjectToView);
    vista.setSource(QUrl(QStringLiteral("qrc:/qt-project.org/imports/Brontavia/Scena/SfondoTavolo3D.qml")));
    ASSERT_EQ(vista.status(), QQuickView::Ready);
    vista.resize(800, 500);
    vista.show();
    auto aspetta = [](int ms) {
        QEventLoop giro;
        QTimer::singleShot(ms, &giro, &QEventLoop::quit);
        giro.exec();
    };
    aspetta(1500);
    // The camera turns with the clock, 360 degrees in 140 s, however slowly frames come;
    // the angle starts again from 0 after 360.
    const double prima = SalaMenu::condivisa()->giro();
    aspetta(2000);
    const double dopo = SalaMenu::condivisa()->giro();
    EXPECT_GT(std::fmod(dopo - prima + 360.0, 360.0), 0);
    EXPECT_GE(dopo, 0);
    EXPECT_LT(dopo, 360);
    EXPECT_LT(std::fmod(dopo - 0.6 * 180 / M_PI + 360.0, 360.0), 360 / 140.0 * (daInizio.elapsed() / 1000.0 + 0.5));
    const QImage img = vista.grabWindow();
    salvaPerVedere(img, "sfondo.png");
    ASSERT_FALSE(img.isNull());
    EXPECT_GT(varianza(img), 0.002);
}

int main(int argc, char** argv) { return eseguiProve(argc, argv); }
