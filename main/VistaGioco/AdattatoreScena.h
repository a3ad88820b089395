#pragma once
// The match controller's scene interface on the real 3D table scene: each call goes to
// the ScenaTavolo as it is, or sets the node the controller means (the cue's opacity,
// the ball-in-hand marker).
#include <memory>

#include "ScenaGioco.h"
#include "ScenaTavolo.h"

class Gioco;

class AdattatoreScena final : public ScenaGioco {
public:
    /// Owns `tavolo`; a fresh scene when none is given.
    explicit AdattatoreScena(std::unique_ptr<ScenaTavolo> tavolo = {});
    ~AdattatoreScena() override;

    ScenaTavolo& tavolo() const { return *m_tavolo; }
    /// The table scene of a controller, when its scene is one of these; else none.
    static ScenaTavolo* tavoloDi(const Gioco& gioco);

    void preparaPalle(const Mondo& mondo) override;
    void aggiorna(const Mondo& mondo, double dt) override;
    void cambiaTema(int tema) override;
    void coloraStecca(const std::vector<uint32_t>& colori) override;
    void mostraGuida(const Previsione& previsione, V2 bianca, double lunghezza, std::optional<int> chiamata) override;
    void nascondiGuida() override;
    void mostraStecca(V2 bianca, double direzione, double arretra, double alzata) override;
    void nascondiStecca() override;
    void opacitaStecca(double opacita) override;
    void mostraManoBianca(V2 punto, const QColor& colore) override;
    void nascondiManoBianca() override;
    void effettoColpo(V2 bianca, double direzione, double forza) override;
    void effettoSpaccata(V2 punto, double forza) override;
    void scintillaUrto(V2 punto, double forza) override;
    void scossa(double forza) override;
    void festaVittoria() override;
    void togliEffetti() override;
    void impostaAllaBuca(std::function<void(int)> allaBuca) override;
    void rendiPrincipale() override;

private:
    std::unique_ptr<ScenaTavolo> m_tavolo;
};
