/*
 * Opens hosted checkout pages through Stripe's HTTP API and reads the signed webhooks that report
 * their outcome. apri posts a form and returns the session's id and page; leggi checks a
 * delivery's signature, then its age, then its content, and returns an event carrying the same
 * session id, which is what links the two. They share only the options, which stay unchanged after
 * the constructor. Failures come back as an empty result, with a reason from leggi if the caller
 * asks for one.
 */
#include "PagamentiStripe.h"

#include "Segreti.h"

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <vector>

using nlohmann::json;

namespace server {
namespace {

// Each prefix runs on to the ":" or "/" after the host, so a longer host name that merely begins
// the same way does not match.
bool loopback(const std::string& url) {
    for (const char* p : {"http://127.0.0.1:", "http://127.0.0.1/", "http://[::1]:", "http://localhost:"})
        if (url.rfind(p, 0) == 0) return true;
    return false;
}

// Percent-encodes one form key or value: "metadata[giocatore]" becomes "metadata%5Bgiocatore%5D".
// The text curl returns is its own allocation and goes back through curl_free.
std::string codificato(CURL* c, const std::string& s) {
    char* e = curl_easy_escape(c, s.data(), static_cast<int>(s.size()));
    std::string r = e ? e : "";
    curl_free(e);
    return r;
}

}  // namespace

// Trailing slashes are cut from the API address because apri appends a path that starts with one.
PagamentiStripe::PagamentiStripe(Opzioni o) : o_(std::move(o)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    while (!o_.api.empty() && o_.api.back() == '/') o_.api.pop_back();
}

std::optional<Pagamenti::Cassa> PagamentiStripe::apri(std::int64_t centesimi, const std::string& descrizione,
                                                      const std::string& riferimento) {
    CURL* c = curl_easy_init();
    if (!c) return std::nullopt;
    const std::string ritorno = "https://" + o_.ospite + "/gioco/";
    // The amount goes out in the currency's smallest unit, so 499 means 4.99 euros. Stripe
    // replaces {CHECKOUT_SESSION_ID} with the real id when it sends the customer back.
    const std::vector<std::pair<std::string, std::string>> campi{
        {"mode", "payment"},
        {"success_url", ritorno + "pagato?sessione={CHECKOUT_SESSION_ID}"},
        {"cancel_url", ritorno + "annullato"},
        {"client_reference_id", riferimento},
        {"metadata[giocatore]", riferimento},
        {"line_items[0][quantity]", "1"},
        {"line_items[0][price_data][currency]", "eur"},
        {"line_items[0][price_data][unit_amount]", std::to_string(centesimi)},
        {"line_items[0][price_data][product_data][name]", descrizione},
    };
    std::string modulo;
    for (const auto& [k, v] : campi) {
        if (!modulo.empty()) modulo += '&';
        modulo += codificato(c, k);
        modulo += '=';
        modulo += codificato(c, v);
    }
    const std::string url = o_.api + "/v1/checkout/sessions";
    const std::string autorizzazione = "Authorization: Bearer " + o_.chiave;
    curl_slist* testate = curl_slist_append(nullptr, autorizzazione.c_str());
    testate = curl_slist_append(testate, "Content-Type: application/x-www-form-urlencoded");
    std::string corpo;
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    // Plain http is allowed only towards this machine. With any other http address curl refuses
    // the request, so the key in the header does not travel unencrypted.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, loopback(o_.api) ? "http" : "https");
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, testate);
    // curl keeps a pointer to the form and does not copy it: `modulo` has to stay alive and
    // unchanged until the request is done. The header list is likewise freed only afterwards.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, modulo.c_str());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(modulo.size()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 20L);
    // Keeps curl from using signals for its timeouts, which would not suit a process with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &corpo);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, +[](char* p, size_t n, size_t k, void* u) -> size_t {
        auto* s = static_cast<std::string*>(u);
        // A short count makes curl give up, so an answer over 1 MiB ends as a failed request.
        if (s->size() + n * k > 1024 * 1024) return 0;
        s->append(p, n * k);
        return n * k;
    });
    const CURLcode r = curl_easy_perform(c);
    long stato = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &stato);
    curl_slist_free_all(testate);
    curl_easy_cleanup(c);
    if (r != CURLE_OK || stato != 200) {
        // The provider's own error names the fault; the key is never part of it.
        std::fprintf(stderr, "pagamenti: la cassa non si apre (%s, stato %ld)\n", curl_easy_strerror(r), stato);
        return std::nullopt;
    }
    const json j = json::parse(corpo, nullptr, false);
    if (!j.is_object() || !j.contains("id") || !j["id"].is_string() || !j.contains("url") || !j["url"].is_string())
        return std::nullopt;
    Cassa cassa{j["id"].get<std::string>(), j["url"].get<std::string>()};
    // Even a well-formed answer is refused when its id is empty or over 255 bytes, or its page is
    // not https.
    if (cassa.sessione.empty() || cassa.sessione.size() > 255 || cassa.url.rfind("https://", 0) != 0) return std::nullopt;
    return cassa;
}

