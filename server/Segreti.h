#pragma once
// Passwords (Argon2id), sign-in tokens (256 random bits, kept as SHA-256) and e-mail codes.
#include <string>
#include <string_view>

namespace server::segreti {

/// Must run once before anything below; false when libsodium cannot start.
bool avvia();
/// The Argon2id string of a password (salt and parameters inside); empty when out of memory.
std::string hashPassword(std::string_view password);
/// Whether `password` matches a string from `hashPassword` (constant time).
bool verificaPassword(const std::string& hash, std::string_view password);
/// A new sign-in token: 32 random bytes, base64url without padding (43 characters).
std::string nuovoGettone();
/// SHA-256 of a text, lower-case hex.
std::string sha256(std::string_view testo);
/// Six random decimal digits.
std::string nuovoCodice();
/// Equality of two texts in time that depends only on their length.
bool uguali(std::string_view a, std::string_view b);
/// Whether `firmaHex` is the hex HMAC-SHA256 of `messaggio` under `chiave` (constant time).
bool hmacValido(std::string_view chiave, std::string_view messaggio, std::string_view firmaHex);
/// Hex of `n` random bytes.
std::string casuale(size_t n);

}  // namespace server::segreti
