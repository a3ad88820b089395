// Every kind of match: its start with the right settings, its refusals, its end with the
// right rewards and report, leaving it, and a finished tournament's prize.
#include "Banco.h"
#include "Testi.h"

// The controller's private door, opened here only to give time attack a score.
struct GiocoProva {
    // Puts a whole new Corsa in place of the current one, so the fields other than the score go
    // back to their defaults. It has to be called after the match has started and before it ends,
    // when the score is turned into rewards.
    static void punti(Gioco& g, int64_t punti) {
        Corsa c;
        c.punti = punti;
        g.setCorsa(c);
    }
};

namespace {
class StatoPartite : public Banco {
protected:
    /// A profile that may play the first two halls.
    static Profilo conSale(int64_t monete = 1000) {
        Profilo p;
        p.monete = monete;
        // Three stars on levels 0 to 4 open level 5, the first of the second hall, while level 20
        // stays closed.
        for (int l = 0; l < 5; ++l) p.stelle[static_cast<size_t>(l)] = 3;
        return p;
    }
    /// A profile enrolled in the first tournament type.
    Profilo conTorneo() {
        Profilo p;
        p.monete = 10000;
        // Level 30 and 10000 coins leave no ground for a refusal, so a failed enrolment would
        // point to iscrivi itself.
        p.esperienza = Profilo::esperienzaPerLivello(30);
        Generatore g(3);
        EXPECT_TRUE(p.iscrivi(TipoTorneo::tutti()[0], Specialita::palla9, g));
        return p;
    }
    // Ends the match through the application's own match-end entry, without playing a shot. Winner
    // 0 is the local player and 1 the opponent; the match is passed as it stands, so a game must
    // have been started first.
    void finisci(int vincitore) { app->partitaFinita(vincitore, app->gioco()->partita()); }
};
}  // namespace

TEST_F(StatoPartite, OgniAvvioPreparaLeImpostazioniGiuste) {
    Profilo p = conSale();
    p.nome = "Lia";
    salvaPrima(p);
    auto& a = avvia(false);
    // A function instead of a stored reference, so that each check reads the settings of the match
    // started last.
    const auto& imp = [&]() -> const Impostazioni& { return a.gioco()->impostazioni(); };

    a.giocaVeloce(0.3, QStringLiteral("Facile"), Specialita::palla9);
    EXPECT_EQ(a.schermo(), Schermo::partita);
    EXPECT_EQ(a.tipoPartita(), TipoPartita::veloce);
    EXPECT_EQ(imp().nomi[0], QStringLiteral("Lia"));
    EXPECT_EQ(imp().nomi[1], QStringLiteral("Computer · Facile"));
    EXPECT_EQ(imp().sala, QStringLiteral("Partita veloce · Palla 9"));
    // For a quick match posta is what a win pays, and nothing is taken at the start: the career
    // check below still begins from 1000 coins.
    EXPECT_EQ(imp().posta, 25);
    EXPECT_EQ(imp().specialita, Specialita::palla9);
    EXPECT_DOUBLE_EQ(imp().livelloComputer, 0.3);
    EXPECT_DOUBLE_EQ(imp().lunghezzaGuida, a.profilo().stecca().lunghezzaGuida());

    a.giocaInDue(Specialita::palla8);
    EXPECT_EQ(imp().modo, Modo::dueGiocatori);
    EXPECT_EQ(imp().nomi[0], QStringLiteral("Giocatore 1"));
    EXPECT_EQ(imp().nomi[1], QStringLiteral("Giocatore 2"));
    EXPECT_EQ(imp().sala, QStringLiteral("Due giocatori"));
    EXPECT_EQ(imp().posta, 0);

    a.giocaCarriera(5);
    EXPECT_EQ(a.tipoPartita(), TipoPartita::carriera);
    EXPECT_EQ(a.livelloInCorso(), 5);
    // The career stake is taken when the match starts. The posta given to the table is the hall's
    // prize, not the stake just paid.
    EXPECT_EQ(a.profilo().monete, 1000 - Carriera::sala(5).posta);
    EXPECT_EQ(imp().sala, QString::fromStdString(Carriera::sala(5).nome));
    EXPECT_EQ(imp().posta, Carriera::sala(5).premio);
    EXPECT_EQ(imp().tema, Carriera::sala(5).tema);
    EXPECT_EQ(imp().nomi[1], QString::fromStdString(Carriera::avversario(5)));
    EXPECT_DOUBLE_EQ(imp().livelloComputer, Carriera::bravura(5));

    // A chosen cloth wins over the hall's theme; one the table lacks gives theme 0.
    Profilo q = a.profilo();
    q.pannoScelto = 4;
    a.impostaProfilo(q);
    a.giocaCarriera(5);
    EXPECT_EQ(imp().tema, 4);
    q.pannoScelto = 42;
    a.impostaProfilo(q);
    a.giocaVeloce(0.5, QStringLiteral("Media"), Specialita::palla8);
    EXPECT_EQ(imp().tema, 0);
}

