// The kit's views in one real window: buttons that act or not, the pulse, the panel's
// backdrop and close button, the notice's wrapping, the counters' grouping and
// animation, the progress bar's fill, the avatar's ring and badge, the header's back
// button, the scaled canvas and the backdrop's grip on input and focus, the spring.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

#include "BancoFinestra.h"
#include "Risparmio.h"

// In a static build the linker can drop the QML module's plugin because no C++ code refers to it;
// this line creates that reference, so that the `import Brontavia.Interfaccia` which metti() puts
// before each scene can be resolved.
Q_IMPORT_QML_PLUGIN(Brontavia_InterfacciaPlugin)

namespace {

// One engine and one window for the whole program: each test puts its own scene in.
class Viste : public ::testing::Test, protected FinestraUnica {
protected:
    // Runs once, before the first test of the suite. The absolute click points in the tests below
    // count on this 1000 × 700 size, because metti() stretches each scene to it.
    static void SetUpTestSuite() { apriFinestra(QSize(1000, 700)); }
    static void TearDownTestSuite() { chiudiFinestra(); }
    // The scene has only a visual parent, so nothing else deletes it. Removing it here keeps its
    // items from taking the next test's clicks; deleting a null pointer, after a scene that failed
    // to build, does nothing.
    void TearDown() override { delete scena; }

    // The scene `corpo` (QML of an item filling the window) under the window's root.
    QQuickItem* metti(const QByteArray& corpo) {
        QQmlComponent c(motore);
        // Two import lines come before `corpo`, so a position in a QML error message is two lines
        // further on than in the test's own text.
        c.setData("import QtQuick\nimport Brontavia.Interfaccia\n" + corpo, QUrl("qrc:/prova.qml"));
        // The cast gives null both when the QML doesn't compile and when its root isn't an item.
        // The object outlives the local component and belongs to the caller of create().
        scena = qobject_cast<QQuickItem*>(c.create());
        // A failure is recorded but doesn't end the test, and null is returned further down; that
        // is why the tests check the result with ASSERT_TRUE before they go on.
        if (!scena) ADD_FAILURE() << c.errorString().toStdString();
        else {
            // Sets the visual parent only: it puts the scene in the window but passes no QObject
            // ownership.
            scena->setParentItem(finestra->contentItem());
            scena->setSize(finestra->size());
        }
        // One frame drawn: layouts polished, pictures painted.
        if (!fotogrammi(finestra, 1)) ADD_FAILURE() << "nessun fotogramma";
        return scena;
    }
    // Looks through all the descendants of the scene, not the scene's root itself, for the
    // `objectName`. When two components contain an item of the same name, search from the
    // component instead, as the tests of the notices and the counters do.
    template <class T = QQuickItem>
    T* trova(const char* nome) {
        auto* o = scena ? scena->findChild<T*>(QString::fromLatin1(nome)) : nullptr;
        if (!o) ADD_FAILURE() << "manca " << nome;
        return o;
    }
    // The point is in window coordinates. They equal scene coordinates here because the scene
    // starts at the window's top left corner.
    void clic(QPoint p) { QTest::mouseClick(finestra, Qt::LeftButton, {}, p); }

    QQuickItem* scena = nullptr;
};

}  // namespace

