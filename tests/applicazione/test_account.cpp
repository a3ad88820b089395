// The account actions around the profile: retrying, signing out, deleting, promo codes,
// and their forms for the views.
#include <QSignalSpy>

#include "Banco.h"

namespace {
// The fixture adds one shortcut to the shared bench: the fake server's record of the account the
// tests sign in with, so a test can compare what the application holds with what was uploaded.
class StatoAccount : public Banco {
protected:
    // The lookup is dereferenced unchecked, so the account must exist on the fake server before
    // this is called. It returns a reference, so a repeated call inside a wait sees an upload once
    // it lands.
    ServerFinto::Conto& conto() { return *server->conto(QStringLiteral("lia@prova.it")); }
};
}  // namespace

TEST_F(StatoAccount, UscireTornaAllaHomeConUnProfiloNuovoSoloQui) {
    Profilo p;
    p.monete = 9000;
    p.nome = "Lia";
    auto& a = avviaDentro(p);
    // A copy, not a reference: it has to keep the server's profile as it was before signing out,
    // for the comparison at the end.
    const auto sulServer = conto().profilo;
    a.impostaSchermo(Schermo::negozio);
    a.impostaPannello(Pannello::area);
    // Uploads made while starting must not count, so that the zero expected below concerns the
    // sign-out only.
    server->dimenticaRichieste();
    bool fatto = false;
    a.esciAccount([&] { fatto = true; });
    ASSERT_TRUE(aspetta([&] { return fatto; }));
    EXPECT_EQ(a.schermo(), Schermo::home);
    EXPECT_FALSE(a.pannello());
    EXPECT_EQ(a.account()->stato(), Account::Stato::fuori);
    EXPECT_EQ(a.profilo().monete, Profilo().monete);
    // The new profile is more than a default one: it has its three missions already, as after a
    // first start.
    EXPECT_EQ(a.profilo().missioni.size(), 3u);
    EXPECT_EQ(*salvato(), a.profilo());
    // An upload leaves some time after the change. Without this pause the zero would hold even if
    // the empty profile were on its way to overwrite the account's 9000 coins.
    pausa(200);
    EXPECT_EQ(server->quante("v1/salva"), 0);
    EXPECT_EQ(conto().profilo, sulServer);
}

TEST_F(StatoAccount, EliminareRifiutatoNonCambiaNulla) {
    auto& a = avviaDentro();
    a.impostaPannello(Pannello::area);
    const Profilo prima = a.profilo();
    // The outer optional says whether the callback has run, the inner one holds the error and is
    // empty on success. One level alone could not tell "no answer yet" from "deleted".
    std::optional<std::optional<ErroreAccount>> esito;
    a.eliminaAccount(QStringLiteral("sbagliata"), std::nullopt, [&](const auto& e) { esito = e; });
    ASSERT_TRUE(aspetta([&] { return esito.has_value(); }));
    ASSERT_TRUE(*esito);
    EXPECT_EQ((*esito)->messaggio, QStringLiteral("La password non è giusta."));
    // A refusal leaves the panel open and the profile as it was; the accepted request further down
    // closes the panel and signs out.
    EXPECT_EQ(a.pannello(), Pannello::area);
    EXPECT_EQ(a.profilo(), prima);

    // Without the reset the next wait would end at once on the refusal already stored.
    esito.reset();
    a.eliminaAccount(QStringLiteral("segreta"), std::nullopt, [&](const auto& e) { esito = e; });
    ASSERT_TRUE(aspetta([&] { return esito.has_value(); }));
    EXPECT_FALSE(*esito);
    EXPECT_FALSE(a.pannello());
    EXPECT_EQ(a.account()->stato(), Account::Stato::fuori);
}

