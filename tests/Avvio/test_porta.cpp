// The account gate in the real window: signed out, with the account service on and the
// fake game server on 127.0.0.1, the sign-in screen lies over every other layer, notices
// included, takes their clicks and hides them until the player is in.
#include "Banco.h"
#include "ServerFinto.h"

namespace {

struct FuoriDallAccount : Entrata {
    ServerFinto server;
    void parti(Applicazione::Parti& p) override {
        // No stored sign-in: the player is signed out.
        qputenv("PV_ACCOUNT_FILE", cartella.filePath(QStringLiteral("account.json")).toUtf8());
        Account::Opzioni o;
        o.attivo = true;
        o.server = server.base();
        o.applicazioneAttiva = [] { return true; };
        p.account = o;
    }
    void TearDown() override {
        Entrata::TearDown();
        qunsetenv("PV_ACCOUNT_FILE");
    }
};

}  // namespace

TEST_F(FuoriDallAccount, laPortaStaSopraTuttoAncheSopraLAvviso) {
    ASSERT_TRUE(aspetta([&] { return app->account()->stato() == Account::Stato::fuori; }));
    ASSERT_TRUE(aspetta([&] { return visibile("schermoAccesso") != nullptr; }));
    auto* porta = elemento("portaAccount");
    ASSERT_TRUE(porta);
    // Nothing of the root view lies above the gate.
    auto* radice = porta->parentItem();
    EXPECT_EQ(radice->childItems().last(), porta);

    app->impostaAvviso(QStringLiteral("Un momento di prova."));
    ASSERT_TRUE(aspetta([&] { return presente("avviso"); }));
    ASSERT_TRUE(fotogrammi(20));
    EXPECT_TRUE(w->grabWindow().save(foto(QStringLiteral("porta-fuori"))));
    // A click where the notice's button lies reaches the gate, not the notice.
    // Nothing under the gate is drawn: not the home's live table, not the notice.
    EXPECT_FALSE(elemento("schermo")->isVisible());
    EXPECT_FALSE(elemento("avviso")->isVisible());
    auto* hoCapito = conNome(finestraDi("avviso"), QStringLiteral("hoCapito"));
    ASSERT_TRUE(hoCapito);
    const QPointF centro = hoCapito->mapToScene(QPointF(hoCapito->width() / 2, hoCapito->height() / 2));
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, centro.toPoint());
    ASSERT_TRUE(fotogrammi(2));
    EXPECT_TRUE(app->avviso().has_value());

    // Signed in, the gate goes and what lies under it is drawn again.
    server.creaConto(QStringLiteral("Lia"), QStringLiteral("lia@prova.it"), QStringLiteral("segreta"));
    app->account()->entra(QStringLiteral("lia@prova.it"), QStringLiteral("segreta"));
    ASSERT_TRUE(aspetta([&] { return app->account()->stato() == Account::Stato::dentro; }));
    ASSERT_TRUE(aspetta([&] { return elemento("schermo")->isVisible() && visibile("hoCapito") != nullptr; }));
}
