#pragma once
// Shared ground of the reward windows' tests: a real application state (engine, economy,
// sound engine on OpenAL's silent output, account service off) with its preferences in a
// folder of the test's own, a clock that stands still until moved (10 March 2026 at noon
// in Rome, until the test moves it), and a record of every named sound played.
#include "StatoProva.h"

using BancoPremi = BancoStato;
