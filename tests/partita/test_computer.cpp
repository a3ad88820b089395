// The computer's turn: the search on a worker, its hand-back on the main thread, the
// eased turn of the cue, the power load and the strike; stale results dropped.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <numbers>

#include "aiuto.h"

namespace {
/// A gate a fake search waits at until the test opens it.
class Cancello {
public:
    void apri() {
        std::lock_guard l(m);
        aperto = true;
        cv.notify_all();
    }
    void attendi() {
        std::unique_lock l(m);
        cv.wait(l, [&] { return aperto; });
    }

private:
    std::mutex m;
    std::condition_variable cv;
    bool aperto = false;
};

Colpo colpo(double direzione, double forza) {
    Colpo c;
    c.direzione = direzione;
    c.forza = forza;
    c.lato = 0.2;
    c.alto = -0.4;
    return c;
}

Impostazioni computerSpacca(uint64_t da = 1) {
    Impostazioni i = impostazioni(Modo::computer, semeCheSpacca(true, da));
    i.livelloComputer = 0.3;
    return i;
}
}  // namespace

TEST(Computer, CercaMiraCaricaETira) {
    Banco b;
    const Impostazioni i = computerSpacca();
    b->nuovaPartita(i);
    ASSERT_EQ(b->fase(), Fase::computerPensa);
    EXPECT_EQ(b->ricerche(), 1u);
    // One draw chose the breaker, one more was taken for the search.
    Generatore atteso(i.seme);
    atteso.uniforme();
    atteso.prossimo();
    EXPECT_EQ(b->casuale(), atteso);
    EXPECT_FALSE(b->orologio()->attivo());

    ASSERT_TRUE(aspetta([&] { return b->fase() == Fase::computerMira; }));
    ASSERT_TRUE(b->colpoComputer());
    const Colpo c = *b->colpoComputer();
    // The search ran on a copy of this very match with its own generator.
    Generatore g = Generatore(i.seme);
    g.uniforme();
    EXPECT_EQ(c, Computer::scegli(Partita(i.seme, Specialita::palla8), Bravura(0.3), g));
    if (c.posizioneBianca) {
        EXPECT_EQ(b->bianca(), *c.posizioneBianca);  // placed before turning
    }
    const double partenza = b->direzionePartenza();
    EXPECT_EQ(b->tempoFase(), 0);

    b.fotogrammi(16, 0.025);  // t = 0.4 s: half way round
    double delta = std::fmod(c.direzione - partenza, 2 * std::numbers::pi);
    if (delta > std::numbers::pi) delta -= 2 * std::numbers::pi;
    if (delta < -std::numbers::pi) delta += 2 * std::numbers::pi;
    EXPECT_NEAR(b->direzione(), partenza + delta * 0.5, 1e-9);
    EXPECT_EQ(b->potenza(), 0);
    EXPECT_TRUE(b.scena->steccaVisibile);
    EXPECT_DOUBLE_EQ(b.scena->guidaLunghezza, 1.0);

    b.fotogrammi(30, 0.025);  // t = 1.15 s: half the power loaded
    EXPECT_EQ(b->direzione(), c.direzione);
    EXPECT_NEAR(b->potenza(), c.forza * 0.5, 1e-9);
    EXPECT_EQ(b->lato(), c.lato);
    EXPECT_EQ(b->alto(), c.alto);
    EXPECT_EQ(b->partita().bucaChiamata, c.buca);

    ASSERT_TRUE(b.finche([&] { return b->fase() == Fase::tiro; }, 40, 0.025));
    EXPECT_EQ(b->potenza(), c.forza);
    EXPECT_EQ(b.scena->colpi, 0);
    ASSERT_TRUE(b.finche([&] { return b->fase() == Fase::movimento; }, 5));
    EXPECT_EQ(b.scena->colpi, 1);
    EXPECT_FALSE(b->colpoUmano());
}

// Behind the pause menu the computer thinks and aims, but strikes only once the pause is
// over: the same shot, with the same draws, as without the pause.
TEST(Computer, InPausaPensaEMiraMaTiraSoloDopo) {
    Banco b;
    b->impostaRicerca([](const Partita&, const Bravura&, Generatore&, std::stop_token) {
        return std::optional<Colpo>(colpo(1.0, 0.5));
    });
    b->nuovaPartita(computerSpacca());
    b->setInPausa(true);
    ASSERT_TRUE(aspetta([&] { return b->fase() == Fase::computerMira; }));
    const Generatore casuale = b->casuale();
    b.fotogrammi(300, 0.025);  // 7.5 s: turned, loaded, waiting
    EXPECT_EQ(b->fase(), Fase::computerMira);
    EXPECT_EQ(b->direzione(), 1.0);
    EXPECT_EQ(b->potenza(), 0.5);
    EXPECT_EQ(b.scena->colpi, 0);
    EXPECT_EQ(b->partita().colpi[1], 0);
    EXPECT_EQ(b->casuale(), casuale);

    b->setInPausa(false);
    b.fotogrammi(1, 0.025);
    EXPECT_EQ(b->fase(), Fase::tiro);
    ASSERT_TRUE(b.finche([&] { return b->fase() == Fase::movimento; }, 5));
    EXPECT_EQ(b.scena->colpi, 1);
}

TEST(Computer, GiraDallaParteCorta) {
    Banco b;
    b->impostaRicerca([](const Partita&, const Bravura&, Generatore&, std::stop_token) {
        return std::optional<Colpo>(colpo(-3.0, 0.5));
    });
    b->nuovaPartita(computerSpacca());
    GiocoProva::direzione(b.g(), 3.0);  // before the result comes back
    ASSERT_TRUE(aspetta([&] { return b->fase() == Fase::computerMira; }));
    EXPECT_EQ(b->direzionePartenza(), 3.0);
    b.fotogrammi(16, 0.025);
    const double delta = -6.0 + 2 * std::numbers::pi;  // ≈ +0.283 through π
    EXPECT_NEAR(b->direzione(), 3.0 + delta * 0.5, 1e-9);
    EXPECT_GT(b->direzione(), 3.0);
}