TEST_F(StatoPartite, CarrieraChiusaOMoneteCorte) {
    // Ten coins are below the 50 that the second hall asks for, while its levels are open: only
    // the money can cause the refusal.
    salvaPrima(conSale(10));
    auto& a = avvia(false);
    a.giocaCarriera(20);  // not open: nothing, not even a save
    a.giocaCarriera(-1);
    EXPECT_EQ(a.schermo(), Schermo::home);
    EXPECT_FALSE(a.avviso());

    const int prima = scritture;
    a.giocaCarriera(5);
    // A refusal for lack of coins still saves once, unlike the closed levels above, which return
    // before touching the profile.
    EXPECT_EQ(scritture, prima + 1);
    EXPECT_EQ(a.schermo(), Schermo::home);
    EXPECT_EQ(a.avviso(), QStringLiteral("Ti servono 50 monete per giocare in questa sala. Gira la ruota o gioca "
                                         "nelle sale precedenti."));
    EXPECT_EQ(quanti("avviso"), 1);
}

TEST_F(StatoPartite, IscrizioneAlTorneoERifiuti) {
    const auto& tipi = TipoTorneo::tutti();
    // The type is chosen by its properties, not by its place in the list. A level above 1 leaves
    // room for a player one level short, and a fee of at least 1000 makes the thousands separator
    // appear.
    const auto alto = std::find_if(tipi.begin(), tipi.end(), [](const TipoTorneo& t) { return t.livello > 1 && t.quota >= 1000; });
    ASSERT_NE(alto, tipi.end());
    Profilo p;
    // Both conditions fail by one, level and coins. The message about the level shows which is
    // checked first.
    p.esperienza = Profilo::esperienzaPerLivello(alto->livello - 1);
    p.monete = alto->quota - 1;
    salvaPrima(p);
    auto& a = avvia(false);

    a.iscriviTorneo(*alto, Specialita::palla8);
    EXPECT_EQ(a.avviso(), QStringLiteral("«") + QString::fromStdString(alto->nome) + QStringLiteral("» si apre al livello ") +
                              QString::number(alto->livello) + QStringLiteral(". Gioca in carriera per salire di livello."));

    Profilo q = a.profilo();
    // The level is now exactly enough, so the one missing coin is the only obstacle left.
    q.esperienza = Profilo::esperienzaPerLivello(alto->livello);
    a.impostaProfilo(q);
    a.iscriviTorneo(*alto, Specialita::palla8);
    EXPECT_EQ(a.avviso(), QStringLiteral("Ti servono ") + Testi::numero(alto->quota) + QStringLiteral(" monete per iscriverti a «") +
                              QString::fromStdString(alto->nome) + QStringLiteral("»."));
    EXPECT_TRUE(a.avviso()->contains(QStringLiteral("."))) << "grouped thousands";
    EXPECT_FALSE(a.profilo().torneo);

    // Exactly the fee must be accepted, leaving 0 coins: the limit itself is enough.
    q.monete = alto->quota;
    a.impostaProfilo(q);
    a.iscriviTorneo(*alto, Specialita::palla9);
    ASSERT_TRUE(a.profilo().torneo);
    EXPECT_EQ(a.profilo().monete, 0);
    EXPECT_EQ(quanti("moneta"), 1);
    // A copy, so the comparison below would notice any change made by the second request.
    const auto torneo = a.profilo().torneo;
    a.iscriviTorneo(tipi[0], Specialita::palla8);  // already in one: nothing
    EXPECT_EQ(a.profilo().torneo, torneo);
}

