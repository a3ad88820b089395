#pragma once
// What the match controller asks of the 3D table scene. The real scene is reached
// through a thin adapter; tests put a recording fake in its place. Every method is
// called on the main thread. Table points are metres in the plane of the table.
#include <QColor>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Mira.h"
#include "Mondo.h"

class ScenaGioco {
public:
    virtual ~ScenaGioco() = default;

    /// Builds the ball nodes for the balls of a world and places them.
    virtual void preparaPalle(const Mondo& mondo) = 0;
    /// Puts the balls where the world has them, turning them by their motion over
    /// `dt` seconds; shows newly potted balls dropping (calling the pocket callback).
    virtual void aggiorna(const Mondo& mondo, double dt) = 0;
    /// The table theme by its position in the theme table.
    virtual void cambiaTema(int tema) = 0;
    /// The cue in the given colours, each 0xRRGGBB.
    virtual void coloraStecca(const std::vector<uint32_t>& colori) = 0;

    /// The aim guide from a prediction at the cue ball, with a length factor and the
    /// called pocket to mark, if any.
    virtual void mostraGuida(const Previsione& previsione, V2 bianca, double lunghezza,
                             std::optional<int> chiamata) = 0;
    virtual void nascondiGuida() = 0;

    /// The cue behind the cue ball along `direzione` (radians), drawn back by `arretra`
    /// and raised by `alzata` (scene units).
    virtual void mostraStecca(V2 bianca, double direzione, double arretra, double alzata) = 0;
    virtual void nascondiStecca() = 0;
    /// The cue node's opacity, 0 to 1; the controller fades the cue after a strike
    /// with it and puts it back to 1.
    virtual void opacitaStecca(double opacita) = 0;

    /// The ball-in-hand marker at a table point, 0.001 above the cloth, in a colour.
    virtual void mostraManoBianca(V2 punto, const QColor& colore) = 0;
    virtual void nascondiManoBianca() = 0;

    /// The strike effect at the cue ball, strength 0 to 1.
    virtual void effettoColpo(V2 bianca, double direzione, double forza) = 0;
    /// The break effect at a table point, strength 0 to 1.
    virtual void effettoSpaccata(V2 punto, double forza) = 0;
    /// Sparks at a table point, strength 0 to 1.
    virtual void scintillaUrto(V2 punto, double forza) = 0;
    /// Shakes the camera.
    virtual void scossa(double forza) = 0;
    /// The victory celebration on the table.
    virtual void festaVittoria() = 0;
    /// Removes every effect.
    virtual void togliEffetti() = 0;

    /// The pocket callback: the scene calls it with the ball's number each time it
    /// shows a ball dropping into a pocket, during `aggiorna`.
    virtual void impostaAllaBuca(std::function<void(int)> allaBuca) = 0;
    /// Makes this scene the shared table scene that other views borrow.
    virtual void rendiPrincipale() = 0;
};

/// A scene that shows nothing: the controller's scene when none is given, and the base
/// of test scenes that watch only some calls.
class ScenaMuta : public ScenaGioco {
public:
    void preparaPalle(const Mondo&) override {}
    void aggiorna(const Mondo&, double) override {}
    void cambiaTema(int) override {}
    void coloraStecca(const std::vector<uint32_t>&) override {}
    void mostraGuida(const Previsione&, V2, double, std::optional<int>) override {}
    void nascondiGuida() override {}
    void mostraStecca(V2, double, double, double) override {}
    void nascondiStecca() override {}
    void opacitaStecca(double) override {}
    void mostraManoBianca(V2, const QColor&) override {}
    void nascondiManoBianca() override {}
    void effettoColpo(V2, double, double) override {}
    void effettoSpaccata(V2, double) override {}
    void scintillaUrto(V2, double) override {}
    void scossa(double) override {}
    void festaVittoria() override {}
    void togliEffetti() override {}
    void impostaAllaBuca(std::function<void(int)>) override {}
    void rendiPrincipale() override {}
};
