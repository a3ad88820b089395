// Table photographs: bundle, else a render of the hidden studio scene.
#include "FotoTavoli.h"

#include <QDir>
#include <QHash>
#include <QPainterPath>
#include <cmath>
#include <cstdio>

#include "Disegni.h"
#include "Generatore.h"
#include "Mondo.h"
#include "ScenaTavolo.h"
#include "StudioFoto.h"
#include "Tavolo.h"

namespace {

// The photograph is rendered at twice its size and reduced: smooth edges even where the
// renderer spares multisampling.
constexpr int sovra = 2;

// The studio: a scene of its own under a fixed camera, never shown on screen, made
// when a photograph is asked for and let go when it has stood idle (a second table scene
// with all its pictures is not worth keeping for a few photographs).
struct Studio {
    std::unique_ptr<ScenaTavolo> scena;
    std::unique_ptr<StudioFoto> foto;
    ~Studio() { foto.reset(); }  // the view goes before the scene it shows
};

void disponiRack(ScenaTavolo& scena) {
    // The same seed for every picture: every theme shows the same rack.
    Generatore casuale(3);
    scena.preparaPalle(Mondo::rastrelliera(casuale));
}

StudioAlBisogno<Studio>& studio() {
    static StudioAlBisogno<Studio> s([] {
        auto st = std::make_unique<Studio>();
        st->scena = std::make_unique<ScenaTavolo>();
        disponiRack(*st->scena);
        st->scena->nascondiGuida();
        st->scena->nascondiStecca();
        st->scena->manoBianca()->setVisibile(false);
        const QVector3D occhio(-0.15f, 0.4f, 0.42f), mira(0.66f, -0.04f, -0.05f);
        st->foto = std::make_unique<StudioFoto>(
            QUrl(QStringLiteral("qrc:/qt-project.org/imports/Brontavia/Studio/FotoTavolo.qml")),
            QVariantMap{{"scena", QVariant::fromValue(st->scena.get())},
                        {"posCamera", occhio},
                        {"giroCamera", QQuaternion::fromDirection(occhio - mira, QVector3D(0, 1, 0))}});
        return st;
    });
    return s;
}

// A picture of one flat colour (or none) is what a platform without a renderer gives.
bool sembraFoto(const QImage& img) {
    if (img.isNull()) return false;
    const QRgb primo = img.pixel(0, 0);
    for (int y = 0; y < img.height(); y += 5)
        for (int x = 0; x < img.width(); x += 5)
            if (img.pixel(x, y) != primo) return true;
    return false;
}

// The edges fall off into shadow, as in a photograph of the table under its lamp.
void vignetta(QImage& img) {
    QPainter p(&img);
    const QPointF centro(img.width() / 2.0, img.height() * 0.45);
    QRadialGradient ombra(centro, std::hypot(img.width(), img.height()) * 0.55);
    ombra.setColorAt(0, QColor(0, 0, 0, 0));
    ombra.setColorAt(0.55, QColor(0, 0, 0, 0));
    ombra.setColorAt(1, QColor(0, 0, 0, 150));
    p.fillRect(img.rect(), ombra);
}

QColor tinta(Terna c) { return Disegni::colore(c[0], c[1], c[2]); }

// Where nothing renders: the table seen from above, with its rack, on the carpet.
QImage disegnata(const Tema& t) {
    QImage img(FotoTavoli::larghezza, FotoTavoli::altezza, QImage::Format_RGBA8888_Premultiplied);
    img.fill(tinta(ScenaTavolo::coloreTappeto(t.panno)));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double L = Costanti::L(), W = Costanti::H();
    const double k = 600 / (L + 0.3);
    const QPointF c(FotoTavoli::larghezza / 2.0, FotoTavoli::altezza / 2.0);
    auto punto = [&](double x, double y) { return c + QPointF(x * k, -y * k); };
    const double bordo = 0.15;
    const QRectF legno(punto(-L / 2 - bordo, W / 2 + bordo), punto(L / 2 + bordo, -W / 2 - bordo));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(legno.translated(0, 10), 22, 22);
    QLinearGradient venatura(legno.topLeft(), legno.bottomLeft());
    venatura.setColorAt(0, tinta(t.legno).lighter(135));
    venatura.setColorAt(1, tinta(t.legno).darker(130));
    p.setBrush(venatura);
    p.drawRoundedRect(legno, 22, 22);
    const QRectF panno(punto(-L / 2, W / 2), punto(L / 2, -W / 2));
    QRadialGradient luce(panno.center(), panno.width() * 0.6);
    luce.setColorAt(0, tinta(t.panno).lighter(120));
    luce.setColorAt(1, tinta(t.panno).darker(125));
    p.setBrush(luce);
    p.drawRect(panno);
    p.setBrush(QColor(8, 8, 8));
    for (const double x : {-L / 2, 0.0, L / 2})
        for (const double y : {-W / 2, W / 2}) p.drawEllipse(punto(x, y), 0.06 * k, 0.06 * k);
    Generatore casuale(3);
    const Mondo m = Mondo::rastrelliera(casuale);
    for (const Palla& b : m.palle) {
        const QPointF q = punto(b.p.x, b.p.y);
        const double r = Costanti::R * k;
        const QColor col = b.numero == 0 ? Disegni::colore(0.96, 0.95, 0.9) : Disegni::colorePalla(b.numero);
        QRadialGradient g(q + QPointF(-0.3 * r, -0.3 * r), 1.3 * r);
        g.setColorAt(0, col.lighter(140));
        g.setColorAt(1, col.darker(160));
        p.setBrush(g);
        p.drawEllipse(q, r, r);
    }
    return img;
}

}  // namespace

namespace FotoTavoli {

int temaValido(int tema) { return tema >= 0 && tema < int(Tema::tutti().size()) ? tema : 0; }

std::optional<QImage> fotografa(int tema) {
    return studio().usa([&](Studio& s) -> std::optional<QImage> {
        if (!s.foto->pronto()) return std::nullopt;
        s.scena->cambiaTema(Tema::tutti()[size_t(temaValido(tema))]);
        disponiRack(*s.scena);
        const auto grande = s.foto->scatta(QSize(sovra * larghezza, sovra * altezza));
        if (!grande || !sembraFoto(*grande)) return std::nullopt;
        QImage foto = grande->scaled(larghezza, altezza, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        vignetta(foto);
        return foto;
    });
}

QImage immagine(int tema) {
    static QHash<int, QImage> cache;
    const int i = temaValido(tema);
    if (auto it = cache.constFind(i); it != cache.constEnd()) return it.value();
    const QImage pronta(QStringLiteral(":/Tavoli/tavolo-%1.jpg").arg(i));
    if (!pronta.isNull()) {
        cache.insert(i, pronta);
        return pronta;
    }
    if (auto foto = fotografa(i)) return *foto;
    return disegnata(Tema::tutti()[size_t(i)]);
}

bool salvaTutte(const QString& cartella) {
    bool tutte = true;
    for (int i = 0; i < int(Tema::tutti().size()); ++i) {
        const QString file = QDir(cartella).filePath(QStringLiteral("tavolo-%1.jpg").arg(i));
        const auto foto = fotografa(i);
        if (!foto || !foto->convertToFormat(QImage::Format_RGB32).save(file, "JPEG", 88)) {
            std::fprintf(stderr, "immagine non scritta: %s\n", qPrintable(file));
            tutte = false;
        }
    }
    return tutte;
}

}  // namespace FotoTavoli
