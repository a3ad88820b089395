/*
 * Brings a database's schema up to date and reads typed values out of result rows. In a single
 * transaction, migra compares the highest number recorded in the table migrazioni with the length
 * of the built-in list, runs the steps in between and records each one. The engine supplies the
 * transaction, the lock and the wording of the key column, so one list of SQL serves both. Riga's
 * readers answer a null or malformed column with an ErroreArchivio, not a default value.
 */
#include "Archivio.h"

#include <array>
#include <charconv>
#include <ctime>

namespace server {

const std::string& Riga::testo(size_t i) const {
    const auto& c = colonne.at(i);
    if (!c) throw ErroreArchivio("colonna nulla");
    return *c;
}

// from_chars stops at the first character it cannot use, so the end pointer is checked too: "42"
// gives 42, while "42a", an empty text and a number beyond 64 bits all throw.
std::int64_t Riga::intero(size_t i) const {
    const std::string& t = testo(i);
    std::int64_t n = 0;
    const auto [p, e] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (e != std::errc() || p != t.data() + t.size()) throw ErroreArchivio("colonna non intera");
    return n;
}

namespace {
// Each migration is a list of statements; "{ID}" stands for the engine's auto-numbered key.
const std::vector<std::vector<std::string>>& migrazioni() {
    // A migration's number is its position plus one, and only that number is recorded. A database
    // past a step does not run it again, so a schema change goes in as a new entry at the end; an
    // edited entry would reach new databases only.
    static const std::vector<std::vector<std::string>> m{
        {
            R"(CREATE TABLE giocatori (
                 id {ID},
                 email TEXT NOT NULL UNIQUE,
                 nome TEXT NOT NULL,
                 password TEXT,
                 google TEXT UNIQUE,
                 confermato INTEGER NOT NULL DEFAULT 0,
                 creato BIGINT NOT NULL,
                 profilo TEXT,
                 rev BIGINT NOT NULL DEFAULT 0,
                 diamanti BIGINT NOT NULL DEFAULT 0,
                 monete BIGINT NOT NULL DEFAULT 0,
                 scrigni BIGINT NOT NULL DEFAULT 0,
                 unici TEXT NOT NULL DEFAULT '[]',
                 attesa INTEGER NOT NULL DEFAULT 0,
                 visto BIGINT NOT NULL DEFAULT 0))",
            R"(CREATE TABLE gettoni (
                 hash TEXT PRIMARY KEY,
                 giocatore BIGINT NOT NULL REFERENCES giocatori(id) ON DELETE CASCADE,
                 creato BIGINT NOT NULL,
                 usato BIGINT NOT NULL,
                 dispositivo TEXT NOT NULL DEFAULT ''))",
            "CREATE INDEX gettoni_giocatore ON gettoni(giocatore)",
            R"(CREATE TABLE codici (
                 giocatore BIGINT PRIMARY KEY REFERENCES giocatori(id) ON DELETE CASCADE,
                 hash TEXT NOT NULL,
                 scade BIGINT NOT NULL,
                 errori INTEGER NOT NULL DEFAULT 0))",
            R"(CREATE TABLE promo (
                 codice TEXT PRIMARY KEY,
                 monete BIGINT NOT NULL,
                 diamanti BIGINT NOT NULL,
                 usi BIGINT NOT NULL,
                 usati BIGINT NOT NULL DEFAULT 0,
                 scade BIGINT NOT NULL DEFAULT 0))",
            R"(CREATE TABLE promo_usati (
                 codice TEXT NOT NULL,
                 giocatore BIGINT NOT NULL REFERENCES giocatori(id) ON DELETE CASCADE,
                 PRIMARY KEY (codice, giocatore)))",
            R"(CREATE TABLE pagamenti (
                 sessione TEXT PRIMARY KEY,
                 giocatore BIGINT REFERENCES giocatori(id) ON DELETE SET NULL,
                 pacco BIGINT NOT NULL,
                 centesimi BIGINT NOT NULL,
                 stato TEXT NOT NULL,
                 creato BIGINT NOT NULL))",
            R"(CREATE TABLE eventi_pagamento (
                 id TEXT PRIMARY KEY,
                 ricevuto BIGINT NOT NULL))",
            R"(CREATE TABLE limiti (
                 chiave TEXT PRIMARY KEY,
                 inizio BIGINT NOT NULL,
                 conto BIGINT NOT NULL))",
        },
    };
    return m;
}

std::string sostituisci(std::string s, const std::string& da, const std::string& a) {
    // The search resumes after the inserted text, so the replacement itself is not searched. With
    // SQLite's key form, "id {ID}," becomes "id INTEGER PRIMARY KEY,".
    for (size_t p = s.find(da); p != std::string::npos; p = s.find(da, p + a.size())) s.replace(p, da.size(), a);
    return s;
}
}  // namespace

int Archivio::ultimaMigrazione() { return static_cast<int>(migrazioni().size()); }

int Archivio::migra() {
    int numero = 0;
    transazione([&](Connessione& c) {
        // The lock comes before the number is read: otherwise two processes starting together
        // could run the same steps.
        bloccaMigrazioni(c);
        c.esegui("CREATE TABLE IF NOT EXISTS migrazioni (numero INTEGER PRIMARY KEY, applicata BIGINT NOT NULL)");
        // MAX over an empty table is NULL, which intero rejects; COALESCE makes a new database
        // count as 0.
        const auto r = c.esegui("SELECT COALESCE(MAX(numero), 0) FROM migrazioni");
        numero = static_cast<int>(r.at(0).intero(0));
        if (numero > ultimaMigrazione())
            throw ErroreArchivio("il database viene da una versione più nuova del server (schema " +
                                 std::to_string(numero) + ")");
        // A new database starts at n = 1, which is index 0 of the list. A failing statement throws
        // out of the transaction, undoing the earlier steps of this run as well.
        for (int n = numero + 1; n <= ultimaMigrazione(); ++n) {
            for (const auto& sql : migrazioni()[static_cast<size_t>(n - 1)]) c.esegui(sostituisci(sql, "{ID}", chiaveNumerata()));
            c.esegui("INSERT INTO migrazioni (numero, applicata) VALUES ($1, $2)",
                     {std::int64_t{n}, static_cast<std::int64_t>(std::time(nullptr))});
        }
        numero = ultimaMigrazione();
    });
    return numero;
}

}  // namespace server