TEST_F(Viste, PulsanteCapsulaAgisceSoloSeAttivo) {
    // The pulse as a graphics card shows it (a software rasteriser holds it still).
    Risparmio::condiviso()->forza(false);
    // The two counters have different weights, so a wrong total tells which button acted: 1 is the
    // active one alone, 100 the inactive one alone, 101 both.
    auto* s = metti(R"(Item {
        property int clic: 0
        PulsanteCapsula { objectName: "si"; x: 20; y: 20; testo: "GIOCA"; onAzione: parent.clic++ }
        PulsanteCapsula { objectName: "no"; x: 200; y: 20; testo: "GIOCA"; attivo: false; pulsa: true; onAzione: parent.clic += 100 }
        PulsanteCapsula { objectName: "pulsa"; x: 400; y: 20; testo: "VAI"; pulsa: true }
        PulsanteCapsula { objectName: "fermo"; x: 600; y: 20; testo: "VAI"; altezza: 44 }
    })");
    ASSERT_TRUE(s);
    clic(centro(trova("si")));
    clic(centro(trova("no")));
    EXPECT_EQ(s->property("clic").toInt(), 1);
    // Only the capsule takes clicks, not the corners of its rectangle.
    clic(trova("si")->mapToScene(QPointF(2, 2)).toPoint());
    EXPECT_EQ(s->property("clic").toInt(), 1);
    // This button has `pulsa: true` as well as `attivo: false`; its scale, checked further down,
    // must still be 1, so being inactive wins over the pulse.
    auto* no = trova("no");
    EXPECT_DOUBLE_EQ(no->opacity(), 0.75);
    auto* pulsa = trova("pulsa");
    // The pulse swells to 1.06 and comes back, for ever; the others keep scale 1.
    ASSERT_TRUE(aspetta([&] { return pulsa->scale() > 1.04; }, 15000));
    // Must come after the wait for 1.04: a button that has not begun to pulse has scale 1 and
    // would pass this check at once.
    ASSERT_TRUE(aspetta([&] { return pulsa->scale() < 1.02; }, 15000));
    EXPECT_LE(pulsa->scale(), 1.06 + 1e-9);
    EXPECT_DOUBLE_EQ(no->scale(), 1);
    EXPECT_DOUBLE_EQ(trova("fermo")->scale(), 1);
    EXPECT_DOUBLE_EQ(trova("fermo")->implicitHeight(), 44);
    // The forced value sits in a shared object that outlives this test, so it is withdrawn for the
    // tests that follow.
    Risparmio::condiviso()->forza(std::nullopt);
}

// The looping ornaments (the pulse, the border's glint, the slow rays) run on a graphics
// card; on a software rasteriser they hold still.
TEST_F(Viste, OrnamentiInGiroSoloSullaScheda) {
    for (const bool software : {false, true}) {
        SCOPED_TRACE(software ? "software" : "scheda");
        // Forced before the scene is built, so the ornaments start out under the chosen mode.
        Risparmio::condiviso()->forza(software);
        auto* s = metti(R"(Item {
            PulsanteCapsula { objectName: "pulsa"; x: 20; y: 20; testo: "VAI"; pulsa: true }
            BordoLucente { objectName: "bordo"; x: 200; y: 20; width: 200; height: 80; raggio: 12 }
            RaggiLenti { objectName: "raggi"; x: 450; y: 20; width: 300; height: 300 }
        })");
        ASSERT_TRUE(s);
        QQuickItem* pulsa = trova("pulsa");
        QQuickItem* bordo = trova("bordo");
        // The turning item is the first child of RaggiLenti, not RaggiLenti itself. value(0) gives
        // null on an empty list, which the next assertion catches.
        QQuickItem* raggi = trova("raggi")->childItems().value(0);
        ASSERT_TRUE(pulsa && bordo && raggi);
        const double fase = bordo->property("fase").toDouble(), giro = raggi->rotation();
        // All three must have moved at the same check. The pulse is measured against its rest
        // scale of 1, the glint and the rays against the values read just before, since their
        // starting point needn't be zero.
        auto mossi = [&] {
            return pulsa->scale() > 1.001 && bordo->property("fase").toDouble() != fase && raggi->rotation() != giro;
        };
        if (!software) {
            EXPECT_TRUE(aspetta(mossi, 15000));
        } else {
            // Frames asked for by the test itself: nothing moves in them.
            ASSERT_TRUE(fotogrammi(finestra, 20));
            EXPECT_DOUBLE_EQ(pulsa->scale(), 1);
            EXPECT_EQ(bordo->property("fase").toDouble(), fase);
            EXPECT_EQ(raggi->rotation(), giro);
        }
        // metti() overwrites the pointer on the next round, so the old scene has to go first.
        // Setting it to null keeps TearDown() from deleting it a second time after the last round.
        delete scena;
        scena = nullptr;
    }
    Risparmio::condiviso()->forza(std::nullopt);
}

