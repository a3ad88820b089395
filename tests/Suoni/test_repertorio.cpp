// The game's own recordings: every name the game asks for exists, nothing clips, the
// tracks and the ambience loop without a seam, and the engine loads what is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <map>

#include "Accanto.h"
#include "Banco.h"
#include "Repertorio.h"

namespace {

double picco(const std::vector<float>& x) {
    double p = 0;
    for (float v : x) p = std::max(p, std::fabs(static_cast<double>(v)));
    return p;
}

// The largest step between neighbouring samples of one channel, the loop's own seam
// (last sample to first) included, relative to the loop's typical step.
struct Passi {
    double giunta = 0;
    double massimo = 0;
};

Passi passi(const std::vector<float>& x, int canali) {
    Passi p;
    const size_t n = x.size() / canali;
    for (int c = 0; c < canali; ++c) {
        for (size_t i = 1; i < n; ++i)
            p.massimo = std::max(p.massimo, std::fabs(double(x[i * canali + c]) - x[(i - 1) * canali + c]));
        p.giunta = std::max(p.giunta, std::fabs(double(x[c]) - x[(n - 1) * canali + c]));
    }
    return p;
}

}  // namespace

TEST(Repertorio, ogniNomeRichiestoEsisteENonSatura) {
    const auto effetti = Repertorio::effetti();
    std::map<std::string, const Sintesi::Buffer*> per;
    for (const auto& [n, b] : effetti) per[n] = &b;
    for (const char* n : {"rotola", "tocco", "avanti", "indietro", "scheda", "vittoria", "sconfitta", "fuochi",
                          "tintinnio", "regalo", "avviso", "bonus", "pioggiamonete", "livello", "turno", "spaccata",
                          "boing", "stella", "scintilla", "havinto", "clic", "giro", "soffio", "vinciruota", "jackpot",
                          "serratura", "pop"}) {
        ASSERT_TRUE(per.count(n)) << n;
        const auto& b = *per[n];
        EXPECT_GT(b.size(), 400u) << n;
        EXPECT_LT(b.size(), 44100u * 3) << n;
        EXPECT_LT(picco(b), 0.95) << n;
        EXPECT_GT(picco(b), 0.3) << n;
        EXPECT_LT(std::fabs(b.back()), 1e-3) << n;  // ends in silence, no click
    }
    EXPECT_EQ(per.size(), effetti.size());  // no name twice
    // The clicks are short; the jingles are not.
    EXPECT_LT(per["tocco"]->size(), 4410u);
    EXPECT_LT(per["clic"]->size(), 2205u);
    EXPECT_GT(per["vittoria"]->size(), 44100u);
}

TEST(Repertorio, braniEsalaSiRipetonoSenzaGiunta) {
    // Composing takes a while: the ambience (the longest) and every track at once, each on
    // its own thread.
    auto sala = std::async(std::launch::async, Repertorio::sala);
    std::vector<std::future<std::vector<float>>> brani;
    for (int i = 0; i < 10; ++i) brani.push_back(std::async(std::launch::async, Repertorio::brano, i));
    for (int i = 0; i < 10; ++i) {
        const auto b = brani[i].get();
        ASSERT_FALSE(b.empty()) << i;
        EXPECT_EQ(b.size() % 2, 0u);
        const double secondi = b.size() / 2 / 44100.0;
        EXPECT_GT(secondi, 15) << i;
        EXPECT_LT(secondi, 70) << i;
        EXPECT_LE(picco(b), 0.86) << i;
        const Passi p = passi(b, 2);
        EXPECT_LE(p.giunta, p.massimo) << i;
    }
    const auto s = sala.get();
    const Passi p = passi(s, 2);
    EXPECT_LE(p.giunta, p.massimo);
    EXPECT_LE(picco(s), 0.5 + 1e-6);
}

TEST(Repertorio, scrittiEcaricatiDalMotore) {
    // The folder the build writes with `Repertorio::scrivi` and the game ships.
    const std::filesystem::path cartella = accanto(BRONTAVIA_SUONI);
    Suoni::Opzioni o;
    o.cartella = cartella;
    banco::Banco b(o);
    const auto& t = b.suoni->tabella();
    const auto effetti = Repertorio::effetti();
    EXPECT_EQ(t.size(), 17u + effetti.size());
    EXPECT_EQ(t.at("tocco"), effetti.front().second);
    // The tracks and the ambience are players, not effects.
    EXPECT_FALSE(t.count("musica"));
    EXPECT_FALSE(t.count("sala"));
    b.suoni->setMusicaAttiva(true);
    EXPECT_EQ(b.r->lettore("musica.ogg")->chiamate.back(), "rampa 0.22 1.50");
    ASSERT_TRUE(b.r->lettore("sala.ogg"));
    SF_INFO info{};
    SNDFILE* f = sf_open((cartella / "musica9.ogg").c_str(), SFM_READ, &info);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.samplerate, 44100);
    sf_close(f);
}
