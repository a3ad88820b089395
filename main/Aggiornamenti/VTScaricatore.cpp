#include "VTScaricatore.h"

#include "Elenco.h"

#include <QFileDevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <limits>

qint64 scadenzaScaricamento(qint64 dimensione, qint64 base) {
    return base + std::max<qint64>(dimensione, 0) / 25;
}

VTScaricatore::VTScaricatore(QFileDevice* file, qint64 tetto, Progresso progresso, QObject* parent)
    : QObject(parent), file_(file), tetto_(tetto), progresso_(std::move(progresso)) {}

bool VTScaricatore::ricevi(const QByteArray& blocco) {
    if (ricevuti_ + blocco.size() > tetto_) {
        erroreBlocco_ = messaggi::scaricamentoInterrotto;
        return false;
    }
    // A disk that fills in the middle of a chunk takes part of it without a word; writing
    // the rest again is what tells why it cannot go.
    qint64 scritti = 0;
    while (scritti < blocco.size()) {
        const qint64 n = file_->write(blocco.constData() + scritti, blocco.size() - scritti);
        if (n <= 0) break;
        scritti += n;
    }
    if (scritti != blocco.size()) {
        // A full disk is the player's to fix, not the network's.
        erroreBlocco_ = file_->error() == QFileDevice::ResourceError ? messaggi::discoPieno
                                                                      : messaggi::scaricamentoInterrotto;
        return false;
    }
    hasher_.aggiungi(blocco);
    ricevuti_ += blocco.size();
    if (ricevuti_ - ultimaNotifica_ > 0xFFFF) {
        ultimaNotifica_ = ricevuti_;
        if (progresso_) progresso_(ricevuti_, attesiDalServer_);
    }
    return true;
}

void VTScaricatore::scarica(QNetworkAccessManager* rete, const QUrl& url, int attesaMs,
                            std::function<void(EsitoScaricamento)> fatto, const QList<QSslCertificate>& autorita,
                            qint64 scadenzaMs) {
    fatto_ = std::move(fatto);
    QNetworkReply* r = rete->get(richiestaAggiornamenti(url, attesaMs, autorita));
    // Without a bound Qt's network thread reads on while this thread is busy, and the body
    // piles up in memory: a server pushing without end would take all of it.
    r->setReadBufferSize(bufferLettura);
    risposta_ = r;
    if (scadenzaMs > 0) {
        scadenza_ = new QTimer(this);
        scadenza_->setSingleShot(true);
        connect(scadenza_, &QTimer::timeout, this, [this] { interrompi(); });
        scadenza_->start(static_cast<int>(std::min<qint64>(scadenzaMs, std::numeric_limits<int>::max())));
    }
    connect(r, &QNetworkReply::metaDataChanged, this, [this, r] {
        const QVariant stato = r->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        codice_ = stato.isValid() ? stato.toInt() : 200;
        const QVariant lunghezza = r->header(QNetworkRequest::ContentLengthHeader);
        impostaAttesi(lunghezza.isValid() ? lunghezza.toLongLong() : 0);
        // A body announced larger than the ceiling is not waited for.
        if (attesiDalServer_ > tetto_) interrompi();
    });
    connect(r, &QNetworkReply::readyRead, this, [this, r] {
        // Taken out as it comes, a buffer at a time; the ceiling stops it at once.
        while (erroreBlocco_.isEmpty() && r->bytesAvailable() > 0)
            if (!ricevi(r->read(bufferLettura))) r->abort();
    });
    connect(r, &QNetworkReply::finished, this, [this, r] {
        while (erroreBlocco_.isEmpty() && r->bytesAvailable() > 0 && ricevi(r->read(bufferLettura))) {}
        concludi();
    });
}

void VTScaricatore::interrompi(const QString& messaggio) {
    QNetworkReply* r = risposta_;
    if (!r || !fatto_) return;
    if (erroreBlocco_.isEmpty()) erroreBlocco_ = messaggio.isEmpty() ? messaggi::scaricamentoInterrotto : messaggio;
    r->abort();
}

void VTScaricatore::concludi() {
    QNetworkReply* r = risposta_;
    if (!fatto_ || !r) return;
    r->deleteLater();
    if (scadenza_) scadenza_->stop();
    EsitoScaricamento e;
    const QVariant stato = r->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    e.codice = stato.isValid() ? stato.toInt() : 200;
    if (!erroreBlocco_.isEmpty())
        e.errore = erroreBlocco_;
    else if (r->error() != QNetworkReply::NoError && !stato.isValid())
        e.errore = messaggi::scaricamentoInterrotto;
    else if (r->error() != QNetworkReply::NoError && stato.toInt() == 200)
        e.errore = messaggi::scaricamentoInterrotto;  // a 200 answer cut short
    e.byte = ricevuti_;
    if (e.errore.isEmpty()) e.digest = hasher_.esadecimale();
    auto fatto = std::move(fatto_);
    fatto_ = nullptr;
    fatto(e);
}
