// The reward windows in one real window over a real application state: the wheel at
// rest, spinning and won (free, paid, mega) with its prize taken; the chest through its
// reveal, opened once however often it is clicked; the daily prize on day 1 and day 7;
// the missions with their bonus; the trophies; the road; the presented prize. Every
// state looked at is written as a picture into the build folder.
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "SchermiProva.h"
#include "Rotella.h"
#include "Impaginazione.h"
#include "Pulsazioni.h"
#include "ModelloRuota.h"
#include "Calendario.h"

// The QML modules are linked in statically, so each plugin has to be named here. Without its
// import the linker may drop it, and the window types written in the tests' QML would not be
// found.
Q_IMPORT_QML_PLUGIN(Brontavia_ScenaPlugin)
Q_IMPORT_QML_PLUGIN(Brontavia_InterfacciaPlugin)
Q_IMPORT_QML_PLUGIN(Brontavia_SchermiPlugin)

namespace {

// One window of 1280x800 is opened for the whole suite and shared by the tests, so a test that
// resizes it must put the size back. The constructor runs again for each test, since googletest
// builds a new fixture object every time.
class Finestre : public BancoSchermi {
protected:
    static void SetUpTestSuite() { apriFinestra(QSize(1280, 800)); }
    Finestre() { fotogrammiPrimaDellaFoto = 2; }

    /// The wheel's prize has come in and its spring is at rest, full size and opaque.
    bool aspettaPremioFermo() {
        // The item is looked up again at every poll, because it may not exist yet; null simply
        // counts as not ready. Comparing with exactly 1 turns down the values the animation passes
        // through on its way.
        return aspetta([&] {
            QQuickItem* p = trova("premioRuota");
            return p && p->scale() == 1 && p->opacity() == 1;
        });
    }
};

}  // namespace

TEST_F(Finestre, RuotaFermaGirataEVintaPoiPrendiChiudeEAccredita) {
    avvia(Profilo());
    app->impostaMostraRuota(true);
    ASSERT_TRUE(metti("FinestraRuota { app: stato }"));
    auto* modello = scena->property("modello").value<ModelloRuota*>();
    ASSERT_TRUE(modello);
    EXPECT_TRUE(modello->fermo());
    // The default profile has its free spin still to use, which is why no price is shown beside
    // the button.
    EXPECT_EQ(testo("testoStato"), QStringLiteral("1 giro gratis: premi GIRA"));
    EXPECT_FALSE(trova("prezzoGira"));
    foto("ruota-ferma");
    ASSERT_TRUE(clicca("gira"));
    ASSERT_TRUE(modello->inGiro());
    EXPECT_EQ(quanti("giro"), 1);
    // The close button and the switch go while it turns; the backdrop does nothing.
    EXPECT_FALSE(trova("chiudiRuota"));
    EXPECT_FALSE(trova("cambiaRuota"));
    // Fast, the face is blurred by what the model works out; at rest it is sharp.
    ASSERT_TRUE(aspetta([&] { return modello->sfocatura() > 1; }));
    // The model's blur was checked just above; this waits for the same blur to reach the item
    // drawn over the face, which may be created later than the model's change.
    ASSERT_TRUE(aspetta([&] {
        QQuickItem* e = trova("sfocaturaFaccia");
        return e && e->property("raggio").toDouble() > 1;
    }));
    ASSERT_TRUE(aspetta([&] { return modello->angoloMostrato() > 900; }));
    foto("ruota-gira");
    ASSERT_TRUE(aspettaPremioFermo());
    foto("ruota-vinta");
    // The blur item must be gone altogether, not just have a radius of zero.
    EXPECT_TRUE(aspetta([&] { return trova("sfocaturaFaccia") == nullptr; }));
    EXPECT_GT(quanti("clic"), 10);
    // The slice is not fixed beforehand: the test asks the model where the wheel stopped and looks
    // the prize up in the profile's table, so the checks below hold for whichever slice came out.
    const int k = *modello->vinto();
    const Premio premio = Profilo::spicchiRuota()[static_cast<size_t>(k)];
    // Read after the win and before the click on "prendi", so the difference measured below is
    // what taking the prize adds.
    const int64_t monete = app->profilo().monete;
    ASSERT_TRUE(clicca("prendi"));
    EXPECT_FALSE(app->mostraRuota());
    // A coin prize goes straight into the balance; any other prize on this wheel must leave a
    // chest waiting to be opened.
    if (premio.tipo == Premio::Tipo::monete) EXPECT_EQ(app->profilo().monete, monete + premio.quantita);
    else EXPECT_TRUE(app->scrignoDaAprire());
    // Once the prize is taken no slice may stay pending, or the same win would still be owed.
    EXPECT_FALSE(app->profilo().spicchioInSospeso);
}

