#include "ServerProva.h"

#include <QTcpSocket>

ServerProva::ServerProva() {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* s = server_.nextPendingConnection()) {
            auto richiesta = std::make_shared<QByteArray>();
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QTcpSocket::readyRead, s, [this, s, richiesta] {
                *richiesta += s->readAll();
                const int fine = richiesta->indexOf("\r\n\r\n");
                if (fine < 0) return;
                const QList<QByteArray> riga = richiesta->left(richiesta->indexOf("\r\n")).split(' ');
                const QString percorso = QString::fromUtf8(riga.value(1));
                const Risposta r = risposte_.value(percorso, Risposta{404, "assente", false});
                QByteArray testa = "HTTP/1.1 " + QByteArray::number(r.stato) + " X\r\nConnection: close\r\n";
                if (!r.senzaLunghezza) testa += "Content-Length: " + QByteArray::number(r.corpo.size()) + "\r\n";
                s->write(testa + "\r\n" + r.corpo);
                s->disconnectFromHost();
            });
        }
    });
}

QString ServerProva::url(const QString& percorso) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(percorso);
}
