#pragma once
// The self-test: a scenario named by PV_PROVA drives the running game as a player would,
// through the public operations of the application state, the match controller, the
// account and the picture makers. The program calls `avvia` once, when the window's
// content first shows; the scenario sets up the profile, opens screens and windows,
// starts matches, feeds the table view synthetic mouse input, runs the account through
// the game server or exports pictures and ends the program. Reports are single lines on
// standard error. Main thread only.
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "Parametri.h"
#include "Partita.h"

class Applicazione;

namespace Prova {

struct Opzioni {
    /// The parameters; none: read once from the process environment.
    std::optional<Parametri> parametri;
    /// Every delay and interval of the scenarios is multiplied by this (tests).
    double scala = 1;
    /// Writes one whole line to standard error; none: one write of the line to the
    /// standard-error file descriptor.
    std::function<void(const std::string&)> scrivi;
    /// Ends the program with an exit status; none: the application's event loop ends
    /// with it.
    std::function<void(int)> termina;
    /// Whole seconds since 1970 now, for the account's throwaway address; none: the
    /// system clock.
    std::function<qint64()> secondi;
};

/// Runs the common steps (daily-prize window, exit timer, window size, forced event) and
/// then the scenario `nome`, on `app`. Returns as soon as the scenario is going; its
/// timers and steps run on afterwards. A name that is no scenario runs only the common
/// steps.
void avvia(const QString& nome, Applicazione& app);
void avvia(const QString& nome, Applicazione& app, Opzioni opzioni);

/// Called once before the window opens, on the main thread. The exports that photograph
/// the 3D chest (PV_PROVA "foto-immagini" and "foto-scrigno-apertura") take its stills
/// here: its studio is then the main thread's, and the chest icons the first screen
/// paints on the render thread find their pictures ready instead of starting the studio
/// there. Nothing for any other run.
void primaDellaFinestra();

/// The game of the self-test's quick matches and tournaments: nine-ball when
/// `PV_SPECIALITA` is exactly "9", else eight-ball.
Specialita specialitaProva(const Parametri& parametri);

}  // namespace Prova
