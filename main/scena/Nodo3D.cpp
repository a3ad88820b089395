/*
 * Stores a node's transform, opacity, visibility and colour and signals the bound view only when a
 * value differs; a ball also owns its textures and mesh as child objects.
 */
#include "Nodo3D.h"

#include "Geometria.h"

NodoPalla::NodoPalla(int numero, const PixelTexture& pixel, const Maglia& maglia, QObject* proprietario)
    : Nodo3D(proprietario),
      m_numero(numero),
      m_texture(new TextureDisegnata(pixel, this)),
      m_geometria(new Geometria(maglia, this)) {}

// The riflesso property has no change signal, so this must run before a view reads it.
void NodoPalla::setRiflesso(const PixelTexture& pixel) { m_riflesso = new TextureDisegnata(pixel, this); }

void Nodo3D::setPosizione(QVector3D p) {
    if (p == m_pos) return;
    m_pos = p;
    emit posizioneChanged();
}
void Nodo3D::setRotazione(QQuaternion q) {
    // q and −q turn alike but compare unequal, so swapping them still emits.
    if (q == m_rot) return;
    m_rot = q;
    emit rotazioneChanged();
}
void Nodo3D::setScala(QVector3D s) {
    if (s == m_scala) return;
    m_scala = s;
    emit scalaChanged();
}
void Nodo3D::setOpacita(double o) {
    if (o == m_opacita) return;
    m_opacita = o;
    emit opacitaChanged();
}
void Nodo3D::setVisibile(bool v) {
    if (v == m_visibile) return;
    m_visibile = v;
    emit visibileChanged();
}
void Nodo3D::setColore(const QColor& c) {
    if (c == m_colore) return;
    m_colore = c;
    emit coloreChanged();
}
