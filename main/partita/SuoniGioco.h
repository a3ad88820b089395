#pragma once
// What the match controller asks of the sound engine. The real engine is reached
// through a thin adapter; tests put a recording fake in its place. Every method is
// called on the main thread and returns at once; a sound that cannot play is silence.
#include <string>

#include "Mondo.h"

class SuoniGioco {
public:
    virtual ~SuoniGioco() = default;

    /// The sound of a noise record of the physics world, by its kind and strength.
    virtual void suona(const Rumore& rumore) = 0;
    /// A named effect sound at a volume (0 to 1) and pitch factor.
    virtual void suona(const std::string& nome, double volume, double tono) = 0;
    /// The end-of-match jingle: victory with fireworks, or defeat.
    virtual void fine(bool vinto) = 0;
};

/// An engine that plays nothing: the controller's sound when none is given.
class SuoniMuti final : public SuoniGioco {
public:
    void suona(const Rumore&) override {}
    void suona(const std::string&, double, double) override {}
    void fine(bool) override {}
};
