#pragma once
// Where the player is: the main screen, the side panel and the kind of match being
// played, visible to the views by name through the meta-object system.
#include <QObject>

namespace Navigazione {
Q_NAMESPACE

/// The main screens of the window.
enum class Schermo { home, carriera, negozio, tornei, eventi, partita };
Q_ENUM_NS(Schermo)

/// The side panels laid over the current screen.
enum class Pannello { missioni, strada, trofei, area };
Q_ENUM_NS(Pannello)

/// The kind of the current or last match.
enum class TipoPartita { carriera, veloce, due, torneo, evento };
Q_ENUM_NS(TipoPartita)

}  // namespace Navigazione

using Schermo = Navigazione::Schermo;
using Pannello = Navigazione::Pannello;
using TipoPartita = Navigazione::TipoPartita;