TEST_F(Viste, StileTastoPremutoSpentoEManina) {
    auto* s = metti(R"(Item {
        StileTasto { objectName: "attivo"; x: 20; y: 20; width: 120; height: 40; Rectangle { objectName: "a"; anchors.fill: parent } }
        StileTasto { objectName: "spento"; x: 220; y: 20; width: 120; height: 40; attivo: false; Rectangle { anchors.fill: parent } }
    })");
    ASSERT_TRUE(s);
    auto* attivo = trova("attivo");
    // The Rectangle declared inside StileTasto ends up in an inner item, and it is that item's
    // opacity which shows the pressed state.
    auto* etichetta = trova("a")->parentItem();
    EXPECT_DOUBLE_EQ(etichetta->opacity(), 1);
    // Press and release are sent separately, since a whole click would leave no moment in which to
    // observe the held state.
    QTest::mousePress(finestra, Qt::LeftButton, {}, centro(attivo));
    ASSERT_TRUE(aspetta([&] { return qFuzzyCompare(etichetta->opacity(), 0.82); }, 5000)) << etichetta->opacity();
    QTest::mouseRelease(finestra, Qt::LeftButton, {}, centro(attivo));
    ASSERT_TRUE(aspetta([&] { return qFuzzyCompare(etichetta->opacity(), 1.0); }, 5000)) << etichetta->opacity();
    auto* spento = trova("spento");
    EXPECT_DOUBLE_EQ(spento->childItems().first()->opacity(), 0.55);
    // The pointing hand over the active button only.
    auto cursore = [](QQuickItem* tasto) {
        // Compares the exact class name at run time, because the MouseArea's C++ class isn't part
        // of Qt's public headers.
        for (auto* figlio : tasto->childItems())
            if (figlio->metaObject()->className() == QByteArray("QQuickMouseArea")) return figlio->cursor().shape();
        // Stands for "no mouse area found": it equals neither expected shape, so a missing area
        // fails both checks.
        return Qt::BlankCursor;
    };
    EXPECT_EQ(cursore(attivo), Qt::PointingHandCursor);
    EXPECT_EQ(cursore(spento), Qt::ArrowCursor);
}

TEST_F(Viste, IlPannelloSiChiudeDalFondoEDallaCroce) {
    // `sotto` is declared before the panel and so lies beneath it: whatever wheel or hover event
    // the panel lets through shows up there.
    auto* s = metti(R"(Item {
        property int chiusure: 0
        property int rotelle: 0
        MouseArea { objectName: "sotto"; anchors.fill: parent; hoverEnabled: true; onWheel: parent.rotelle++ }
        PannelloGioco { objectName: "pannello"; titolo: "PAUSA"; larghezza: 500; altezza: 300; onChiudi: parent.chiusure++ }
    })");
    ASSERT_TRUE(s);
    // Inside the panel nothing closes; on the backdrop it closes as by its close button.
    clic(QPoint(500, 400));
    EXPECT_EQ(s->property("chiusure").toInt(), 0);
    // Outside the panel: 500 × 300 centred in 1000 × 700 covers x from 250 to 750 and y from 200
    // to 500. The earlier click at (500, 400) falls within that.
    clic(QPoint(60, 60));
    EXPECT_EQ(s->property("chiusure").toInt(), 1);
    clic(centro(trova("chiudi")));
    EXPECT_EQ(s->property("chiusure").toInt(), 2);
    // The wheel stops at the backdrop, which also holds the focus.
    QWheelEvent rotella(QPointF(60, 60), QPointF(60, 60), {}, QPoint(0, 120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    // sendEvent() delivers before it returns, so the counter can be read on the next line without
    // waiting.
    QCoreApplication::sendEvent(finestra, &rotella);
    EXPECT_EQ(s->property("rotelle").toInt(), 0);
    // So does the hover.
    QTest::mouseMove(finestra, QPoint(70, 80));
    // A second, different position guarantees at least one real movement, wherever the pointer
    // stood before.
    QTest::mouseMove(finestra, QPoint(80, 90));
    EXPECT_FALSE(trova("sotto")->property("containsMouse").toBool());
    auto* fondale = trova("fondale");
    EXPECT_TRUE(fondale->hasFocus());
    // Active focus also needs an active window, which the platform may not grant to a test;
    // hasFocus() above holds without it.
    if (finestra->isActive()) {
        EXPECT_TRUE(fondale->hasActiveFocus());
    }
}

TEST_F(Viste, LAvvisoVaACapoSenzaTagliare) {
    auto* s = metti(R"(Item {
        property int chiusure: 0
        FinestraAvviso {
            testo: "Il pagamento non è andato a buon fine e nessun addebito è stato fatto: riprova tra qualche minuto oppure scegli un altro metodo di pagamento."
            onChiudi: parent.chiusure++
        }
    })");
    ASSERT_TRUE(s);
    auto* messaggio = trova("messaggio");
    EXPECT_LE(messaggio->width(), 400);
    EXPECT_GT(messaggio->property("lineCount").toInt(), 2);
    EXPECT_FALSE(messaggio->property("truncated").toBool());
    // A Text item can draw beyond its own height, so the absence of truncation alone wouldn't show
    // that the lines fit.
    EXPECT_GE(messaggio->height(), messaggio->property("contentHeight").toDouble());
    clic(centro(trova("hoCapito")));
    EXPECT_EQ(s->property("chiusure").toInt(), 1);
}