TEST_F(StatoPartite, PartitaDiTorneoSegnataInCorsoEPoiRegolata) {
    salvaPrima(conTorneo());
    auto& a = avvia(false);
    // Copied before the match starts, to compare the table's settings with the bracket as it was.
    const Torneo t = *a.profilo().torneo;
    // avversario gives a position in the bracket, valid for both names and skills. It is an
    // optional, which has a value here because the player has just enrolled.
    const auto k = static_cast<size_t>(*t.avversario());
    a.giocaTorneo();
    // The mark is on disk before the match is played. If the application stops halfway, the next
    // start finds it and closes the match as lost.
    EXPECT_TRUE(salvato()->torneo->inCorso);
    const auto& imp = a.gioco()->impostazioni();
    EXPECT_EQ(imp.nomi[1], QString::fromStdString(t.nomi[k]));
    EXPECT_DOUBLE_EQ(imp.livelloComputer, t.bravure[k]);
    EXPECT_EQ(imp.sala, QString::fromStdString(t.definizione().nome) + QStringLiteral(" · Quarti di finale"));
    EXPECT_EQ(imp.specialita, Specialita::palla9);
    EXPECT_DOUBLE_EQ(imp.tempoTiro, t.definizione().tempoTiro);
    EXPECT_EQ(imp.posta, t.definizione().premio);

    Profilo atteso = a.profilo();
    // Settling a round draws random numbers. Copying the generator before the end lets
    // partitaTorneo make the same draws on the expected profile, so the two brackets can be
    // compared round by round.
    Generatore g = a.casuale();
    const int64_t esperienza = atteso.partitaTorneo(true, g);
    finisci(0);
    ASSERT_TRUE(a.resoconto());
    EXPECT_TRUE(a.resoconto()->vinta);
    EXPECT_EQ(a.resoconto()->esperienza, esperienza);
    // A round won gives experience only. The coins come when the finished tournament is closed.
    EXPECT_EQ(a.resoconto()->monete, 0);
    EXPECT_EQ(a.profilo().torneo->turni, atteso.torneo->turni);
    EXPECT_FALSE(a.profilo().torneo->inCorso);

    // Playing again shows the bracket.
    a.rigioca();
    EXPECT_EQ(a.schermo(), Schermo::tornei);
    EXPECT_FALSE(a.resoconto());

    // Knocked out: no next match.
    Profilo fuori = a.profilo();
    // The match is settled and the tournament still stored, so only this mark can stop the next
    // start.
    fuori.torneo->eliminato = true;
    a.impostaProfilo(fuori);
    a.giocaTorneo();
    EXPECT_EQ(a.schermo(), Schermo::tornei);
}

