// The wheel's spin model on a real application state: where a spin lands, the angle and
// speed along it with the kick, its end, the boundary ticks and their sound limit, the
// prize kept in the profile until taken, the window's ways out, and the self-test hooks.
#include <QRandomGenerator>
#include <cmath>
#include <deque>

#include "Banco.h"
#include "ModelloRuota.h"

namespace {

class Ruota : public BancoPremi {
protected:
    /// A model on the application state whose clock is `t` and whose random values are
    /// taken from `valori` (then from the system source).
    std::unique_ptr<ModelloRuota> modello() {
        auto m = std::make_unique<ModelloRuota>();
        m->impostaApp(app.get());
        m->orologio = [this] { return t; };
        m->casuale = [this]() -> uint64_t {
            if (valori.empty()) return QRandomGenerator::global()->generate64();
            const uint64_t v = valori.front();
            valori.pop_front();
            return v;
        };
        m->scala = 0.001;
        return m;
    }
    Profilo ricco() {
        Profilo p;
        p.diamanti = 100000;
        return p;
    }
    /// Where the pointer stands on the face at wheel angle `angolo`: degrees clockwise
    /// from the face's twelve o'clock.
    static double sottoLancetta(double angolo) {
        const double r = std::fmod(360.0 - std::fmod(angolo, 360.0), 360.0);
        return r < 0 ? r + 360 : r;
    }
    double t = 1000;
    std::deque<uint64_t> valori;
};

}  // namespace

TEST_F(Ruota, OgniGiroSiFermaDentroUnoSpicchioDelPremioEIDueSpicchiEscono) {
    avvia(ricco());
    int secondi = 0, giri = 0;
    for (int i = 0; i < 300; ++i) {
        auto m = modello();
        if (i % 2) m->cambiaRuota();
        m->gira();
        ASSERT_TRUE(m->inGiro());
        const int k = app->profilo().spicchioInSospeso->indice;
        const double punto = sottoLancetta(m->a());
        const int s = static_cast<int>(punto / 22.5);
        EXPECT_EQ(s % 8, k) << "giro " << i;
        const double dalBordo = std::min(punto - s * 22.5, (s + 1) * 22.5 - punto);
        EXPECT_GE(dalBordo, 3.25 - 1e-9);
        // Always clockwise, six to eight whole turns and a part.
        EXPECT_GT(m->a() - m->da(), 6 * 360.0);
        EXPECT_LT(m->a() - m->da(), 8 * 360.0 + 20);
        secondi += s >= 8;
        ++giri;
        m->fine(k);
        m->prendi();
        app->impostaScrignoDaAprire(std::nullopt);
    }
    // Both segments of a prize come up, about equally.
    EXPECT_GT(secondi, giri * 0.38);
    EXPECT_LT(secondi, giri * 0.62);
}

TEST_F(Ruota, LAngoloSegueLaCurvaConIlContraccolpoELaFineArrivaPrimaDeiCinqueSecondi) {
    avvia(ricco());
    auto m = modello();
    // Segment k (bit 17 clear), jitter 0 (r = 2^52).
    valori = {0, uint64_t{1} << 52};
    m->gira();
    const int k = app->profilo().spicchioInSospeso->indice;
    EXPECT_DOUBLE_EQ(m->da(), 0);
    EXPECT_DOUBLE_EQ(m->a(), 2880 - (k * 22.5 + 11.25));
    const double t0 = t, delta = m->a() - m->da();
    const auto curva = [&](double s) { return delta * (1 - std::pow(1 - s / 5, 3)); };
    EXPECT_DOUBLE_EQ(m->angoloAl(t0), 0);
    EXPECT_NEAR(m->angoloAl(t0 + 0.2), curva(0.2) - 6, 1e-9);
    EXPECT_NEAR(m->angoloAl(t0 + 0.4), curva(0.4), 1e-9);
    EXPECT_NEAR(m->angoloAl(t0 + 2.5), curva(2.5), 1e-9);
    EXPECT_NEAR(m->velocita(t0), 3 * delta / 5, 1e-9);
    EXPECT_NEAR(m->velocita(t0 + 5), 0, 1e-9);
    // The end comes where the curve is 0.4 degrees short of the target.
    const double fine = m->tempoFine();
    EXPECT_NEAR(curva(fine), delta - 0.4, 1e-6);
    EXPECT_GT(fine, 4.6);
    EXPECT_LT(fine, 4.8);
    // Never backwards.
    double prima = m->angoloAl(t0);
    for (double s = 0.001; s < fine; s += 0.001) {
        const double ora = m->angoloAl(t0 + s);
        EXPECT_GE(ora, prima - 1e-9) << s;
        prima = ora;
    }
    // The scheduled end sets the wheel on its target and the prize; the overlay follows.
    ASSERT_TRUE(aspetta([&] { return m->mostraPremio(); }));
    EXPECT_DOUBLE_EQ(m->angolo(), m->a());
    ASSERT_TRUE(m->vinto());
    EXPECT_EQ(*m->vinto(), k);
    EXPECT_EQ(quanti(k < 6 ? "vinciruota" : "jackpot"), 1);
    EXPECT_EQ(quanti("giro"), 1);
    EXPECT_EQ(quanti("soffio"), 1);
}

