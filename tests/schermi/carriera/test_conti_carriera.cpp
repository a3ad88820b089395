// What the career, tournament and event screens derive: level rows, hall cards, the
// home's career card and its steps, the tournament cards and the bracket (damaged ones
// included), the event card with its milestones and the calendar across a period's end.
#include <gtest/gtest.h>

#include "ContiCarriera.h"

using namespace ContiCarriera;

namespace {

// A profile whose first `vinti` levels have one star each (or `n` stars).
Profilo conVinti(int64_t vinti, int64_t n = 1) {
    Profilo p;
    for (int64_t i = 0; i < vinti; ++i) p.stelle[static_cast<size_t>(i)] = n;
    return p;
}

Torneo torneo(std::vector<std::vector<int64_t>> turni, bool eliminato = false, std::string giocatore = "Tu") {
    Torneo t;
    t.tipo = "milano";
    t.nomi = {giocatore, "Nando", "Lucia", "Peppe", "Rosa", "Gigi", "Ivana", "Dario"};
    t.bravure = std::vector<double>(8, 0.5);
    t.turni = std::move(turni);
    t.eliminato = eliminato;
    return t;
}

// A moment `s` seconds into event period `p`.
Data nelPeriodo(int64_t p, double s = 3600) {
    return Data::daUnix(EventoSpeciale::origine + static_cast<double>(p) * EventoSpeciale::durata + s);
}

}  // namespace

TEST(ContiCarriera, RigheDeiLivelli) {
    struct Caso {
        int64_t vinti, livello;
        bool aperto, attuale, gioca, capo;
        int64_t stelle, pallina;
    };
    const Caso casi[] = {
        {0, 0, true, true, true, false, 0, 1},     // a new profile: the first row plays
        {0, 1, false, false, false, false, 0, 2},  // and every other row is locked
        {0, 49, false, false, false, true, 0, 5},
        {7, 5, true, false, false, false, 1, 6},   // open level 7: 5 and 6 won
        {7, 7, true, true, true, false, 0, 8},
        {7, 8, false, false, false, false, 0, 9},
        {7, 9, false, false, false, true, 0, 10},  // the locked boss still says so
        {20, 14, true, false, false, true, 1, 15},
        {20, 15, true, false, false, false, 1, 1},  // the balls repeat after 15
        {50, 49, true, true, false, true, 1, 5},    // all won: the last is current, with stars
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.vinti << " vinti, livello " << c.livello);
        const Riga r = riga(conVinti(c.vinti), c.livello);
        EXPECT_EQ(r.aperto, c.aperto);
        EXPECT_EQ(r.attuale, c.attuale);
        EXPECT_EQ(r.gioca, c.gioca);
        EXPECT_EQ(r.capo, c.capo);
        EXPECT_EQ(r.stelle, c.stelle);
        EXPECT_EQ(r.pallina, c.pallina);
    }
    EXPECT_EQ(riga(Profilo(), 4).avversario, "Il Barista");
}

TEST(ContiCarriera, SchedeDelleSaleESalaIniziale) {
    const Profilo nuovo;
    const ContiCarriera::Sala prima = sala(nuovo, 0), seconda = sala(nuovo, 1);
    EXPECT_TRUE(prima.aperta && prima.attuale);
    EXPECT_EQ(prima.numero, "SALA 1");
    EXPECT_EQ(prima.posta, "Gratis");
    EXPECT_EQ(prima.premio, "60");
    EXPECT_EQ(prima.stelle, 0);
    EXPECT_FALSE(seconda.aperta || seconda.attuale);
    EXPECT_EQ(seconda.numero, "SALA 2");
    EXPECT_EQ(seconda.chiusa, "Vinci la sala 1");
    // Plain digits, no grouping.
    EXPECT_EQ(sala(nuovo, 9).posta, "5.000");
    EXPECT_EQ(sala(nuovo, 9).premio, "13.000");

    // A hall opens once every level before it has a star, and the one before stops being current.
    const Profilo cinque = conVinti(5, 3);
    EXPECT_EQ(sala(cinque, 0).stelle, 15);
    EXPECT_FALSE(sala(cinque, 0).attuale);
    EXPECT_TRUE(sala(cinque, 1).aperta && sala(cinque, 1).attuale);
    // The last hall stays current with every level won.
    EXPECT_TRUE(sala(conVinti(50), 9).attuale);

    const std::pair<int64_t, int64_t> iniziali[] = {{0, 0}, {4, 0}, {5, 1}, {7, 1}, {49, 9}, {50, 9}};
    for (auto [vinti, attesa] : iniziali) EXPECT_EQ(salaIniziale(conVinti(vinti)), attesa) << vinti;
}