TEST_F(StatoPartite, EventiSecondoLaRegola) {
    Profilo p;
    p.stelle.assign(p.stelle.size(), 3);  // every level open: the skill is held at 0.85
    salvaPrima(p);
    auto& a = avvia(false);
    for (const auto& e : EventoSpeciale::giro()) {
        // Overrides the event that the date would give, so one run goes through all the rules.
        EventoSpeciale::forzato = e.id;
        a.giocaEvento();
        // Taken again at each turn, after the start, so that the checks read this event's
        // settings.
        const auto& imp = a.gioco()->impostazioni();
        SCOPED_TRACE(e.id);
        EXPECT_EQ(a.tipoPartita(), TipoPartita::evento);
        EXPECT_EQ(imp.sala, QString::fromStdString(e.nome));
        EXPECT_EQ(imp.nomi[1], QStringLiteral("Computer"));
        EXPECT_DOUBLE_EQ(imp.livelloComputer, 0.85);
        EXPECT_EQ(a.periodoEvento(), EventoSpeciale::attivo(adesso).periodo);
        EXPECT_EQ(imp.senzaGuida, e.regola == EventoSpeciale::Regola::senzaGuida);
        EXPECT_EQ(imp.specialita, e.regola == EventoSpeciale::Regola::notte9 ? Specialita::palla9 : Specialita::palla8);
        EXPECT_EQ(imp.modo, e.regola == EventoSpeciale::Regola::corsa ? Modo::corsa : Modo::computer);
        // The race has no fixed prize, since its coins depend on the score. The other events show
        // 50.
        EXPECT_EQ(imp.posta, e.regola == EventoSpeciale::Regola::corsa ? 0 : 50);
        // Seconds for each shot: 0, meaning no limit, in the race, 10 under the lampo rule and 30
        // in the rest.
        const double tempo = e.regola == EventoSpeciale::Regola::corsa ? 0 : e.regola == EventoSpeciale::Regola::lampo ? 10 : 30;
        EXPECT_DOUBLE_EQ(imp.tempoTiro, tempo);
    }
    // A new player's event opponent is still no easier than 0.2.
    a.impostaProfilo(Profilo());
    a.giocaEvento();
    EXPECT_DOUBLE_EQ(a.gioco()->impostazioni().livelloComputer, std::max(0.2, Carriera::bravura(0)));
}

TEST_F(StatoPartite, PartitaVeloceForzieriFilaESconfitta) {
    auto& a = avvia(false);
    // Five wins in a row, so the streak must read 1 to 5 while coins and experience stay the same
    // at each win.
    for (int i = 1; i <= 5; ++i) {
        a.giocaVeloce(0.4, QStringLiteral("Media"), Specialita::palla8);
        // The next draw is fixed on either side of the limit: 0.34 gives a wooden chest, 0.35
        // already gives none. The comparison is therefore strict.
        a.casuale() = conUniforme(i == 1 ? 0.34 : 0.35);
        finisci(0);
        ASSERT_TRUE(a.resoconto());
        EXPECT_EQ(a.resoconto()->fila, i);
        EXPECT_EQ(a.resoconto()->monete, 25);
        EXPECT_EQ(a.resoconto()->esperienza, 30);
        EXPECT_EQ(a.resoconto()->scrigno, i == 1 ? std::optional(TipoScrigno::legno) : std::nullopt);
    }
    EXPECT_EQ(a.profilo().vinte, 5);
    // The 300 coins of a new profile plus five prizes of 25 make 425. A quick match costs nothing
    // to enter.
    EXPECT_EQ(a.profilo().monete, 300 + 5 * 25);
    EXPECT_EQ(a.profilo().esperienza, 150);
    // The report's chest waits in the profile until its window opens it.
    EXPECT_EQ(a.profilo().scrigniDaAprire, std::vector{TipoScrigno::legno});

    // A copy of the generator's state, to be compared after the defeat.
    const Generatore g = a.casuale();
    a.rigioca();  // same settings, a new seed, same screen
    finisci(1);
    EXPECT_EQ(a.casuale().s, g.s) << "a loss draws nothing";
    // One defeat brings the streak of five back to 0, but still gives 8 experience.
    EXPECT_EQ(a.resoconto()->fila, 0);
    EXPECT_EQ(a.resoconto()->esperienza, 8);
    EXPECT_EQ(a.profilo().perse, 1);
    // Five wins and one defeat: both outcomes count as matches played.
    EXPECT_EQ(a.profilo().statistiche.partite, 6);
}

