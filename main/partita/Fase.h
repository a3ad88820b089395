#pragma once
// The mode of a match and the phases of the match controller, visible to the views
// by name through the meta-object system.
#include <QObject>

namespace Controllo {
Q_NAMESPACE

/// Who plays: a human against the computer, two humans at one computer, or one human
/// alone against the clock.
enum class Modo { computer, dueGiocatori, corsa };
Q_ENUM_NS(Modo)

/// The phase of the match controller.
enum class Fase { pallaInMano, mira, tiro, movimento, computerPensa, computerMira, festeggia, fine };
Q_ENUM_NS(Fase)

}  // namespace Controllo

using Modo = Controllo::Modo;
using Fase = Controllo::Fase;
