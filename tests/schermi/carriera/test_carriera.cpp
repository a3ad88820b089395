// The career screen, the home's career card and the hall backdrop in one real window:
// a new profile and one with level 7 open, where the row of halls opens, what the rows
// and cards say, a level started from a row and from the card and played to its report.
#include <QtQml/qqmlextensionplugin.h>

#include "Banco.h"
#include "Rotella.h"

Q_IMPORT_QML_PLUGIN(Brontavia_ScenaPlugin)
Q_IMPORT_QML_PLUGIN(Brontavia_InterfacciaPlugin)
Q_IMPORT_QML_PLUGIN(Brontavia_SchermiPlugin)

namespace {

class Carriera : public BancoCarriera {
protected:
    /// Where the row of halls stands and where the card of hall `i` would be centred.
    double scorrimento() { return trova("sale")->property("contentX").toDouble(); }
    double centro(int i) {
        QQuickItem* sale = trova("sale");
        const double voluto = 28 + i * 298 + 140 - sale->width() / 2;
        return std::max(0.0, std::min(voluto, sale->property("contentWidth").toDouble() - sale->width()));
    }
    /// The career screen with every hall's card made (those out of view come a little
    /// after the rest).
    bool mettiCarriera() {
        if (!metti("SchermoCarriera { app: stato }")) return false;
        return aspetta([&] {
            for (int i = 0; i < 10; ++i)
                if (!trova(QStringLiteral("sala%1").arg(i))) return false;
            return true;
        });
    }
};

}  // namespace

TEST_F(Carriera, NuovoProfiloApreAllInizioConLaPrimaRigaDaGiocare) {
    avvia(Profilo());
    ASSERT_TRUE(mettiCarriera());
    EXPECT_EQ(scorrimento(), 0);
    QQuickItem* prima = trova("sala0");
    ASSERT_TRUE(prima);
    EXPECT_TRUE(trova("gioca", trova("riga0")));
    EXPECT_EQ(testo("numeroSala", prima), QStringLiteral("SALA 1"));
    EXPECT_EQ(testo("stelleSala", prima), QStringLiteral("0/15"));
    EXPECT_EQ(testo("salaChiusa", trova("sala1")), QStringLiteral("Vinci la sala 1"));
    for (int l : {1, 4, 5, 49}) {
        SCOPED_TRACE(l);
        QQuickItem* r = trova(QStringLiteral("riga%1").arg(l));
        ASSERT_TRUE(r);
        EXPECT_TRUE(trova("lucchetto", r));
        EXPECT_FALSE(trova("gioca", r));
        EXPECT_FALSE(r->property("aperto").toBool());
    }
    foto("carriera-nuovo");
    // A plain mouse's wheel moves the row of halls, and back.
    ASSERT_TRUE(giraRotella(finestra, trova("sale"), -1));
    EXPECT_TRUE(aspetta([&] { return scorrimento() > 100; }, 5000)) << scorrimento();
    ASSERT_TRUE(giraRotella(finestra, trova("sale"), 3));
    EXPECT_TRUE(aspetta([&] { return scorrimento() == 0; }, 5000)) << scorrimento();
    // A locked row takes no press.
    clicca(trova("riga1"));
    EXPECT_EQ(app->schermo(), Schermo::home);
    EXPECT_FALSE(app->livelloInCorso());
}

TEST_F(Carriera, LivelloSetteCentraLaSecondaSalaEGiocaFinoAlResoconto) {
    avvia(conVinti(7));
    ASSERT_TRUE(mettiCarriera());
    EXPECT_NEAR(scorrimento(), centro(1), 0.5);
    for (int l : {5, 6}) EXPECT_TRUE(trova("stelle", trova(QStringLiteral("riga%1").arg(l)))) << l;
    EXPECT_TRUE(trova("gioca", trova("riga7")));
    EXPECT_TRUE(trova("lucchetto", trova("riga8")));
    QQuickItem* capo = trova("riga9");
    EXPECT_TRUE(trova("lucchetto", capo));
    EXPECT_TRUE(trova("capo", capo));
    foto("carriera-livello7");

    // A level won elsewhere changes the rows but leaves the row of halls where it was.
    const double prima = scorrimento();
    {
        Profilo p = app->profilo();
        p.stelle[7] = 2;
        app->impostaProfilo(p);
    }
    fotogrammi(2);
    EXPECT_TRUE(trova("gioca", trova("riga8")));
    EXPECT_EQ(scorrimento(), prima);

    // The current row starts its level: the hall's stake is paid and the match begins.
    const int64_t monete = app->profilo().monete;
    ASSERT_TRUE(clicca(trova("tastoRiga", trova("riga8"))));
    EXPECT_EQ(app->schermo(), Schermo::partita);
    EXPECT_EQ(app->livelloInCorso(), 8);
    EXPECT_EQ(app->profilo().monete, monete - 50);
    togli();
    finisci(true);
    ASSERT_TRUE(app->resoconto());
    EXPECT_TRUE(app->resoconto()->vinta);
    EXPECT_GT(app->profilo().stelle[8], 0);
    EXPECT_EQ(app->profilo().livelloSbloccato(), 9);
}

