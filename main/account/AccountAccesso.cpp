// Registration with its e-mailed code, sign-in by password or Google, and the start-up
// check of a stored sign-in.
#include "Account.h"

#include "AccountInterno.h"

namespace {
std::string utf8(const QString& s) { return s.toStdString(); }
}  // namespace

// A 200 here is not yet a sign-in: it leaves the address waiting for its code, which conferma and
// reinviaCodice then work from. fine gets std::nullopt on success and an error otherwise, as in
// the other calls of this kind.
void Account::registra(const QString& nome, const QString& email, const QString& password,
                       const Profilo& profilo, Fatto fine) {
    nlohmann::json corpo = {
        {"nome", utf8(nome)}, {"email", utf8(email)}, {"password", utf8(password)}, {"dispositivo", utf8(dispositivo())}};
    // A profile that cannot be encoded does not stop the registration: the request goes out
    // without one.
    if (auto p = FormaProfilo::codifica(profilo)) corpo["profilo"] = std::move(*p);
    chiama("POST", QStringLiteral("v1/registra"), Json::compatto(corpo), false, tempi().attesa,
           [this, email, fine](const Esito<Risposta>& e) {
               if (!e.ok()) return fine(e.errore());
               const auto& r = e.valore();
               if (r.stato != 200) return fine(errore(r.oggetto));
               LetturaJson l(r.oggetto);
               const auto minuti = l.intero("minuti");
               const auto codice = l.testo("codice");
               const auto indirizzo = l.testo("email");
               // One check after the last read covers all three fields, so nothing from a damaged
               // reply is stored.
               if (l.guasta()) return fine(ErroreAccount::rete());
               impostaMinutiCodice(minuti.value_or(15));
               codiceCollaudo_ = codice;
               // The address as the server returned it wins over the typed one, because this is
               // what the later steps send back.
               impostaAttesaCodice(indirizzo.value_or(email));
               fine(std::nullopt);
           });
}

// Judges a 200 reply before the caller acts on it: it assigns no member itself, so on an error the
// caller can leave its waiting step as it was. On std::nullopt the caller hands the same reply to
// accogli. A reply without a token passes if one is already held.
std::optional<ErroreAccount> Account::accedi(const nlohmann::json& risposta) {
    const auto r = RispostaAccesso::leggi(risposta);
    if (r.guasta) return ErroreAccount::rete();
    // A 200 without a player record is not a sign-in: the screen must not take it for one.
    if (!r.giocatore) return errore(risposta);
    // Nor is one that leaves no token in hand: nothing would ever reach the server, and
    // uploads would be dropped without a word.
    if (!r.gettone && !gettone_) return errore(risposta);
    return std::nullopt;
}

void Account::conferma(const QString& codice, Fatto fine) {
    // With no address waiting there is nothing to confirm: no request is sent, and fine is told
    // there was no error.
    if (!attesaCodice_) return fine(std::nullopt);
    const nlohmann::json corpo = {{"email", utf8(*attesaCodice_)}, {"codice", utf8(codice)}};
    chiama("POST", QStringLiteral("v1/conferma"), Json::compatto(corpo), false, tempi().attesa,
           [this, fine](const Esito<Risposta>& e) {
               if (!e.ok()) return fine(e.errore());
               const auto& r = e.valore();
               if (r.stato != 200) return fine(errore(r.oggetto));
               if (auto problema = accedi(r.oggetto)) return fine(problema);  // the code step stays
               // Closed only once every refusal above is behind: after a failed request or a
               // refused code the address is still there for another try.
               impostaAttesaCodice(std::nullopt);
               codiceCollaudo_.reset();
               const auto preso = accogli(RispostaAccesso::leggi(r.oggetto), true);
               // The profile goes out before fine, so whoever acts on fine finds it already
               // delivered.
               if (preso.profilo && alProfilo) alProfilo(*preso.profilo);
               fine(std::nullopt);
           });
}

void Account::reinviaCodice(Fatto fine) {
    if (!attesaCodice_) return fine(std::nullopt);
    const nlohmann::json corpo = {{"email", utf8(*attesaCodice_)}};
    chiama("POST", QStringLiteral("v1/reinvia"), Json::compatto(corpo), false, tempi().attesa,
           [this, fine](const Esito<Risposta>& e) {
               if (!e.ok()) return fine(e.errore());
               const auto& r = e.valore();
               if (r.stato != 200) return fine(errore(r.oggetto));
               // Assigned even when the reply has no "codice": the one from an earlier mail must
               // not outlast the new mail.
               codiceCollaudo_ = LetturaJson(r.oggetto).testo("codice");
               fine(std::nullopt);
           });
}

// One request settles the sign-in, with no waiting step in between: a reply that accedi refuses
// returns before accogli is reached.
void Account::entra(const QString& email, const QString& password, Fatto fine) {
    const nlohmann::json corpo = {{"email", utf8(email)}, {"password", utf8(password)}, {"dispositivo", utf8(dispositivo())}};
    chiama("POST", QStringLiteral("v1/entra"), Json::compatto(corpo), false, tempi().attesa,
           [this, fine](const Esito<Risposta>& e) {
               if (!e.ok()) return fine(e.errore());
               const auto& r = e.valore();
               if (r.stato != 200) return fine(errore(r.oggetto));
               if (auto problema = accedi(r.oggetto)) return fine(problema);
               const auto preso = accogli(RispostaAccesso::leggi(r.oggetto), true);
               if (preso.profilo && alProfilo) alProfilo(*preso.profilo);
               fine(std::nullopt);
           });
}

