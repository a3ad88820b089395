/*
 * Forwards the views' calls to the shared `PonteGoogle` and turns its callback into the `finito`
 * signal, tagged with the request number.
 */
#include "PonteGoogleQml.h"

#include <QPointer>

#include "PonteGoogle.h"

int PonteGoogleQml::chiedi() {
    const int r = ++richieste_;
    // The callback may outlive this object, so the guarded pointer is checked on arrival and again
    // when the queued call runs.
    QPointer<PonteGoogleQml> io(this);
    PonteGoogle::condiviso().chiedi([io, r](const Esito<QString>& esito) {
        if (!io) return;
        // Always after `chiedi` has returned its number, even when the bridge ends at once.
        const QString credenziale = esito.ok() ? esito.valore() : QString();
        const QVariant errore = esito.ok() ? QVariant() : QVariant::fromValue(esito.errore());
        QMetaObject::invokeMethod(
            io.data(), [io, r, credenziale, errore] { if (io) emit io->finito(r, credenziale, errore); },
            Qt::QueuedConnection);
    });
    return r;
}

void PonteGoogleQml::annulla() { PonteGoogle::condiviso().annulla(); }
