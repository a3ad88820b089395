#include "ClienteServer.h"

#include "LetturaJson.h"
#include "Produttore.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

struct ClienteServer::Operazione {
    QByteArray metodo;
    QString percorso;
    QNetworkRequest richiesta;
    std::optional<QByteArray> corpo;
    Fine fine;
    int tentativo = 0;
    bool scaduta = false;
    QTimer* scadenza = nullptr;
    QNetworkReply* risposta = nullptr;
    QByteArray ricevuto;    // the body so far, taken out of the reply as it arrives
    bool troppo = false;    // the reply was dropped for its size
};

void registroRete(const QString& riga) {
    if (!qEnvironmentVariableIsSet("PV_DEBUG_RETE")) return;
    const QByteArray testo = riga.toUtf8() + '\n';
    std::fwrite(testo.constData(), 1, static_cast<size_t>(testo.size()), stderr);
    std::fflush(stderr);
}

ClienteServer::ClienteServer(QUrl base, std::chrono::milliseconds inattivita, QObject* parent)
    : QObject(parent), rete_(new QNetworkAccessManager(this)), base_(std::move(base)), inattivita_(inattivita) {}

ClienteServer::~ClienteServer() {
    // Nothing may call back into an owner that is being destroyed.
    for (const auto& op : inVolo_) {
        op->fine = nullptr;
        if (op->risposta) {
            disconnect(op->risposta, nullptr, this, nullptr);
            op->risposta->abort();
        }
    }
}

QUrl ClienteServer::indirizzoPredefinito() {
    return QUrl(QStringLiteral("https://gioco.") + QLatin1String(produttore::ospite) + QStringLiteral("/brontavia/"));
}

QUrl ClienteServer::indirizzoDallAmbiente() {
    if (!qEnvironmentVariableIsSet("PV_SERVER")) return indirizzoPredefinito();
    const QString testo = qEnvironmentVariable("PV_SERVER");
    if (auto u = indirizzoAmmesso(testo)) return *u;
    // The sign-in token must never travel in the clear or to an address we cannot check.
    const QByteArray riga = "PV_SERVER rifiutato (serve https, o http solo verso questo computer): " +
                            testo.toUtf8() + '\n';
    std::fwrite(riga.constData(), 1, static_cast<size_t>(riga.size()), stderr);
    return QUrl();
}

std::optional<QUrl> ClienteServer::indirizzoAmmesso(const QString& testo) {
    const QUrl u(testo, QUrl::StrictMode);
    if (!u.isValid() || u.host().isEmpty()) return std::nullopt;
    const QString schema = u.scheme().toLower();
    if (schema == QLatin1String("https")) return u;
    if (schema != QLatin1String("http")) return std::nullopt;
    const QString host = u.host().toLower();
    if (host == QLatin1String("localhost") || QHostAddress(host).isLoopback()) return u;
    return std::nullopt;
}

QUrl ClienteServer::indirizzo(const QUrl& base, const QString& percorso) {
    QUrl u = base;
    QString p = u.path();
    if (!p.endsWith(QLatin1Char('/'))) p += QLatin1Char('/');
    u.setPath(p + percorso);
    return u;
}

bool ClienteServer::ripetibile(const QByteArray& metodo, const QString& percorso) {
    // "v1/salva" carries its revision, so a second copy meets a conflict instead of
    // saving twice; promo codes, purchases, registration, codes and deletion do not.
    return metodo == "GET" || percorso == QLatin1String("v1/salva") || percorso == QLatin1String("v1/presente") ||
           percorso == QLatin1String("v1/esci");
}

