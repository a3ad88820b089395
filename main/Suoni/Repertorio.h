#pragma once
// The game's own recordings, composed here in code: the interface clicks, the effect
// sounds and jingles that only a recording supplies, the ten music tracks and the hall
// ambience. The build writes them once into the "Suoni" resource folder, where the
// engine loads them like any recording.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Sintesi.h"

namespace Repertorio {

/// Every effect recording: (name, mono samples at 44100 Hz, peak below 1).
std::vector<std::pair<std::string, Sintesi::Buffer>> effetti();

/// Music track `indice` (0 to 9, in the order of `Suoni::brani`): interleaved stereo at
/// 44100 Hz, a whole number of bars that loops without a seam.
std::vector<float> brano(int indice);

/// The hall ambience: murmuring voices and a quiet room, interleaved stereo, looping.
std::vector<float> sala();

/// Writes the effects as ".caf" (32-bit float) and the tracks and the ambience as
/// ".ogg" (Vorbis) into `cartella`, creating it. False when a file cannot be written.
bool scrivi(const std::filesystem::path& cartella);

}  // namespace Repertorio
