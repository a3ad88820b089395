/*
 * Passes the game's scene calls on to a ScenaTavolo held for the adapter's whole life, so game
 * code can drive the 3D table through the adapter. Most calls go straight through with the same
 * arguments. The cue's opacity and the cue-ball hand are set on nodes fetched from the table
 * instead. The pocket callback is stored on the table itself, which is why the destructor has to
 * clear it.
 */
#include "AdattatoreScena.h"

#include "Gioco.h"
#include "Tema.h"

// A null argument gets a default-built table, so the other methods can use m_tavolo without
// checking it.
AdattatoreScena::AdattatoreScena(std::unique_ptr<ScenaTavolo> tavolo)
    : m_tavolo(tavolo ? std::move(tavolo) : std::make_unique<ScenaTavolo>()) {}

AdattatoreScena::~AdattatoreScena() {
    // A pocket callback may hold its controller: it must not run past this adapter.
    m_tavolo->allaBuca = nullptr;
}

// Gives null when the game runs on another kind of scene, so callers must test the result. The
// table still belongs to the adapter.
ScenaTavolo* AdattatoreScena::tavoloDi(const Gioco& gioco) {
    auto* a = dynamic_cast<AdattatoreScena*>(&gioco.scena());
    return a ? &a->tavolo() : nullptr;
}

void AdattatoreScena::preparaPalle(const Mondo& mondo) { m_tavolo->preparaPalle(mondo); }
void AdattatoreScena::aggiorna(const Mondo& mondo, double dt) { m_tavolo->aggiorna(mondo, dt); }
void AdattatoreScena::cambiaTema(int tema) { m_tavolo->cambiaTema(Tema::numero(tema)); }
void AdattatoreScena::coloraStecca(const std::vector<uint32_t>& colori) { m_tavolo->coloraStecca(colori); }

void AdattatoreScena::mostraGuida(const Previsione& previsione, V2 bianca, double lunghezza,
                                  std::optional<int> chiamata) {
    m_tavolo->mostraGuida(previsione, bianca, lunghezza, chiamata);
}

void AdattatoreScena::nascondiGuida() { m_tavolo->nascondiGuida(); }

void AdattatoreScena::mostraStecca(V2 bianca, double direzione, double arretra, double alzata) {
    m_tavolo->mostraStecca(bianca, direzione, arretra, alzata);
}

void AdattatoreScena::nascondiStecca() { m_tavolo->nascondiStecca(); }
void AdattatoreScena::opacitaStecca(double opacita) { m_tavolo->stecca()->setOpacita(opacita); }

void AdattatoreScena::mostraManoBianca(V2 punto, const QColor& colore) {
    Nodo3D* mano = m_tavolo->manoBianca();
    // The game's y becomes negative z, with height on y: (0.5, 0.25) lands at (0.5, 0.001, -0.25).
    // The 0.001 lifts the hand just above the plane y = 0.
    mano->setPosizione(QVector3D(float(punto.x), 0.001f, float(-punto.y)));
    mano->setColore(colore);
    mano->setVisibile(true);
}

void AdattatoreScena::nascondiManoBianca() { m_tavolo->manoBianca()->setVisibile(false); }

void AdattatoreScena::effettoColpo(V2 bianca, double direzione, double forza) {
    m_tavolo->effettoColpo(bianca, direzione, forza);
}

void AdattatoreScena::effettoSpaccata(V2 punto, double forza) { m_tavolo->effettoSpaccata(punto, forza); }
void AdattatoreScena::scintillaUrto(V2 punto, double forza) { m_tavolo->scintillaUrto(punto, forza); }
void AdattatoreScena::scossa(double forza) { m_tavolo->scossa(forza); }
void AdattatoreScena::festaVittoria() { m_tavolo->festaVittoria(); }
void AdattatoreScena::togliEffetti() { m_tavolo->togliEffetti(); }
// There is one slot, so a new callback replaces the previous one.
void AdattatoreScena::impostaAllaBuca(std::function<void(int)> allaBuca) { m_tavolo->allaBuca = std::move(allaBuca); }
// The pointer is static, so the last adapter to call this wins.
void AdattatoreScena::rendiPrincipale() { ScenaTavolo::principale = m_tavolo.get(); }
