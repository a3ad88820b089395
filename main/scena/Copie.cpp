#include "Copie.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <atomic>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cstdio>
#include <memory>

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

namespace {
// Qt Quick 3D divides by the stride of every geometry it takes in, an empty one too: a copy
// with nothing to copy (yet, or any more) keeps one.
void conPasso(QQuick3DGeometry& g) {
    if (g.stride() < 1) g.setStride(int(3 * sizeof(float)));
}
}  // namespace

CopiaGeometria::CopiaGeometria(QQuick3DObject* genitore) : QQuick3DGeometry(genitore) { conPasso(*this); }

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
    conPasso(*this);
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

int Congedo::libera(QObject* radice) {
    if (!radice) return 0;
    QList<QObject*> copie;
    for (QObject* c : radice->findChildren<QObject*>())
        if (qobject_cast<CopiaTexture*>(c) || qobject_cast<CopiaGeometria*>(c) || qobject_cast<CopiaIstanze*>(c))
            copie.append(c);
    qDeleteAll(copie);
    return int(copie.size());
}

void Congedo::poi(QQuickItem* radice, QJSValue fatto) {
    poi(radice, [fatto]() mutable {
        if (fatto.isCallable()) fatto.call();
    });
}

void Congedo::poi(QQuickItem* radice, std::function<void()> fatto) {
    QQuickWindow* finestra = radice ? radice->window() : nullptr;
    if (libera(radice) == 0 || !finestra) {
        fatto();
        return;
    }
    // Once, on the first of the second frame and the time limit, and only while the view
    // is still there to take away.
    struct Attesa {
        QPointer<QQuickItem> vista;
        std::function<void()> fatto;
        QMetaObject::Connection fotogramma, tempo;
        int fotogrammi = 0;
        void chiudi() {
            QObject::disconnect(fotogramma);
            QObject::disconnect(tempo);
            if (auto f = std::exchange(fatto, nullptr); f && vista) f();
#ifdef __GLIBC__
            // The view's pictures were large blocks: the allocator gives their pages back
            // once the view has gone too.
            QTimer::singleShot(100, [] { malloc_trim(0); });
#endif
        }
    };
    auto attesa = std::make_shared<Attesa>();
    attesa->vista = radice;
    attesa->fatto = std::move(fatto);
    auto* limite = new QTimer(radice);
    limite->setSingleShot(true);
    attesa->tempo = QObject::connect(limite, &QTimer::timeout, limite, [attesa] { attesa->chiudi(); });
    // Two frames, the second surely synchronised after the copies went (a threaded render
    // loop may be finishing one already); queued, out of the window's frame.
    attesa->fotogramma = QObject::connect(finestra, &QQuickWindow::frameSwapped, radice, [attesa, finestra] {
        if (++attesa->fotogrammi >= 2) attesa->chiudi();
        else finestra->update();
    }, Qt::QueuedConnection);
    limite->start(1000);
    finestra->update();
}
