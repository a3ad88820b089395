// The OpenAL output for real: a loopback device rendered by hand, the default device
// on OpenAL Soft's null output, file players and the tape.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <thread>

#include "Banco.h"
#include "UscitaOpenAL.h"

namespace {

struct Misura {
    double picco = 0;
    double rms = 0;
};

Misura misura(const std::vector<float>& x, size_t da = 0, size_t a = SIZE_MAX) {
    Misura m;
    a = std::min(a, x.size());
    double s = 0;
    for (size_t i = da; i < a; ++i) {
        m.picco = std::max(m.picco, std::fabs(static_cast<double>(x[i])));
        s += static_cast<double>(x[i]) * x[i];
    }
    m.rms = a > da ? std::sqrt(s / (a - da)) : 0;
    return m;
}

// The engine on a loopback device and the fake clock, rendering 1/60 s per frame.
struct Loopback {
    audio::UscitaOpenAL* uscita = nullptr;
    finti::Orologio* orologio = nullptr;
    std::unique_ptr<Suoni> suoni;
    std::vector<float> mix;

    explicit Loopback(Suoni::Opzioni o = {}) {
        auto u = audio::UscitaOpenAL::senzaDispositivo();
        uscita = u.get();
        auto orol = std::make_unique<finti::Orologio>();
        orologio = orol.get();
        suoni = std::make_unique<Suoni>(std::move(u), std::move(orol), std::move(o));
        orologio->esegui();
    }
    void fotogramma() {
        orologio->avanza(1.0 / 60);
        auto b = uscita->rendi(735);
        mix.insert(mix.end(), b.begin(), b.end());
    }
};

}  // namespace

TEST(OpenAL, unaSpaccataSuonaSenzaSaturare) {
    Loopback l;
    ASSERT_TRUE(l.suoni->motorePronto());

    // A full break, played as the match controller does: per frame, the world's noises
    // strongest first, then the list emptied.
    Generatore g(3);
    Mondo mondo = Mondo::rastrelliera(g);
    mondo.registraRumori = true;
    mondo.colpisci(0.0, 1.0, 0, 0);
    EsitoColpo esito;
    int rumori = 0;
    for (int f = 0; f < 240; ++f) {
        mondo.avanza(1.0 / 60, esito);
        std::sort(mondo.rumori.begin(), mondo.rumori.end(),
                  [](const Rumore& a, const Rumore& b) { return a.forza > b.forza; });
        for (const Rumore& r : mondo.rumori) l.suoni->suona(r);
        rumori += static_cast<int>(mondo.rumori.size());
        mondo.rumori.clear();
        l.fotogramma();
    }
    ASSERT_GT(rumori, 20);
    const Misura m = misura(l.mix);
    EXPECT_GT(m.picco, 0.2);
    EXPECT_LT(m.picco, 1.0);
    EXPECT_GT(m.rms, 0.005);
    for (float v : l.mix) ASSERT_TRUE(std::isfinite(v));
}

TEST(OpenAL, riverberoLasciaUnaCoda) {
    // A single click: after the dry sound has ended the room still rings a little, and
    // much more quietly than the click itself.
    Loopback l;
    l.suoni->suona("palle2", 1.0);
    for (int f = 0; f < 30; ++f) l.fotogramma();
    const Misura secco = misura(l.mix, 0, 2 * 4410);
    const Misura coda = misura(l.mix, 2 * 8820, 2 * 22050);  // 0.2 s to 0.5 s
    EXPECT_GT(secco.picco, 0.3);
    EXPECT_GT(coda.rms, 1e-5);
    EXPECT_LT(coda.picco, secco.picco * 0.2);
}

TEST(OpenAL, spentoNonSuonaNulla) {
    Loopback l;
    l.suoni->setAttivi(false);
    l.suoni->suona(Rumore{TipoRumore::stecca, 1, {}});
    l.suoni->suona("vinto");
    for (int f = 0; f < 20; ++f) l.fotogramma();
    EXPECT_EQ(misura(l.mix).picco, 0.0);
}

