// The effects engine: gates, voices, volumes from noise strengths, variants, clicks,
// the recordings of the folder and the start-up's failures.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "Banco.h"

using banco::Banco;

namespace {

// Sets an environment variable for the life of the object. The destructor removes the variable; it
// does not put back an earlier value. Only the pointer to the name is kept, so the name must
// outlive the object, as a string literal does.
struct Ambiente {
    const char* nome;
    explicit Ambiente(const char* nome, const char* valore = "1") : nome(nome) { setenv(nome, valore, 1); }
    ~Ambiente() { unsetenv(nome); }
};

// The variant generator, written out independently.
std::vector<int> varianti(std::vector<int> quante) {
    // The seed and the two constants must equal the engine's, because the test compares exact
    // sound names. One state serves every group, so each draw moves on the ones after it.
    uint64_t s = 7;
    std::vector<int> v;
    for (int q : quante) {
        // The product wraps modulo 2^64, which unsigned arithmetic defines. From seed 7 the first
        // step gives 9098160460397411210; shifted right by 33 that is 1059165278, and modulo 5 it
        // is 3, so a first draw among five variants picks number 3.
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        v.push_back(static_cast<int>((s >> 33) % q));
    }
    return v;
}

}  // namespace

TEST(Motore, tabellaSintetizzataQuandoMancanoRegistrazioni) {
    Banco b;
    const auto& t = b.suoni->tabella();
    for (const char* n : {"palle0", "palle4", "sponda0", "sponda2", "buca0", "stecca0", "stecca3", "vinto", "perso",
                          "moneta", "scrigno"})
        EXPECT_TRUE(t.count(n)) << n;
    // Five palle, three sponda and four stecca variants, plus buca0, vinto, perso, moneta and
    // scrigno, make 17.
    EXPECT_EQ(t.size(), 17u);
    EXPECT_EQ(t.at("palle3"), Sintesi::palle(3));
    // Compares addresses, not contents: the output must hold the very table the engine exposes.
    EXPECT_EQ(b.r->tabella.get(), &t);
    // Comparing the whole list also shows that the general volume was set exactly once.
    EXPECT_EQ(b.r->volumiGenerali, std::vector<double>{0.85});
    EXPECT_TRUE(b.suoni->motorePronto());
}

TEST(Motore, nienteSuonaPrimaDellAvvioSpentoOMuto) {
    {
        Banco b({}, false);  // the output has not reported yet
        b.suoni->suona("palle0");
        EXPECT_TRUE(b.r->suonati.empty());
        b.r->esito(true, "");
        // The fake clock runs main-thread work only when told to, so whatever the outcome posted
        // there takes effect here, before the next sound is asked for.
        b.orologio->esegui();
        b.suoni->suona("palle0");
        // A count of one also shows that the sound asked for before the start was dropped, not
        // queued and played late.
        EXPECT_EQ(b.r->suonati.size(), 1u);
    }
    {
        Banco b;
        b.suoni->setAttivi(false);
        b.suoni->suona("palle0");
        EXPECT_TRUE(b.r->suonati.empty());
    }
    {
        Suoni::Opzioni o;
        o.muto = true;
        Banco b(o);
        b.suoni->suona("palle0");
        // Muting has to cover both ways in: a sound by name and a noise with a strength.
        b.suoni->suona(Rumore{TipoRumore::stecca, 1, {}});
        EXPECT_TRUE(b.r->suonati.empty());
    }
}

TEST(Motore, rigaDiagnosticaAncheQuandoNonSuona) {
    Ambiente a("PV_SUONI");
    Suoni::Opzioni o;
    o.muto = true;
    Banco b(o);
    // The fake clock starts at 100, so it now reads 101.25; the expected 1.250 shows that the line
    // counts time from the engine's start.
    b.avanza(1.25);
    ::testing::internal::CaptureStderr();
    // Neither name is in the synthesized table and the engine is muted, yet each request leaves
    // its line. The volume is rounded to two decimals, 0.456 to 0.46, and is 1.00 when the caller
    // gives none.
    b.suoni->suona("scintilla", 0.456);
    b.suoni->suona("nessuno");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "SUONO 1.250 scintilla 0.46\nSUONO 1.250 nessuno 1.00\n");
}

