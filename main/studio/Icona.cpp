// The icon's still life, its photograph, the gilt icon and the e-mail strip.
#include "Icona.h"

#include <QDir>
#include <QFile>
#include <QPainterPath>
#include <cmath>
#include <cstdio>

#include "Ambiente.h"
#include "Disegni.h"
#include "Geometria.h"
#include "Maglie.h"
#include "Negozio.h"
#include "ScenaTavolo.h"
#include "Stecche.h"
#include "StudioFoto.h"
#include "Tavolo.h"

namespace {

double variabile(const char* nome, double predefinito) { return Ambiente::numeroDa(nome).value_or(predefinito); }

// Cameras and lights in Qt Quick 3D look along their own -Z, so +Z is turned along `da - a`: the
// object placed at `da` then faces `a`. The two points must differ.
QQuaternion verso(QVector3D da, QVector3D a) {
    return QQuaternion::fromDirection(da - a, QVector3D(0, 1, 0));
}

// Strokes the icon's rounded square inset by `inset`.
void bordo(QPainter& p, double inset, double raggio, double tratto, const QBrush& pennello) {
    // A stroke is centred on its path, so half of `tratto` falls on each side of the inset line.
    // Filling the stroke's outline lets a gradient run across the whole icon.
    QPainterPath forma;
    forma.addRoundedRect(QRectF(100 + inset, 100 + inset, 824 - 2 * inset, 824 - 2 * inset), raggio, raggio);
    QPainterPathStroker s;
    s.setWidth(tratto);
    p.fillPath(s.createStroke(forma), pennello);
}

// Callers pass a null image for a picture that could not be made, so a failed render and a failed
// write end in the same message and the same false.
bool scrivi(const QImage& img, const QString& file) {
    if (!img.isNull() && img.save(file, "PNG")) return true;
    std::fprintf(stderr, "immagine non scritta: %s\n", qPrintable(file));
    return false;
}

}  // namespace