TEST(ContiCarriera, SchedaCarrieraDellaHome) {
    const ContiCarriera::Eroe nuovo = eroe(Profilo());
    EXPECT_EQ(nuovo.livello, 0);
    EXPECT_EQ(nuovo.conteggioSale, "SALA 1 DI 10");
    EXPECT_EQ(nuovo.rigaLivello, "Livello 1 di 50");
    EXPECT_EQ(nuovo.posta, QStringLiteral("Gratis"));
    EXPECT_EQ(nuovo.nomePremio, "Scrigno di legno");
    EXPECT_FALSE(nuovo.capo || nuovo.stecca);

    // The second hall's boss carries its cue until the player owns it.
    const ContiCarriera::Eroe capo = eroe(conVinti(9));
    EXPECT_TRUE(capo.capo);
    EXPECT_EQ(capo.scrigno, TipoScrigno::oro);
    ASSERT_TRUE(capo.stecca);
    EXPECT_EQ(*capo.stecca, "porto");
    EXPECT_EQ(capo.nomePremio, "Scrigno e stecca Vento di Mare");
    Profilo conStecca = conVinti(9);
    conStecca.stecche.push_back("porto");
    EXPECT_FALSE(eroe(conStecca).stecca);
    EXPECT_EQ(eroe(conStecca).nomePremio, "Scrigno d'oro");
    // The first hall has no cue of its own.
    EXPECT_FALSE(eroe(conVinti(4)).stecca);

    EXPECT_EQ(eroe(conVinti(10)).nomePremio, "Scrigno d'argento");
    EXPECT_EQ(eroe(conVinti(30)).nomePremio, "Scrigno d'oro");
    EXPECT_EQ(eroe(conVinti(30)).premio, QStringLiteral("2.500"));
    EXPECT_EQ(eroe(conVinti(45)).posta, QStringLiteral("5.000"));

    const ContiCarriera::Eroe tutto = eroe(conVinti(50));
    EXPECT_TRUE(tutto.completa);
    EXPECT_EQ(tutto.livello, 49);
    EXPECT_EQ(tutto.rigaLivello, "Carriera completata: rigioca per le stelle");
}

TEST(ContiCarriera, PassiDellaSala) {
    using P = Passo;
    EXPECT_EQ(passi(Profilo(), 0, 0), (std::vector<P>{P::attuale, P::altro, P::altro, P::altro, P::altro}));
    EXPECT_EQ(passi(conVinti(7), 1, 7), (std::vector<P>{P::vinto, P::vinto, P::attuale, P::altro, P::altro}));
    // With every level won nothing is current, even the marked level.
    EXPECT_EQ(passi(conVinti(50), 9, 49), std::vector<P>(5, P::vinto));
}

TEST(ContiCarriera, SchedeDeiTornei) {
    const TipoTorneo& milano = TipoTorneo::con("milano");  // level 8, fee 2500
    Profilo p;
    p.esperienza = Profilo::esperienzaPerLivello(8);
    EXPECT_FALSE(schedaTorneo(p, milano).bloccata);
    p.esperienza = Profilo::esperienzaPerLivello(8) - 1;
    const ContiCarriera::SchedaTorneo s = schedaTorneo(p, milano);
    EXPECT_TRUE(s.bloccata);
    EXPECT_EQ(s.livello, "Dal livello 8");
    EXPECT_EQ(s.aiuto, QStringLiteral("Montepremi: 20.000 monete (otto puntate da 2.500)"));
    EXPECT_EQ(s.quota, QStringLiteral("2.500"));
    EXPECT_EQ(s.premio, QStringLiteral("15.000"));
    EXPECT_EQ(s.trofeo, 2);
    EXPECT_EQ(s.scrigno, "Scrigno d'argento");
    EXPECT_EQ(s.tempo, "20 secondi");
    TipoTorneo frazione = milano;
    frazione.tempoTiro = 25.9;
    EXPECT_EQ(schedaTorneo(p, frazione).tempo, "25 secondi");
    EXPECT_EQ(schedaTorneo(p, TipoTorneo::con("roma")).trofeo, 3);
}

