#pragma once
// The engine on the fake output and clock, plus a scratch "Suoni" folder.
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Finti.h"
#include "Suoni.h"

namespace banco {

/// A fresh empty folder for one test.
inline std::filesystem::path cartellaVuota() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto p = std::filesystem::path(::testing::TempDir()) /
             ("suoni-" + std::string(info->test_suite_name()) + "-" + info->name());
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
}

/// Writes an audio file with libsndfile: `canali` interleaved channels of a sine.
inline void scrivi(const std::filesystem::path& p, int formato, int fc, int canali, int fotogrammi,
                   double frequenza = 440, double ampiezza = 0.5) {
    SF_INFO info{};
    info.samplerate = fc;
    info.channels = canali;
    info.format = formato;
    SNDFILE* f = sf_open(p.c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
    std::vector<float> x(static_cast<size_t>(fotogrammi) * canali);
    for (int i = 0; i < fotogrammi; ++i)
        for (int c = 0; c < canali; ++c)
            x[i * canali + c] = static_cast<float>(ampiezza * std::sin(6.283185307179586 * frequenza * i / fc));
    sf_writef_float(f, x.data(), fotogrammi);
    sf_close(f);
}

/// An empty file: the fake output opens anything the engine finds.
inline void tocca(const std::filesystem::path& p) { std::ofstream(p) << "x"; }

struct Banco {
    std::shared_ptr<finti::Registro> r = std::make_shared<finti::Registro>();
    finti::Orologio* orologio = nullptr;
    std::unique_ptr<Suoni> suoni;

    explicit Banco(Suoni::Opzioni o = {}, bool avvioRiesce = true) {
        r->avvioAutomatico = avvioRiesce;
        auto orol = std::make_unique<finti::Orologio>();
        orologio = orol.get();
        r->orologio = orologio;
        suoni = std::make_unique<Suoni>(std::make_unique<finti::Uscita>(r), std::move(orol), std::move(o));
        orologio->esegui();
    }
    /// Time forward in seconds.
    void avanza(double s) { orologio->avanza(s); }
};

}  // namespace banco
