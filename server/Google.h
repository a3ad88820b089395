#pragma once
// Google sign-in: the client id, and the check of an ID token.
#include <optional>
#include <string>

namespace server {

class Google {
public:
    struct Identita {
        std::string sub;    // Google's account number
        std::string email;  // verified, in lower case
    };
    virtual ~Google() = default;
    virtual std::string id() const = 0;
    /// The identity in a valid ID token (signature, issuer, audience, expiry, verified
    /// e-mail); none otherwise.
    virtual std::optional<Identita> verifica(const std::string& credenziale) = 0;
};

}  // namespace server
