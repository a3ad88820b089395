#pragma once
// The application's enums as the screens' QML names them (`Schermo.Tornei`,
// `TipoScrigno.Oro`, `Reparto.Stecche`, `CasoAcquisto.Pagina`), each value taken from the
// enum it stands for. QML reads an enum's key only when it starts with a capital letter,
// hence these copies of enums whose keys are lower case.
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "Acquisto.h"
#include "Navigazione.h"
#include "Negozio.h"

namespace SchermoQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(Schermo)
/// The main screens of the window.
enum Valore {
    Home = int(Schermo::home),
    Carriera = int(Schermo::carriera),
    Negozio = int(Schermo::negozio),
    Tornei = int(Schermo::tornei),
    Eventi = int(Schermo::eventi),
    Partita = int(Schermo::partita),
};
Q_ENUM_NS(Valore)
}  // namespace SchermoQml

namespace TipoScrignoQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(TipoScrigno)
/// The chest kinds.
enum Valore {
    Legno = tipoScrigno::raw(TipoScrigno::legno),
    Argento = tipoScrigno::raw(TipoScrigno::argento),
    Oro = tipoScrigno::raw(TipoScrigno::oro),
};
Q_ENUM_NS(Valore)
}  // namespace TipoScrignoQml

namespace RepartoQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(Reparto)
/// The shop's departments.
enum Valore {
    Offerte = reparto::id(Reparto::offerte),
    Scrigni = reparto::id(Reparto::scrigni),
    Stecche = reparto::id(Reparto::stecche),
    Volti = reparto::id(Reparto::volti),
    Panni = reparto::id(Reparto::panni),
    Monete = reparto::id(Reparto::monete),
    Diamanti = reparto::id(Reparto::diamanti),
};
Q_ENUM_NS(Valore)
}  // namespace RepartoQml

namespace CasoAcquistoQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(CasoAcquisto)
/// The cases of a real-money purchase.
enum Valore {
    Conferma = int(Acquisto::Caso::conferma),
    Pagina = int(Acquisto::Caso::pagina),
    Fatto = int(Acquisto::Caso::fatto),
    Errore = int(Acquisto::Caso::errore),
    Apertura = int(Acquisto::Caso::apertura),
    Attesa = int(Acquisto::Caso::attesa),
};
Q_ENUM_NS(Valore)
}  // namespace CasoAcquistoQml
