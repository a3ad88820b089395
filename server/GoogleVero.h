#pragma once
// Google sign-in with a client id: ID tokens checked against Google's published keys
// (RS256), issuer, audience, expiry and a verified e-mail.
#include "Google.h"

#include <chrono>
#include <map>
#include <memory>
#include <mutex>

namespace server {

class GoogleVero : public Google {
public:
    /// `chiavi`: where the key set (JWKS) is read: an https address (Google's own by
    /// default) or a file.
    GoogleVero(std::string id, std::string chiavi = "https://www.googleapis.com/oauth2/v3/certs");
    ~GoogleVero() override;
    std::string id() const override { return id_; }
    std::optional<Identita> verifica(const std::string& credenziale) override;

private:
    struct Chiave;
    std::shared_ptr<Chiave> chiave(const std::string& kid);
    void ricarica();

    std::string id_, fonte_;
    std::mutex m_;
    std::map<std::string, std::shared_ptr<Chiave>> chiavi_;
    std::chrono::steady_clock::time_point ultimaLettura_{};
    bool maiLette_ = true;
};

}  // namespace server
