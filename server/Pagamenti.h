#pragma once
// A card-payment provider with hosted checkout pages and signed webhooks.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace server {

class Pagamenti {
public:
    struct Cassa {
        std::string sessione;  // the provider's id of the checkout session
        std::string url;       // its https page
    };
    /// A webhook delivery whose signature and time held.
    struct Evento {
        enum class Tipo { pagato, fallito, altro };
        std::string id;        // the provider's id of the event: a repeated delivery keeps it
        Tipo tipo = Tipo::altro;
        std::string sessione;  // the checkout session it is about ("" for other events)
    };
    /// Why a delivery was refused.
    enum class Rifiuto { firma, tempo, corpo };
    using Intestazione = std::function<std::string(const char*)>;

    virtual ~Pagamenti() = default;
    /// Opens a checkout for `centesimi` euro cents; none when the provider refuses.
    virtual std::optional<Cassa> apri(std::int64_t centesimi, const std::string& descrizione,
                                      const std::string& riferimento) = 0;
    /// Checks a webhook delivery (its raw body and headers) at `adesso` (seconds since 1970).
    virtual std::optional<Evento> leggi(const std::string& corpo, const Intestazione& intestazione,
                                        std::int64_t adesso, Rifiuto* perche) = 0;
};

}  // namespace server
