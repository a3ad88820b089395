/*
 * Turns the updater's state into the texts, step number and ring values of the update card. The
 * functions keep no state of their own: fase() maps the state to a step, and titolo() and sotto()
 * choose their words by it, while segnoPasso() is handed the step by its caller. A failure has no
 * step of its own, so callers pass `faseErrore`, the step reached when it happened.
 */
#include "Sovrapposizione.h"

#include <QDir>
#include <QFileInfo>

namespace sovrapposizione {
using Caso = VTAggiornamento::Stato::Caso;

bool attiva(const VTAggiornamento::Stato& stato, bool inInstallazione) {
    switch (stato.caso) {
    case Caso::scarica:
    case Caso::verifica:
    case Caso::installa:
    case Caso::riavvio: return true;
    // A failed visible check shows its message in the menu's alert instead.
    case Caso::errore: return inInstallazione;
    default: return false;
    }
}

int fase(const VTAggiornamento::Stato& stato, int faseErrore) {
    switch (stato.caso) {
    case Caso::scarica: return 0;
    case Caso::verifica: return 1;
    case Caso::installa: return 2;
    case Caso::riavvio: return 3;
    // Covers the failure, and also states with no card, where the value has no meaning of its own.
    default: return faseErrore;
    }
}

QString titolo(const VTAggiornamento::Stato& stato, int faseErrore) {
    // Tested before the step, since fase() would return the failed step and give it the title of
    // one in progress.
    if (stato.caso == Caso::errore) return QStringLiteral("Aggiornamento non riuscito");
    switch (fase(stato, faseErrore)) {
    case 0: return QStringLiteral("Scarico l'aggiornamento");
    case 1: return QStringLiteral("Controllo che sia sicuro");
    case 2: return QStringLiteral("Installo la nuova versione");
    default: return QStringLiteral("Aggiornamento completato");
    }
}

QString dimensione(qint64 byte, const QLocale& lingua) {
    // Decimal units with one digit: 1500000 bytes is 1.5 MB, where binary units would give 1.4.
    return lingua.formattedDataSize(byte, 1, QLocale::DataSizeSIFormat);
}

QString sotto(const VTAggiornamento::Stato& stato, int faseErrore, const std::optional<VTInfoAggiornamento>& nuova,
              const QString& nomeApp, qint64 byteScaricati, qint64 byteTotali, const QLocale& lingua) {
    if (stato.caso == Caso::errore) return stato.messaggio;
    switch (fase(stato, faseErrore)) {
    case 0: {
        if (!nuova) return QStringLiteral("Un attimo…");
        QString t = nomeApp + u' ' + nuova->versione;
        // Without a known total the line stops at name and version.
        if (byteTotali > 0)
            t += QStringLiteral(" · ") + dimensione(byteScaricati, lingua) + QStringLiteral(" di ") +
                 dimensione(byteTotali, lingua);
        return t;
    }
    case 1: return QStringLiteral("Verifico firma digitale e impronta del file.");
    case 2: return QStringLiteral("Preparo la nuova versione: il programma si riapre da solo.");
    default: return nomeApp + QStringLiteral(" si riapre tra un attimo…");
    }
}

QString testoManuale(const QString& nomeApp, const QString& versione, const QUrl& copia) {
    const QFileInfo file(copia.toLocalFile());
    QString t = nomeApp + QStringLiteral(" non può aggiornarsi da solo: la sua cartella non si può modificare da questo account.");
    t += QStringLiteral("\nHo salvato la versione ") + versione + QStringLiteral(" in ") +
         QDir::toNativeSeparators(file.absolutePath()) + QStringLiteral(": ") + file.fileName() + u'.';
    t += QStringLiteral("\nChiudi ") + nomeApp +
         QStringLiteral(", estrai l'archivio in una cartella tua e avvia la nuova versione da lì.");
    return t;
}

double frazione(const VTAggiornamento::Stato& stato) {
    return stato.caso == Caso::scarica ? stato.frazione : 1.0;
}
int percentuale(const VTAggiornamento::Stato& stato) {
    // The cast cuts and does not round: 0.999 shows 99, so 100 is not announced early. 0.29 shows
    // 28, as the product falls just below 29.
    return static_cast<int>(frazione(stato) * 100.0);
}

QString segnoPasso(int i, int fase, bool errore) {
    // At step 2 the markers are fatto, fatto, corrente, spento; with `errore` the third becomes
    // "errore". Step 3 counts as done once reached, and this test comes before the one for errors.
    if (i < fase || (i == fase && fase == 3)) return QStringLiteral("fatto");
    if (i == fase && errore) return QStringLiteral("errore");
    if (i == fase) return QStringLiteral("corrente");
    return QStringLiteral("spento");
}
}  // namespace sovrapposizione