namespace Icona {

// Drawing coordinates are 1024 by 512, doubled by the scale to fill the picture. The two discs sit
// half a width apart, at 256 and 768.
QImage pallaV() {
    return Disegni::immagine(2048, 1024, [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(2, 2);
        p.fillRect(QRectF(0, 0, 1024, 512), Disegni::colore(0.045, 0.045, 0.055));
        p.setPen(Qt::NoPen);
        p.setBrush(Disegni::colore(0.97, 0.95, 0.9));
        for (const double cx : {256.0, 768.0}) {
            p.drawEllipse(QPointF(cx, 256), 122, 122);
            Disegni::scrivi(p, QStringLiteral("V"), QPointF(cx, 256), 172, Disegni::colore(0.07, 0.07, 0.09), true);
        }
    });
}

// Builds the whole scene anew at each call, photographs it once and gives nothing if the studio,
// the frame or the check for a flat picture fails. The defaults of the PV_IC_ settings make the
// standard composition.
std::optional<QImage> foto(int lato) {
    const double R = Costanti::R;
    // Parent of the textures, geometries and cue pieces below. It is declared before `studio`, so
    // it is destroyed after it: the scene goes first and never shows objects already deleted.
    QObject proprietario;

    // Cloth, balls and their places.
    const Terna verde = ScenaTavolo::vivace({0.03, 0.46, 0.25}, 0.95);
    auto* panno = new TextureDisegnata(Disegni::panno(verde), &proprietario);
    auto* geoPanno = new Geometria(Maglie::piano(3, 3), &proprietario);
    auto* geoPalla = new Geometria(Maglie::sfera(R, 128), &proprietario);
    // The product acts from right to left: a quarter turn about y, then the tilt about x, then the
    // turn about y. The settings are in radians and the call wants degrees, so the default tilt of
    // -0.5 is about -29 degrees.
    const QQuaternion giroV = QQuaternion::fromAxisAndAngle(0, 1, 0, float(variabile("PV_IC_GIRO", 0.1) * 180 / M_PI)) *
                              QQuaternion::fromAxisAndAngle(1, 0, 0, float(variabile("PV_IC_PIEGA", -0.5) * 180 / M_PI)) *
                              QQuaternion::fromAxisAndAngle(0, 1, 0, -90);
    auto palla = [&](const QImage& tex, QVector3D pos, QQuaternion giro) {
        return QVariantMap{{"texture", QVariant::fromValue<QObject*>(new TextureDisegnata(tex, &proprietario))},
                           {"posizione", pos},
                           {"rotazione", giro}};
    };
    const float r = float(R);
    // The centres lie one radius high. The two numbered balls stand behind the V ball, about 2.34
    // and 2.38 radii from it; any distance under 2 would make the balls cut into each other.
    const QVariantList palle{
        palla(pallaV(), {0, r, 0}, giroV),
        palla(Disegni::palla(1), {-1.55f * r, r, -1.75f * r},
              QQuaternion(0.82774878f, -0.13853878f, -0.49101344f, 0.23354816f)),
        palla(Disegni::palla(3), {1.5f * r, r, -1.85f * r},
              QQuaternion(0.51499975f, -0.20956193f, -0.82071096f, 0.13150102f)),
    };

    // The cue: the catalogue cue of PV_IC_STECCA, else the first.
    const std::string idStecca(Ambiente::testo("PV_IC_STECCA").value_or("asso"));
    // Starting from the first cue covers an unknown id, but the catalogue must not be empty.
    const Stecca* stecca = &Negozio::stecche().front();
    for (const Stecca& s : Negozio::stecche())
        if (s.id == idStecca) stecca = &s;
    const QList<QObject*> pezzi =
        Stecche::nodo(std::vector<uint32_t>(stecca->colori.begin(), stecca->colori.end()), &proprietario);
    // `az` is an angle in radians from +x towards +z. The default 1.18 gives about (0.38, 0.93) in
    // x and z, so the cue points mostly towards the camera's side and a little to the right.
    const double az = variabile("PV_IC_AZ", 1.18);
    const QVector3D d = QVector3D(float(std::cos(az)), float(variabile("PV_IC_SU", 0.02)), float(std::sin(az))).normalized();
    // The cue's origin lies 1.5 radii along `d` from a point just under the V ball's centre, which
    // leaves about half a radius to the ball's surface.
    const QVector3D posStecca = QVector3D(0, 0.95f * r, 0) + float(variabile("PV_IC_STACCO", 1.5) * R) * d;
    const QQuaternion giroStecca = QQuaternion::rotationTo(QVector3D(1, 0, 0), d);
    // Scales only the two axes across the cue; its length stays as it is.
    const float spessore = float(variabile("PV_IC_SCALA", 0.8));

    // Lights and camera.
    const QVector3D chiave(-0.35f, 0.9f, 0.45f), riempi(0.6f, 0.35f, -0.5f);
    // `D` is the camera's distance from a point 0.4 R high above the origin and `A` its elevation
    // in radians. With 0.25 and 0.36 the camera is about 0.088 above that point and 0.234 in front
    // of it.
    const double D = variabile("PV_IC_DIST", 0.25), A = variabile("PV_IC_ALTO", 0.36);
    const QVector3D camera(0.006f, float(0.4 * R + D * std::sin(A)), float(D * std::cos(A)));
    const QVector3D mira(0.004f, float(variabile("PV_IC_MIRA", 0.78) * R), -0.25f * r);

    // QFile wants the ":/" form of a resource path, while the scene gets the same file as a
    // "qrc:/" URL. The drawn environment is passed whether or not the file exists.
    const bool hdr = QFile::exists(QStringLiteral(":/Materiali/warm_bar.hdr"));
    const bool normale = QFile::exists(QStringLiteral(":/Materiali/velour_velvet_nor_gl.jpg"));
    // Qt Quick 3D wants brighter lights than the photographic intensities suggest.
    const double luce = variabile("PV_IC_LUCE", 1500) / 1000 * 2;

    // The studio rather than a hidden window's grab: where frames are drawn on the main
    // thread, a window that was never shown is not among the ones the render loop draws,
    // and grabbing it gives nothing once the loop's graphics are up.
    StudioFoto studio(QUrl(QStringLiteral("qrc:/Icona/Icona.qml")),
                      {
                          {"lato", lato},
                          {"panno", QVariant::fromValue<QObject*>(panno)},
                          {"palle", palle},
                          {"geoPalla", QVariant::fromValue<QObject*>(geoPalla)},
                          {"geoPanno", QVariant::fromValue<QObject*>(geoPanno)},
                          {"pezzi", QVariant::fromValue(pezzi)},
                          {"posStecca", posStecca},
                          {"giroStecca", giroStecca},
                          {"scalaStecca", QVector3D(1, spessore, spessore)},
                          {"ambiente", QVariant::fromValue<QObject*>(new TextureDisegnata(Disegni::ambiente(), &proprietario))},
                          {"ambienteFile", hdr ? QStringLiteral("qrc:/Materiali/warm_bar.hdr") : QString()},
                          {"normaleFile", normale ? QStringLiteral("qrc:/Materiali/velour_velvet_nor_gl.jpg") : QString()},
                          {"luminosita", variabile("PV_IC_AMB", 0.85)},
                          {"esposizione", variabile("PV_IC_ESP", 0.15)},
                          {"leggero", QVariant::fromValue<QObject*>(new AmbienteLeggero(&proprietario))},
                          {"chiave", luce},
                          {"posChiave", chiave},
                          {"giroChiave", verso(chiave, {0, 0, 0})},
                          {"posRiempi", riempi},
                          {"giroRiempi", verso(riempi, {0, r, 0})},
                          {"posCamera", camera},
                          {"giroCamera", verso(camera, mira)},
                      });
    if (!studio.pronto()) {
        std::fprintf(stderr, "foto dell'icona: lo studio non si prepara (nessun contesto OpenGL o scena non caricata)\n");
        return std::nullopt;
    }
    const auto img = studio.scatta(QSize(lato, lato));
    if (!img) {
        std::fprintf(stderr, "foto dell'icona: il fotogramma di %d pixel di lato non si legge\n", lato);
        return std::nullopt;
    }
    // A platform without a renderer hands back one flat colour: no photograph.
    if (img->pixelColor(lato / 2, lato / 2) == img->pixelColor(lato / 2, lato / 2 + lato / 8)) {
        // The pixels compared are the centre and one an eighth of the side lower: (512, 512) and
        // (512, 640) for a side of 1024.
        std::fprintf(stderr, "foto dell'icona: il fotogramma è di un solo colore\n");
        return std::nullopt;
    }
    return img;
}

// Paints from the bottom up: shadow, green ground, photograph, gloss, gold rim, dark inner line.
// Here y grows upwards, so 924 is the top edge of the square and 100 the bottom.
QImage componi(const QImage& foto) {
    return Disegni::immagine(1024, 1024, [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF quadro(100, 100, 824, 824);
        QPainterPath forma;
        forma.addRoundedRect(quadro, 186, 186);
        // The shadow below: a soft fall-off built from nested, fading outlines.
        for (int i = 26; i >= 0; i -= 2) {
            // Fourteen outlines, from 26 units out down to 0, each more opaque than the one
            // before. The corner radius grows with the offset to keep them parallel. Near the rim
            // only a few overlap, further in all of them do, and that makes the fall-off.
            QPainterPath alone;
            alone.addRoundedRect(quadro.adjusted(-i, -i, i, i).translated(0, -12), 186 + i, 186 + i);
            p.fillPath(alone, QColor::fromRgbF(0, 0, 0, float(0.45 / 14 * (1 - i / 28.0))));
        }
        p.fillPath(forma, Disegni::colore(0.02, 0.12, 0.07));
        // The clip keeps the photograph and the gloss inside the rounded square. It is lifted
        // before the rims are stroked.
        p.save();
        p.setClipPath(forma);
        // The photograph stands upright in the y-up space.
        p.save();
        // Maps y to 1024 - y. The square from 100 to 924 lands on itself, so the photograph is
        // turned over without moving.
        p.translate(0, 1024);
        p.scale(1, -1);
        p.drawImage(QRectF(100, 100, 824, 824), foto);
        p.restore();
        // The gloss fades from the top edge to nothing at 560. Below that the gradient goes on
        // with its last, transparent stop, so filling the whole square adds nothing there.
        QLinearGradient lucido(QPointF(512, 924), QPointF(512, 560));
        lucido.setColorAt(0, QColor::fromRgbF(1, 1, 1, 0.16f));
        lucido.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0));
        p.fillRect(quadro, lucido);
        p.restore();
        QLinearGradient oro(QPointF(512, 924), QPointF(512, 100));
        oro.setColorAt(0, Disegni::colore(1, 0.95, 0.68));
        oro.setColorAt(0.5, Disegni::colore(0.93, 0.7, 0.22));
        oro.setColorAt(1, Disegni::colore(0.52, 0.33, 0.07));
        // Inset 6 with width 12 covers exactly the outer 12 units of the square. The dark line,
        // 1.5 wide at 12.5, covers 11.75 to 13.25 and so straddles the gold's inner edge; it must
        // be painted after it.
        bordo(p, 6, 180, 12, oro);
        bordo(p, 12.5, 174, 1.5, QColor::fromRgbF(0, 0, 0, 0.35f));
    });
}

