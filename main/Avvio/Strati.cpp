/*
 * Answers the views' questions about the application state, and times their animations, with
 * static functions that keep no state of their own. The window rules and the names take QVariants,
 * in which an invalid or null value counts as not set. The spring functions share one formula,
 * from which the settling time is derived.
 */
#include "Strati.h"

#include <QMetaEnum>
#include <cmath>
#include <numbers>

#include "Acquisto.h"
#include "Navigazione.h"

namespace {
bool impostato(const QVariant& v) { return v.isValid() && !v.isNull(); }

template <class E>
QString nome(const QVariant& v) {
    bool ok = false;
    // A value that is unset, not convertible to a number or without a key in E ends as an empty
    // string.
    const int n = impostato(v) ? v.toInt(&ok) : -1;
    const char* chiave = ok ? QMetaEnum::fromType<E>().valueToKey(n) : nullptr;
    return chiave ? QString::fromLatin1(chiave) : QString();
}
}  // namespace

bool Strati::premioGiorno(const QVariant& premioGiorno, const QVariant& scrignoDaAprire, bool mostraRuota,
                          const QVariant& premioMostrato) {
    return impostato(premioGiorno) && !impostato(scrignoDaAprire) && !mostraRuota && !impostato(premioMostrato);
}

bool Strati::premioMostrato(const QVariant& premioMostrato, const QVariant& scrignoDaAprire) {
    return impostato(premioMostrato) && !impostato(scrignoDaAprire);
}

bool Strati::pagamento(const QVariant& acquisto) {
    return acquisto.canConvert<Acquisto>() && acquisto.value<Acquisto>().caso == Acquisto::Caso::pagina;
}

QString Strati::schermo(const QVariant& valore) { return nome<Schermo>(valore); }

QString Strati::pannello(const QVariant& valore) { return nome<Pannello>(valore); }

namespace {
// A critically damped spring settles to 0.5 % of its travel after ω·t = 7.43, where
// (1 + ω·t)·e^(−ω·t) = 0.005 and ω = 2π / response.
constexpr double quasiFermo = 7.43;
}  // namespace

// At response 1, ω is 2π: the result is 0 at t = 0 and about 0.986 at t = 1.
double Strati::posizioneMolla(double t) {
    const double s = 2 * std::numbers::pi * t;
    return 1 - (1 + s) * std::exp(-s);
}

int Strati::durataMolla(double risposta) {
    // Written as a negation so that NaN gives 0 too.
    if (!(risposta > 0)) return 0;
    // ω·t = 7.43 solved for t, in ms: a response of 0.5 s gives 7.43 / 6.283 · 0.5 · 1000, rounded
    // to 591.
    return static_cast<int>(std::lround(quasiFermo / (2 * std::numbers::pi) * risposta * 1000));
}

QVariantList Strati::curvaMolla() {
    // Fitted to posizioneMolla over its settling time: within 2.5 % everywhere.
    return {0.2, 0.1, 0.1, 1.0, 1.0, 1.0};
}

QString Strati::passaggio(const QString& schermo) {
    if (schermo == QLatin1String("carriera") || schermo == QLatin1String("tornei") || schermo == QLatin1String("eventi"))
        return QStringLiteral("lato");
    if (schermo == QLatin1String("negozio")) return QStringLiteral("basso");
    return QStringLiteral("dissolvenza");
}
