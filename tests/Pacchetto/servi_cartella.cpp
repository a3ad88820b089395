// servi_cartella CARTELLA TLS
// An HTTPS server on 127.0.0.1 for the package's whole-chain test: it makes a certification
// authority of its own and a server certificate in TLS (ca.pem is the authority), writes its
// port into TLS/porta, and answers GET /<path> with the file CARTELLA/<path> as it is at that
// moment (404 when there is none). It runs until it is ended.
#include "ServerProva.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QUrl>

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments().mid(1);
    if (a.size() != 2) {
        std::fprintf(stderr, "uso: servi_cartella CARTELLA TLS\n");
        return 2;
    }
    const QString sito = QFileInfo(a[0]).canonicalFilePath();
    QDir().mkpath(a[1]);
    const auto cert = CertificatiProva::crea(a[1]);
    if (!cert || sito.isEmpty()) return 1;

    QSslServer server;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificateChain(cert->server);
    tls.setPrivateKey(cert->chiave);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    server.setSslConfiguration(tls);
    if (!server.listen(QHostAddress::LocalHost, 0)) return 1;

    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, &server, [&] {
        while (QTcpSocket* s = server.nextPendingConnection()) {
            auto richiesta = std::make_shared<QByteArray>();
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            auto leggi = [s, richiesta, sito] {
                *richiesta += s->readAll();
                if (richiesta->indexOf("\r\n\r\n") < 0) return;
                const QByteArray percorso = richiesta->left(richiesta->indexOf("\r\n")).split(' ').value(1);
                const QString file = QFileInfo(sito + QUrl::fromPercentEncoding(percorso)).canonicalFilePath();
                QFile f(file);
                QByteArray testa;
                QByteArray corpo;
                if (!file.startsWith(sito + u'/') || !QFileInfo(file).isFile() || !f.open(QIODevice::ReadOnly)) {
                    testa = "HTTP/1.1 404 Assente\r\n";
                    corpo = "assente";
                } else {
                    testa = "HTTP/1.1 200 OK\r\n";
                    corpo = f.readAll();
                }
                std::fprintf(stderr, "servi_cartella: %s %s\n", percorso.constData(), testa.mid(9, 3).constData());
                s->write(testa + "Connection: close\r\nContent-Length: " + QByteArray::number(corpo.size()) +
                         "\r\n\r\n" + corpo);
                s->disconnectFromHost();
                richiesta->clear();
            };
            QObject::connect(s, &QTcpSocket::readyRead, s, leggi);
            if (s->bytesAvailable() > 0) leggi();
        }
    });
    QSaveFile porta(a[1] + QStringLiteral("/porta"));
    if (!porta.open(QIODevice::WriteOnly)) return 1;
    porta.write(QByteArray::number(server.serverPort()) + '\n');
    if (!porta.commit()) return 1;
    return app.exec();
}
