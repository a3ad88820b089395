#pragma once
// What the parts of Account share and nobody else sees.
#include "Account.h"
#include "LetturaJson.h"

/// The fields of a sign-in reply ("v1/conferma", "v1/entra", "v1/google", "v1/io", and a
/// conflicting "v1/salva"), each read by type.
struct Account::RispostaAccesso {
    std::optional<QString> gettone;
    std::optional<std::int64_t> rev;
    std::optional<SchedaAccount> giocatore;
    std::optional<Profilo> profilo;
    bool guasta = false;  // an integer out of range: the reply counts as not received

    static RispostaAccesso leggi(const nlohmann::json& o) {
        RispostaAccesso r;
        LetturaJson l(o);
        r.gettone = l.testo("gettone");
        r.rev = l.intero("rev");
        if (const auto* g = l.valore("giocatore")) r.giocatore = SchedaAccount::daJson(*g, &r.guasta);
        if (const auto* p = l.valore("profilo")) r.profilo = FormaProfilo::decodifica(*p);
        r.guasta = r.guasta || l.guasta();
        return r;
    }
};