TEST_F(StatoPartite, DueGiocatoriEComputerControComputer) {
    auto& a = avvia(false);
    a.giocaInDue(Specialita::palla9);
    const Profilo prima = a.profilo();
    finisci(1);
    // With two people at the same device the result belongs to neither profile, so nothing at all
    // may change.
    EXPECT_EQ(a.profilo(), prima);
    // Player 2 won, yet the report is marked as won: with two players there is no losing side to
    // show.
    EXPECT_TRUE(a.resoconto()->vinta);
    EXPECT_EQ(a.resoconto()->esperienza, 0);
    a.rigioca();
    EXPECT_EQ(a.gioco()->impostazioni().modo, Modo::dueGiocatori);
    EXPECT_EQ(a.gioco()->impostazioni().specialita, Specialita::palla9);

    a.giocaVeloce(0.5, QStringLiteral("Media"), Specialita::palla8);
    // The settings are copied with the computer on both sides, then given straight to the
    // controller. The application goes on treating the match as the quick one it had started.
    Impostazioni automatica = a.gioco()->impostazioni();
    automatica.automatico = true;
    a.gioco()->nuovaPartita(automatica);
    finisci(0);
    // The win is still counted, but a match the player did not play stays out of the statistics.
    EXPECT_EQ(a.profilo().vinte, 1);
    EXPECT_EQ(a.profilo().statistiche.partite, 0);
}

TEST_F(StatoPartite, CorsaControIlTempo) {
    auto& a = avvia(false);
    const auto corsa = std::find_if(EventoSpeciale::giro().begin(), EventoSpeciale::giro().end(),
                                    [](const auto& e) { return e.regola == EventoSpeciale::Regola::corsa; });
    ASSERT_NE(corsa, EventoSpeciale::giro().end());
    EventoSpeciale::forzato = corsa->id;
    // Points, then the experience and coins expected. 260 points pay 65 coins, a quarter of them,
    // and a score of 0 still gives 10 experience.
    for (auto [punti, esperienza, monete] : {std::tuple{260, 20, 65}, std::tuple{0, 10, 0}}) {
        a.giocaEvento();
        GiocoProva::punti(*a.gioco(), punti);
        const Profilo prima = a.profilo();
        // The race ends with winner 1 and is reported as won all the same: only the score matters.
        finisci(1);
        EXPECT_TRUE(a.resoconto()->vinta);
        EXPECT_EQ(a.resoconto()->esperienza, esperienza);
        EXPECT_EQ(a.resoconto()->monete, monete);
        EXPECT_EQ(a.profilo().esperienza, prima.esperienza + esperienza);
        EXPECT_EQ(a.profilo().monete, prima.monete + monete);
        // A race is neither a win nor a defeat, so both counters stay at 0.
        EXPECT_EQ(a.profilo().vinte + a.profilo().perse, 0);
    }
    // The second race ended with 0 points and did not lower the record.
    EXPECT_EQ(a.profilo().recordCorsa, 260);
}

TEST_F(StatoPartite, FineDiCarrieraEVittoriaDalControllore) {
    salvaPrima(conSale());
    auto& a = avvia(false);
    a.giocaCarriera(0);
    // Copied after the start, when any stake is already paid, so that fineCarriera adds the
    // rewards to the same balance the application has.
    Profilo atteso = a.profilo();
    const auto r = atteso.fineCarriera(0, true, a.gioco()->partita().falli[0], a.gioco()->partita().colpi[0]);
    // The real way in: the controller's celebration, then its match-end callback.
    a.gioco()->provaVittoria();
    // Advances by hand up to 70 frames of a thirtieth of a second, about 2.3 seconds of play, and
    // stops at the report. The limit keeps the test from looping forever if the report never
    // comes.
    for (int i = 0; i < 70 && !a.resoconto(); ++i) a.gioco()->fotogramma(1.0 / 30);
    ASSERT_TRUE(a.resoconto());
    EXPECT_EQ(a.resoconto()->stelle, r.stelle);
    EXPECT_EQ(a.resoconto()->monete, r.monete);
    EXPECT_EQ(a.resoconto()->scrigno, r.scrigno);
    EXPECT_EQ(a.profilo().monete, atteso.monete);
    EXPECT_EQ(a.profilo().statistiche.partite, 1);
    a.rigioca();
    // Playing again starts the same level, even though winning has opened the next, and clears the
    // old report.
    EXPECT_EQ(a.livelloInCorso(), 0);
    EXPECT_FALSE(a.resoconto());
}