// Asks only while the id is unknown and the account is active. poi runs on every path and is not
// told whether an id arrived; after a failed request idGoogle_ is still empty, so the next call
// asks again.
void Account::chiediGoogle(std::function<void()> poi) {
    if (!attivo() || !idGoogle_.isEmpty()) {
        if (poi) poi();
        return;
    }
    chiama("GET", QStringLiteral("v1/stato"), std::nullopt, false, tempi().attesa,
           [this, poi](const Esito<Risposta>& e) {
               if (e.ok() && e.valore().stato == 200)
                   impostaIdGoogle(LetturaJson(e.valore().oggetto).testo("google").value_or(QString()));
               if (poi) poi();
           });
}

// Takes one call or two. The first can go without nome; if the server answers that it needs one,
// the credential is kept and a second call sends it again together with the name.
void Account::google(const QString& credenziale, const std::optional<QString>& nome,
                     const std::optional<Profilo>& profilo, Fatto fine) {
    nlohmann::json corpo = {{"credenziale", utf8(credenziale)}, {"dispositivo", utf8(dispositivo())}};
    // The profile travels only beside a name; without one, a profile passed in is ignored.
    if (nome) {
        corpo["nome"] = utf8(*nome);
        if (profilo)
            if (auto p = FormaProfilo::codifica(*profilo)) corpo["profilo"] = std::move(*p);
    }
    chiama("POST", QStringLiteral("v1/google"), Json::compatto(corpo), false, tempi().attesa,
           [this, credenziale, fine](const Esito<Risposta>& e) {
               if (!e.ok()) return fine(e.errore());
               const auto& r = e.valore();
               if (r.stato != 200) return fine(errore(r.oggetto));
               const LetturaJson l(r.oggetto);
               // The value is an optional, so a reply without the field compares unequal to true
               // and goes on as a sign-in.
               if (l.booleano("serveNome") == true) {
                   // The std::nullopt that follows means that the name step is open, not that
                   // someone is signed in.
                   impostaAttesaGoogle(AttesaGoogle{credenziale, l.testo("email").value_or(QString())});
                   return fine(std::nullopt);
               }
               if (auto problema = accedi(r.oggetto)) return fine(problema);  // the name step stays
               impostaAttesaGoogle(std::nullopt);
               const auto preso = accogli(RispostaAccesso::leggi(r.oggetto), true);
               if (preso.profilo && alProfilo) alProfilo(*preso.profilo);
               fine(std::nullopt);
           });
}

// The code goes together with its address, as in conferma, since it is of no use for another one.
void Account::annullaCodice() {
    impostaAttesaCodice(std::nullopt);
    codiceCollaudo_.reset();
}

void Account::annullaGoogle() { impostaAttesaGoogle(std::nullopt); }

// Asks the server about the stored token and settles by revision which copy of the profile wins.
// With soloDalServer the server's profile is delivered whatever the revisions say, and no upload
// is started from here. poi runs on every path.
void Account::controlla(const Profilo& profilo, std::function<void()> poi, bool soloDalServer) {
    const auto finito = [poi] {
        if (poi) poi();
    };
    if (!gettone_) {
        impostaStato(Stato::fuori);
        return finito();
    }
    const auto sessione = sessione_;
    chiama("GET", QStringLiteral("v1/io"), std::nullopt, true, tempi().attesa,
           [this, profilo, sessione, finito, soloDalServer](const Esito<Risposta>& e) {
               // Signed out or in again while the question was on its way: the answer is
               // about a sign-in that no longer exists.
               if (sessione != sessione_) return finito();
               // No answer is not a refusal: the token stays, and senzaRete still lets salva,
               // compra and riscattaPromo work.
               if (!e.ok()) {
                   impostaStato(Stato::senzaRete);
                   return finito();
               }
               const auto& risposta = e.valore();
               // Only a 401 ends the sign-in; the other failing statuses end in senzaRete below.
               if (risposta.stato == 401) {
                   dimentica();
                   return finito();
               }
               const auto r = RispostaAccesso::leggi(risposta.oggetto);
               // Without a usable player record the sign-in is unconfirmed, not pending forever.
               if (risposta.stato != 200 || r.guasta || !r.giocatore) {
                   impostaStato(Stato::senzaRete);
                   return finito();
               }
               // All three are taken before accogli, which can change the members they come from.
               // A reply without "rev" counts as equal to the local revision, so it never passes
               // for a newer copy.
               const std::int64_t revServer = r.rev.value_or(rev_);
               const std::int64_t revLocale = rev_;
               const bool pendente = daSalvare_;
               const auto preso = accogli(r, false);
               if (soloDalServer) {
                   if (preso.profilo && alProfilo) alProfilo(*preso.profilo);
               } else if (revLocale < revServer) {
                   // With 4 here and 7 on the server, the server's profile replaces the local one
                   // even if a change was pending: that change was made on an older copy.
                   if (preso.profilo) {
                       if (alProfilo) alProfilo(*preso.profilo);
                   } else {
                       // The newer copy stays on the server: keeping the older revision makes
                       // the next upload meet a conflict and fetch it, instead of overwriting it.
                       rev_ = revLocale;
                       ricorda();
                   }
               } else if (pendente || !preso.profilo || !(*preso.profilo == profilo)) {
                   // Reached when the server is not ahead, say 7 on both sides. The local profile
                   // goes up if it was pending, if the server has none, or if the two differ; when
                   // they match, no request is spent.
                   salva(profilo, true);
               }
               finito();
           });
}
