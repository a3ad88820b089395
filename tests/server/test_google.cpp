// Google sign-in with a client id: ID tokens signed here with a key set made by the test,
// the name step of a first sign-in, tying to an account made with a password, every
// refusal, the sign-in page, and deletion confirmed by a credential.
#include "Motori.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <ctime>
#include <fstream>

using nlohmann::json;

namespace prova {
namespace {

// Base64 in the URL alphabet without padding, as the parts of a token and the numbers of a key
// need it. EVP_EncodeBlock writes four characters for every three bytes begun, plus a terminating
// zero, hence the extra byte. The five bytes of "firma" take a buffer of 4 * 2 + 1 = 9, encode to
// 8 characters and end as 7 once the one '=' is dropped.
std::string b64url(const std::string& dati) {
    std::string out(4 * ((dati.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), reinterpret_cast<const unsigned char*>(dati.data()),
                                  static_cast<int>(dati.size()));
    out.resize(static_cast<size_t>(n));
    while (!out.empty() && out.back() == '=') out.pop_back();
    for (char& c : out) c = c == '+' ? '-' : c == '/' ? '_' : c;
    return out;
}

// A number of the key as big-endian bytes with no leading zeros, the form a JWK wants before
// base64. Since `b` starts null, OpenSSL allocates the number and the caller must free it. The
// usual exponent 65537 gives the bytes 01 00 01, which b64url turns into "AQAB".
std::string bn(EVP_PKEY* k, const char* nome) {
    BIGNUM* b = nullptr;
    EVP_PKEY_get_bn_param(k, nome, &b);
    std::string s(static_cast<size_t>(BN_num_bytes(b)), '\0');
    BN_bn2bin(b, reinterpret_cast<unsigned char*>(s.data()));
    BN_free(b);
    return s;
}

// An RSA pair made anew for each object and freed by its destructor. It owns a raw pointer, so it
// must be passed by reference and never copied, or the key would be freed twice.
struct Chiave {
    EVP_PKEY* k = EVP_RSA_gen(2048);
    std::string kid;
    ~Chiave() { EVP_PKEY_free(k); }
    // Only the modulus and the exponent go out, so the file given to the server can check
    // signatures but not make them.
    json jwk() const { return {{"kty", "RSA"}, {"kid", kid}, {"alg", "RS256"}, {"use", "sig"}, {"n", b64url(bn(k, OSSL_PKEY_PARAM_RSA_N))}, {"e", b64url(bn(k, OSSL_PKEY_PARAM_RSA_E))}}; }
    // Builds header.payload.signature, signing the encoded text and not the JSON. The header is
    // taken as given and its kid is not compared with this key's, which lets a test sign with one
    // key while naming another.
    std::string firma(const json& testa, const json& carico) const {
        const std::string dati = b64url(testa.dump()) + "." + b64url(carico.dump());
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        size_t n = 0;
        EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, k);
        // Called with no buffer, this only reports how much room the signature may need; the
        // second call signs and sets `n` to the real length. A 2048-bit key gives 256 bytes.
        EVP_DigestSign(ctx, nullptr, &n, reinterpret_cast<const unsigned char*>(dati.data()), dati.size());
        std::string s(n, '\0');
        EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(s.data()), &n, reinterpret_cast<const unsigned char*>(dati.data()), dati.size());
        EVP_MD_CTX_free(ctx);
        s.resize(n);
        return dati + "." + b64url(s);
    }
};

class AccessoGoogle : public SuOgniMotore {
protected:
    // When the storage engine gives no arguments the tests are skipped with the reason, and
    // GTEST_SKIP leaves SetUp before any server is started.
    void SetUp() override {
        argomenti = argomentiArchivio(GetParam(), dati.percorso);
        if (argomenti.empty()) {
            std::string perche;
            Postgres::avviato(&perche);
            GTEST_SKIP() << perche;
        }
        buona.kid = "chiave-1";
        altra.kid = "chiave-2";
        const std::string file = dati.percorso + "/chiavi.json";
        // Only the first key is published, so whatever `altra` signs has no matching key on the
        // server. The stream is a temporary, closed at the end of this statement, so the file is
        // complete before avvia() starts the server that is told to read it.
        std::ofstream(file) << json{{"keys", json::array({buona.jwk()})}}.dump();
        argomenti.insert(argomenti.end(), {"--google-id", "id-prova.apps.googleusercontent.com", "--google-chiavi", file});
        avvia();
    }
    // Claims the server must accept, valid for the next 600 seconds. The refusal test starts from
    // these and spoils one at a time, so every field here has to stay right.
    json carico(const std::string& sub, const std::string& email) const {
        return {{"iss", "https://accounts.google.com"}, {"aud", "id-prova.apps.googleusercontent.com"}, {"sub", sub},
                {"email", email}, {"email_verified", true}, {"exp", std::time(nullptr) + 600}, {"iat", std::time(nullptr)}};
    }
    std::string credenziale(const std::string& sub, const std::string& email) const {
        return buona.firma({{"alg", "RS256"}, {"kid", "chiave-1"}, {"typ", "JWT"}}, carico(sub, email));
    }
    Chiave buona, altra;
};

// One credential is sent three times: without a name it only gets a request for one, with a name
// it creates the account, and after that it signs in to the same id.
TEST_P(AccessoGoogle, primoAccessoConNomePoiDiNuovo) {
    auto& c = *cliente;
    EXPECT_EQ(c.get("v1/stato").oggetto, (json{{"google", "id-prova.apps.googleusercontent.com"}}));
    const auto pagina = c.get("giochi/brontavia/gioca/google.html?p=5000&s=abc");
    EXPECT_EQ(pagina.stato, 200);
    EXPECT_NE(pagina.corpo.find("\"id-prova.apps.googleusercontent.com\""), std::string::npos);
    EXPECT_NE(pagina.corpo.find("127.0.0.1:"), std::string::npos);

    const std::string cred = credenziale("g-100", "Gino@Gmail.com");
    auto r = c.post("v1/google", json{{"credenziale", cred}, {"dispositivo", "pc"}});
    ASSERT_EQ(r.stato, 200) << r.corpo;
    EXPECT_EQ(r.oggetto, (json{{"serveNome", true}, {"email", "gino@gmail.com"}}));
    r = c.post("v1/google", json{{"credenziale", cred}, {"nome", "Gino"}, {"profilo", profiloVero(321)}});
    ASSERT_EQ(r.stato, 200) << r.corpo;
    EXPECT_EQ(r.oggetto["giocatore"]["google"], true);
    EXPECT_EQ(r.oggetto["giocatore"]["senzaPassword"], true);
    EXPECT_EQ(r.oggetto["rev"], 1);
    EXPECT_EQ(r.oggetto["profilo"]["monete"], 321);
    const auto id = r.oggetto["giocatore"]["id"];
    r = c.post("v1/google", json{{"credenziale", cred}});
    ASSERT_EQ(r.stato, 200);
    EXPECT_EQ(r.oggetto["giocatore"]["id"], id);
    const std::string g = r.oggetto["gettone"];
    // A password cannot delete it; its own credential can.
    EXPECT_EQ(c.post("v1/elimina", json{{"password", "qualunque-cosa"}}, g).stato, 403);
    // A well-signed credential of another Google account is refused too: the subject has to be the
    // one tied to this player, not just any valid one.
    EXPECT_EQ(c.post("v1/elimina", json{{"credenziale", credenziale("g-999", "altro@gmail.com")}}, g).stato, 403);
    EXPECT_EQ(c.post("v1/elimina", json{{"credenziale", cred}}, g).stato, 200);
    EXPECT_EQ(c.get("v1/io", g).stato, 401);
}

// The address alone links the two: the same id comes back, now with Google, and the old password
// must go on working.
TEST_P(AccessoGoogle, unAccountConPasswordSiLegaAGoogle) {
    auto& c = *cliente;
    const auto a = c.nuovoGiocatore("pia@gmail.com", "password-pia");
    auto r = c.post("v1/google", json{{"credenziale", credenziale("g-200", "pia@gmail.com")}});
    ASSERT_EQ(r.stato, 200) << r.corpo;
    EXPECT_EQ(r.oggetto["giocatore"]["id"], a["giocatore"]["id"]);
    EXPECT_EQ(r.oggetto["giocatore"]["google"], true);
    EXPECT_FALSE(r.oggetto["giocatore"].contains("senzaPassword"));
    EXPECT_EQ(c.post("v1/entra", json{{"email", "pia@gmail.com"}, {"password", "password-pia"}}).stato, 200);
}

TEST_P(AccessoGoogle, credenzialiRifiutate) {
    const json testa = {{"alg", "RS256"}, {"kid", "chiave-1"}};
    // Spoils a fresh copy of the good claims and signs it with the published key, so the signature
    // holds and only the changed claim can cause the refusal.
    auto con = [&](std::function<void(json&)> cambia) {
        json k = carico("g-300", "rifiuto@gmail.com");
        cambia(k);
        return buona.firma(testa, k);
    };
    const std::string vera = credenziale("g-300", "rifiuto@gmail.com");
    // After the spoiled claims come the spoiled signatures: the wrong key under the published kid,
    // a kid that is not published, "none" with an empty signature, and a true header and payload
    // with other bytes as signature. The last four are not well-formed tokens at all.
    const std::vector<std::string> cattive{
        con([](json& k) { k["aud"] = "un-altro-id"; }),
        con([](json& k) { k["iss"] = "https://evil.example.com"; }),
        con([](json& k) { k["exp"] = std::time(nullptr) - 10; }),
        con([](json& k) { k["email_verified"] = false; }),
        con([](json& k) { k.erase("sub"); }),
        altra.firma(testa, carico("g-300", "rifiuto@gmail.com")),
        altra.firma({{"alg", "RS256"}, {"kid", "chiave-2"}}, carico("g-300", "rifiuto@gmail.com")),
        b64url(json{{"alg", "none"}, {"kid", "chiave-1"}}.dump()) + "." + b64url(carico("g-300", "rifiuto@gmail.com").dump()) + ".",
        vera.substr(0, vera.rfind('.')) + "." + b64url("firma"),
        "a.b.c", "", "solo-testo", vera + ".x",
    };
    for (const auto& cred : cattive) {
        const auto r = cliente->post("v1/google", json{{"credenziale", cred}, {"nome", "Rifiuto"}});
        EXPECT_EQ(r.stato, 401) << cred.substr(0, 60) << " " << r.corpo;
        EXPECT_EQ(r.oggetto["errore"], "google");
    }
    // The unspoiled token passes, so the refusals above came from the changes and not from the
    // setup.
    EXPECT_EQ(cliente->post("v1/google", json{{"credenziale", vera}}).stato, 200);
}

INSTANTIATE_TEST_SUITE_P(Motori, AccessoGoogle, ::testing::Values("sqlite", "postgresql"), [](const auto& i) { return i.param; });

}  // namespace
}  // namespace prova