// `corpo` must be the exact bytes received, since the signature is computed over them. `perche`
// may be null and is written only on a refusal.
std::optional<Pagamenti::Evento> PagamentiStripe::leggi(const std::string& corpo, const Intestazione& intestazione,
                                                        std::int64_t adesso, Rifiuto* perche) {
    auto rifiuta = [&](Rifiuto r) {
        if (perche) *perche = r;
        return std::nullopt;
    };
    // "t=1700000000,v1=hex,v1=hex,v0=…": the time and one or more signatures.
    const std::string firma = intestazione("Stripe-Signature");
    std::string t;
    std::vector<std::string> firme;
    // The end of the text closes the last piece: in "t=17,v1=ab" the pieces start at 0 and 5, then
    // a becomes 11 and the loop ends. An empty header gives one empty piece and is refused below.
    for (size_t a = 0; a <= firma.size();) {
        size_t b = firma.find(',', a);
        if (b == std::string::npos) b = firma.size();
        const std::string parte = firma.substr(a, b - a);
        if (parte.rfind("t=", 0) == 0) t = parte.substr(2);
        else if (parte.rfind("v1=", 0) == 0) firme.push_back(parte.substr(3));
        a = b + 1;
    }
    // At most 12 digits, so the stoll further down can neither throw nor overflow.
    if (t.empty() || t.size() > 12 || t.find_first_not_of("0123456789") != std::string::npos || firme.empty())
        return rifiuta(Rifiuto::firma);
    bool valida = false;
    // The signed text is the time, a dot and the body, as in "1700000000.{}", so the time cannot
    // be changed on its own. One match among several is enough, and the call stands before the ||
    // so that every signature is checked.
    for (const auto& f : firme) valida = segreti::hmacValido(o_.segretoWebhook, t + "." + corpo, f) || valida;
    if (!valida) return rifiuta(Rifiuto::firma);
    const std::int64_t quando = std::stoll(t);
    // The window is open on both sides, limits included: with a tolerance of 300 and the clock at
    // 1000, times from 700 to 1300 pass.
    if (quando < adesso - o_.tolleranza || quando > adesso + o_.tolleranza) return rifiuta(Rifiuto::tempo);

    const json j = json::parse(corpo, nullptr, false);
    if (!j.is_object() || !j.contains("id") || !j["id"].is_string() || !j.contains("type") || !j["type"].is_string())
        return rifiuta(Rifiuto::corpo);
    Evento e;
    e.id = j["id"].get<std::string>();
    if (e.id.empty() || e.id.size() > 255) return rifiuta(Rifiuto::corpo);
    const std::string tipo = j["type"].get<std::string>();
    // Events about other things are not refused: they return with their id, the type `altro` and
    // no session.
    if (tipo.rfind("checkout.session.", 0) != 0) return e;
    // A missing or misshapen "data" becomes a null value here, which the next check refuses.
    const auto o = j.find("data") != j.end() && j["data"].is_object() ? j["data"].value("object", json()) : json();
    if (!o.is_object() || !o.contains("id") || !o["id"].is_string()) return rifiuta(Rifiuto::corpo);
    e.sessione = o["id"].get<std::string>();
    // A completed checkout whose status is "unpaid" or absent stays `altro` but carries its
    // session; a later async_payment_succeeded for that session gives `pagato`.
    const std::string stato = o.contains("payment_status") && o["payment_status"].is_string() ? o["payment_status"].get<std::string>() : "";
    // A completed checkout of a delayed method (a bank debit) is paid only later.
    if ((tipo == "checkout.session.completed" && (stato == "paid" || stato == "no_payment_required")) ||
        tipo == "checkout.session.async_payment_succeeded")
        e.tipo = Evento::Tipo::pagato;
    else if (tipo == "checkout.session.expired" || tipo == "checkout.session.async_payment_failed")
        e.tipo = Evento::Tipo::fallito;
    return e;
}

}  // namespace server