TEST(Motore, rigaDiagnosticaColPuntoDecimaleInOgniLingua) {
    // A Qt application takes the user's locale, and in Italian the C library writes
    // "1,250". A locale that differs from C only by its decimal comma, made for the test.
    const auto cartella = banco::cartellaVuota();
    std::ofstream(cartella / "virgola.txt")
        << "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3;3\nEND LC_NUMERIC\n";
    const std::string comando = "localedef -c -i '" + (cartella / "virgola.txt").string() +
                                "' -f ANSI_X3.4-1968 '" + (cartella / "virgola").string() + "' >/dev/null 2>&1";
    [[maybe_unused]] const int esito = std::system(comando.c_str());  // warns of the missing categories
    // The C library looks for locales in LOCPATH, so it must be set before setlocale is called. If
    // localedef failed or is absent, setlocale returns null and the test is skipped.
    Ambiente percorso("LOCPATH", cartella.c_str());
    if (!std::setlocale(LC_NUMERIC, "virgola")) GTEST_SKIP() << "no locale with a decimal comma";
    // Declared after the LOCPATH guard, so it is destroyed before it, and the C locale is back
    // even when an assertion leaves the test early. Without it the decimal comma would leak into
    // the tests that follow.
    struct Ripristina {
        ~Ripristina() { std::setlocale(LC_NUMERIC, "C"); }
    } ripristina;
    char virgola[8];
    std::snprintf(virgola, sizeof virgola, "%.2f", 0.5);
    // Proves that the comma is really in force; otherwise the check on the engine's line could
    // pass without testing anything.
    ASSERT_STREQ(virgola, "0,50");

    Ambiente a("PV_SUONI");
    Banco b;
    b.avanza(1.25);
    ::testing::internal::CaptureStderr();
    b.suoni->suona("palle0", 0.456);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "SUONO 1.250 palle0 0.46\n");
}

TEST(Motore, cancelloDiGruppoDi12ms) {
    Banco b;
    b.suoni->suona("palle4");
    b.avanza(0.005);
    b.suoni->suona("palle1");  // same group "palle": dropped
    b.suoni->suona("sponda0");  // another group: plays
    b.avanza(0.0069);
    b.suoni->suona("palle1");  // 11.9 ms after the first: still dropped
    // The gate counts from the last sound that played. palle2 comes 12.1 ms after palle4 but only
    // 0.2 ms after the dropped palle1, so a dropped sound must not restart the gate.
    b.avanza(0.0002);
    b.suoni->suona("palle2");  // 12.1 ms: plays
    EXPECT_EQ(b.r->nomi(), (std::vector<std::string>{"palle4", "sponda0", "palle2"}));
}

TEST(Motore, nomeSenzaBufferNonSuonaEVolumeLimitato) {
    Banco b;
    // Has no buffer in the synthesized table and leaves no entry, so the two entries below are
    // vinto and perso. A volume out of range is brought to the nearest end of 0 to 1, and a sound
    // at volume 0 is still played.
    b.suoni->suona("tocco");
    b.suoni->suona("vinto", 3.0);
    b.suoni->suona("perso", -1.0);
    ASSERT_EQ(b.r->suonati.size(), 2u);
    EXPECT_EQ(b.r->suonati[0].volume, 1.0);
    EXPECT_EQ(b.r->suonati[1].volume, 0.0);
}

