/*
 * Turns libsodium's buffer-based primitives into functions that take and return strings: password
 * hashes, random tokens and codes, digests, and comparisons of secrets. Binary results leave as
 * hex or base64url text. Nothing is kept between calls.
 */
#include "Segreti.h"

#include <sodium.h>

#include <vector>

namespace server::segreti {

// `sodium_init` gives 0 the first time, 1 when already started and -1 on failure, so a repeated
// call still counts as success.
bool avvia() { return sodium_init() >= 0; }

std::string hashPassword(std::string_view password) {
    char h[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(h, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    return h;
}

bool verificaPassword(const std::string& hash, std::string_view password) {
    // An empty hash is what `hashPassword` gives on failure; it matches no password.
    if (hash.empty()) return false;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string nuovoGettone() {
    unsigned char b[32];
    randombytes_buf(b, sizeof b);
    char t[sodium_base64_ENCODED_LEN(32, sodium_base64_VARIANT_URLSAFE_NO_PADDING)];
    sodium_bin2base64(t, sizeof t, b, sizeof b, sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    return t;
}

std::string sha256(std::string_view testo) {
    unsigned char h[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(h, reinterpret_cast<const unsigned char*>(testo.data()), testo.size());
    char x[2 * sizeof h + 1];
    sodium_bin2hex(x, sizeof x, h, sizeof h);
    return x;
}

std::string nuovoCodice() {
    // Uniform over 0 to 999999, without the bias of a remainder. 42 becomes "42" and is padded
    // with four zeros to "000042".
    const auto n = randombytes_uniform(1'000'000);
    std::string s = std::to_string(n);
    return std::string(6 - s.size(), '0') + s;
}

bool uguali(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    return a.empty() || sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

bool hmacValido(std::string_view chiave, std::string_view messaggio, std::string_view firmaHex) {
    unsigned char attesa[crypto_auth_hmacsha256_BYTES], data[crypto_auth_hmacsha256_BYTES];
    size_t n = 0;
    // The digest has 32 bytes, so anything but 64 hex digits is refused before the HMAC is
    // computed.
    if (firmaHex.size() != 2 * sizeof data ||
        sodium_hex2bin(data, sizeof data, firmaHex.data(), firmaHex.size(), nullptr, &n, nullptr) != 0 || n != sizeof data)
        return false;
    crypto_auth_hmacsha256_state s;
    crypto_auth_hmacsha256_init(&s, reinterpret_cast<const unsigned char*>(chiave.data()), chiave.size());
    crypto_auth_hmacsha256_update(&s, reinterpret_cast<const unsigned char*>(messaggio.data()), messaggio.size());
    crypto_auth_hmacsha256_final(&s, attesa);
    return sodium_memcmp(attesa, data, sizeof data) == 0;
}

std::string casuale(size_t n) {
    std::vector<unsigned char> b(n);
    randombytes_buf(b.data(), n);
    // `sodium_bin2hex` also writes a closing zero: 4 bytes need 9 characters, and `pop_back`
    // leaves 8.
    std::string x(2 * n + 1, '\0');
    sodium_bin2hex(x.data(), x.size(), b.data(), n);
    x.pop_back();
    return x;
}

}  // namespace server::segreti
