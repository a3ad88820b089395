#pragma once
// The match controller's sound interface on the game's sound engine.
#include <memory>

#include "Suoni.h"
#include "SuoniGioco.h"

class AdattatoreSuoni final : public SuoniGioco {
public:
    /// Owns the engine, the one sound object of the game; the engine on the computer's
    /// audio output when none is given (that one needs a running Qt application).
    explicit AdattatoreSuoni(std::unique_ptr<Suoni> motore = {});

    Suoni& motore() const { return *m_motore; }

    void suona(const Rumore& rumore) override;
    void suona(const std::string& nome, double volume, double tono) override;
    void fine(bool vinto) override;

private:
    std::unique_ptr<Suoni> m_motore;
};
