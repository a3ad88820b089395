#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1: one answer per path, chosen by the test; over TLS
// when it is given a certificate.
#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

class ServerProva : public QObject {
    Q_OBJECT

public:
    struct Risposta {
        int stato = 200;
        QByteArray corpo;
        bool senzaLunghezza = false;  // no Content-Length: the body ends when the connection does
        QByteArray altrove = {};      // a Location header, for a redirection
        qint64 annunciata = -1;       // Content-Length in place of the body's size
        bool aperta = false;          // the connection stays open after the body
    };

    /// Plain HTTP.
    ServerProva();
    /// HTTPS with this certificate (its chain up to, not including, the authority) and key.
    ServerProva(const QList<QSslCertificate>& catena, const QSslKey& chiave);

    void imposta(const QString& percorso, Risposta r) { risposte_[percorso] = std::move(r); }
    /// The address of `percorso` on this server, under `host` (127.0.0.1 unless told).
    QString url(const QString& percorso, const QString& host = QStringLiteral("127.0.0.1")) const;

private:
    void servi();

    std::unique_ptr<QTcpServer> server_;
    bool tls_ = false;
    QMap<QString, Risposta> risposte_;
};

/// A certification authority of the test's own and a server certificate it signed, made with
/// openssl in a temporary folder.
struct CertificatiProva {
    QList<QSslCertificate> autorita;
    QList<QSslCertificate> server;
    QSslKey chiave;

    /// `nomeServer` is the certificate's subject alternative name. None when openssl is
    /// missing or fails.
    static std::optional<CertificatiProva> crea(const QString& cartella,
                                                const QString& nomeServer = QStringLiteral("IP:127.0.0.1"));
};

/// A plain HTTP server on 127.0.0.1 in a thread of its own that answers every request with a
/// 200 whose body never ends (or, when `annunciata` >= 0, announces that length first) and
/// pushes as fast as the client takes it in. Connections are served one after the other.
class ServerSenzaFine {
public:
    explicit ServerSenzaFine(qint64 annunciata = -1);
    ~ServerSenzaFine();
    QString url(const QString& percorso) const;
    /// Bytes of body handed to the kernel so far, over all connections.
    qint64 inviati() const { return inviati_.load(); }
    /// Holds every answer (its head and body) until via(): Qt's network thread starts a GET
    /// before get() returns, so a read bound that the caller sets on the reply right after
    /// can come late when the caller's thread is kept waiting in between (a busy machine).
    /// The bound is the caller's to keep only once it is set.
    void trattieni() { trattenuto_ = true; }
    void via() { trattenuto_ = false; }

private:
    void servi(qint64 annunciata);

    int ascolto_ = -1;
    int porta_ = 0;
    std::atomic<bool> fine_{false};
    std::atomic<qint64> inviati_{0};
    std::atomic<bool> trattenuto_{false};
    std::thread filo_;
};

/// Resident memory of this process in bytes (VmRSS), 0 when it cannot be read.
qint64 memoriaResidente();
