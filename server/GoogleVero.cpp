/*
 * Checks Google ID tokens and returns the account they name. verifica splits the token, asks
 * chiave for the public key its header names, checks the signature and only then looks at the
 * claims. chiave serves keys from a map and has ricarica rebuild that map, from an https address
 * or a file, when a key id is unknown. The map and the reload times are shared between threads
 * under m_; a key is handed out as a shared_ptr, so it outlives a reload that drops it from the
 * map.
 */
#include "GoogleVero.h"

#include <curl/curl.h>
#include <nlohmann/json.hpp>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>

#include <cstdio>
#include <mutex>
#include <ctime>
#include <fstream>
#include <sstream>

using nlohmann::json;

namespace server {

// Owns one OpenSSL key and frees it. It is passed around by shared_ptr only, since a copy would
// free the same key twice.
struct GoogleVero::Chiave {
    EVP_PKEY* k = nullptr;
    ~Chiave() { EVP_PKEY_free(k); }
};

namespace {

// Decodes unpadded base64url; any other character, "=" included, gives none. EVP_DecodeBlock wants
// the standard alphabet in groups of four and counts padding as decoded bytes, so those are cut
// off afterwards: "TQ" becomes "TQ==", decodes to 3 bytes and keeps 1, "M".
std::optional<std::string> base64url(const std::string& t) {
    std::string s = t;
    for (char& c : s) {
        if (c == '-') c = '+';
        else if (c == '_') c = '/';
        else if (!std::isalnum(static_cast<unsigned char>(c))) return std::nullopt;
    }
    while (s.size() % 4) s += '=';
    std::string out(s.size() / 4 * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), reinterpret_cast<const unsigned char*>(s.data()),
                                  static_cast<int>(s.size()));
    if (n < 0) return std::nullopt;
    size_t pad = 0;
    for (size_t i = s.size(); i > 0 && s[i - 1] == '='; --i) ++pad;
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

// Returns the body of a 200 answer and an empty string for everything else. Redirects are not
// followed, so they count as failures too.
std::string scarica(const std::string& url) {
    std::string corpo;
    CURL* c = curl_easy_init();
    if (!c) return {};
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 10L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &corpo);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, +[](char* p, size_t n, size_t k, void* u) -> size_t {
        auto* s = static_cast<std::string*>(u);
        // Returning less than was offered makes curl abort the transfer, which caps the body at 1
        // MiB.
        if (s->size() + n * k > 1024 * 1024) return 0;
        s->append(p, n * k);
        return n * k;
    });
    const CURLcode r = curl_easy_perform(c);
    long stato = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &stato);
    curl_easy_cleanup(c);
    if (r != CURLE_OK || stato != 200) return {};
    return corpo;
}

// Builds a public key from the big-endian bytes of modulus and exponent; an exponent "AQAB"
// arrives as 01 00 01, that is 65537. The result is null on failure and otherwise belongs to the
// caller. The builder only refers to the numbers until OSSL_PARAM_BLD_to_param copies them, so
// they are freed last.
EVP_PKEY* rsa(const std::string& n, const std::string& e) {
    BIGNUM* bn = BN_bin2bn(reinterpret_cast<const unsigned char*>(n.data()), static_cast<int>(n.size()), nullptr);
    BIGNUM* be = BN_bin2bn(reinterpret_cast<const unsigned char*>(e.data()), static_cast<int>(e.size()), nullptr);
    OSSL_PARAM_BLD* b = OSSL_PARAM_BLD_new();
    EVP_PKEY* k = nullptr;
    if (bn && be && b && OSSL_PARAM_BLD_push_BN(b, OSSL_PKEY_PARAM_RSA_N, bn) && OSSL_PARAM_BLD_push_BN(b, OSSL_PKEY_PARAM_RSA_E, be)) {
        OSSL_PARAM* p = OSSL_PARAM_BLD_to_param(b);
        EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
        if (p && ctx && EVP_PKEY_fromdata_init(ctx) > 0) EVP_PKEY_fromdata(ctx, &k, EVP_PKEY_PUBLIC_KEY, p);
        EVP_PKEY_CTX_free(ctx);
        OSSL_PARAM_free(p);
    }
    OSSL_PARAM_BLD_free(b);
    BN_free(bn);
    BN_free(be);
    return k;
}

}  // namespace