TEST_F(StatoAccount, CodiciPromozionali) {
    auto& a = avviaDentro();
    // The two numbers are coins, then diamonds: this code gives 0 and 25, the other 1000 and 5.
    // The first has no coins, so it shows that the coin sound depends on them.
    server->aggiungiPromo(QStringLiteral("SOLODIAMANTI"), 0, 25);
    server->aggiungiPromo(QStringLiteral("MONETE"), 1000, 5);
    const Profilo prima = a.profilo();

    std::optional<Esito<Account::Promo>> esito;
    a.usaPromo(QStringLiteral("SOLODIAMANTI"), [&](const auto& e) { esito = e; });
    ASSERT_TRUE(aspetta([&] { return esito.has_value(); }));
    ASSERT_TRUE(esito->ok());
    EXPECT_EQ(a.profilo().diamanti, prima.diamanti + 25);
    // The coin sound can follow the gift sound after a delay, so it gets time to play before its
    // absence is checked.
    pausa(30);
    EXPECT_EQ(quanti("regalo"), 1);
    EXPECT_EQ(quanti("pioggiamonete"), 0);
    // The credit also has to reach the server, which happens after the callback. The default of 0
    // covers a stored profile without that key.
    ASSERT_TRUE(aspetta([&] { return conto().profilo.value("diamanti", 0) == prima.diamanti + 25; }));

    esito.reset();
    a.usaPromo(QStringLiteral("MONETE"), [&](const auto& e) { esito = e; });
    ASSERT_TRUE(aspetta([&] { return esito.has_value(); }));
    EXPECT_EQ(esito->valore(), (Account::Promo{1000, 5}));
    EXPECT_EQ(a.profilo().monete, prima.monete + 1000);
    // Promo diamonds stay out of diamantiComprati. The purchase check lowers that counter to the
    // server's totals and takes diamonds away with it, so the 5 given here would be lost if they
    // were counted.
    EXPECT_EQ(a.profilo().diamantiComprati, 0);
    // Promo coins raise the balance but not the statistic of coins earned.
    EXPECT_EQ(a.profilo().statistiche.moneteGuadagnate, prima.statistiche.moneteGuadagnate);
    ASSERT_TRUE(aspetta([&] { return quanti("pioggiamonete") == 1; }));
    // Index 1 is this code's gift sound, since the first code played the one at index 0. The coins
    // may sound together with it or later, not before.
    EXPECT_GE(soli("pioggiamonete")[0].quando - soli("regalo")[1].quando, 0);
    EXPECT_DOUBLE_EQ(soli("pioggiamonete")[0].volume, 0.7);
}

TEST_F(StatoAccount, PromoFuoriDallAccountERichiesteNumerate) {
    auto& a = avvia(true);
    QSignalSpy spia(&a, &Applicazione::usaPromoFinito);
    // Nobody is signed in here, so both requests are refused. The number returned is how a view
    // matches the later signal to its own request.
    const int uno = a.usaPromo(QStringLiteral("QUALSIASI"));
    const int due = a.usaPromo(QStringLiteral("ALTRO"));
    EXPECT_NE(uno, due);
    ASSERT_TRUE(aspetta([&] { return spia.count() == 2; }));
    EXPECT_EQ(spia[0][0].toInt(), uno);
    EXPECT_EQ(spia[1][0].toInt(), due);
    // Argument 1 of the signal is the success flag and argument 4 the message to show.
    EXPECT_FALSE(spia[0][1].toBool());
    EXPECT_EQ(spia[0][4].toString(), QStringLiteral("Per usare un codice devi essere dentro con il tuo account."));
    EXPECT_EQ(a.profilo().monete, Profilo().monete);
}

TEST_F(StatoAccount, RiprovareDopoUnServerIrraggiungibile) {
    contoSalvato(Profilo());
    // The intervention answers one request. The check at start-up uses it up, so the retry gets
    // the server's ordinary reply: two requests in all.
    server->interviene("v1/io", {.stato = 502});
    auto& a = avvia();
    ASSERT_TRUE(aspetta([&] { return a.account()->stato() == Account::Stato::senzaRete; }));
    a.riprovaAccount();
    ASSERT_TRUE(aspetta([&] { return a.account()->stato() == Account::Stato::dentro; }));
    EXPECT_EQ(server->quante("v1/io"), 2);
}