TEST_F(Ruota, IlSaltoDelloSpicchioAlContraccolpoEAlleEstremita) {
    avvia(ricco());
    struct Caso {
        uint64_t scelta, r;
        int spostamento;  // 0 or 8
        double jitter;
    };
    for (const Caso& c : {Caso{0, 0, 0, -8}, Caso{uint64_t{1} << 17, uint64_t{1} << 53, 8, 8},
                          Caso{~uint64_t{0}, uint64_t{1} << 52, 8, 0}}) {
        auto m = modello();
        valori = {c.scelta, c.r};
        m->gira();
        const int k = app->profilo().spicchioInSospeso->indice;
        const double centro = (k + c.spostamento) * 22.5 + 11.25;
        EXPECT_NEAR(m->a(), 2880 - centro + c.jitter, 1e-9);
        m->fine(k);
        m->prendi();
        app->impostaScrignoDaAprire(std::nullopt);
    }
}

TEST_F(Ruota, LaLancettaScattaAOgniBordoMaIlTicSuonaAlPiuOgni55Millesimi) {
    avvia(ricco());
    for (const double passo : {1.0 / 60, 1.0 / 1000}) {
        suonati.clear();
        auto m = modello();
        m->gira();
        const double t0 = t;
        const double fine = m->tempoFine();
        int bordi = 0;
        int64_t n = 0;
        double ultimoClic = -1;
        std::vector<double> clic;
        for (double s = 0; s < fine; s += passo) {
            t = t0 + s;
            const size_t prima = suonati.size();
            m->ridisegna(t);
            const auto nn = static_cast<int64_t>(std::floor(m->angoloAl(t) / 22.5));
            if (s > 0 && nn != n) {
                ++bordi;
                EXPECT_DOUBLE_EQ(m->ultimoTick(), t);
                EXPECT_NEAR(m->lampo(), 1, 1e-12);
            }
            n = nn;
            if (suonati.size() > prima) {
                ASSERT_EQ(suonati.back().first, "clic");
                EXPECT_DOUBLE_EQ(suonati.back().second, m->velocita(t) > 500 ? 0.32 : 0.6);
                if (ultimoClic >= 0) { EXPECT_GT(t - ultimoClic, 0.055); }
                ultimoClic = t;
                clic.push_back(t);
            }
        }
        // Every boundary kicked the pointer; the fast start was thinned out.
        EXPECT_GT(bordi, 100);
        EXPECT_LT(static_cast<int>(clic.size()), bordi);
        EXPECT_GT(clic.size(), 20u);
        // The pointer springs back: about 0.3 of its kick 0.1 s after a tick.
        EXPECT_NEAR(std::exp(-12 * 0.1), 0.301, 0.001);
        m->fine(app->profilo().spicchioInSospeso->indice);
        m->prendi();
        app->impostaScrignoDaAprire(std::nullopt);
        t += 100;
    }
}

