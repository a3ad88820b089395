/*
 * Runs a browser sign-in through a short-lived HTTP listener on the loopback address. `chiedi`
 * draws a fresh state token, opens the listener and then a page that is told the port and the
 * token. A connection passes from `accetta` through `leggi` to `rispondi`, where `giudica` decides
 * whether its request carries the token and a credential. A refused request leaves the sign-in
 * waiting; success, time-out, cancellation and a new `chiedi` all end it through `chiudi`, which
 * hands the outcome to the waiting callback.
 */
#include "PonteGoogle.h"

#include "Produttore.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHash>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>
#include <QWindow>

#include <algorithm>
#include <cstdio>

namespace {
constexpr qint64 pezzo = 16'384;         // read at most this much at a time
constexpr qsizetype testaMassima = 32'768;  // a request head beyond this is given up

// The state token is a secret: compared without stopping at the first difference.
bool ugualiCostante(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    // Differences are gathered with OR, so the time taken does not tell how many leading
    // characters match.
    for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// Sixteen bytes from the system generator, lowest byte of each word first, two hex digits per
// byte: the word 0x0000000a becomes "0a000000". The zero padding keeps the token at 4 × 4 × 2 = 32
// characters.
QString nuovoSegno() {
    quint32 parole[4];
    QRandomGenerator::system()->fillRange(parole);
    QString s;
    for (quint32 p : parole)
        for (int b = 0; b < 4; ++b) s += QStringLiteral("%1").arg((p >> (8 * b)) & 0xff, 2, 16, QLatin1Char('0'));
    return s;
}
}  // namespace

PonteGoogle::Opzioni PonteGoogle::Opzioni::dallAmbiente() {
    Opzioni o;
    // A variable set to nothing still counts as set: the page is then empty and `chiedi` ends with
    // `annullato`.
    o.pagina = qEnvironmentVariableIsSet("PV_GOOGLE_PAGINA") ? qEnvironmentVariable("PV_GOOGLE_PAGINA")
                                                              : paginaPredefinita();
    o.apri = [](const QUrl& u) { return QDesktopServices::openUrl(u); };
    o.primoPiano = [] {
        // Under a plain `QCoreApplication` there are no windows to raise.
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
        for (QWindow* w : QGuiApplication::topLevelWindows()) {
            if (!w->isVisible()) continue;
            w->raise();
            w->requestActivate();
        }
    };
    return o;
}

// The environment is read on the first call only. That call needs the application object to exist
// already, and the reference must not be used once that object is gone.
PonteGoogle& PonteGoogle::condiviso() {
    // Owned by the application object, so it ends with it.
    static PonteGoogle* ponte = new PonteGoogle(Opzioni::dallAmbiente(), QCoreApplication::instance());
    return *ponte;
}

PonteGoogle::PonteGoogle(Opzioni opzioni, QObject* parent) : QObject(parent), opzioni_(std::move(opzioni)) {}

PonteGoogle::~PonteGoogle() {
    // The waiting callback is dropped, not called. The sockets are children, deleted only after
    // `aperte_` is gone, so their handlers are cut off first.
    attesa_ = nullptr;
    for (QTcpSocket* p : aperte_) disconnect(p, nullptr, this, nullptr);
}

ErroreAccount PonteGoogle::annullato() {
    return {QStringLiteral("google_annullato"), QStringLiteral("Accesso con Google non completato. Riprova.")};
}

QString PonteGoogle::paginaPredefinita() {
    return QStringLiteral("https://") + QLatin1String(produttore::ospite) + QStringLiteral("/giochi/brontavia/gioca/google.html");
}

quint16 PonteGoogle::porta() const { return ascolto_ ? ascolto_->serverPort() : 0; }

void PonteGoogle::registro(const QString& testo) {
    if (!qEnvironmentVariableIsSet("PV_DEBUG_RETE")) return;
    const QByteArray riga = "GOOGLE " + testo.toUtf8() + '\n';
    std::fwrite(riga.constData(), 1, static_cast<size_t>(riga.size()), stderr);
    std::fflush(stderr);
}

// A sign-in still waiting is ended with `annullato` before the new token and callback are stored,
// so two never wait together. `fine` may run before this method returns, when the listener does
// not open or the page address is unusable.
void PonteGoogle::chiedi(std::function<void(const Esito<QString>&)> fine) {
    chiudi(annullato());
    segno_ = nuovoSegno();
    attesa_ = std::move(fine);

    // Port 0 lets the system choose a free port, which the page then learns from the query.
    ascolto_ = new QTcpServer(this);
    // Loopback only: nothing else on the network can reach the listener.
    if (!ascolto_->listen(QHostAddress::LocalHost, 0)) {
        registro(QStringLiteral("ascolto non aperto: ") + ascolto_->errorString());
        return chiudi(annullato());
    }
    connect(ascolto_, &QTcpServer::newConnection, this, &PonteGoogle::accetta);
    registro(QStringLiteral("ascolto pronto porta %1").arg(ascolto_->serverPort()));

    scadenza_ = new QTimer(this);
    scadenza_->setSingleShot(true);
    connect(scadenza_, &QTimer::timeout, this, [this] { chiudi(annullato()); });
    scadenza_->start(opzioni_.scadenza);

    QUrl pagina(opzioni_.pagina);
    if (!pagina.isValid() || opzioni_.pagina.isEmpty()) return chiudi(annullato());
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("p"), QString::number(ascolto_->serverPort()));
    q.addQueryItem(QStringLiteral("s"), segno_);
    // This replaces any query the configured address had; with port 50123 the page gets
    // "?p=50123&s=" and the token.
    pagina.setQuery(q);
    // When the browser cannot be opened the sign-in simply waits for its time-out.
    if (opzioni_.apri) opzioni_.apri(pagina);
}

