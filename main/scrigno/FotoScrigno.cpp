// The chest's photographs: one studio for the whole program.
#include "FotoScrigno.h"

#include <QDir>
#include <QQuickItem>
#include <cmath>
#include <cstdio>

#include "ModelloScrigno.h"
#include "Scrigno3D.h"
#include "StudioFoto.h"

namespace Scrigno3D {

namespace {

// The picture is rendered at twice its size and reduced: smooth edges even where the
// renderer spares multisampling.
constexpr int sovra = 2;

// The studio and the chest it shows, made when a picture is asked for and let go when it
// has stood idle.
struct Studio {
    std::unique_ptr<StudioFoto> foto;
    std::unique_ptr<Modello> scrigno;
    ~Studio() { foto.reset(); }  // the view goes before the chest it shows
};

StudioAlBisogno<Studio>& studio() {
    static StudioAlBisogno<Studio> s([] {
        auto st = std::make_unique<Studio>();
        st->scrigno = std::make_unique<Modello>(TipoScrigno::legno);
        st->foto = std::make_unique<StudioFoto>(
            QUrl(QStringLiteral("qrc:/qt-project.org/imports/Brontavia/Scrigno/FotoScrigno.qml")),
            QVariantMap{{"scrigno", QVariant::fromValue(st->scrigno.get())}});
        return st;
    });
    return s;
}

// A chest of that kind on the studio's stage; the previous one goes.
Modello* inScena(Studio& s, TipoScrigno tipo) {
    if (!s.foto->pronto()) return nullptr;
    auto nuovo = std::make_unique<Modello>(tipo);
    s.foto->radice()->setProperty("scrigno", QVariant::fromValue(nuovo.get()));
    s.scrigno = std::move(nuovo);
    return s.scrigno.get();
}

// A picture of one flat colour (or none) is what a platform without a renderer gives.
bool sembraFoto(const QImage& img) {
    if (img.isNull()) return false;
    const QRgb primo = img.pixel(0, 0);
    for (int y = 0; y < img.height(); y += 4)
        for (int x = 0; x < img.width(); x += 4)
            if (img.pixel(x, y) != primo) return true;
    return false;
}

std::optional<QImage> scatta(Studio& s, QSize dimensione) {
    auto img = s.foto->scatta(dimensione * sovra);
    if (!img || !sembraFoto(*img)) return std::nullopt;
    return img->scaled(dimensione, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

QImage fotografa(TipoScrigno tipo, int lato) {
    if (lato < 1) return {};
    return studio().usa([&](Studio& s) -> QImage {
        Modello* m = inScena(s, tipo);
        if (!m) return {};
        m->puntaCamera(QVector3D(0.8f, 1.42f, 2.95f), QVector3D(0, 0.42f, 0));
        return scatta(s, QSize(lato, lato)).value_or(QImage());
    });
}

bool salvaFotogrammi(const QString& cartella, double fps, double durata) {
    const double prodotto = fps * durata;
    if (!std::isfinite(prodotto) || prodotto < 0 || !std::isfinite(fps) || fps <= 0) {
        std::fprintf(stderr, "fotogrammi dello scrigno: %g al secondo per %g s non si possono esportare\n", fps, durata);
        return false;
    }
    const int n = int(prodotto);
    bool riuscita = true;
    const QDir dir(cartella);
    for (const TipoScrigno tipo : tipoScrigno::tutti) studio().usa([&](Studio& s) {
        Modello* m = inScena(s, tipo);
        if (m) m->preparaMonete();
        for (int i = 0; i <= n; ++i) {
            const QString nome = dir.filePath(QString::asprintf("scrigno-%d-%02d.png", tipoScrigno::raw(tipo), i));
            std::optional<QImage> img;
            if (m) {
                m->impostaFotogramma(i / fps);
                img = scatta(s, QSize(700, 500));
            }
            if (!img || !img->save(nome, "PNG")) {
                std::fprintf(stderr, "fotogramma dello scrigno non scritto: %s\n", qPrintable(nome));
                riuscita = false;
            }
        }
    });
    return riuscita;
}

void installa() { impostaFotografo([](TipoScrigno t, int lato) { return fotografa(t, lato); }); }

}  // namespace Scrigno3D
