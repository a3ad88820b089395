// Portraits from the bundle or the resource folder, and the face of a name.
#include "Ritratti.h"

#include <QHash>
#include <vector>

#include "Ambiente.h"

namespace Ritratti {

namespace {

// The match is exact and case-sensitive, found by a linear scan of the catalogue.
bool nelCatalogo(const QString& id) {
    const std::string testo = id.toStdString();
    for (const Volto& v : Negozio::volti())
        if (v.id == testo) return true;
    return false;
}

QImage cerca(const QString& id) {
    // An id from outside the catalogue never becomes part of a path.
    if (!nelCatalogo(id)) return {};
    QImage img(QStringLiteral(":/Immagini/volti/") + id + QStringLiteral(".png"));
    if (!img.isNull()) return img;
    if (const auto radice = Ambiente::testo("PV_RISORSE")) {
        img.load(QString::fromUtf8(radice->data(), qsizetype(radice->size())) + QStringLiteral("/Immagini/volti/") +
                 id + QStringLiteral(".png"));
        if (!img.isNull()) return img;
    }
    return {};
}

}  // namespace

QImage immagine(const QString& id) {
    static QHash<QString, QImage> pronti;
    // Blank pictures are kept as well, so an id that found no file is not searched for again, even
    // if the file appears later.
    if (auto it = pronti.constFind(id); it != pronti.constEnd()) return it.value();
    QImage img = cerca(id);
    if (img.isNull()) {
        img = QImage(8, 8, QImage::Format_RGBA8888_Premultiplied);
        img.fill(Qt::transparent);
    }
    pronti.insert(id, img);
    return img;
}

const Volto& diNome(const QString& nome) {
    static const std::vector<const Volto*> candidati = [] {
        std::vector<const Volto*> c;
        for (const Volto& v : Negozio::volti())
            if (!v.siCompra()) c.push_back(&v);
        return c;
    }();
    // A polynomial hash over code points, kept below 65536: "A" gives 31 × 7 + 65 = 282, so with
    // ten candidates the face at index 2. Adding or removing an unsold face moves names to other
    // faces, and the modulo needs at least one candidate.
    uint32_t h = 7;
    for (const uint v : nome.toUcs4()) h = (31 * h + v) % 65536;
    return *candidati[h % candidati.size()];
}

}  // namespace Ritratti
