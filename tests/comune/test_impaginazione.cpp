// The layout check on small scenes, one fault each, and on a sound card that must pass.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

#include "BancoFinestra.h"
#include "Impaginazione.h"

namespace {

// Each test loads small QML scenes into one window and compares the list of layout faults with
// what it expects. The window belongs to the whole suite, while the scene belongs to the running
// test: difetti() builds it, replaces it on the next call, and TearDown() deletes the last one.
// With DISPLAY empty the window is not opened and SetUp() skips the test.
class Impaginazione : public ::testing::Test, protected FinestraUnica {
protected:
    static void SetUpTestSuite() {
        if (!qEnvironmentVariableIsEmpty("DISPLAY")) apriFinestra(QSize(600, 400), Qt::black);
    }
    static void TearDownTestSuite() { chiudiFinestra(); }
    // A skip raised here keeps the test body from running, so the bodies and difetti() may use
    // finestra without a null check. TearDown() still runs, and then deletes a null scena, which
    // does nothing.
    void SetUp() override {
        if (!finestra) GTEST_SKIP() << "nessun server X";
    }
    void TearDown() override { delete scena; }

    // Two import lines are put before the caller's QML, so line numbers in a reported error are
    // two higher than in the snippet. The previous scene goes first, otherwise its items would
    // stay in the window beside the new ones.
    QStringList difetti(const QByteArray& qml, const OpzioniImpaginazione& o = {}) {
        delete scena;
        QQmlComponent c(motore);
        c.setData("import QtQuick\nimport QtQuick.Controls\n" + qml, QUrl(QStringLiteral("qrc:/Prova.qml")));
        scena = qobject_cast<QQuickItem*>(c.create());
        // An empty list also means "no faults", so a scene that fails to load must record a
        // failure itself. ADD_FAILURE is used because the ASSERT macros cannot return from a
        // function with a result.
        if (!scena) {
            ADD_FAILURE() << c.errorString().toStdString();
            return {};
        }
        // This sets only the visual parent. The QObject ownership does not pass to the window,
        // which is why the fixture deletes scena itself.
        scena->setParentItem(finestra->contentItem());
        fotogrammi(finestra, 1);
        return difettiImpaginazione(scena, o);
    }

