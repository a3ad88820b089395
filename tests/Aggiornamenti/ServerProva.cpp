/*
 * Gives the updater's tests local HTTP servers that answer as well or as badly as a test asks.
 * ServerProva runs on the caller's event loop: it gathers a connection's bytes until the request
 * head is complete, then writes the answer stored for that path, so nothing is served while the
 * loop stands still. CertificatiProva::crea makes the certificates its TLS form needs.
 * ServerSenzaFine works in a thread of its own and shares atomics with the caller, so it keeps
 * sending while the caller is busy; memoriaResidente measures the process meanwhile.
 */
#include "ServerProva.h"

#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

ServerProva::ServerProva() : server_(std::make_unique<QTcpServer>()) { servi(); }

ServerProva::ServerProva(const QList<QSslCertificate>& catena, const QSslKey& chiave) : tls_(true) {
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificateChain(catena);
    tls.setPrivateKey(chiave);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);  // no client certificates
    server->setSslConfiguration(tls);
    server_ = std::move(server);
    servi();
}

void ServerProva::servi() {
    server_->listen(QHostAddress::LocalHost, 0);
    // A TLS connection becomes pending only once its handshake is over.
    auto accetta = [this] {
        // Both signals below may announce the same connection; draining the queue until it gives
        // null leaves the second call nothing to do.
        while (QTcpSocket* s = server_->nextPendingConnection()) {
            auto richiesta = std::make_shared<QByteArray>();
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            auto leggi = [this, s, richiesta] {
                *richiesta += s->readAll();
                const int fine = richiesta->indexOf("\r\n\r\n");
                // A request can come in pieces: nothing is answered before the blank line that
                // ends its head, and the shared buffer outlives the call for that.
                if (fine < 0) return;
                // "GET /a HTTP/1.1" splits into three and value(1) is "/a"; a line without a
                // second word gives an empty path, a 404 unless the test set an answer for it.
                const QList<QByteArray> riga = richiesta->left(richiesta->indexOf("\r\n")).split(' ');
                const QString percorso = QString::fromUtf8(riga.value(1));
                const Risposta r = risposte_.value(percorso, Risposta{404, "assente", false});
                QByteArray testa = "HTTP/1.1 " + QByteArray::number(r.stato) + " X\r\nConnection: close\r\n";
                // With a 10-byte body, annunciata 100 announces 100 and the client sees the body
                // cut short; 0 is announced as 0, and -1 means the real size.
                if (!r.senzaLunghezza)
                    testa += "Content-Length: " + QByteArray::number(r.annunciata >= 0 ? r.annunciata : r.corpo.size()) + "\r\n";
                if (!r.altrove.isEmpty()) testa += "Location: " + r.altrove + "\r\n";
                s->write(testa + "\r\n" + r.corpo);
                if (!r.aperta) s->disconnectFromHost();
                richiesta->clear();
            };
            connect(s, &QTcpSocket::readyRead, s, leggi);
            // Bytes that came in before the slot was connected may raise no further readyRead, so
            // they are read by hand.
            if (s->bytesAvailable() > 0) leggi();
        }
    };
    connect(server_.get(), &QTcpServer::newConnection, this, accetta);
    connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, accetta);
}

QString ServerProva::url(const QString& percorso, const QString& host) const {
    return QStringLiteral("%1://%2:%3%4")
        .arg(tls_ ? QStringLiteral("https") : QStringLiteral("http"), host)
        .arg(server_->serverPort())
        .arg(percorso);
}

