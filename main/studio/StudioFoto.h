#pragma once
// A hidden photographic studio: one QML scene kept loaded on its own graphics context
// (Qt Quick render control, an off-screen surface and a texture), photographed as often
// as needed. Unlike grabbing a hidden window, which builds and tears down the whole
// renderer for every picture, the studio compiles its shaders once: a series of
// pictures of one kind (balls, cues, tables) costs one start-up and then a frame each.
#include <QImage>
#include <QObject>
#include <QSize>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class QQuickItem;

class StudioFoto {
public:
    /// Loads `qml` with its initial (required) properties. Where there is no OpenGL
    /// context to be had (a headless platform) or the QML cannot be loaded, the studio is
    /// not ready and takes no pictures; the QML errors go to standard error.
    StudioFoto(const QUrl& qml, const QVariantMap& iniziali);
    ~StudioFoto();
    StudioFoto(const StudioFoto&) = delete;
    StudioFoto& operator=(const StudioFoto&) = delete;

    bool pronto() const;
    /// The scene's root item, whose properties the caller may change between pictures.
    QQuickItem* radice() const;
    /// One frame of the scene at `dimensione` pixels, premultiplied RGBA, top row first;
    /// absent when the studio is not ready or the frame cannot be read back.
    std::optional<QImage> scatta(QSize dimensione);

private:
    struct Dati;
    std::unique_ptr<Dati> d;
};

namespace riposoStudio {
/// How long a studio stands idle before it goes, in milliseconds.
inline constexpr int attesa = 400;
/// Enters `chi` among the studios made on demand: `libera` lets its studio go unless it is
/// in use, and says whether it did.
void registra(const void* chi, std::function<bool()> libera);
void cancella(const void* chi);
/// Before a studio is made, every other one standing idle goes: studios are big, and the
/// pictures asked for together at the start come from several of them.
void primaDiCostruire(const void* chi);
/// (Re)starts the idle time of `chi`; at its end its studio goes unless it is in use.
void riposa(const void* chi);
}  // namespace riposoStudio

/// A studio with the objects it was handed at its making (textures, lights), which go
/// with it.
struct StudioConOggetti {
    QObject proprietario;
    std::unique_ptr<StudioFoto> foto;
};

/// A studio made when a picture is first asked of it and let go once it has stood idle
/// for a moment, or as soon as another studio is needed. Each studio holds a graphics
/// context, a scene and its render targets: tens of megabytes that a program showing its
/// pictures from the cache no longer needs, and that would add up if every kind of picture
/// kept its own. `T` is the studio with what it shows; its destructor lets go of all of
/// it. Without an event loop (or once the application has gone) the last studio made
/// simply stays to the end of the process.
template <class T>
class StudioAlBisogno {
public:
    using Fabbrica = std::function<std::unique_ptr<T>()>;
    explicit StudioAlBisogno(Fabbrica fabbrica) : m_fabbrica(std::move(fabbrica)) {
        riposoStudio::registra(this, [this] {
            if (m_inUso > 0 || !m_studio) return false;
            m_studio.reset();
            return true;
        });
    }
    StudioAlBisogno(const StudioAlBisogno&) = delete;
    StudioAlBisogno& operator=(const StudioAlBisogno&) = delete;
    // At the end of the process the platform may already be gone: a studio still there
    // is left to the system rather than torn down after it.
    ~StudioAlBisogno() {
        riposoStudio::cancella(this);
        (void)m_studio.release();
    }

    /// Runs `f` on the studio, made first if it is not there, and returns what `f` returns.
    template <class F>
    auto usa(F&& f) {
        if (!m_studio) {
            riposoStudio::primaDiCostruire(this);
            m_studio = m_fabbrica();
        }
        struct InUso {
            StudioAlBisogno& s;
            explicit InUso(StudioAlBisogno& s) : s(s) { ++s.m_inUso; }
            ~InUso() {
                --s.m_inUso;
                riposoStudio::riposa(&s);
            }
        } inUso(*this);
        return f(*m_studio);
    }
    /// Whether the studio is there now.
    bool presente() const { return m_studio != nullptr; }

private:
    Fabbrica m_fabbrica;
    std::unique_ptr<T> m_studio;
    int m_inUso = 0;
};
