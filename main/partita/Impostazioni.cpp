/*
 * Draws a nonzero match seed and converts settings into the forms that their properties expose.
 */
#include "Impostazioni.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

uint64_t semeDiSistema() {
    for (;;) {
        const uint64_t s = QRandomGenerator::system()->generate64();
        if (s != 0) return s;
    }
}

int Impostazioni::livelloMostrato() const {
    const double v = std::round(40 * livelloComputer);
    // Negated so that a skill that is not a number also shows 1.
    if (!(v >= 1)) return 1;
    return v > 1e6 ? 1000000 : static_cast<int>(v);
}

QVariantList Impostazioni::coloriLista() const {
    QVariantList l;
    l.reserve(static_cast<qsizetype>(coloriStecca.size()));
    for (uint32_t c : coloriStecca) l.push_back(QVariant::fromValue<quint32>(c));
    return l;
}
