/*
 * Builds the two fixed account errors, each pairing a machine code with a sentence ready to show.
 */
#include "ErroreAccount.h"

ErroreAccount ErroreAccount::rete() {
    return {QStringLiteral("rete"),
            QStringLiteral("Non riesco a collegarmi. Controlla la connessione a internet e riprova.")};
}

ErroreAccount ErroreAccount::richiesta() {
    return {QStringLiteral("richiesta"), QStringLiteral("Qualcosa non ha funzionato. Riprova.")};
}
