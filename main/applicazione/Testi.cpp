/*
 * Turns counts and cents into text for the player, using one fixed Italian locale for numbers and
 * the shop's formatter for prices.
 */
#include "Testi.h"

#include <QLocale>

#include "Negozio.h"

namespace Testi {

QString numero(int64_t n) {
    static const QLocale italiano(QLocale::Italian, QLocale::Italy);
    return italiano.toString(static_cast<qlonglong>(n));
}

QString conta(int64_t n, const QString& uno, const QString& molti) {
    return numero(n) + QLatin1Char(' ') + (n == 1 ? uno : molti);
}

QString euro(int64_t centesimi) { return QString::fromStdString(Negozio::euro(centesimi)); }

}  // namespace Testi
