/*
 * Answers the game's account requests: sign-up with an e-mailed code, sign-in by password or
 * Google, cloud saves, promo codes and card purchases, plus a few administration calls. `gestisci`
 * matches the path and method, parses the body and runs one handler; payment events enter
 * separately through `eventoPagamento`. Handlers check their input first, then the rate limits
 * where they have one, and do their database work in transactions. Signed-in requests are tied to
 * a player by `autorizzato`. What must outlive a request is in the database; the count of password
 * hashes in progress is shared in memory under a mutex.
 */
#include "Servizio.h"

#include "Google.h"
#include "Pagamenti.h"
#include "Segreti.h"

#include "Negozio.h"
#include "ProfonditaJson.h"
#include "Profilo.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

using nlohmann::json;

namespace server {
namespace {

// Control characters (C0, DEL, C1) have no place in a name, an address or a code.
bool senzaControlli(const std::string& s) {
    // C1 controls take two bytes in UTF-8, C2 80 to C2 9F, hence the look at the next byte: C2 85
    // is refused, while C2 A9, a printable sign, passes.
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7F) return false;
        if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(s[i + 1]) <= 0x9F)
            return false;
    }
    return true;
}

// Counts UTF-8 code points by skipping continuation bytes, those of the form 10xxxxxx. An accented
// letter stored as C3 A8 has size 2 and counts as 1.
size_t caratteri(const std::string& s) {
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Strips spaces only; tabs and line breaks stay, for `senzaControlli` to refuse. Once a first
// non-space is found, a last one exists too, so the second search cannot fail.
std::string spogliato(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Changes ASCII letters only, whatever the locale, so the bytes of accented letters stay intact.
std::string minuscolo(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string maiuscolo(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// A missing key and a value of another type give the same empty result, so callers need a single
// test.
std::optional<std::string> testo(const json& b, const char* k) {
    const auto it = b.find(k);
    if (it == b.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// Accepts whole numbers from 0 to 10^12. A fraction, even 3.0, is refused, since the parser holds
// it as a floating-point number. The unsigned branch checks the upper bound before the cast, so
// the cast cannot overflow.
std::optional<std::int64_t> intero(const json& b, const char* k) {
    const auto it = b.find(k);
    if (it == b.end()) return std::nullopt;
    if (it->is_number_unsigned()) {
        const auto n = it->get<std::uint64_t>();
        if (n > 1'000'000'000'000ULL) return std::nullopt;
        return static_cast<std::int64_t>(n);
    }
    if (it->is_number_integer()) {
        const auto n = it->get<std::int64_t>();
        if (n < 0 || n > 1'000'000'000'000LL) return std::nullopt;
        return n;
    }
    return std::nullopt;
}

// Gives the address in the one form used for queries and limit keys: trimmed and in lower case, so
// that the same address typed with capitals finds the same account. It needs exactly one @, with
// text on both sides.
std::optional<std::string> email(const json& b) {
    auto e = testo(b, "email");
    if (!e) return std::nullopt;
    std::string s = minuscolo(spogliato(*e));
    const auto chiocciola = s.find('@');
    // The test for a missing @ must come before those that add 1 to its position, because `npos` +
    // 1 wraps round to 0.
    if (s.size() < 3 || s.size() > 254 || chiocciola == 0 || chiocciola == std::string::npos ||
        chiocciola + 1 >= s.size() || s.find('@', chiocciola + 1) != std::string::npos || s.find(' ') != std::string::npos ||
        !senzaControlli(s))
        return std::nullopt;
    return s;
}

// No request of the protocol nests deeply (a profile has four levels); a deeper body is
// refused before parsing, so that nothing that walks it later (writing it back, reading
// it as a profile) can run out of stack.
bool troppoProfondo(const std::string& testo) { return jsonTroppoProfondo(testo, 64); }

const char* const msgLimite = "Troppi tentativi. Aspetta qualche minuto e riprova.";

Replica dati() { return Servizio::errore(400, "dati", "Mancano dei dati o non sono validi."); }
Replica nonAccesso() { return Servizio::errore(401, "accesso", "Accedi di nuovo."); }
Replica troppi() { return Servizio::errore(429, "troppi", msgLimite); }

}  // namespace

// Public to the HTTP layer as well, so that a refusal made before `gestisci` is reached has the
// same two JSON keys: a short code for programs and a sentence for the player.
Replica Servizio::errore(int stato, const std::string& codice, const std::string& messaggio) {
    Replica r;
    r.stato = stato;
    r.oggetto = {{"errore", codice}, {"messaggio", messaggio}};
    return r;
}

Servizio::Servizio(Archivio& archivio, Posta& posta, Opzioni opzioni) : archivio_(archivio), posta_(posta), o_(std::move(opzioni)) {}
Servizio::~Servizio() = default;

// Seconds since the epoch, from the clock in the options when there is one. Expiry, limits and
// idle times here all read it, so a replaced clock moves them together.
std::int64_t Servizio::adesso() const { return o_.adesso ? o_.adesso() : static_cast<std::int64_t>(std::time(nullptr)); }

// Waits for one of `hashInsieme` slots, because each Argon2 run takes a good deal of memory and
// time. The mutex guards only the counter and is released during the hash itself; otherwise hashes
// would run one by one. `hashInsieme` must be at least 1, or the wait never ends.
std::string Servizio::hash(const std::string& password) {
    std::unique_lock l(hashM_);
    hashCv_.wait(l, [&] { return hashInCorso_ < o_.hashInsieme; });
    ++hashInCorso_;
    l.unlock();
    std::string h = segreti::hashPassword(password);
    l.lock();
    --hashInCorso_;
    hashCv_.notify_one();
    return h;
}

// Uses the same slots as `hash`, so the bound covers sign-ups, sign-ins and account deletions
// together.
bool Servizio::verifica(const std::string& h, const std::string& password) {
    std::unique_lock l(hashM_);
    hashCv_.wait(l, [&] { return hashInCorso_ < o_.hashInsieme; });
    ++hashInCorso_;
    l.unlock();
    const bool ok = segreti::verificaPassword(h, password);
    l.lock();
    --hashInCorso_;
    hashCv_.notify_one();
    return ok;
}

// Counts one attempt under `chiave` and tells whether it is past `massimo`: with 5, the sixth
// attempt in a window is the first refused. Refused attempts count too, but do not lengthen the
// window. With a window of 600 begun at 1000, an attempt at 1599 still adds to it, and one at 1600
// starts a new window at 1.
bool Servizio::oltreLimite(const std::string& chiave, std::int64_t massimo) {
    const std::int64_t ora = adesso();
    std::int64_t conto = 0;
    // A transaction of its own, run outside those of the handlers, so that the attempt stays
    // counted when the work after it fails. The single upsert keeps simultaneous attempts from
    // overwriting each other's count.
    archivio_.transazione([&](Connessione& c) {
        const auto r = c.esegui(
            "INSERT INTO limiti (chiave, inizio, conto) VALUES ($1, $2, 1) ON CONFLICT (chiave) DO UPDATE SET "
            "conto = CASE WHEN limiti.inizio <= $3 THEN 1 ELSE limiti.conto + 1 END, "
            "inizio = CASE WHEN limiti.inizio <= $3 THEN $2 ELSE limiti.inizio END RETURNING conto",
            {chiave, ora, ora - o_.finestraLimiti});
        conto = r.at(0).intero(0);
    });
    return conto > massimo;
}

// Requires the 7 characters of the prefix plus exactly 43 of token, the length `nuovoGettone`
// produces. Handlers that later cut the header with `substr(7)` rely on this check having passed.
// The token is looked up by its digest.
std::optional<std::string> Servizio::hashGettone(const Domanda& d) {
    static const std::string prefisso = "Bearer ";
    if (d.autorizzazione.rfind(prefisso, 0) != 0 || d.autorizzazione.size() != prefisso.size() + 43) return std::nullopt;
    return segreti::sha256(std::string_view(d.autorizzazione).substr(prefisso.size()));
}

// The oldest last use with which a save or a heartbeat may skip `autorizzato`. Normally that is an
// hour ago. The minimum matters when `giorniGettone` is 0: the threshold is then the present
// second, and an expired token cannot pass.
std::int64_t Servizio::sogliaSvelta() const { return adesso() - std::min<std::int64_t>(3600, o_.giorniGettone * 86400); }

// Finds the player of the request's token, or nothing when it is malformed, unknown or expired. It
// works on the caller's connection, so inside a transaction the check and the work that follows
// belong together. It may write: an expired token is deleted, and an old last use is renewed.
std::optional<std::int64_t> Servizio::autorizzato(Connessione& c, const Domanda& d) {
    const auto h = hashGettone(d);
    if (!h) return std::nullopt;
    const auto r = c.esegui("SELECT giocatore, usato FROM gettoni WHERE hash = $1", {*h});
    if (r.empty()) return std::nullopt;
    const std::int64_t ora = adesso();
    // Expiry runs from the last use, not from the creation: with 30 days, a token is dropped after
    // more than 2,592,000 idle seconds.
    if (r[0].intero(1) < ora - o_.giorniGettone * 86400) {
        c.esegui("DELETE FROM gettoni WHERE hash = $1", {*h});
        return std::nullopt;
    }
    // The idle clock moves at most once an hour: a heartbeat is not a write of its own.
    if (r[0].intero(1) < ora - 3600) c.esegui("UPDATE gettoni SET usato = $1 WHERE hash = $2", {ora, *h});
    return r[0].intero(0);
}

// The reply shared by the sign-ins, `io` and a refused save: token, revision, player and stored
// profile. It throws when the player's row is gone, which `gestisci` answers with a 503.
json Servizio::rispostaAccesso(Connessione& c, std::int64_t id, const std::string& gettone) {
    const auto r = c.esegui("SELECT id, nome, email, creato, password, google, profilo, rev FROM giocatori WHERE id = $1", {id});
    if (r.empty()) throw ErroreArchivio("giocatore scomparso");
    const Riga& g = r[0];
    json giocatore = {{"id", g.intero(0)}, {"nome", g.testo(1)}, {"email", g.testo(2)}, {"creato", g.intero(3)}};
    // These flags are present only when true; a client must read a missing key as false.
    if (!g.nullo(5)) giocatore["google"] = true;
    if (g.nullo(4)) giocatore["senzaPassword"] = true;
    json o = {{"gettone", gettone}, {"rev", g.intero(7)}, {"giocatore", std::move(giocatore)}};
    // Without a stored profile the key is left out, which differs from an empty profile.
    if (!g.nullo(6)) o["profilo"] = json::parse(g.testo(6));
    return o;
}

// Opens a session and returns the token in clear, which is not stored: the table gets its SHA-256,
// so the token cannot be read back later. Creation and last use start equal, both from $3.
std::string Servizio::nuovaSessione(Connessione& c, std::int64_t id, const json& corpo) {
    std::string dispositivo = testo(corpo, "dispositivo").value_or("");
    // The device text is only a label, so a bad one is emptied and the sign-in goes on.
    if (dispositivo.size() > 100 || !senzaControlli(dispositivo)) dispositivo.clear();
    const std::string gettone = segreti::nuovoGettone();
    c.esegui("INSERT INTO gettoni (hash, giocatore, creato, usato, dispositivo) VALUES ($1, $2, $3, $3, $4)",
             {segreti::sha256(gettone), id, adesso(), dispositivo});
    return gettone;
}

bool Servizio::mandaCodice(const std::string& a, const std::string& codice) {
    return posta_.invia(a, "Il tuo codice per Brontavia: " + codice,
                        "Ciao!\n\nEcco il codice per confermare il tuo account di Brontavia:\n\n    " + codice +
                            "\n\nVale " + std::to_string(o_.minutiCodice) +
                            " minuti. Se non hai chiesto tu di registrarti, ignora questo messaggio.\n");
}

// The table decides between 404 for an unknown path and 405 for a wrong method. Paths have no
// leading slash, as the HTTP layer removes it. A new request needs both an entry here and a branch
// below: with the entry alone it ends in the final 503.
Replica Servizio::gestisci(const Domanda& d) {
    static const std::vector<std::pair<std::string, std::string>> percorsi{
        {"v1/stato", "GET"},  {"v1/registra", "POST"}, {"v1/conferma", "POST"}, {"v1/reinvia", "POST"},
        {"v1/entra", "POST"}, {"v1/google", "POST"},   {"v1/io", "GET"},         {"v1/salva", "POST"},
        {"v1/presente", "POST"}, {"v1/esci", "POST"},  {"v1/elimina", "POST"},   {"v1/promo", "POST"},
        {"v1/acquisto", "POST"}, {"v1/acquisti", "GET"}, {"google", "GET"},
    };
    const auto it = std::find_if(percorsi.begin(), percorsi.end(), [&](const auto& p) { return p.first == d.percorso; });
    if (it == percorsi.end()) return errore(404, "percorso", "Questa richiesta non esiste.");
    if (it->second != d.metodo) return errore(405, "metodo", "Questa richiesta non si fa così.");
    json b = json::object();
    if (d.metodo == "POST") {
        if (troppoProfondo(d.corpo)) return errore(400, "json", "La richiesta non è un oggetto JSON valido.");
        // With exceptions turned off, bad JSON gives a discarded value. Handlers may count on
        // receiving an object; for a GET it is empty.
        b = json::parse(d.corpo, nullptr, false);
        if (b.is_discarded() || !b.is_object()) return errore(400, "json", "La richiesta non è un oggetto JSON valido.");
    }
    // Whatever a handler throws, a database error above all, is logged with its path and answered
    // by the 503 at the end, without its text reaching the client.
    try {
        const std::string& p = d.percorso;
        if (p == "v1/stato") return stato();
        if (p == "google") return paginaGoogle();
        if (p == "v1/registra") return registra(d, b);
        if (p == "v1/conferma") return conferma(d, b);
        if (p == "v1/reinvia") return reinvia(d, b);
        if (p == "v1/entra") return entra(d, b);
        if (p == "v1/google") return conGoogle(d, b);
        if (p == "v1/io") return io(d);
        if (p == "v1/salva") return salva(d, b);
        if (p == "v1/presente") return presente(d);
        if (p == "v1/esci") return esci(d);
        if (p == "v1/elimina") return elimina(d, b);
        if (p == "v1/promo") return promo(d, b);
        if (p == "v1/acquisto") return acquisto(d, b);
        if (p == "v1/acquisti") return acquisti(d);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "errore in %s: %s\n", d.percorso.c_str(), e.what());
    }
    return errore(503, "servizio", "Il server ha un problema momentaneo. Riprova tra poco.");
}

// An empty id means that Google sign-in is not active.
Replica Servizio::stato() {
    Replica r;
    r.oggetto = {{"google", google_ ? google_->id() : std::string()}};
    return r;
}

// The steps go from cheap to costly: input checks, limits, password hash, database, mail. The
// account stays unconfirmed until `conferma` receives the code.
Replica Servizio::registra(const Domanda& d, const json& b) {
    const auto e = email(b);
    const auto nome = testo(b, "nome");
    const auto password = testo(b, "password");
    if (!e || !nome || !password) return dati();
    const std::string n = spogliato(*nome);
    // Measured after trimming and in characters, not bytes, so accented letters do not shorten the
    // room.
    if (caratteri(n) < 2 || caratteri(n) > 40 || !senzaControlli(n))
        return errore(400, "nome", "Il nome deve avere da 2 a 40 caratteri.");
    // The minimum is in characters, while the maximum is in bytes, to bound what is hashed.
    if (caratteri(*password) < 8 || password->size() > 1024)
        return errore(400, "password", "La password deve avere almeno 8 caratteri.");
    std::optional<std::string> profilo;
    if (const auto it = b.find("profilo"); it != b.end() && !it->is_null()) {
        // `Profilo::daJson` serves only as a test here; what is stored is the JSON that was sent,
        // written out again.
        if (!it->is_object() || !Profilo::daJson(*it)) return errore(400, "profilo", "Il profilo inviato non si può leggere.");
        profilo = it->dump();
    }
    // The second limit is not touched when the first already refuses, so requests from a blocked
    // network address do not use up the count of the e-mail address.
    if (oltreLimite("registra:" + d.indirizzo, o_.limiteIndirizzo) || oltreLimite("registra:" + *e, o_.limiteEmail))
        return troppi();
    // Done before the transaction, so that neither the wait for a slot nor the slow hash holds a
    // database connection.
    const std::string h = hash(*password);
    if (h.empty()) return errore(503, "servizio", "Il server ha un problema momentaneo. Riprova tra poco.");
    const std::string codice = segreti::nuovoCodice();
    bool usata = false;
    archivio_.transazione([&](Connessione& c) {
        const std::int64_t ora = adesso();
        // An unconfirmed account with this address is overwritten and keeps its id. For a
        // confirmed one the WHERE stops the update and no row comes back, which is how an address
        // already in use is recognised.
        const auto r = c.esegui(
            "INSERT INTO giocatori (email, nome, password, creato, profilo, rev) VALUES ($1, $2, $3, $4, $5, $6) "
            "ON CONFLICT (email) DO UPDATE SET nome = excluded.nome, password = excluded.password, "
            "creato = excluded.creato, profilo = excluded.profilo, rev = excluded.rev "
            "WHERE giocatori.confermato = 0 RETURNING id",
            {*e, n, h, ora, profilo ? Valore(*profilo) : Valore(nullptr), std::int64_t{profilo ? 1 : 0}});
        if (r.empty()) {
            usata = true;
            return;
        }
        const std::int64_t id = r[0].intero(0);
        // One code for each player: a new one replaces the old and clears its errors. The id goes
        // into the digest, so equal codes of two players are stored differently; player 7 with
        // code 042117 hashes "7:042117".
        c.esegui("INSERT INTO codici (giocatore, hash, scade, errori) VALUES ($1, $2, $3, 0) ON CONFLICT (giocatore) "
                 "DO UPDATE SET hash = excluded.hash, scade = excluded.scade, errori = 0",
                 {id, segreti::sha256(std::to_string(id) + ":" + codice), ora + o_.minutiCodice * 60});
    });
    if (usata) return errore(409, "email_usata", "Esiste già un account con questa email.");
    // The mail leaves after the transaction, so a slow relay holds no connection. If it fails,
    // account and code stay stored, and the player can sign up again or ask for another code.
    if (!mandaCodice(*e, codice)) return errore(503, "posta", "Non riesco a mandare l'email adesso. Riprova tra poco.");
    Replica r;
    r.oggetto = {{"email", *e}, {"minuti", o_.minutiCodice}};
    // The code appears in the reply only when both the server option and the request's test header
    // are set.
    if (o_.collaudo && d.collaudo) r.oggetto["codice"] = codice;
    return r;
}

// Exchanges an e-mailed code for a confirmed account and a first session. Refusals are put in
// `out` and the lambda returns normally, so that the deletions and the error count are kept.
Replica Servizio::conferma(const Domanda& d, const json& b) {
    const auto e = email(b);
    const auto codice = testo(b, "codice");
    if (!e || !codice) return dati();
    if (oltreLimite("conferma:" + d.indirizzo, o_.limiteIndirizzo)) return troppi();
    Replica out;
    archivio_.transazione([&](Connessione& c) {
        const auto r = c.esegui(
            "SELECT g.id, k.hash, k.scade, k.errori FROM giocatori g JOIN codici k ON k.giocatore = g.id WHERE g.email = $1",
            {*e});
        if (r.empty()) {
            out = errore(400, "codice_scaduto", "Non c'è un codice in attesa per questa email: chiedine uno nuovo.");
            return;
        }
        const std::int64_t id = r[0].intero(0);
        // The last second still counts: a code made at 1000 with 15 minutes has `scade` 1900, is
        // accepted at 1900 and refused at 1901.
        if (r[0].intero(2) < adesso()) {
            c.esegui("DELETE FROM codici WHERE giocatore = $1", {id});
            out = errore(400, "codice_scaduto", "Il codice è scaduto: chiedine uno nuovo.");
            return;
        }
        if (!segreti::uguali(segreti::sha256(std::to_string(id) + ":" + *codice), r[0].testo(1))) {
            const std::int64_t errori = r[0].intero(3) + 1;
            // With `tentativiCodice` at 5, four wrong codes raise the count to 4 and the fifth
            // deletes the code, so that even the right one fails afterwards.
            if (errori >= o_.tentativiCodice) {
                c.esegui("DELETE FROM codici WHERE giocatore = $1", {id});
                out = errore(400, "codice_errato", "Il codice non è giusto, e dopo troppi tentativi non vale più: chiedine uno nuovo.");
            } else {
                c.esegui("UPDATE codici SET errori = $1 WHERE giocatore = $2", {errori, id});
                out = errore(400, "codice_errato", "Il codice non è giusto.");
            }
            return;
        }
        // Deleting the code makes it good for one use; confirmation and session follow in the same
        // transaction.
        c.esegui("DELETE FROM codici WHERE giocatore = $1", {id});
        c.esegui("UPDATE giocatori SET confermato = 1 WHERE id = $1", {id});
        out.oggetto = rispostaAccesso(c, id, nuovaSessione(c, id, b));
    });
    return out;
}

// Replaces the code of an account still to be confirmed. The limit for each e-mail address is half
// the usual one, rounded down: 5 becomes 2.
Replica Servizio::reinvia(const Domanda& d, const json& b) {
    const auto e = email(b);
    if (!e) return dati();
    if (oltreLimite("reinvia:" + d.indirizzo, o_.limiteIndirizzo) || oltreLimite("reinvia:" + *e, o_.limiteEmail / 2))
        return troppi();
    const std::string codice = segreti::nuovoCodice();
    bool trovato = false;
    archivio_.transazione([&](Connessione& c) {
        const auto r = c.esegui("SELECT id FROM giocatori WHERE email = $1 AND confermato = 0", {*e});
        if (r.empty()) return;
        trovato = true;
        const std::int64_t id = r[0].intero(0);
        c.esegui("INSERT INTO codici (giocatore, hash, scade, errori) VALUES ($1, $2, $3, 0) ON CONFLICT (giocatore) "
                 "DO UPDATE SET hash = excluded.hash, scade = excluded.scade, errori = 0",
                 {id, segreti::sha256(std::to_string(id) + ":" + codice), adesso() + o_.minutiCodice * 60});
    });
    if (!trovato) return errore(404, "codice", "Nessun codice in attesa per questa email.");
    if (!mandaCodice(*e, codice)) return errore(503, "posta", "Non riesco a mandare l'email adesso. Riprova tra poco.");
    Replica r;
    r.oggetto = {{"minuti", o_.minutiCodice}};
    if (o_.collaudo && d.collaudo) r.oggetto["codice"] = codice;
    return r;
}

// Missing fields, an unknown address, an account without a password and a wrong password all get
// the same 401 reply, so the text does not say which it was.
Replica Servizio::entra(const Domanda& d, const json& b) {
    const auto e = email(b);
    const auto password = testo(b, "password");
    if (!e || !password || password->size() > 1024) return errore(401, "credenziali", "Email o password sbagliate.");
    if (oltreLimite("entra:" + d.indirizzo, o_.limiteIndirizzo) || oltreLimite("entra:" + *e, o_.limiteEmail)) return troppi();
    Righe r;
    // The row is copied out first, so that the slow password check below runs without a
    // connection.
    archivio_.lettura([&](Connessione& c) { r = c.esegui("SELECT id, password, confermato FROM giocatori WHERE email = $1", {*e}); });
    if (r.empty() || r[0].nullo(1) || !verifica(r[0].testo(1), *password))
        return errore(401, "credenziali", "Email o password sbagliate.");
    // Tested after the password, so only someone who knows it learns that the account awaits
    // confirmation.
    if (r[0].intero(2) == 0)
        return errore(403, "da_confermare", "Questo account non è ancora confermato: registrati di nuovo per ricevere un codice.");
    const std::int64_t id = r[0].intero(0);
    Replica out;
    // If the account was deleted since the read above, this throws and the reply is a 503.
    archivio_.transazione([&](Connessione& c) { out.oggetto = rispostaAccesso(c, id, nuovaSessione(c, id, b)); });
    return out;
}

// Signs in with a Google credential, in one or two calls. A known player, or one whose confirmed
// address matches, gets a session at once. Otherwise, without a name, the reply is `serveNome`,
// and the client calls again with credential and name to create the account.
Replica Servizio::conGoogle(const Domanda& d, const json& b) {
    if (!google_) return errore(403, "google", "L'accesso con Google non è attivo su questo server.");
    const auto credenziale = testo(b, "credenziale");
    if (!credenziale || credenziale->size() > 8192) return dati();
    if (oltreLimite("google:" + d.indirizzo, o_.limiteIndirizzo)) return troppi();
    // Checked before the transaction opens, so no connection is held meanwhile.
    const auto chi = google_->verifica(*credenziale);
    if (!chi) return errore(401, "google", "Google non ha confermato l'accesso. Riprova.");
    std::optional<std::string> nome;
    if (const auto n = testo(b, "nome")) {
        nome = spogliato(*n);
        if (caratteri(*nome) < 2 || caratteri(*nome) > 40 || !senzaControlli(*nome))
            return errore(400, "nome", "Il nome deve avere da 2 a 40 caratteri.");
    }
    std::optional<std::string> profilo;
    // The profile is looked at only along with a name, because only then can an account be created
    // to hold it. An existing account keeps its own.
    if (const auto it = b.find("profilo"); nome && it != b.end() && !it->is_null()) {
        if (!it->is_object() || !Profilo::daJson(*it)) return errore(400, "profilo", "Il profilo inviato non si può leggere.");
        profilo = it->dump();
    }
    Replica out;
    archivio_.transazione([&](Connessione& c) {
        // Google's `sub` is the lasting identity; the address may change and is used only to tie
        // or create an account.
        auto r = c.esegui("SELECT id FROM giocatori WHERE google = $1", {chi->sub});
        if (r.empty()) {
            // An account made with a password for the same verified address is tied to Google.
            r = c.esegui("UPDATE giocatori SET google = $1, confermato = 1 WHERE email = $2 AND google IS NULL AND confermato = 1 RETURNING id",
                         {chi->sub, chi->email});
        }
        if (r.empty()) {
            if (!nome) {
                // Nothing has been written at this point, and no session is opened.
                out.oggetto = {{"serveNome", true}, {"email", chi->email}};
                return;
            }
            // A sign-up that was never confirmed gives way to the address Google vouches for; its
            // row would otherwise clash with the insert, as addresses are unique.
            c.esegui("DELETE FROM giocatori WHERE email = $1 AND confermato = 0", {chi->email});
            r = c.esegui("INSERT INTO giocatori (email, nome, google, confermato, creato, profilo, rev) VALUES ($1, $2, $3, 1, $4, $5, $6) RETURNING id",
                         {chi->email, *nome, chi->sub, adesso(), profilo ? Valore(*profilo) : Valore(nullptr),
                          std::int64_t{profilo ? 1 : 0}});
        }
        const std::int64_t id = r[0].intero(0);
        out.oggetto = rispostaAccesso(c, id, nuovaSessione(c, id, b));
    });
    return out;
}

Replica Servizio::paginaGoogle() {
    if (!google_) return errore(404, "google", "L'accesso con Google non è attivo su questo server.");
    Replica r;
    r.tipo = "text/html; charset=utf-8";
    // The client id is inserted as a JSON string, which brings its own quotes and escapes for the
    // script. The script sends the credential to a fixed loopback host, and only when the port in
    // the query is one to five digits.
    r.testo = R"(<!doctype html><html lang="it"><meta charset="utf-8"><meta name="viewport" content="width=device-width,initial-scale=1"><title>Brontavia</title>
<script src="https://accounts.google.com/gsi/client" async></script>
<body style="margin:0;height:100vh;display:grid;place-items:center;background:#07140f;color:#f5f0e3;font:600 20px Helvetica,Arial,sans-serif;text-align:center">
<div><p>Accedi a Brontavia con Google</p><div id="g"></div></div>
<script>
const q = new URLSearchParams(location.search);
const p = q.get("p"), s = q.get("s");
function fatto(r) {
  if (!/^[0-9]{1,5}$/.test(p || "")) return;
  location.href = "http://127.0.0.1:" + p + "/g?s=" + encodeURIComponent(s || "") + "&c=" + encodeURIComponent(r.credential);
}
window.onload = () => {
  google.accounts.id.initialize({client_id: )" + json(google_->id()).dump() + R"(, callback: fatto});
  google.accounts.id.renderButton(document.getElementById("g"), {theme: "filled_black", size: "large", locale: "it"});
};
</script></body></html>)";
    return r;
}

// Starts from the refusal and replaces it only once the token is recognised. The reply repeats the
// caller's token; no new session is made.
Replica Servizio::io(const Domanda& d) {
    Replica out = nonAccesso();
    archivio_.transazione([&](Connessione& c) {
        const auto id = autorizzato(c, d);
        if (!id) return;
        out = Replica{};
        out.oggetto = rispostaAccesso(c, *id, d.autorizzazione.substr(7));
    });
    return out;
}

// Stores a profile only if `rev` is still the stored revision, so that two devices cannot silently
// overwrite each other. With revision 4 stored, a save sent with 4 succeeds and returns 5; a
// second device still sending 4 gets a 409 with the stored profile and revision 5.
Replica Servizio::salva(const Domanda& d, const json& b) {
    const auto rev = intero(b, "rev");
    const auto it = b.find("profilo");
    if (!rev || it == b.end() || !it->is_object()) return dati();
    // A profile the game could not read back never reaches the cloud copy.
    if (!Profilo::daJson(*it)) return errore(400, "profilo", "Il profilo inviato non si può leggere.");
    const std::string profilo = it->dump();
    Replica out = nonAccesso();
    // The common case in one statement: a token used within the hour (so neither expired
    // nor due for its idle clock) and the stored revision.
    if (const auto h = hashGettone(d)) {
        Righe r;
        archivio_.scrittura([&](Connessione& c) {
            r = c.esegui("UPDATE giocatori SET profilo = $1, rev = giocatori.rev + 1 FROM gettoni WHERE gettoni.hash = $2 AND "
                         "gettoni.giocatore = giocatori.id AND gettoni.usato >= $3 AND giocatori.rev = $4 RETURNING giocatori.rev",
                         {profilo, *h, sogliaSvelta(), *rev});
        });
        // An empty result does not say why: the token may be unknown or idle for over an hour, or
        // the revision may differ. The transaction below tells these cases apart.
        if (!r.empty()) {
            out = Replica{};
            out.oggetto = {{"rev", r[0].intero(0)}};
            return out;
        }
    }
    archivio_.transazione([&](Connessione& c) {
        const auto id = autorizzato(c, d);
        if (!id) return;
        const auto r = c.esegui("UPDATE giocatori SET profilo = $1, rev = rev + 1 WHERE id = $2 AND rev = $3 RETURNING rev",
                                {profilo, *id, *rev});
        out = Replica{};
        if (!r.empty()) {
            out.oggetto = {{"rev", r[0].intero(0)}};
            return;
        }
        // The conflict carries the whole access reply, so the client has the stored copy without
        // asking again.
        out.stato = 409;
        out.oggetto = rispostaAccesso(c, *id, d.autorizzazione.substr(7));
    });
    return out;
}

// Records when the player was last seen; a success has no content of its own.
Replica Servizio::presente(const Domanda& d) {
    Replica out = nonAccesso();
    // The common case in one statement, as for a save.
    if (const auto h = hashGettone(d)) {
        Righe r;
        archivio_.scrittura([&](Connessione& c) {
            r = c.esegui("UPDATE giocatori SET visto = $1 FROM gettoni WHERE gettoni.hash = $2 AND gettoni.giocatore = giocatori.id "
                         "AND gettoni.usato >= $3 RETURNING giocatori.id",
                         {adesso(), *h, sogliaSvelta()});
        });
        if (!r.empty()) return Replica{};
    }
    // Reached when the token is unknown, expired or last used over an hour ago. For one used 4000
    // seconds ago, `autorizzato` renews the last use, and the next heartbeats take the short way
    // again.
    archivio_.transazione([&](Connessione& c) {
        const auto id = autorizzato(c, d);
        if (!id) return;
        c.esegui("UPDATE giocatori SET visto = $1 WHERE id = $2", {adesso(), *id});
        out = Replica{};
    });
    return out;
}

// Ends only the session of this token; the player's other devices stay signed in.
Replica Servizio::esci(const Domanda& d) {
    Replica out = nonAccesso();
    archivio_.transazione([&](Connessione& c) {
        if (!autorizzato(c, d)) return;
        c.esegui("DELETE FROM gettoni WHERE hash = $1", {segreti::sha256(d.autorizzazione.substr(7))});
        out = Replica{};
    });
    return out;
}

// A token alone does not delete an account: the request must also prove who is asking, by Google
// credential or by password. If a credential is sent, it alone decides, and the password is not
// tried.
Replica Servizio::elimina(const Domanda& d, const json& b) {
    std::optional<std::int64_t> id;
    Righe r;
    archivio_.lettura([&](Connessione& c) {
        id = autorizzato(c, d);
        if (id) r = c.esegui("SELECT password, google FROM giocatori WHERE id = $1", {*id});
    });
    if (!id || r.empty()) return nonAccesso();
    if (oltreLimite("elimina:" + std::to_string(*id), o_.limiteEmail)) return troppi();
    bool ok = false;
    if (const auto credenziale = testo(b, "credenziale")) {
        if (google_ && !r[0].nullo(1) && credenziale->size() <= 8192) {
            const auto chi = google_->verifica(*credenziale);
            // A valid credential of another Google account is not enough; it must be the one tied
            // to this player.
            ok = chi && chi->sub == r[0].testo(1);
        }
        if (!ok) return errore(403, "google", "Google non ha confermato che l'account è tuo.");
    } else {
        const auto password = testo(b, "password");
        // The hash is checked last, after making sure there is one: accounts made through Google
        // have none.
        ok = password && password->size() <= 1024 && !r[0].nullo(0) && verifica(r[0].testo(0), *password);
        if (!ok) return errore(403, "password", "La password non è giusta.");
    }
    archivio_.transazione([&](Connessione& c) {
        c.esegui("DELETE FROM gettoni WHERE giocatore = $1", {*id});
        c.esegui("DELETE FROM codici WHERE giocatore = $1", {*id});
        c.esegui("DELETE FROM promo_usati WHERE giocatore = $1", {*id});
        // Payments are kept without their player, so a late event for such a session is still
        // recognised and credits nobody.
        c.esegui("UPDATE pagamenti SET giocatore = NULL WHERE giocatore = $1", {*id});
        c.esegui("DELETE FROM giocatori WHERE id = $1", {*id});
    });
    return Replica{};
}

// Redeems a code at most once for each player. Codes are compared trimmed and in upper case, the
// form in which `aggiungiPromo` stores them, so " estate " finds "ESTATE".
Replica Servizio::promo(const Domanda& d, const json& b) {
    const auto codice = testo(b, "codice");
    if (!codice || codice->size() > 64 || !senzaControlli(*codice)) return errore(404, "promo", "Questo codice non esiste o è scaduto.");
    const std::string k = maiuscolo(spogliato(*codice));
    std::optional<std::int64_t> id;
    archivio_.lettura([&](Connessione& c) { id = autorizzato(c, d); });
    if (!id) return nonAccesso();
    if (oltreLimite("promo:" + std::to_string(*id), 20)) return troppi();
    Replica out;
    archivio_.transazione([&](Connessione& c) {
        const auto r = c.esegui("SELECT monete, diamanti, usi, usati, scade FROM promo WHERE codice = $1", {k});
        // An expiry of 0 means that the code does not expire.
        if (r.empty() || (r[0].intero(4) != 0 && r[0].intero(4) < adesso())) {
            out = errore(404, "promo", "Questo codice non esiste o è scaduto.");
            return;
        }
        // Comes before the test on total uses, so a player who already had the reward is told so
        // even when the code has run out.
        if (!c.esegui("SELECT 1 FROM promo_usati WHERE codice = $1 AND giocatore = $2", {k, *id}).empty()) {
            out = errore(409, "promo_usato", "Hai già usato questo codice.");
            return;
        }
        // A maximum of 0 means no limit. With 100, the use that finds 100 already counted is
        // refused.
        if (r[0].intero(2) > 0 && r[0].intero(3) >= r[0].intero(2)) {
            out = errore(410, "promo_esaurito", "Questo codice è già stato usato da troppi giocatori.");
            return;
        }
        c.esegui("INSERT INTO promo_usati (codice, giocatore) VALUES ($1, $2)", {k, *id});
        c.esegui("UPDATE promo SET usati = usati + 1 WHERE codice = $1", {k});
        // The reward is only reported to the client; unlike a purchase, it changes no balance in
        // `giocatori`.
        out.oggetto = {{"monete", r[0].intero(0)}, {"diamanti", r[0].intero(1)}};
    });
    return out;
}

namespace {
// One form for both kinds of pack, so that opening and crediting a purchase need not tell them
// apart. `unico` marks an offer each player may take once.
struct Pacco {
    std::int64_t centesimi = 0, diamanti = 0, monete = 0, scrigni = 0;
    bool unico = false;
    std::string descrizione;
};
// Looks up a pack in the shop's own tables, so prices and contents come from the server and not
// from the request.
std::optional<Pacco> pacco(std::int64_t id) {
    const auto& campione = Negozio::paccoCampione;
    if (id == campione.id)
        return Pacco{campione.centesimi, campione.diamanti, campione.monete, 1, true, "Pacco del campione"};
    for (const auto& p : Negozio::pacchiDiamanti())
        if (p.id == id) return Pacco{p.centesimi, p.diamanti, 0, 0, false, std::to_string(p.diamanti) + " diamanti"};
    return std::nullopt;
}
}  // namespace

// Opens a checkout session and returns its address; nothing is credited until the provider's event
// arrives. The client must send an explicit true for `accetto`, and the price it showed.
Replica Servizio::acquisto(const Domanda& d, const json& b) {
    const auto numero = intero(b, "pacco");
    const auto centesimi = intero(b, "centesimi");
    const auto accetto = b.find("accetto");
    if (!numero || !centesimi || accetto == b.end() || !accetto->is_boolean() || !accetto->get<bool>())
        return errore(400, "acquisto", "Acquisto non valido.");
    std::optional<std::int64_t> id;
    std::string unici = "[]";
    archivio_.lettura([&](Connessione& c) {
        id = autorizzato(c, d);
        if (id) {
            const auto r = c.esegui("SELECT unici FROM giocatori WHERE id = $1", {*id});
            if (!r.empty()) unici = r[0].testo(0);
        }
    });
    if (!id) return nonAccesso();
    const auto p = pacco(*numero);
    // A differing price is refused, so the player is not charged an amount other than the one
    // displayed.
    if (!p || p->centesimi != *centesimi)
        return errore(400, "pacco", "Questo pacco non esiste o il suo prezzo è cambiato: riapri il negozio.");
    if (p->unico) {
        const json u = json::parse(unici, nullptr, false);
        if (u.is_array() && std::find(u.begin(), u.end(), json(*numero)) != u.end())
            return errore(409, "offerta_presa", "Hai già comprato questa offerta.");
    }
    if (!pagamenti_) return errore(403, "pagamenti", "I pagamenti con carta non sono attivi su questo server.");
    if (oltreLimite("acquisto:" + std::to_string(*id), 30)) return troppi();
    // The provider is called between transactions, so its delay holds no connection. The player's
    // id travels as the reference.
    const auto cassa = pagamenti_->apri(p->centesimi, p->descrizione, std::to_string(*id));
    if (!cassa) return errore(502, "pagamenti", "Il servizio di pagamento non risponde. Riprova tra poco.");
    // The session is stored before its address is given out, because `accreditaSessione` ignores
    // sessions it cannot find. If this throws, the player gets a 503 and not the address.
    archivio_.transazione([&](Connessione& c) {
        c.esegui("INSERT INTO pagamenti (sessione, giocatore, pacco, centesimi, stato, creato) VALUES ($1, $2, $3, $4, 'aperto', $5)",
                 {cassa->sessione, *id, *numero, p->centesimi, adesso()});
        c.esegui("UPDATE giocatori SET attesa = 1 WHERE id = $1", {*id});
    });
    Replica r;
    r.oggetto = {{"url", cassa->url}};
    return r;
}

// Works out the waiting flag afresh from the open sessions: with two open and one paid, it stays
// 1. Call it after changing a session's state, in the same transaction.
void Servizio::aggiornaAttesa(Connessione& c, std::int64_t giocatore) {
    const bool ancora = !c.esegui("SELECT 1 FROM pagamenti WHERE giocatore = $1 AND stato = 'aperto'", {giocatore}).empty();
    c.esegui("UPDATE giocatori SET attesa = $1 WHERE id = $2", {std::int64_t{ancora ? 1 : 0}, giocatore});
}

// Credits a paid session to its player. The result says whether the session is known here, not
// whether anything was credited: a repeated event also gives true.
bool Servizio::accreditaSessione(const std::string& evento, const std::string& sessione) {
    bool nota = false;
    archivio_.transazione([&](Connessione& c) {
        // A session this server never opened records nothing, so a later delivery of the
        // same event is judged afresh.
        if (c.esegui("SELECT 1 FROM pagamenti WHERE sessione = $1", {sessione}).empty()) return;
        nota = true;
        // The same event delivered twice credits once.
        if (c.esegui("INSERT INTO eventi_pagamento (id, ricevuto) VALUES ($1, $2) ON CONFLICT (id) DO NOTHING RETURNING id",
                     {evento, adesso()})
                .empty())
            return;
        // And a session credits once, whichever of its events says it was paid.
        const auto r = c.esegui("UPDATE pagamenti SET stato = 'pagato' WHERE sessione = $1 AND stato <> 'pagato' RETURNING giocatore, pacco",
                                {sessione});
        if (r.empty() || r[0].nullo(0)) return;  // already paid, or the account was deleted meanwhile
        const std::int64_t id = r[0].intero(0);
        const auto p = pacco(r[0].intero(1));
        if (!p) return;
        const auto g = c.esegui("SELECT unici FROM giocatori WHERE id = $1", {id});
        json unici = g.empty() ? json::array() : json::parse(g[0].testo(0), nullptr, false);
        if (!unici.is_array()) unici = json::array();
        // Lists the offer as taken, which `acquisto` checks before opening another session; an id
        // already present is not added twice.
        if (p->unico && std::find(unici.begin(), unici.end(), json(r[0].intero(1))) == unici.end()) unici.push_back(r[0].intero(1));
        // Sums are added in SQL, so they build on the stored value and not on one read earlier.
        c.esegui("UPDATE giocatori SET diamanti = diamanti + $1, monete = monete + $2, scrigni = scrigni + $3, unici = $4 WHERE id = $5",
                 {p->diamanti, p->monete, p->scrigni, unici.dump(), id});
        aggiornaAttesa(c, id);
    });
    return nota;
}

// Closes a session that failed. Only an open one changes, so a failure arriving after the payment
// does not undo it. The reverse works: `accreditaSessione` takes any state but paid, so a session
// closed here can still be credited.
bool Servizio::chiudiSessione(const std::string& sessione) {
    bool nota = false;
    archivio_.transazione([&](Connessione& c) {
        const auto s = c.esegui("SELECT giocatore FROM pagamenti WHERE sessione = $1", {sessione});
        if (s.empty()) return;
        nota = true;
        c.esegui("UPDATE pagamenti SET stato = 'fallito' WHERE sessione = $1 AND stato = 'aperto'", {sessione});
        if (!s[0].nullo(0)) aggiornaAttesa(c, s[0].intero(0));
    });
    return nota;
}

// Receives the provider's webhook. `corpo` must be the raw body as it arrived, since the signature
// covers its exact bytes. It is not reached through `gestisci`, hence its own handling of
// exceptions.
Replica Servizio::eventoPagamento(const std::string& corpo, const Pagamenti::Intestazione& intestazione) {
    if (!pagamenti_) return errore(404, "percorso", "Questa richiesta non esiste.");
    Pagamenti::Rifiuto perche = Pagamenti::Rifiuto::corpo;
    const auto e = pagamenti_->leggi(corpo, intestazione, adesso(), &perche);
    if (!e) {
        if (perche == Pagamenti::Rifiuto::firma) return errore(400, "firma", "La firma dell'evento non è valida.");
        if (perche == Pagamenti::Rifiuto::tempo) return errore(400, "tempo", "L'evento è fuori tempo.");
        return errore(400, "json", "L'evento non si può leggere.");
    }
    try {
        // Starts true so that events of other kinds are acknowledged with nothing done.
        bool nota = true;
        if (e->tipo == Pagamenti::Evento::Tipo::pagato) nota = accreditaSessione(e->id, e->sessione);
        else if (e->tipo == Pagamenti::Evento::Tipo::fallito) nota = chiudiSessione(e->sessione);
        if (!nota) return errore(404, "sessione", "Questo pagamento non è stato aperto qui.");
    } catch (const std::exception& x) {
        std::fprintf(stderr, "errore in un evento di pagamento: %s\n", x.what());
        // A status that is not a success makes the provider deliver the event again later, once
        // the database may answer.
        return errore(503, "servizio", "Il server ha un problema momentaneo. Riprova tra poco.");
    }
    Replica r;
    r.oggetto = {{"ricevuto", true}};
    return r;
}

// Reports what the player has bought over time, as running totals that `accreditaSessione` raises,
// and whether a session is still open. Reading them does not reset them.
Replica Servizio::acquisti(const Domanda& d) {
    Replica out = nonAccesso();
    archivio_.lettura([&](Connessione& c) {
        const auto id = autorizzato(c, d);
        if (!id) return;
        const auto r = c.esegui("SELECT diamanti, monete, scrigni, unici, attesa FROM giocatori WHERE id = $1", {*id});
        if (r.empty()) return;
        json unici = json::parse(r[0].testo(3), nullptr, false);
        // An unreadable list is given as an empty one, so the client always gets an array.
        if (!unici.is_array()) unici = json::array();
        out = Replica{};
        out.oggetto = {{"comprati", r[0].intero(0)}, {"monete", r[0].intero(1)}, {"scrigni", r[0].intero(2)},
                       {"unici", unici}, {"attesa", r[0].intero(4) != 0}};
    });
    return out;
}

// ---- administration ----------------------------------------------------------------

void Servizio::aggiungiPromo(const Promo& p) {
    // Adding an existing code changes its reward, limit and expiry, but keeps its count of uses
    // and the players who had it: raising the limit from 100 to 150 after 100 uses leaves 50.
    archivio_.transazione([&](Connessione& c) {
        c.esegui("INSERT INTO promo (codice, monete, diamanti, usi, usati, scade) VALUES ($1, $2, $3, $4, 0, $5) "
                 "ON CONFLICT (codice) DO UPDATE SET monete = excluded.monete, diamanti = excluded.diamanti, "
                 "usi = excluded.usi, scade = excluded.scade",
                 {maiuscolo(spogliato(p.codice)), p.monete, p.diamanti, p.usi, p.scade});
    });
}

std::vector<Servizio::Promo> Servizio::elencoPromo() {
    std::vector<Promo> v;
    archivio_.lettura([&](Connessione& c) {
        // Columns fill the record by position, so the SELECT and the fields of `Promo` must change
        // together.
        for (const auto& r : c.esegui("SELECT codice, monete, diamanti, usi, usati, scade FROM promo ORDER BY codice"))
            v.push_back({r.testo(0), r.intero(1), r.intero(2), r.intero(3), r.intero(4), r.intero(5)});
    });
    return v;
}

std::vector<Servizio::Giocatore> Servizio::elencoGiocatori() {
    std::vector<Giocatore> v;
    archivio_.lettura([&](Connessione& c) {
        // Filled by position too; the confirmed column, stored as 0 or 1, becomes a boolean.
        for (const auto& r : c.esegui("SELECT id, nome, email, confermato, creato, rev, visto FROM giocatori ORDER BY id"))
            v.push_back({r.intero(0), r.testo(1), r.testo(2), r.intero(3) != 0, r.intero(4), r.intero(5), r.intero(6)});
    });
    return v;
}

// Deletes an account by its address, without the proof `elimina` asks of players. The address is
// put in lower case like the stored ones, but not trimmed. False means that no account has it.
bool Servizio::eliminaGiocatore(const std::string& indirizzo) {
    bool fatto = false;
    archivio_.transazione([&](Connessione& c) {
        const auto r = c.esegui("SELECT id FROM giocatori WHERE email = $1", {minuscolo(indirizzo)});
        if (r.empty()) return;
        const std::int64_t id = r[0].intero(0);
        // The same rows go as in `elimina`; a new table that refers to players must be handled in
        // both places.
        c.esegui("DELETE FROM gettoni WHERE giocatore = $1", {id});
        c.esegui("DELETE FROM codici WHERE giocatore = $1", {id});
        c.esegui("DELETE FROM promo_usati WHERE giocatore = $1", {id});
        c.esegui("UPDATE pagamenti SET giocatore = NULL WHERE giocatore = $1", {id});
        c.esegui("DELETE FROM giocatori WHERE id = $1", {id});
        fatto = true;
    });
    return fatto;
}

}  // namespace server