TEST(Motore, dodiciVociPoiSiRubaQuellaCheSiLiberaPrima) {
    Banco b;
    // Twelve sounds of different groups and lengths, 1 ms apart: each takes a free voice.
    const char* nomi[] = {"vinto", "perso", "scrigno", "buca0", "moneta", "sponda0",
                          "palle0", "stecca0", "vinto", "perso", "scrigno", "buca0"};
    for (int i = 0; i < 12; ++i) {
        // Steps of 13 ms keep clear of the 12 ms group gate. Sound i starts at 13·(i+1) ms, the
        // last one at 156 ms, and all twelve voices must still be busy when the thirteenth
        // arrives.
        b.avanza(0.013);
        b.suoni->suona(nomi[i]);
    }
    for (int i = 0; i < 12; ++i) EXPECT_EQ(b.r->suonati[i].voce, i);
    EXPECT_TRUE(b.r->fermati.empty());
    // The stecca on voice 7 (0.09 s) frees first: the thirteenth sound takes it and cuts it.
    b.avanza(0.013);
    b.suoni->suona("moneta");
    ASSERT_EQ(b.r->suonati.size(), 13u);
    // The stecca started at 104 ms and would end at 194 ms. It is now 169 ms, so its voice is
    // still sounding and has to be stopped before it is reused.
    EXPECT_EQ(b.r->suonati[12].voce, 7);
    ASSERT_EQ(b.r->fermati.size(), 1u);
    EXPECT_EQ(b.r->fermati[0].first, 7);
    // Long after, every voice is free: still the one that freed first (the ball click on
    // voice 6) is taken, and nothing is stopped.
    b.avanza(5);
    b.suoni->suona("palle1");
    EXPECT_EQ(b.r->suonati.back().voce, 6);
    // The count stays at one: stopping is for a voice that is still sounding, not for one that has
    // run out.
    EXPECT_EQ(b.r->fermati.size(), 1u);
}

// One row of the strength table. The group is a prefix of the expected name, because the variant
// number that follows it is drawn by the generator.
struct CasoRumore {
    TipoRumore tipo;
    double forza;
    const char* gruppo;  // nullptr: silent
    double volume;
};

class VolumiRumori : public ::testing::TestWithParam<CasoRumore> {};

TEST_P(VolumiRumori, dallaForza) {
    const CasoRumore c = GetParam();
    Banco b;
    b.suoni->suona(Rumore{c.tipo, c.forza, {0.3, -0.2}});
    if (!c.gruppo) {
        EXPECT_TRUE(b.r->suonati.empty());
        return;
    }
    ASSERT_EQ(b.r->suonati.size(), 1u);
    // rfind with position 0 matches only at the start of the name, so this is a prefix test.
    EXPECT_EQ(b.r->suonati[0].nome.rfind(c.gruppo, 0), 0u) << b.r->suonati[0].nome;
    EXPECT_NEAR(b.r->suonati[0].volume, c.volume, 0.0005);
}

// The rows sit on both sides of each threshold and cap. A ball is silent up to 0.04, then follows
// 0.12 + 0.88·(s/4)^0.7 and stays at 1 from strength 4: for 0.5, 0.125^0.7 ≈ 0.233 gives 0.3253. A
// cushion is silent at 0.12, then follows 0.75·s/3.5 up to 0.75, so strength 1 gives 0.2143. A
// pocket has a fixed 0.9 whatever its strength.
INSTANTIATE_TEST_SUITE_P(Tabella, VolumiRumori,
                         ::testing::Values(CasoRumore{TipoRumore::palle, 0.04, nullptr, 0},
                                           CasoRumore{TipoRumore::palle, 0.0401, "palle", 0.12 + 0.88 * std::pow(0.010025, 0.7)},
                                           CasoRumore{TipoRumore::palle, 0.5, "palle", 0.3253},
                                           CasoRumore{TipoRumore::palle, 4, "palle", 1.0},
                                           CasoRumore{TipoRumore::palle, 9, "palle", 1.0},
                                           CasoRumore{TipoRumore::sponda, 0.12, nullptr, 0},
                                           CasoRumore{TipoRumore::sponda, 1, "sponda", 0.2143},
                                           CasoRumore{TipoRumore::sponda, 3.5, "sponda", 0.75},
                                           CasoRumore{TipoRumore::sponda, 7, "sponda", 0.75},
                                           CasoRumore{TipoRumore::stecca, 0, "stecca", 0.25},
                                           CasoRumore{TipoRumore::stecca, 1, "stecca", 1.0},
                                           CasoRumore{TipoRumore::buca, 0.01, "buca0", 0.9},
                                           CasoRumore{TipoRumore::buca, 5, "buca0", 0.9}));