TEST_F(Finestre, RuotaAPagamentoEMega) {
    Profilo p;
    // A last spin dated now uses up the free one, and 4 diamonds do not cover a paid one, so the
    // button is there but disabled.
    p.ultimaRuota = adesso;
    p.diamanti = 4;
    avvia(p);
    ASSERT_TRUE(metti("FinestraRuota { app: stato }"));
    auto* modello = scena->property("modello").value<ModelloRuota*>();
    EXPECT_EQ(testo("testoStato"), QStringLiteral("Per un altro giro servono"));
    EXPECT_TRUE(trova("prezzoGira"));
    EXPECT_FALSE(trova("gira")->isEnabled());
    foto("ruota-pagata-povera");
    // With enough diamonds: the mega wheel, spun and won.
    cambia([](Profilo& q) { q.diamanti = 45; });
    ASSERT_TRUE(clicca("cambiaRuota"));
    EXPECT_TRUE(modello->mega());
    EXPECT_EQ(testo("testoStato"), QStringLiteral("Premi giganti: un giro"));
    foto("ruota-mega");
    ASSERT_TRUE(clicca("gira"));
    // The mega spin costs 20 diamonds, taken at the click and not at the win: 45 - 20 = 25.
    EXPECT_EQ(app->profilo().diamanti, 25);
    ASSERT_TRUE(aspettaPremioFermo());
    foto("ruota-mega-vinta");
    // The backdrop is deaf after a win: only "PRENDI" leaves.
    app->impostaMostraRuota(true);
    // The window was mounted directly, so the flag had to be raised by hand just before. If the
    // backdrop closed the window, the flag would drop and the next check would fail.
    ASSERT_TRUE(clicca("fondaleRuota"));
    EXPECT_TRUE(app->mostraRuota());
}

TEST_F(Finestre, ScrignoSiApreUnaVoltaSolaEDistribuisceLeCarte) {
    avvia(Profilo());
    // The gold chest goes both into the profile's list of chests to open and into the state as the
    // one being opened; the window is then given the same kind as the number 2.
    cambia([](Profilo& q) { q.scrigniDaAprire.push_back(TipoScrigno::oro); });
    app->impostaScrignoDaAprire(TipoScrigno::oro);
    ASSERT_TRUE(metti("FinestraScrigno { app: stato; tipo: 2 }"));
    foto("scrigno-chiuso");
    const int64_t monete = app->profilo().monete;
    const int64_t aperti = app->profilo().statistiche.scrigniAperti;
    // A double click, and more clicks while it opens.
    ASSERT_TRUE(clicca("cliccaScrigno"));
    ASSERT_TRUE(clicca("cliccaScrigno"));
    ASSERT_TRUE(aspetta([&] { return trova("carte") != nullptr; }));
    ASSERT_TRUE(clicca("cliccaScrigno"));
    // Three clicks have landed by now, two before the cards and one after, yet the count of opened
    // chests rises by one and the lock sounds once.
    EXPECT_EQ(app->profilo().statistiche.scrigniAperti, aperti + 1);
    EXPECT_EQ(quanti("serratura"), 1);
    const QVariantList premi = scena->property("premi").toList();
    ASSERT_FALSE(premi.isEmpty());
    // The contents vary, so the expected coins are summed from the window's own list. Several coin
    // entries add up, and none leaves the sum at 0.
    int64_t vinte = 0;
    for (const QVariant& v : premi)
        if (v.toMap().value("tipo") == QStringLiteral("monete")) vinte += v.toMap().value("quantita").toLongLong();
    // The coins are already credited when the chest opens, before the cards have been turned. The
    // same sum is checked again after "raccogli", which must not pay a second time.
    EXPECT_EQ(app->profilo().monete, monete + vinte);
    ASSERT_TRUE(aspetta([&] { return scena->property("mostrati").toInt() == 1; }));
    foto("scrigno-prima-carta");
    ASSERT_TRUE(aspetta([&] { return scena->property("tuttiMostrati").toBool(); }));
    // Each prize shown plays exactly one of the two sounds, so together they must match the number
    // of prizes.
    EXPECT_EQ(quanti("tintinnio") + quanti("pop"), premi.size());
    fotogrammi(30);
    foto("scrigno-aperto");
    ASSERT_TRUE(clicca("raccogli"));
    EXPECT_FALSE(app->scrignoDaAprire());
    EXPECT_EQ(app->profilo().monete, monete + vinte);
}

