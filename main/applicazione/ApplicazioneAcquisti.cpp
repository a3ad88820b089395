// Real-money purchases: confirmation, the payment page, the confirmation poll, the
// checks at start and on activation, and the crediting of what the server reports.
#include "Applicazione.h"

#include <cstdio>

#include "Numeri.h"
#include "Testi.h"

QString Applicazione::euro(qint64 centesimi) { return Testi::euro(centesimi); }

void Applicazione::chiediAcquisto(qint64 pacco, qint64 centesimi, const QString& titolo) {
    // The sign-in is required only when the account service is on; with it off, the purchase goes
    // on to the local credit in confermaAcquisto.
    if (m_account->attivo() && m_account->stato() != Account::Stato::dentro) {
        impostaAvviso(QStringLiteral("Per comprare serve il collegamento con il tuo account: controlla internet e riprova."));
        return;
    }
    // A reply still on its way for an earlier purchase belongs to a window that is gone.
    ++m_richiestaAcquisto;
    impostaAcquisto(Acquisto::conferma(pacco, centesimi, titolo));
}

void Applicazione::confermaAcquisto() {
    // Confirming twice sends one request: the first call moves the window on from conferma, and
    // the second stops here.
    if (!m_acquisto || m_acquisto->caso != Acquisto::Caso::conferma) return;
    const qint64 pacco = m_acquisto->pacco;
    const qint64 centesimi = m_acquisto->centesimi;
    impostaAcquisto(Acquisto::apertura());
    const uint64_t richiesta = ++m_richiestaAcquisto;
    QPointer<Applicazione> io(this);
    if (m_account->attivo()) {
        m_account->compra(pacco, centesimi, [io, richiesta](const Esito<QUrl>& esito) {
            // Left or replaced meanwhile: the late address reopens nothing.
            if (!io || richiesta != io->m_richiestaAcquisto) return;
            if (esito.ok()) {
                io->impostaAcquisto(Acquisto::pagina(esito.valore()));
                // The poll starts together with the page, not when the player comes back from it,
                // so a payment finished elsewhere is noticed as well.
                io->aspettaPagamento();
            } else {
                io->impostaAcquisto(Acquisto::errore(esito.errore().messaggio));
            }
        });
        return;
    }
    // Without the account service (the self-test) the pack is credited here, as the
    // server would report it.
    dopo(0.9, [this, pacco, richiesta] {
        // Closing the window during the 0.9 s wait changes the number, and the pack is not
        // credited.
        if (richiesta != m_richiestaAcquisto) return;
        const auto& campione = Negozio::paccoCampione;
        const bool eCampione = pacco == campione.id;
        int64_t diamanti = 0;
        if (eCampione) {
            diamanti = campione.diamanti;
        } else {
            for (const auto& p : Negozio::pacchiDiamanti())
                if (p.id == pacco) {
                    diamanti = p.diamanti;
                    break;
                }
        }
        // The report holds running totals, not the pack alone: with 500 diamonds already bought
        // and a pack of 100, it says 600. An unknown pack id adds zero and repeats the totals
        // already held.
        Account::Comprati c;
        c.diamanti = numeri::somma(m_profilo.diamantiComprati, diamanti);
        c.monete = numeri::somma(m_profilo.moneteComprate, eCampione ? campione.monete : 0);
        c.scrigni = numeri::somma(m_profilo.scrigniComprati, eCampione ? 1 : 0);
        c.offerta = eCampione;
        incassa(c);
    });
}

void Applicazione::aspettaPagamento() {
    // m_sonde only grows, so a new poll never takes the number of an old one, even after
    // fermaSonda has put m_sonda back to 0. Starting a poll therefore also ends the one before it.
    m_sonda = ++m_sonde;
    m_inizioSonda.start();
    passoSonda(m_sonda);
}

