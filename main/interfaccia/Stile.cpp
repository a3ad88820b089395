#include "Stile.h"

#include <QFontDatabase>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <mutex>

#include "Disegni.h"

// The resolution at which Qt turns a point size into pixels (QtGui exports it).
Q_GUI_EXPORT int qt_defaultDpiY();

namespace Stile {

QColor rgb(double r, double g, double b, double a) { return QColor::fromRgbF(float(r), float(g), float(b), float(a)); }

// Each palette colour is made once, thread-safely, on its first use.
const QColor& inchiostro() { static const QColor c = rgb(0.055, 0.10, 0.14); return c; }
const QColor& pannello() { static const QColor c = rgb(0.09, 0.15, 0.22); return c; }
const QColor& pannelloChiaro() { static const QColor c = rgb(0.13, 0.21, 0.30); return c; }
const QColor& oro() { static const QColor c = rgb(0.95, 0.71, 0.20); return c; }
const QColor& oroScuro() { static const QColor c = rgb(0.70, 0.47, 0.08); return c; }
const QColor& crema() { static const QColor c = rgb(0.96, 0.94, 0.89); return c; }
const QColor& grigio() { static const QColor c = rgb(0.62, 0.68, 0.74); return c; }
const QColor& rosso() { static const QColor c = rgb(0.88, 0.28, 0.23); return c; }
const QColor& verde() { static const QColor c = rgb(0.16, 0.62, 0.34); return c; }

namespace {

// The one family of the kit, Noto Sans: its condensed black face for titles and four
// upright weights for text. Its figures are of equal width by default.
const QString famiglia = QStringLiteral("Noto Sans");

struct Carattere {
    const char* file;
    QFont::Weight peso;
    QFont::Stretch larghezza;
};
constexpr Carattere caratteri[] = {
    {":/Font/NotoSans-CondensedBlack.ttf", QFont::Black, QFont::Condensed},
    {":/Font/NotoSans-Regular.ttf", QFont::Normal, QFont::Unstretched},
    {":/Font/NotoSans-Medium.ttf", QFont::Medium, QFont::Unstretched},
    {":/Font/NotoSans-SemiBold.ttf", QFont::DemiBold, QFont::Unstretched},
    {":/Font/NotoSans-Bold.ttf", QFont::Bold, QFont::Unstretched},
};

QFont faccia(double punti, QFont::Weight peso, QFont::Stretch larghezza) {
    caricaCaratteri();
    QFont f(famiglia);
    // Sizes are layout points, which Qt Quick draws as logical pixels.
    f.setPointSizeF((punti > 0 ? punti : 1) * 72.0 / qt_defaultDpiY());
    f.setWeight(peso);
    f.setStretch(larghezza);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

}  // namespace

void caricaCaratteri() {
    static std::once_flag fatto;
    std::call_once(fatto, [] {
        // A face that cannot be read leaves the system's nearest one in its place.
        for (const auto& c : caratteri) QFontDatabase::addApplicationFont(QString::fromLatin1(c.file));
    });
}

QFont titolo(double punti) { return faccia(punti, QFont::Black, QFont::Condensed); }

QFont inPixel(const QFont& f) {
    QFont p(f);
    if (f.pointSizeF() > 0) p.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pointSizeF() * qt_defaultDpiY() / 72.0))));
    return p;
}

QFont testo(double punti, const QString& peso) {
    if (peso == QLatin1String("Regular")) return faccia(punti, QFont::Normal, QFont::Unstretched);
    if (peso == QLatin1String("Medium")) return faccia(punti, QFont::Medium, QFont::Unstretched);
    if (peso == QLatin1String("Bold")) return faccia(punti, QFont::Bold, QFont::Unstretched);
    return faccia(punti, QFont::DemiBold, QFont::Unstretched);
}

QColor colore(uint32_t c) {
    return rgb(((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
}

QColor coloreTema(const Tema& tema) { return rgb(tema.panno[0], tema.panno[1], tema.panno[2]); }

QColor colorePalla(long long numero) { return Disegni::colorePalla(numero); }

QColor coloreRarita(Rarita r) {
    switch (r) {
    case Rarita::rara: return rgb(0.25, 0.66, 1.0);
    case Rarita::epica: return rgb(1.0, 0.45, 0.22);
    case Rarita::leggendaria: return rgb(1.0, 0.80, 0.25);
    case Rarita::comune: break;
    }
    return rgb(0.62, 0.68, 0.74);
}

QString numero(long long n) {
    static const QLocale italiano(QLocale::Italian, QLocale::Italy);
    return italiano.toString(n);
}

}  // namespace Stile
