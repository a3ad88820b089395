// Cloud save with revisions, the heartbeat, sign-out and deletion.
#include "Account.h"

#include "AccountInterno.h"

#include <QTimer>

// Sends nothing itself: it puts the encoded profile in prossimo_, over one that has not left yet,
// and lets the timer call spedisci. A burst of calls therefore becomes one upload of the last
// profile.
void Account::salva(const Profilo& profilo, bool subito) {
    if (stato_ != Stato::dentro && stato_ != Stato::senzaRete) return;
    if (!gettone_) return;
    const auto oggetto = FormaProfilo::codifica(profilo);
    if (!oggetto) return;
    auto bytes = Json::compatto(*oggetto);
    if (!bytes) return;
    prossimo_ = std::move(*bytes);
    // Remembered only when the flag turns on: with a change already pending, a further one adds
    // nothing to what the flag says.
    if (!daSalvare_) {
        impostaDaSalvare(true);
        ricorda();
    }
    armaTimer(subito ? tempi().subito : tempi().ritardo);
}

// One single-shot timer serves both the delay of a save and the retry after a failure. Starting it
// while it runs restarts it, so the latest call decides the moment.
void Account::armaTimer(Tempi::ms dopo) {
    if (!timer_) {
        timer_ = new QTimer(this);
        timer_->setSingleShot(true);
        connect(timer_, &QTimer::timeout, this, [this] { spedisci(); });
    }
    timer_->start(dopo);
}

// At most one run exists at a time. If one is under way, poi is called at once without waiting for
// it; dopoCorsa is the way to wait.
void Account::spedisci(std::function<void()> poi) {
    if (inCorso_ || !gettone_) {
        if (poi) poi();
        return;
    }
    inCorso_ = true;
    // Queued before the first turn, because with nothing pending that turn ends the run at once.
    if (poi) dopoCorsa_.push_back(std::move(poi));
    giroSpedisci();
}

void Account::dopoCorsa(std::function<void()> poi) {
    if (!inCorso_) return poi();
    dopoCorsa_.push_back(std::move(poi));
}

// The flag falls and the list is moved out before the calls: a callback may start a new run or
// queue another one, as the one from esci does, and would otherwise change the vector being
// walked.
void Account::fineCorsa() {
    inCorso_ = false;
    auto attese = std::move(dopoCorsa_);
    dopoCorsa_.clear();
    for (auto& f : attese) f();
}

