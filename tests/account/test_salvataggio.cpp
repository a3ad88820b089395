// Cloud save with revisions, the heartbeat, sign-out and deletion.
#include "ArchivioAccesso.h"
#include "Banco.h"

using nlohmann::json;

namespace {
Profilo profilo(int monete) { return profiloCon(monete); }

// Fixture for the upload tests. The account comes back as a local of the test body, so it is
// destroyed before the fixture's members, and the callback that captures this never outlives the
// list it fills.
class Salvataggio : public Banco {
protected:
    // Puts a profile of 0 coins at revision rev on the server, then signs in, so client and server
    // start from the same revision and the first upload carries that number. The optional waits
    // replace the test defaults only when a test needs a longer quiet or retry time to tell two
    // timers apart.
    std::unique_ptr<Account> dentro(std::int64_t rev = 1, std::optional<Tempi::ms> ritardo = std::nullopt,
                                    std::optional<Tempi::ms> riprova = std::nullopt) {
        auto& c = server->creaConto("Lia", "lia@prova.it", "segreta");
        // c refers to the server's own record, so both values have to be set before the sign-in
        // that reads them.
        c.profilo = inJson(profilo(0));
        c.rev = rev;
        auto o = opzioni();
        if (ritardo) o.tempi.ritardo = *ritardo;
        if (riprova) o.tempi.riprova = *riprova;
        auto a = nuovoAccount(o);
        entra(*a, "lia@prova.it", "segreta");
        // Attached after the sign-in, so ricevuti holds just the profiles handed over later, such
        // as the server's copy after a conflict.
        a->alProfilo = [this](const Profilo& p) { ricevuti.push_back(p); };
        // Gives requests that follow the sign-in time to arrive before the log is cleared;
        // otherwise they could turn up in a test's counts.
        pausa(20);
        server->dimenticaRichieste();
        return a;
    }
    // Builds a fresh list from the server's log at each call, so a test that compares several
    // requests takes one snapshot first.
    std::vector<ServerFinto::Richiesta> salvataggi() const { return server->richiesteA("v1/salva"); }
    std::vector<Profilo> ricevuti;
};
}  // namespace

// Ten changes about 20 ms apart all fall inside one quiet time of 800 ms. Each call restarts the
// wait, and the single request carries the last profile, 9 coins, with revision 1; the reply moves
// the account to 2.
TEST_F(Salvataggio, UnaRaffichaDiventaUnSoloInvio) {
    auto a = dentro(1, Tempi::ms(800));
    qint64 ultima = 0;
    for (int i = 0; i < 10; ++i) {
        a->salva(profilo(i), false);
        ultima = ServerFinto::adesso();
        // Looked at on the first pass, while nothing has been sent yet: the pending mark must
        // reach the disk with the change itself, not with the upload.
        if (i == 0) {
            EXPECT_TRUE(a->daSalvare());
            EXPECT_TRUE(ArchivioAccesso::leggi(archivio())->daSalvare) << "a pending upload survives a restart";
        }
        pausa(20);
    }
    ASSERT_TRUE(aspetta([&] { return !salvataggi().empty(); }));
    // Longer than the 800 ms quiet time, so a second timer left over from the burst would show up
    // as a second request.
    pausa(900);
    const auto s = salvataggi();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].oggetto, json({{"rev", 1}, {"profilo", inJson(profilo(9))}}));
    EXPECT_TRUE(s[0].intestazione("Authorization").startsWith("Bearer "));
    // The bound leaves 100 ms of slack but still tells first change from last: a wait counted from
    // the first one would end about 620 ms after the last, since nine pauses of 20 ms lie between
    // them.
    EXPECT_GE(s[0].quando - ultima, 700) << "the quiet time follows the last change";
    EXPECT_EQ(a->rev(), 2);
    EXPECT_FALSE(a->daSalvare());
    EXPECT_FALSE(ArchivioAccesso::leggi(archivio())->daSalvare);
    EXPECT_EQ(ArchivioAccesso::leggi(archivio())->rev, 2);
    EXPECT_EQ(server->conto("lia@prova.it")->profilo, inJson(profilo(9)));
}

