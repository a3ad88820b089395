// The live chests in one real window: the three kinds waiting and opening, photographed;
// the frame rate of the view; the stills and the picture sequences of the studio.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <memory>

#include "BancoFinestra.h"
#include "FotoScrigno.h"
#include "ModelloScrigno.h"
#include "Scrigno3D.h"

// Both plugins are static and must be named here for the scene's QML imports to load.
Q_IMPORT_QML_PLUGIN(Brontavia_ScrignoPlugin)
Q_IMPORT_QML_PLUGIN(Brontavia_ScenaPlugin)

namespace {

class VistaScrigno : public ::testing::Test, protected FinestraUnica {
protected:
    // Builds the scene once for the whole suite, so the tests share the three chests and whatever
    // state an earlier test left them in.
    static void SetUpTestSuite() {
        apriFinestra(QSize(1100, 700), QColor(20, 24, 34));
        // A fatal failure inside apriFinestra returns from that function alone, so it has to be
        // looked at here before the window is used.
        if (::testing::Test::HasFatalFailure()) return;
        QQmlComponent c(motore);
        c.setData(R"(
import QtQuick
import Brontavia.Scrigno
Item {
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#1d2a3a" }
            GradientStop { position: 1; color: "#070a10" }
        }
    }
    Row {
        anchors.centerIn: parent
        Repeater {
            model: 3
            VistaScrigno3D { objectName: "scrigno" + index; tipo: index; width: 366; height: 420 }
        }
    }
}
)", QUrl("qrc:/prova.qml"));
        scena = qobject_cast<QQuickItem*>(c.create());
        ASSERT_TRUE(scena) << c.errorString().toStdString();
        scena->setParentItem(finestra->contentItem());
        scena->setSize(finestra->size());
        // The first frames get up to two minutes, far more than the other waits in this suite.
        ASSERT_TRUE(fotogrammi(finestra, 3, 120000));
    }
    static void TearDownTestSuite() {
        // The scene has a visual parent in the window but is owned here, so it goes before the
        // window is closed.
        delete scena;
        chiudiFinestra();
    }
    // Hides the free function of the same name, which is why the path helper is called as ::foto
    // throughout the class.
    static QImage foto(const char* nome) {
        const QImage img = finestra->grabWindow();
        img.save(::foto(QString::fromLatin1(nome)));
        return img;
    }
    static inline QQuickItem* scena = nullptr;
};

TEST_F(VistaScrigno, ThreeChestsWaitThenOpenOnce) {
    pausa(800);
    const QImage attesa = foto("scrigni-attesa");
    // The chests stand in the middle of their frames, on the window's dark ground.
    for (int k = 0; k < 3; ++k) {
        // Three frames of 366 make 1098, centred in 1100, so their middles fall at x = 184, 550
        // and 916.
        const QColor c = attesa.pixelColor(int(550 + (k - 1) * 366), 380);
        EXPECT_GT(c.red() + c.green() + c.blue(), 60) << k;
    }
    // The frame rate of one chest in the window, as the chest window shows it.
    for (int k : {0, 1}) conNome(scena, QString("scrigno%1").arg(k))->setVisible(false);
    // Inside this test the spy hides the helper fotogrammi(), so frames can no longer be waited
    // for by that name.
    QSignalSpy fotogrammi(finestra, &QQuickWindow::frameSwapped);
    QElapsedTimer t;
    t.start();
    pausa(2000);
    // Printed for the reader and not checked, since the rate depends on the machine: 120 swaps in
    // 2.0 s give 60.0.
    std::fprintf(stderr, "uno scrigno in attesa: %.1f fotogrammi/s a 1100x700\n", fotogrammi.count() / (t.elapsed() / 1000.0));
    for (int k : {0, 1}) conNome(scena, QString("scrigno%1").arg(k))->setVisible(true);
    for (int k = 0; k < 3; ++k) {
        QQuickItem* v = conNome(scena, QString("scrigno%1").arg(k));
        ASSERT_TRUE(v);
        // The signal is looked up by its text because the item is known here just as a QQuickItem.
        QSignalSpy dopo(v, SIGNAL(dopo()));
        QMetaObject::invokeMethod(v, "apri");
        // A second request while the chest is already opening must not start it again: two signals
        // arriving together would carry the count past 1 and the wait below would fail.
        QMetaObject::invokeMethod(v, "apri");
        EXPECT_TRUE(v->property("aperto").toBool());
        if (k == 2) {
            ASSERT_TRUE(aspetta([&] { return dopo.count() == 1; }, 5000)) << dopo.count();
        }
    }
    pausa(250);
    foto("scrigni-apertura");
    pausa(1800);
    foto("scrigni-aperti");
}

// With PV_FERMO the chest stands still while it waits, and still opens.
TEST_F(VistaScrigno, StandingStillUntilOpened) {
    // Set just around the creation of the item and removed before the first assertion, so that a
    // failure cannot leave it to later tests.
    qputenv("PV_FERMO", "1");
    QQmlComponent c(motore);
    c.setData("import QtQuick\nimport Brontavia.Scrigno\nVistaScrigno3D { tipo: 1; width: 560; height: 400 }",
              QUrl("qrc:/fermo.qml"));
    std::unique_ptr<QQuickItem> v(qobject_cast<QQuickItem*>(c.create()));
    qunsetenv("PV_FERMO");
    ASSERT_TRUE(v) << c.errorString().toStdString();
    v->setParentItem(scena);
    // The model belongs to the view; the pointer is used here while v is alive.
    auto* scrigno = v->property("scrigno").value<Scrigno3D::Modello*>();
    ASSERT_TRUE(scrigno);
    pausa(600);
    EXPECT_EQ(scrigno->posizioneRadice(), QVector3D());
    EXPECT_NEAR(scrigno->posa().yRadice, -0.32, 1e-12);
    QSignalSpy dopo(v.get(), SIGNAL(dopo()));
    QMetaObject::invokeMethod(v.get(), "apri");
    ASSERT_TRUE(aspetta([&] { return dopo.count() == 1; }, 5000)) << dopo.count();
    pausa(600);
    // The lid is read after a further pause, once it has had time to settle at its final angle.
    EXPECT_NEAR(scrigno->posa().angoloCoperchio, -1.95, 1e-3);
}

TEST_F(VistaScrigno, StillsAndSequencesFromTheStudio) {
    for (const TipoScrigno tipo : tipoScrigno::tutti) {
        const QImage img = Scrigno3D::fotografa(tipo, 512);
        ASSERT_FALSE(img.isNull());
        img.save(::foto(QString("still-%1").arg(tipoScrigno::raw(tipo))));
        // A corner must be fully transparent and a point near the middle almost opaque, so the
        // still has a cut-out chest and no background.
        EXPECT_EQ(img.pixelColor(2, 2).alpha(), 0);
        EXPECT_GT(img.pixelColor(256, 300).alpha(), 200);
    }
    QTemporaryDir dir;
    ASSERT_TRUE(Scrigno3D::salvaFotogrammi(dir.path(), 4, 0.5));
    // Counts every plain file in the new folder, so a missing picture and a stray one both fail.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 9);
    // A file that is absent or unreadable gives a null image, whose size is 0 x 0, and the next
    // check catches it.
    const QImage a = QImage(dir.filePath("scrigno-2-02.png"));
    EXPECT_EQ(a.size(), QSize(700, 500));
    a.save(::foto(QStringLiteral("sequenza-2-02")));
}

}  // namespace
