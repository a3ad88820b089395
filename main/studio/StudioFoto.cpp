// The photographic studio: Qt Quick render control into an OpenGL texture.
#include "StudioFoto.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickGraphicsDevice>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>
#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <map>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The studios' scenes are files of module Brontavia.Studio, loaded by path whether or not
// the program imported the module's plugin: naming the module's registration links it in,
// and the module then registers itself when a scene first loads.
void qml_register_types_Brontavia_Studio();
namespace {
// Nothing reads this pointer; the attribute makes the compiler emit it anyway, and with it the
// reference that pulls the module's registration into the link.
[[gnu::used]] void (*const registrazioneModulo)() = &qml_register_types_Brontavia_Studio;
}

// What one studio owns. An empty `contesto` marks a studio whose graphics failed, an empty
// `radice` one whose scene failed. The scene draws into `texture`, and `fbo` wraps that same
// texture for the read-back.
struct StudioFoto::Dati {
    std::unique_ptr<QOpenGLContext> contesto;
    std::unique_ptr<QOffscreenSurface> superficie;
    std::unique_ptr<QQuickRenderControl> controllo;
    std::unique_ptr<QQuickWindow> finestra;
    std::unique_ptr<QQmlEngine> motore;
    std::unique_ptr<QQuickItem> radice;
    QSize dimensione;
    GLuint texture = 0, fbo = 0;

    // Names can only be deleted with their own context current, so it is made current here; the
    // early return makes a second call harmless.
    void liberaBersaglio() {
        if (!contesto || (!texture && !fbo)) return;
        contesto->makeCurrent(superficie.get());
        QOpenGLFunctions* f = contesto->functions();
        f->glDeleteFramebuffers(1, &fbo);
        f->glDeleteTextures(1, &texture);
        texture = fbo = 0;
    }

    // A colour texture of that size as the scene's render target, and a framebuffer of our
    // own around it to read it back.
    bool bersaglio(QSize s) {
        // Shots of one size share a texture: 512 after 512 returns here, while 96 after 512 frees
        // the old target and builds another.
        if (s == dimensione && texture) return true;
        liberaBersaglio();
        QOpenGLFunctions* f = contesto->functions();
        f->glGenTextures(1, &texture);
        f->glBindTexture(GL_TEXTURE_2D, texture);
        f->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, s.width(), s.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        f->glBindTexture(GL_TEXTURE_2D, 0);
        f->glGenFramebuffers(1, &fbo);
        f->glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        f->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        const bool completo = f->glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        f->glBindFramebuffer(GL_FRAMEBUFFER, contesto->defaultFramebufferObject());
        if (!completo) return false;
        dimensione = s;
        // The render target only refers to the texture without owning it, so deleting it stays
        // with `liberaBersaglio`.
        finestra->setRenderTarget(QQuickRenderTarget::fromOpenGLTexture(texture, s));
        return true;
    }

    // One frame driven by hand, since no render loop serves this window. Items are polished before
    // `sync` copies their state to the scene graph, and `endFrame` submits the work that `scatta`
    // then reads.
    void fotogramma() {
        controllo->polishItems();
        controllo->beginFrame();
        controllo->sync();
        controllo->render();
        controllo->endFrame();
    }
};

// Every failure returns early and shows up only through `pronto`. `iniziali` is set while the root
// object is being created, so required properties are satisfied.
StudioFoto::StudioFoto(const QUrl& qml, const QVariantMap& iniziali) : d(new Dati) {
    QSurfaceFormat formato = QSurfaceFormat::defaultFormat();
    formato.setAlphaBufferSize(8);
    formato.setDepthBufferSize(24);
    formato.setStencilBufferSize(8);
    d->contesto = std::make_unique<QOpenGLContext>();
    d->contesto->setFormat(formato);
    if (!d->contesto->create()) {
        d->contesto.reset();
        return;
    }
    d->superficie = std::make_unique<QOffscreenSurface>();
    // The format the context really got, which may differ from the one requested; the surface has
    // to match it.
    d->superficie->setFormat(d->contesto->format());
    d->superficie->create();
    if (!d->superficie->isValid() || !d->contesto->makeCurrent(d->superficie.get())) {
        d->contesto.reset();
        return;
    }
    d->controllo = std::make_unique<QQuickRenderControl>();
    d->finestra = std::make_unique<QQuickWindow>(d->controllo.get());
    // Pixels no item covers keep alpha 0, which the ball and coin pictures test at a corner to
    // recognise a real render.
    d->finestra->setColor(Qt::transparent);
    // Must precede `initialize`, or Qt Quick would set up a graphics device of its own instead of
    // adopting this context.
    d->finestra->setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(d->contesto.get()));
    if (!d->controllo->initialize()) {
        d->contesto.reset();
        return;
    }
    d->motore = std::make_unique<QQmlEngine>();
    QQmlComponent componente(d->motore.get(), qml);
    QObject* oggetto = componente.createWithInitialProperties(iniziali);
    auto* item = qobject_cast<QQuickItem*>(oggetto);
    // Reached when the QML fails to load or its root is not an item; deleting a null object does
    // nothing.
    if (!item) {
        for (const QQmlError& e : componente.errors()) std::fprintf(stderr, "%s\n", qPrintable(e.toString()));
        delete oggetto;
        return;
    }
    d->radice.reset(item);
    // Sets the visual parent only: `radice` still owns the item.
    item->setParentItem(d->finestra->contentItem());
}

