// What the home shows, from profiles and moments: the canvas, the countdown to the free
// spin (also across the days the clocks change), the round cards, the tiles, the cards of
// the right column, the statistics, the strips and the fireflies.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cstdlib>
#include <ctime>

#include "Carriera.h"
#include "ContiHome.h"
#include "LuccioleHome.h"
#include "Negozio.h"
#include "Risparmio.h"
#include "SalaMenu.h"
#include "Trofeo.h"

namespace {

// Local dates of Rome, where the clocks change at 2:00 on the last Sundays of March and
// October.
struct Roma : ::testing::Test {
    std::string prima;
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) prima = tz;
        setenv("TZ", "Europe/Rome", 1);
        tzset();
    }
    void TearDown() override {
        if (prima.empty()) unsetenv("TZ"); else setenv("TZ", prima.c_str(), 1);
        tzset();
    }
    static Data alle(int anno, int mese, int giorno, int ora, int minuti, double secondi = 0) {
        std::tm tm{};
        tm.tm_year = anno - 1900;
        tm.tm_mon = mese - 1;
        tm.tm_mday = giorno;
        tm.tm_hour = ora;
        tm.tm_min = minuti;
        tm.tm_isdst = -1;
        return Data::daUnix(static_cast<double>(mktime(&tm)) + secondi);
    }
};

Profilo conPremiStrada(int64_t livello, std::vector<int64_t> ritirati) {
    Profilo p;
    p.esperienza = Profilo::esperienzaPerLivello(livello);
    p.premiRitirati = std::move(ritirati);
    return p;
}

}  // namespace

TEST(TelaHome, laScalaTieneLaTelaSulleMisureDelDisegno) {
    struct Caso {
        double w, h, scala, larghezza, altezza;
    };
    for (const Caso& c : {Caso{1240, 776, 1, 1240, 776}, Caso{620, 388, 0.5, 1240, 776}, Caso{2480, 776, 1, 2480, 776},
                          Caso{500, 300, 0.5, 1000, 600}, Caso{1100, 700, 1100.0 / 1240, 1240, 700 * 1240.0 / 1100}}) {
        const ContiHome::Tela t = ContiHome::tela(c.w, c.h);
        EXPECT_DOUBLE_EQ(t.scala, c.scala) << c.w << "x" << c.h;
        EXPECT_NEAR(t.larghezza, c.larghezza, 1e-9) << c.w << "x" << c.h;
        EXPECT_NEAR(t.altezza, c.altezza, 1e-9) << c.w << "x" << c.h;
    }
}

// The countdown runs to the start of the next calendar day: on the 23-hour day of March
// and the 25-hour day of October too, never to "0 h 00".
TEST_F(Roma, ilGiroGratisTornaAllaProssimaMezzanotteDelCalendario) {
    struct Caso {
        Data ora;
        const char* testo;
    };
    for (const Caso& c : {Caso{alle(2026, 6, 10, 10, 0), "tra 14 h 00"}, Caso{alle(2026, 6, 10, 23, 59, 30), "tra 0 h 01"},
                          Caso{alle(2026, 6, 10, 23, 59, 59.9), "tra 0 h 01"}, Caso{alle(2026, 6, 10, 0, 0), "tra 24 h 00"},
                          Caso{alle(2026, 3, 29, 0, 30), "tra 22 h 30"}, Caso{alle(2026, 3, 29, 12, 0), "tra 12 h 00"},
                          Caso{alle(2026, 10, 25, 0, 30), "tra 24 h 30"}, Caso{alle(2026, 10, 25, 23, 0), "tra 1 h 00"}})
        EXPECT_EQ(ContiHome::mancaAlGiro(c.ora), c.testo) << c.testo;
    EXPECT_EQ(ContiHome::prossimaMezzanotte(alle(2026, 3, 29, 0, 30)).da(alle(2026, 3, 29, 0, 30)), 22.5 * 3600);
    EXPECT_EQ(ContiHome::prossimaMezzanotte(alle(2026, 10, 25, 0, 30)).da(alle(2026, 10, 25, 0, 30)), 24.5 * 3600);
}

