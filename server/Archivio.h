#pragma once
// The one storage interface of the server: connections that run parameterised SQL (the
// same text on both engines, parameters written $1, $2, …), transactions, and the
// numbered migrations applied at start. Two engines: SQLite (a file) and PostgreSQL.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace server {

struct ErroreArchivio : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Valore = std::variant<std::nullptr_t, std::int64_t, std::string>;

/// One row: each column as text, none for NULL.
struct Riga {
    std::vector<std::optional<std::string>> colonne;
    bool nullo(size_t i) const { return !colonne.at(i); }
    const std::string& testo(size_t i) const;
    std::int64_t intero(size_t i) const;
};
using Righe = std::vector<Riga>;

class Connessione {
public:
    virtual ~Connessione() = default;
    /// Runs one statement; throws ErroreArchivio on any failure.
    virtual Righe esegui(const std::string& sql, const std::vector<Valore>& parametri = {}) = 0;
};

class Archivio {
public:
    virtual ~Archivio() = default;
    /// "sqlite" or "postgresql".
    virtual std::string motore() const = 0;
    /// Runs `f` inside one transaction on a connection of the pool: committed when `f`
    /// returns, rolled back when it throws (the exception goes on).
    virtual void transazione(const std::function<void(Connessione&)>& f) = 0;
    /// Runs `f` on a connection of the pool without an explicit transaction (reads).
    virtual void lettura(const std::function<void(Connessione&)>& f) = 0;
    /// Runs `f` on a connection of the pool in autocommit, as a writer: each statement is a
    /// transaction of its own (a write that one statement does whole, in one round trip).
    virtual void scrittura(const std::function<void(Connessione&)>& f) = 0;

    /// SQLite in the file `percorso` (created when missing).
    static std::unique_ptr<Archivio> sqlite(const std::string& percorso, int connessioni = 8);
    /// PostgreSQL at a "postgresql://" address.
    static std::unique_ptr<Archivio> postgresql(const std::string& indirizzo, int connessioni = 16);

    /// Applies the migrations not applied yet, in order; returns the schema's number.
    int migra();
    /// The number of the newest migration.
    static int ultimaMigrazione();

protected:
    /// The engine's form of an auto-numbered primary key column.
    virtual std::string chiaveNumerata() const = 0;
    /// Serialises migrations between processes sharing the database (inside a transaction).
    virtual void bloccaMigrazioni(Connessione&) {}
};

}  // namespace server
