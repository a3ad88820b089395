#pragma once
// The short-lived light sprites of the effects and celebrations: flat squares lying on
// the table, hung on anchors that remove themselves, drawn through four instance tables
// (one per sprite picture).
#include "Copie.h"
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

#include "Azioni.h"

enum class FiguraSprite { luce, stellina, onda, sbuffo };

struct Ancora;

struct Sprite : Bersaglio {
    FiguraSprite figura = FiguraSprite::luce;
    float lato = 0.1f;      // side in metres at scale 1
    QVector3D tinta{1, 1, 1};
    QVector3D pos;          // on the anchor
    float scala = 1, opacita = 1, giro = 0;
    Ancora* ancora = nullptr;

    QVector3D posizioneAz() const override { return pos; }
    void posizioneAz(QVector3D p) override { pos = p; }
    float scalaAz() const override { return scala; }
    void scalaAz(float s) override { scala = s; }
    float opacitaAz() const override { return opacita; }
    void opacitaAz(float o) override { opacita = o; }
    float giroAz() const override { return giro; }
    void giroAz(float g) override { giro = g; }
    bool rimosso() const override;
};

/// An effect anchor: a point of the table with the sprites hung on it. Those named
/// "effetto" are the ones `togliEffetti` takes away.
struct Ancora : Bersaglio {
    QVector3D pos;
    bool effetto = true;
    bool via = false;
    std::vector<std::unique_ptr<Sprite>> sprite;

    QVector3D posizioneAz() const override { return pos; }
    void posizioneAz(QVector3D p) override { pos = p; }
    float scalaAz() const override { return 1; }
    void scalaAz(float) override {}
    float opacitaAz() const override { return 1; }
    void opacitaAz(float) override {}
    void rimuoviAz() override { via = true; }
    bool rimosso() const override { return via; }
};

inline bool Sprite::rimosso() const { return ancora && ancora->via; }

class IstanzeSprite : public TabellaIstanze {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the table scene")
public:
    explicit IstanzeSprite(QObject* proprietario = nullptr) : TabellaIstanze(proprietario) {}
    /// Rebuilds the table from the visible sprites of this figure; `offset` is the
    /// scene position of the table model's root (always the origin here).
    void ricostruisci(const std::vector<std::unique_ptr<Ancora>>& ancore, FiguraSprite figura);
};

class Nodo3D;

/// The shadow blots under the balls: one instance for each visible blot node.
class IstanzeOmbre : public TabellaIstanze {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the table scene")
public:
    explicit IstanzeOmbre(QObject* proprietario = nullptr) : TabellaIstanze(proprietario) {}
    /// Rebuilds the table from the blots' positions and visibility; nothing happens when
    /// they are as they were.
    void ricostruisci(const std::vector<const Nodo3D*>& macchie);
};