void PonteGoogle::annulla() { chiudi(annullato()); }

void PonteGoogle::chiudi(const Esito<QString>& esito) {
    // `deleteLater` is needed because this can run inside the timer's own timeout signal.
    if (scadenza_) {
        scadenza_->stop();
        scadenza_->deleteLater();
        scadenza_ = nullptr;
    }
    if (ascolto_) {
        ascolto_->close();
        ascolto_->deleteLater();
        ascolto_ = nullptr;
    }
    // Every connection ends with the sign-in; one still sending its reply finishes it first.
    for (QTcpSocket* p : std::vector<QTcpSocket*>(aperte_)) {
        if (p->bytesToWrite() > 0) p->disconnectFromHost();
        else p->abort();
    }
    // The member is emptied before the call, so the callback can start a new sign-in through
    // `chiedi` without having its new callback wiped, and a further `chiudi` does not call the old
    // one again.
    auto fine = std::move(attesa_);
    attesa_ = nullptr;
    if (fine) fine(esito);
}

void PonteGoogle::accetta() {
    if (!ascolto_) return;
    while (QTcpSocket* p = ascolto_->nextPendingConnection()) {
        if (static_cast<int>(aperte_.size()) >= opzioni_.connessioniMassime) {
            // Whoever holds every slot cannot keep the browser out: the oldest connection
            // that has not brought its request makes room (one sending its reply stays).
            const auto vecchia = std::find_if(aperte_.begin(), aperte_.end(),
                                              [](QTcpSocket* q) { return !q->property("risposto").toBool(); });
            // New connections go to the back of `aperte_`, so the first match is the oldest. With
            // none to give way, the newcomer is turned away.
            if (vecchia == aperte_.end()) {
                p->abort();
                p->deleteLater();
                continue;
            }
            QTcpSocket* fuori = *vecchia;
            // Taken out at once: the `destroyed` handler would free the slot only when the
            // deferred deletion runs.
            aperte_.erase(vecchia);
            fuori->abort();
        }
        // The bridge keeps the connection: the listener goes away with the sign-in, while a
        // reply may still be on its way out.
        p->setParent(this);
        aperte_.push_back(p);
        // One deadline for the whole request, never moved by the bytes that arrive.
        auto* limite = new QTimer(p);
        limite->setSingleShot(true);
        connect(limite, &QTimer::timeout, p, [p] { p->abort(); });
        limite->start(opzioni_.tempoRichiesta);
        connect(p, &QTcpSocket::readyRead, this, [this, p] { leggi(p); });
        connect(p, &QTcpSocket::disconnected, p, &QObject::deleteLater);
        connect(p, &QObject::destroyed, this, [this, p] { std::erase(aperte_, p); });
        // Bytes that came before `readyRead` was connected would otherwise wait for a signal that
        // may not come again.
        leggi(p);
    }
}

