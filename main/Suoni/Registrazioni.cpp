/*
 * Finds sound files in a folder and turns an effect file into mono samples at the engine's rate.
 * leggi reads the whole file, averages its channels and calls ricampiona when the rate differs;
 * effetti and strato look at names and file types without opening anything.
 */
#include "Registrazioni.h"

#include <sndfile.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <system_error>

namespace audio {

namespace {

std::string minuscolo(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

constexpr double pi = 3.141592653589793;

}  // namespace

Registrazione leggi(const std::filesystem::path& file) {
    SF_INFO info{};
    SNDFILE* f = sf_open(file.c_str(), SFM_READ, &info);
    if (!f) return {};
    Registrazione r;
    // Bounds the buffer to 2^31 samples over the channels together: a stereo file may hold up to
    // 2^30 frames. Dividing the limit avoids an overflowing product.
    if (info.frames <= 0 || info.channels <= 0 || info.frames > (int64_t{1} << 31) / info.channels) {
        sf_close(f);
        return r;
    }
    std::vector<float> tutti(static_cast<size_t>(info.frames) * info.channels);
    const sf_count_t letti = sf_readf_float(f, tutti.data(), info.frames);
    sf_close(f);
    // A short read counts as unreadable, so esito keeps its initial `mancante`.
    if (letti != info.frames) return r;

    std::vector<float> mono(static_cast<size_t>(info.frames));
    for (size_t i = 0; i < mono.size(); ++i) {
        double s = 0;
        for (int c = 0; c < info.channels; ++c) s += tutti[i * info.channels + c];
        mono[i] = static_cast<float>(s / info.channels);
    }
    // Assumed until samples come out: a clip so short that resampling rounds it to nothing keeps
    // this result.
    r.esito = Lettura::nonConvertibile;
    r.campioni = info.samplerate == 44100 ? std::move(mono) : ricampiona(mono, info.samplerate);
    if (!r.campioni.empty()) r.esito = Lettura::letta;
    return r;
}

Sintesi::Buffer ricampiona(const std::vector<float>& x, double daFc) {
    if (!(daFc > 0) || !std::isfinite(daFc) || x.empty()) return {};
    const double passo = daFc / Sintesi::fc;  // input samples per output sample
    const size_t n = static_cast<size_t>(std::floor(x.size() * Sintesi::fc / daFc));
    // Below the lower of the two Nyquist frequencies, a little inside it.
    const double taglio = std::min(1.0, 1.0 / passo) * 0.95;
    // A lower cutoff needs a wider kernel. From 48000 Hz, taglio is about 0.873 and meta is 19
    // input samples a side; from 22050 Hz they are 0.95 and 17.
    const int meta = static_cast<int>(std::ceil(16 / taglio));
    Sintesi::Buffer y(n);
    for (size_t j = 0; j < n; ++j) {
        const double centro = j * passo;
        const long k0 = static_cast<long>(std::floor(centro));
        double s = 0;
        for (long k = k0 - meta + 1; k <= k0 + meta; ++k) {
            // Input beyond either end counts as silence, so the edges fade slightly.
            if (k < 0 || k >= static_cast<long>(x.size())) continue;
            const double d = k - centro;
            const double a = pi * d * taglio;
            // The limit of sin(a)/a at zero, where the division is undefined.
            const double seno = d == 0 ? 1.0 : std::sin(a) / a;
            // A Blackman window, 1 at the centre and 0 at a distance of meta, so the cut-off
            // kernel ends smoothly.
            const double w = 0.42 + 0.5 * std::cos(pi * d / meta) + 0.08 * std::cos(2 * pi * d / meta);
            s += x[k] * taglio * seno * w;
        }
        y[j] = static_cast<float>(s);
    }
    return y;
}

std::vector<std::pair<std::string, std::filesystem::path>> effetti(const std::filesystem::path& cartella,
                                                                   const std::vector<std::string>& escluse) {
    static const char* const estensioni[] = {".caf", ".wav", ".flac", ".ogg", ".oga", ".aif", ".aiff"};
    std::vector<std::pair<std::string, std::filesystem::path>> trovati;
    std::error_code ec;
    std::filesystem::directory_iterator it(cartella, ec);
    if (ec) return trovati;
    for (const auto& voce : it) {
        const auto& p = voce.path();
        const std::string est = minuscolo(p.extension().string());
        if (std::find_if(std::begin(estensioni), std::end(estensioni), [&](const char* e) { return est == e; }) ==
            std::end(estensioni))
            continue;
        std::string nome = p.stem().string();
        // Exclusion compares the name with its case, though extensions match in any case.
        if (nome.empty() || std::find(escluse.begin(), escluse.end(), nome) != escluse.end()) continue;
        trovati.emplace_back(std::move(nome), p);
    }
    // Directory order is unspecified. Two files with the same stem both stay, "a.caf" before
    // "a.wav".
    std::sort(trovati.begin(), trovati.end(),
              [](const auto& a, const auto& b) { return a.second.filename() < b.second.filename(); });
    return trovati;
}

std::optional<std::filesystem::path> strato(const std::filesystem::path& cartella, const std::string& nome) {
    for (const char* est : {".ogg", ".oga", ".flac", ".m4a", ".wav", ".caf"}) {
        // With an error code, a missing folder reads as "not a file" instead of throwing.
        std::error_code ec;
        auto p = cartella / (nome + est);
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

}  // namespace audio
