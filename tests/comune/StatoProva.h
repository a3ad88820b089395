#pragma once
// A real application state for a test: the engine, the economy, the sound engine on
// OpenAL's silent output and the account service off, with its preferences in a folder
// of the test's own, a clock that stands still until the test moves it, and a record of
// every named sound played.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Applicazione.h"
#include "BancoFinestra.h"
#include "Preferenze.h"
#include "ScenaGioco.h"
#include "Suoni.h"

/// A moment of the local clock of Rome.
Data locale(int anno, int mese, int giorno, int ora = 12, int minuto = 0, int secondo = 0, int ms = 0);

class BancoStato : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A new application state on `profilo`, stored in the preferences as an earlier run
    /// would have left it; the one before it ends first.
    Applicazione& avvia(const Profilo& profilo = Profilo());
    /// Ends the application state, once its sound output has finished starting: OpenAL
    /// cannot end a process while a device is still being opened.
    void chiudi();
    /// How many times the sound `nome` was played.
    int quanti(const std::string& nome) const;
    /// Changes the state's profile through `f`.
    void cambia(const std::function<void(Profilo&)>& f);

    QTemporaryDir cartella;
    std::unique_ptr<Applicazione> app;
    /// What the state's clock says.
    Data adesso = locale(2026, 3, 10, 12);
    /// Every named sound played, with its volume.
    std::vector<std::pair<std::string, double>> suonati;
};
