#include "Geometria.h"

#include "Copie.h"

// Whoever makes the scene's meshes and pictures shows them through the copies of module
// Brontavia.Scena (see Copie.h), and studios of their own import it whether or not the
// program imported the module's plugin: naming the module's registration links it in, and
// the module then registers itself when a scene first imports it.
void qml_register_types_Brontavia_Scena();
namespace {
[[gnu::used]] void (*const registrazioneModulo)() = &qml_register_types_Brontavia_Scena;
}

Geometria::Geometria(QObject* proprietario) : QQuick3DGeometry() { setParent(proprietario); }

Geometria::Geometria(const Maglia& m, QObject* proprietario) : Geometria(proprietario) { imposta(m); }

void Geometria::imposta(const Maglia& m) {
    clear();
    QByteArray vertici(reinterpret_cast<const char*>(m.vertici.data()), qsizetype(m.vertici.size() * sizeof(Vertice)));
    QByteArray indici(reinterpret_cast<const char*>(m.indici.data()), qsizetype(m.indici.size() * sizeof(uint32_t)));
    setVertexData(vertici);
    setIndexData(indici);
    setStride(sizeof(Vertice));
    setPrimitiveType(QQuick3DGeometry::PrimitiveType::Triangles);
    addAttribute(QQuick3DGeometry::Attribute::PositionSemantic, 0, QQuick3DGeometry::Attribute::F32Type);
    addAttribute(QQuick3DGeometry::Attribute::NormalSemantic, 3 * sizeof(float), QQuick3DGeometry::Attribute::F32Type);
    addAttribute(QQuick3DGeometry::Attribute::TexCoord0Semantic, 6 * sizeof(float), QQuick3DGeometry::Attribute::F32Type);
    addAttribute(QQuick3DGeometry::Attribute::IndexSemantic, 0, QQuick3DGeometry::Attribute::U32Type);
    const auto [lo, hi] = m.estremi();
    setBounds(lo, hi);
    m_triangoli = int(m.indici.size() / 3);
    update();
}

void Geometria::itemChange(ItemChange cambio, const ItemChangeData& dati) {
    if (cambio == ItemSceneChange && dati.sceneManager) sorgenteInVista(this);
    QQuick3DGeometry::itemChange(cambio, dati);
}

void TextureDisegnata::itemChange(ItemChange cambio, const ItemChangeData& dati) {
    if (cambio == ItemSceneChange && dati.sceneManager) sorgenteInVista(this);
    QQuick3DTextureData::itemChange(cambio, dati);
}

TextureDisegnata::TextureDisegnata(const QImage& immagine, QObject* proprietario)
    : TextureDisegnata(preparata(immagine), proprietario) {}

TextureDisegnata::TextureDisegnata(const PixelTexture& pixel, QObject* proprietario) : QQuick3DTextureData() {
    setParent(proprietario);
    m_dim = pixel.dimensione;
    setSize(pixel.dimensione);
    setFormat(QQuick3DTextureData::RGBA8);
    setHasTransparency(pixel.trasparente);
    setTextureData(pixel.dati);
}

PixelTexture TextureDisegnata::preparata(const QImage& immagine) {
    const QImage img = immagine.convertToFormat(QImage::Format_RGBA8888_Premultiplied).mirrored(false, true);
    PixelTexture p;
    p.dimensione = img.size();
    for (int y = 0; y < img.height() && !p.trasparente; ++y) {
        const uchar* riga = img.constScanLine(y);
        for (int x = 0; x < img.width(); ++x)
            if (riga[4 * x + 3] != 255) {
                p.trasparente = true;
                break;
            }
    }
    // Rows of RGBA are four-byte aligned: the picture's bytes are the texture's, as they are.
    p.dati = QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
    return p;
}
