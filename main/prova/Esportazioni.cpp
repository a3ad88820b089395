/*
 * Renders the game's artwork off screen and writes it to a folder as PNG files. `esporta` picks
 * the job from the scenario and turns its outcome into an exit status. The web kit goes through a
 * QML studio that is set up anew for each view, while the cue sheet is painted directly; both end
 * in `salvaPng`, which reports on stderr what it could not write. One failed picture does not stop
 * the rest of the web kit or the cue sheet, but it makes the whole result false.
 */
#include "Esportazioni.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <QUrl>
#include <cmath>
#include <cstdio>
#include <vector>

#include "FotoScrigno.h"
#include "FotoStecca.h"
#include "FotoTavoli.h"
#include "Icona.h"
#include "Negozio.h"
#include "Palle3D.h"
#include "Premi.h"
#include "RifaiTutte.h"
#include "ScenaTavolo.h"
#include "Stile.h"
#include "StudioFoto.h"

namespace Prova {

namespace {

// Views are rendered at three pixels per point.
constexpr double scalaViste = 3;

void nonScritto(const QString& percorso) {
    std::fprintf(stderr, "immagine non scritta: %s\n", qPrintable(percorso));
}

// Every painted figure under `item` paints at `scala` pixels per point: a figure's texture
// is otherwise the size of its item and would be blown up, blurred, by the view's scale.
void nitido(QQuickItem* item, double scala) {
    if (auto* tela = qobject_cast<QQuickPaintedItem*>(item)) {
        // Includes the item's own scale, which would otherwise enlarge the texture. Rounding up
        // avoids a texture smaller than the area it covers.
        const QSizeF lati = tela->size() * tela->scale();
        tela->setTextureSize(QSize(static_cast<int>(std::ceil(lati.width() * scala)),
                                   static_cast<int>(std::ceil(lati.height() * scala))));
    }
    // Goes on below painted items too, since they can contain others.
    for (QQuickItem* figlio : item->childItems()) nitido(figlio, scala);
}

// One view of the kit, as the "foto-web" studio lays it out: its kind and what it shows.
struct Vista {
    QString nome;
    QString tipo;
    int grado = 0;
    QString stecca{};
};

// The one list of studio views, used both for the export and for `nomiWeb`, so the names and the
// files agree.
std::vector<Vista> visteWeb() {
    std::vector<Vista> v;
    v.push_back({QStringLiteral("diamante"), QStringLiteral("diamante")});
    // Four pictures, for grades 0 to 3.
    for (int g = 0; g <= 3; ++g) v.push_back({QStringLiteral("trofeo-%1").arg(g), QStringLiteral("trofeo"), g});
    for (const Stecca& s : Negozio::stecche())
        v.push_back({QStringLiteral("pezzo-") + QString::fromStdString(s.id), QStringLiteral("pezzo"), 0,
                     QString::fromStdString(s.id)});
    v.push_back({QStringLiteral("avatar-prova"), QStringLiteral("avatar")});
    return v;
}

bool esportaWeb(const QString& cartella) {
    // In each of these chains the save stands to the left of `&&`, so it runs even after an
    // earlier failure.
    bool tutto = salvaPng(Premi::moneta(), cartella, QStringLiteral("moneta"));

    StudioFoto studio(QUrl(QStringLiteral("qrc:/Prova/FotoWeb.qml")), {});
    for (const Vista& v : visteWeb()) {
        // Stays empty when the studio is not ready; the null image then makes `salvaPng` report
        // the file and return false.
        std::optional<QImage> foto;
        if (studio.pronto()) {
            QQuickItem* radice = studio.radice();
            radice->setProperty("tipo", v.tipo);
            radice->setProperty("grado", v.grado);
            radice->setProperty("idStecca", v.stecca);
            // Read after the properties are set, because the size can depend on what the view
            // shows.
            const QSizeF lati = radice->property("lati").toSizeF();
            const QSize pixel(static_cast<int>(std::lround(lati.width() * scalaViste)),
                              static_cast<int>(std::lround(lati.height() * scalaViste)));
            // A first frame lays the view out and sizes its figures; the second is the picture.
            studio.scatta(pixel);
            // Must come between the two shots: the figures have their sizes only after the first,
            // and the new texture sizes show only in the second.
            nitido(radice, scalaViste);
            foto = studio.scatta(pixel);
        }
        tutto = salvaPng(foto.value_or(QImage()), cartella, v.nome) && tutto;
    }

    for (int numero : {8, 9}) {
        const QString chiave = QStringLiteral("grande%1").arg(numero);
        // The key is also part of the file name: "grande8" becomes "palla-grande8", one of the
        // names `nomiWeb` lists by hand.
        const QImage palla = Palle3D::immagine({{numero, 0, 0, 0}}, 512, chiave, false);
        tutto = salvaPng(palla, cartella, QStringLiteral("palla-") + chiave) && tutto;
    }
    return tutto;
}

bool esportaStecche(const QString& cartella) {
    bool tutto = Stecche::salvaTutte(cartella);
    return salvaPng(foglioStecche(), cartella, QStringLiteral("stecche")) && tutto;
}

}  // namespace

// The folder must already exist, since opening a file does not create it. A null image is refused
// before the file is opened, so an older picture of that name is not truncated.
bool salvaPng(const QImage& immagine, const QString& cartella, const QString& nome) {
    const QString percorso = cartella + QStringLiteral("/") + nome + QStringLiteral(".png");
    if (immagine.isNull()) {
        nonScritto(percorso);
        return false;
    }
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !immagine.save(&file, "PNG")) {
        nonScritto(percorso);
        return false;
    }
    return true;
}

