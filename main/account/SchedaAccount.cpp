/*
 * Converts the server's account record between JSON and the struct; an absent optional flag stays
 * distinct from false both ways, so a record read and written again gains no keys.
 */
#include "SchedaAccount.h"

#include "LetturaJson.h"

std::optional<SchedaAccount> SchedaAccount::daJson(const nlohmann::json& o, bool* guasta) {
    if (!o.is_object()) return std::nullopt;
    LetturaJson l(o);
    const auto id = l.intero("id");
    const auto creato = l.intero("creato");
    const auto nome = l.testo("nome");
    const auto email = l.testo("email");
    // Tested before the missing keys, so a broken value is reported even if another is absent.
    if (l.guasta()) {
        if (guasta) *guasta = true;
        return std::nullopt;
    }
    if (!id || !creato || !nome || !email) return std::nullopt;
    return SchedaAccount{*id, *nome, *email, *creato, l.booleano("google"), l.booleano("senzaPassword")};
}

nlohmann::json SchedaAccount::inJson() const {
    nlohmann::json o = {{"id", id}, {"nome", nome.toStdString()}, {"email", email.toStdString()}, {"creato", creato}};
    if (google) o["google"] = *google;
    if (senzaPassword) o["senzaPassword"] = *senzaPassword;
    return o;
}