// One turn of the poll: wait, ask, and take the next turn only after the reply, so its requests
// never overlap. The wait is 5 s for a turn starting at 179 s and 15 s for one starting at 180 s;
// the first turn at or after 2100 s ends the poll.
void Applicazione::passoSonda(uint64_t sonda) {
    if (sonda != m_sonda) return;
    const double trascorsi = secondiDa(m_inizioSonda);
    if (trascorsi >= durataSonda) {
        m_sonda = 0;
        // Only the waiting window is closed when time runs out; a payment page still open stays.
        if (m_acquisto && m_acquisto->caso == Acquisto::Caso::attesa) impostaAcquisto(std::nullopt);
        return;
    }
    dopo(attesaSonda(trascorsi), [this, sonda] {
        // The poll may have been stopped or replaced during the wait, so the number is checked
        // again before asking the server, and once more when the reply arrives.
        if (sonda != m_sonda) return;
        // While signed out the poll skips the request but keeps its turns, ready for the account
        // to come back.
        if (!m_account->attivo() || m_account->stato() != Account::Stato::dentro) return passoSonda(sonda);
        // This counts as a check for attivata too, which then does not ask again within 15 s.
        m_ultimoControlloAcquisti.start();
        QPointer<Applicazione> io(this);
        m_account->comprati([io, sonda](const Esito<Account::Comprati>& esito) {
            if (!io || sonda != io->m_sonda) return;
            // A successful credit has already stopped the poll inside incassa; a failed request or
            // a report with nothing new leads to the next turn.
            if (esito.ok() && io->incassa(esito.valore())) return;
            io->passoSonda(sonda);
        });
    });
}

// When not signed in, fine gets false before this call returns; otherwise it waits for the
// server's reply.
void Applicazione::controllaAcquisti(std::function<void(bool)> fine) {
    if (!m_account->attivo() || m_account->stato() != Account::Stato::dentro) {
        if (fine) fine(false);
        return;
    }
    m_ultimoControlloAcquisti.start();
    QPointer<Applicazione> io(this);
    m_account->comprati([io, fine](const Esito<Account::Comprati>& esito) {
        if (!io) return;
        const bool nuovo = esito.ok() && io->incassa(esito.valore());
        if (fine) fine(nuovo);
    });
}

void Applicazione::attivata() {
    // With the last check 10 s ago nothing is asked, with 16 s it is; if no check was ever made,
    // the timer is invalid and the check runs.
    if (m_ultimoControlloAcquisti.isValid() && secondiDa(m_ultimoControlloAcquisti) <= 15) return;
    controllaAcquisti();
}

// Works on a copy and compares it with the current profile, so a report that changes nothing is
// neither assigned nor saved. The poll, the start-up check and the activation check can all bring
// a report here.
bool Applicazione::incassa(const Account::Comprati& c) {
    Profilo copia = m_profilo;
    const auto differenze = copia.incassaAcquisti(c.diamanti, c.monete, c.scrigni, c.offerta);
    if (!differenze || copia == m_profilo) {
        mostraScrignoComprato();
        return false;
    }
    impostaProfilo(std::move(copia));
    if (!m_ripiego) m_account->salva(m_profilo, true);
    // A change without any positive amount is kept in the profile but shows no result, and a
    // running poll goes on.
    if (differenze->diamanti <= 0 && differenze->monete <= 0 && differenze->scrigni <= 0) return false;

    fermaSonda();
    const Acquisto fatto =
        Acquisto::fatto(std::max<int64_t>(0, differenze->diamanti), std::max<int64_t>(0, differenze->monete), differenze->scrigni);
    // During a match no result window or sound comes up: the result is set aside, and only a
    // waiting window is closed.
    if (m_schermo == Schermo::partita) {
        if (m_acquisto && m_acquisto->caso == Acquisto::Caso::attesa) impostaAcquisto(std::nullopt);
        // Two payments confirmed during one match are shown together afterwards.
        if (m_acquistoRimandato && m_acquistoRimandato->caso == Acquisto::Caso::fatto)
            m_acquistoRimandato = Acquisto::fatto(numeri::somma(m_acquistoRimandato->diamanti, fatto.diamanti),
                                                  numeri::somma(m_acquistoRimandato->monete, fatto.monete),
                                                  numeri::somma(m_acquistoRimandato->scrigni, fatto.scrigni));
        else
            m_acquistoRimandato = fatto;
        return true;
    }
    suona("regalo", 0.8);
    if (fatto.monete > 0) dopo(0.35, [this] { suona("pioggiamonete", 0.7); });
    impostaAcquisto(fatto);
    return true;
}