TEST_F(Finestre, PremioDelGiornoPrimoESettimoGiorno) {
    for (int giorno : {1, 7}) {
        Profilo p;
        p.giorniDiFila = giorno;
        togli();
        avvia(p);
        app->impostaPremioGiorno(giorno == 1 ? 50 : 500);
        ASSERT_TRUE(metti(QByteArray("FinestraPremioGiorno { app: stato; monete: ") + (giorno == 1 ? "50" : "500") + " }"));
        int spunte = 0;
        for (int n = 1; n <= 7; ++n) {
            QQuickItem* g = trova(QStringLiteral("giorno%1").arg(n));
            ASSERT_TRUE(g);
            // Only today's card is enlarged, and only past days are faded. With giorno 7, cards 1
            // to 6 have scale 1 and opacity 0.6 and card 7 has 1.08 and 1; with giorno 1 no card
            // is faded.
            EXPECT_DOUBLE_EQ(g->scale(), n == giorno ? 1.08 : 1.0);
            EXPECT_DOUBLE_EQ(g->opacity(), n < giorno ? 0.6 : 1.0);
            spunte += n < giorno;
        }
        EXPECT_EQ(spunte, giorno - 1);
        foto(QStringLiteral("premio-giorno-%1").arg(giorno));
        ASSERT_TRUE(clicca("prendiGiorno"));
        EXPECT_FALSE(app->premioGiorno());
    }
}

TEST_F(Finestre, MissioniConIlBonusDelloScrignoDArgento) {
    avvia(Profilo());
    cambia([&](Profilo& q) {
        // The list is stamped with the test's own day. The first two missions are finished and
        // collected, the third is finished (5 of 5) but not collected, so the bonus is exactly one
        // step away.
        q.giornoMissioni = calendario::giorno(adesso);
        q.missioni = {Missione(TipoMissione::palle, 20, 120, 30), Missione(TipoMissione::vittorie, 1, 150, 40),
                      Missione(TipoMissione::serie, 5, 200, 50)};
        q.missioni[0].fatto = 20;
        q.missioni[0].ritirata = true;
        q.missioni[1].fatto = 1;
        q.missioni[1].ritirata = true;
        q.missioni[2].fatto = 5;
    });
    app->impostaPannello(Pannello::missioni);
    ASSERT_TRUE(metti("FinestraMissioni { app: stato }"));
    // The clock stands at noon in Rome and the new missions come at local midnight, hence twelve
    // hours.
    EXPECT_EQ(testo("attesaMissioni").toStdString(), "Nuove missioni tra 12:00:00");
    foto("missioni");
    // The countdown shows seconds, so it moves every second.
    adesso = Data::daUnix(adesso.unix() + 1);
    EXPECT_TRUE(aspetta([&] { return testo("attesaMissioni") == QStringLiteral("Nuove missioni tra 11:59:59"); }, 5000))
        << testo("attesaMissioni").toStdString();
    // "APRI" waits for the third; "RITIRA" collects it.
    ASSERT_TRUE(clicca("apriBonus"));
    // The click goes through, but with one mission still uncollected it must not hand out the
    // chest.
    EXPECT_FALSE(app->scrignoDaAprire());
    ASSERT_TRUE(clicca("ritira_serie"));
    EXPECT_TRUE(app->profilo().missioni[2].ritirata);
    EXPECT_EQ(quanti("tintinnio"), 1);
    fotogrammi(2);
    ASSERT_TRUE(clicca("apriBonus"));
    EXPECT_FALSE(app->pannello());
    // This has to be an ASSERT: the next line dereferences the optional.
    ASSERT_TRUE(app->scrignoDaAprire());
    EXPECT_EQ(*app->scrignoDaAprire(), TipoScrigno::argento);
    fotogrammi(2);
    foto("missioni-ritirate");
}