// The numbered retry announces its end, also when the server stays unreachable, so a view
// knows when a new check may start.
TEST_F(StatoAccount, RiprovaNumerataAnnunciaLaFineAncheSenzaRete) {
    contoSalvato(Profilo());
    // Two failures are queued, one for the check at start-up and one for the first retry. The
    // second retry finds none left and signs in.
    server->interviene("v1/io", {.stato = 502});
    server->interviene("v1/io", {.stato = 502});
    auto& a = avvia();
    ASSERT_TRUE(aspetta([&] { return a.account()->stato() == Account::Stato::senzaRete; }));
    QSignalSpy spia(&a, &Applicazione::riprovaAccountFinito);
    const int prima = a.riprovaAccountNumerato();
    EXPECT_EQ(spia.count(), 0) << "the end comes after the number is known";
    ASSERT_TRUE(aspetta([&] { return spia.count() == 1; }));
    EXPECT_EQ(spia[0][0].toInt(), prima);
    EXPECT_EQ(a.account()->stato(), Account::Stato::senzaRete);
    const int seconda = a.riprovaAccountNumerato();
    // A new number for each retry keeps a view from taking the end of an earlier one for its own.
    EXPECT_NE(seconda, prima);
    ASSERT_TRUE(aspetta([&] { return spia.count() == 2; }));
    EXPECT_EQ(spia[1][0].toInt(), seconda);
    EXPECT_EQ(a.account()->stato(), Account::Stato::dentro);
}

TEST_F(StatoAccount, RegistrazioneDalleVisteConIlProfiloLocale) {
    auto& a = avvia(true);
    Profilo p = a.profilo();
    p.monete = 4242;
    // An amount no default profile has, so it can be recognised in the registration request and
    // again after the confirmation.
    a.impostaProfilo(p);
    Account& conto = *a.account();
    QSignalSpy spia(&conto, &Account::finito);

    const int sbagliata = conto.entra(QStringLiteral("nessuno@prova.it"), QStringLiteral("x"));
    const int registra = conto.registra(QStringLiteral("Lia"), QStringLiteral("lia@prova.it"), QStringLiteral("segreta"));
    EXPECT_EQ(spia.count(), 0) << "answers come after the numbers are known";
    ASSERT_TRUE(aspetta([&] { return spia.count() == 2; }));
    // Both requests are in flight together and may end in either order, so the answers are looked
    // up by request number instead of by position.
    QMap<int, QVariant> esiti;
    for (const auto& s : spia) esiti[s[0].toInt()] = s[1];
    ASSERT_TRUE(esiti.contains(sbagliata) && esiti.contains(registra));
    EXPECT_FALSE(esiti[sbagliata].isNull());
    EXPECT_FALSE(esiti[sbagliata].value<ErroreAccount>().messaggio.isEmpty());
    // A null second argument means success; a failure carries an ErroreAccount there.
    EXPECT_TRUE(esiti[registra].isNull());
    EXPECT_EQ(server->richiesteA("v1/registra")[0].oggetto["profilo"]["monete"], 4242);

    // The code is read from the fake server, in place of the message a player would receive.
    // Confirming it brings the account to the signed-in state.
    const int conferma = conto.conferma(server->codiceDi(QStringLiteral("lia@prova.it")));
    ASSERT_TRUE(aspetta([&] { return spia.count() == 3; }));
    EXPECT_EQ(spia[2][0].toInt(), conferma);
    EXPECT_TRUE(spia[2][1].isNull());
    EXPECT_EQ(conto.stato(), Account::Stato::dentro);
    EXPECT_EQ(a.profilo().monete, 4242);
}
