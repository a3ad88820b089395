#include "Conti.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

namespace Conti {

Tela tela(double larghezza, double altezza) {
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
    const double f = std::isnan(valore) ? 0 : std::clamp(valore, 0.0, 1.0);
    return std::max(larghezza * f, altezza);
}

bool riempimentoVisibile(double valore) { return valore > 0.001; }

QString iniziali(const QString& nome) {
    QString fuori;
    int prese = 0;
    for (const QString& pezzo : nome.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const uint primo = pezzo.toUcs4().value(0);
        if (!QChar::isLetter(primo)) continue;
        fuori += QString::fromUcs4(reinterpret_cast<const char32_t*>(&primo), 1);
        if (++prese == 2) break;
    }
    return fuori.isEmpty() ? QStringLiteral("?") : fuori.toUpper();
}

int tintaAvatar(const QString& nome) {
    static constexpr std::array<int, 10> tinte{2, 16, 30, 44, 95, 130, 160, 180, 198, 212};
    uint32_t h = 0;
    for (const uint s : nome.toUcs4()) h = (h * 31 + s) % 65536;
    return tinte[h % 10];
}

QColor coloreAvatar(const QString& nome) {
    return QColor::fromHsvF(float(tintaAvatar(nome) / 360.0), 0.66f, 0.62f, 1.0f);
}

double bordoVolto(double lato) { return std::max(0.045 * lato, 2.0); }

double barraLivello(double progresso) { return std::max(progresso, 0.04) * 120; }

}  // namespace Conti
