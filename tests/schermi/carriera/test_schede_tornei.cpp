// The tournament cards at the smallest window the game allows and at the design canvas's
// own size: every text of every card, locked or open, is shown whole, inside its card and
// over no other text.
#include <QQuickItem>
#include <QQuickWindow>

#include "Banco.h"
#include "Impaginazione.h"
#include "Pulsazioni.h"

namespace {

// Neither fixture adds anything to the shared bench; they only put the tests under two suite
// names.
class SchedeTornei : public BancoCarriera {};
class ImpaginazioneCarriera : public BancoCarriera {};

// The texts shown under `radice`, depth first.
QList<QQuickItem*> testi(QQuickItem* radice) {
    // The names are matched as strings through the meta-object, so no private Qt header is needed.
    // A text is listed before whatever texts sit inside it.
    QList<QQuickItem*> tutti;
    for (QQuickItem* c : radice->childItems()) {
        // The skip comes before the recursion, so a hidden item takes its whole subtree out of the
        // list.
        if (!c->isVisible()) continue;
        if (c->inherits("QQuickText") && !c->property("text").toString().isEmpty()) tutti << c;
        tutti << testi(c);
    }
    return tutti;
}

}  // namespace

TEST_F(SchedeTornei, OgniTestoSiLeggeInteroAncheNellaFinestraPiuPiccola) {
    // Level 8: three kinds open (the last of them at exactly its level), two locked.
    Profilo p;
    p.esperienza = Profilo::esperienzaPerLivello(8);
    // Less than Milan's fee of 2,500, yet Milan is among the three cards counted open below: the
    // level opens a card, not the money.
    p.monete = 1000;
    avvia(p);
    app->impostaSchermo(Schermo::tornei);
    const QSize primaMisura = finestra->size();
    // A failed ASSERT returns from the test at once, so the old size is put back by a destructor
    // and not by a last line that might be skipped.
    struct Ripristino {
        QQuickWindow* w;
        QSize misura;
        ~Ripristino() { w->resize(misura); }
    } ripristino{finestra, primaMisura};

    for (const QSize misura : {QSize(1100, 700), QSize(1240, 776)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(misura.width()).arg(misura.height()).toStdString());
        finestra->resize(misura);
        ASSERT_TRUE(metti("SchermoTornei { app: stato }"));
        int aperte = 0;
        for (const char* id : {"napoli", "firenze", "milano", "venezia", "roma"}) {
            SCOPED_TRACE(id);
            QQuickItem* scheda = trova(QStringLiteral("torneo-%1").arg(QLatin1String(id)));
            ASSERT_TRUE(scheda);
            // Adds 1 when the card holds a sign-up button, which a locked card does not have.
            aperte += trova(QStringLiteral("iscriviti"), scheda) != nullptr;
            const QRectF dentro(0, 0, scheda->width(), scheda->height());
            const QList<QQuickItem*> t = testi(scheda);
            // Without a minimum, a card whose texts were not found would pass the loops below with
            // nothing checked.
            ASSERT_GE(t.size(), 12);
            for (int i = 0; i < t.size(); ++i) {
                const QString s = t[i]->property("text").toString();
                EXPECT_FALSE(t[i]->property("truncated").toBool()) << s.toStdString();
                // Each text is measured in the card's own coordinates, so nesting and any scaling
                // of the scene drop out of the comparison.
                const QRectF r = t[i]->mapRectToItem(scheda, QRectF(0, 0, t[i]->width(), t[i]->height()));
                EXPECT_TRUE(dentro.contains(r)) << s.toStdString();
                // A hard shadow is the same text again, a little lower.
                for (int j = i + 1; j < t.size(); ++j) {
                    if (t[j]->property("text").toString() == s) continue;
                    // Each pair is compared once, as j starts after i. Rectangles that only share
                    // an edge do not intersect, so texts may touch.
                    EXPECT_FALSE(r.intersects(t[j]->mapRectToItem(scheda, QRectF(0, 0, t[j]->width(), t[j]->height()))))
                        << s.toStdString() << " / " << t[j]->property("text").toString().toStdString();
                }
            }
        }
        EXPECT_EQ(aperte, 3);
        foto(QStringLiteral("tornei-%1x%2").arg(misura.width()).arg(misura.height()));
    }
}

