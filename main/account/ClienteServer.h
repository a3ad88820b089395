#pragma once
// The one request routine of the game-server protocol: JSON over HTTPS, the shared
// headers, the idle time-out and the operation's deadline, a ceiling on the size of a
// reply, one repetition of a lost connection for requests that are safe to send twice,
// and the diagnostic lines.
#include "ErroreAccount.h"

#include <QObject>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <optional>
#include <set>

class QNetworkAccessManager;
class QNetworkReply;

/// A reply that arrived whole: the HTTP status (below 500) and the body's JSON object.
struct Risposta {
    int stato = 0;
    nlohmann::json oggetto;
};

class ClienteServer : public QObject {
    Q_OBJECT

public:
    using Fine = std::function<void(const Esito<Risposta>&)>;

    /// The largest reply body taken in, in bytes: no reply of the protocol comes near it.
    /// A reply that announces more, or brings more, is dropped as it arrives.
    static constexpr qint64 rispostaMassima = 4 * 1024 * 1024;

    /// `base` is the server's base address; when it is not valid every request fails with
    /// the network error. `inattivita` gives up a request that receives nothing for that long.
    ClienteServer(QUrl base, std::chrono::milliseconds inattivita, QObject* parent = nullptr);
    ~ClienteServer() override;

    /// The built-in address of the game server.
    static QUrl indirizzoPredefinito();
    /// `PV_SERVER` when set and acceptable, else the built-in address. A refused `PV_SERVER`
    /// writes one line on standard error and gives an invalid address (nothing is sent).
    static QUrl indirizzoDallAmbiente();
    /// `testo` as a base address: https with a host, or plain http to a loopback host
    /// (127.0.0.0/8, ::1, localhost) only; none otherwise.
    static std::optional<QUrl> indirizzoAmmesso(const QString& testo);
    /// `percorso` appended to `base` as a path component, with one "/" between them.
    static QUrl indirizzo(const QUrl& base, const QString& percorso);
    /// Whether a lost connection may be answered by sending the same request again: the
    /// GETs and the requests that the server can take twice without harm.
    static bool ripetibile(const QByteArray& metodo, const QString& percorso);
    /// A body as the diagnostic line shows it: the sign-in token, the e-mail code and the
    /// query of a payment address replaced by "***".
    static QString mascherato(const QString& corpo);

    /// Sends one request and calls `fine` once on the main thread: with the status and the
    /// object for every status below 500 whose body is a JSON object, else (a body beyond
    /// `rispostaMassima` included) with `ErroreAccount::rete()`. `gettone` goes out as "Authorization: Bearer …" when given.
    /// `attesa` bounds the whole request, its repetition included.
    void chiama(const QByteArray& metodo, const QString& percorso, std::optional<QByteArray> corpo,
                std::optional<QString> gettone, std::chrono::milliseconds attesa, Fine fine);
    /// Requests sent whose answer (or failure) has not been handled yet.
    int inVolo() const { return static_cast<int>(inVolo_.size()); }

private:
    struct Operazione;
    void invia(const std::shared_ptr<Operazione>& op);
    void arrivata(const std::shared_ptr<Operazione>& op, QNetworkReply* risposta);
    void riceve(const std::shared_ptr<Operazione>& op, QNetworkReply* risposta);
    void concludi(const std::shared_ptr<Operazione>& op, const Esito<Risposta>& esito);

    QNetworkAccessManager* rete_;
    QUrl base_;
    std::chrono::milliseconds inattivita_;
    std::set<std::shared_ptr<Operazione>> inVolo_;
};

/// Writes one diagnostic line on standard error when `PV_DEBUG_RETE` is set.
void registroRete(const QString& riga);
