// The gold coin: a 3D render of a thin metal disc, made once (or shipped ready-made).
#include "Premi.h"

#include <QFile>
#include <QPainterPath>
#include <QQuaternion>
#include <cmath>

#include "Disegni.h"
#include "Geometria.h"
#include "ImmaginiPronte.h"
#include "Maglie.h"
#include "Materiale.h"
#include "StudioFoto.h"

namespace {

constexpr int segmenti = 72;
constexpr double raggio = 1, alto = 0.18;

// The turn of a light standing at `da` and shining at the origin.
QQuaternion verso(QVector3D da) { return QQuaternion::fromDirection(da, QVector3D(0, 1, 0)); }

QImage rendi() {
    QObject proprietario;
    // The face picture stands upright once the coin is tilted towards the camera.
    auto* latoBordo = new Geometria(Maglie::fianco(raggio, alto, segmenti), &proprietario);
    auto* latoSopra = new Geometria(Maglie::disco(raggio, alto / 2, true, true, segmenti), &proprietario);
    auto* latoSotto = new Geometria(Maglie::disco(raggio, -alto / 2, false, true, segmenti), &proprietario);
    auto* conio = new TextureDisegnata(Materiali::facciaMoneta(), &proprietario);
    auto* ambiente = new TextureDisegnata(Disegni::ambiente(), &proprietario);
    const bool hdr = QFile::exists(QStringLiteral(":/Materiali/warm_bar.hdr"));
    // The studio rather than a hidden window's grab: where frames are drawn on the main
    // thread, a window that was never shown is not among the ones the render loop draws,
    // and grabbing it gives nothing once the loop's graphics are up.
    StudioFoto studio(QUrl(QStringLiteral("qrc:/Premi/Moneta.qml")),
                      {{"bordo", QVariant::fromValue<QObject*>(latoBordo)},
                       {"sopra", QVariant::fromValue<QObject*>(latoSopra)},
                       {"sotto", QVariant::fromValue<QObject*>(latoSotto)},
                       {"faccia", QVariant::fromValue<QObject*>(conio)},
                       {"ambiente", QVariant::fromValue<QObject*>(ambiente)},
                       {"ambienteFile", hdr ? QStringLiteral("qrc:/Materiali/warm_bar.hdr") : QString()},
                       {"esposizione", hdr ? 2.6 : 2.2},
                       {"leggero", QVariant::fromValue<QObject*>(new AmbienteLeggero(&proprietario))},
                       {"luce1", QVariant::fromValue(verso(QVector3D(-2, 3, 4)))},
                       {"luce2", QVariant::fromValue(verso(QVector3D(3, -1, 3)))}});
    const std::optional<QImage> foto = studio.scatta(QSize(256, 256));
    if (!foto) return {};
    QImage img = *foto;
    img = img.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    // A platform without a renderer hands back a flat picture: clear corners and a lit
    // centre show that the coin was really drawn.
    const QColor centro = img.pixelColor(128, 128);
    if (img.pixelColor(1, 1).alpha() != 0 || centro.alpha() == 0 || centro.red() == 0) return {};
    return img;
}

// Where no 3D rendering is possible: the coin's face seen straight on, with a rim.
QImage disegnata() {
    return Disegni::immagine(256, 256, [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const QRectF tutto(14, 14, 228, 228);
        p.setBrush(Materiali::nscol(0.62, 0.42, 0.1));
        p.drawEllipse(tutto.translated(0, -6));
        QPainterPath disco;
        disco.addEllipse(tutto);
        p.setClipPath(disco);
        p.drawImage(tutto, Materiali::facciaMoneta());
    });
}

}  // namespace

const QImage& Premi::moneta() {
    // From the bundle when it carries the picture (no studio at start), else rendered.
    static const QImage immagine = ImmaginiPronte::prendi(QStringLiteral("moneta"), [] {
        QImage img = rendi();
        return img.isNull() ? disegnata() : img;
    });
    return immagine;
}
