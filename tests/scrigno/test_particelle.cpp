// The chest window's sparks and confetti drawn as triangles against the kit's painted
// ones, at the same moments on the same ground: they must look the same.
#include <gtest/gtest.h>

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "BancoFinestra.h"

// A QML plugin linked in statically is dropped by the linker unless something refers to it, and
// the imports in the test's QML would then not resolve.
Q_IMPORT_QML_PLUGIN(Brontavia_InterfacciaPlugin)

namespace {

class ParticelleLeggere : public ::testing::Test, protected FinestraUnica {
protected:
    // Exactly wide enough for two 600 x 600 grounds side by side, which the copies taken from the
    // grab rely on.
    static void SetUpTestSuite() { apriFinestra(QSize(1200, 600), QColor(20, 24, 34)); }
    static void TearDownTestSuite() { chiudiFinestra(); }
};

TEST_F(ParticelleLeggere, ComeQuelleDipinte) {
    struct Caso {
        const char* dipinte;
        const char* leggere;
        const char* impostazioni;
        double t;
    };
    // Two moments for each kind of particle. The settings string carries its own semicolon because
    // it is pasted straight before the next property, and an empty one leaves the defaults.
    const Caso casi[] = {
        {"TelaScintille", "ScintilleLeggere", "", 0.35},
        {"TelaScintille", "ScintilleLeggere", "", 1.2},
        {"TelaCoriandoli", "CoriandoliLeggeri", "quanti: 70;", 0.6},
        {"TelaCoriandoli", "CoriandoliLeggeri", "quanti: 70;", 2.5},
    };
    for (const Caso& caso : casi) {
        const QString t = QString::number(caso.t);
        // Each stands on the same ground in its own 600 x 600 half of the window.
        const QString testo = QStringLiteral(R"(
import QtQuick
import Brontavia.Interfaccia
import Brontavia.Scrigno
Row {
    Rectangle {
        width: 600; height: 600; color: "#3a2a10"; clip: true
        %1 { anchors.fill: parent; %3 fermo: true; istante: %4 }
    }
    Rectangle {
        width: 600; height: 600; color: "#3a2a10"; clip: true
        %2 { anchors.fill: parent; %3 tempo: %4 }
    }
}
)").arg(QLatin1String(caso.dipinte), QLatin1String(caso.leggere), QLatin1String(caso.impostazioni), t);
        QQmlComponent c(motore);
        c.setData(testo.toUtf8(), QUrl("qrc:/particelle.qml"));
        // Owned by the loop's body, so one case's scene leaves the window before the next is
        // added.
        std::unique_ptr<QQuickItem> scena(qobject_cast<QQuickItem*>(c.create()));
        ASSERT_TRUE(scena) << c.errorString().toStdString();
        scena->setParentItem(finestra->contentItem());
        ASSERT_TRUE(fotogrammi(finestra, 3));
        const QImage img = finestra->grabWindow().convertToFormat(QImage::Format_RGB32);
        img.save(foto(QStringLiteral("particelle-%1-%2").arg(QLatin1String(caso.leggere), t)));
        const QImage a = img.copy(0, 0, 600, 600), b = img.copy(600, 0, 600, 600);
        const QRgb fondo = qRgb(0x3a, 0x2a, 0x10);
        // The largest difference over the three channels: (58, 42, 16) against (66, 40, 16) gives
        // 8, which still counts as ground below.
        auto scarto = [](QRgb x, QRgb y) {
            return std::max({std::abs(qRed(x) - qRed(y)), std::abs(qGreen(x) - qGreen(y)), std::abs(qBlue(x) - qBlue(y))});
        };
        // Over the pixels that either lights, few may differ by more than a faint edge.
        int accesi = 0, diversi = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 600; ++x) {
                const QRgb pa = a.pixel(x, y), pb = b.pixel(x, y);
                // Ground in both pictures is left out, otherwise the large empty area would hide a
                // real difference.
                if (scarto(pa, fondo) <= 8 && scarto(pb, fondo) <= 8) continue;
                ++accesi;
                if (scarto(pa, pb) > 48) ++diversi;
            }
        // Two nearly empty pictures would agree as well, so a minimum of lit pixels is asked
        // first.
        EXPECT_GT(accesi, 500) << caso.leggere << " " << caso.t;
        // The limit is a whole-number division: with 6000 lit pixels it is 500, so 499 different
        // ones pass and 500 fail.
        EXPECT_LT(diversi, accesi / 12) << caso.leggere << " " << caso.t << ": " << diversi << " of " << accesi;
    }
}

}  // namespace