TEST_F(Viste, UnAvvisoLungoAllungaIlPannello) {
    // `breve` is hidden so that it doesn't lie over the other notice; its `altezza` is computed
    // all the same and gives the 260 used as the base height.
    auto* s = metti(R"(Item {
        FinestraAvviso { objectName: "breve"; visible: false; testo: "Non hai abbastanza monete." }
        FinestraAvviso {
            objectName: "lungo"
            testo: "Il salvataggio nel cloud non è riuscito perché il server ha risposto con un errore. I tuoi progressi restano su questo computer e saranno inviati di nuovo appena possibile. Se il problema continua, esci dall'account e accedi di nuovo: nessun dato andrà perso."
        }
    })");
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ(trova("breve")->property("altezza").toDouble(), 260);
    auto* lungo = trova("lungo");
    EXPECT_GT(lungo->property("altezza").toDouble(), 260);
    // Every line and the button lie inside the panel.
    auto* messaggio = lungo->findChild<QQuickItem*>("messaggio");
    // Searched from `lungo`, because both notices contain items with these names and a search from
    // the scene could return those of `breve`.
    auto* bottone = lungo->findChild<QQuickItem*>("hoCapito");
    const double altezza = lungo->property("altezza").toDouble();
    // The panel is centred in the notice, so its top is half the leftover height: a panel 300 high
    // in 700 would run from 200 to 500.
    const double cima = (lungo->height() - altezza) / 2;
    EXPECT_GE(messaggio->mapToItem(lungo, QPointF(0, 0)).y(), cima);
    EXPECT_LE(bottone->mapToItem(lungo, QPointF(0, bottone->height())).y(), cima + altezza);
    EXPECT_GT(messaggio->property("lineCount").toInt(), 4);
}

TEST_F(Viste, ContatoriRaggruppatiEAnimati) {
    auto* s = metti(R"(Item {
        BarraMonete { objectName: "monete"; monete: 12500 }
        BarraDiamanti { objectName: "diamanti"; y: 60; diamanti: 1000000 }
    })");
    ASSERT_TRUE(s);
    auto testo = [&](const char* barra) { return trova(barra)->findChild<QQuickItem*>("numero")->property("text").toString(); };
    EXPECT_EQ(testo("monete"), "12.500");
    EXPECT_EQ(testo("diamanti"), "1.000.000");
    // Brings the counter to a known resting number first, so that the count from 100 to 150 can be
    // watched alone.
    trova("monete")->setProperty("monete", 100);
    ASSERT_TRUE(aspetta([&] { return testo("monete") == QString("100"); }, 5000)) << testo("monete").toStdString();
    // The new number is reached by counting through the numbers between.
    auto* numero = trova("monete")->findChild<QQuickItem*>("numero");
    // Created only once 100 is showing, so it records no change from the earlier descent. The
    // signal is named as a string because the Text item is held as a plain QQuickItem, which has
    // no `text`.
    QSignalSpy cambi(numero, SIGNAL(textChanged(QString)));
    trova("monete")->setProperty("monete", 150);
    EXPECT_EQ(testo("monete"), "100");
    ASSERT_TRUE(aspetta([&] { return testo("monete") == QString("150"); }, 10000)) << testo("monete").toStdString();
    // A direct jump would give a single change; two or more mean that some number between was
    // shown.
    EXPECT_GE(cambi.count(), 2);
}

