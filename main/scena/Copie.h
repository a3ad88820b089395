#pragma once
// A view's own copies of the scene's geometries, pictures and instance tables.
//
// Qt Quick 3D ties a geometry, a texture's data or an instance table to the renderer of
// the first view that shows it, and keeps that tie when the view goes: the next view
// that shows the same object then updates it through a renderer that no longer exists
// and the program falls over, at random, on a later frame. The table scene, the menu
// backdrop, the studios and the chest outlive their views, so their 3D objects never go
// to a view as they are: a view wraps each in a copy declared inside itself,
//
//     geometry: CopiaGeometria { sorgente: modelData.geometria }
//     Texture { textureData: CopiaTexture { sorgente: scena.texOmbra } }
//     instancing: CopiaIstanze { sorgente: scena.spriteLuce }
//
// and the copy lives and dies with that view: with the object it is declared in, which
// hears of it when the copy goes first, and which it leaves in peace when it goes first
// (Qt Quick 3D 6.4's texture does not stop listening to its data when it is destroyed).
// A copy shares its source's bytes (Qt's byte arrays are counted), so it costs a few
// small objects, not a second picture; an instance table's copy follows every rebuild of
// its source. The three copies differ only in what they copy: moc allows no template.
#include <QJSValue>
#include <QPointer>
#include <QQuick3DGeometry>
#include <QQuick3DInstancing>
#include <QQuick3DTextureData>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <functional>

class TabellaIstanze;

/// How many times one of the scenes' own meshes, pictures or instance tables has been
/// taken in by a view's renderer in this process: never, while every view shows copies.
int sorgentiInVista();
/// Counts (and reports on standard error) a scene's own object taken in by a view.
void sorgenteInVista(const QObject* quale);

class CopiaGeometria : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuick3DGeometry* sorgente READ sorgente WRITE impostaSorgente NOTIFY sorgenteChanged)
public:
    explicit CopiaGeometria(QQuick3DObject* genitore = nullptr);
    QQuick3DGeometry* sorgente() const { return m_sorgente; }
    void impostaSorgente(QQuick3DGeometry* s);
    /// Copies `s` into `g` as it stands (vertices, indices, layout, bounds).
    static void copia(const QQuick3DGeometry& s, QQuick3DGeometry& g);
signals:
    void sorgenteChanged();

protected:
    void componentComplete() override;

private:
    QPointer<QQuick3DGeometry> m_sorgente;
};

class CopiaTexture : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuick3DTextureData* sorgente READ sorgente WRITE impostaSorgente NOTIFY sorgenteChanged)
public:
    explicit CopiaTexture(QQuick3DObject* genitore = nullptr);
    QQuick3DTextureData* sorgente() const { return m_sorgente; }
    void impostaSorgente(QQuick3DTextureData* s);
signals:
    void sorgenteChanged();

protected:
    void componentComplete() override;

private:
    QPointer<QQuick3DTextureData> m_sorgente;
};

/// An instance table the scene rebuilds as things move. No view shows it itself: each
/// shows a CopiaIstanze of it.
class TabellaIstanze : public QQuick3DInstancing {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the scenes")
public:
    explicit TabellaIstanze(QObject* proprietario = nullptr);
    int quante() const { return m_quante; }
    const QByteArray& dati() const { return m_dati; }
signals:
    /// The table was rebuilt.
    void rifatta();

protected:
    void sostituisci(QByteArray dati, int quante);
    void itemChange(ItemChange cambio, const ItemChangeData& dati) override;
    QByteArray getInstanceBuffer(int* instanceCount) override;

private:
    QByteArray m_dati;
    int m_quante = 0;
};

class CopiaIstanze : public QQuick3DInstancing {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TabellaIstanze* sorgente READ sorgente WRITE impostaSorgente NOTIFY sorgenteChanged)
public:
    explicit CopiaIstanze(QQuick3DObject* genitore = nullptr);
    TabellaIstanze* sorgente() const { return m_sorgente; }
    void impostaSorgente(TabellaIstanze* s);
signals:
    void sorgenteChanged();

protected:
    void componentComplete() override;
    QByteArray getInstanceBuffer(int* instanceCount) override;

private:
    QPointer<TabellaIstanze> m_sorgente;
    QMetaObject::Connection m_rifatta;
};

/// How a view that shows copies is taken away while the window keeps another 3D view.
///
/// Qt Quick 3D 6.4 lets a picture or a mesh go from the window's renderer only while the
/// view that showed it still lives: a view destroyed with its copies inside leaves their
/// pictures and meshes behind for as long as the window has another 3D view, which in
/// this game is always (the menus' table lies under every screen), about 27 MB a view.
/// So whatever takes such a view away hands it here first: its copies go at once, the
/// window draws the frames in which the renderer lets their pictures go, and then `fatto`
/// takes the view away. The view should be out of sight by then (it would draw those
/// frames without its pictures).
class Congedo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit Congedo(QObject* genitore = nullptr) : QObject(genitore) {}

    /// Destroys every copy under `radice` in the object tree; how many.
    Q_INVOKABLE static int libera(QObject* radice);
    /// libera(radice), then calls `fatto` once the window of `radice` has drawn the frames
    /// that let the copies' pictures go (after a second at most, should no frame come), if
    /// `radice` is still there; at once when `radice` is null, in no window or holds no
    /// copy.
    Q_INVOKABLE void poi(QQuickItem* radice, QJSValue fatto);
    /// The same for C++ callers.
    static void poi(QQuickItem* radice, std::function<void()> fatto);
};
