// The cue's wide picture: memory, bundle, or an off-screen render of the 3D cue.
#include "FotoStecca.h"

#include <QDir>
#include <QHash>
#include <QPainterPath>
#include <QQuaternion>
#include <QQuickItem>
#include <cstdio>

#include "Ambiente.h"
#include "Disegni.h"
#include "Negozio.h"
#include "ScenaTavolo.h"
#include "Stecche.h"
#include "StudioFoto.h"

namespace {

// The studio of the cue pictures, with its lighting picture: its shaders are compiled
// once for every picture asked of it together.
using Studio = StudioConOggetti;

// The static is set up on the first call and then shared by every cue picture. The lambda is the
// recipe for the studio: environment textures, light and a scene whose "pezzi" list starts empty,
// because `rendi` puts in the pieces of one cue at a time.
StudioAlBisogno<Studio>& studio() {
    static StudioAlBisogno<Studio> s([] {
        auto st = std::make_unique<Studio>();
        auto* ambiente = new TextureDisegnata(Disegni::ambiente(), &st->proprietario);
        // The light shines from (0.3, 2, 2) at the origin.
        const QQuaternion luce = QQuaternion::fromDirection(QVector3D(0.3f, 2, 2), QVector3D(0, 1, 0));
        st->foto = std::make_unique<StudioFoto>(
            QUrl(QStringLiteral("qrc:/qt-project.org/imports/Brontavia/Studio/FotoStecca.qml")),
            QVariantMap{{"pezzi", QVariant::fromValue(QList<QObject*>())},
                        {"ambiente", QVariant::fromValue<QObject*>(ambiente)},
                        {"leggero", QVariant::fromValue<QObject*>(new AmbienteLeggero(&st->proprietario))},
                        {"luce", QVariant::fromValue(luce)}});
        return st;
    });
    return s;
}

// Photographs one cue and gives a null image in three cases: the studio is not ready, the shot
// yields nothing, or the shot is one flat colour. `immagine` then turns to the drawn cue, while
// `salvaTutte` counts a failure.
QImage rendi(const std::vector<uint32_t>& colori) {
    return studio().usa([&](Studio& st) -> QImage {
        StudioFoto& s = *st.foto;
        if (!s.pronto()) return {};
        QObject proprietario;
        s.radice()->setProperty("pezzi", QVariant::fromValue(Stecche::nodo(colori, &proprietario)));
        const std::optional<QImage> img = s.scatta(QSize(2900, 180));
        // The cue's pieces go with this call: the studio lets go of them first.
        s.radice()->setProperty("pezzi", QVariant::fromValue(QList<QObject*>()));
        // Tested only after the list has been emptied, so a failed shot lets go of the pieces as
        // well.
        if (!img) return {};
        // A platform without a renderer hands back one flat colour: no picture.
        if (img->pixel(1450, 90) == img->pixel(0, 0)) return {};
        return *img;
    });
}

// Where no 3D rendering is possible: the cue's own textures laid along its outline.
QImage disegnata(const std::vector<uint32_t>& lista) {
    // The next line reads c[2], so the list must hold at least three colours by then.
    const std::vector<uint32_t> c = Stecche::completa(lista, 3);
    const QImage fusto = Stecche::acero(c[2]), calcio = Stecche::trama(c, Stecche::livello(c));
    return Disegni::immagine(2900, 180, [&](QPainter& p) {
        // A stretch of the cue from `da` to `a`, with radius r0 at its start and r1 at its end.
        // Each stretch begins at the position and radius where the one before ended, so the
        // outline has no gaps or steps. A null `figura` means a plain fill with `tinta`.
        struct Tratto { double da, a, r0, r1; QColor tinta; const QImage* figura; };
        const QColor metallo = Stecche::metallo(Stecche::livello(c)).second;
        const Tratto tratti[] = {
            {0, 0.01, 0.0058, 0.0062, Disegni::colore(0.18, 0.42, 0.78), nullptr},
            {0.01, 0.032, 0.0062, 0.0064, Disegni::colore(0.96, 0.96, 0.96), nullptr},
            {0.032, 0.8, 0.0064, 0.0068, Qt::white, &fusto},
            {0.8, 0.825, 0.0068, 0.01, metallo, nullptr},
            {0.825, 1.4, 0.01, 0.0112, Qt::white, &calcio},
            {1.4, 1.45, 0.0112, 0.0146, Disegni::colore(0.04, 0.04, 0.04), nullptr},
        };
        // At 2000 pixels a unit the length 1.45 fills the 2900 pixels of width. Thickness is
        // exaggerated 2.6 times: the widest radius, 0.0146, becomes about 76 pixels and still fits
        // in the 90 on each side of the axis.
        const double k = 2000, y = 90, spesso = 2.6;
        for (const Tratto& t : tratti) {
            QPainterPath sagoma;
            sagoma.moveTo(t.da * k, y - t.r0 * spesso * k);
            sagoma.lineTo(t.a * k, y - t.r1 * spesso * k);
            sagoma.lineTo(t.a * k, y + t.r1 * spesso * k);
            sagoma.lineTo(t.da * k, y + t.r0 * spesso * k);
            sagoma.closeSubpath();
            if (t.figura) {
                // The clip trims the rectangular texture to the tapering outline; restoring
                // afterwards drops both clip and rotation before the next stretch.
                p.save();
                p.setClipPath(sagoma);
                // The texture runs along the cue: its top edge at the segment's start.
                const QRectF r = sagoma.boundingRect();
                // With the origin at (left, bottom) and a turn of -90, the picture's x runs
                // towards smaller y and its y towards larger x. Its width is therefore the
                // stretch's height, and its height the stretch's length: 1536 pixels for 0.032 to
                // 0.8.
                p.translate(r.left(), r.bottom());
                p.rotate(-90);
                p.drawImage(QRectF(0, 0, r.height(), r.width()), *t.figura);
                p.restore();
            } else {
                p.fillPath(sagoma, t.tinta);
            }
        }
    });
}

}  // namespace