QStringList nomiWeb() {
    QStringList n{QStringLiteral("moneta")};
    for (const Vista& v : visteWeb()) n << v.nome;
    // These two, like "moneta", are not studio views and have to be kept in step with
    // `esportaWeb`.
    n << QStringLiteral("palla-grande8") << QStringLiteral("palla-grande9");
    return n;
}

QImage foglioStecche(double scala) {
    const auto& stecche = Negozio::stecche();
    const int n = static_cast<int>(stecche.size());
    // In points, before scaling: each cue takes a row of 62, so ten cues at scale 2 make an image
    // of 2000 by 1240 pixels.
    constexpr double riga = 62, larghezza = 1000;
    QImage foglio(static_cast<int>(std::lround(larghezza * scala)), static_cast<int>(std::lround(n * riga * scala)),
                  QImage::Format_RGBA8888_Premultiplied);
    foglio.fill(QColor::fromRgbF(0.12f, 0.12f, 0.12f, 1));
    QPainter p(&foglio);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    // From here on all coordinates are in points, whatever the scale.
    p.scale(scala, scala);
    QFont carattere = Stile::testo(12, QStringLiteral("Regular"));
    // Fixes the height in pixels of the scaled painter, so the text does not depend on the
    // screen's resolution.
    carattere.setPixelSize(12);
    p.setFont(carattere);
    p.setPen(Qt::white);
    const QFontMetricsF metriche(carattere);
    for (int i = 0; i < n; ++i) {
        const Stecca& s = stecche[static_cast<size_t>(i)];
        // The rows count from the top here (y downwards): the first cue is the top row.
        const double alto = i * riga;
        const std::vector<uint32_t> colori(s.colori.begin(), s.colori.end());
        // The cue ends 4 points above the row's bottom edge, which puts its top about 5.24 points
        // below the row's top.
        p.drawImage(QRectF(150, alto + 62 - 4 - 52.758620689655174, 850, 52.758620689655174), Stecche::immagine(colori));
        // The name's box stands 22 points above the row's bottom edge.
        p.drawText(QPointF(6, alto + 62 - 22 - metriche.descent()), QString::fromStdString(s.nome));
    }
    // The painter is still in scope at the return, so painting is ended before the image is handed
    // back.
    p.end();
    return foglio;
}

// Returns 0 for success and 1 for failure. Without a folder, the scenarios that need one do
// nothing and count as successful, as does a scenario with no export.
int esporta(Scenario s, const std::optional<QString>& cartella) {
    bool tutto = true;
    switch (s) {
    case Scenario::fotoTavoli:
        if (cartella) tutto = FotoTavoli::salvaTutte(*cartella);
        break;
    case Scenario::icona:
        if (cartella) {
            tutto = Icona::salva(*cartella);
            tutto = Icona::salvaStriscia(*cartella) && tutto;
        }
        break;
    case Scenario::fotoScrignoApertura:
        if (cartella) tutto = Scrigno3D::salvaFotogrammi(*cartella);
        break;
    case Scenario::fotoWeb:
        if (cartella) tutto = esportaWeb(*cartella);
        break;
    case Scenario::fotoImmagini:
        // The prepared pictures write themselves into the folder while they are made.
        tutto = ImmaginiPronte::rifaiTutte();
        break;
    case Scenario::fotoStecche:
        if (cartella) tutto = esportaStecche(*cartella);
        break;
    default:
        break;
    }
    return tutto ? 0 : 1;
}

}  // namespace Prova