TEST_F(Finestre, TrofeiEStrada) {
    Profilo p;
    p.statistiche.palle = 260;
    p.statistiche.moneteGuadagnate = 12345;
    p.vinte = 30;
    // Twenty points past the threshold of level 7 keep the player inside that level. Rewards 2, 3
    // and 4 are already taken, which leaves 5 as the next one to collect on the road.
    p.esperienza = Profilo::esperienzaPerLivello(7) + 20;
    p.premiRitirati = {2, 3, 4};
    avvia(p);
    ASSERT_TRUE(metti("FinestraTrofei { app: stato }"));
    EXPECT_TRUE(testo("riassuntoTrofei").startsWith(QStringLiteral("5 di 36 trofei vinti")));
    foto("trofei");
    ASSERT_TRUE(clicca("ritiraTrofeo_palle"));
    EXPECT_TRUE(app->premioMostrato());
    app->impostaPremioMostrato(std::nullopt);
    // The wheel moves the grid of trophies down.
    QQuickItem* griglia = trova("grigliaTrofei");
    ASSERT_TRUE(griglia);
    // The content must be taller than the view, otherwise the wheel would have nothing to scroll
    // and the wait below could not succeed.
    ASSERT_GT(griglia->property("contentHeight").toDouble(), griglia->height());
    ASSERT_TRUE(giraRotella(finestra, griglia, -1));
    EXPECT_TRUE(aspetta([&] { return griglia->property("contentY").toDouble() > 0; }, 5000));
    ASSERT_TRUE(metti("FinestraStrada { app: stato }"));
    EXPECT_EQ(testo("livelloStrada"), QStringLiteral("Livello 7"));
    auto* strada = trova("stradaTappe");
    ASSERT_TRUE(strada);
    // It scrolls to stop 4 at the left edge.
    ASSERT_TRUE(aspetta([&] { return std::abs(strada->property("contentX").toDouble() - 2 * 140) < 1; }));
    fotogrammi(10);
    foto("strada");
    // A plain mouse's wheel moves the road both ways.
    const double prima = strada->property("contentX").toDouble();
    ASSERT_TRUE(giraRotella(finestra, strada, -1));
    EXPECT_TRUE(aspetta([&] { return strada->property("contentX").toDouble() > prima + 100; }, 5000));
    ASSERT_TRUE(giraRotella(finestra, strada, 1));
    EXPECT_TRUE(aspetta([&] { return std::abs(strada->property("contentX").toDouble() - prima) < 1; }, 5000));
    ASSERT_TRUE(clicca("ritiraTappa5"));
    EXPECT_EQ(app->profilo().premiRitirati.back(), 5);
}

TEST_F(Finestre, PremioMostratoStecca) {
    Profilo p;
    const std::string id = Negozio::stecche().back().id;
    p.stecche.push_back(id);
    avvia(p);
    app->impostaSteccaMontata(id);
    // Set before the window is mounted, because the QML reads its prize from stato.premioMostrato.
    app->impostaPremioMostrato(Premio::stecca(id));
    ASSERT_TRUE(metti(QByteArray("FinestraPremioMostrato { app: stato; premio: stato.premioMostrato }")));
    EXPECT_TRUE(trova("usalaSubito"));
    fotogrammi(40);
    foto("premio-stecca");
    ASSERT_TRUE(clicca("usalaSubito"));
    EXPECT_EQ(app->profilo().steccaScelta, id);
    EXPECT_FALSE(app->premioMostrato());
    EXPECT_FALSE(app->steccaMontata());
    // Coins: a card and no "USALA SUBITO".
    app->impostaPremioMostrato(Premio::monete(1200));
    ASSERT_TRUE(metti(QByteArray("FinestraPremioMostrato { app: stato; premio: stato.premioMostrato }")));
    EXPECT_FALSE(trova("usalaSubito"));
    fotogrammi(40);
    foto("premio-monete");
}