TEST(OpenAL, lettoreInDissolvenzaEInPausa) {
    auto cartella = banco::cartellaVuota();
    banco::scrivi(cartella / "musica.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, 44100, 330, 0.5);
    Suoni::Opzioni o;
    o.cartella = cartella;
    Loopback l(o);
    l.suoni->setMusicaAttiva(true);  // fades in to 0.22 over 1.5 s, looping the 1 s file
    for (int f = 0; f < 180; ++f) l.fotogramma();
    const size_t s = 2 * 44100 / 60 * 60;  // samples per second of the stereo mix, in frames of 735
    const Misura inizio = misura(l.mix, 0, s / 4);
    const Misura dopo = misura(l.mix, 2 * s, 3 * s);
    EXPECT_LT(inizio.picco, 0.07);
    // 0.5 × 0.22, give or take the lossy coding: the master volume is the effects' alone.
    EXPECT_NEAR(dopo.picco, 0.5 * 0.22, 0.02);
    l.suoni->setMusicaAttiva(false);
    l.mix.clear();
    for (int f = 0; f < 10; ++f) l.fotogramma();
    EXPECT_LT(misura(l.mix, 2 * 2205).picco, 1e-6);
}

TEST(OpenAL, volumeGeneraleSoloPerLeVoci) {
    // The same click at master volume 1 and 0.5: half as loud. A file player beside it
    // keeps its own volume whatever the master volume.
    auto cartella = banco::cartellaVuota();
    banco::scrivi(cartella / "musica.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 2, 44100, 330, 0.5);
    auto tabella = std::make_shared<audio::Tabella>();
    (*tabella)["clic"] = Sintesi::palle(2);
    auto picco = [&](double generale, bool voce) {
        auto u = audio::UscitaOpenAL::senzaDispositivo();
        u->volumeGenerale(generale);
        auto lettore = u->apri(cartella / "musica.wav");
        bool ok = false;
        u->avvia(tabella, [&](bool riuscito, std::string) { ok = riuscito; });
        EXPECT_TRUE(ok);
        if (voce) {
            u->suona(0, "clic", 1.0);
        } else {
            lettore->volume(0.4);
            lettore->suona();
        }
        return misura(u->rendi(4410)).picco;
    };
    const double pieno = picco(1.0, true);
    EXPECT_GT(pieno, 0.3);
    EXPECT_NEAR(picco(0.5, true), pieno * 0.5, 1e-3);
    EXPECT_NEAR(picco(0.5, false), 0.5 * 0.4, 1e-3);
}

TEST(OpenAL, nastroDaDispositivoLoopbackFileValido) {
    auto percorso = banco::cartellaVuota() / "nastro.wav";
    {
        Suoni::Opzioni o;
        o.registra = percorso.string();
        Loopback l(o);
        l.suoni->suona(Rumore{TipoRumore::stecca, 0.8, {}});
        for (int f = 0; f < 30; ++f) l.fotogramma();
    }
    SF_INFO info{};
    SNDFILE* f = sf_open(percorso.c_str(), SFM_READ, &info);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.samplerate, 44100);
    EXPECT_EQ(info.frames, 30 * 735);
    std::vector<float> x(static_cast<size_t>(info.frames) * 2);
    EXPECT_EQ(sf_readf_float(f, x.data(), info.frames), info.frames);
    sf_close(f);
    // Recorded at the level of the mix although nothing is heard.
    EXPECT_GT(misura(x).picco, 0.3);
}

TEST(OpenAL, dispositivoPredefinitoSuUscitaNullaENastroInTempoReale) {
    // With ALSOFT_DRIVERS=null (set for this test program) the default device opens on
    // the silent null output; commands are taken without a crash or a wait, and a tape
    // gets blocks written in real time.
    auto percorso = banco::cartellaVuota() / "nastro.flac";
    {
        audio::UscitaOpenAL u;
        ASSERT_TRUE(u.nastro(percorso.string()));
        auto tabella = std::make_shared<audio::Tabella>();
        (*tabella)["stecca0"] = Sintesi::stecca(0);
        std::promise<bool> p;
        u.avvia(tabella, [&](bool ok, std::string) { p.set_value(ok); });
        auto fut = p.get_future();
        ASSERT_EQ(fut.wait_for(std::chrono::seconds(20)), std::future_status::ready);
        ASSERT_TRUE(fut.get());
        u.volumeGenerale(0);
        u.suona(0, "stecca0", 1.0);
        u.suona(99, "nessuno", 1.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    SF_INFO info{};
    SNDFILE* f = sf_open(percorso.c_str(), SFM_READ, &info);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(info.channels, 2);
    EXPECT_GE(info.frames, 4096);
    EXPECT_EQ(info.frames % 4096, 0);
    sf_close(f);

    audio::UscitaOpenAL semplice;
    std::promise<bool> p;
    semplice.avvia(std::make_shared<audio::Tabella>(), [&](bool ok, std::string) { p.set_value(ok); });
    auto fut = p.get_future();
    ASSERT_EQ(fut.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_TRUE(fut.get());
}

TEST(OpenAL, nastroImpossibile) {
    audio::UscitaOpenAL u;
    EXPECT_FALSE(u.nastro("/non/esiste/nastro.wav"));
}
