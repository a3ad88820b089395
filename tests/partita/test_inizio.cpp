// Starting a match and a turn: who breaks, the opening message, the shot clock, the
// settings from the environment, and the settings record itself.
#include <gtest/gtest.h>

#include <cstdlib>

#include "aiuto.h"

namespace {
/// Sets or clears environment variables for one scope, then puts them back.
class Ambiente {
public:
    // A null `valore` removes the variable. The old value has to be saved before either call, or
    // the destructor would put back the test's own value.
    void metti(const char* nome, const char* valore) {
        salva(nome);
        if (valore)
            ::setenv(nome, valore, 1);
        else
            ::unsetenv(nome);
    }
    // A variable that did not exist before is removed again rather than left as an empty string,
    // because code reading the environment can tell the two apart.
    ~Ambiente() {
        for (auto& [n, v] : vecchi) {
            if (v)
                ::setenv(n.c_str(), v->c_str(), 1);
            else
                ::unsetenv(n.c_str());
        }
    }

private:
    void salva(const char* nome) {
        // Only the first save of a name counts. A second `metti` on the same name would otherwise
        // record the value set by the first one as the old value.
        if (vecchi.count(nome)) return;
        const char* v = std::getenv(nome);
        // The text is copied because a later `setenv` may invalidate the pointer from `getenv`.
        // The null check comes first since a `std::string` cannot be built from a null pointer.
        vecchi[nome] = v ? std::optional<std::string>(v) : std::nullopt;
    }
    // Value of each touched variable before its first change; `nullopt` means it was not set.
    std::map<std::string, std::optional<std::string>> vecchi;
};
}  // namespace

TEST(Impostazioni, OgniRecordNuovoHaUnSemeNuovoEIlRestoUguale) {
    Impostazioni a, b;
    EXPECT_NE(a.seme, b.seme);
    EXPECT_NE(a.seme, 0u);
    // With the seeds made equal the records must compare equal, so the seed is the only compared
    // field that differs between two default records.
    b.seme = a.seme;
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.nomi[0], "Tu");
    EXPECT_EQ(a.nomi[1], "Computer");
    EXPECT_EQ(a.tempoTiro, 30);
    EXPECT_EQ(a.coloriStecca, (std::vector<uint32_t>{0x3a1c10, 0x111111, 0xdbbd85}));
}

TEST(Impostazioni, IlLivelloMostratoDelComputer) {
    struct Caso {
        double livello;
        int mostrato;
    };
    // The expected values fit the level times 40, rounded, and never below 1: 0.3 gives 12, 0.0375
    // gives 1.5 and shows 2, while 0.0 and -1 are both raised to 1.
    for (Caso c : {Caso{0.3, 12}, {0.0, 1}, {0.0125, 1}, {0.0375, 2}, {1.0, 40}, {-1, 1}}) {
        Impostazioni i;
        i.livelloComputer = c.livello;
        EXPECT_EQ(i.livelloMostrato(), c.mostrato) << c.livello;
    }
}

TEST(Inizio, StessiSemeEImpostazioniDannoStessaRastrellieraEStessoSpaccatore) {
    Banco a, b;
    for (uint64_t seme : {7ull, 8ull, 12345678901ull}) {
        a->nuovaPartita(impostazioni(Modo::computer, seme));
        b->nuovaPartita(impostazioni(Modo::computer, seme));
        EXPECT_EQ(a->partita().mondo, b->partita().mondo);
        EXPECT_EQ(a->partita().turno, b->partita().turno);
    }
}