QImage Stecche::immagine(const std::vector<uint32_t>& colori) {
    // Whatever is found first is kept, the drawn fallback included, so a cue that failed to render
    // is not tried again in this run.
    static QHash<QString, QImage> cache;
    const QString chiave = QString::fromStdString(Stecche::chiave(colori));
    if (auto it = cache.find(chiave); it != cache.end()) return it.value();
    const bool esporta = Ambiente::testo("PV_PROVA").value_or("") == "foto-stecche";
    if (!esporta) {
        for (const Stecca& s : Negozio::stecche()) {
            // The four-iterator form also compares lengths: a list that merely begins like a
            // catalogue cue does not match.
            if (!std::equal(s.colori.begin(), s.colori.end(), colori.begin(), colori.end())) continue;
            const QImage img(QStringLiteral(":/Stecche/") + QString::fromStdString(s.id) + QStringLiteral(".png"));
            if (!img.isNull()) {
                cache.insert(chiave, img);
                return img;
            }
            // The matching cue has no readable bundle picture, so the search ends and the cue is
            // rendered.
            break;
        }
    }
    QImage img = rendi(colori);
    if (img.isNull()) img = disegnata(colori);
    cache.insert(chiave, img);
    return img;
}

// Calls `rendi` directly, so neither a cached picture nor the flat drawing can end up in an
// export. One failure does not stop the others. The folder must already exist, since saving does
// not create it.
bool Stecche::salvaTutte(const QString& cartella) {
    bool tutte = true;
    for (const Stecca& s : Negozio::stecche()) {
        const QString file = QDir(cartella).filePath(QString::fromStdString(s.id) + QStringLiteral(".png"));
        const QImage img = rendi(std::vector<uint32_t>(s.colori.begin(), s.colori.end()));
        if (img.isNull() || !img.save(file, "PNG")) {
            std::fprintf(stderr, "immagine non scritta: %s\n", qPrintable(file));
            tutte = false;
        }
    }
    return tutte;
}