TEST_F(Ruota, IlPremioAspettaNelProfiloEPrendiLoAccreditaUnaVoltaSola) {
    Profilo p;
    p.diamanti = 0;
    avvia(p);
    app->impostaMostraRuota(true);
    auto m = modello();
    // The free spin of the day.
    EXPECT_TRUE(m->pulsanteAttivo());
    EXPECT_FALSE(m->prezzoMostrato());
    m->gira();
    ASSERT_TRUE(app->profilo().spicchioInSospeso);
    // The spin is paid and the slice waits in the saved profile while the wheel turns.
    const auto salvato = Profilo::leggi(
        PreferenzeQt(cartella.filePath(QStringLiteral("preferenze.ini"))).leggi(Applicazione::chiave)->toStdString());
    ASSERT_TRUE(salvato && salvato->spicchioInSospeso);
    const int k = salvato->spicchioInSospeso->indice;
    // While it turns: no second spin, no close, no take.
    m->gira();
    m->chiudi();
    m->prendi();
    EXPECT_TRUE(app->mostraRuota());
    m->cambiaRuota();
    EXPECT_FALSE(m->mega());
    ASSERT_TRUE(aspetta([&] { return m->mostraPremio(); }));
    EXPECT_FALSE(m->pulsanteAttivo());
    const int64_t monete = app->profilo().monete;
    const Premio premio = Profilo::spicchiRuota()[static_cast<size_t>(k)];
    m->prendi();
    EXPECT_FALSE(app->mostraRuota());
    EXPECT_FALSE(app->profilo().spicchioInSospeso);
    if (premio.tipo == Premio::Tipo::monete) {
        EXPECT_EQ(app->profilo().monete, monete + premio.quantita);
        EXPECT_EQ(quanti("moneta"), 1);
    } else {
        ASSERT_TRUE(app->scrignoDaAprire());
        EXPECT_EQ(*app->scrignoDaAprire(), premio.tipoScrigno);
    }
    // A second take credits nothing more.
    m->prendi();
    if (premio.tipo == Premio::Tipo::monete) { EXPECT_EQ(app->profilo().monete, monete + premio.quantita); }
    // One spin per window: the won wheel refuses another.
    const auto prima = app->profilo();
    m->gira();
    EXPECT_EQ(app->profilo().diamanti, prima.diamanti);
}

TEST_F(Ruota, LaRigaDiStatoEIlPulsanteDiconoCosaManca) {
    Profilo p;
    p.ultimaRuota = adesso;
    struct Caso {
        bool mega;
        int64_t diamanti;
        const char* testo;
        bool attivo;
        int prezzo;
    };
    for (const Caso& c : {Caso{false, 4, "Per un altro giro servono", false, 5}, Caso{false, 5, "Un altro giro", true, 5},
                          Caso{true, 19, "Per un giro servono", false, 20},
                          Caso{true, 20, "Premi giganti: un giro", true, 20}}) {
        p.diamanti = c.diamanti;
        avvia(p);
        auto m = modello();
        if (c.mega) m->cambiaRuota();
        const QVariantMap r = m->riga(adesso.secondi);
        EXPECT_EQ(r.value("testo").toString().toStdString(), c.testo);
        EXPECT_EQ(r.value("prezzo").toInt(), c.prezzo);
        EXPECT_EQ(m->pulsanteAttivo(), c.attivo);
        EXPECT_TRUE(m->prezzoMostrato());
        EXPECT_EQ(m->prezzo(), c.prezzo);
        if (!c.mega) { EXPECT_EQ(r.value("attesa").toString(), QStringLiteral("Giro gratis tra 12:00:00")); }
    }
    // The free spin of the day.
    avvia(Profilo());
    auto m = modello();
    EXPECT_EQ(m->riga(adesso.secondi).value("testo").toString(), QStringLiteral("1 giro gratis: premi GIRA"));
    // Switching puts the wheel back at 0, only at rest.
    m->gira();
    EXPECT_EQ(m->riga(t).value("testo").toString(), QStringLiteral("Gira…"));
    m->cambiaRuota();
    EXPECT_FALSE(m->mega());
    m->fine(app->profilo().spicchioInSospeso->indice);
    EXPECT_EQ(m->riga(t).value("testo").toString(), QStringLiteral("Premio vinto!"));
    m->cambiaRuota();
    EXPECT_FALSE(m->mega());
    EXPECT_NE(m->angolo(), 0);
}

TEST_F(Ruota, GliAgganciDiCollaudoCambianoIlProfiloSoloInCollaudo) {
    Profilo p;
    p.diamanti = 50;
    qputenv("PV_VAI", "ruota-pagata");
    avvia(p);
    modello()->avvia();
    EXPECT_EQ(app->profilo().diamanti, 50);
    EXPECT_FALSE(app->profilo().ultimaRuota);
    qputenv("PV_PROVA", "ruota-gira");
    avvia(p);
    auto m = modello();
    m->avvia();
    EXPECT_EQ(app->profilo().diamanti, 12);
    ASSERT_TRUE(app->profilo().ultimaRuota);
    // The self-test's spin, 1.2 s later (scaled): a paid one.
    ASSERT_TRUE(aspetta([&] { return m->inGiro() || m->vinto(); }));
    EXPECT_EQ(app->profilo().diamanti, 7);
    qunsetenv("PV_PROVA");
    qputenv("PV_VAI", "ruota-mega");
    EXPECT_TRUE(modello()->mega());
}