// One turn of a run: it sends prossimo_, and the reply starts the next turn until nothing is left.
// Each path must lead to another turn or to fineCorsa; otherwise inCorso_ would stay set and block
// the uploads that follow.
void Account::giroSpedisci() {
    if (!prossimo_ || !gettone_) return fineCorsa();
    const QByteArray bytes = *prossimo_;
    // Emptied before the request leaves, so that a value found here when the reply comes is a
    // change made in the meantime.
    prossimo_.reset();
    const auto profilo = Json::oggetto(bytes);
    if (!profilo) return fineCorsa();
    const auto corpo = Json::compatto(nlohmann::json{{"rev", rev_}, {"profilo", *profilo}});
    if (!corpo) return fineCorsa();
    const auto sessione = sessione_;
    chiama("POST", QStringLiteral("v1/salva"), corpo, true, tempi().attesa,
           [this, sessione, bytes](const Esito<Risposta>& e) {
               // A reply about a sign-in that has ended changes nothing; the run goes on
               // with whatever the current sign-in has pending.
               if (sessione != sessione_) return giroSpedisci();
               const auto fallita = [&] {
                   // A newer profile queued during the request wins; the failed one comes back
                   // only into an empty slot.
                   if (!prossimo_) prossimo_ = bytes;
                   armaTimer(tempi().riprova);
                   fineCorsa();
               };
               if (!e.ok()) return fallita();
               const auto& r = e.valore();
               if (r.stato == 200) {
                   LetturaJson l(r.oggetto);
                   const auto nuova = l.intero("rev");
                   if (l.guasta()) return fallita();
                   // A reply without "rev" counts as one step forward: 7 becomes 8.
                   rev_ = nuova.value_or(rev_ + 1);
                   // If salva ran during the request, the change stays marked as pending and the
                   // next turn sends it.
                   if (!prossimo_) impostaDaSalvare(false);
                   impostaUltimoSalvataggio(QDateTime::currentDateTime());
                   if (stato_ == Stato::senzaRete) {
                       impostaStato(Stato::dentro);
                       avviaBattito();  // the sign-in is confirmed now: the heartbeat is due
                   }
                   ricorda();
                   return giroSpedisci();
               }
               if (r.stato == 409) {
                   const auto accesso = RispostaAccesso::leggi(r.oggetto);
                   // Without the server's copy in hand the change must not be dropped: it stays
                   // pending, and the next attempt meets the conflict again.
                   if (accesso.guasta || !accesso.giocatore || !accesso.profilo) return fallita();
                   // The server's copy wins a conflict. A change queued meanwhile was built on the
                   // losing copy and goes with it, or the next turn would send it over the copy
                   // just taken.
                   prossimo_.reset();
                   const auto preso = accogli(accesso, false);
                   if (preso.profilo && alProfilo) alProfilo(*preso.profilo);
                   return giroSpedisci();
               }
               if (r.stato == 401) {
                   dimentica();
                   // The next turn is still needed after dimentica(): it is what brings the run to
                   // fineCorsa and frees the callbacks in wait.
                   return giroSpedisci();
               }
               fineCorsa();
           });
}

// battito_ also marks that the heartbeat exists, so further calls do nothing. The first beat goes
// out now instead of after a whole interval.
void Account::avviaBattito() {
    if (battito_) return;
    battito_ = new QTimer(this);
    battito_->setInterval(tempi().battito);
    connect(battito_, &QTimer::timeout, this, [this] { mandaPresente(); });
    battito_->start();
    mandaPresente();
}

// The conditions are checked at each tick, so the timer may keep running while signed out or with
// the application inactive, and sends nothing then.
void Account::mandaPresente() {
    if (!attivo() || !gettone_ || stato_ != Stato::dentro || !opzioni_.applicazioneAttiva()) return;
    chiama("POST", QStringLiteral("v1/presente"), QByteArray("{}"), true, tempi().attesaPresente,
           [](const Esito<Risposta>&) {});
}

void Account::esci(std::function<void()> poi) {
    const auto saluta = [this, poi] {
        chiama("POST", QStringLiteral("v1/esci"), QByteArray("{}"), true, tempi().attesa,
               [this, poi](const Esito<Risposta>&) {
                   // Done whatever the reply, so signing out also works without a network; done
                   // after the request, which needs the token.
                   dimentica();
                   if (poi) poi();
               });
    };
    // An upload in flight is awaited (its own deadline bounds the wait), then whatever
    // is still pending goes out before the sign-in ends: no progress is dropped.
    dopoCorsa([this, saluta] { spedisci(saluta); });
}

// A credential, when given, takes the place of the password, which is then not sent. On any
// failure the sign-in stays as it is.
void Account::elimina(const QString& password, const std::optional<QString>& credenziale, Fatto fine) {
    const nlohmann::json corpo = credenziale ? nlohmann::json{{"credenziale", credenziale->toStdString()}}
                                             : nlohmann::json{{"password", password.toStdString()}};
    const auto sessione = sessione_;
    chiama("POST", QStringLiteral("v1/elimina"), Json::compatto(corpo), true, tempi().attesa,
           [this, sessione, fine](const Esito<Risposta>& e) {
               if (!e.ok()) return fine(e.errore());
               const auto& r = e.valore();
               if (r.stato != 200) return fine(errore(r.oggetto));
               // If another sign-in began during the request, it is left alone; the deletion is
               // reported as done all the same.
               if (sessione == sessione_) dimentica();
               fine(std::nullopt);
           });
}