TEST(Inizio, IlMessaggioDiApertura) {
    struct Caso {
        Modo modo;
        bool computerSpacca;
        Specialita specialita;
        const char* messaggio;
        Fase fase;
    };
    // The two-player and timed rows also use a seed that would let the computer break, to show
    // that the draw has no say there: the turn stays 0 and the opening text does not name the
    // computer.
    const Caso casi[] = {
        {Modo::computer, false, Specialita::palla8, "Spacca Tu", Fase::pallaInMano},
        {Modo::computer, true, Specialita::palla8, "Spacca il computer", Fase::computerPensa},
        {Modo::computer, true, Specialita::palla9, "Palla 9 · Spacca il computer", Fase::computerPensa},
        {Modo::dueGiocatori, true, Specialita::palla8, "Spacca Anna", Fase::pallaInMano},
        {Modo::dueGiocatori, false, Specialita::palla9, "Palla 9 · Spacca Anna", Fase::pallaInMano},
        {Modo::corsa, true, Specialita::palla8, "Via! Imbuca più palle che puoi", Fase::pallaInMano},
    };
    for (const Caso& c : casi) {
        Banco b;
        // The computer's search of a computer break must not play on this test.
        b->impostaRicerca([](const Partita&, const Bravura&, Generatore&, std::stop_token) {
            return std::optional<Colpo>();
        });
        Impostazioni i = impostazioni(c.modo, semeCheSpacca(c.computerSpacca));
        i.specialita = c.specialita;
        if (c.modo == Modo::dueGiocatori) i.nomi = {"Anna", "Bruno"};
        b->nuovaPartita(i);
        EXPECT_EQ(b->messaggio(), QString::fromUtf8(c.messaggio));
        // The first match posts exactly one message, so building the bench must not have posted
        // any.
        EXPECT_EQ(b->messaggioID(), 1);
        EXPECT_EQ(b->fase(), c.fase);
        const int atteso = c.modo == Modo::computer && c.computerSpacca ? 1 : 0;
        EXPECT_EQ(b->partita().turno, atteso);
        // The first turn is never announced.
        EXPECT_EQ(b.suoni->conta("turno"), 0);
        EXPECT_EQ(b.scena->tema, 0);
        EXPECT_EQ(b.scena->colori, i.coloriStecca);
        EXPECT_TRUE(b->partita().mondo.registraRumori);
    }
}

TEST(Inizio, IlComputerSpaccaQuandoLaPrimaPescataEAlmenoMezzo) {
    for (uint64_t s = 1; s < 200; ++s) {
        // A second generator with the match's seed repeats its first draw. If starting a match
        // took another number before choosing who breaks, the two would fall out of step and some
        // seeds would fail.
        Generatore g(s);
        const double u = g.uniforme();
        Banco b;
        b->impostaRicerca([](const Partita&, const Bravura&, Generatore&, std::stop_token) {
            return std::optional<Colpo>();
        });
        b->nuovaPartita(impostazioni(Modo::computer, s));
        EXPECT_EQ(b->partita().turno, u >= 0.5 ? 1 : 0);
    }
}

TEST(Inizio, LOrologioDelTiroCorreSoloNeiTurniUmaniConTempo) {
    Banco b;
    b->impostaRicerca([](const Partita&, const Bravura&, Generatore&, std::stop_token) {
        return std::optional<Colpo>();
    });
    Impostazioni i = impostazioni(Modo::computer, semeCheSpacca(false));
    b->nuovaPartita(i);
    EXPECT_TRUE(b->orologio()->attivo());
    EXPECT_EQ(b->orologio()->secondi(), 30);
    EXPECT_DOUBLE_EQ(b->tempoRimasto(), 30);

    // The same bench is used again on purpose: the clock left running by the previous match must
    // be stopped when the computer opens the next one.
    i.seme = semeCheSpacca(true);
    b->nuovaPartita(i);
    EXPECT_FALSE(b->orologio()->attivo());  // the computer's turn shows no clock

    i = impostazioni(Modo::dueGiocatori, 3);
    i.tempoTiro = 0;
    b->nuovaPartita(i);
    EXPECT_FALSE(b->orologio()->attivo());

    // With a positive time in a two-player match the clock would normally run, so `automatico`
    // alone accounts for it being off.
    i.tempoTiro = 12;
    i.automatico = true;  // the computer plays every turn, also in a two-player mode
    b->nuovaPartita(i);
    EXPECT_FALSE(b->orologio()->attivo());
    EXPECT_EQ(b->fase(), Fase::computerPensa);
}

TEST(Inizio, TempoDelTiroDallAmbienteNellaProva) {
    struct Caso {
        const char* prova;
        const char* tempo;
        const char* vero;
        double atteso;
    };
    // With `PV_PROVA` set, the time is 0, meaning no clock, unless `PV_TEMPO` is entirely a finite
    // number: a leading space, a trailing letter and the overflowing 1e999 all give 0. Setting
    // `PV_TEMPO_VERO` keeps the 30 seconds of the settings even when `PV_TEMPO` says 12.
    const Caso casi[] = {
        {nullptr, "12", nullptr, 30},  // outside the self-test the settings rule
        {"1", nullptr, nullptr, 0},
        {"1", "12", nullptr, 12},
        {"1", "12", "1", 30},
        {"1", " 12", nullptr, 0},
        {"1", "12s", nullptr, 0},
        {"1", "inf", nullptr, 0},
        {"1", "nan", nullptr, 0},
        {"1", "1e999", nullptr, 0},
    };
    for (const Caso& c : casi) {
        // Declared before the bench, so it is destroyed after it: the controller sees the case's
        // environment for its whole life, and the next case starts from the original one.
        Ambiente amb;
        amb.metti("PV_PROVA", c.prova);
        amb.metti("PV_TEMPO", c.tempo);
        amb.metti("PV_TEMPO_VERO", c.vero);
        Banco b;
        b->nuovaPartita(impostazioni(Modo::dueGiocatori, 5));
        EXPECT_EQ(b->impostazioni().tempoTiro, c.atteso) << (c.tempo ? c.tempo : "-");
        EXPECT_EQ(b->orologio()->attivo(), c.atteso > 0);
    }
}

