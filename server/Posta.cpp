/*
 * Builds plain-text e-mails and delivers them in one of two ways, picked from a configuration
 * text. `Posta::da` returns the console sender, the SMTP sender, or null for any other text. Both
 * senders take the complete message, headers and body, from `Posta::messaggio`, so a saved file
 * has the same form as a sent mail. The console sender puts its calls in a row with a mutex, while
 * the SMTP sender uses a new curl handle for each message.
 */
#include "Posta.h"

#include "Segreti.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace server {
namespace {

// `gmtime_r` fills a local buffer, so threads sending together share nothing. The day and month
// names follow the C locale, and mail headers need the English ones.
std::string dataRfc() {
    char b[64];
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    std::strftime(b, sizeof b, "%a, %d %b %Y %H:%M:%S +0000", &tm);
    return b;
}

// Header values never carry line breaks: an address or subject cannot add headers.
std::string riga(std::string s) {
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return s;
}

class PostaConsole : public Posta {
public:
    PostaConsole(std::string cartella, std::string mittente) : cartella_(std::move(cartella)), mittente_(std::move(mittente)) {}
    bool invia(const std::string& a, const std::string& oggetto, const std::string& testo) override {
        const std::string m = messaggio(mittente_, a, oggetto, testo);
        std::lock_guard l(m_);
        // The error-code overload keeps a failed creation from throwing.
        std::error_code e;
        std::filesystem::create_directories(std::filesystem::path(cartella_) / "posta", e);
        // The second plus 8 random hex digits keep apart two messages written within the same
        // second.
        const auto file = std::filesystem::path(cartella_) / "posta" /
                          (std::to_string(std::time(nullptr)) + "-" + segreti::casuale(4) + ".eml");
        std::ofstream(file, std::ios::binary) << m;
        std::printf("---- posta per %s: %s\n%s\n---- (%s)\n", riga(a).c_str(), riga(oggetto).c_str(), testo.c_str(),
                    file.string().c_str());
        std::fflush(stdout);
        return true;
    }

private:
    std::string cartella_, mittente_;
    std::mutex m_;
};

class PostaSmtp : public Posta {
public:
    PostaSmtp(std::string indirizzo, std::string mittente) : indirizzo_(std::move(indirizzo)), mittente_(std::move(mittente)) {}
    bool invia(const std::string& a, const std::string& oggetto, const std::string& testo) override {
        // The read position in the message. It lives on this stack frame, which outlasts the
        // transfer because `curl_easy_perform` blocks.
        struct Lettura {
            std::string dati;
            size_t fatto = 0;
        } l{messaggio(mittente_, a, oggetto, testo)};
        CURL* c = curl_easy_init();
        if (!c) return false;
        curl_slist* destinatari = curl_slist_append(nullptr, ("<" + riga(a) + ">").c_str());
        // The envelope sender is the part from the angle bracket on: after a four-letter name and
        // a space, `pos` is 5 and the name is dropped. Without a bracket the whole text is used.
        const auto pos = mittente_.find('<');
        const std::string da = pos == std::string::npos ? mittente_ : mittente_.substr(pos);
        curl_easy_setopt(c, CURLOPT_URL, indirizzo_.c_str());
        curl_easy_setopt(c, CURLOPT_MAIL_FROM, da.c_str());
        curl_easy_setopt(c, CURLOPT_MAIL_RCPT, destinatari);
        // Demands TLS: on an smtp address, a relay that does not offer it makes the transfer fail.
        curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_TIMEOUT, 20L);
        curl_easy_setopt(c, CURLOPT_READDATA, &l);
        // The unary plus turns the lambda into the plain function pointer that a variadic call
        // needs. Returning 0, once all bytes are handed over, ends the upload.
        curl_easy_setopt(c, CURLOPT_READFUNCTION, +[](char* dove, size_t n, size_t k, void* u) -> size_t {
            auto* l = static_cast<Lettura*>(u);
            const size_t quanti = std::min(n * k, l->dati.size() - l->fatto);
            std::copy_n(l->dati.data() + l->fatto, quanti, dove);
            l->fatto += quanti;
            return quanti;
        });
        const CURLcode r = curl_easy_perform(c);
        curl_slist_free_all(destinatari);
        curl_easy_cleanup(c);
        if (r != CURLE_OK) std::fprintf(stderr, "posta non inviata: %s\n", curl_easy_strerror(r));
        return r == CURLE_OK;
    }

private:
    std::string indirizzo_, mittente_;
};

}  // namespace

std::string Posta::messaggio(const std::string& da, const std::string& a, const std::string& oggetto,
                             const std::string& testo) {
    std::string corpo;
    for (char c : testo) {
        if (c == '\n') corpo += "\r\n";
        else corpo += c;
    }
    return "Date: " + dataRfc() + "\r\nFrom: " + riga(da) + "\r\nTo: <" + riga(a) + ">\r\nSubject: " + riga(oggetto) +
           "\r\nMessage-ID: <" + segreti::casuale(12) + "@brontavia>\r\nMIME-Version: 1.0\r\n"
           "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n" + corpo + "\r\n";
}

std::unique_ptr<Posta> Posta::da(const std::string& come, const std::string& cartellaDati, const std::string& mittente) {
    if (come == "console") return std::make_unique<PostaConsole>(cartellaDati, mittente);
    if (come.rfind("smtp://", 0) == 0 || come.rfind("smtps://", 0) == 0) {
        static std::once_flag una;
        // curl's global set-up must run once, before the first handle.
        std::call_once(una, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        return std::make_unique<PostaSmtp>(come, mittente);
    }
    return nullptr;
}

}  // namespace server
