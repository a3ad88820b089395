// What the application does around the account: the sign-in check, signing out,
// deleting the account and promo codes, with their forms for the views.
#include "Applicazione.h"

#include "Numeri.h"

void Applicazione::controllaAccount(bool poiAcquisti, std::function<void()> fine) {
    // A stand-in for an unreadable profile never goes up: the check only takes the
    // server's copy.
    const bool ripiego = m_ripiego;
    if (ripiego) m_controlloRipiego = true;
    QPointer<Applicazione> io(this);
    m_account->controlla(
        m_profilo,
        [io, ripiego, poiAcquisti, fine] {
            if (!io) return;
            // When the check ends without signing in, m_ripiego stays set, and usaPromo and
            // incassa keep skipping their direct saves to the account.
            if (ripiego) {
                io->m_controlloRipiego = false;
                // Signed in, the server's copy (if any) is now the local one.
                if (io->m_account->stato() == Account::Stato::dentro) io->m_ripiego = false;
            }
            // The purchase check has to follow the sign-in reply: controllaAcquisti returns at
            // once unless the account is signed in.
            if (poiAcquisti) io->controllaAcquisti();
            if (fine) fine();
        },
        ripiego);
}

void Applicazione::riprovaAccount() { controllaAccount(false); }

int Applicazione::riprovaAccountNumerato() {
    // The four numbered operations share this counter, so a number identifies one request among
    // all of them: from 4, a check returns 5 and a promo code sent next returns 6.
    const int richiesta = ++m_richieste;
    controllaAccount(false, [this, richiesta] { piuTardi([this, richiesta] { emit riprovaAccountFinito(richiesta); }); });
    return richiesta;
}

// Common end of signing out and of a successful deletion: closes the panel, goes home and starts a
// fresh profile.
void Applicazione::dopoUscita() {
    impostaPannello(std::nullopt);
    impostaSchermo(Schermo::home);
    // The new player's profile stays here: the account keeps its own on the server.
    m_dalServer = true;
    // m_dalServer has to span both assignments, because suCopia also goes through impostaProfilo
    // and saves a second time.
    impostaProfilo(Profilo());
    suCopia([&](Profilo& p) { p.aggiornaMissioni(ora()); });
    m_dalServer = false;
    m_ripiego = false;
}

void Applicazione::esciAccount(std::function<void()> fine) {
    QPointer<Applicazione> io(this);
    m_account->esci([io, fine] {
        if (!io) return;
        // The reset comes before fine, so the caller already finds the home screen and the new
        // profile.
        io->dopoUscita();
        if (fine) fine();
    });
}

void Applicazione::piuTardi(std::function<void()> azione) {
    // An answer always comes after the call has returned its request number.
    QMetaObject::invokeMethod(this, std::move(azione), Qt::QueuedConnection);
}

int Applicazione::esciAccount() {
    const int richiesta = ++m_richieste;
    esciAccount([this, richiesta] { piuTardi([this, richiesta] { emit esciAccountFinito(richiesta); }); });
    return richiesta;
}

void Applicazione::eliminaAccount(const QString& password, const std::optional<QString>& credenziale, Fatto fine) {
    QPointer<Applicazione> io(this);
    m_account->elimina(password, credenziale, [io, fine](const std::optional<ErroreAccount>& errore) {
        if (!io) return;
        // On an error the local profile, the panel and the screen stay as they were.
        if (!errore) io->dopoUscita();
        if (fine) fine(errore);
    });
}

int Applicazione::eliminaAccount(const QString& password, const QVariant& credenziale) {
    const int richiesta = ++m_richieste;
    // A null or undefined value from the views becomes an absent credential rather than an empty
    // text.
    const std::optional<QString> c =
        credenziale.isNull() || !credenziale.isValid() ? std::nullopt : std::optional<QString>(credenziale.toString());
    eliminaAccount(password, c, [this, richiesta](const std::optional<ErroreAccount>& errore) {
        const QVariant e = errore ? QVariant::fromValue(*errore) : QVariant();
        piuTardi([this, richiesta, e] { emit eliminaAccountFinito(richiesta, e); });
    });
    return richiesta;
}

void Applicazione::usaPromo(const QString& codice, std::function<void(const Esito<Account::Promo>&)> fine) {
    QPointer<Applicazione> io(this);
    m_account->riscattaPromo(codice, [io, fine](const Esito<Account::Promo>& esito) {
        if (!io) return;
        if (esito.ok()) {
            const auto promo = esito.valore();
            // The amounts are credited on a copy and assigned back, so the direct save below
            // already sends the new balance.
            io->suCopia([&](Profilo& p) {
                numeri::aggiungi(p.monete, promo.monete);
                numeri::aggiungi(p.diamanti, promo.diamanti);
            });
            if (!io->m_ripiego) io->m_account->salva(io->m_profilo, true);
            io->suona("regalo", 0.8);
            // The raw pointer is enough here, since dopo drops the action when this object is
            // gone.
            if (promo.monete >= 1) io->dopo(0.35, [a = io.data()] { a->suona("pioggiamonete", 0.7); });
        }
        // Called on failure too, and on success only after the credit, so the caller can read the
        // updated balance.
        if (fine) fine(esito);
    });
}

int Applicazione::usaPromo(const QString& codice) {
    const int richiesta = ++m_richieste;
    usaPromo(codice, [this, richiesta](const Esito<Account::Promo>& esito) {
        const bool ok = esito.ok();
        // The signal has plain fields instead of an outcome: a failure carries zero amounts and
        // the message, a success an empty message.
        const qint64 monete = ok ? esito.valore().monete : 0;
        const qint64 diamanti = ok ? esito.valore().diamanti : 0;
        const QString messaggio = ok ? QString() : esito.errore().messaggio;
        piuTardi([=, this] { emit usaPromoFinito(richiesta, ok, monete, diamanti, messaggio); });
    });
    return richiesta;
}
