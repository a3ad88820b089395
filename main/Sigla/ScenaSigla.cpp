/*
 * Forwards the intro's calls to the table scene with their arguments unchanged, holding no state
 * but a weak pointer. The QPointer turns null by itself when the scene is destroyed, so the test
 * before each use also covers a scene that goes away halfway through the film.
 */
#include "ScenaSigla.h"

#include "ScenaTavolo.h"

ScenaSiglaTavolo::ScenaSiglaTavolo(ScenaTavolo* scena) : m_scena(scena) {}

void ScenaSiglaTavolo::togliEffetti() { if (m_scena) m_scena->togliEffetti(); }
void ScenaSiglaTavolo::preparaPalle(const Mondo& mondo) { if (m_scena) m_scena->preparaPalle(mondo); }
void ScenaSiglaTavolo::aggiorna(const Mondo& mondo, double dt) { if (m_scena) m_scena->aggiorna(mondo, dt); }
void ScenaSiglaTavolo::nascondiGuida() { if (m_scena) m_scena->nascondiGuida(); }
// Goes through an object the scene hands out, so manoBianca() has to return one whenever the scene
// exists.
void ScenaSiglaTavolo::nascondiManoBianca() { if (m_scena) m_scena->manoBianca()->setVisibile(false); }
void ScenaSiglaTavolo::mostraStecca(V2 bianca, double direzione, double arretra, double alzata) {
    if (m_scena) m_scena->mostraStecca(bianca, direzione, arretra, alzata);
}
void ScenaSiglaTavolo::nascondiStecca() { if (m_scena) m_scena->nascondiStecca(); }
void ScenaSiglaTavolo::effettoColpo(V2 bianca, double direzione, double forza) {
    if (m_scena) m_scena->effettoColpo(bianca, direzione, forza);
}
void ScenaSiglaTavolo::effettoSpaccata(V2 punto, double forza) { if (m_scena) m_scena->effettoSpaccata(punto, forza); }
void ScenaSiglaTavolo::giraNumero(int numero, QVector3D verso) { if (m_scena) m_scena->giraNumero(numero, verso); }
