// Closing the sound while its output is still opening a device: the owner does not
// wait for the device, its outcome is never reported to a destroyed owner, and the
// program still ends cleanly. A named pipe as OpenAL Soft's "wave" output gives a
// device whose opening blocks until the test reads from the pipe.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Finti.h"
#include "Suoni.h"
#include "UscitaOpenAL.h"

extern char** environ;

namespace {

std::string eseguibile;
std::filesystem::path cartella;
std::filesystem::path tubo;  // the wave output's file, a named pipe

// A table big enough that building the voices' buffers takes a while.
std::shared_ptr<audio::Tabella> tabellaGrande() {
    auto t = std::make_shared<audio::Tabella>();
    for (int i = 0; i < 40; ++i) (*t)["s" + std::to_string(i)] = Sintesi::Buffer(44100, 0.1f);
    return t;
}

// Reads the pipe to its end on a thread of its own, so that the device's opening and
// its mixer never block on it.
class Lettura {
public:
    Lettura() : filo_([] {
        const int fd = ::open(tubo.c_str(), O_RDONLY);
        if (fd < 0) return;
        char b[65536];
        while (::read(fd, b, sizeof b) > 0) {
        }
        ::close(fd);
    }) {}
    ~Lettura() { filo_.join(); }

private:
    std::thread filo_;
};

struct Risultato {
    int stato = -1;
    std::string errori;
};

// Runs this program again with `argomento` and the given drivers (the configuration
// with the pipe for "wave"), and collects what it writes on stderr.
Risultato figlio(const std::string& argomento, const std::string& driver) {
    int p[2];
    if (pipe(p) != 0) return {};
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_adddup2(&azioni, p[1], 2);
    posix_spawn_file_actions_addclose(&azioni, p[0]);
    std::vector<std::string> ambiente;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("ALSOFT_", 0) != 0) ambiente.emplace_back(*e);
    ambiente.push_back("ALSOFT_DRIVERS=" + driver);
    ambiente.push_back("ALSOFT_CONF=" + (cartella / "alsoft.conf").string());
    std::vector<char*> env;
    for (auto& a : ambiente) env.push_back(a.data());
    env.push_back(nullptr);
    std::string nome = eseguibile, arg = argomento;
    char* argv[] = {nome.data(), arg.data(), nullptr};
    pid_t pid = 0;
    const int r = posix_spawn(&pid, eseguibile.c_str(), &azioni, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&azioni);
    ::close(p[1]);
    Risultato out;
    if (r != 0) {
        ::close(p[0]);
        return out;
    }
    char b[4096];
    for (ssize_t n; (n = ::read(p[0], b, sizeof b)) > 0;) out.errori.append(b, static_cast<size_t>(n));
    ::close(p[0]);
    int stato = 0;
    waitpid(pid, &stato, 0);
    out.stato = WIFEXITED(stato) ? WEXITSTATUS(stato) : 128 + WTERMSIG(stato);
    return out;
}

// The child: outputs started and destroyed at once, one after the other, then the
// program ends while the last ones may still be opening their device.
int apriEChiudi() {
    auto tabella = tabellaGrande();
    std::atomic<int> esiti = 0;
    for (int i = 0; i < 30; ++i) {
        audio::UscitaOpenAL u;
        u.avvia(tabella, [&](bool, std::string) { ++esiti; });
    }
    return 0;
}

// The child: an output whose device never opens (nobody reads the pipe), destroyed;
// the program must still end.
int appeso() {
    audio::UscitaOpenAL u;
    u.avvia(tabellaGrande(), [](bool, std::string) {});
    return 0;
}

}  // namespace

TEST(Chiusura, uscitaDistruttaMentreApreNonAspettaENonRisponde) {
    std::atomic<bool> risposto = false;
    auto u = std::make_unique<audio::UscitaOpenAL>();
    u->avvia(tabellaGrande(), [&](bool, std::string) { risposto = true; });

    // Nobody reads the pipe yet, so the device cannot have opened: the destructor
    // must return without waiting for it. A reader comes after a while anyway, so
    // that a destructor that does wait ends the test as a failure, not a hang.
    std::mutex m;
    std::condition_variable cv;
    bool distrutta = false, sbloccata = false;
    std::unique_ptr<Lettura> lettura;
    std::thread guardia([&] {
        std::unique_lock l(m);
        if (!cv.wait_for(l, std::chrono::seconds(20), [&] { return distrutta; })) {
            sbloccata = true;
            lettura = std::make_unique<Lettura>();
        }
    });
    u.reset();
    {
        std::lock_guard l(m);
        distrutta = true;
    }
    cv.notify_all();
    guardia.join();
    EXPECT_FALSE(sbloccata) << "the destructor waited for the device";

    // Still opening: the thread of the destroyed output has not ended.
    if (!sbloccata) { EXPECT_FALSE(audio::UscitaOpenAL::attendiChiusure(0)); }
    if (!lettura) lettura = std::make_unique<Lettura>();
    EXPECT_TRUE(audio::UscitaOpenAL::attendiChiusure(60));
    lettura.reset();
    EXPECT_FALSE(risposto);
}

TEST(Chiusura, esitoTardivoDellUscitaNonRaggiungeIlMotoreDistrutto) {
    // An output whose outcome arrives after the engine and its clock are gone.
    auto r = std::make_shared<finti::Registro>();
    r->avvioAutomatico = false;
    {
        auto orologio = std::make_unique<finti::Orologio>();
        Suoni s(std::make_unique<finti::Uscita>(r), std::move(orologio), {});
    }
    ASSERT_TRUE(r->esito);
    r->esito(true, "");
    r->esito(false, "tardi");
}

TEST(Chiusura, ilProgrammaFinisceBeneConUsciteAncoraInApertura) {
    // Devices that open at once (the null output) are closed before OpenAL goes away;
    // one that never opens does not keep the program from ending.
    for (const auto& [argomento, driver] : {std::pair{"--apri-e-chiudi", "null"}, {"--appeso", "wave"}}) {
        SCOPED_TRACE(argomento);
        const Risultato r = figlio(argomento, driver);
        EXPECT_EQ(r.stato, 0) << r.errori;
        EXPECT_EQ(r.errori.find("not closed"), std::string::npos) << r.errori;
    }
}

int main(int argc, char** argv) {
    eseguibile = std::filesystem::canonical("/proc/self/exe").string();
    if (argc > 1 && std::string(argv[1]) == "--apri-e-chiudi") return apriEChiudi();
    if (argc > 1 && std::string(argv[1]) == "--appeso") return appeso();

    // The wave output into a named pipe, for the whole program: OpenAL Soft reads its
    // configuration once.
    cartella = std::filesystem::path(::testing::TempDir()) / ("chiusura-" + std::to_string(getpid()));
    std::filesystem::remove_all(cartella);
    std::filesystem::create_directories(cartella);
    tubo = cartella / "uscita.wav";
    if (mkfifo(tubo.c_str(), 0600) != 0) return 1;
    std::ofstream(cartella / "alsoft.conf") << "[wave]\nfile = " << tubo.string() << "\n";
    setenv("ALSOFT_CONF", (cartella / "alsoft.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);

    ::testing::InitGoogleTest(&argc, argv);
    const int esito = RUN_ALL_TESTS();
    std::filesystem::remove_all(cartella);
    return esito;
}