// Every career, tournament and event screen, and the home's career card, at the smallest
// window and at the design canvas: texts whole, inside their cards and over no other.
TEST_F(ImpaginazioneCarriera, SchermiDellaCarrieraDeiTorneiEDegliEventi) {
    const QSize primaMisura = finestra->size();
    struct Ripristino {
        QQuickWindow* w;
        QSize misura;
        ~Ripristino() { ridimensionaFinestra(w, misura); }
    } ripristino{finestra, primaMisura};
    Profilo torneo;
    torneo.esperienza = Profilo::esperienzaPerLivello(8);
    torneo.monete = 4000;
    {
        // Quarter-finals decided: players 0, 3, 4 and 6 went through, so the next match is "Tu"
        // against "Peppe".
        Torneo t;
        t.tipo = "milano";
        t.nomi = {"Tu", "Nando", "Lucia", "Peppe", "Rosa", "Gigi", "Ivana", "Dario"};
        t.bravure = std::vector<double>(8, 0.5);
        t.turni = {{0, 3, 4, 6}};
        // With a tournament in the profile the same screen shows the bracket in place of the
        // cards, which is what tells the "tabellone" case from "tornei".
        torneo.torneo = t;
    }
    Profilo livello8;
    livello8.esperienza = Profilo::esperienzaPerLivello(8);
    livello8.monete = 1000;
    struct Caso {
        const char* nome;
        Profilo profilo;
        const char* qml;
    };
    const Caso casi[] = {
        {"carriera-nuova", Profilo(), "SchermoCarriera { app: stato }"},
        {"carriera-capo", conVinti(9, 12000), "SchermoCarriera { app: stato }"},
        {"tornei", livello8, "SchermoTornei { app: stato }"},
        {"tabellone", torneo, "SchermoTornei { app: stato }"},
        {"eventi", Profilo(), "SchermoEventi { app: stato }"},
        {"eroe-nuovo", Profilo(), "Item { EroeCarriera { objectName: \"eroe\"; x: 30; y: 30; app: stato } }"},
        {"eroe-capo", conVinti(9, 1000), "Item { EroeCarriera { objectName: \"eroe\"; x: 30; y: 30; app: stato } }"},
    };
    for (const QSize misura : misureImpaginazione) {
        // Stops here if the window does not take the size, since every check below would then
        // measure the wrong layout.
        ASSERT_TRUE(ridimensionaFinestra(finestra, misura));
        for (const Caso& c : casi) {
            SCOPED_TRACE(testing::Message() << c.nome << " " << misura.width() << "x" << misura.height());
            avvia(c.profilo);
            ASSERT_TRUE(metti(c.qml));
            fotogrammi(3);
            // Only the two "eroe" cases have this item; elsewhere the lookup gives null and the
            // check is skipped. Width and height are in the item's own units, so they must stay
            // the same at every window size.
            if (QQuickItem* eroe = trova("eroe")) {
                EXPECT_EQ(eroe->width(), 700);
                EXPECT_EQ(eroe->height(), 340);
            }
            for (const char* id : {"napoli", "roma"}) {
                if (QQuickItem* scheda = trova(QStringLiteral("torneo-%1").arg(QLatin1String(id)))) {
                    EXPECT_EQ(scheda->width(), 224) << id;
                    EXPECT_EQ(scheda->height(), 412) << id;
                }
            }
            pulsazioniARiposo(scena);
            EXPECT_IMPAGINAZIONE_SANA(scena);
            foto(QStringLiteral("impaginazione-%1-%2x%3").arg(QLatin1String(c.nome)).arg(misura.width()).arg(misura.height()));
        }
    }
}

