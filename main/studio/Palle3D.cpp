// Ball pictures: memory, then the prepared pictures (bundle), then an off-screen render.
#include "Palle3D.h"

#include <QFile>
#include <QHash>
#include <QQuaternion>
#include <QQuickItem>
#include <algorithm>
#include <bit>
#include <cmath>

#include "Disegni.h"
#include "Geometria.h"
#include "ImmaginiPronte.h"
#include "Materiale.h"
#include "Maglie.h"
#include "Nodo3D.h"
#include "StudioFoto.h"

namespace {

QQuaternion giro(float x, float y, float z, double radianti) {
    return QQuaternion::fromAxisAndAngle(x, y, z, float(radianti * 180 / M_PI));
}

// The studio of the ball pictures, with the lighting it owns: its shaders are compiled
// once for every picture asked of it together.
using Studio = StudioConOggetti;

StudioAlBisogno<Studio>& studio() {
    static StudioAlBisogno<Studio> s([] {
        auto st = std::make_unique<Studio>();
        const bool hdr = QFile::exists(QStringLiteral(":/Materiali/warm_bar.hdr"));
        auto verso = [](QVector3D da) { return QQuaternion::fromDirection(da, QVector3D(0, 1, 0)); };
        st->foto = std::make_unique<StudioFoto>(
            QUrl(QStringLiteral("qrc:/Palle3D/Palle3D.qml")),
            QVariantMap{
                {"lato", 512},
                {"palle", QVariant::fromValue(QList<QObject*>())},
                {"ambiente", QVariant::fromValue<QObject*>(new TextureDisegnata(Disegni::ambiente(), &st->proprietario))},
                {"ambienteFile", hdr ? QStringLiteral("qrc:/Materiali/warm_bar.hdr") : QString()},
                {"leggero", QVariant::fromValue<QObject*>(new AmbienteLeggero(&st->proprietario))},
                {"posCamera", QVector3D(0, 0, 10)},
                {"giroChiave", verso(QVector3D(-2, 4, 4))},
                {"giroRiempi", verso(QVector3D(4, 1, -2))},
            });
        return st;
    });
    return s;
}

QImage rendi(const std::vector<Palle3D::Posa>& palle, int lato, bool biancaLiscia) {
    return studio().usa([&](Studio& st) -> QImage {
        StudioFoto& s = *st.foto;
        if (!s.pronto()) return {};
        // Each ball its own mesh and texture: the renderer loses what a destroyed model shared.
        QObject proprietario;
        QList<QObject*> elenco;
        float minX = 0, maxX = 0, minY = 0, maxY = 0;
        for (size_t i = 0; i < palle.size(); ++i) {
            const Palle3D::Posa& b = palle[i];
            minX = i ? std::min(minX, b.x) : b.x, maxX = i ? std::max(maxX, b.x) : b.x;
            minY = i ? std::min(minY, b.y) : b.y, maxY = i ? std::max(maxY, b.y) : b.y;
        }
        // The ball textures as fine as the picture shows them: the texture's width wraps
        // the whole sphere, about π ball diameters of the picture (the full 2048 for a
        // single large ball, a few hundred for a rack in a small picture).
        const double diametro = 2.0 * lato / (std::max(maxX - minX, maxY - minY) + 2.3);
        const int larghezza = std::clamp(int(std::bit_ceil(unsigned(std::ceil(M_PI * diametro)))), 256, 2048);
        for (size_t i = 0; i < palle.size(); ++i) {
            const Palle3D::Posa& b = palle[i];
            auto* nodo = new NodoPalla(b.numero, TextureDisegnata::preparata(Disegni::palla(b.numero, larghezza)),
                                       Maglie::sfera(1, 96), &proprietario);
            nodo->setPosizione(QVector3D(b.x, b.y, b.z));
            nodo->setRotazione(b.numero == 0 ? (biancaLiscia ? giro(0, 1, 0, M_PI) : QQuaternion())
                                             : giro(0, 1, 0, 0.25 - 0.35 * double(i)) * giro(1, 0, 0, -0.18) *
                                                   giro(0, 1, 0, -M_PI / 2));
            elenco.append(nodo);
        }
        // One ball diameter and a margin of 0.3 across half the 26-degree field of view.
        const float distanza = (std::max(maxX - minX, maxY - minY) + 2.3f) * 0.5f / 0.23086818f;
        s.radice()->setProperty("lato", lato);
        s.radice()->setProperty("palle", QVariant::fromValue(elenco));
        s.radice()->setProperty("posCamera", QVector3D((minX + maxX) / 2, (minY + maxY) / 2, distanza));
        const std::optional<QImage> foto = s.scatta(QSize(lato, lato));
        // The balls go with this call: the studio lets go of them first.
        s.radice()->setProperty("palle", QVariant::fromValue(QList<QObject*>()));
        if (!foto) return {};
        const QImage& img = *foto;
        // A platform without a renderer hands back a flat picture: a render has clear
        // corners and some ball in it.
        if (img.pixelColor(0, 0).alpha() != 0) return {};
        for (int y = 0; y < lato; ++y)
            for (int x = 0; x < lato; ++x)
                if (img.pixelColor(x, y).alpha() == 255) return img;
        return {};
    });
}

// Where no 3D rendering is possible: each ball as a shaded disc with its number.
QImage disegnata(const std::vector<Palle3D::Posa>& palle, int lato) {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (size_t i = 0; i < palle.size(); ++i) {
        minX = i ? std::min(minX, palle[i].x) : palle[i].x, maxX = i ? std::max(maxX, palle[i].x) : palle[i].x;
        minY = i ? std::min(minY, palle[i].y) : palle[i].y, maxY = i ? std::max(maxY, palle[i].y) : palle[i].y;
    }
    const double campo = std::max(maxX - minX, maxY - minY) + 2.3, k = lato / campo;
    std::vector<Palle3D::Posa> ordine = palle;
    std::stable_sort(ordine.begin(), ordine.end(), [](const auto& a, const auto& b) { return a.z < b.z; });
    return Disegni::immagine(lato, lato, [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        for (const Palle3D::Posa& b : ordine) {
            const QPointF c(lato / 2.0 + (b.x - (minX + maxX) / 2) * k, lato / 2.0 + (b.y - (minY + maxY) / 2) * k);
            const double r = k * 0.98;
            const QColor tinta = b.numero == 0 ? Disegni::colore(0.96, 0.95, 0.9) : Disegni::colorePalla(b.numero);
            QRadialGradient luce(c + QPointF(-0.35 * r, 0.4 * r), 1.5 * r);
            luce.setColorAt(0, tinta.lighter(135));
            luce.setColorAt(0.55, tinta);
            luce.setColorAt(1, tinta.darker(260));
            p.setPen(Qt::NoPen);
            p.setBrush(luce);
            p.drawEllipse(c, r, r);
            if (b.numero > 8) {
                // Striped balls: white caps above and below the band.
                QPainterPath sfera, fascia;
                sfera.addEllipse(c, r, r);
                fascia.addRect(QRectF(c.x() - r, c.y() - 0.55 * r, 2 * r, 1.1 * r));
                QRadialGradient bianco(c + QPointF(-0.35 * r, 0.4 * r), 1.5 * r);
                bianco.setColorAt(0, Qt::white);
                bianco.setColorAt(1, Disegni::colore(0.55, 0.55, 0.52));
                p.fillPath(sfera.subtracted(fascia), bianco);
            }
            if (b.numero > 0) {
                p.setBrush(Disegni::colore(0.97, 0.96, 0.92));
                p.drawEllipse(c, 0.45 * r, 0.45 * r);
                Disegni::scrivi(p, QString::number(b.numero), c, 0.5 * r, Disegni::colore(0.08, 0.08, 0.1), true);
            }
            // The gloss of the varnish.
            QRadialGradient lucido(c + QPointF(-0.4 * r, 0.45 * r), 0.35 * r);
            lucido.setColorAt(0, QColor::fromRgbF(1, 1, 1, 0.7f));
            lucido.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0));
            p.setBrush(lucido);
            p.drawEllipse(c, r, r);
        }
    });
}

}  // namespace

