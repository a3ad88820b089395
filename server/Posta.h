#pragma once
// Outgoing e-mail: printed on standard output and kept as a .eml file ("console"), or sent
// through an SMTP relay ("smtp://…" or "smtps://…", user and password in the address).
#include <memory>
#include <string>

namespace server {

class Posta {
public:
    virtual ~Posta() = default;
    /// Sends one plain-text message; false when it could not be sent.
    virtual bool invia(const std::string& a, const std::string& oggetto, const std::string& testo) = 0;

    /// "console" (with the data folder for the .eml files) or an SMTP address; none when
    /// the text is neither.
    static std::unique_ptr<Posta> da(const std::string& come, const std::string& cartellaDati,
                                     const std::string& mittente);
    /// The whole message with its headers, as written to a .eml file or sent by SMTP.
    static std::string messaggio(const std::string& da, const std::string& a, const std::string& oggetto,
                                 const std::string& testo);
};

}  // namespace server
