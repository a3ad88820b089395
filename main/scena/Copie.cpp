#include "Copie.h"

#include <atomic>
#include <cstdio>

namespace {
// Once the object the copy is declared in has begun to be destroyed, the copy goes
// without a word: that object may no longer be whole enough to hear it.
void taceColGenitore(QObject* copia) {
    if (QObject* genitore = copia->parent())
        QObject::connect(genitore, &QObject::destroyed, copia, [copia] { copia->blockSignals(true); });
}

std::atomic<int> g_sorgentiInVista{0};
}  // namespace

int sorgentiInVista() { return g_sorgentiInVista.load(); }

void sorgenteInVista(const QObject* quale) {
    ++g_sorgentiInVista;
    std::fprintf(stderr, "scena: %s mostrato da una vista senza copia\n", quale->metaObject()->className());
}

CopiaGeometria::CopiaGeometria(QQuick3DObject* genitore) : QQuick3DGeometry(genitore) {}

void CopiaGeometria::copia(const QQuick3DGeometry& s, QQuick3DGeometry& g) {
    g.clear();
    g.setVertexData(s.vertexData());
    g.setIndexData(s.indexData());
    g.setStride(s.stride());
    g.setPrimitiveType(s.primitiveType());
    for (int i = 0; i < s.attributeCount(); ++i) {
        const auto a = s.attribute(i);
        g.addAttribute(a.semantic, a.offset, a.componentType);
    }
    g.setBounds(s.boundsMin(), s.boundsMax());
}

void CopiaGeometria::componentComplete() {
    QQuick3DGeometry::componentComplete();
    taceColGenitore(this);
}

void CopiaGeometria::impostaSorgente(QQuick3DGeometry* s) {
    if (s == m_sorgente) return;
    m_sorgente = s;
    if (s)
        copia(*s, *this);
    else
        clear();
    update();
    emit sorgenteChanged();
}

CopiaTexture::CopiaTexture(QQuick3DObject* genitore) : QQuick3DTextureData(genitore) {}

void CopiaTexture::componentComplete() {
    QQuick3DTextureData::componentComplete();
    taceColGenitore(this);
}

void CopiaTexture::impostaSorgente(QQuick3DTextureData* s) {
    if (s == m_sorgente) return;
    m_sorgente = s;
    if (s) {
        setSize(s->size());
        setFormat(s->format());
        setHasTransparency(s->hasTransparency());
        setTextureData(s->textureData());
    } else {
        setTextureData({});
        setSize({});
    }
    emit sorgenteChanged();
}

TabellaIstanze::TabellaIstanze(QObject* proprietario) : QQuick3DInstancing() {
    setParent(proprietario);
    setHasTransparency(true);
}

void TabellaIstanze::sostituisci(QByteArray dati, int quante) {
    m_dati = std::move(dati);
    m_quante = quante;
    markDirty();
    emit rifatta();
}

void TabellaIstanze::itemChange(ItemChange cambio, const ItemChangeData& dati) {
    if (cambio == ItemSceneChange && dati.sceneManager) sorgenteInVista(this);
    QQuick3DInstancing::itemChange(cambio, dati);
}

QByteArray TabellaIstanze::getInstanceBuffer(int* instanceCount) {
    if (instanceCount) *instanceCount = m_quante;
    return m_dati;
}

CopiaIstanze::CopiaIstanze(QQuick3DObject* genitore) : QQuick3DInstancing(genitore) {}

void CopiaIstanze::componentComplete() {
    QQuick3DInstancing::componentComplete();
    taceColGenitore(this);
}

void CopiaIstanze::impostaSorgente(TabellaIstanze* s) {
    if (s == m_sorgente) return;
    disconnect(m_rifatta);
    m_sorgente = s;
    if (s) {
        setHasTransparency(s->hasTransparency());
        setDepthSortingEnabled(s->depthSortingEnabled());
        m_rifatta = connect(s, &TabellaIstanze::rifatta, this, &CopiaIstanze::markDirty);
    }
    markDirty();
    emit sorgenteChanged();
}

QByteArray CopiaIstanze::getInstanceBuffer(int* instanceCount) {
    if (!m_sorgente) {
        if (instanceCount) *instanceCount = 0;
        return {};
    }
    if (instanceCount) *instanceCount = m_sorgente->quante();
    return m_sorgente->dati();
}
