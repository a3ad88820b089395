#pragma once
// Stripe Checkout: sessions opened through the provider's API with the secret key, and
// webhooks signed with the endpoint's secret (HMAC-SHA256 over "timestamp.body").
#include "Pagamenti.h"

namespace server {

class PagamentiStripe : public Pagamenti {
public:
    struct Opzioni {
        std::string api = "https://api.stripe.com";  // plain http only on the loopback (tests)
        std::string chiave;                           // the secret API key
        std::string segretoWebhook;                   // the webhook endpoint's signing secret
        std::string ospite;                           // the maker's web host: the page returns under /gioco/
        std::int64_t tolleranza = 300;                // seconds a signed delivery stays valid
    };
    explicit PagamentiStripe(Opzioni o);

    std::optional<Cassa> apri(std::int64_t centesimi, const std::string& descrizione,
                              const std::string& riferimento) override;
    std::optional<Evento> leggi(const std::string& corpo, const Intestazione& intestazione, std::int64_t adesso,
                                Rifiuto* perche) override;

private:
    Opzioni o_;
};

}  // namespace server