// The wheel card reads the free spin at the moment it is asked: after midnight it is free
// again with no other change.
TEST_F(Roma, laRuotaTornaGratisDopoMezzanotte) {
    Profilo p;
    ContiHome::Carta c = ContiHome::ruota(p, alle(2026, 6, 10, 10, 0));
    EXPECT_EQ(c.targhetta, "GRATIS");
    EXPECT_TRUE(c.acceso);
    EXPECT_EQ(c.pallino, 1);
    EXPECT_EQ(c.aiuto, "Un giro gratis al giorno");

    p.ultimaRuota = alle(2026, 6, 10, 10, 0);
    c = ContiHome::ruota(p, alle(2026, 6, 10, 10, 0));
    EXPECT_EQ(c.targhetta, "tra 14 h 00");
    EXPECT_FALSE(c.acceso);
    EXPECT_EQ(c.pallino, 0);
    EXPECT_EQ(c.aiuto, "Il giro gratis torna a mezzanotte: intanto puoi girare ancora con 5 diamanti");
    EXPECT_EQ(ContiHome::ruota(p, alle(2026, 6, 10, 23, 59, 30)).targhetta, "tra 0 h 01");
    c = ContiHome::ruota(p, alle(2026, 6, 11, 0, 0, 5));
    EXPECT_EQ(c.targhetta, "GRATIS");
    EXPECT_TRUE(c.acceso);
}

TEST(CarteHome, missioniTrofeiESerie) {
    const auto missione = [](int64_t fatto, bool ritirata) {
        Missione m(TipoMissione::palle, 3, 50, 10);
        m.fatto = fatto;
        m.ritirata = ritirata;
        return m;
    };
    struct Caso {
        std::vector<Missione> missioni;
        bool bonus;
        const char* testo;
        bool acceso;
        int64_t pallino;
    };
    for (const Caso& c : {Caso{{missione(3, true), missione(0, false), missione(1, false)}, false, "1 di 3", false, 0},
                          Caso{{missione(3, false), missione(0, false), missione(1, false)}, false, "RITIRA", true, 1},
                          Caso{{missione(3, true), missione(3, true), missione(3, true)}, false, "RITIRA", true, 1},
                          Caso{{missione(3, true), missione(3, true), missione(3, true)}, true, "3 di 3", false, 0},
                          Caso{{}, false, "0 di 3", false, 0},
                          Caso{{missione(3, true), missione(0, false), missione(0, false), missione(0, false)}, false,
                               "1 di 4", false, 0}}) {
        Profilo p;
        p.missioni = c.missioni;
        p.bonusMissioniRitirato = c.bonus;
        const ContiHome::Carta m = ContiHome::missioni(p);
        EXPECT_EQ(m.targhetta, c.testo);
        EXPECT_EQ(m.acceso, c.acceso) << c.testo;
        EXPECT_EQ(m.pallino, c.pallino) << c.testo;
        EXPECT_EQ(m.aiuto, "Le tre missioni di oggi");
    }

    Profilo p;
    ASSERT_EQ(Trofeo::tutti().size(), 12u);
    EXPECT_EQ(ContiHome::trofei(p).targhetta, "0 di 36");
    EXPECT_FALSE(ContiHome::trofei(p).acceso);
    p.vinte = 1000000;  // every grade of the wins trophy, none collected
    const ContiHome::Carta t = ContiHome::trofei(p);
    EXPECT_EQ(t.targhetta, "RITIRA");
    EXPECT_TRUE(t.acceso);
    EXPECT_EQ(t.pallino, p.trofeiDaRitirare());

    struct Serie {
        int64_t fila;
        const char* testo;
        bool acceso;
    };
    for (const Serie& s : {Serie{0, "Vinci di fila", false}, Serie{1, "+10% monete", false}, Serie{2, "+20% monete", true},
                           Serie{9, "+50% monete", true}}) {
        Profilo q;
        q.vittorieDiFila = s.fila;
        const ContiHome::Carta c = ContiHome::serie(q);
        EXPECT_EQ(c.targhetta, s.testo);
        EXPECT_EQ(c.acceso, s.acceso) << s.testo;
        EXPECT_EQ(c.pallino, 0) << s.testo;
    }
}