TEST(Computer, PensaAlmenoIlTempoMinimo) {
    Banco b;
    b->impostaPensieroMinimo(0.3);
    b->impostaRicerca([](const Partita&, const Bravura&, Generatore&, std::stop_token) {
        return std::optional<Colpo>(colpo(1.0, 0.5));
    });
    QElapsedTimer t;
    t.start();
    b->nuovaPartita(computerSpacca());
    ASSERT_TRUE(aspetta([&] { return b->fase() == Fase::computerMira; }));
    EXPECT_GE(t.elapsed(), 295);
}

TEST(Computer, IlRisultatoDiUnaRicercaVecchiaSiScarta) {
    Banco b;
    Cancello cancelli[2];
    std::atomic<int> chiamate{0};
    std::atomic<int> risposte{0};
    std::atomic<bool> fermata[2] = {false, false};
    const Impostazioni prima = computerSpacca(1), seconda = computerSpacca(100);
    const Mondo mondoPrimo = Partita(prima.seme, prima.specialita).mondo;
    b->impostaRicerca([&](const Partita& p, const Bravura&, Generatore&, std::stop_token t) {
        // The worker threads may start in either order: tell the searches apart by
        // their table, not by who arrives first.
        ++chiamate;
        const int k = p.mondo.palle.back() == mondoPrimo.palle.back() ? 0 : 1;
        cancelli[k].attendi();
        fermata[k] = t.stop_requested();
        ++risposte;
        // A search that ignores its stop token and answers anyway.
        return std::optional<Colpo>(colpo(k == 0 ? 1.0 : 2.0, 0.4));
    });
    b->nuovaPartita(prima);
    ASSERT_EQ(b->fase(), Fase::computerPensa);
    // The match is replaced by another in which the computer thinks again.
    b->nuovaPartita(seconda);
    ASSERT_EQ(b->fase(), Fase::computerPensa);
    EXPECT_EQ(b->ricerche(), 2u);

    cancelli[0].apri();
    ASSERT_TRUE(aspetta([&] { return risposte == 1; }));
    aspetta([&] { return false; }, 50);  // let the stale answer arrive
    EXPECT_TRUE(fermata[0]);
    EXPECT_EQ(b->fase(), Fase::computerPensa);
    EXPECT_FALSE(b->colpoComputer());

    cancelli[1].apri();
    ASSERT_TRUE(aspetta([&] { return b->fase() == Fase::computerMira; }));
    ASSERT_TRUE(b->colpoComputer());
    EXPECT_EQ(b->colpoComputer()->direzione, 2.0);
    EXPECT_FALSE(fermata[1]);
}

TEST(Computer, LaVetrinaLasciaCadereIlColpoInArrivo) {
    Banco b;
    Cancello cancello;
    b->impostaRicerca([&](const Partita&, const Bravura&, Generatore&, std::stop_token) {
        cancello.attendi();
        return std::optional<Colpo>(colpo(1.0, 0.4));
    });
    b->nuovaPartita(computerSpacca());
    const Partita partita = b->partita();
    const int preparazioni = b.scena->preparazioni;
    b->vetrina();
    EXPECT_EQ(b->fase(), Fase::fine);
    EXPECT_EQ(b.scena->preparazioni, preparazioni + 1);  // a fresh rack, on the scene only
    EXPECT_EQ(b.scena->conta("togliEffetti"), 1);
    EXPECT_EQ(b->partita(), partita);
    cancello.apri();
    aspetta([&] { return false; }, 100);
    EXPECT_EQ(b->fase(), Fase::fine);
    EXPECT_FALSE(b->colpoComputer());
}

TEST(Computer, DistruggereIlControlloreFermaLaRicerca) {
    std::atomic<bool> fermata{false};
    {
        Banco b;
        b->impostaRicerca([&](const Partita&, const Bravura&, Generatore&, std::stop_token t) {
            while (!t.stop_requested()) QThread::msleep(1);
            fermata = true;
            return std::optional<Colpo>();
        });
        b->nuovaPartita(computerSpacca());
        QThread::msleep(20);
    }
    EXPECT_TRUE(fermata);
    QCoreApplication::processEvents();  // nothing is delivered to the destroyed controller
}

TEST(Computer, NelleCorseDelComputerLeImpostazioniDelGiocatoreNonContano) {
    // Guide length and multipliers belong to human turns; the computer plays with 1.
    Banco b;
    b->impostaRicerca([](const Partita&, const Bravura&, Generatore&, std::stop_token) {
        return std::optional<Colpo>(colpo(0.0, 0.5));
    });
    Impostazioni i = computerSpacca();
    i.lunghezzaGuida = 1.5;
    i.moltForza = 2;
    i.moltEffetto = 2;
    i.senzaGuida = true;
    b->nuovaPartita(i);
    ASSERT_TRUE(aspetta([&] { return b->fase() == Fase::computerMira; }));
    b.fotogrammi(3);
    EXPECT_TRUE(b.scena->guidaVisibile);
    EXPECT_EQ(b.scena->guidaLunghezza, 1.0);
    ASSERT_TRUE(b.finche([&] { return b->fase() == Fase::movimento; }, 100));
    // Struck at the shot's own power: 0.5 of the top speed of 9 m/s.
    const Palla& bianca = b->partita().mondo.palle[*b->partita().mondo.indice(0)];
    EXPECT_LT(bianca.v.len(), 0.5 * 9 + 1e-9);
}
