// The chest icon with a render thread: the chest's picture is fetched on the GUI
// thread (the 3D photographer uses the GUI thread's objects) and the icon shows it,
// also after its kind changes.
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <mutex>
#include <set>

#include "FigurePremi.h"
#include "Scrigno3D.h"

namespace {

QColor coloreDi(TipoScrigno tipo) {
    switch (tipoScrigno::raw(tipo)) {
        case 0: return QColor(200, 30, 30);
        case 1: return QColor(30, 200, 30);
        default: return QColor(30, 30, 200);
    }
}

// Which threads the photographer was called on.
std::mutex fotoMutex;
std::set<QThread*> filiFoto;

// One icon in a window of its own; a grab polishes, syncs and renders the scene as it
// is, so it shows the last change.
struct Banco {
    QQuickWindow finestra;
    TelaIconaScrigno* icona = nullptr;

    Banco() {
        finestra.resize(240, 200);
        finestra.setColor(Qt::black);
        icona = new TelaIconaScrigno(finestra.contentItem());
        icona->setSize(QSizeF(200, 160));
        icona->setPosition(QPointF(20, 20));
        finestra.show();
    }
    QColor centro() { return finestra.grabWindow().pixelColor(120, 100); }
};

bool vicino(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8 && std::abs(a.blue() - b.blue()) < 8;
}

}  // namespace

TEST(IconaScrigno, ilFotografoLavoraSulFiloPrincipaleEIlTipoCambiaLImmagine) {
    Banco b;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b.finestra));
    EXPECT_TRUE(vicino(b.centro(), coloreDi(TipoScrigno::legno))) << b.centro().name().toStdString();
    for (int tipo : {2, 1}) {
        b.icona->setTipo(tipo);
        EXPECT_TRUE(vicino(b.centro(), coloreDi(tipoScrigno::tutti[tipo]))) << tipo << b.centro().name().toStdString();
    }
    std::lock_guard l(fotoMutex);
    EXPECT_EQ(filiFoto, std::set<QThread*>{QCoreApplication::instance()->thread()});
}

int main(int argc, char** argv) {
    // A render thread, as a user may ask for: painted items then paint on it.
    qputenv("QSG_RENDER_LOOP", "threaded");
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    QGuiApplication app(argc, argv);
    Scrigno3D::impostaFotografo([](TipoScrigno tipo, int lato) {
        {
            std::lock_guard l(fotoMutex);
            filiFoto.insert(QThread::currentThread());
        }
        QImage im(lato, lato, QImage::Format_ARGB32_Premultiplied);
        im.fill(coloreDi(tipo));
        return im;
    });
    return RUN_ALL_TESTS();
}
