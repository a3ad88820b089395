#pragma once
// A game server for the tests: speaks the whole protocol on 127.0.0.1 with its state in
// memory, records every request, and can be told to delay, drop a connection or answer
// with a status and body of the test's choosing.
#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>
#include <vector>

class QSslServer;
class QTcpServer;
class QTcpSocket;

class ServerFinto : public QObject {
    Q_OBJECT

public:
    struct Richiesta {
        QByteArray metodo;
        QString percorso;  // without the leading "/", e.g. "v1/entra"
        QMap<QByteArray, QByteArray> intestazioni;  // names in lower case
        QByteArray corpo;
        nlohmann::json oggetto;  // the body parsed, or null
        qint64 quando = 0;       // arrival, ms on a monotonic clock

        bool ha(const char* nome) const { return intestazioni.contains(QByteArray(nome).toLower()); }
        QByteArray intestazione(const char* nome) const { return intestazioni.value(QByteArray(nome).toLower()); }
    };

    /// What to do with the next request to one path instead of (or before) answering it.
    struct Intervento {
        int ritardo = 0;                  // ms before answering
        bool trattieni = false;           // no answer until `rilascia` (then after `ritardo`)
        bool chiudi = false;              // drop the connection without an answer
        std::optional<int> stato = {};         // answer with this status…
        std::optional<QByteArray> corpo = {};  // …and this body, without touching the state
        QByteArray posizione = {};             // a "Location" header
        /// A body of this many bytes (blanks, then "{}") in place of `corpo`, written as
        /// fast as the connection takes it; `senzaLunghezza` leaves out its "Content-Length".
        qint64 enorme = 0;
        bool senzaLunghezza = false;
        /// A head whose "Content-Length" announces this many bytes, then nothing more, with
        /// the connection left open.
        qint64 annuncia = 0;
    };

    struct Conto {
        std::int64_t id = 0;
        QString nome, email, password;
        std::int64_t creato = 1'700'000'000;
        bool google = false;
        bool senzaPassword = false;
        bool confermato = false;
        nlohmann::json profilo;  // null until one is stored
        std::int64_t rev = 0;
        std::int64_t diamanti = 0, monete = 0, scrigni = 0;
        std::vector<int> unici;
        bool attesa = false;
        QSet<QString> promoUsati;
    };

    explicit ServerFinto(QObject* parent = nullptr);

    /// Now, on the clock of `Richiesta::quando`.
    static qint64 adesso();

    quint16 porta() const;
    /// "http://127.0.0.1:<port>/"
    QUrl base() const;

    void interviene(const QString& percorso, Intervento i);
    /// Lets the held answers to `percorso` go; how many there were.
    int rilascia(const QString& percorso);

    const std::vector<Richiesta>& richieste() const { return richieste_; }
    /// Bytes of the `enorme` bodies written so far.
    qint64 inviatiEnormi() const { return inviatiEnormi_; }
    /// Huge bodies still being written on a connection not yet closed.
    int enormiInCorso() const { return enormiInCorso_; }
    std::vector<Richiesta> richiesteA(const QString& percorso) const;
    int quante(const QString& percorso) const { return static_cast<int>(richiesteA(percorso).size()); }
    void dimenticaRichieste() { richieste_.clear(); }

    // State.
    QString segretoCollaudo;  // "X-Collaudo" with this value makes code replies carry the code
    QString idGoogle = QStringLiteral("id-google-prova");
    Conto& creaConto(const QString& nome, const QString& email, const QString& password);
    Conto* conto(const QString& email);
    /// A fresh token for an existing account (as if it had signed in elsewhere).
    QString gettonePer(const QString& email);
    bool gettoneValido(const QString& gettone) const { return gettoni_.contains(gettone); }
    void aggiungiPromo(const QString& codice, std::int64_t monete, std::int64_t diamanti);
    /// The code last e-mailed to an address.
    QString codiceDi(const QString& email) const { return codici_.value(email.toLower()); }
    /// The Google credential that the test's browser would bring for an address.
    static QString credenzialeGoogle(const QString& email);

    /// The card-payment service's pages, over TLS on 127.0.0.1 with the test certificate
    /// of "pagamenti.prova" (the browser of the test maps that name here and takes the
    /// certificate): "paga?sessione=…" shows a page with the links "Paga" and "Annulla";
    /// "pagato?sessione=…" credits the session's pack (its diamonds from `diamantiDiPacco`)
    /// and sends the browser to `ritorno` + "pagato"; "annullato" sends it to `ritorno` +
    /// "annullato". Once started, "v1/acquisto" answers with the address of its own page.
    /// Returns the port, 0 when TLS could not start.
    quint16 avviaCassa();
    std::map<int, std::int64_t> diamantiDiPacco;
    QByteArray ritorno = "https://vantello.it/gioco/";
    /// The sessions paid through the pages.
    int pagati() const { return pagati_; }

    /// The whole sign-in reply for an account (what "v1/io" answers).
    nlohmann::json rispostaAccesso(const Conto& c, const QString& gettone) const;

private:
    void nuovaConnessione();
    void leggi(QTcpSocket* s);
    void servi(QTcpSocket* s, Richiesta r);
    std::pair<int, nlohmann::json> gestisci(const Richiesta& r, QByteArray* posizione);
    Conto* autorizzato(const Richiesta& r);
    QString nuovoGettone(const QString& email);
    static void scrivi(QTcpSocket* s, int stato, const QByteArray& corpo, const QByteArray& posizione);
    void scriviEnorme(QTcpSocket* s, int stato, qint64 quanti, bool conLunghezza);

    void serviCassa(QTcpSocket* s);

    QTcpServer* ascolto_;
    QSslServer* cassa_ = nullptr;
    // Card-payment sessions: session → (e-mail of the account, pack).
    std::map<std::string, std::pair<QString, int>> sessioni_;
    int pagati_ = 0;
    std::vector<Richiesta> richieste_;
    std::map<QString, std::deque<Intervento>> interventi_;
    std::map<QString, std::vector<std::function<void()>>> trattenute_;
    std::map<QString, Conto> conti_;  // by e-mail in lower case
    QMap<QString, QString> gettoni_;  // token → e-mail
    QMap<QString, QString> codici_;   // e-mail → code
    QMap<QString, std::pair<std::int64_t, std::int64_t>> promo_;
    std::int64_t prossimoId_ = 1;
    int contatore_ = 0;
    qint64 inviatiEnormi_ = 0;
    int enormiInCorso_ = 0;
};
