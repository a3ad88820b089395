/*
 * Passes each sound request of the match unchanged to the one engine it owns, creating that engine
 * when none is given.
 */
#include "AdattatoreSuoni.h"

AdattatoreSuoni::AdattatoreSuoni(std::unique_ptr<Suoni> motore) : m_motore(motore ? std::move(motore) : std::make_unique<Suoni>()) {}

void AdattatoreSuoni::suona(const Rumore& rumore) { m_motore->suona(rumore); }
void AdattatoreSuoni::suona(const std::string& nome, double volume, double tono) { m_motore->suona(nome, volume, tono); }
void AdattatoreSuoni::fine(bool vinto) { m_motore->fine(vinto); }
