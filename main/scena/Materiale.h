#pragma once
// A material of the table scene as data the view binds a PrincipledMaterial to, and
// the small physically based material maker shared with the chest and the coin.
#include <QColor>
#include <QImage>
#include <QObject>
#include <QVector3D>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class TextureDisegnata;
struct PixelTexture;

class Materiale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the table scene")
    // Base colour: the diffuse colour times the multiply tint (the view multiplies the
    // diffuse picture by it).
    Q_PROPERTY(QColor colore MEMBER colore CONSTANT)
    Q_PROPERTY(TextureDisegnata* mappa MEMBER mappa CONSTANT)
    Q_PROPERTY(float scalaU MEMBER scalaU CONSTANT)
    Q_PROPERTY(float scalaV MEMBER scalaV CONSTANT)
    Q_PROPERTY(TextureDisegnata* mappaNormale MEMBER mappaNormale CONSTANT)
    Q_PROPERTY(TextureDisegnata* mappaRuvidezza MEMBER mappaRuvidezza CONSTANT)
    Q_PROPERTY(float scalaDettaglioU MEMBER scalaDettaglioU CONSTANT)
    Q_PROPERTY(float scalaDettaglioV MEMBER scalaDettaglioV CONSTANT)
    Q_PROPERTY(float forzaNormale MEMBER forzaNormale CONSTANT)
    Q_PROPERTY(float ruvidezza MEMBER ruvidezza CONSTANT)
    Q_PROPERTY(float metallo MEMBER metallo CONSTANT)
    Q_PROPERTY(QVector3D emissione MEMBER emissione CONSTANT)
    Q_PROPERTY(bool emissioneDallaMappa MEMBER emissioneDallaMappa CONSTANT)
    Q_PROPERTY(float vernice MEMBER vernice CONSTANT)
    Q_PROPERTY(float verniceRuvidezza MEMBER verniceRuvidezza CONSTANT)
    Q_PROPERTY(bool costante MEMBER costante CONSTANT)
    Q_PROPERTY(float opacita MEMBER opacita CONSTANT)
    Q_PROPERTY(bool scriveProfondita MEMBER scriveProfondita CONSTANT)
public:
    explicit Materiale(QObject* proprietario = nullptr) : QObject(proprietario) {}

    QColor colore = Qt::white;
    TextureDisegnata* mappa = nullptr;
    float scalaU = 1, scalaV = 1;
    TextureDisegnata* mappaNormale = nullptr;
    TextureDisegnata* mappaRuvidezza = nullptr;
    float scalaDettaglioU = 1, scalaDettaglioV = 1;
    float forzaNormale = 1;
    float ruvidezza = 0.5f;
    float metallo = 0;
    QVector3D emissione;
    bool emissioneDallaMappa = false;
    float vernice = 0;
    float verniceRuvidezza = 0;
    bool costante = false;
    float opacita = 1;
    bool scriveProfondita = true;
};

/// The environment's light as the cheap materials of a software rasteriser take it, in
/// place of the renderer's light probe (whose pre-filtering costs such a rasteriser half a
/// minute): a small copy of the environment picture to look reflections up in, and the
/// light it sheds on a matte surface facing up and facing down (linear RGB, before the
/// probe's exposure curve 1 − e^(−E·exposure)). Each holder has its own texture of the
/// one shared picture.
class AmbienteLeggero : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the scene and the studios")
    Q_PROPERTY(bool attivo READ attivo CONSTANT)
    Q_PROPERTY(TextureDisegnata* riflesso READ riflesso CONSTANT)
    Q_PROPERTY(QVector3D cielo READ cielo CONSTANT)
    Q_PROPERTY(QVector3D terra READ terra CONSTANT)
public:
    explicit AmbienteLeggero(QObject* proprietario = nullptr);
    /// Whether the cheap materials are in use: the renderer is a software rasteriser.
    bool attivo() const;
    TextureDisegnata* riflesso() const { return m_riflesso; }
    /// The reflected picture's pixels, for a texture of one's own.
    static const PixelTexture& pixelRiflesso();
    QVector3D cielo() const;
    QVector3D terra() const;
    /// The light that the equirectangular picture `ambiente` (top row overhead) sheds on
    /// a surface facing up (or down), cosine-weighted, in linear RGB, exposure not applied.
    static QVector3D irradianza(const QImage& ambiente, bool versoIlBasso);

private:
    TextureDisegnata* m_riflesso;
};

/// What a physically based material is made of, for callers that build their own
/// Quick 3D material from it: the diffuse contents (a QColor or a QImage), roughness
/// and metalness.
struct MaterialePbr {
    Q_GADGET
    Q_PROPERTY(QVariant contenuto MEMBER contenuto)
    Q_PROPERTY(double ruvido MEMBER ruvido)
    Q_PROPERTY(double metallo MEMBER metallo)
public:
    QVariant contenuto;
    double ruvido = 0.5;
    double metallo = 0;
};

namespace Materiali {
/// A physically based material of the given diffuse contents (QColor or QImage),
/// roughness and metalness; nothing else is set.
MaterialePbr pbr(const QVariant& contenuto, double ruvido, double metallo);
/// The opaque colour of these red, green and blue components (0 to 1).
QColor nscol(double r, double g, double b);
/// The 256 × 256 face of a gold coin, drawn once on first use.
const QImage& facciaMoneta();
}  // namespace Materiali