// An immediate save takes over the waiting normal one: its profile goes out well before the 1500
// ms timer, and that timer must not send again.
TEST_F(Salvataggio, SubitoDopoUnaNormale) {
    auto a = dentro(1, Tempi::ms(1500));
    const qint64 inizio = ServerFinto::adesso();
    a->salva(profilo(1), false);
    a->salva(profilo(2), true);
    ASSERT_TRUE(aspetta([&] { return !salvataggi().empty(); }));
    EXPECT_LT(salvataggi()[0].quando - inizio, 1000);
    EXPECT_EQ(salvataggi()[0].oggetto["profilo"], inJson(profilo(2)));
    // Outlasts the 1500 ms of the first call, whose timer would otherwise still have a chance to
    // fire after the count.
    pausa(1600);
    EXPECT_EQ(salvataggi().size(), 1u);
}

// One upload runs at a time. A change made meanwhile waits for the reply, because it needs the new
// revision, and then leaves at once instead of waiting out its own quiet time.
TEST_F(Salvataggio, ModificaDuranteLInvioPartitaSubitoDopo) {
    auto a = dentro(1, Tempi::ms(1500));
    // Holds the first reply back for 200 ms, so the change made 30 ms after the request starts
    // surely falls inside it.
    server->interviene("v1/salva", {.ritardo = 200});
    a->salva(profilo(1), true);
    ASSERT_TRUE(aspetta([&] { return a->inCorso(); }));
    pausa(30);
    a->salva(profilo(2), false);
    ASSERT_TRUE(aspetta([&] { return salvataggi().size() == 2; }));
    const auto s = salvataggi();
    EXPECT_EQ(s[1].oggetto, json({{"rev", 2}, {"profilo", inJson(profilo(2))}})) << "with the revision of the first reply";
    EXPECT_LT(s[1].quando - s[0].quando, 1000) << "sent by the same run, not by its timer";
    pausa(1600);
    EXPECT_EQ(salvataggi().size(), 2u) << "the change's own timer finds nothing pending";
    // Two accepted uploads: 1 to 2 to 3.
    EXPECT_EQ(a->rev(), 3);
    EXPECT_FALSE(a->daSalvare());
}

// A 200 without a revision still counts as saved and the account adds one itself, 4 to 5. A
// negative revision is treated like a failed request: the change stays pending and is retried.
TEST_F(Salvataggio, DuecentoSenzaRevAumentaDiUno) {
    auto a = dentro(4);
    server->interviene("v1/salva", {.stato = 200, .corpo = "{}"});
    a->salva(profilo(1), true);
    ASSERT_TRUE(aspetta([&] { return !a->daSalvare(); }));
    EXPECT_EQ(a->rev(), 5);

    // An absurd revision is no reply at all: the same bytes go again later.
    server->conto("lia@prova.it")->rev = 5;  // what the server would have counted
    server->interviene("v1/salva", {.stato = 200, .corpo = R"({"rev":-4})"});
    a->salva(profilo(2), true);
    // Three requests by now: the one answered with an empty object, the one answered with -4, and
    // its retry, which the server answers normally with 6.
    ASSERT_TRUE(aspetta([&] { return salvataggi().size() == 3 && !a->daSalvare(); }, 3000));
    EXPECT_EQ(salvataggi()[2].oggetto, salvataggi()[1].oggetto);
    EXPECT_EQ(a->rev(), 6);
}

// A 503 keeps the change pending and sends it again after the retry wait. A newer change made
// during that wait takes the place of the failed one, and the sign-in stays valid throughout.
TEST_F(Salvataggio, RetePersaRiprovaPiuTardi) {
    auto a = dentro(1);
    server->interviene("v1/salva", {.stato = 503, .corpo = "{}"});
    a->salva(profilo(1), true);
    ASSERT_TRUE(aspetta([&] { return salvataggi().size() == 2; }, 3000));
    const auto s = salvataggi();
    EXPECT_EQ(s[1].oggetto, s[0].oggetto) << "the same bytes again";
    EXPECT_GE(s[1].quando - s[0].quando, 350);
    ASSERT_TRUE(aspetta([&] { return !a->daSalvare(); }));

    // A change during the wait replaces the failed bytes and restarts the quiet time.
    server->dimenticaRichieste();
    server->interviene("v1/salva", {.stato = 503, .corpo = "{}"});
    a->salva(profilo(2), true);
    // Waits until the failed reply has been handled, so the next change lands in the retry wait
    // and not during the request.
    ASSERT_TRUE(aspetta([&] { return salvataggi().size() == 1 && !a->inCorso(); }));
    const qint64 cambio = ServerFinto::adesso();
    a->salva(profilo(3), false);
    ASSERT_TRUE(aspetta([&] { return salvataggi().size() == 2; }, 3000));
    EXPECT_EQ(salvataggi()[1].oggetto["profilo"], inJson(profilo(3)));
    EXPECT_GE(salvataggi()[1].quando - cambio, 250);
    // Leaves time for a retry of the failed upload to appear as a third request.
    pausa(500);
    EXPECT_EQ(salvataggi().size(), 2u) << "the failed bytes never go out again";
    EXPECT_EQ(a->stato(), Account::Stato::dentro);
}