TEST_F(Viste, RiempimentoDellaBarra) {
    auto* s = metti(R"(Item {
        BarraAvanzamento { objectName: "barra"; width: 300; valore: 0 }
    })");
    ASSERT_TRUE(s);
    auto* barra = trova("barra");
    auto* fill = barra->findChild<QQuickItem*>("riempimento");
    EXPECT_DOUBLE_EQ(fill->opacity(), 0);
    // 0.0005 of 300 is 0.15 points, which still counts as empty.
    barra->setProperty("valore", 0.0005);
    EXPECT_DOUBLE_EQ(fill->opacity(), 0);
    barra->setProperty("valore", 0.01);
    ASSERT_TRUE(aspetta([&] { return qFuzzyCompare(fill->opacity(), 1.0); }, 5000)) << fill->opacity();
    // 0.01 of 300 would be 3 points, but a visible fill is never narrower than 14.
    ASSERT_TRUE(aspetta([&] { return qFuzzyCompare(fill->width(), 14.0); }, 5000)) << fill->width();
    barra->setProperty("valore", 1.5);
    // A value above 1 is held at the full width: 300, not 1.5 × 300 = 450.
    ASSERT_TRUE(aspetta([&] { return qFuzzyCompare(fill->width(), 300.0); }, 5000)) << fill->width();
    barra->setProperty("valore", 0.2);
    ASSERT_TRUE(aspetta([&] { return qFuzzyCompare(fill->width(), 60.0); }, 5000)) << fill->width();
    // From 0.2 to 0.8 the fill slides over half a second, through the widths between.
    QSignalSpy passi(fill, &QQuickItem::widthChanged);
    barra->setProperty("valore", 0.8);
    EXPECT_DOUBLE_EQ(fill->width(), 60.0);
    ASSERT_TRUE(aspetta([&] { return qFuzzyCompare(fill->width(), 240.0); }, 10000)) << fill->width();
    // One change would be a jump; three or more mean at least two widths between 60 and 240.
    EXPECT_GE(passi.count(), 3);
}

TEST_F(Viste, AvatarAnelloEBollino) {
    auto* s = metti(R"(Item {
        Avatar { objectName: "mio"; x: 40; y: 40; nome: "Asso Nero"; livello: 0 }
        Avatar { objectName: "suo"; x: 200; y: 40; nome: "Marta"; attivo: true; livello: 1; aDestra: true }
    })");
    ASSERT_TRUE(s);
    auto* mio = trova("mio");
    auto* suo = trova("suo");
    auto anello = [](QQuickItem* a) { return a->findChild<QQuickItem*>("anello")->isVisible(); };
    // Returns the item rather than its visibility, since its position is checked as well.
    auto bollino = [](QQuickItem* a) { return a->findChild<QQuickItem*>("bollino"); };
    EXPECT_FALSE(anello(mio));
    EXPECT_TRUE(anello(suo));
    EXPECT_FALSE(bollino(mio)->isVisible());
    EXPECT_TRUE(bollino(suo)->isVisible());
    // On the right-hand portrait the badge sits at the bottom left, 7 out and 4 down.
    EXPECT_DOUBLE_EQ(bollino(suo)->x(), -7);
    // The portrait is 48 high, so the badge's lower edge lies 4 below it.
    EXPECT_DOUBLE_EQ(bollino(suo)->y() + bollino(suo)->height(), 48 + 4);
    mio->setProperty("attivo", true);
    mio->setProperty("livello", 3);
    EXPECT_TRUE(anello(mio));
    // On the left-hand portrait the badge is mirrored: its right edge, `x` plus width, reaches 7
    // beyond the 48 points. Both properties were changed on the live item, so ring and badge must
    // follow without being rebuilt.
    EXPECT_DOUBLE_EQ(bollino(mio)->x() + bollino(mio)->width(), 48 + 7);
}