namespace Palle3D {

QImage immagine(const std::vector<Posa>& palle, int lato, const QString& chiave, bool biancaLiscia) {
    static QHash<QString, QImage> cache;
    if (auto it = cache.constFind(chiave); it != cache.constEnd()) return it.value();
    const QImage img = ImmaginiPronte::prendi(QStringLiteral("palle-") + chiave, [&] {
        QImage fatta = rendi(palle, lato, biancaLiscia);
        return fatta.isNull() ? disegnata(palle, lato) : fatta;
    });
    cache.insert(chiave, img);
    return img;
}

const QImage& otto() {
    static const QImage img = immagine({{8, 0, 0, 0}}, 512, QStringLiteral("otto"), false);
    return img;
}

const QImage& bianca() {
    static const QImage img = immagine({{0, 0, 0, 0}}, 512, QStringLiteral("bianca"), false);
    return img;
}

const QImage& coppia() {
    static const QImage img =
        immagine({{1, -1.05f, 0.15f, 0}, {11, 1.05f, -0.15f, -0.6f}}, 512, QStringLiteral("coppia"), false);
    return img;
}

QImage mini(int numero) {
    return immagine({{numero, 0, 0, 0}}, 96, QStringLiteral("mini") + QString::number(numero), false);
}

}  // namespace Palle3D