GoogleVero::GoogleVero(std::string id, std::string chiavi) : id_(std::move(id)), fonte_(std::move(chiavi)) {
    static std::once_flag una;
    std::call_once(una, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
GoogleVero::~GoogleVero() = default;

// Must be called with m_ held, as chiave does, because it replaces chiavi_.
void GoogleVero::ricarica() {
    std::string testo;
    if (fonte_.rfind("https://", 0) == 0) {
        testo = scarica(fonte_);
    } else {
        std::ifstream f(fonte_);
        std::stringstream s;
        s << f.rdbuf();
        testo = s.str();
    }
    // Parsing without exceptions turns an empty or broken text into a discarded value. The early
    // return then leaves the previous keys in use.
    const json j = json::parse(testo, nullptr, false);
    if (j.is_discarded() || !j.contains("keys") || !j["keys"].is_array()) {
        std::fprintf(stderr, "chiavi di Google non lette da %s\n", fonte_.c_str());
        return;
    }
    std::map<std::string, std::shared_ptr<Chiave>> nuove;
    for (const auto& k : j["keys"]) {
        if (!k.is_object() || k.value("kty", "") != "RSA" || !k["kid"].is_string() || !k["n"].is_string() || !k["e"].is_string())
            continue;
        const auto n = base64url(k["n"].get<std::string>()), e = base64url(k["e"].get<std::string>());
        if (!n || !e) continue;
        auto c = std::make_shared<Chiave>();
        c->k = rsa(*n, *e);
        if (c->k) nuove[k["kid"].get<std::string>()] = c;
    }
    // The new set replaces the old one whole, so keys no longer published stop being accepted.
    chiavi_ = std::move(nuove);
}

std::shared_ptr<GoogleVero::Chiave> GoogleVero::chiave(const std::string& kid) {
    std::lock_guard l(m_);
    auto it = chiavi_.find(kid);
    // An unknown key id reloads the set (Google rotates its keys), at most once a minute.
    if (it == chiavi_.end() && (maiLette_ || std::chrono::steady_clock::now() - ultimaLettura_ > std::chrono::minutes(1))) {
        // Both are set before the reload, so a failed one also counts towards the minute. The flag
        // is needed because a steady clock may start near zero, which would make the first reload
        // look too recent.
        maiLette_ = false;
        ultimaLettura_ = std::chrono::steady_clock::now();
        ricarica();
        it = chiavi_.find(kid);
    }
    return it == chiavi_.end() ? nullptr : it->second;
}

std::optional<Google::Identita> GoogleVero::verifica(const std::string& credenziale) {
    const auto p1 = credenziale.find('.');
    const auto p2 = p1 == std::string::npos ? p1 : credenziale.find('.', p1 + 1);
    // Exactly two dots are accepted. In "aaa.bbb.ccc" they are at 3 and 7, the payload is the 3
    // characters from 4, and the signed text is the first 7.
    if (p2 == std::string::npos || credenziale.find('.', p2 + 1) != std::string::npos) return std::nullopt;
    const auto testa = base64url(credenziale.substr(0, p1));
    const auto carico = base64url(credenziale.substr(p1 + 1, p2 - p1 - 1));
    const auto firma = base64url(credenziale.substr(p2 + 1));
    if (!testa || !carico || !firma) return std::nullopt;
    const json h = json::parse(*testa, nullptr, false);
    const json c = json::parse(*carico, nullptr, false);
    if (!h.is_object() || !c.is_object()) return std::nullopt;
    // The algorithm is fixed here, not chosen by the token. The null default makes a missing field
    // compare unequal instead of throwing.
    if (h.value("alg", json()) != "RS256" || !h.value("kid", json()).is_string()) return std::nullopt;
    const auto k = chiave(h["kid"].get<std::string>());
    if (!k) return std::nullopt;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    const std::string firmato = credenziale.substr(0, p2);
    // The signature covers the encoded text as received, not the decoded JSON. OpenSSL answers 1
    // for a match and 0 or a negative number otherwise, hence the comparison with 1.
    const bool buona = ctx && EVP_DigestVerifyInit(ctx, nullptr, EVP_sha256(), nullptr, k->k) == 1 &&
                       EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(firma->data()), firma->size(),
                                        reinterpret_cast<const unsigned char*>(firmato.data()), firmato.size()) == 1;
    EVP_MD_CTX_free(ctx);
    if (!buona) return std::nullopt;
    const json iss = c.value("iss", json()), aud = c.value("aud", json()), exp = c.value("exp", json());
    if (iss != "accounts.google.com" && iss != "https://accounts.google.com") return std::nullopt;
    // The audience must be this one string; a list containing it is refused.
    if (aud != id_) return std::nullopt;
    if (!exp.is_number() || exp.get<double>() < static_cast<double>(std::time(nullptr))) return std::nullopt;
    // The claim is accepted as a boolean or as the text "true".
    const json verificata = c.value("email_verified", json());
    if (verificata != true && verificata != "true") return std::nullopt;
    if (!c.value("sub", json()).is_string() || !c.value("email", json()).is_string()) return std::nullopt;
    std::string email = c["email"].get<std::string>();
    // Only ASCII letters are lowered, whatever the locale, so one address in different capitals
    // gives one e-mail.
    for (char& ch : email)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return Identita{c["sub"].get<std::string>(), email};
}

}  // namespace server