TEST(ContiCarriera, NomiNelTabellone) {
    EXPECT_EQ(nome(torneo({}), 0), "Tu");
    EXPECT_EQ(nome(torneo({}, false, "Marco"), 0), "Marco (tu)");
    EXPECT_EQ(nome(torneo({}, false, "tu"), 0), "tu (tu)");
    EXPECT_EQ(nome(torneo({}, false, "Marco"), 3), "Peppe");
}

TEST(ContiCarriera, TabelloneDurante) {
    const Torneo iniziato = torneo({});
    auto q = incontri(iniziato, 0);
    ASSERT_EQ(q.size(), 4u);
    EXPECT_TRUE(q[0].delGiocatore);
    EXPECT_EQ(q[0].sopra.giocatore, 0);
    EXPECT_EQ(q[3].sotto.giocatore, 7);
    EXPECT_FALSE(q[1].delGiocatore || q[0].sopra.vince || q[0].sopra.perde);
    EXPECT_TRUE(turnoAcceso(iniziato, 0));
    const auto s = incontri(iniziato, 1);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_FALSE(s[0].sopra.giocatore || s[0].sotto.giocatore);
    EXPECT_EQ(incontri(iniziato, 2).size(), 1u);
    const ContiCarriera::AzioneTabellone a = azione(iniziato);
    EXPECT_EQ(a.tipo, Azione::gioca);
    EXPECT_EQ(a.testo, "Quarti di finale: giochi contro Nando · 20 secondi per tirare");
    EXPECT_EQ(a.pulsante, "GIOCA I QUARTI");

    const Torneo quarti = torneo({{0, 3, 4, 6}});
    q = incontri(quarti, 0);
    EXPECT_TRUE(q[0].sopra.vince && q[0].sotto.perde);
    EXPECT_TRUE(q[1].sopra.perde && q[1].sotto.vince);
    EXPECT_FALSE(q[0].delGiocatore);
    const auto semi = incontri(quarti, 1);
    EXPECT_TRUE(semi[0].delGiocatore);
    EXPECT_EQ(semi[1].sopra.giocatore, 4);
    EXPECT_FALSE(turnoAcceso(quarti, 0));
    EXPECT_TRUE(turnoAcceso(quarti, 1));
    EXPECT_EQ(azione(quarti).pulsante, "GIOCA LA SEMIFINALE");
    EXPECT_EQ(azione(torneo({{0, 3, 4, 6}, {0, 6}})).pulsante, "GIOCA LA FINALE");
    EXPECT_EQ(azione(torneo({{0, 3, 4, 6}, {0, 6}})).testo, "Finale: giochi contro Ivana · 20 secondi per tirare");

    // A round half known: its undecided matches show nobody.
    const auto mezzo = incontri(torneo({{0, 3, 4}}), 1);
    EXPECT_TRUE(mezzo[0].sopra.giocatore && mezzo[0].sotto.giocatore);
    EXPECT_FALSE(mezzo[1].sopra.giocatore || mezzo[1].sotto.giocatore);
}

