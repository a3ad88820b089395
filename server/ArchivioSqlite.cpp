// SQLite: WAL, a busy timeout, foreign keys on; a pool of connections for reads and one
// writer at a time (transactions take the write lock at once, in this process first).
#include "Archivio.h"
#include "Piscina.h"

#include <sqlite3.h>

#include <condition_variable>
#include <map>
#include <mutex>

namespace server {
namespace {

// One SQLite handle with its compiled statements. It is opened without SQLite's own locking
// (NOMUTEX), so only one thread may use it at a time.
class ConnessioneSqlite : public Connessione {
public:
    // A file connection stays usable: the pool always keeps it.
    bool sana() const { return true; }
    explicit ConnessioneSqlite(const std::string& percorso) {
        if (sqlite3_open_v2(percorso.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            // A failed open usually still yields a handle, which holds the message and must be
            // closed; the message is copied first because closing frees it.
            const std::string e = db_ ? sqlite3_errmsg(db_) : "memoria";
            sqlite3_close(db_);
            throw ErroreArchivio("SQLite non si apre: " + e);
        }
        // Set first, so that the switch to WAL already waits for a lock. Foreign keys are switched
        // on per connection, and the schema's ON DELETE clauses depend on them.
        sqlite3_busy_timeout(db_, 10000);
        esegui("PRAGMA journal_mode=WAL");
        esegui("PRAGMA synchronous=NORMAL");
        esegui("PRAGMA foreign_keys=ON");
    }
    ~ConnessioneSqlite() override {
        // Statements go first: sqlite3_close refuses a connection that still has some.
        for (auto& [_, s] : preparate_) sqlite3_finalize(s);
        sqlite3_close(db_);
    }

    Righe esegui(const std::string& sql, const std::vector<Valore>& parametri = {}) override {
        sqlite3_stmt* s = prepara(sql);
        sqlite3_reset(s);
        // A cached statement keeps the values of its last run; without this, a shorter parameter
        // list would silently reuse them.
        sqlite3_clear_bindings(s);
        for (size_t i = 0; i < parametri.size(); ++i) {
            const std::string nome = "$" + std::to_string(i + 1);
            const int k = sqlite3_bind_parameter_index(s, nome.c_str());
            if (k == 0) continue;
            int rc = SQLITE_OK;
            if (const auto* n = std::get_if<std::int64_t>(&parametri[i])) rc = sqlite3_bind_int64(s, k, *n);
            else if (const auto* t = std::get_if<std::string>(&parametri[i]))
                rc = sqlite3_bind_text(s, k, t->data(), static_cast<int>(t->size()), SQLITE_TRANSIENT);
            else rc = sqlite3_bind_null(s, k);
            if (rc != SQLITE_OK) errore("bind");
        }
        Righe righe;
        for (;;) {
            const int rc = sqlite3_step(s);
            if (rc == SQLITE_DONE) break;
            if (rc != SQLITE_ROW) {
                sqlite3_reset(s);
                errore("step");
            }
            Riga r;
            const int n = sqlite3_column_count(s);
            r.colonne.reserve(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i) {
                if (sqlite3_column_type(s, i) == SQLITE_NULL) r.colonne.emplace_back();
                else {
                    // The text is asked for before its length, because the call may convert the
                    // value. An integer 42 comes out as "42", length 2, which Riga::intero parses
                    // back.
                    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
                    r.colonne.emplace_back(std::string(t, static_cast<size_t>(sqlite3_column_bytes(s, i))));
                }
            }
            righe.push_back(std::move(r));
        }
        sqlite3_reset(s);
        return righe;
    }

private:
    // Statements are kept under their full text until the connection closes, so values belong in
    // parameters: SQL with values written into it would add an entry for each. Only the first
    // statement of a text is compiled.
    sqlite3_stmt* prepara(const std::string& sql) {
        if (auto it = preparate_.find(sql); it != preparate_.end()) return it->second;
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &s, nullptr) != SQLITE_OK) errore("prepare");
        preparate_.emplace(sql, s);
        return s;
    }
    [[noreturn]] void errore(const char* dove) { throw ErroreArchivio(std::string("SQLite ") + dove + ": " + sqlite3_errmsg(db_)); }

    sqlite3* db_ = nullptr;
    std::map<std::string, sqlite3_stmt*> preparate_;
};

class ArchivioSqlite : public Archivio {
public:
    ArchivioSqlite(std::string percorso, int connessioni) : piscina_(std::move(percorso), connessioni) {}
    std::string motore() const override { return "sqlite"; }

    void transazione(const std::function<void(Connessione&)>& f) override {
        // Taken before a connection is asked for, so writers waiting their turn do not occupy the
        // pool. The mutex is not recursive: `f` must not call transazione or scrittura on the same
        // archive.
        std::lock_guard scrittura(scrittore_);
        piscina_.conPresa([&](ConnessioneSqlite& c) {
            // IMMEDIATE takes the write lock now, where the busy timeout applies; a transaction
            // that read first and wrote later could fail halfway. It stands outside the try
            // because a failed BEGIN leaves nothing to roll back.
            c.esegui("BEGIN IMMEDIATE");
            try {
                f(c);
                c.esegui("COMMIT");
            } catch (...) {
                try {
                    // SQLite may already have rolled back by itself, which makes this fail; that
                    // error is dropped so that the caller gets the first one.
                    c.esegui("ROLLBACK");
                } catch (...) {
                }
                throw;
            }
        });
    }
    // Takes no writer mutex: under WAL, readers proceed beside a writer.
    void lettura(const std::function<void(Connessione&)>& f) override {
        piscina_.conPresa([&](ConnessioneSqlite& c) { f(c); });
    }
    void scrittura(const std::function<void(Connessione&)>& f) override {
        std::lock_guard scrittura(scrittore_);
        piscina_.conPresa([&](ConnessioneSqlite& c) { f(c); });
    }

protected:
    // Exactly this type makes the column an alias of SQLite's rowid, which is filled in when an
    // insert omits it.
    std::string chiaveNumerata() const override { return "INTEGER PRIMARY KEY"; }

private:
    Piscina<ConnessioneSqlite> piscina_;
    std::mutex scrittore_;
};

}  // namespace

std::unique_ptr<Archivio> Archivio::sqlite(const std::string& percorso, int connessioni) {
    return std::make_unique<ArchivioSqlite>(percorso, connessioni);
}

}  // namespace server
