#pragma once
// Google sign-in through the browser: a one-shot HTTP listener on 127.0.0.1 receives the
// credential that the maker's sign-in page sends back, checked against a random state token.
#include "ErroreAccount.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>

class QTcpServer;
class QTcpSocket;
class QTimer;

class PonteGoogle : public QObject {
    Q_OBJECT

public:
    struct Opzioni {
        /// The sign-in page; its query is replaced by "p" (port) and "s" (state token).
        QString pagina;
        std::chrono::milliseconds scadenza{300'000};   // the whole sign-in
        /// The whole request of one connection, counted from its acceptance: a connection
        /// that trickles its bytes cannot stay longer than this.
        std::chrono::milliseconds tempoRichiesta{10'000};
        /// Connections open at once; when they are all taken, a new one pushes out the
        /// oldest still waiting for its request.
        int connessioniMassime = 16;
        /// Opens an address in the default browser; false when it could not.
        std::function<bool(const QUrl&)> apri;
        /// Brings the application to the front.
        std::function<void()> primoPiano;

        /// `pagina` from `PV_GOOGLE_PAGINA` (unchanged) or the built-in page; the system
        /// browser and the application's windows.
        static Opzioni dallAmbiente();
    };

    /// The one bridge of the program, made on first use.
    static PonteGoogle& condiviso();

    explicit PonteGoogle(Opzioni opzioni, QObject* parent = nullptr);
    ~PonteGoogle() override;

    /// The error of every sign-in that does not end with a credential.
    static ErroreAccount annullato();
    /// The built-in sign-in page.
    static QString paginaPredefinita();

    /// Runs one sign-in: ends a waiting one, opens the listener and the page, and calls
    /// `fine` once with the credential or `annullato()`.
    void chiedi(std::function<void(const Esito<QString>&)> fine);
    /// Gives up the sign-in that waits, if any.
    Q_INVOKABLE void annulla();

    /// The listener's port while a sign-in waits, else 0.
    quint16 porta() const;
    /// Connections open right now.
    int connessioni() const { return static_cast<int>(aperte_.size()); }

    /// The whole reply, head and page, for an accepted or a refused request.
    static QByteArray risposta(bool accettata);
    /// Judges a request line: the credential when it is accepted for `segno`, else empty.
    static QString giudica(const QByteArray& rigaRichiesta, const QString& segno);

private:
    void chiudi(const Esito<QString>& esito);
    void accetta();
    void leggi(QTcpSocket* presa);
    void rispondi(QTcpSocket* presa, const QByteArray& letto);
    static void registro(const QString& testo);

    Opzioni opzioni_;
    QTcpServer* ascolto_ = nullptr;
    std::function<void(const Esito<QString>&)> attesa_;
    QString segno_;
    QTimer* scadenza_ = nullptr;
    std::vector<QTcpSocket*> aperte_;
};