TEST_F(Viste, BollinoLivelloEExtra) {
    auto* s = metti(R"(Item {
        BollinoLivello { objectName: "sette"; livello: 7 }
        BollinoLivello { objectName: "cento"; y: 40; livello: 100 }
        BollinoExtra { objectName: "zero"; y: 80; extra: 0 }
        BollinoExtra { objectName: "uno"; y: 120; extra: 1 }
    })");
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ(trova("sette")->width(), 24);
    EXPECT_DOUBLE_EQ(trova("sette")->height(), 24);
    EXPECT_GT(trova("cento")->width(), 24);
    EXPECT_FALSE(trova("zero")->isVisible());
    // Hidden and also without implicit width, so a row that holds the badge reserves no room for
    // it.
    EXPECT_DOUBLE_EQ(trova("zero")->implicitWidth(), 0);
    auto* uno = trova("uno");
    EXPECT_TRUE(uno->isVisible());
    bool trovato = false;
    // The label is recognised by its text. Items without a `text` property give an empty string
    // and are passed over.
    for (auto* t : uno->findChildren<QQuickItem*>())
        if (t->property("text").toString() == "+1%") trovato = true;
    EXPECT_TRUE(trovato);
}

TEST_F(Viste, TestataTornaIndietroELaTelaScala) {
    auto* s = metti(R"(Item {
        property int indietro: 0
        TestataSchermo { objectName: "testata"; width: parent.width; titolo: "TORNEI"; monete: 2500; onIndietro: parent.indietro++ }
        Item {
            y: 200; width: 2480; height: 1000
            Scalato { objectName: "tela"; anchors.fill: parent; Item { objectName: "dentro"; anchors.fill: parent } }
        }
    })");
    ASSERT_TRUE(s);
    clic(QPoint(70, 56));
    EXPECT_EQ(s->property("indietro").toInt(), 1);
    auto* dentro = trova("dentro");
    // The canvas is laid out 700 high and scaled to fit: 1000 / 700 ≈ 1.4286, and 2480 / 1.4286 =
    // 1736 is the width its content sees.
    EXPECT_NEAR(dentro->width(), 1736, 1e-6);
    EXPECT_NEAR(dentro->height(), 700, 1e-6);
    EXPECT_NEAR(trova("tela")->property("scala").toDouble(), 1000.0 / 700, 1e-12);
}

// A spring below critical damping swings past its target and comes to rest on it; a new
// target mid-way sets off from where the value stands.
TEST_F(Viste, LaMollaPassaLaMetaESiFermaSopra) {
    auto* s = metti(R"(Item {
        property real massimo: 0
        property int ferme: 0
        Molla {
            objectName: "molla"
            risposta: 0.3
            smorzamento: 0.5
            onValoreChanged: massimo = Math.max(massimo, valore)
            onFerma: ferme++
        }
    })");
    ASSERT_TRUE(s);
    QObject* molla = s->findChild<QObject*>(QStringLiteral("molla"));
    ASSERT_TRUE(molla);
    EXPECT_EQ(molla->property("valore").toDouble(), 0);
    molla->setProperty("meta", 1);
    EXPECT_TRUE(molla->property("inCorsa").toBool());
    ASSERT_TRUE(aspetta([&] { return s->property("ferme").toInt() == 1; }, 5000));
    // Exact equality on purpose: at rest the value is the target itself, not a number close to it.
    EXPECT_EQ(molla->property("valore").toDouble(), 1);
    // With a damping ratio of 0.5 a unit step peaks at about 1.16; the limit of 1.1 leaves room
    // for frames that miss the very top.
    EXPECT_GT(s->property("massimo").toDouble(), 1.1);
    molla->setProperty("meta", 0);
    ASSERT_TRUE(aspetta([&] { return molla->property("valore").toDouble() < 0.9; }, 5000));
    const double ora = molla->property("valore").toDouble();
    molla->setProperty("meta", 2);
    // Read straight after the target changes, before another frame: the value must not jump.
    EXPECT_NEAR(molla->property("valore").toDouble(), ora, 1e-9);
    // The run towards 0 was interrupted and never came to rest, so the count goes from 1 to 2,
    // with the second signal coming from the stop at 2.
    ASSERT_TRUE(aspetta([&] { return s->property("ferme").toInt() == 2; }, 5000));
    EXPECT_EQ(molla->property("valore").toDouble(), 2);
}