std::optional<CertificatiProva> CertificatiProva::crea(const QString& cartella, const QString& nomeServer) {
    auto openssl = [&](const QStringList& argomenti) {
        QProcess p;
        p.setWorkingDirectory(cartella);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("openssl"), argomenti);
        const bool riuscito = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (!riuscito) qWarning("openssl: %s", p.readAll().constData());  // its chatter only when it fails
        return riuscito;
    };
    // -nodes leaves the keys without a passphrase, since neither openssl nor QSslKey below is
    // given one.
    const QStringList chiaveEc = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
    {
        // Signing a request takes the extensions from this file; the inner block closes it, and so
        // flushes it, before openssl reads it.
        QFile estensioni(cartella + "/server.ext");
        if (!estensioni.open(QIODevice::WriteOnly)) return std::nullopt;
        estensioni.write("basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\n"
                         "extendedKeyUsage=serverAuth\nsubjectAltName=" +
                         nomeServer.toUtf8() + "\n");
    }
    // The order is fixed: the second command writes the request that the third signs with the
    // first one's key. The || stops at the first failure.
    if (!openssl(QStringList{"req", "-x509"} + chiaveEc +
                 QStringList{"-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj", "/CN=Autorita di prova Brontavia",
                             "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                             "keyUsage=critical,keyCertSign,cRLSign"}) ||
        !openssl(QStringList{"req"} + chiaveEc +
                 QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=Server di prova Brontavia"}) ||
        !openssl({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-days", "2",
                  "-extfile", "server.ext", "-out", "server.pem"}))
        return std::nullopt;
    CertificatiProva c;
    c.autorita = QSslCertificate::fromPath(cartella + "/ca.pem");
    c.server = QSslCertificate::fromPath(cartella + "/server.pem");
    QFile chiave(cartella + "/server.key");
    if (!chiave.open(QIODevice::ReadOnly)) return std::nullopt;
    c.chiave = QSslKey(&chiave, QSsl::Ec);
    if (c.autorita.isEmpty() || c.server.isEmpty() || c.chiave.isNull()) return std::nullopt;
    return c;
}

ServerSenzaFine::ServerSenzaFine(qint64 annunciata) {
    ascolto_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in indirizzo{};
    indirizzo.sin_family = AF_INET;
    indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof indirizzo;
    // On failure no thread is started and porta_ stays 0. getsockname fills in the port the system
    // chose for the 0 given to bind.
    if (::bind(ascolto_, reinterpret_cast<sockaddr*>(&indirizzo), n) != 0 || ::listen(ascolto_, 4) != 0 ||
        ::getsockname(ascolto_, reinterpret_cast<sockaddr*>(&indirizzo), &n) != 0)
        return;
    porta_ = ntohs(indirizzo.sin_port);
    filo_ = std::thread([this, annunciata] { servi(annunciata); });
}

ServerSenzaFine::~ServerSenzaFine() {
    // The thread must have ended before the descriptor is closed, or it could poll a number
    // already reused.
    fine_ = true;
    if (filo_.joinable()) filo_.join();
    if (ascolto_ >= 0) ::close(ascolto_);
}

QString ServerSenzaFine::url(const QString& percorso) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(porta_).arg(percorso);
}

void ServerSenzaFine::servi(qint64 annunciata) {
    // Every wait is cut into short polls so that the destructor is never kept waiting.
    auto pronto = [this](int fd, short evento) {
        while (!fine_) {
            pollfd p{fd, evento, 0};
            const int n = ::poll(&p, 1, 20);
            // A hang-up that comes together with the awaited event still counts as ready, so the
            // last bytes are read.
            if (n > 0) return (p.revents & (POLLERR | POLLHUP | POLLNVAL)) == 0 || (p.revents & evento);
            if (n < 0 && errno != EINTR) return false;
        }
        return false;
    };
    const QByteArray blocco(64 * 1024, 'z');
    while (pronto(ascolto_, POLLIN)) {
        const int c = ::accept4(ascolto_, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0) continue;
        QByteArray richiesta;
        char b[4096];
        while (!richiesta.contains("\r\n\r\n") && pronto(c, POLLIN)) {
            const ssize_t n = ::recv(c, b, sizeof b, 0);
            if (n <= 0) break;
            richiesta.append(b, n);
        }
        while (trattenuto_ && !fine_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        QByteArray testa = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
        if (annunciata >= 0) testa += "Content-Length: " + QByteArray::number(annunciata) + "\r\n";
        testa += "\r\n";
        bool aperta = ::send(c, testa.constData(), testa.size(), MSG_NOSIGNAL) == testa.size();
        while (aperta && pronto(c, POLLOUT)) {
            // Room for a few bytes satisfies poll, so a blocking send of 64 KiB could hang here;
            // MSG_DONTWAIT takes what fits, and EAGAIN goes back to poll.
            const ssize_t n = ::send(c, blocco.constData(), blocco.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) inviati_ += n;
            else if (n < 0 && errno != EAGAIN && errno != EINTR) aperta = false;
        }
        ::close(c);
    }
}

qint64 memoriaResidente() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    // "VmRSS: 12345 kB" gives 12345 after the six-character label, times 1024: 12641280 bytes.
    for (const QByteArray& riga : f.readAll().split('\n'))
        if (riga.startsWith("VmRSS:")) return riga.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}
