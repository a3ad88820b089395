#pragma once
// The clean-up of earlier installs, run at start off the main thread, and the two system
// calls it shares with the install: running a program and removing a tree.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

/// Runs a program to its end; its exit status, -1 when it cannot start or crashes.
using Lancia = std::function<int(const QString& programma, const QStringList& argomenti)>;

/// The real runner, with no shell between.
int lanciaSistema(const QString& programma, const QStringList& argomenti);
/// Starts a program that outlives this one, with no shell between and no standard streams;
/// nothing when it started, else the system's reason.
std::optional<QString> avviaSistemaStaccato(const QString& programma, const QStringList& argomenti);
/// Removes a file or a whole folder; a failure leaves what could not go.
void rimuoviTutto(const QString& percorso);

/// Tidies the working folder `cartella` under its lock (skipped when the lock is busy: a
/// relaunch script or an install is at work): every build left unarchived in "Versione
/// precedente" is packed as `<name>.tar.gz` and removed; every "lavoro-*" entry is removed;
/// so is a staging copy `<radice>.aggiornamento`. A `<radice>.vecchia` left by the exchange
/// helper is removed, or renamed back to `<radice>` when that is missing. Failures only skip
/// their step.
void pulisciLavori(const QString& cartella, const QString& radice, const Lancia& lancia = lanciaSistema);