TEST_F(Carriera, TuttoVintoLUltimaRigaMostraLeStelleERigioca) {
    avvia(conVinti(50, 100000));
    ASSERT_TRUE(mettiCarriera());
    EXPECT_NEAR(scorrimento(), centro(9), 0.5);
    QQuickItem* ultima = trova("riga49");
    ASSERT_TRUE(ultima);
    EXPECT_FALSE(trova("gioca", ultima));
    EXPECT_TRUE(trova("stelle", ultima));
    EXPECT_TRUE(ultima->property("r").toMap().value("attuale").toBool());
    ASSERT_TRUE(clicca(trova("tastoRiga", ultima)));
    EXPECT_EQ(app->livelloInCorso(), 49);
}

TEST_F(Carriera, IlTastoIndietroTornaAllaHome) {
    avvia(Profilo());
    app->impostaSchermo(Schermo::carriera);
    ASSERT_TRUE(mettiCarriera());
    ASSERT_TRUE(clicca(trova("indietro")));
    EXPECT_EQ(app->schermo(), Schermo::home);
}

TEST_F(Carriera, SchedaDellaHome) {
    avvia(Profilo());
    ASSERT_TRUE(metti("Item { width: 760; height: 400; EroeCarriera { x: 30; y: 30; app: stato } }"));
    EXPECT_EQ(testo("conteggioSale"), QStringLiteral("SALA 1 DI 10"));
    EXPECT_EQ(testo("rigaLivello"), QStringLiteral("Livello 1 di 50"));
    EXPECT_EQ(testo("nomePremio"), QStringLiteral("Scrigno di legno"));
    EXPECT_FALSE(trova("capoSala"));
    EXPECT_FALSE(trova("steccaInPalio"));
    foto("eroe-nuovo");
    // A click on the card outside its buttons opens the career.
    QTest::mouseClick(finestra, Qt::LeftButton, {}, QPoint(30 + 350, 30 + 200));
    EXPECT_EQ(app->schermo(), Schermo::carriera);

    app->impostaSchermo(Schermo::home);
    ASSERT_TRUE(clicca(trova("tutteLeSale")));
    EXPECT_EQ(app->schermo(), Schermo::carriera);

    // The boss of the second hall: the badge, the cue beside the chest.
    app->impostaSchermo(Schermo::home);
    app->impostaProfilo(conVinti(9, 1000));
    fotogrammi(2);
    EXPECT_TRUE(trova("capoSala"));
    EXPECT_TRUE(trova("steccaInPalio"));
    // The cue is seen: a good part of its length lies inside the frame that clips it.
    {
        QQuickItem* stecca = trova("disegnoSteccaInPalio");
        ASSERT_TRUE(stecca);
        QQuickItem* cornice = trova("steccaInPalio");
        int dentro = 0;
        for (int k = 0; k <= 100; ++k) {
            const QPointF q = stecca->mapToItem(cornice, QPointF(stecca->width() * k / 100, stecca->height() / 2));
            dentro += q.x() >= 0 && q.x() <= cornice->width() && q.y() >= 0 && q.y() <= cornice->height();
        }
        EXPECT_GE(dentro, 25) << "of 101 points along the cue";
    }
    EXPECT_EQ(testo("nomePremio"), QStringLiteral("Scrigno e stecca Vento di Mare"));
    foto("eroe-capo");
    // "GIOCA" starts the level and does not also open the career.
    ASSERT_TRUE(clicca(trova("giocaCarriera")));
    EXPECT_EQ(app->schermo(), Schermo::partita);
    EXPECT_EQ(app->livelloInCorso(), 9);
}

TEST_F(Carriera, SfondoDelleSale) {
    avvia(Profilo());
    ASSERT_TRUE(metti("SfondoSala {}"));
    EXPECT_TRUE(trova("tavoloSala"));
    foto("sfondo-sala");
}