TEST(TessereHome, torneiEdEvento) {
    Profilo p;
    EXPECT_EQ(ContiHome::tornei(p).sotto, "8 giocatori, uno vince");
    EXPECT_FALSE(ContiHome::tornei(p).evidenzia);
    p.torneo = Torneo{};
    EXPECT_EQ(ContiHome::tornei(p).sotto, "Il tuo torneo ti aspetta");
    EXPECT_TRUE(ContiHome::tornei(p).evidenzia);

    // The event running now, and the next one a moment after its end.
    const Data ora = Data::daUnix(EventoSpeciale::origine + 3 * EventoSpeciale::durata + 3600);
    const EventoSpeciale::Attivo a = EventoSpeciale::attivo(ora);
    Profilo q;
    ContiHome::TesseraEvento e = ContiHome::evento(q, ora);
    EXPECT_EQ(e.nome, a.evento.nome);
    EXPECT_EQ(e.colore, a.evento.colore);
    EXPECT_EQ(e.sotto, "Evento · finisce tra " + EventoSpeciale::manca(a.fine, ora));
    EXPECT_FALSE(e.evidenzia);
    EXPECT_EQ(ContiHome::evento(q, a.fine.piu(1)).nome, a.prossimo.nome);
    // A milestone reached and not collected lights the tile.
    q.eventoPeriodo = a.periodo;
    q.eventoPunti = a.evento.traguardi[0].punti;
    e = ContiHome::evento(q, ora);
    EXPECT_TRUE(e.evidenzia);
}

TEST(TargaHome, livelloEsperienzaEAnello) {
    Profilo p;
    ContiHome::Targa t = ContiHome::targa(p);
    EXPECT_EQ(t.livello, 1);
    EXPECT_EQ(t.riga, "0 / 72 esperienza");
    EXPECT_DOUBLE_EQ(t.anello, 0.03);
    p.esperienza = Profilo::esperienzaPerLivello(4);
    t = ContiHome::targa(p);
    EXPECT_EQ(t.livello, 4);
    EXPECT_EQ(t.guadagnata, 0);
    EXPECT_DOUBLE_EQ(t.anello, 0.03);
    p.esperienza = Profilo::esperienzaPerLivello(5) - 1;
    t = ContiHome::targa(p);
    EXPECT_EQ(t.livello, 4);
    EXPECT_EQ(t.guadagnata, t.passo - 1);
    EXPECT_GT(t.anello, 0.98);
    EXPECT_LT(t.anello, 1);
    // Thousands are grouped the Italian way.
    p.esperienza = Profilo::esperienzaPerLivello(60) + 1234;
    t = ContiHome::targa(p);
    ASSERT_GT(t.passo, 1234);
    EXPECT_EQ(t.riga.rfind("1.234 / ", 0), 0u) << t.riga;
    EXPECT_EQ(t.riga.find(std::to_string(t.passo)), std::string::npos) << t.riga;
}