// The account uploads with revision 5 while the server is at 6. The conflict reply settles it in
// the server's favour: its profile goes to alProfilo, its revision is adopted, and both the change
// sent and the one made meanwhile are given up.
TEST_F(Salvataggio, ConflittoPortaLaCopiaDelServer) {
    auto a = dentro(5);
    auto* c = server->conto("lia@prova.it");
    c->rev = 6;  // saved meanwhile on another machine
    c->profilo = inJson(profilo(77));
    server->interviene("v1/salva", {.ritardo = 150});
    a->salva(profilo(1), true);
    ASSERT_TRUE(aspetta([&] { return a->inCorso(); }));
    a->salva(profilo(2), false);
    ASSERT_TRUE(aspetta([&] { return ricevuti.size() == 1; }));
    EXPECT_EQ(ricevuti[0], profilo(77));
    EXPECT_EQ(a->rev(), 6);
    EXPECT_FALSE(a->daSalvare());
    // Time for the dropped change's timer to fire, had it survived the conflict.
    pausa(450);
    EXPECT_EQ(salvataggi().size(), 1u) << "the change made during the request is dropped";
    EXPECT_EQ(c->profilo, inJson(profilo(77)));
}

// A conflict is settled only with a reply that can be taken in whole. With a missing or malformed
// part the account keeps its revision and its pending change, in memory and on disk, and a later
// run uploads again.
TEST_F(Salvataggio, ConflittoSenzaProfiloLeggibileTieneLaModifica) {
    // A retry wait of one minute keeps the automatic retry out of the test, so the second request
    // of each pass comes from the explicit spedisci.
    auto a = dentro(5, std::nullopt, Tempi::ms(60'000));
    auto* c = server->conto("lia@prova.it");
    const json g = server->rispostaAccesso(*c, "t")["giocatore"];
    // In order: no profile, a profile that is a string, a profile whose coins are text, and a good
    // profile without the player.
    const json corpi[] = {
        {{"rev", 6}, {"giocatore", g}},
        {{"rev", 6}, {"giocatore", g}, {"profilo", "non un profilo"}},
        {{"rev", 6}, {"giocatore", g}, {"profilo", {{"monete", "tante"}}}},
        {{"rev", 6}, {"profilo", inJson(profilo(77))}},  // nobody to take it in
    };
    int k = 0;
    for (const auto& corpo : corpi) {
        ++k;
        // Read anew on each pass, because the successful upload at the end of the previous one
        // raised it.
        const auto rev = a->rev();
        server->dimenticaRichieste();
        server->interviene("v1/salva", {.stato = 409, .corpo = QByteArray::fromStdString(corpo.dump())});
        // A different number of coins on each pass, so the final check of the server's copy cannot
        // be met by an earlier upload.
        a->salva(profilo(k), true);
        ASSERT_TRUE(aspetta([&] { return salvataggi().size() == 1 && !a->inCorso(); })) << corpo;
        EXPECT_TRUE(ricevuti.empty()) << corpo;
        EXPECT_EQ(a->rev(), rev) << corpo << ": the conflict is still to be settled";
        EXPECT_TRUE(a->daSalvare()) << corpo;
        EXPECT_TRUE(ArchivioAccesso::leggi(archivio())->daSalvare) << corpo << ": the next start uploads again";
        EXPECT_EQ(a->stato(), Account::Stato::dentro);
        // The next run sends the same change again.
        a->spedisci();
        ASSERT_TRUE(aspetta([&] { return salvataggi().size() == 2 && !a->inCorso(); })) << corpo;
        EXPECT_EQ(salvataggi()[1].oggetto, salvataggi()[0].oggetto) << corpo;
        EXPECT_FALSE(a->daSalvare()) << corpo;
        EXPECT_EQ(c->profilo, inJson(profilo(k))) << corpo;
    }
}

// A 403 is neither retried nor forgotten: the change stays marked for a later run. A 401 means the
// sign-in is over, so the account signs out, deletes the stored sign-in and drops the pending
// change.
TEST_F(Salvataggio, AltriStatiERevoca) {
    auto a = dentro();
    server->interviene("v1/salva", {.stato = 403, .corpo = R"({"errore":"no"})"});
    a->salva(profilo(1), true);
    ASSERT_TRUE(aspetta([&] { return salvataggi().size() == 1 && !a->inCorso(); }));
    pausa(500);
    EXPECT_EQ(salvataggi().size(), 1u) << "no retry";
    EXPECT_TRUE(a->daSalvare());
    EXPECT_TRUE(ArchivioAccesso::leggi(archivio())->daSalvare);

    server->interviene("v1/salva", {.stato = 401, .corpo = "{}"});
    a->salva(profilo(2), true);
    ASSERT_TRUE(aspetta([&] { return a->stato() == Account::Stato::fuori; }));
    EXPECT_FALSE(archivioEsiste());
    EXPECT_FALSE(a->daSalvare());
    pausa(500);
    EXPECT_EQ(salvataggi().size(), 2u);

    // Signed out: nothing is queued.
    a->salva(profilo(3), true);
    pausa(100);
    EXPECT_EQ(salvataggi().size(), 2u);
    EXPECT_FALSE(a->daSalvare());
}

// Starts from a stored sign-in whose check meets a 503, which leaves the account in senzaRete. The
// first upload that succeeds confirms the sign-in, moves it to dentro and sets the heartbeat
// going.
TEST_F(Salvataggio, SenzaReteDiventaDentroEIlBattitoParte) {
    server->creaConto("Lia", "lia@prova.it", "segreta");
    const SchedaAccount g{server->conto("lia@prova.it")->id, "Lia", "lia@prova.it", 1, {}, {}};
    ASSERT_TRUE(ArchivioAccesso::scrivi(archivio(), ArchivioAccesso::codifica({server->gettonePer("lia@prova.it"), 0, g, false})));
    auto a = nuovoAccount();
    server->interviene("v1/io", {.stato = 503, .corpo = "{}"});
    bool fatto = false;
    a->controlla(profilo(0), [&] { fatto = true; });
    ASSERT_TRUE(aspetta([&] { return fatto; }));
    ASSERT_EQ(a->stato(), Account::Stato::senzaRete);
    EXPECT_FALSE(a->ultimoSalvataggio());

    a->salva(profilo(1), true);
    ASSERT_TRUE(aspetta([&] { return a->stato() == Account::Stato::dentro; }));
    EXPECT_TRUE(a->ultimoSalvataggio());
    EXPECT_TRUE(aspetta([&] { return server->quante("v1/presente") == 1; }));
}

TEST_F(Salvataggio, BattitoSoloDentroEConApplicazioneAttiva) {
    auto o = opzioni();
    o.tempi.battito = Tempi::ms(100);
    // The heartbeat asks whether the application is in front only when everything else
    // allows it, and sends exactly when the answer is yes.
    int domande = 0, inviati = 0;
    // The lambda holds references to the two counters, which are declared before the account and
    // so outlive its timer.
    o.applicazioneAttiva = [&] {
        ++domande;
        if (attiva) ++inviati;
        return attiva;
    };
    server->creaConto("Lia", "lia@prova.it", "segreta");
    auto a = nuovoAccount(o);
    entra(*a, "lia@prova.it", "segreta");
    ASSERT_TRUE(aspetta([&] { return server->quante("v1/presente") >= 1; }));
    const auto primo = server->richiesteA("v1/presente")[0];
    EXPECT_EQ(primo.corpo, "{}");
    EXPECT_TRUE(primo.intestazione("Authorization").startsWith("Bearer "));
    EXPECT_TRUE(aspetta([&] { return server->quante("v1/presente") >= 3; }));

    // A heartbeat already sent when the application went to the back may still be on its
    // way: the count settles once every one sent has arrived.
    attiva = false;
    ASSERT_TRUE(aspetta([&] { return server->quante("v1/presente") == inviati; }));
    int prima = server->quante("v1/presente");
    const int chiesti = domande;
    // The question goes on being asked, which shows that the missing heartbeats come from the
    // answer and not from a stopped timer.
    ASSERT_TRUE(aspetta([&] { return domande >= chiesti + 3; })) << "the timer keeps ticking";
    EXPECT_EQ(server->quante("v1/presente"), prima) << "not while another application is in front";
    EXPECT_EQ(inviati, prima);
    attiva = true;
    EXPECT_TRUE(aspetta([&] { return server->quante("v1/presente") > prima; }));

    // Unconfirmed offline: the tick sends nothing.
    server->interviene("v1/io", {.stato = 503, .corpo = "{}"});
    bool fatto = false;
    a->controlla(profilo(0), [&] { fatto = true; });
    ASSERT_TRUE(aspetta([&] { return fatto; }));
    ASSERT_EQ(a->stato(), Account::Stato::senzaRete);
    ASSERT_TRUE(aspetta([&] { return server->quante("v1/presente") == inviati; }));
    prima = server->quante("v1/presente");
    // Room for three ticks of 100 ms.
    pausa(350);
    EXPECT_EQ(server->quante("v1/presente"), prima);

    // Forgotten: the timer is gone.
    a->dimentica();
    pausa(350);
    EXPECT_EQ(server->quante("v1/presente"), prima);
}

// Signing out waits for the upload under way, then sends the newest change, and only then says
// goodbye, since the goodbye makes the token invalid and nothing could be uploaded after it.
TEST_F(Salvataggio, UscitaAspettaLInvioEMandaLUltimaModifica) {
    auto a = dentro(1);
    server->interviene("v1/salva", {.ritardo = 300});
    a->salva(profilo(1), true);
    ASSERT_TRUE(aspetta([&] { return a->inCorso(); }));
    a->salva(profilo(2), false);
    bool fatto = false;
    a->esci([&] { fatto = true; });
    ASSERT_TRUE(aspetta([&] { return fatto; }));
    std::vector<QString> ordine;
    // Heartbeats run on their own timer and may fall anywhere, so they are left out of the order.
    for (const auto& r : server->richieste())
        if (r.percorso != "v1/presente") ordine.push_back(r.percorso);
    EXPECT_EQ(ordine, (std::vector<QString>{"v1/salva", "v1/salva", "v1/esci"}));
    EXPECT_EQ(server->conto("lia@prova.it")->profilo, inJson(profilo(2)));
    const auto esci = server->richiesteA("v1/esci").at(0);
    EXPECT_EQ(esci.corpo, "{}");
    EXPECT_TRUE(esci.intestazione("Authorization").startsWith("Bearer "));
    EXPECT_EQ(a->stato(), Account::Stato::fuori);
    EXPECT_FALSE(archivioEsiste());
    // Skips the 7 characters of "Bearer " to get the bare token.
    EXPECT_FALSE(server->gettoneValido(QString::fromUtf8(esci.intestazione("Authorization").mid(7))));

    // A change still waiting for its quiet time goes out before the goodbye too.
    auto b = dentro(server->conto("lia@prova.it")->rev);
    b->salva(profilo(3), false);
    fatto = false;
    b->esci([&] { fatto = true; });
    ASSERT_TRUE(aspetta([&] { return fatto; }));
    EXPECT_EQ(server->conto("lia@prova.it")->profilo, inJson(profilo(3)));
    pausa(400);
    EXPECT_EQ(salvataggi().size(), 1u);
}

// Neither a failed last upload nor a broken goodbye keeps the user signed in: the callback still
// comes, the state is fuori and the stored sign-in is gone.
TEST_F(Salvataggio, UscitaSenzaReteFinisceComunqueFuori) {
    auto a = dentro();
    a->salva(profilo(1), false);
    // Several failures are prepared for each address, so a repeated attempt does not meet a
    // working server.
    for (int i = 0; i < 4; ++i) {
        server->interviene("v1/salva", {.stato = 503, .corpo = "{}"});
        server->interviene("v1/esci", {.chiudi = true});
    }
    bool fatto = false;
    a->esci([&] { fatto = true; });
    ASSERT_TRUE(aspetta([&] { return fatto; }));
    EXPECT_EQ(a->stato(), Account::Stato::fuori);
    EXPECT_FALSE(archivioEsiste());
    // On a slow machine the retry may still go out while the goodbye is on its way; once
    // the sign-in is over, nothing more does.
    const size_t allUscita = salvataggi().size();
    EXPECT_GE(allUscita, 1u);
    pausa(500);
    EXPECT_EQ(salvataggi().size(), allUscita) << "no retry after the sign-out";
}

// Until the server confirms the deletion, each failure leaves the account signed in. The cases
// follow how a reply becomes an error: a wrong password gives the field and its message, a 503 or
// a body that is not an object counts as a network fault, and a 400 without details gives the
// general request error.
TEST_F(Salvataggio, EliminazioneDellAccount) {
    auto a = dentro();
    Esiti sbagliata;
    a->elimina("sbagliata", std::nullopt, sbagliata.fatto());
    ASSERT_TRUE(sbagliata.aspettaFine());
    EXPECT_EQ(sbagliata.errore, (ErroreAccount{"password", "La password non è giusta."}));
    EXPECT_EQ(server->richiesteA("v1/elimina")[0].oggetto, json({{"password", "sbagliata"}}));
    EXPECT_EQ(a->stato(), Account::Stato::dentro);
    EXPECT_TRUE(archivioEsiste());

    server->interviene("v1/elimina", {.stato = 503, .corpo = "{}"});
    Esiti rete;
    a->elimina("segreta", std::nullopt, rete.fatto());
    ASSERT_TRUE(rete.aspettaFine());
    EXPECT_EQ(rete.errore, ErroreAccount::rete());
    EXPECT_EQ(a->stato(), Account::Stato::dentro);

    server->interviene("v1/elimina", {.stato = 404, .corpo = "[]"});
    Esiti rotta;
    a->elimina("segreta", std::nullopt, rotta.fatto());
    ASSERT_TRUE(rotta.aspettaFine());
    EXPECT_EQ(rotta.errore, ErroreAccount::rete());

    server->interviene("v1/elimina", {.stato = 400, .corpo = "{}"});
    Esiti vuota;
    a->elimina("segreta", std::nullopt, vuota.fatto());
    ASSERT_TRUE(vuota.aspettaFine());
    EXPECT_EQ(vuota.errore, ErroreAccount::richiesta());

    // With a credential only the credential is sent.
    const QString credenziale = ServerFinto::credenzialeGoogle("lia@prova.it");
    Esiti ok;
    a->elimina("segreta", credenziale, ok.fatto());
    ASSERT_TRUE(ok.aspettaFine());
    EXPECT_FALSE(ok.errore);
    EXPECT_EQ(server->richiesteA("v1/elimina").back().oggetto, json({{"credenziale", credenziale.toStdString()}}));
    EXPECT_EQ(a->stato(), Account::Stato::fuori);
    EXPECT_FALSE(archivioEsiste());
    EXPECT_EQ(server->conto("lia@prova.it"), nullptr);
}

// The account is deleted while an upload is still waiting for its reply. When the conflict finally
// arrives it must change nothing: no state, token, player or file comes back, and its profile is
// not handed on.
TEST_F(Salvataggio, RispostaTardivaNonRiportaDentro) {
    auto a = dentro(1);
    server->conto("lia@prova.it")->rev = 3;  // the upload will meet a conflict…
    server->interviene("v1/salva", {.ritardo = 400});  // …that arrives late
    a->salva(profilo(1), true);
    ASSERT_TRUE(aspetta([&] { return a->inCorso(); }));
    Esiti eliminato;
    a->elimina("segreta", std::nullopt, eliminato.fatto());
    ASSERT_TRUE(eliminato.aspettaFine());
    ASSERT_FALSE(eliminato.errore);
    ASSERT_EQ(a->stato(), Account::Stato::fuori);
    // The late reply has been dealt with once the upload is no longer running; checking earlier
    // would prove nothing.
    ASSERT_TRUE(aspetta([&] { return !a->inCorso(); }));
    EXPECT_EQ(a->stato(), Account::Stato::fuori);
    EXPECT_FALSE(a->gettone());
    EXPECT_FALSE(a->giocatore());
    EXPECT_FALSE(archivioEsiste());
    EXPECT_TRUE(ricevuti.empty());
}
