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

private:
    int m_triangoli = 0;
};

class TextureDisegnata : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the table scene")
public:
    TextureDisegnata(const QImage& immagine, QObject* proprietario);
    QSize dimensione() const { return m_dim; }

private:
    QSize m_dim;
};