TEST(ContiCarriera, TabelloneFinito) {
    struct Caso {
        const char* nome;
        Torneo t;
        Azione tipo;
        std::string testo, pulsante;
    };
    const Caso casi[] = {
        {"vinto", torneo({{0, 3, 4, 6}, {0, 6}, {0}}), Azione::vinto, "Hai vinto il torneo!",
         "RITIRA 15.000 MONETE E LO SCRIGNO"},
        {"secondo", torneo({{0, 3, 4, 6}, {0, 6}, {6}}, true), Azione::secondo, "Secondo posto: hai perso solo la finale",
         "RITIRA 5.000 MONETE"},
        {"fuori ai quarti", torneo({{1, 3, 4, 6}, {3, 6}, {6}}, true), Azione::eliminato,
         "Eliminato: il torneo l'ha vinto Ivana", "CHIUDI IL TABELLONE"},
        // Damaged: the last round names nobody; no name is made up and it still closes.
        {"finale senza vincitore", torneo({{1, 3, 4, 6}, {3, 6}, {}}, true), Azione::eliminato, "Eliminato",
         "CHIUDI IL TABELLONE"},
        // Damaged: out with rounds missing, or a player that is not in the round: it never
        // ends, and can be closed.
        {"fuori a meta", torneo({{1, 3, 4, 6}}, true), Azione::bloccato, "Questo torneo non può andare avanti",
         "CHIUDI IL TABELLONE"},
        {"giocatore sparito", torneo({{1, 3, 4, 6}}), Azione::bloccato, "Questo torneo non può andare avanti",
         "CHIUDI IL TABELLONE"},
        {"turno corto", torneo({{0}}), Azione::bloccato, "Questo torneo non può andare avanti", "CHIUDI IL TABELLONE"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const ContiCarriera::AzioneTabellone a = azione(c.t);
        EXPECT_EQ(a.tipo, c.tipo);
        EXPECT_EQ(a.testo, c.testo);
        EXPECT_EQ(a.pulsante, c.pulsante);
        EXPECT_EQ(bloccato(c.t), c.tipo == Azione::bloccato);
        for (int64_t r = 0; r < 3; ++r) {
            EXPECT_FALSE(turnoAcceso(c.t, r) && c.t.finito());
            for (const Incontro& m : incontri(c.t, r)) EXPECT_FALSE(m.delGiocatore && c.t.finito());
        }
    }
}

TEST(ContiCarriera, SimboliDelleRegole) {
    using R = EventoSpeciale::Regola;
    EXPECT_EQ(simbolo(R::senzaGuida), "eye.slash.fill");
    EXPECT_EQ(simbolo(R::lampo), "bolt.fill");
    EXPECT_EQ(simbolo(R::notte9), "moon.stars.fill");
    EXPECT_EQ(simbolo(R::corsa), "stopwatch.fill");
}

TEST(ContiCarriera, SchedaEventoTraguardi) {
    const Data ora = nelPeriodo(1);  // "buio": 1, 3 and 5 wins
    const auto a = EventoSpeciale::attivo(ora);
    ASSERT_EQ(a.evento.id, "buio");
    struct Caso {
        int64_t periodo, punti;
        std::vector<int64_t> ritirati;
        std::string risultato;
        std::vector<double> barre;
        std::vector<bool> ritirabili, ritirati_attesi;
    };
    const Caso casi[] = {
        {1, 0, {}, "0 vittorie in questo evento", {0, 0, 0}, {false, false, false}, {false, false, false}},
        {1, 1, {}, "1 vittoria in questo evento", {1, 1.0 / 3, 0.2}, {true, false, false}, {false, false, false}},
        {1, 3, {0}, "3 vittorie in questo evento", {1, 1, 0.6}, {false, true, false}, {true, false, false}},
        {1, 9, {0, 1, 2}, "9 vittorie in questo evento", {1, 1, 1}, {false, false, false}, {true, true, true}},
        // A record of another period counts as nothing.
        {0, 9, {0, 1}, "0 vittorie in questo evento", {0, 0, 0}, {false, false, false}, {false, false, false}},
        // Points below 0 (a damaged record) leave every bar empty.
        {1, -4, {}, "-4 vittorie in questo evento", {0, 0, 0}, {false, false, false}, {false, false, false}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.punti << " punti nel periodo " << c.periodo);
        Profilo p;
        p.eventoPeriodo = c.periodo;
        p.eventoPunti = c.punti;
        p.eventoRitirati = c.ritirati;
        const ContiCarriera::SchedaEvento s = schedaEvento(p, a, ora);
        EXPECT_FALSE(s.corsa);
        EXPECT_EQ(s.risultato, c.risultato);
        EXPECT_EQ(s.sotto, "Contro il computer · 50 monete a vittoria");
        ASSERT_EQ(s.traguardi.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(s.traguardi[i].valore, c.barre[i]) << i;
            EXPECT_EQ(s.traguardi[i].ritirabile, c.ritirabili[i]) << i;
            EXPECT_EQ(s.traguardi[i].ritirato, c.ritirati_attesi[i]) << i;
        }
    }
    Profilo p;
    p.eventoPeriodo = 1;
    const ContiCarriera::SchedaEvento s = schedaEvento(p, a, ora);
    EXPECT_EQ(s.traguardi[0].obiettivo, "1 vittoria");
    EXPECT_EQ(s.traguardi[1].obiettivo, "3 vittorie");
    // 47 hours left in the period.
    EXPECT_EQ(s.fine, "Finisce tra 1 g 23 h");
}

TEST(ContiCarriera, SchedaEventoACorsa) {
    const Data ora = nelPeriodo(4, EventoSpeciale::durata - 30);
    const auto a = EventoSpeciale::attivo(ora);
    ASSERT_EQ(a.evento.regola, EventoSpeciale::Regola::corsa);
    Profilo p;
    p.eventoPeriodo = 4;
    p.eventoPunti = 400;
    p.recordCorsa = 1250;
    const ContiCarriera::SchedaEvento s = schedaEvento(p, a, ora);
    EXPECT_TRUE(s.corsa);
    EXPECT_EQ(s.risultato, "Il tuo miglior punteggio: 400");
    EXPECT_EQ(s.sotto, "Record di sempre: 1.250");
    EXPECT_EQ(s.traguardi[0].obiettivo, "150 punti");
    EXPECT_TRUE(s.traguardi[1].ritirabile);  // exactly at the threshold
    EXPECT_DOUBLE_EQ(s.traguardi[2].valore, 0.5);
    // Less than a minute left still reads one minute.
    EXPECT_EQ(s.fine, "Finisce tra 1 min");
}

TEST(ContiCarriera, CalendarioEFineDelPeriodo) {
    EXPECT_EQ(etichettaCalendario(), "I PROSSIMI EVENTI · UNO NUOVO OGNI 2 GIORNI");
    const Data ora = nelPeriodo(6, EventoSpeciale::durata - 45 * 60);  // "lampo", 45 minutes left
    const auto a = EventoSpeciale::attivo(ora);
    ASSERT_EQ(a.evento.id, "lampo");
    const auto c = calendario(a, ora);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].evento.id, "notte9");
    EXPECT_EQ(c[1].evento.id, "corsa");
    EXPECT_EQ(c[2].evento.id, "buio");
    EXPECT_EQ(c[0].inizio, a.fine);
    EXPECT_EQ(c[0].manca, "tra 45 min");
    EXPECT_EQ("Finisce tra " + c[0].manca.substr(4), schedaEvento(Profilo(), a, ora).fine);
    EXPECT_EQ(c[1].manca, "tra 2 g 0 h");
    EXPECT_DOUBLE_EQ(c[2].inizio.da(c[1].inizio), 172800);

    // The clock crosses the period's end: the record of the old period is due for a
    // refresh, the card starts from nothing and the calendar moves on by one.
    Profilo p;
    p.eventoPeriodo = 6;
    p.eventoPunti = 4;
    p.eventoRitirati = {0, 1};
    EXPECT_FALSE(eventoDaAggiornare(p, ora));
    const Data dopo = ora.piu(46 * 60);
    EXPECT_TRUE(eventoDaAggiornare(p, dopo));
    const auto b = EventoSpeciale::attivo(dopo);
    EXPECT_EQ(b.evento.id, "notte9");
    const ContiCarriera::SchedaEvento s = schedaEvento(p, b, dopo);
    EXPECT_EQ(s.punti, 0);
    for (const auto& t : s.traguardi) EXPECT_FALSE(t.ritirato || t.ritirabile);
    EXPECT_EQ(calendario(b, dopo)[0].evento.id, "corsa");
    EXPECT_EQ(calendario(b, dopo)[0].manca, "tra 1 g 23 h");

    // Whatever event runs by force, the calendar counts on from it.
    EventoSpeciale::forzato = "buio";
    const auto f = EventoSpeciale::attivo(ora);
    EventoSpeciale::forzato.clear();
    EXPECT_EQ(calendario(f, ora)[0].evento.id, "lampo");
}
