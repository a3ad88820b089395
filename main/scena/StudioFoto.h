#pragma once
// A hidden photographic studio: one QML scene kept loaded on its own graphics context
// (Qt Quick render control, an off-screen surface and a texture), photographed as often
// as needed. Unlike grabbing a hidden window, which builds and tears down the whole
// renderer for every picture, the studio compiles its shaders once: a series of
// pictures of one kind (balls, cues, tables) costs one start-up and then a frame each.
#include <QImage>
#include <QSize>
#include <QUrl>
#include <QVariantMap>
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
