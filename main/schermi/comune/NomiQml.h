#pragma once
// The application's enums as the screens' QML names them (`Schermo.tornei`,
// `TipoScrigno.oro`), each value taken from the enum it stands for.
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "Navigazione.h"
#include "Negozio.h"

namespace SchermoQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(Schermo)
/// The main screens of the window.
enum Valore {
    home = int(Schermo::home),
    carriera = int(Schermo::carriera),
    negozio = int(Schermo::negozio),
    tornei = int(Schermo::tornei),
    eventi = int(Schermo::eventi),
    partita = int(Schermo::partita),
};
Q_ENUM_NS(Valore)
}  // namespace SchermoQml

namespace TipoScrignoQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(TipoScrigno)
/// The chest kinds.
enum Valore {
    legno = tipoScrigno::raw(TipoScrigno::legno),
    argento = tipoScrigno::raw(TipoScrigno::argento),
    oro = tipoScrigno::raw(TipoScrigno::oro),
};
Q_ENUM_NS(Valore)
}  // namespace TipoScrignoQml
