#pragma once
// What the sound engine needs of the world around it, kept small so that the engine's
// rules run the same against the real audio library and against a test's fakes: an
// audio output with twelve voices and file players, and a clock with main-thread timers.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Sintesi.h"

namespace audio {

/// The named mono buffers at 44100 Hz that the voices play.
using Tabella = std::map<std::string, Sintesi::Buffer>;

/// A looped file player (music, ambience): it plays outside the effects' mix, with no
/// reverb, and is never recorded. Destroying it stops it. Main thread only.
class Lettore {
public:
    virtual ~Lettore() = default;
    /// Starts, or resumes where it paused; loops for ever.
    virtual void suona() = 0;
    virtual void pausa() = 0;
    virtual bool staSuonando() const = 0;
    /// Sets the volume (0 to 1) at once.
    virtual void volume(double v) = 0;
    /// Moves the volume linearly from where it is to `v` over `secondi`.
    virtual void rampa(double v, double secondi) = 0;
};

/// The audio output: twelve mono voices into a room reverb (14 % wet) into the master
/// volume, plus file players. Everything but `avvia`'s outcome happens on the main thread.
class Uscita {
public:
    static constexpr int voci = 12;

    virtual ~Uscita() = default;
    /// Records everything the voices play, after the reverb, into the audio file at
    /// `percorso` (type from its extension) instead of playing it aloud. Call before
    /// `avvia`. False when the file cannot be created.
    virtual bool nastro(const std::string& percorso) = 0;
    /// The master volume of the voices, 0 to 1 (the file players keep their own
    /// volume); may be set before `avvia`.
    virtual void volumeGenerale(double v) = 0;
    /// Starts the output in the background with the table (which no longer changes).
    /// `esito` is called once, from any thread, with success or the reason for failure;
    /// never after this object is destroyed.
    virtual void avvia(std::shared_ptr<const Tabella> tabella,
                       std::function<void(bool riuscito, std::string motivo)> esito) = 0;
    /// Only after a successful start: stops a voice, dropping what it still had to play.
    virtual void ferma(int voce) = 0;
    /// Only after a successful start: plays the named buffer on a voice at once.
    virtual void suona(int voce, const std::string& nome, double volume) = 0;
    /// A looped player for an audio file, at volume 0 and paused; none when the file
    /// cannot be read. Allowed before `avvia`: it sounds once the output runs.
    virtual std::unique_ptr<Lettore> apri(const std::filesystem::path& file) = 0;
};

/// The monotonic media clock and the main thread's timers.
class Orologio {
public:
    virtual ~Orologio() = default;
    /// Seconds on a monotonic clock.
    virtual double ora() = 0;
    /// Runs `azione` on the main thread after `secondi`; the number cancels it.
    virtual uint64_t dopo(double secondi, std::function<void()> azione) = 0;
    /// Cancels a pending `dopo`; an unknown or spent number is ignored.
    virtual void annulla(uint64_t attesa) = 0;
    /// Hands `azione` from any thread to the main thread, to run soon.
    virtual void sulPrincipale(std::function<void()> azione) = 0;
};

}  // namespace audio
