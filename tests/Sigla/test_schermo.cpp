// The intro screen in a real window over the real table scene: the film frozen at 2 s,
// 5 s and 12 s photographed, its frame rate while it plays, and the skip button and
// Escape, which close it once; the film's table goes behind the final black, and the
// screen fades out only when let.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

#include "BancoFinestra.h"
#include "RegiaSigla.h"
#include "ScenaTavolo.h"
#include "SuoniGioco.h"

Q_IMPORT_QML_PLUGIN(Brontavia_SiglaPlugin)
Q_IMPORT_QML_PLUGIN(Brontavia_ScenaPlugin)
Q_IMPORT_QML_PLUGIN(Brontavia_InterfacciaPlugin)

namespace {

class Schermo : public ::testing::Test, protected FinestraUnica {
protected:
    static void SetUpTestSuite() { apriFinestra(QSize(1100, 700)); }
    static void TearDownTestSuite() { chiudiFinestra(); }
    void TearDown() override { congeda(); }
    // A screen goes, then its director (which lets its table go after it).
    void congeda() {
        delete schermo;
        schermo = nullptr;
        regia.reset();
        QCoreApplication::processEvents();
    }

    // A new director (frozen at `ferma` when given) and its screen filling the window.
    void mostra(const char* ferma) {
        if (ferma) qputenv("PV_SIGLA_FERMA", ferma); else qunsetenv("PV_SIGLA_FERMA");
        RegiaSigla::Servizi s;
        // Each film its own table: a Qt Quick 3D object belongs to one view at a time.
        s.tavolo = new ScenaTavolo;
        s.tavoloProprio = true;
        s.scena = std::make_unique<ScenaSiglaTavolo>(s.tavolo);
        s.suoni = &muti;
        s.vetrina = [] {};
        s.scalaAttese = 0.1;
        regia = std::make_unique<RegiaSigla>(std::move(s), [this] { ++fini; });
        qunsetenv("PV_SIGLA_FERMA");
        QQmlComponent c(motore);
        c.setData("import QtQuick\nimport Brontavia.Sigla\nSchermoSigla {}", QUrl("qrc:/prova.qml"));
        schermo = qobject_cast<QQuickItem*>(c.createWithInitialProperties({{"regia", QVariant::fromValue(regia.get())}}));
        ASSERT_TRUE(schermo) << c.errorString().toStdString();
        schermo->setParentItem(finestra->contentItem());
        schermo->setSize(finestra->size());
        schermo->forceActiveFocus();
    }
    QImage foto(const QString& nome) {
        const QImage img = finestra->grabWindow();
        img.save(::foto(nome));
        return img;
    }
    SuoniMuti muti;
    std::unique_ptr<RegiaSigla> regia;
    QQuickItem* schermo = nullptr;
    int fini = 0;
};

TEST_F(Schermo, TheFilmFrozenAtThreeMoments) {
    for (const char* t : {"2", "5", "12"}) {
        mostra(t);
        ASSERT_TRUE(aspetta([&] { return regia->fotogrammi() > 14; }, 60000));
        // Let the overlays' animations (bars 1 s, presentation 0.8 s, logo) settle.
        pausa(1300);
        const QImage img = foto(QString("sigla-%1s").arg(t));
        // The table is lit in the middle of the picture.
        const QColor c = img.pixelColor(550, 420);
        EXPECT_GT(c.red() + c.green() + c.blue(), 40) << t;
        EXPECT_FALSE(regia->chiusa());
        congeda();
    }
}

TEST_F(Schermo, PlaysAtItsFrameRateAndEscapeClosesItOnce) {
    mostra(nullptr);
    // The frame rate once the film runs, over the approach and the cut to the break.
    ASSERT_TRUE(aspetta([&] { return regia->tempo() > 0.5; }, 60000));
    const int primo = regia->fotogrammi();
    const double t0 = regia->tempo();
    QElapsedTimer t;
    t.start();
    pausa(4000);
    std::fprintf(stderr, "sigla: %.1f fotogrammi/s a 1100x700 (t da %.1f a %.1f)\n",
                 (regia->fotogrammi() - primo) / (t.elapsed() / 1000.0), t0, regia->tempo());
    QTest::keyClick(finestra, Qt::Key_Escape);
    EXPECT_TRUE(regia->chiusa());
    EXPECT_TRUE(regia->nero());
    QTest::keyClick(finestra, Qt::Key_Escape);
    ASSERT_TRUE(aspetta([&] { return fini == 1; }, 5000)) << fini;
    EXPECT_TRUE(regia->esce());
    pausa(200);
    EXPECT_EQ(fini, 1);
}

TEST_F(Schermo, TheSkipButtonClosesIt) {
    mostra(nullptr);
    ASSERT_TRUE(aspetta([&] { return regia->fotogrammi() > 14; }, 60000));
    QQuickItem* salta = schermo->findChild<QQuickItem*>("salta");
    ASSERT_TRUE(salta);
    EXPECT_GT(centro(salta).x(), 1000);
    EXPECT_GT(centro(salta).y(), 640);
    const auto senzaVista = [&] {
        for (QQuickItem* c : schermo->findChildren<QQuickItem*>())
            if (c->inherits("QQuick3DViewport")) return false;
        return true;
    };
    // What the film uncovers is not made yet: the screen stays whole.
    schermo->setProperty("trattieni", true);
    clicca(finestra, salta);
    EXPECT_TRUE(regia->chiusa());
    ASSERT_TRUE(aspetta([&] { return fini == 1; }, 5000)) << fini;
    // The final black covers the film, and its table's view goes.
    ASSERT_TRUE(aspetta([&] { return schermo->property("congedata").toBool(); }, 5000));
    EXPECT_TRUE(aspetta(senzaVista, 5000));
    EXPECT_EQ(schermo->opacity(), 1.0);
    // The director goes before its screen: the film stays behind the black.
    regia.reset();
    ASSERT_TRUE(fotogrammi(finestra, 3));
    EXPECT_TRUE(schermo->property("congedata").toBool());
    EXPECT_TRUE(senzaVista());
    schermo->setProperty("trattieni", false);
    ASSERT_TRUE(aspetta([&] { return schermo->opacity() == 0.0; }, 5000));
}

}  // namespace
