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

#include <memory>
#include <optional>

class ServerProva : public QObject {
    Q_OBJECT

public:
    struct Risposta {
        int stato = 200;
        QByteArray corpo;
        bool senzaLunghezza = false;  // no Content-Length: the body ends when the connection does
        QByteArray altrove = {};      // a Location header, for a redirection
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
