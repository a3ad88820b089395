#pragma once
// What the update overlay's card shows, derived from the updater's state.
#include "VTAggiornamento.h"

#include <QLocale>
#include <QString>

namespace sovrapposizione {
/// Whether the install card is shown: while an install runs, and after one has failed.
bool attiva(const VTAggiornamento::Stato& stato, bool inInstallazione);
/// The card's step: 0 download, 1 verification, 2 installation, 3 relaunch; after a failure,
/// the step that failed.
int fase(const VTAggiornamento::Stato& stato, int faseErrore);
QString titolo(const VTAggiornamento::Stato& stato, int faseErrore);
/// The subtitle; byte counts in decimal units in `lingua`'s format.
QString sotto(const VTAggiornamento::Stato& stato, int faseErrore, const std::optional<VTInfoAggiornamento>& nuova,
              const QString& nomeApp, qint64 byteScaricati, qint64 byteTotali, const QLocale& lingua);
/// The ring's fill: the download's fraction while downloading, whole otherwise.
double frazione(const VTAggiornamento::Stato& stato);
/// The ring's percentage: the download's fraction times 100, rounded toward zero.
int percentuale(const VTAggiornamento::Stato& stato);
/// The marker of step `i`: "fatto" (green with a check), "errore" (faint with the pink
/// exclamation), "corrente" (accent with a dot) or "spento".
QString segnoPasso(int i, int fase, bool errore);
/// What the card of a release that cannot be installed in place tells the player: why, where
/// the package went and what to do with it.
QString testoManuale(const QString& nomeApp, const QString& versione, const QUrl& copia);
/// A byte count as a file size: "1,2 MB" in Italian.
QString dimensione(qint64 byte, const QLocale& lingua);
}  // namespace sovrapposizione
