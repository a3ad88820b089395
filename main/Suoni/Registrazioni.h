#pragma once
// The recordings of the "Suoni" folder: which files hold effects and which the looped
// layers, and reading an effect whole as mono 44100 Hz samples.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Sintesi.h"

namespace audio {

enum class Lettura { letta, mancante, nonConvertibile };

struct Registrazione {
    Lettura esito = Lettura::mancante;
    Sintesi::Buffer campioni;  // mono, 44100 Hz, when `letta`
};

/// Reads an audio file whole (any format libsndfile reads), mixes its channels down to
/// one and converts it to 44100 Hz. `mancante` when it cannot be opened or read,
/// `nonConvertibile` when nothing can be made of it.
Registrazione leggi(const std::filesystem::path& file);

/// Converts mono samples from `daFc` samples per second to 44100 (windowed sinc).
/// Empty when the rate is not a positive finite number.
Sintesi::Buffer ricampiona(const std::vector<float>& x, double daFc);

/// The effect recordings of a folder, sorted by file name: (sound name, file). A sound
/// name is the file name without its extension (".caf", ".wav", ".flac", ".ogg",
/// ".oga", ".aif", ".aiff"); names in `escluse` (the looped layers) are left out. A
/// missing or unreadable folder gives none.
std::vector<std::pair<std::string, std::filesystem::path>> effetti(const std::filesystem::path& cartella,
                                                                   const std::vector<std::string>& escluse);

/// The file of a looped layer named `nome` in the folder: the first that exists of
/// `nome` + ".ogg", ".oga", ".flac", ".m4a", ".wav", ".caf".
std::optional<std::filesystem::path> strato(const std::filesystem::path& cartella, const std::string& nome);

}  // namespace audio
