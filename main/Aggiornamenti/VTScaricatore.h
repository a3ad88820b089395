#pragma once
// Downloads one body straight into an open file, hashing every chunk as it is written and
// reporting progress at most once per 64 KiB.
#include "Crittografia.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <functional>

class QFileDevice;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

/// Bytes of the body that may wait unread in memory: Qt's network thread stops taking the
/// body in beyond this, whatever the server pushes.
inline constexpr qint64 bufferLettura = 256 * 1024;

namespace messaggi {
inline const QString scaricamentoInterrotto =
    QStringLiteral("Scaricamento interrotto: controlla la connessione a Internet.");
inline const QString discoPieno = QStringLiteral("Spazio su disco insufficiente per scaricare l'aggiornamento.");
}  // namespace messaggi

/// The whole download's deadline in ms for a package of `dimensione` bytes: `base` (5
/// minutes), and one second more for every 25 kB, so that only a line slower than that on
/// average is given up on.
qint64 scadenzaScaricamento(qint64 dimensione, qint64 base = 300'000);

struct EsitoScaricamento {
    QString errore;      // empty when the transfer completed
    QByteArray digest = {};  // 64 lower-case hexadecimal characters
    int codice = 0;      // HTTP status; 200 when the answer is not an HTTP one
    qint64 byte = 0;
};

class VTScaricatore : public QObject {
    Q_OBJECT

public:
    using Progresso = std::function<void(qint64 ricevuti, qint64 attesiDalServer)>;

    /// `tetto`: more bytes than this end the transfer with the interrupted-download message.
    VTScaricatore(QFileDevice* file, qint64 tetto, Progresso progresso, QObject* parent = nullptr);

    /// Starts the transfer; `fatto` is called once, on this object's thread. Over HTTPS,
    /// `autorita` replaces the system's certification authorities when it is not empty.
    /// `scadenzaMs` > 0 ends the whole transfer after that long, however the bytes trickle.
    void scarica(QNetworkAccessManager* rete, const QUrl& url, int attesaMs, std::function<void(EsitoScaricamento)> fatto,
                 const QList<QSslCertificate>& autorita = {}, qint64 scadenzaMs = 0);

    /// Ends a running transfer with `messaggio` (the interrupted-download one unless told).
    void interrompi(const QString& messaggio = {});

    /// One chunk of the body: written, hashed, counted, maybe reported. False when the write
    /// failed or the ceiling was passed; the transfer must then stop.
    bool ricevi(const QByteArray& blocco);

    void impostaAttesi(qint64 n) { attesiDalServer_ = n >= 1 ? n : 0; }
    qint64 ricevuti() const { return ricevuti_; }

private:
    void concludi();

    QFileDevice* file_;
    HashSha256 hasher_;
    qint64 ricevuti_ = 0;
    qint64 attesiDalServer_ = 0;
    int codice_ = 0;
    qint64 ultimaNotifica_ = 0;
    qint64 tetto_;
    Progresso progresso_;
    QString erroreBlocco_;
    QPointer<QNetworkReply> risposta_;
    QTimer* scadenza_ = nullptr;
    std::function<void(EsitoScaricamento)> fatto_;
};