// A tournament card's help under "Puntata" lies over the next rows and cards, in the
// window's popup layer; a locked card is washed grey, an open one is not.
TEST_F(ImpaginazioneCarriera, AiutoDellaPuntataSopraTuttoESchedeBloccateInGrigio) {
    Profilo p;
    p.esperienza = Profilo::esperienzaPerLivello(8);
    p.monete = 1000;
    avvia(p);
    ASSERT_TRUE(metti("SchermoTornei { app: stato }"));
    QQuickItem* napoli = trova("torneo-napoli");
    ASSERT_TRUE(napoli);
    QQuickItem* puntata = trova("puntata", napoli);
    ASSERT_TRUE(puntata);
    QTest::mouseMove(finestra, centro(puntata));
    QObject* aiuto = nullptr;
    // The tooltip is a popup, not an item, so it is found among the QObject children and not among
    // childItems(). The wait goes on until it is visible, and leaves the pointer in aiuto.
    ASSERT_TRUE(aspetta([&] {
        for (QObject* o : puntata->children())
            if (o->inherits("QQuickToolTip") && o->property("visible").toBool()) aiuto = o;
        return aiuto != nullptr;
    }));
    // The popup itself has no item geometry to map, so its background stands for it.
    auto* fondo = qvariant_cast<QQuickItem*>(aiuto->property("background"));
    ASSERT_TRUE(fondo);
    // Climbs from the background to the root of the window: meeting the screen on the way would
    // mean the help is stacked among its items.
    for (QQuickItem* i = fondo; i; i = i->parentItem()) EXPECT_NE(i, scena) << "drawn inside the screen, under later items";
    const QRectF r = fondo->mapRectToScene(QRectF(0, 0, fondo->width(), fondo->height()));
    EXPECT_TRUE(QRectF(0, 0, finestra->width(), finestra->height()).contains(r));
    foto(QStringLiteral("tornei-aiuto-puntata"));
    // Moves the pointer off the fee, so hovering does not keep the help open when the window is
    // grabbed below.
    QTest::mouseMove(finestra, QPoint(2, 2));

    EXPECT_FALSE(trova("saturazione", napoli));
    QQuickItem* bloccata = trova("torneo-roma");
    ASSERT_TRUE(bloccata);
    QQuickItem* grigio = trova("saturazione", bloccata);
    ASSERT_TRUE(grigio);
    EXPECT_NEAR(grigio->property("saturazione").toDouble(), 0.35, 1e-9);
    // The gold of a locked card's fee is washed nearly grey on screen, not veiled.
    fotogrammi(2);
    const QImage quadro = finestra->grabWindow();
    // Read from the card's own data, so the search follows the fee if it changes.
    const QString quota = bloccata->property("tipo").toMap().value(QStringLiteral("quota")).toString();
    QQuickItem* scritta = nullptr;
    for (QQuickItem* i : discendenti(bloccata))
        if (i->inherits("QQuickText") && i->property("text").toString() == quota) scritta = i;
    ASSERT_TRUE(scritta) << quota.toStdString();
    double saturazione = 0;
    int contati = 0;
    const QRectF q = scritta->mapRectToScene(QRectF(0, 0, scritta->width(), scritta->height()));
    for (int x = int(q.left()); x < int(q.right()); ++x)
        for (int y = int(q.top()); y < int(q.bottom()); ++y) {
            // Item positions are in logical units and the grabbed image in device pixels: at a
            // ratio of 2, point (100, 40) is pixel (200, 80).
            const QColor c = quadro.pixelColor((QPointF(x, y) * finestra->devicePixelRatio()).toPoint());
            // Dark pixels are left out because their saturation says little: (10, 0, 0) looks
            // black but has saturation 1 and would pull the mean up.
            if (c.valueF() <= 0.25) continue;
            saturazione += c.hsvSaturationF();
            ++contati;
        }
    // Also keeps the division below from running with a count of 0.
    ASSERT_GT(contati, 10);
    // For a pixel whose brightest channel is 200, a saturation under 0.33 means the weakest
    // channel is above 134.
    EXPECT_LT(saturazione / contati, 0.33) << saturazione / contati;
}