// An unfinished head is kept in the socket's "letto" property and joined to the next bytes, so the
// blank line that ends it is found even when split between two reads. Once the request is
// answered, further bytes are read and thrown away.
void PonteGoogle::leggi(QTcpSocket* p) {
    if (p->property("risposto").toBool()) {
        p->readAll();
        return;
    }
    QByteArray letto = p->property("letto").toByteArray();
    while (p->bytesAvailable() > 0) {
        letto += p->read(pezzo);
        if (letto.contains("\r\n\r\n")) {
            p->setProperty("letto", QByteArray());
            return rispondi(p, letto);
        }
        // Tested after the search for the blank line, so the limit stops only unfinished heads.
        // The buffer can reach 32768 + 16384 = 49152 bytes at most.
        if (letto.size() > testaMassima) {
            p->abort();
            return;
        }
    }
    p->setProperty("letto", letto);
}

// Returns the credential, or empty text for a refusal. With the token "T", the line "GET
// /g?s=T&c=a.b.c HTTP/1.1" gives "a.b.c". The host put in front only makes the request target a
// full URL that can be parsed.
QString PonteGoogle::giudica(const QByteArray& rigaRichiesta, const QString& segno) {
    const QStringList pezzi = QString::fromUtf8(rigaRichiesta).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (pezzi.size() < 2 || pezzi[0] != QLatin1String("GET")) return {};
    const QUrl u(QStringLiteral("http://127.0.0.1") + pezzi[1]);
    if (!u.isValid() || u.path(QUrl::FullyDecoded) != QLatin1String("/g")) return {};
    const QUrlQuery q(u);
    const QString s = q.queryItemValue(QStringLiteral("s"), QUrl::FullyDecoded);
    const QString c = q.queryItemValue(QStringLiteral("c"), QUrl::FullyDecoded);
    // The token is empty after a success; without the first test a request lacking "s" would match
    // it.
    if (segno.isEmpty() || !ugualiCostante(s.toUtf8(), segno.toUtf8())) return {};
    // Only the shape is judged: "a.b" is refused for having two parts, and what the parts contain
    // is not examined.
    if (c.split(QLatin1Char('.'), Qt::SkipEmptyParts).size() != 3) return {};
    return c;
}

QByteArray PonteGoogle::risposta(bool accettata) {
    // Built first, as UTF-8, because Content-Length counts bytes: the "ù" of "più" counts as two.
    const QByteArray pagina =
        QByteArrayLiteral(
            R"(<!doctype html><html lang="it"><meta charset="utf-8"><meta name="viewport" content="width=device-width,initial-scale=1"><title>Brontavia</title>)")
        + '\n' +
        QByteArrayLiteral(
            R"(<body style="margin:0;height:100vh;display:grid;place-items:center;background:#07140f;color:#f5f0e3;font:600 20px -apple-system,Helvetica,Arial,sans-serif;text-align:center">)")
        + '\n' + QByteArrayLiteral(R"(<p style="max-width:22em;padding:0 20px">)") +
        (accettata ? QStringLiteral("Fatto! Torna a Brontavia: puoi chiudere questa scheda.").toUtf8()
                   : QStringLiteral("Questa pagina non serve più: torna a Brontavia e riprova.").toUtf8()) +
        QByteArrayLiteral("</p></body></html>");
    // The address that brought the browser here holds the token and the credential, hence no
    // caching and no referrer.
    return QByteArrayLiteral("HTTP/1.1 ") + (accettata ? "200 OK" : "404 Not Found") +
           "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + QByteArray::number(pagina.size()) +
           "\r\nCache-Control: no-store\r\nReferrer-Policy: no-referrer\r\nConnection: close\r\n\r\n" + pagina;
}

void PonteGoogle::rispondi(QTcpSocket* p, const QByteArray& letto) {
    const qsizetype cr = letto.indexOf('\r');
    const QByteArray riga = cr < 0 ? letto : letto.left(cr);
    const QString credenziale = giudica(riga, segno_);
    const bool accettata = !credenziale.isEmpty();
    // From here on `leggi` discards what this connection sends, and `accetta` no longer picks it
    // to make room.
    p->setProperty("risposto", true);
    p->write(risposta(accettata));
    p->disconnectFromHost();  // after the reply has gone out
    if (!accettata) return;  // the sign-in keeps waiting
    // The token works once. It is cleared before `chiudi`, whose callback may store a new one
    // through `chiedi`.
    segno_.clear();
    if (opzioni_.primoPiano) opzioni_.primoPiano();
    // A `QString` selects the value side of `Esito`, so this is the successful ending.
    chiudi(credenziale);
}