TEST(Motore, bucaPoiRotolaDopo35Centesimi) {
    auto cartella = banco::cartellaVuota();
    // The synthesized table has no rotola, so the second sound needs a recording to exist.
    banco::scrivi(cartella / "rotola.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 1, 4410);
    Suoni::Opzioni o;
    o.cartella = cartella;
    Banco b(o);
    b.suoni->suona(Rumore{TipoRumore::buca, 2, {}});
    // The two steps, to 0.349 s and then 0.351 s, close in on the 0.35 s delay from both sides.
    b.avanza(0.349);
    EXPECT_EQ(b.r->nomi(), std::vector<std::string>{"buca0"});
    b.avanza(0.002);
    ASSERT_EQ(b.r->suonati.size(), 2u);
    EXPECT_EQ(b.r->suonati[1].nome, "rotola");
    EXPECT_FLOAT_EQ(b.r->suonati[1].volume, 0.45f);
}

TEST(Motore, mascheraDeiColpi) {
    // Volume 0.8 from strength s: base^0.7 = (0.8 − 0.12) / 0.88.
    auto forza = [](double volume) { return std::pow((volume - 0.12) / 0.88, 1 / 0.7) / 0.25; };
    Banco b;
    // The helper inverts the ball's volume curve: for 0.8, (0.68/0.88)^(1/0.7) ≈ 0.692, divided by
    // 0.25, is a strength of about 2.77.
    b.suoni->suona(Rumore{TipoRumore::palle, forza(0.8), {}});  // the first always passes
    b.avanza(0.013);                                             // past the group gate
    b.suoni->suona(Rumore{TipoRumore::palle, forza(0.6), {}});  // 0.8·e^(−0.013/0.07) ≈ 0.66 > 0.6
    EXPECT_EQ(b.r->suonati.size(), 1u);
    b.avanza(0.017);  // 30 ms after the loud one: 0.8·e^(−0.03/0.07) ≈ 0.52
    b.suoni->suona(Rumore{TipoRumore::palle, forza(0.6), {}});
    ASSERT_EQ(b.r->suonati.size(), 2u);
    EXPECT_NEAR(b.r->suonati[1].volume, 0.6, 1e-6);
    // Cushions keep their own threshold: a quiet one right now still passes.
    b.suoni->suona(Rumore{TipoRumore::sponda, 0.2, {}});
    // Strength 0.2 gives a cushion volume of about 0.043, far below the ball hit of 0.6 played at
    // the same instant; a threshold shared between kinds would have swallowed it.
    EXPECT_EQ(b.r->suonati.size(), 3u);
}

TEST(Motore, mascheraA10msSenzaCancelloDiGruppo) {
    // The 10 ms case of the masking rule, seen on the cushion kind (the ball kind's 12 ms
    // group gate would hide it): 0.7·e^(−0.01/0.07) ≈ 0.607 masks 0.5; 30 ms on, ≈ 0.456
    // no longer does.
    Banco b;
    b.suoni->suona(Rumore{TipoRumore::sponda, 0.7 / 0.75 * 3.5, {}});
    b.avanza(0.010);
    b.suoni->suona(Rumore{TipoRumore::sponda, 0.5 / 0.75 * 3.5, {}});
    b.avanza(0.020);
    b.suoni->suona(Rumore{TipoRumore::sponda, 0.5 / 0.75 * 3.5, {}});
    ASSERT_EQ(b.r->suonati.size(), 2u);
    // The two quieter hits are identical, so the gap tells which one got through: 30 ms means that
    // the one at 10 ms was masked.
    EXPECT_NEAR(b.r->suonati[1].quando - b.r->suonati[0].quando, 0.030, 1e-9);
}

TEST(Motore, variantiDalGeneratoreCondiviso) {
    Banco b;
    // palle draws from 5, sponda from 3, stecca from 4; a pocket draws nothing; a silent
    // or masked noise draws nothing either.
    const std::vector<Rumore> rumori = {{TipoRumore::palle, 4, {}},  {TipoRumore::buca, 1, {}},
                                        {TipoRumore::stecca, 1, {}}, {TipoRumore::palle, 0.01, {}},
                                        {TipoRumore::sponda, 3, {}}, {TipoRumore::palle, 4, {}},
                                        {TipoRumore::stecca, 0.5, {}}};
    for (const auto& r : rumori) {
        b.suoni->suona(r);
        // Half a second clears both the 12 ms gate and the masking, which has decayed by
        // e^(−0.5/0.07), under a thousandth. A noise left out of the list is then silent by its
        // own strength.
        b.avanza(0.5);
    }
    // Five draws for seven noises, in playing order: ball, cue, cushion, ball, cue. One draw too
    // many or too few, for the pocket or the faint ball, would shift the later variants.
    const auto v = varianti({5, 4, 3, 5, 4});
    EXPECT_EQ(b.r->nomi(), (std::vector<std::string>{"palle" + std::to_string(v[0]), "buca0",
                                                     "stecca" + std::to_string(v[1]), "sponda" + std::to_string(v[2]),
                                                     "palle" + std::to_string(v[3]), "stecca" + std::to_string(v[4])}));
}

TEST(Motore, clicDiInterfaccia) {
    auto cartella = banco::cartellaVuota();
    for (const char* n : {"tocco", "avanti", "indietro", "scheda"})
        banco::scrivi(cartella / (std::string(n) + ".caf"), SF_FORMAT_CAF | SF_FORMAT_FLOAT, 44100, 1, 441);
    Suoni::Opzioni o;
    o.cartella = cartella;
    Suoni::tasto(Suoni::Tasto::normale);  // no instance yet: nothing
    {
        Banco b(o);
        EXPECT_EQ(Suoni::condiviso(), b.suoni.get());
        const std::pair<Suoni::Tasto, std::pair<const char*, double>> casi[] = {
            {Suoni::Tasto::normale, {"tocco", 0.85}},
            {Suoni::Tasto::avanti, {"avanti", 0.95}},
            {Suoni::Tasto::indietro, {"indietro", 0.85}},
            {Suoni::Tasto::scheda, {"scheda", 0.9}}};
        // The clicks follow one another with no time between them. Each name is a group of its
        // own, so the gate drops none.
        for (const auto& [t, atteso] : casi) {
            Suoni::tasto(t);
            ASSERT_FALSE(b.r->suonati.empty());
            EXPECT_EQ(b.r->suonati.back().nome, atteso.first);
            EXPECT_NEAR(b.r->suonati.back().volume, atteso.second, 1e-6);
        }
        // The record is shared with the test and outlives the engine, so it can still be counted
        // below. A click after this point must find no instance and add nothing to the four.
        b.suoni.reset();
        EXPECT_EQ(Suoni::condiviso(), nullptr);
        Suoni::tasto(Suoni::Tasto::avanti);
        EXPECT_EQ(b.r->suonati.size(), 4u);
    }
}

TEST(Motore, monetaDiventaTintinnio) {
    Ambiente a("PV_SUONI");
    auto cartella = banco::cartellaVuota();
    {
        Banco b;  // no recording: the synthesized coin
        b.suoni->suona("moneta");
        EXPECT_EQ(b.r->nomi(), std::vector<std::string>{"moneta"});
    }
    banco::scrivi(cartella / "tintinnio.caf", SF_FORMAT_CAF | SF_FORMAT_FLOAT, 44100, 1, 2000);
    Suoni::Opzioni o;
    o.cartella = cartella;
    Banco b(o);
    ::testing::internal::CaptureStderr();
    b.suoni->suona("moneta", 0.7);
    // The line names the sound that really plays, not the one asked for, and keeps the requested
    // volume.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "SUONO 0.000 tintinnio 0.70\n");
    EXPECT_EQ(b.r->nomi(), std::vector<std::string>{"tintinnio"});
}

TEST(Registrazioni, sostituisconoSoloIlProprioNomeEsiConvertono) {
    auto cartella = banco::cartellaVuota();
    banco::scrivi(cartella / "palle2.caf", SF_FORMAT_CAF | SF_FORMAT_FLOAT, 44100, 1, 1000);
    banco::scrivi(cartella / "campanello.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 500);
    // Another rate and two channels, 48000 frames of a 1000 Hz sine at 0.5, so that loading has to
    // both resample and mix down.
    banco::scrivi(cartella / "stereo48.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000, 2, 48000, 1000, 0.5);
    banco::tocca(cartella / "rotto.caf");             // not audio
    banco::tocca(cartella / "musica.ogg");            // a music track, not an effect
    banco::tocca(cartella / "appunti.txt");           // not a sound
    Suoni::Opzioni o;
    o.cartella = cartella;
    o.prova = true;
    ::testing::internal::CaptureStderr();
    Banco b(o);
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The exact text matters: the three readable effects are counted, the broken one is named, and
    // the music track and the text file leave no trace.
    EXPECT_EQ(err, "suono mancante: rotto\nregistrazioni caricate: 3\n");

    const auto& t = b.suoni->tabella();
    EXPECT_EQ(t.at("palle2").size(), 1000u);
    EXPECT_EQ(t.at("palle1"), Sintesi::palle(1));
    EXPECT_TRUE(t.count("campanello"));
    EXPECT_FALSE(t.count("musica"));
    EXPECT_FALSE(t.count("appunti"));
    // One second at 48 kHz in two channels: one second at 44.1 kHz in one, the same
    // 1 kHz sine at the same level.
    const auto& s = t.at("stereo48");
    EXPECT_EQ(s.size(), 44100u);
    double picco = 0, incroci = 0;
    // Leaves out about a thousand samples at each end, where the resampler has no full
    // neighbourhood to work on.
    for (size_t i = 1000; i < 43000; ++i) {
        picco = std::max(picco, std::fabs(static_cast<double>(s[i])));
        if ((s[i - 1] < 0) != (s[i] < 0)) ++incroci;
    }
    EXPECT_NEAR(picco, 0.5, 0.01);
    // A sine crosses zero twice per period, so 1 kHz gives 2000 crossings a second. The 42000
    // samples examined last about 0.952 s and hold about 1905 of them.
    EXPECT_NEAR(incroci / (42000 / 44100.0), 2000, 10);

    b.suoni->suona("campanello");
    EXPECT_EQ(b.r->nomi(), std::vector<std::string>{"campanello"});
}

TEST(Registrazioni, cartellaAssenteOVuota) {
    Suoni::Opzioni o;
    o.cartella = "/non/esiste/affatto";
    o.prova = true;
    ::testing::internal::CaptureStderr();
    Banco b(o);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "registrazioni caricate: 0\n");
    // A missing folder is no error: the count is zero, the synthesized sounds stay, and no music
    // or ambience player is opened.
    EXPECT_EQ(b.suoni->tabella().size(), 17u);
    EXPECT_TRUE(b.r->lettori.empty());
}

TEST(Avvio, fallitoScriveUnaRigaESpegne) {
    auto cartella = banco::cartellaVuota();
    banco::tocca(cartella / "musica.ogg");
    Suoni::Opzioni o;
    o.cartella = cartella;
    Banco b(o, false);
    b.suoni->setMusicaAttiva(true);
    auto musica = b.r->lettore("musica.ogg");
    ASSERT_TRUE(musica);
    EXPECT_TRUE(musica->suonando);  // music starts before the output has
    ::testing::internal::CaptureStderr();
    // The start was held back, so the music is already playing when the failure arrives. The
    // failure must therefore also pause a running player, not just keep later sounds from
    // starting.
    b.r->esito(false, "nessun dispositivo");
    b.orologio->esegui();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "suoni spenti: nessuna uscita audio (nessun dispositivo)\n");
    EXPECT_FALSE(b.suoni->attivi());
    EXPECT_FALSE(b.suoni->motorePronto());
    EXPECT_FALSE(musica->suonando);
    // Turning sound on again brings the music back, but effects stay silent.
    b.suoni->setAttivi(true);
    EXPECT_TRUE(musica->suonando);
    b.suoni->suona("palle0");
    EXPECT_TRUE(b.r->suonati.empty());
}

TEST(Nastro, fileNonCreatoUnaRigaEPoiSilenzio) {
    Suoni::Opzioni o;
    o.registra = "/non/esiste/nastro.wav";
    auto r = std::make_shared<finti::Registro>();
    // Must be set before the engine is built, because the engine asks for the recording file in
    // its constructor; hence this test assembles its own parts instead of using the bench.
    r->nastroRiesce = false;
    auto orol = std::make_unique<finti::Orologio>();
    ::testing::internal::CaptureStderr();
    Suoni s(std::make_unique<finti::Uscita>(r), std::move(orol), o);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "registrazione impossibile: /non/esiste/nastro.wav\n");
    EXPECT_EQ(r->nastri, std::vector<std::string>{"/non/esiste/nastro.wav"});
    // The usual 0.85 comes first, then 0 once the file could not be created, which silences the
    // whole output.
    EXPECT_EQ(r->volumiGenerali, (std::vector<double>{0.85, 0}));
}
