// The intro's director against a recording scene and sound engine: the camera and the
// overlays at fixed moments, the warm-up and the frame cap, the freeze and the skip time
// from the environment, the break, the close-up's ball, and a close that happens once.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cmath>
#include <map>

#include "BancoFinestra.h"
#include "Preferenze.h"
#include "RegiaSigla.h"
#include "SuoniGioco.h"
#include "Tavolo.h"

namespace {

struct Registro {
    std::vector<std::string> chiamate;
    int spaccate = 0;
    int steccheMostrate = 0;
    std::vector<std::pair<std::string, double>> suoni;
    int rumori = 0;
};

class ScenaFinta final : public ScenaSigla {
public:
    explicit ScenaFinta(Registro& r) : r(r) {}
    void togliEffetti() override { r.chiamate.push_back("togliEffetti"); }
    void preparaPalle(const Mondo&) override { r.chiamate.push_back("preparaPalle"); }
    void aggiorna(const Mondo&, double) override {}
    void nascondiGuida() override { r.chiamate.push_back("nascondiGuida"); }
    void nascondiManoBianca() override { r.chiamate.push_back("nascondiManoBianca"); }
    void mostraStecca(V2, double, double, double) override { ++r.steccheMostrate; }
    void nascondiStecca() override { r.chiamate.push_back("nascondiStecca"); }
    void effettoColpo(V2, double, double) override { r.chiamate.push_back("effettoColpo"); }
    void effettoSpaccata(V2, double) override { ++r.spaccate; }
    void giraNumero(int n, QVector3D) override { r.chiamate.push_back("giraNumero " + std::to_string(n)); }
    Registro& r;
};

class SuoniFinti final : public SuoniGioco {
public:
    explicit SuoniFinti(Registro& r) : r(r) {}
    void suona(const Rumore&) override { ++r.rumori; }
    void suona(const std::string& nome, double volume, double) override { r.suoni.push_back({nome, volume}); }
    void fine(bool) override {}
    Registro& r;
};

class PreferenzeFinte final : public Preferenze {
public:
    std::optional<QByteArray> leggi(const QString& k) const override {
        auto it = valori.find(k);
        return it == valori.end() ? std::nullopt : std::optional<QByteArray>(it->second);
    }
    void scrivi(const QString& k, const QByteArray& d) override { valori[k] = d; }
    std::map<QString, QByteArray> valori;
};

// The environment of one case, put back afterwards.
struct Variabile {
    Variabile(const char* n, const char* v) : nome(n) {
        if (v) qputenv(n, v); else qunsetenv(n);
    }
    ~Variabile() { qunsetenv(nome); }
    const char* nome;
};

class Regia : public ::testing::Test {
protected:
    std::unique_ptr<RegiaSigla> nuova() {
        RegiaSigla::Servizi s;
        s.scena = std::make_unique<ScenaFinta>(registro);
        s.suoni = &suoni;
        s.vetrina = [this] { ++vetrine; };
        s.preferenze = &preferenze;
        s.scalaAttese = 0.02;
        return std::make_unique<RegiaSigla>(std::move(s), [this] { ++fini; });
    }
    // Plays the film at 30 frames a second until `fino` seconds or its close.
    static void gioca(RegiaSigla& r, double fino) {
        for (int i = 0; i < 12; ++i) r.passo(1.0 / 30);
        while (!r.chiusa() && r.tempo() < fino - 1e-9) r.passo(1.0 / 30);
    }
    static double liscio(double p) {
        p = std::clamp(p, 0.0, 1.0);
        return p * p * (3 - 2 * p);
    }
    Registro registro;
    SuoniFinti suoni{registro};
    PreferenzeFinte preferenze;
    int vetrine = 0, fini = 0;
};

TEST_F(Regia, PreparesTheTableAndWarmsUpBeforeTheClockRuns) {
    auto r = nuova();
    EXPECT_EQ(registro.chiamate, (std::vector<std::string>{"togliEffetti", "preparaPalle", "nascondiGuida",
                                                           "nascondiStecca", "nascondiManoBianca"}));
    EXPECT_TRUE(r->mondo().registraRumori);
    for (int i = 0; i < 12; ++i) r->passo(0.5);
    EXPECT_EQ(r->tempo(), 0);
    // The first counted frame, however late, moves the film by 1/30 s only.
    r->passo(0.5);
    EXPECT_DOUBLE_EQ(r->tempo(), 1.0 / 30);
    EXPECT_NEAR(r->velo(), 1 - (1.0 / 30) / 1.3, 1e-9);
}

// The camera and overlays at fixed moments of the film, frozen there.
TEST_F(Regia, CameraAndOverlaysAtFixedMoments) {
    const V2 piede = Tavolo::puntoPiede(), testa = Tavolo::puntoTesta();
    struct Caso { const char* ferma; bool cinema, presenta, titolo; };
    for (const Caso& c : {Caso{"2", true, true, false}, Caso{"5", true, false, false}, Caso{"12", false, false, true},
                          Caso{"14.2", false, false, true}}) {
        Variabile v("PV_SIGLA_FERMA", c.ferma);
        auto r = nuova();
        for (int i = 0; i < 15; ++i) r->passo(1.0 / 60);
        const double t = r->tempo();
        SCOPED_TRACE(c.ferma);
        EXPECT_GE(t, std::atof(c.ferma));
        EXPECT_LT(t, std::atof(c.ferma) + 1.0 / 60 + 1e-9);
        EXPECT_EQ(r->cinema(), c.cinema);
        EXPECT_EQ(r->presenta(), c.presenta);
        EXPECT_EQ(r->titolo(), c.titolo);
        const QVector3D o = r->posizioneOcchio();
        if (t < 4.3) {
            const double s = liscio(t / 4.3);
            EXPECT_NEAR(o.x(), piede.x + 1.05 - 0.77 * s, 1e-5);
            EXPECT_NEAR(o.y(), 0.3 - 0.15 * s, 1e-5);
            EXPECT_NEAR(o.z(), 1.0 - 0.56 * s, 1e-5);
            EXPECT_NEAR(r->campoOcchio(), 40, 1e-9);
            EXPECT_EQ(r->velo(), 0);
        } else if (t < 9.6) {
            // Behind the cue ball with the cue drawn back, before the strike.
            EXPECT_NEAR(o.x(), testa.x - 1, 1e-5);
            EXPECT_NEAR(o.y(), 0.36, 1e-5);
            EXPECT_NEAR(o.z(), 0.16, 1e-5);
            EXPECT_GT(registro.steccheMostrate, 0);
            EXPECT_EQ(r->velo(), 0);
        } else {
            // Circling the chosen ball at the radius of the moment, looking down at it.
            const double s = liscio((t - 9.6) / 4.2);
            const QVector3D m = r->miraOcchio();
            EXPECT_NEAR(std::hypot(o.x() - m.x(), o.z() - m.z()), 0.62 - 0.22 * s, 1e-5);
            EXPECT_NEAR(o.y(), 0.26 - 0.07 * s, 1e-5);
            EXPECT_NEAR(m.y(), Costanti::R + 0.055 * s, 1e-5);
            EXPECT_NEAR(r->campoOcchio(), 36, 1e-9);
            EXPECT_NEAR(r->velo(), std::clamp(t > 13.9 ? (t - 13.9) / 0.6 : 0.0, 0.0, 1.0), 0.005);
        }
        // Frozen: more frames change nothing and never close the film.
        for (int i = 0; i < 400; ++i) r->passo(1.0 / 60);
        EXPECT_EQ(r->tempo(), t);
        EXPECT_FALSE(r->chiusa());
    }
    // No jingle and no collision noises while frozen.
    for (const auto& [nome, volume] : registro.suoni) EXPECT_NE(nome, "livello");
    EXPECT_EQ(registro.rumori, 0);
}

TEST_F(Regia, TheWholeFilmBreaksSlowsDownFilmsABallAndClosesOnce) {
    auto r = nuova();
    gioca(*r, 20);
    EXPECT_TRUE(r->chiusa());
    EXPECT_NEAR(r->tempo(), 14.6, 1.0 / 30 + 1e-9);
    // The break: one strike effect, one break effect with its sound, the noises played.
    EXPECT_EQ(std::count(registro.chiamate.begin(), registro.chiamate.end(), "effettoColpo"), 1);
    EXPECT_EQ(registro.spaccate, 1);
    EXPECT_GT(registro.rumori, 0);
    int spaccata = 0, jingle = 0;
    for (const auto& [nome, volume] : registro.suoni) {
        if (nome == "spaccata") {
            ++spaccata;
            EXPECT_GE(volume, 0.4);
            EXPECT_LE(volume, 0.8);
        }
        if (nome == "livello") ++jingle;
    }
    EXPECT_EQ(spaccata, 1);
    EXPECT_EQ(jingle, 1);
    // The first impact came soon after the strike at 1.55 s into the shot.
    EXPECT_GT(r->urto(), RegiaSigla::COLPO);
    EXPECT_LT(r->urto(), RegiaSigla::COLPO + 0.5);
    ASSERT_TRUE(r->scelta());
    EXPECT_EQ(*r->scelta(), RegiaSigla::pallaDaFilmare(r->mondo()));
    // The close: black at once, the showcase and the fade-out after 0.32 s, the end 0.55 s
    // later, once, however often it is asked for.
    EXPECT_TRUE(r->nero());
    r->chiudi();
    ASSERT_TRUE(aspetta([&] { return r->esce(); }, 2000));
    EXPECT_FALSE(r->sfondo());
    EXPECT_EQ(vetrine, 1);
    ASSERT_TRUE(aspetta([&] { return fini == 1; }, 2000)) << fini;
    r->chiudi();
    QTest::qWait(60);
    EXPECT_EQ(fini, 1);
    EXPECT_EQ(preferenze.valori[QString::fromLatin1(RegiaSigla::chiavePreferenza)], QByteArray("true"));
}

TEST_F(Regia, SkipTimeClosesThereAndSkippingAgainDoesNothing) {
    Variabile v("PV_SIGLA_SALTA", "3");
    auto r = nuova();
    gioca(*r, 20);
    EXPECT_TRUE(r->chiusa());
    EXPECT_GE(r->tempo(), 3);
    EXPECT_LT(r->tempo(), 3 + 1.0 / 30);
    const double t = r->tempo();
    r->passo(1.0 / 30);
    EXPECT_EQ(r->tempo(), t);
    r->chiudi();
    ASSERT_TRUE(aspetta([&] { return fini == 1; }, 2000)) << fini;
    QTest::qWait(60);
    EXPECT_EQ(fini, 1);
    EXPECT_TRUE(preferenze.leggi(QString::fromLatin1(RegiaSigla::chiavePreferenza)).has_value());
}

TEST_F(Regia, ASelfTestRunNeverStoresThatTheIntroPlayed) {
    Variabile p("PV_PROVA", "sigla");
    auto r = nuova();
    r->chiudi();
    ASSERT_TRUE(aspetta([&] { return fini == 1; }, 2000)) << fini;
    EXPECT_TRUE(preferenze.valori.empty());
}

TEST_F(Regia, WhenTheIntroIsDue) {
    PreferenzeFinte p;
    EXPECT_TRUE(RegiaSigla::serve(p));
    p.scrivi(QString::fromLatin1(RegiaSigla::chiavePreferenza), "true");
    EXPECT_FALSE(RegiaSigla::serve(p));
    {
        Variabile prova("PV_PROVA", "qualcosa");
        EXPECT_FALSE(RegiaSigla::serve(p));
        Variabile sigla("PV_SIGLA", "1");
        EXPECT_TRUE(RegiaSigla::serve(p));
    }
    EXPECT_FALSE(RegiaSigla::serve(p));
}

// A freeze or skip time that is not a finite number of at least 0 counts as absent.
TEST_F(Regia, FreezeAndSkipTimesReadStrictly) {
    struct Caso { const char* testo; std::optional<double> atteso; };
    for (const Caso& c : {Caso{"5", 5.0}, Caso{"0", 0.0}, Caso{"12.5", 12.5}, Caso{"-1", {}}, Caso{"-0.5", {}},
                          Caso{"inf", {}}, Caso{"nan", {}}, Caso{"1e999", {}}, Caso{" 5", {}}, Caso{"5s", {}},
                          Caso{"", {}}}) {
        Variabile v("PV_SIGLA_FERMA", c.testo);
        EXPECT_EQ(RegiaSigla::tempoDa("PV_SIGLA_FERMA"), c.atteso) << '"' << c.testo << '"';
    }
    // A freeze beyond the film's end freezes its end, at once.
    for (const char* oltre : {"14.6", "100000", "1e300"}) {
        Variabile v("PV_SIGLA_FERMA", oltre);
        auto r = nuova();
        EXPECT_EQ(r->ferma(), 14.6) << oltre;
        for (int i = 0; i < 12; ++i) r->passo(1.0 / 60);
        EXPECT_LT(r->tempo(), 14.6 + 1.0 / 60 + 1e-9) << oltre;
        EXPECT_FALSE(r->chiusa());
    }
    // With a negative freeze time the film plays and ends as usual.
    Variabile v("PV_SIGLA_FERMA", "-3");
    auto r = nuova();
    EXPECT_FALSE(r->ferma());
    gioca(*r, 20);
    EXPECT_TRUE(r->chiusa());
}

TEST_F(Regia, TheCloseUpFilmsTheEightElseTheInsideBallNearestTheCentre) {
    const double mx = Tavolo::mx(), my = Tavolo::my();
    const auto mondo = [](std::vector<Palla> p) { return Mondo(std::move(p)); };
    Palla ottoInBuca(8, {0.1, 0.1});
    ottoInBuca.inBuca = true;
    // The 8 inside wins over a nearer ball.
    EXPECT_EQ(RegiaSigla::pallaDaFilmare(mondo({{0, {0, 0}}, {3, {0.01, 0}}, {8, {0.5, 0.2}}})), 8);
    // The 8 pocketed: the inside ball nearest the centre; on a tie the earlier one.
    EXPECT_EQ(RegiaSigla::pallaDaFilmare(mondo({{0, {0, 0}}, ottoInBuca, {5, {0.3, 0}}, {2, {0.2, 0.1}}})), 2);
    EXPECT_EQ(RegiaSigla::pallaDaFilmare(mondo({{4, {0.2, 0}}, {6, {-0.2, 0}}})), 4);
    // The 8 against a cushion is not inside.
    EXPECT_EQ(RegiaSigla::pallaDaFilmare(mondo({{8, {mx - 0.1, 0}}, {9, {0.4, my - 0.2}}})), 9);
    // No ball inside: the first on the table; none at all: 0.
    EXPECT_EQ(RegiaSigla::pallaDaFilmare(mondo({{0, {0, 0}}, {7, {mx - 0.05, 0}}, {1, {-mx + 0.05, 0}}})), 7);
    EXPECT_EQ(RegiaSigla::pallaDaFilmare(mondo({{0, {0, 0}}, ottoInBuca})), 0);
}

}  // namespace
