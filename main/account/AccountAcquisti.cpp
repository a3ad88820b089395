// The purchase and promo-code calls: they only talk to the server and report what it said.
#include "Account.h"

#include "AccountInterno.h"

namespace {
// senzaRete is let through because it is a sign-in that could not be confirmed, not one that was
// refused: the request itself will tell.
bool dentroOQuasi(Account::Stato s) { return s == Account::Stato::dentro || s == Account::Stato::senzaRete; }
}  // namespace

// Success brings only the address of a page to open. Nothing in the account changes here; what was
// bought is learned later through comprati.
void Account::compra(std::int64_t pacco, std::int64_t centesimi, std::function<void(const Esito<QUrl>&)> fine) {
    if (!dentroOQuasi(stato_))
        return fine(ErroreAccount{QStringLiteral("accesso"),
                                  QStringLiteral("Per comprare devi essere dentro con il tuo account.")});
    const nlohmann::json corpo = {{"pacco", pacco}, {"centesimi", centesimi}, {"accetto", true}};
    chiama("POST", QStringLiteral("v1/acquisto"), Json::compatto(corpo), true, tempi().attesaAcquisto,
           [fine](const Esito<Risposta>& e) {
               if (!e.ok()) return fine(e.errore());
               const auto& r = e.valore();
               if (r.stato == 200) {
                   if (const auto testo = LetturaJson(r.oggetto).testo("url")) {
                       const QUrl u(*testo, QUrl::StrictMode);
                       if (u.isValid() && testo->startsWith(QLatin1String("https:"))) return fine(u);
                   }
               }
               fine(errore(r.oggetto));
           });
}

// Unlike compra and riscattaPromo it does not look at stato_ first: the request goes out, and the
// server's answer decides.
void Account::comprati(std::function<void(const Esito<Comprati>&)> fine) {
    chiama("GET", QStringLiteral("v1/acquisti"), std::nullopt, true, tempi().attesaAcquisti,
           [fine](const Esito<Risposta>& e) {
               if (!e.ok()) return fine(e.errore());
               const auto& r = e.valore();
               if (r.stato != 200) return fine(errore(r.oggetto));
               LetturaJson l(r.oggetto);
               const auto diamanti = l.intero("comprati");
               const auto monete = l.intero("monete");
               const auto scrigni = l.intero("scrigni");
               const auto attesa = l.booleano("attesa");
               bool offerta = false;
               if (const auto* unici = l.valore("unici"); unici && unici->is_array()) {
                   // A list holding anything but integers counts as empty.
                   bool soloInteri = true, campione = false;
                   // [2, 6] sets offerta, while [2], an empty list and [6, "x"] do not. The loop
                   // runs to the end even after a 6, since a later entry can still spoil the list.
                   for (const auto& v : *unici) {
                       const auto n = l.comeIntero(v);
                       if (!n) soloInteri = false;
                       else if (*n == 6) campione = true;
                   }
                   offerta = soloInteri && campione;
               }
               // Placed after the last read, the entries of "unici" included.
               if (l.guasta()) return fine(ErroreAccount::rete());
               // "comprati" is the one field a reply must have: without it the reply is an error,
               // while the others fall back to 0 or false.
               if (!diamanti) return fine(errore(r.oggetto));
               fine(Comprati{*diamanti, monete.value_or(0), scrigni.value_or(0), offerta, attesa.value_or(false)});
           });
}

// The reply is only passed on: no balance is touched here.
void Account::riscattaPromo(const QString& codice, std::function<void(const Esito<Promo>&)> fine) {
    if (!dentroOQuasi(stato_))
        return fine(ErroreAccount{QStringLiteral("accesso"),
                                  QStringLiteral("Per usare un codice devi essere dentro con il tuo account.")});
    const nlohmann::json corpo = {{"codice", codice.toStdString()}};
    chiama("POST", QStringLiteral("v1/promo"), Json::compatto(corpo), true, tempi().attesa,
           [fine](const Esito<Risposta>& e) {
               if (!e.ok()) return fine(e.errore());
               const auto& r = e.valore();
               if (r.stato != 200) return fine(errore(r.oggetto));
               LetturaJson l(r.oggetto);
               const auto monete = l.intero("monete");
               const auto diamanti = l.intero("diamanti");
               if (l.guasta()) return fine(ErroreAccount::rete());
               // An amount left out counts as 0, so {"monete": 50} becomes Promo{50, 0}.
               fine(Promo{monete.value_or(0), diamanti.value_or(0)});
           });
}