// The scene goes first, while its window and engine still exist, then the GL objects with their
// context current. The surface and context are not reset here, so they outlast everything that
// draws with them.
StudioFoto::~StudioFoto() {
    if (!d->contesto) return;
    d->radice.reset();
    d->contesto->makeCurrent(d->superficie.get());
    d->liberaBersaglio();
    d->finestra.reset();
    d->controllo.reset();
    d->motore.reset();
}

bool StudioFoto::pronto() const { return d->contesto && d->radice; }

QQuickItem* StudioFoto::radice() const { return d->radice.get(); }

// Renders one frame and reads it back; empty when the studio is not ready, the size is empty or a
// graphics step fails.
std::optional<QImage> StudioFoto::scatta(QSize dimensione) {
    if (!pronto() || dimensione.isEmpty()) return std::nullopt;
    if (!d->contesto->makeCurrent(d->superficie.get()) || !d->bersaglio(dimensione)) return std::nullopt;
    d->finestra->setGeometry(0, 0, dimensione.width(), dimensione.height());
    d->finestra->contentItem()->setSize(dimensione);
    d->radice->setSize(dimensione);
    d->fotogramma();
    // Rendering may leave another context current, and the calls below go straight to GL.
    d->contesto->makeCurrent(d->superficie.get());
    QImage img(dimensione, QImage::Format_RGBA8888_Premultiplied);
    QOpenGLFunctions* f = d->contesto->functions();
    f->glBindFramebuffer(GL_FRAMEBUFFER, d->fbo);
    // Four bytes a pixel keep each row a multiple of four, as QImage lays them out: 3 pixels take
    // 12 bytes, with no padding.
    f->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    f->glReadPixels(0, 0, dimensione.width(), dimensione.height(), GL_RGBA, GL_UNSIGNED_BYTE, img.bits());
    f->glBindFramebuffer(GL_FRAMEBUFFER, d->contesto->defaultFramebufferObject());
    if (f->glGetError() != GL_NO_ERROR) return std::nullopt;
    // OpenGL keeps the bottom row first.
    return std::move(img).mirrored();  // in place: no second copy of a large picture
}

namespace riposoStudio {

namespace {

// `libera` tells whether it let anything go. The guarded pointer turns null if the application
// deletes the timer first.
struct Voce {
    std::function<bool()> libera;
    QPointer<QTimer> timer;
};

std::map<const void*, Voce>& voci() {
    static std::map<const void*, Voce> v;
    return v;
}

void restituisci() {
#if defined(__GLIBC__)
    // The scene's pictures and buffers were large; without this most of the freed memory
    // would stay in the process's heap.
    malloc_trim(0);
#endif
}

}  // namespace

// Registering the same key again replaces the callback and keeps its timer.
void registra(const void* chi, std::function<bool()> libera) { voci()[chi].libera = std::move(libera); }

void cancella(const void* chi) {
    auto it = voci().find(chi);
    if (it == voci().end()) return;
    if (it->second.timer && QCoreApplication::instance()) delete it->second.timer;
    voci().erase(it);
}

// Lets the other studios go before a new one is built, so their memory is not held together. A
// callback must not erase entries here, as the loop is walking the map.
void primaDiCostruire(const void* chi) {
    // The studios belong to the GUI thread: only there are the others let go.
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) return;
    bool liberato = false;
    for (auto& [altro, voce] : voci())
        if (altro != chi && voce.libera()) liberato = true;
    if (liberato) restituisci();
}

// Starts the idle countdown of a registered studio; an unknown key is ignored.
void riposa(const void* chi) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return;
    auto it = voci().find(chi);
    if (it == voci().end()) return;
    Voce& voce = it->second;
    // The timer belongs to the application, so it goes before the platform does.
    if (!voce.timer) {
        voce.timer = new QTimer(app);
        voce.timer->setSingleShot(true);
        voce.timer->setInterval(attesa);
        // Captures the key, not the entry, which may have been erased by the time the timer fires.
        QObject::connect(voce.timer, &QTimer::timeout, voce.timer, [chi] {
            auto i = voci().find(chi);
            if (i != voci().end() && i->second.libera()) restituisci();
        });
    }
    // Starting a running timer restarts it, so each use postpones the release by a full `attesa`.
    // Being single-shot, it does not retry a refused release until the next call.
    voce.timer->start();
}

}  // namespace riposoStudio
