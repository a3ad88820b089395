#pragma once
// A card-payment provider with hosted checkout pages and signed webhooks.
#include <cstdint>
#include <optional>
#include <string>

namespace server {

class Pagamenti {
public:
    struct Cassa {
        std::string sessione;  // the provider's id of the checkout session
        std::string url;       // its https page
    };
    virtual ~Pagamenti() = default;
    /// Opens a checkout for `centesimi` euro cents; none when the provider refuses.
    virtual std::optional<Cassa> apri(std::int64_t centesimi, const std::string& descrizione,
                                      const std::string& riferimento) = 0;
};

}  // namespace server
