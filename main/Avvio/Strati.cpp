#include "Strati.h"

#include <QMetaEnum>

#include "Acquisto.h"
#include "Navigazione.h"

namespace {
bool impostato(const QVariant& v) { return v.isValid() && !v.isNull(); }

template <class E>
QString nome(const QVariant& v) {
    bool ok = false;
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