std::optional<QImage> completa() {
    const auto f = foto(1024);
    if (!f) return std::nullopt;
    return componi(*f);
}

std::optional<QImage> striscia(const QImage& foto) {
    const double lato = foto.height();
    // The cut is given in fractions of the height, so it frames the same part at any size. For a
    // side of 2400 it starts at row 312 and is 1008 rows high.
    const QRect taglio(0, int(std::lround(variabile("PV_ST_SU", 0.13) * lato)), foto.width(),
                       int(std::lround(variabile("PV_ST_ALTA", 0.42) * lato)));
    // Copying beyond an image's edge would pad the strip with empty pixels instead of failing, so
    // a cut that does not fit is refused. An empty photograph ends here too, as its cut has no
    // height.
    if (taglio.height() <= 0 || taglio.top() < 0 || !foto.rect().contains(taglio)) return std::nullopt;
    return foto.copy(taglio);
}

bool salva(const QString& cartella) {
    const QString file = QDir(cartella).filePath(QStringLiteral("icona-1024.png"));
    const auto icona = completa();
    return scrivi(icona ? *icona : QImage(), file);
}

// Cuts the bare photograph, without the rim and shadow of `componi`, and takes it at 2400 pixels
// because the strip keeps the full width.
bool salvaStriscia(const QString& cartella) {
    const QString file = QDir(cartella).filePath(QStringLiteral("striscia-email.png"));
    const auto f = foto(2400);
    const auto s = f ? striscia(*f) : std::nullopt;
    return scrivi(s ? *s : QImage(), file);
}

}  // namespace Icona