// Every reward window at the smallest window and at the design canvas: texts whole,
// inside their cards and panels, over no other; the chest window also once opened with
// its cards dealt.
TEST_F(Finestre, ImpaginazioneDiOgniFinestra) {
    const QSize primaMisura = finestra->size();
    // Restores the shared window's size in its destructor, since a failed ASSERT returns from the
    // test at once and would skip any plain call at the end.
    struct Ripristino {
        QQuickWindow* w;
        QSize misura;
        ~Ripristino() { ridimensionaFinestra(w, misura); }
    } ripristino{finestra, primaMisura};
    Profilo ricco;
    ricco.statistiche.palle = 260;
    ricco.statistiche.moneteGuadagnate = 123456;
    ricco.vinte = 30;
    ricco.esperienza = Profilo::esperienzaPerLivello(7) + 20;
    ricco.premiRitirati = {2, 3, 4};
    for (const QSize misura : misureImpaginazione) {
        ASSERT_TRUE(ridimensionaFinestra(finestra, misura));
        // Checks with EXPECT, so one bad layout is recorded and the remaining windows are still
        // examined; the trace adds window name and size to the failure. Pulses are put to rest
        // before measuring, so that the result does not depend on the moment.
        const auto controlla = [&](const char* nome) {
            SCOPED_TRACE(testing::Message() << nome << " " << misura.width() << "x" << misura.height());
            fotogrammi(3);
            pulsazioniARiposo(scena);
            EXPECT_IMPAGINAZIONE_SANA(scena);
            foto(QStringLiteral("impaginazione-%1-%2x%3").arg(QLatin1String(nome)).arg(misura.width()).arg(misura.height()));
        };
        // Each size starts again from the same profile, because the round ends by opening a chest
        // and changes it.
        avvia(ricco);
        app->impostaMostraRuota(true);
        ASSERT_TRUE(metti("FinestraRuota { app: stato }"));
        controlla("ruota");
        cambia([&](Profilo& q) {
            q.giornoMissioni = calendario::giorno(adesso);
            q.missioni = {Missione(TipoMissione::palle, 20, 120, 30), Missione(TipoMissione::vittorie, 1, 150, 40),
                          Missione(TipoMissione::serie, 5, 200, 50)};
            q.missioni[0].fatto = 20;
        });
        ASSERT_TRUE(metti("FinestraMissioni { app: stato }"));
        controlla("missioni");
        ASSERT_TRUE(metti("FinestraTrofei { app: stato }"));
        controlla("trofei");
        ASSERT_TRUE(metti("FinestraStrada { app: stato }"));
        controlla("strada");
        ASSERT_TRUE(metti("FinestraPremioGiorno { app: stato; monete: 500 }"));
        controlla("premio-giorno");
        app->impostaPremioMostrato(Premio::monete(1200));
        ASSERT_TRUE(metti(QByteArray("FinestraPremioMostrato { app: stato; premio: stato.premioMostrato }")));
        controlla("premio-mostrato");
        app->impostaPremioMostrato(std::nullopt);
        cambia([](Profilo& q) { q.scrigniDaAprire.push_back(TipoScrigno::oro); });
        app->impostaScrignoDaAprire(TipoScrigno::oro);
        ASSERT_TRUE(metti("FinestraScrigno { app: stato; tipo: 2 }"));
        controlla("scrigno");
        ASSERT_TRUE(clicca("cliccaScrigno"));
        ASSERT_TRUE(aspetta([&] { return scena->property("tuttiMostrati").toBool(); }));
        // The last card counts as shown before its movement has ended, so some frames go by before
        // the layout is measured.
        fotogrammi(30);
        controlla("scrigno-aperto");
        ASSERT_TRUE(clicca("raccogli"));
    }
}