TEST(Inizio, TempoInizialeDellaCorsaDallAmbiente) {
    struct Caso {
        const char* tempo;
        double atteso;
    };
    // Unlike the shot time, this one is read without `PV_PROVA`. Text that is not a finite number,
    // or is negative, falls back to 90, but "0" is accepted and starts the run with no time left.
    for (Caso c : {Caso{nullptr, 90}, {"20", 20}, {"abc", 90}, {"-5", 90}, {"0", 0}, {"inf", 90}, {"nan", 90}}) {
        Ambiente amb;
        amb.metti("PV_PROVA", nullptr);
        amb.metti("PV_TEMPO", c.tempo);
        Banco b;
        b->nuovaPartita(impostazioni(Modo::corsa, 5));
        EXPECT_EQ(b->corsaViva().tempo, c.atteso) << (c.tempo ? c.tempo : "-");
        ASSERT_TRUE(b->corsa());
        EXPECT_EQ(b->corsa()->tempo, 90);  // the published copy keeps 90 until the first shot
        EXPECT_TRUE(b->orologio()->attivo());
        // The clock follows the live time and not the published copy: with "20" it shows 20 while
        // the copy still says 90.
        EXPECT_EQ(b->orologio()->secondi(), static_cast<int>(std::ceil(c.atteso)));
    }
}

TEST(Inizio, UnaNuovaPartitaAzzeraIlVincitoreIContatoriELaMira) {
    Banco b;
    b->nuovaPartita(impostazioni(Modo::dueGiocatori, 9));
    b->provaSconfitta();
    ASSERT_TRUE(b->vincitore());
    b->setLato(0.5);
    // This run gives `corsa()` a value that the last start has to clear. Each of the three starts
    // posts one message and `provaSconfitta` posts none, hence the final count of 3.
    b->nuovaPartita(impostazioni(Modo::corsa, 9));
    b->nuovaPartita(impostazioni(Modo::dueGiocatori, 9));
    EXPECT_FALSE(b->vincitore());
    EXPECT_FALSE(b->corsa());
    EXPECT_EQ(b->lato(), 0);
    EXPECT_EQ(b->direzione(), 0);
    EXPECT_EQ(b->conteggi(), Conteggi{});
    // Texts are never cleared: the counter only grows.
    EXPECT_EQ(b->messaggioID(), 3);
}

TEST(Creazione, LaPrimaPartitaELaScena) {
    Banco b;
    EXPECT_EQ(b->fase(), Fase::pallaInMano);
    EXPECT_EQ(b->partita(), Partita(1, Specialita::palla8));
    // Equality with a fresh generator also shows that building the controller has not drawn any
    // number from its own.
    EXPECT_EQ(b->casuale(), Generatore(1));
    EXPECT_EQ(b.scena->preparazioni, 1);
    EXPECT_EQ(b.scena->conta("rendiPrincipale"), 1);
    ASSERT_TRUE(b.scena->allaBuca);
    // The test plays the scene's part by calling the callback itself. The single sound found
    // afterwards must come from this call, so creation has to be silent.
    b.scena->allaBuca(5);
    ASSERT_EQ(b.suoni->nomi.size(), 1u);
    EXPECT_EQ(b.suoni->nomi[0].nome, "scintilla");
    EXPECT_DOUBLE_EQ(b.suoni->nomi[0].volume, 0.16);
    EXPECT_EQ(b->messaggio(), "");
    EXPECT_FALSE(b->orologio()->attivo());
}

TEST(Creazione, LaRichiamataDellaBucaNonSopravviveAlControllore) {
    // Declared outside the inner block so that this copy of the callback outlives the bench and
    // its controller. The callback must therefore notice that the controller is gone instead of
    // using a stale pointer.
    std::function<void(int)> richiamata;
    {
        Banco b;
        richiamata = b.scena->allaBuca;
    }
    richiamata(3);  // the controller is gone: nothing happens, nothing crashes
    SUCCEED();
}
