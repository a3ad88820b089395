/*
 * Turns sizes, progress values, names and times into the plain numbers that views draw with. No
 * result depends on an earlier call. The avatar colour rests on a hash of the name, and the two
 * spring functions use the same frequency and damping terms, so a duration fits the curve only
 * when both get the same arguments.
 */
#include "Conti.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Conti {

Tela tela(double larghezza, double altezza) {
    // A space of 2480 × 1050 gives min(2, 1.5) = 1.5 and a canvas of about 1653 × 700: the spare
    // width widens the canvas. At the 0.5 floor the canvas falls below the design size: 310 × 175
    // gives 620 × 350.
    const double s = std::max(std::min(larghezza / telaLarghezza, altezza / telaAltezza), 0.5);
    return {s, QSizeF(larghezza / s, altezza / s)};
}

int segmentiAccesi(double valore) {
    int n = 0;
    for (int i = 0; i < 5; ++i)
        if (valore > i) ++n;
    return n;
}

double larghezzaRiempimento(double valore, double larghezza, double altezza) {
    // Not a number has to be caught first, since clamp would pass it through.
    const double f = std::isnan(valore) ? 0 : std::clamp(valore, 0.0, 1.0);
    return std::max(larghezza * f, altezza);
}

bool riempimentoVisibile(double valore) { return valore > 0.001; }

QString iniziali(const QString& nome) {
    QString fuori;
    int prese = 0;
    for (const QString& pezzo : nome.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Read as a whole code point, so a letter stored as a surrogate pair is not cut in half.
        const uint primo = pezzo.toUcs4().value(0);
        // A skipped word does not use up one of the two places: "7 anna bo" gives "AB".
        if (!QChar::isLetter(primo)) continue;
        fuori += QString::fromUcs4(reinterpret_cast<const char32_t*>(&primo), 1);
        if (++prese == 2) break;
    }
    return fuori.isEmpty() ? QStringLiteral("?") : fuori.toUpper();
}

int tintaAvatar(const QString& nome) {
    static constexpr std::array<int, 10> tinte{2, 16, 30, 44, 95, 130, 160, 180, 198, 212};
    uint32_t h = 0;
    // "AB" gives 65 · 31 + 66 = 2081, whose last digit 1 picks hue 16. An empty name keeps h at 0
    // and gets hue 2.
    for (const uint s : nome.toUcs4()) h = (h * 31 + s) % 65536;
    return tinte[h % 10];
}

QColor coloreAvatar(const QString& nome) {
    return QColor::fromHsvF(float(tintaAvatar(nome) / 360.0), 0.66f, 0.62f, 1.0f);
}

double bordoVolto(double lato) { return std::max(0.045 * lato, 2.0); }

double barraLivello(double progresso) { return std::max(progresso, 0.04) * 120; }

namespace {
// Within 0.5 % of the end: a critically damped spring gets there after ω·t = 7.43013,
// where (1 + ω·t)·e^(−ω·t) = 0.005.
constexpr double quasiFermo = 0.005;
constexpr double quasiFermoCritico = 7.43013;
}  // namespace

double molla(double t, double risposta, double smorzamento) {
    if (!(risposta > 0)) return 1;
    if (!(t > 0)) return 0;
    const double w = 2 * std::numbers::pi / risposta;
    const double z = std::max(smorzamento, 0.0);
    if (z < 1) {
        const double wd = w * std::sqrt(1 - z * z);
        return 1 - std::exp(-z * w * t) * (std::cos(wd * t) + z * w / wd * std::sin(wd * t));
    }
    // Critical damping needs its own formula: the one above would divide by wd = 0, the one below
    // by rapida − lenta = 0.
    if (z == 1) return 1 - (1 + w * t) * std::exp(-w * t);
    const double r = w * std::sqrt(z * z - 1);
    const double lenta = -z * w + r, rapida = -z * w - r;
    return 1 - (rapida * std::exp(lenta * t) - lenta * std::exp(rapida * t)) / (rapida - lenta);
}

int durataMolla(double risposta, double smorzamento) {
    if (!(risposta > 0)) return 0;
    const double w = 2 * std::numbers::pi / risposta;
    const double z = std::max(smorzamento, 0.0);
    double t;
    if (z == 0) return 0;  // it never settles; the caller's own time applies
    if (z < 1) {
        // The swing stays inside the envelope e^(−ζωt) / √(1 − ζ²).
        t = std::log(1 / (quasiFermo * std::sqrt(1 - z * z))) / (z * w);
    } else if (z == 1) {
        // A response of 0.5 s gives w ≈ 12.566 and t ≈ 0.5913 s, returned as 592 ms.
        t = quasiFermoCritico / w;
    } else {
        // The slow term e^(rt) · |rapida / (rapida − lenta)| decides.
        const double r = w * std::sqrt(z * z - 1);
        const double lenta = -z * w + r, rapida = -z * w - r;
        // Both rates are negative and rapida is the larger in size, so the ratio is above 1 and
        // the logarithm positive.
        t = std::log(rapida / (rapida - lenta) / quasiFermo) / -lenta;
    }
    // Rounded up, so that the spring is within its margin when the time is over.
    return static_cast<int>(std::ceil(t * 1000));
}

}  // namespace Conti