TEST(SchedeHome, laStradaDeiPremi) {
    ContiHome::SchedaStrada s = ContiHome::strada(Profilo{});
    EXPECT_EQ(s.livello, 1);
    EXPECT_EQ(s.daRitirare, 0);
    EXPECT_EQ(s.mostrato, 2);
    EXPECT_EQ(s.stato, "Mancano 72 di esperienza al livello 2");
    EXPECT_FALSE(s.etichetta);
    EXPECT_EQ(s.didascalia, "AL LIVELLO 2");
    EXPECT_EQ(s.premio, Strada::premio(2));

    s = ContiHome::strada(conPremiStrada(2, {}));
    EXPECT_EQ(s.daRitirare, 1);
    EXPECT_EQ(s.stato, "RITIRA IL PREMIO");
    EXPECT_TRUE(s.etichetta);
    EXPECT_EQ(s.didascalia, "PRONTO");
    EXPECT_EQ(s.premio, Strada::premio(2));
    // Exactly at the threshold the whole step to the next level is missing.
    EXPECT_EQ(s.mancano, Profilo::esperienzaPerLivello(3) - Profilo::esperienzaPerLivello(2));

    // Levels 3 and 5 waiting after a jump: the lowest is shown, the bar still aims at L + 1.
    s = ContiHome::strada(conPremiStrada(5, {2, 4}));
    EXPECT_EQ(s.daRitirare, 2);
    EXPECT_EQ(s.stato, "RITIRA 2 PREMI");
    EXPECT_EQ(s.mostrato, 3);
    EXPECT_EQ(s.premio, Strada::premio(3));
    EXPECT_EQ(s.mancano, Profilo::esperienzaPerLivello(6) - Profilo::esperienzaPerLivello(5));
}

TEST(SchedeHome, laCollezione) {
    const std::vector<Stecca>& tutte = Negozio::daMontare();
    ASSERT_GE(tutte.size(), 3u);
    Profilo p;
    ContiHome::SchedaCollezione c = ContiHome::collezione(p);
    EXPECT_EQ(c.totale, static_cast<int64_t>(tutte.size()));
    EXPECT_EQ(c.montate, 0);
    EXPECT_EQ(c.bersaglio, tutte[0].id);
    EXPECT_EQ(c.pezzi, 0);
    EXPECT_EQ(c.suggerimento, "I pezzi si trovano negli scrigni");

    p.pezzi = {{tutte[0].id, 2}, {tutte[1].id, 2}, {tutte[2].id, 3}};
    c = ContiHome::collezione(p);
    EXPECT_EQ(c.bersaglio, tutte[2].id);
    EXPECT_EQ(c.nome, tutte[2].nome);
    EXPECT_EQ(c.pezzi, 3);
    EXPECT_EQ(c.suggerimento, "3 di 4 pezzi: gli altri sono negli scrigni");

    p.pezzi = {{tutte[1].id, 2}, {tutte[2].id, 2}};
    EXPECT_EQ(ContiHome::collezione(p).bersaglio, tutte[1].id);  // a tie: the earlier one

    p.pezzi = {{tutte[1].id, 7}};
    c = ContiHome::collezione(p);
    EXPECT_EQ(c.bersaglio, tutte[1].id);
    EXPECT_EQ(c.pezzi, 4);
    EXPECT_EQ(c.suggerimento, "4 di 4 pezzi: gli altri sono negli scrigni");

    // Pieces of an owned cue do not count.
    p.stecche.push_back(tutte[1].id);
    p.pezzi = {{tutte[1].id, 3}, {tutte[2].id, 1}};
    c = ContiHome::collezione(p);
    EXPECT_EQ(c.montate, 1);
    EXPECT_EQ(c.bersaglio, tutte[2].id);

    for (const Stecca& s : tutte) p.stecche.push_back(s.id);
    c = ContiHome::collezione(p);
    EXPECT_FALSE(c.bersaglio);
    EXPECT_EQ(c.montate, c.totale);
}

TEST(SchedeHome, laSteccaScelta) {
    Profilo p;
    for (const Stecca& s : Negozio::stecche()) {
        p.steccaScelta = s.id;
        const ContiHome::SchedaStecca c = ContiHome::stecca(p);
        EXPECT_EQ(c.nome, s.nome);
        EXPECT_EQ(c.bonusMonete, s.bonusMonete);
        EXPECT_EQ(c.colori, s.colori);
        EXPECT_TRUE(c.rarita == "COMUNE" || c.rarita == "RARA" || c.rarita == "EPICA" || c.rarita == "LEGGENDARIA") << c.rarita;
    }
}

