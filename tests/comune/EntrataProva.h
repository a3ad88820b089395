#pragma once
// The program's real window for a test, as the program's entry opens it, over an
// application state whose preferences live in a file of the test's own.
#include <functional>
#include <memory>

#include "BancoFinestra.h"
#include "PollivoApp.h"

/// The program's entry over an application state with its preferences in the file
/// `preferenze` (the player's own stay untouched), no game server, and whatever `altro`
/// adds to the state's parts; `aggiornamento` is the self-updater it shows (none: the
/// process's own). Returned with its window open and exposed, its state made and the root
/// view's content built; null, with the step that failed reported, otherwise.
std::unique_ptr<PollivoApp> apriEntrata(const QString& preferenze, std::function<void(Applicazione::Parti&)> altro = {},
                                        VTAggiornamento* aggiornamento = nullptr);