void Applicazione::mostraScrignoComprato() {
    // An open purchase window holds the chest back, so after a credit it is offered once
    // chiudiAcquisto has closed the result.
    if (m_profilo.scrigniInSospeso < 1 || m_scrignoDaAprire || m_acquisto || m_schermo == Schermo::partita) return;
    impostaScrignoDaAprire(TipoScrigno::oro);
    m_scrignoComprato = true;
}

// Coming back from the page keeps the poll running and adds an immediate check; leaving it stops
// the poll and drops any late reply, unlike chiudiAcquisto, which lets the poll continue.
void Applicazione::paginaPagamento(bool tornata) {
    if (!m_acquisto || m_acquisto->caso != Acquisto::Caso::pagina) return;
    if (tornata) {
        // The waiting state is set before the check, so a credit found by it replaces the waiting
        // window with the result.
        impostaAcquisto(Acquisto::attesa());
        controllaAcquisti();
    } else {
        fermaSonda();
        ++m_richiestaAcquisto;
        impostaAcquisto(std::nullopt);
    }
}

bool Applicazione::indirizzoAmmesso(const QUrl& u) const {
    // An empty host is refused first, as it would otherwise equal an m_server that has no host.
    if (u.scheme() != QLatin1String("https") || u.host().isEmpty()) return false;
    const QString ospite = u.host().toLower();
    if (ospite == m_server.host().toLower()) return true;
    // Hosts must match whole, ignoring case: a subdomain of a listed host is not admitted.
    for (const auto& o : m_parti.ospitiPagamento)
        if (ospite == o.toLower()) return true;
    return false;
}

void Applicazione::pagaNelBrowser() {
    if (!m_acquisto || m_acquisto->caso != Acquisto::Caso::pagina) return;
    const QUrl indirizzo = m_acquisto->indirizzo;
    // Only the game server's or the payment service's own pages leave for the browser.
    if (!indirizzoAmmesso(indirizzo)) {
        // The query is left out of the logged address, as it may carry details of the payment.
        std::fprintf(stderr, "Brontavia: pagina di pagamento non ammessa: %s\n",
                     indirizzo.toDisplayString(QUrl::RemoveQuery).toUtf8().constData());
        impostaAvviso(QStringLiteral("Questa pagina di pagamento non è sicura: non la apro. Non è stato addebitato nulla."));
        return;
    }
    m_parti.apriNelBrowser(indirizzo);
    // The poll started with the page is still running and will find the payment made in the
    // browser.
    impostaAcquisto(Acquisto::attesa());
}

// Unlike pagaNelBrowser, this does not consult the list of payment hosts: a valid https address
// with a host is enough.
bool Applicazione::apriNelBrowser(const QUrl& indirizzo) {
    if (!indirizzo.isValid() || indirizzo.scheme().toLower() != QLatin1String("https") || indirizzo.host().isEmpty())
        return false;
    return m_parti.apriNelBrowser(indirizzo);
}

void Applicazione::chiudiAcquisto() {
    // A payment page still being prepared is not reopened by its late reply; the poll
    // goes on, so a payment confirmed later still shows its result.
    ++m_richiestaAcquisto;
    // The purchase has to be cleared first, because mostraScrignoComprato does nothing while one
    // is set.
    impostaAcquisto(std::nullopt);
    mostraScrignoComprato();
}