    QQuickItem* scena = nullptr;
};

// A card: a bordered rectangle behind its content, in a 600 x 400 scene.
QByteArray scheda(const QByteArray& dentro) {
    // Positions in the inserted items are relative to the 200 x 120 card, not to the scene: a Text
    // at x 150 has 50 pixels left before the edge. The content comes after the Rectangle, so it is
    // drawn over it.
    return "Item { width: 600; height: 400\n"
           "  Item { objectName: 'scheda'; x: 20; y: 20; width: 200; height: 120\n"
           "    Rectangle { anchors.fill: parent; color: 'navy'; border.width: 2; border.color: 'gold' }\n" +
           dentro + "\n  }\n}";
}

// The last Text repeats the title one pixel right and down, as a drop shadow. The two overlap
// almost entirely, yet must not count as overlapping texts.
TEST_F(Impaginazione, UnaSchedaInOrdinePassa) {
    EXPECT_EQ(difetti(scheda("Column { x: 10; y: 10; width: 180; spacing: 4\n"
                             "  Text { width: parent.width; text: 'Tocca a te'; font.pixelSize: 20 }\n"
                             "  Text { width: parent.width; text: 'Una riga lunga che va a capo dentro la scheda'; wrapMode: Text.Wrap }\n"
                             "  Rectangle { width: 80; height: 24; MouseArea { anchors.fill: parent } }\n"
                             "}\n"
                             "Text { x: 11; y: 11; text: 'Tocca a te'; font.pixelSize: 20; color: 'black' }")),
              QStringList());
}

// Only the first fault of each scene is compared, so the order of the returned list matters and
// further faults are tolerated.
TEST_F(Impaginazione, OgniDifettoVieneNominato) {
    struct Caso {
        const char* nome;
        QByteArray qml;
        const char* tipo;    // how the first fault starts
        const char* nomina;  // an item it must name
    };
    // The sizes make each fault plain: 'chiudi' starts at 80 and is 40 wide, so it ends at 120 in
    // a parent 100 wide, and 'tasto' has 50 x 30 pixels left in the card.
    const Caso casi[] = {
        {"elisione", scheda("Text { x: 10; y: 10; width: 60; elide: Text.ElideRight; text: 'Un nome molto lungo' }"),
         "testo troncato", "Text \"Un nome molto lungo\""},
        {"troppo largo", scheda("Text { x: 10; y: 10; width: 60; text: 'Un nome molto lungo' }"), "testo più largo", " su 60)"},
        {"a capo oltre la scatola",
         scheda("Text { x: 10; y: 10; width: 120; height: 16; wrapMode: Text.Wrap; text: 'Trascina in giù per caricare il colpo' }"),
         "testo a capo oltre", "Trascina in giù"},
        {"fuori dalla scheda", scheda("Text { x: 150; y: 10; text: 'Fuori' ; font.pixelSize: 30 }"),
         "Text \"Fuori\"", "esce da Item 'scheda'"},
        {"fuori da chi ritaglia",
         "Item { width: 600; height: 400\n"
         "  Item { objectName: 'barra'; width: 300; height: 40; clip: true\n"
         "    Text { y: 30; text: 'Aiuto'; font.pixelSize: 20 } } }",
         "Text \"Aiuto\"", "esce da Item 'barra'"},
        {"testi sovrapposti",
         "Item { width: 600; height: 400\n"
         "  Text { x: 10; y: 10; text: 'Partita'; font.pixelSize: 20 }\n"
         "  Text { x: 20; y: 14; text: 'Pausa'; font.pixelSize: 20 } }",
         "testi sovrapposti", "\"Pausa\""},
        {"pulsante fuori del genitore",
         "Item { width: 600; height: 400\n"
         "  Item { objectName: 'riga'; x: 10; y: 10; width: 100; height: 30\n"
         "    Item { objectName: 'chiudi'; x: 80; width: 40; height: 30; MouseArea { anchors.fill: parent } } } }",
         "pulsante in parte fuori del suo genitore", "Item 'chiudi'"},
        {"pulsante dei Controls fuori della scheda", scheda("Button { objectName: 'tasto'; x: 150; y: 90; text: 'Ok' }"),
         "Button 'tasto'", "esce da Item 'scheda'"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const QStringList d = difetti(c.qml);
        // Stops before first() is called on an empty list, and also ends the loop, so later cases
        // do not run.
        ASSERT_FALSE(d.isEmpty());
        EXPECT_TRUE(d.first().startsWith(QString::fromUtf8(c.tipo))) << d.join('\n').toStdString();
        EXPECT_TRUE(d.first().contains(QString::fromUtf8(c.nomina))) << d.join('\n').toStdString();
    }
}

// 'sporge' has only 10 pixels before the card's edge and passes because its name is in the
// options. The Flickable cuts its twenty rows without a fault, unlike the plain clipping Item
// 'barra' above.
TEST_F(Impaginazione, LasciaStareCiòCheNonSiVede) {
    // Hidden, transparent, scrolled away, off the window, ignored by name: none counts.
    EXPECT_EQ(difetti(scheda("Text { x: 10; y: 10; width: 40; elide: Text.ElideRight; text: 'Nascosto'; visible: false }\n"
                             "Text { x: 10; y: 10; width: 40; elide: Text.ElideRight; text: 'Trasparente'; opacity: 0 }\n"
                             "Text { objectName: 'sporge'; x: 190; y: 10; text: 'Decorazione' }\n"
                             "Flickable { x: 10; y: 40; width: 180; height: 60; clip: true; contentHeight: 400\n"
                             "  Column { Repeater { model: 20; Text { text: 'Riga ' + index } } } }"),
                      {2, {QStringLiteral("sporge")}, {}}),
              QStringList());
    // The rows a list cuts at its edge do not leave a card.
    EXPECT_EQ(difetti("Item { width: 600; height: 400\n"
                      "  Text { x: 1700; text: 'Fuori della finestra' } }"),
              QStringList());
}

// The window is shared, so it keeps the last size tried for any test run after this one.
TEST_F(Impaginazione, LaFinestraPrendeLaMisura) {
    for (const QSize m : misureImpaginazione) {
        ASSERT_TRUE(ridimensionaFinestra(finestra, m));
        EXPECT_EQ(finestra->contentItem()->size(), QSizeF(m));
    }
}

}  // namespace

int main(int argc, char** argv) { return eseguiProve(argc, argv); }
