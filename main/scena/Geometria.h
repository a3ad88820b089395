#pragma once
// Bridges from the scene's own data to Qt Quick 3D: a mesh as a custom geometry, a drawn
// picture as texture data.
#include <QImage>
#include <QQuick3DGeometry>
#include <QQuick3DTextureData>
#include <QtQml/qqmlregistration.h>

#include "Maglie.h"

class Geometria : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the table scene")
public:
    explicit Geometria(QObject* proprietario = nullptr);
    Geometria(const Maglia& m, QObject* proprietario);
    void imposta(const Maglia& m);
    int triangoli() const { return m_triangoli; }

protected:
    /// A view shows a copy of it, never the mesh itself (see Copie.h).
    void itemChange(ItemChange cambio, const ItemChangeData& dati) override;

private:
    int m_triangoli = 0;
};

/// A picture in the form a texture takes: premultiplied RGBA bytes, rows bottom first.
/// The bytes are shared (and counted) by every texture made from it.
struct PixelTexture {
    QByteArray dati;
    QSize dimensione;
    bool trasparente = false;
};

class TextureDisegnata : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the table scene")
public:
    TextureDisegnata(const QImage& immagine, QObject* proprietario);
    /// A texture of prepared pixels: it shares them, so many textures of one picture
    /// hold one copy of it in memory.
    TextureDisegnata(const PixelTexture& pixel, QObject* proprietario);
    /// The picture as a texture takes it. Quick 3D samples the first row of the data at
    /// v = 0, the bottom of the picture: the rows go bottom first so that a picture
    /// drawn y-up lands upright.
    static PixelTexture preparata(const QImage& immagine);
    QSize dimensione() const { return m_dim; }

protected:
    /// A view shows a copy of it, never the picture itself (see Copie.h).
    void itemChange(ItemChange cambio, const ItemChangeData& dati) override;

private:
    QSize m_dim;
};