QString ClienteServer::mascherato(const QString& corpo) {
    static const QRegularExpression segreti(
        QStringLiteral(R"__(("(?:gettone|codice)"\s*:\s*)(?:"(?:[^"\\]|\\.)*"?|-?[0-9][0-9.eE+-]*))__"));
    static const QRegularExpression pagamento(QStringLiteral(R"__(("url"\s*:\s*"[^"?#]*)[?#](?:[^"\\]|\\.)*"?)__"));
    QString s = corpo;
    s.replace(segreti, QStringLiteral(R"(\1"***")"));
    s.replace(pagamento, QStringLiteral(R"(\1?***")"));
    // Keys written with escapes slip past the patterns; their values are hidden all the same.
    if (auto o = Json::oggetto(corpo.toUtf8())) {
        for (const char* chiave : {"gettone", "codice"}) {
            const auto it = o->find(chiave);
            if (it == o->end() || !it->is_string() || it->get_ref<const std::string&>().empty()) continue;
            const QString valore = QString::fromStdString(it->get_ref<const std::string&>());
            s.replace(valore, QStringLiteral("***"));
        }
    }
    return s;
}

void ClienteServer::chiama(const QByteArray& metodo, const QString& percorso, std::optional<QByteArray> corpo,
                           std::optional<QString> gettone, std::chrono::milliseconds attesa, Fine fine) {
    auto op = std::make_shared<Operazione>();
    op->metodo = metodo;
    op->percorso = percorso;
    op->corpo = std::move(corpo);
    op->fine = std::move(fine);
    inVolo_.insert(op);
    if (!base_.isValid()) {
        QTimer::singleShot(0, this, [this, op] { concludi(op, ErroreAccount::rete()); });
        return;
    }

    QNetworkRequest r(indirizzo(base_, percorso));
    r.setRawHeader("Content-Type", "application/json");
    if (gettone) r.setRawHeader("Authorization", "Bearer " + gettone->toUtf8());
    if (qEnvironmentVariableIsSet("PV_COLLAUDO") && qEnvironmentVariableIsSet("PV_PROVA"))
        r.setRawHeader("X-Collaudo", qgetenv("PV_COLLAUDO"));
    r.setTransferTimeout(static_cast<int>(inattivita_.count()));
    // The token never leaves for another host: redirects stay on the same origin.
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    // No idle connection is kept for later: a request that would otherwise meet a connection
    // the server has meanwhile closed cannot be repeated safely (see `invia`).
    r.setAttribute(QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute, 0);
    op->richiesta = r;

    op->scadenza = new QTimer(this);
    op->scadenza->setSingleShot(true);
    std::weak_ptr<Operazione> debole = op;
    connect(op->scadenza, &QTimer::timeout, this, [debole] {
        if (auto o = debole.lock()) {
            o->scaduta = true;
            if (o->risposta) o->risposta->abort();
        }
    });
    op->scadenza->start(attesa);
    invia(op);
}

namespace {
/// A request body that can be read once and never rewound.
class CorpoUnaVolta : public QIODevice {
public:
    explicit CorpoUnaVolta(QByteArray dati) : dati_(std::move(dati)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return dati_.size() - letti_ + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return letti_ >= dati_.size() && QIODevice::bytesAvailable() == 0; }
    bool reset() override { return false; }
    bool seek(qint64) override { return false; }

protected:
    qint64 readData(char* dove, qint64 quanti) override {
        const qint64 n = std::min<qint64>(quanti, dati_.size() - letti_);
        if (n <= 0) return letti_ >= dati_.size() ? -1 : 0;
        std::memcpy(dove, dati_.constData() + letti_, static_cast<size_t>(n));
        letti_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray dati_;
    qint64 letti_ = 0;
};
}  // namespace

void ClienteServer::invia(const std::shared_ptr<Operazione>& op) {
    ++op->tentativo;
    // A body that can be read only once, empty for a GET: Qt then cannot repeat the request
    // on its own after a lost connection (it reports it instead), and the rule in `arrivata`
    // alone decides, so a request is never sent more than twice.
    QNetworkRequest richiesta = op->richiesta;
    const QByteArray corpo = op->corpo.value_or(QByteArray());
    richiesta.setHeader(QNetworkRequest::ContentLengthHeader, corpo.size());
    richiesta.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto* dati = new CorpoUnaVolta(corpo);
    QNetworkReply* r = rete_->sendCustomRequest(richiesta, op->metodo, dati);
    dati->setParent(r);
    // Qt's network thread stops taking the body in while this much of it waits unread, so
    // a busy main thread never lets a reply pile up behind its back.
    r->setReadBufferSize(256 * 1024);
    op->risposta = r;
    op->ricevuto.clear();
    op->troppo = false;
    connect(r, &QNetworkReply::finished, this, [this, op, r] { arrivata(op, r); });
    // The body is taken out as it comes, so that its size is known at every moment and a
    // reply too large to be one of ours is dropped before it fills the memory.
    connect(r, &QNetworkReply::metaDataChanged, this, [op, r] {
        const QVariant annunciata = r->header(QNetworkRequest::ContentLengthHeader);
        if (annunciata.isValid() && annunciata.toLongLong() > rispostaMassima && op->risposta == r) {
            op->troppo = true;
            r->abort();
        }
    });
    connect(r, &QNetworkReply::readyRead, this, [this, op, r] { riceve(op, r); });
}

void ClienteServer::riceve(const std::shared_ptr<Operazione>& op, QNetworkReply* r) {
    if (op->risposta != r || op->troppo) return;
    const qint64 resto = rispostaMassima - op->ricevuto.size();
    op->ricevuto += r->read(resto + 1);
    if (op->ricevuto.size() > rispostaMassima) {
        op->troppo = true;
        op->ricevuto.clear();
        r->abort();
    }
}

namespace {
// Statuses that Qt reports as errors but that are whole HTTP replies.
bool rispostaHttp(QNetworkReply::NetworkError e) {
    if (e == QNetworkReply::ContentReSendError) return false;
    return e == QNetworkReply::NoError || (e >= QNetworkReply::ContentAccessDenied && e <= QNetworkReply::UnknownContentError) ||
           e == QNetworkReply::ProtocolInvalidOperationError ||
           (e >= QNetworkReply::InternalServerError && e <= QNetworkReply::UnknownServerError);
}

QString testoUtf8(const QByteArray& b) {
    QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = d(b);
    return d.hasError() ? QString() : s;
}
}  // namespace

void ClienteServer::arrivata(const std::shared_ptr<Operazione>& op, QNetworkReply* r) {
    r->deleteLater();
    if (!op->troppo && !op->scaduta) riceve(op, r);  // what is left in the reply
    op->risposta = nullptr;
    if (op->troppo) {
        registroRete(QStringLiteral("RETE risposta oltre %1 byte").arg(rispostaMassima));
        return concludi(op, ErroreAccount::rete());
    }
    const auto errore = r->error();
    const QVariant stato = r->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (stato.isValid() && rispostaHttp(errore) && !op->scaduta) {
        const int s = stato.toInt();
        const QByteArray corpo = std::exchange(op->ricevuto, QByteArray());
        // The masked copy of the body costs a second parse: only for the line that shows it.
        if (qEnvironmentVariableIsSet("PV_DEBUG_RETE")) {
            QString testo = testoUtf8(corpo);
            if (!testo.isEmpty()) {
                testo = mascherato(testo);
                int n = 120;
                if (testo.size() > n && testo.at(n - 1).isHighSurrogate()) --n;
                testo = testo.left(n);
            }
            registroRete(
                QStringLiteral("RISP %1 %2 %3 %4").arg(QString::fromLatin1(op->metodo), op->percorso).arg(s).arg(testo));
        }
        auto o = Json::oggetto(corpo);
        if (o && s < 500) concludi(op, Risposta{s, std::move(*o)});
        else concludi(op, ErroreAccount::rete());
        return;
    }
    // Qt reports a lost connection that it would have answered by sending again as a
    // failure to resend the body.
    const bool persa = errore == QNetworkReply::RemoteHostClosedError || errore == QNetworkReply::ContentReSendError;
    if (persa && op->tentativo == 1 && !op->scaduta &&
        ripetibile(op->metodo, op->percorso)) {
        invia(op);
        return;
    }
    registroRete((op->tentativo == 1 ? QStringLiteral("RETE ") : QStringLiteral("RETE2 ")) + r->errorString());
    concludi(op, ErroreAccount::rete());
}

void ClienteServer::concludi(const std::shared_ptr<Operazione>& op, const Esito<Risposta>& esito) {
    if (op->scadenza) {
        op->scadenza->stop();
        op->scadenza->deleteLater();
        op->scadenza = nullptr;
    }
    inVolo_.erase(op);
    if (auto f = std::move(op->fine)) f(esito);
}
