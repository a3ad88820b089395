// The engine as the game makes it: the computer's audio output, the Qt event loop's
// timers, and the environment.
#include <random>
#include <system_error>

#include "OrologioQt.h"
#include "Suoni.h"
#include "UscitaOpenAL.h"

namespace {

// The bundle's "Suoni" folder: "risorse/Suoni" beside the program or in one of the
// three folders above it (the build tree keeps the program a few levels down), or
// "share/risorse/Suoni" in one of them (an install folder keeps the program in bin/).
std::optional<std::filesystem::path> cartellaSuoni() {
    std::error_code ec;
    auto dir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    if (ec) return std::nullopt;
    for (int i = 0; i < 4 && !dir.empty(); ++i, dir = dir.parent_path()) {
        for (auto p : {dir / "risorse" / "Suoni", dir / "share" / "risorse" / "Suoni"})
            if (std::filesystem::is_directory(p, ec)) return p;
        if (dir == dir.parent_path()) break;
    }
    return std::nullopt;
}

}  // namespace

Suoni::Opzioni Suoni::Opzioni::dallAmbiente() {
    Opzioni o;
    o.cartella = cartellaSuoni();
    o.muto = Suoni::muto();
    o.registra = Suoni::registra();
    o.prova = std::getenv("PV_PROVA") != nullptr;
    std::random_device rd;
    o.semeCaso = (static_cast<uint64_t>(rd()) << 32) ^ rd();
    if (o.semeCaso == 0) o.semeCaso = 1;
    return o;
}

Suoni::Suoni()
    : Suoni(std::make_unique<audio::UscitaOpenAL>(), std::make_unique<audio::OrologioQt>(), Opzioni::dallAmbiente()) {}
