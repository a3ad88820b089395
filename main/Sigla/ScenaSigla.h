#pragma once
// What the intro asks of the table scene it films. The real scene is reached through a
// thin adapter (ScenaSiglaTavolo); tests put a recording fake in its place. Table points
// are metres in the plane of the table.
#include <QPointer>
#include <QVector3D>

#include "Mondo.h"

class ScenaTavolo;

class ScenaSigla {
public:
    virtual ~ScenaSigla() = default;
    virtual void togliEffetti() = 0;
    virtual void preparaPalle(const Mondo& mondo) = 0;
    virtual void aggiorna(const Mondo& mondo, double dt) = 0;
    virtual void nascondiGuida() = 0;
    virtual void nascondiManoBianca() = 0;
    /// The cue behind the cue ball along `direzione` (radians), drawn back by `arretra`
    /// and raised by `alzata`.
    virtual void mostraStecca(V2 bianca, double direzione, double arretra, double alzata) = 0;
    virtual void nascondiStecca() = 0;
    /// The strike effect at the cue ball, strength 0 to 1.
    virtual void effettoColpo(V2 bianca, double direzione, double forza) = 0;
    /// The break effect at a table point, strength 0 to 1.
    virtual void effettoSpaccata(V2 punto, double forza) = 0;
    /// Turns ball `numero` so that its number faces `verso`.
    virtual void giraNumero(int numero, QVector3D verso) = 0;
};

/// The intro on the shared table scene (ScenaTavolo::principale, held weakly): with no
/// scene every call does nothing.
class ScenaSiglaTavolo final : public ScenaSigla {
public:
    explicit ScenaSiglaTavolo(ScenaTavolo* scena);
    ScenaTavolo* scena() const { return m_scena.data(); }

    void togliEffetti() override;
    void preparaPalle(const Mondo& mondo) override;
    void aggiorna(const Mondo& mondo, double dt) override;
    void nascondiGuida() override;
    void nascondiManoBianca() override;
    void mostraStecca(V2 bianca, double direzione, double arretra, double alzata) override;
    void nascondiStecca() override;
    void effettoColpo(V2 bianca, double direzione, double forza) override;
    void effettoSpaccata(V2 punto, double forza) override;
    void giraNumero(int numero, QVector3D verso) override;

private:
    QPointer<ScenaTavolo> m_scena;
};