// A match left during the player's own celebration is decided already: it is settled as at
// the celebration's end, then left, whatever kind it is.
TEST_F(StatoPartite, AbbandonareDuranteLaPropriaFesta) {
    salvaPrima(conTorneo());
    auto& a = avvia(false);
    a.giocaTorneo();
    // Brings the controller to the celebration without playing: the match is decided but the
    // application has not settled it yet.
    a.gioco()->provaVittoria();
    ASSERT_EQ(a.gioco()->fase(), Fase::festeggia);
    a.abbandona();
    // Exactly one round is recorded. Settling both on leaving and at the celebration's end would
    // make two.
    EXPECT_EQ(a.profilo().torneo->turni.size(), 1u);
    EXPECT_FALSE(a.profilo().torneo->eliminato) << "a tournament match left while celebrating is won";
    EXPECT_EQ(a.schermo(), Schermo::tornei);

    Profilo p = conSale();
    a.impostaProfilo(p);
    a.giocaCarriera(5);
    // Copied with the stake already paid, so the expected balance is the one after stake and
    // prize. Copied earlier, it would be too high by the stake.
    Profilo atteso = a.profilo();
    const auto r = atteso.fineCarriera(5, true, a.gioco()->partita().falli[0], a.gioco()->partita().colpi[0]);
    a.gioco()->provaVittoria();
    a.abbandona();
    EXPECT_EQ(a.profilo().stelle[5], r.stelle) << "a career level left while celebrating is won";
    EXPECT_GE(a.profilo().stelle[5], 1);
    // Leaving a match already won must not add a defeat as well.
    EXPECT_EQ(a.profilo().perse, 0);
    EXPECT_EQ(a.profilo().monete, atteso.monete);
    EXPECT_EQ(a.schermo(), Schermo::carriera);
    // The rewards are kept but no report opens, since the player has chosen to go to another
    // screen.
    EXPECT_FALSE(a.resoconto());

    // A quick match won: its coins, the streak and the win are kept.
    const Profilo primaVeloce = a.profilo();
    a.giocaVeloce(0.5, QStringLiteral("Media"), Specialita::palla8);
    a.gioco()->provaVittoria();
    a.abbandona();
    // The 25 coins of a quick win arrive although the celebration was cut short.
    EXPECT_EQ(a.profilo().monete, primaVeloce.monete + 25);
    EXPECT_EQ(a.profilo().vinte, primaVeloce.vinte + 1);
    EXPECT_EQ(a.profilo().vittorieDiFila, primaVeloce.vittorieDiFila + 1);
    EXPECT_EQ(a.schermo(), Schermo::home);
    EXPECT_FALSE(a.resoconto());

    // Left while still playing, a quick match records nothing.
    const Profilo prima = a.profilo();
    a.giocaVeloce(0.5, QStringLiteral("Media"), Specialita::palla8);
    a.abbandona();
    // The whole profile is compared, so neither a defeat nor a broken streak may slip in.
    EXPECT_EQ(a.profilo(), prima);
    EXPECT_EQ(a.schermo(), Schermo::home);
}

TEST_F(StatoPartite, TorneoVintoPagaEApreLoScrigno) {
    Profilo p = conTorneo();
    // The remaining rounds are won directly on the profile, before it is saved. The application
    // then starts with a finished tournament whose prize is still to be collected.
    Generatore g(5);
    while (!p.torneo->finito()) p.partitaTorneo(true, g);
    salvaPrima(p);
    auto& a = avvia(false);
    // Taken from the test's own profile, because the application's copy of the tournament is gone
    // once it is closed.
    const auto& tipo = p.torneo->definizione();
    a.chiudiTorneo();
    EXPECT_FALSE(a.profilo().torneo);
    // The coins are shown as a prize while the chest waits separately to be opened, so a view can
    // present one after the other.
    EXPECT_EQ(a.premioMostrato(), Premio::monete(tipo.premio));
    EXPECT_EQ(a.scrignoDaAprire(), tipo.scrigno);
    EXPECT_EQ(quanti("pioggiamonete"), 1);
}
