#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1: one answer per path, chosen by the test.
#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTcpServer>

class ServerProva : public QObject {
    Q_OBJECT

public:
    struct Risposta {
        int stato = 200;
        QByteArray corpo;
        bool senzaLunghezza = false;  // no Content-Length: the body ends when the connection does
    };

    ServerProva();
    void imposta(const QString& percorso, Risposta r) { risposte_[percorso] = std::move(r); }
    QString url(const QString& percorso) const;

private:
    QTcpServer server_;
    QMap<QString, Risposta> risposte_;
};
