// Listening to the game's sounds.
//   ascolta_suoni CARTELLA          every synthesized sound, effect, track and the
//                                   ambience as WAV files in CARTELLA
//   PV_REGISTRA=break.wav ascolta_suoni
//                                   a break played in real time through the engine,
//                                   then the winning jingle, recorded into the file
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sndfile.h>

#include "Mondo.h"
#include "Repertorio.h"
#include "Sintesi.h"
#include "Suoni.h"

namespace {

// Takes interleaved samples, so a stereo buffer of 88200 floats is 44100 frames, one second at the
// fixed rate. The result comes from opening and closing the file.
bool wav(const std::filesystem::path& p, int canali, const std::vector<float>& x) {
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = canali;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* f = sf_open(p.c_str(), SFM_WRITE, &info);
    if (!f) return false;
    sf_writef_float(f, x.data(), static_cast<sf_count_t>(x.size() / canali));
    return sf_close(f) == 0;
}

// Gathers the mono sounds under their file names first, then writes them in one pass; tracks and
// ambience go straight to disk in stereo. Returns 1 if any file failed, 0 otherwise.
int scriviTutti(const std::filesystem::path& cartella) {
    std::filesystem::create_directories(cartella);
    std::vector<std::pair<std::string, Sintesi::Buffer>> mono;
    for (int v = 0; v < 5; ++v) mono.emplace_back("palle" + std::to_string(v), Sintesi::palle(v));
    for (int v = 0; v < 3; ++v) mono.emplace_back("sponda" + std::to_string(v), Sintesi::sponda(v));
    mono.emplace_back("buca0", Sintesi::buca(0));
    for (int v = 0; v < 4; ++v) mono.emplace_back("stecca" + std::to_string(v), Sintesi::stecca(v));
    mono.emplace_back("vinto", Sintesi::vinto());
    mono.emplace_back("perso", Sintesi::perso());
    mono.emplace_back("moneta", Sintesi::moneta());
    mono.emplace_back("scrigno", Sintesi::scrigno());
    for (auto& e : Repertorio::effetti()) mono.push_back(std::move(e));
    int errori = 0;
    // A failed file adds one to the count and the loop goes on, so one bad name does not stop the
    // rest.
    for (const auto& [nome, b] : mono) errori += !wav(cartella / (nome + ".wav"), 1, b);
    // The position in Suoni::brani is also the number given to Repertorio::brano, so the two must
    // keep the same order.
    for (size_t i = 0; i < Suoni::brani.size(); ++i)
        errori += !wav(cartella / (std::string(Suoni::brani[i].file) + ".wav"), 2, Repertorio::brano(static_cast<int>(i)));
    errori += !wav(cartella / "sala.wav", 2, Repertorio::sala());
    std::printf("%zu suoni, %zu brani e la sala in %s\n", mono.size(), Suoni::brani.size(), cartella.c_str());
    return errori ? 1 : 0;
}

// The break, frame by frame as the match controller plays it, then the jingle.
int spaccata(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Suoni suoni;
    Generatore g(7);
    Mondo mondo = Mondo::rastrelliera(g);
    mondo.registraRumori = true;
    EsitoColpo esito;
    bool colpito = false, finito = false;
    int attesa = 0;
    QTimer passo;
    // The callback holds references to locals of this function, which stay alive because exec()
    // below returns only when the application ends.
    QObject::connect(&passo, &QTimer::timeout, [&] {
        if (finito) return;
        if (!suoni.motorePronto()) {
            // At 16 ms a tick, 600 ticks give the engine about 9.6 s to start.
            if (++attesa > 600) {
                std::fprintf(stderr, "il motore audio non parte\n");
                app.exit(1);
            }
            return;
        }
        // The strike waits for the engine, so the first hits are not played before it can sound
        // them.
        if (!colpito) {
            colpito = true;
            mondo.colpisci(0.0, 1.0, 0, 0.1);
        }
        const bool fermo = mondo.avanza(1.0 / 60, esito);
        // Strongest first, so the loudest hits of a step reach the engine before the faint ones.
        std::sort(mondo.rumori.begin(), mondo.rumori.end(), [](const Rumore& a, const Rumore& b) { return a.forza > b.forza; });
        for (const Rumore& r : mondo.rumori) suoni.suona(r);
        // Emptied after playing, so the next tick does not repeat these noises.
        mondo.rumori.clear();
        if (fermo) {
            // The timer keeps firing until the program quits; this flag keeps later ticks from
            // scheduling the ending again.
            finito = true;
            QTimer::singleShot(400, [&] { suoni.fine(true); });
            // Both delays count from the moment the balls rest, which leaves the jingle 3.6 s
            // before the program ends.
            QTimer::singleShot(4000, [&] { app.quit(); });
        }
    });
    passo.start(16);
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2) {
        const int esito = scriviTutti(argv[1]);
        // With a recording requested as well, a successful export goes on to the break below.
        if (esito || !Suoni::registra()) return esito;
    }
    if (Suoni::registra()) return spaccata(argc, argv);
    std::fprintf(stderr, "uso: %s CARTELLA   oppure   PV_REGISTRA=file.wav %s\n", argv[0], argv[0]);
    return 2;
}
