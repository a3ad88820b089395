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

// The studio and the chest it shows. It lives to the end of the process: torn down after
// the application, its graphics would outlive their platform.
struct Studio {
    StudioFoto* foto = nullptr;
    Modello* scrigno = nullptr;
};

Studio& studio() {
    static Studio s = [] {
        Studio st;
        st.scrigno = new Modello(TipoScrigno::legno);
        st.foto = new StudioFoto(QUrl(QStringLiteral("qrc:/qt-project.org/imports/Brontavia/Scrigno/FotoScrigno.qml")),
                                 {{"scrigno", QVariant::fromValue(st.scrigno)}});
        return st;
    }();
    return s;
}

// A chest of that kind on the studio's stage; the previous one goes.
Modello* inScena(TipoScrigno tipo) {
    Studio& s = studio();
    if (!s.foto->pronto()) return nullptr;
    auto* nuovo = new Modello(tipo);
    s.foto->radice()->setProperty("scrigno", QVariant::fromValue(nuovo));
    delete s.scrigno;
    s.scrigno = nuovo;
    return nuovo;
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

std::optional<QImage> scatta(QSize dimensione) {
    auto img = studio().foto->scatta(dimensione * sovra);
    if (!img || !sembraFoto(*img)) return std::nullopt;
    return img->scaled(dimensione, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

QImage fotografa(TipoScrigno tipo, int lato) {
    Modello* m = inScena(tipo);
    if (!m || lato < 1) return {};
    m->puntaCamera(QVector3D(0.8f, 1.42f, 2.95f), QVector3D(0, 0.42f, 0));
    return scatta(QSize(lato, lato)).value_or(QImage());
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
    for (const TipoScrigno tipo : tipoScrigno::tutti) {
        Modello* m = inScena(tipo);
        if (m) m->preparaMonete();
        for (int i = 0; i <= n; ++i) {
            const QString nome = dir.filePath(QString::asprintf("scrigno-%d-%02d.png", tipoScrigno::raw(tipo), i));
            std::optional<QImage> img;
            if (m) {
                m->impostaFotogramma(i / fps);
                img = scatta(QSize(700, 500));
            }
            if (!img || !img->save(nome, "PNG")) {
                std::fprintf(stderr, "fotogramma dello scrigno non scritto: %s\n", qPrintable(nome));
                riuscita = false;
            }
        }
    }
    return riuscita;
}

void installa() { impostaFotografo([](TipoScrigno t, int lato) { return fotografa(t, lato); }); }

}  // namespace Scrigno3D