TEST(BarreHome, statistiche) {
    Profilo p;
    std::array<ContiHome::Numero, 5> n = ContiHome::barraBassa(p);
    EXPECT_EQ(n[0].valore, "0");
    EXPECT_EQ(n[1].valore, "0");
    EXPECT_EQ(n[2].valore, "0 / " + std::to_string(3 * Carriera::totaleLivelli));
    EXPECT_EQ(n[3].valore, "0 / " + std::to_string(Carriera::sale().size()));
    EXPECT_EQ(n[4].valore, "0");
    EXPECT_EQ(n[4].nome, "Palle in buca");
    // Grouped the Italian way.
    p.statistiche.palle = 1234567;
    p.vinte = 1500;
    EXPECT_EQ(ContiHome::barraBassa(p)[4].valore, "1.234.567");
    EXPECT_EQ(ContiHome::barraBassa(p)[0].valore, "1.500");

}

// Every firefly stays within its sizes and opacity, rises from below the bottom edge to
// above the top one, and is the same at the same moment.
TEST(LuccioleHome, funzioniPureDiIndiceETempo) {
    for (int i = 0; i < 34; ++i)
        for (double t : {0.0, 1.5, 7.25e8, 8.1e8 + 0.033}) {
            const ContiHome::Lucciola l = ContiHome::lucciola(i, t, 1240, 776);
            EXPECT_GE(l.raggio, 4.5);
            EXPECT_LE(l.raggio, 15);
            EXPECT_GE(l.alfa, 0);
            EXPECT_LE(l.alfa, 0.5);
            EXPECT_GE(l.y, -20);
            EXPECT_LE(l.y, 776 + 20);
            const ContiHome::Lucciola m = ContiHome::lucciola(i, t, 1240, 776);
            EXPECT_EQ(l.x, m.x);
            EXPECT_EQ(l.y, m.y);
        }
}

// The fireflies' layer: a speck an item, sized once, put where the pure function says; it
// steps on its own timer on a graphics card, and with the menus' table (no timer of its
// own) on a software rasteriser.
TEST(LuccioleHome, puntiAlPostoEPassoSecondoLaGrafica) {
    int argc = 1;
    char nome[] = "test";
    char* argv[] = {nome};
    QGuiApplication app(argc, argv);
    for (const bool software : {false, true}) {
        SCOPED_TRACE(software ? "software" : "scheda");
        Risparmio::condiviso()->forza(software);
        TelaLucciole strato;
        strato.setSize(QSizeF(1240, 776));
        QQmlParserStatus& stato = strato;
        stato.classBegin();
        stato.componentComplete();
        ASSERT_EQ(strato.punti().size(), 34u);
        EXPECT_EQ(strato.passoProprio(), !software);
        const double t = 8.1e8 + 0.033;
        strato.disponi(t);
        for (int i = 0; i < 34; ++i) {
            const ContiHome::Lucciola l = ContiHome::lucciola(i, t, 1240, 776);
            const QQuickItem* p = strato.punti()[size_t(i)];
            EXPECT_DOUBLE_EQ(p->width(), 2 * l.raggio);
            EXPECT_DOUBLE_EQ(p->x(), l.x - l.raggio);
            EXPECT_DOUBLE_EQ(p->y(), l.y - l.raggio);
            EXPECT_EQ(p->isVisible(), l.alfa > 0);
            if (l.alfa > 0) { EXPECT_NEAR(p->opacity(), l.alfa, 1e-6); }
        }
        // A step of the table moves them on (to the present moment) on the software path only.
        emit SalaMenu::condivisa()->giroChanged();
        int fermi = 0;
        for (int i = 0; i < 34; ++i) {
            const ContiHome::Lucciola l = ContiHome::lucciola(i, t, 1240, 776);
            if (strato.punti()[size_t(i)]->y() == l.y - l.raggio) ++fermi;
        }
        EXPECT_EQ(fermi, software ? 0 : 34);
    }
    Risparmio::condiviso()->forza(std::nullopt);
}
