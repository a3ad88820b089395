#pragma once
// The player's account on the game server: stored sign-in, registration with an e-mailed
// code, sign-in by password or Google, start-up check, cloud save of the profile with
// revisions, heartbeat, sign-out and deletion, purchases and promo codes.
//
// Everything runs on the main thread. Asynchronous operations take a completion that is
// called exactly once, on the main thread, unless the account is destroyed first; an
// operation refused before anything is sent completes before it returns.
#include "ClienteServer.h"
#include "ErroreAccount.h"
#include "FormaProfilo.h"
#include "SchedaAccount.h"
#include "Tempi.h"

#include <QDateTime>
#include <QObject>
#include <QUrl>
#include <QVariant>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QTimer;

/// A first Google sign-in that waits for a player name (`Account::AttesaGoogle`).
struct AttesaGoogleAccount {
    Q_GADGET
    Q_PROPERTY(QString credenziale MEMBER credenziale CONSTANT)
    Q_PROPERTY(QString email MEMBER email CONSTANT)
public:
    QString credenziale;
    QString email;  // as the server reported it, possibly empty
    bool operator==(const AttesaGoogleAccount&) const = default;
};
Q_DECLARE_METATYPE(AttesaGoogleAccount)

class Account : public QObject {
    Q_OBJECT
    Q_PROPERTY(Stato stato READ stato NOTIFY statoChanged)
    Q_PROPERTY(QVariant giocatore READ giocatoreQml NOTIFY giocatoreChanged)
    Q_PROPERTY(bool daSalvare READ daSalvare NOTIFY daSalvareChanged)
    Q_PROPERTY(QDateTime ultimoSalvataggio READ ultimoSalvataggioQml NOTIFY ultimoSalvataggioChanged)
    Q_PROPERTY(QVariant attesaCodice READ attesaCodiceQml NOTIFY attesaCodiceChanged)
    Q_PROPERTY(qint64 minutiCodice READ minutiCodice NOTIFY minutiCodiceChanged)
    Q_PROPERTY(QVariant attesaGoogle READ attesaGoogleQml NOTIFY attesaGoogleChanged)
    Q_PROPERTY(QString idGoogle READ idGoogle NOTIFY idGoogleChanged)
    Q_PROPERTY(bool attivo READ attivo CONSTANT)

public:
    enum class Stato { spento, controllo, fuori, dentro, senzaRete };
    Q_ENUM(Stato)

    using AttesaGoogle = AttesaGoogleAccount;

    /// What the server reports as bought so far: running totals and flags.
    struct Comprati {
        std::int64_t diamanti = 0;
        std::int64_t monete = 0;
        std::int64_t scrigni = 0;
        bool offerta = false;  // the one-off champion pack (number 6) was bought
        bool attesa = false;   // a payment still waits for its confirmation
        bool operator==(const Comprati&) const = default;
    };

    /// What a promo code grants.
    struct Promo {
        std::int64_t monete = 0;
        std::int64_t diamanti = 0;
        bool operator==(const Promo&) const = default;
    };

    struct Opzioni {
        bool attivo = true;  // the account service is in use
        QUrl server;         // base address; invalid means every request fails with the network error
        Tempi tempi;
        /// Whether this application is the active one (the heartbeat is sent only then);
        /// by default the GUI application's state, or true without one.
        std::function<bool()> applicazioneAttiva;

        /// `attivo` from `PV_PROVA` and `PV_ACCOUNT`, `server` from `PV_SERVER`.
        static Opzioni dallAmbiente();
        /// True unless `PV_PROVA` is set; then only when `PV_ACCOUNT` holds exactly "1".
        static bool attivoDallAmbiente();
    };

    /// Reads the stored sign-in at once (when the service is in use); sends nothing.
    explicit Account(QObject* parent = nullptr);
    explicit Account(Opzioni opzioni, QObject* parent = nullptr);
    ~Account() override;

    // Published fields.
    Stato stato() const { return stato_; }
    const std::optional<SchedaAccount>& giocatore() const { return giocatore_; }
    bool daSalvare() const { return daSalvare_; }
    /// Time of the last sign-in or accepted upload.
    const std::optional<QDateTime>& ultimoSalvataggio() const { return ultimoSalvataggio_; }
    /// The address whose confirmation code is awaited.
    const std::optional<QString>& attesaCodice() const { return attesaCodice_; }
    qint64 minutiCodice() const { return minutiCodice_; }
    const std::optional<AttesaGoogle>& attesaGoogle() const { return attesaGoogle_; }
    /// The server's Google sign-in identifier; empty until known.
    QString idGoogle() const { return idGoogle_; }
    bool attivo() const { return opzioni_.attivo; }

    // Plain fields.
    /// The confirmation code when a reply carried it (the self-test confirms with it).
    const std::optional<QString>& codiceCollaudo() const { return codiceCollaudo_; }
    const std::optional<QString>& gettone() const { return gettone_; }
    /// The revision of the server's copy that the local profile was last reconciled with.
    std::int64_t rev() const { return rev_; }
    /// An upload run is under way.
    bool inCorso() const { return inCorso_; }
    /// Requests to the server still on their way (sent, their answer not yet handled).
    int richiesteInVolo() const;

    /// Hands a profile that came from the server to the application.
    std::function<void(const Profilo&)> alProfilo;
    /// The local profile, for the views' calls that send it (registration and the name
    /// step of a first Google sign-in); the application installs it. None: a new profile.
    std::function<Profilo()> profiloLocale;

    /// The error of a refusal: its "errore" and "messaggio" when they are text, else
    /// "richiesta" and "Qualcosa non ha funzionato. Riprova." (each key by itself).
    static ErroreAccount errore(const nlohmann::json& risposta);
    /// The device name sent as "dispositivo": the host name, else "PC".
    static QString dispositivo();

    // Registration, code and sign-in.
    void registra(const QString& nome, const QString& email, const QString& password, const Profilo& profilo,
                  Fatto fine);
    /// Succeeds at once, sending nothing, when no code is awaited.
    void conferma(const QString& codice, Fatto fine);
    /// Succeeds at once, sending nothing, when no code is awaited.
    void reinviaCodice(Fatto fine);
    void entra(const QString& email, const QString& password, Fatto fine);
    /// Learns `idGoogle` (only while in use and still unknown); never fails. `poi` runs when done.
    Q_INVOKABLE void chiediGoogle() { chiediGoogle({}); }
    void chiediGoogle(std::function<void()> poi);
    /// `nome` (and with it `profilo`) only for the name step of a first Google sign-in.
    void google(const QString& credenziale, const std::optional<QString>& nome,
                const std::optional<Profilo>& profilo, Fatto fine);
    Q_INVOKABLE void annullaCodice();
    Q_INVOKABLE void annullaGoogle();
    /// The sign-in state and the address awaiting its code, set from outside with nothing
    /// sent: the self-test shows the code step this way.
    void impostaStatoProva(Stato s) { impostaStato(s); }
    void impostaAttesaCodiceProva(const std::optional<QString>& email) { impostaAttesaCodice(email); }

    // The same calls for the views: each returns a request number at once; `finito`
    // carries that number and the error (null on success) when the call ends, so a view
    // that has gone meanwhile never mistakes another call's result for its own.
    Q_INVOKABLE int registra(const QString& nome, const QString& email, const QString& password);
    Q_INVOKABLE int conferma(const QString& codice);
    Q_INVOKABLE int reinviaCodice();
    Q_INVOKABLE int entra(const QString& email, const QString& password);
    /// `nome` null except for the name step of a first Google sign-in.
    Q_INVOKABLE int google(const QString& credenziale, const QVariant& nome);

    /// The start-up check of a stored sign-in against the server, with the reconciliation
    /// of `profilo` (the local copy); never fails, `poi` runs when done. With
    /// `soloDalServer` the local copy is a stand-in that must never replace the server's:
    /// the server's profile, when it has one, is handed to `alProfilo` whatever the
    /// revisions, and nothing is uploaded.
    void controlla(const Profilo& profilo, std::function<void()> poi = {}, bool soloDalServer = false);

    // Cloud save.
    /// Queues `profilo` for upload while signed in (or unconfirmed offline): after the quiet
    /// time, or almost at once with `subito`. Newer changes replace the queued one.
    void salva(const Profilo& profilo, bool subito);
    /// Uploads until nothing is pending; returns at once (calling `poi`) when a run is
    /// already under way.
    void spedisci(std::function<void()> poi = {});
    /// Starts the heartbeat unless it runs already, sending one at once.
    void avviaBattito();
    /// Sends one heartbeat when in use, signed in and the application is active.
    void mandaPresente();
    /// Sign-out: waits for an upload in flight, sends what is still pending, tells the
    /// server and forgets the sign-in whatever happened; never fails.
    void esci(std::function<void()> poi = {});
    /// Deletes the account on the server ("credenziale" when given, else "password") and
    /// forgets the sign-in; a refusal keeps it.
    void elimina(const QString& password, const std::optional<QString>& credenziale, Fatto fine);

    // Purchases and promo codes.
    /// The card-payment page of one pack (an https address).
    void compra(std::int64_t pacco, std::int64_t centesimi, std::function<void(const Esito<QUrl>&)> fine);
    void comprati(std::function<void(const Esito<Comprati>&)> fine);
    void riscattaPromo(const QString& codice, std::function<void(const Esito<Promo>&)> fine);

    // Stored sign-in.
    /// Writes the stored file from the current fields while a token and a player are held,
    /// else removes it.
    void ricorda();
    /// Forgets the sign-in: token, player, revision, pending upload, timers and stored file.
    void dimentica();

    /// The request routine: `attesa` bounds the whole request; the token is sent with
    /// `conGettone` when one is held.
    void chiama(const QByteArray& metodo, const QString& percorso, std::optional<QByteArray> corpo, bool conGettone,
                Tempi::ms attesa, ClienteServer::Fine fine);

    const Tempi& tempi() const { return opzioni_.tempi; }

signals:
    void statoChanged();
    void giocatoreChanged();
    void daSalvareChanged();
    void ultimoSalvataggioChanged();
    void attesaCodiceChanged();
    void minutiCodiceChanged();
    void attesaGoogleChanged();
    void idGoogleChanged();
    /// The end of a call made through a request number; `errore` is null or an ErroreAccount.
    void finito(int richiesta, const QVariant& errore);

private:
    struct RispostaAccesso;
    struct Accolto {
        bool accolto = false;
        std::optional<Profilo> profilo;
    };
    Accolto accogli(const RispostaAccesso& r, bool nuovaSessione);
    /// The sign-in operations' common ending on status 200.
    std::optional<ErroreAccount> accedi(const nlohmann::json& risposta);

    void giroSpedisci();
    void fineCorsa();
    void dopoCorsa(std::function<void()> poi);
    void armaTimer(Tempi::ms dopo);

    QVariant giocatoreQml() const;
    QDateTime ultimoSalvataggioQml() const { return ultimoSalvataggio_.value_or(QDateTime()); }
    QVariant attesaCodiceQml() const;
    QVariant attesaGoogleQml() const;

    void impostaStato(Stato s);
    void impostaGiocatore(const std::optional<SchedaAccount>& g);
    void impostaDaSalvare(bool v);
    void impostaUltimoSalvataggio(const std::optional<QDateTime>& t);
    void impostaAttesaCodice(const std::optional<QString>& e);
    void impostaMinutiCodice(qint64 m);
    void impostaAttesaGoogle(const std::optional<AttesaGoogle>& a);
    void impostaIdGoogle(const QString& id);

    Opzioni opzioni_;
    ClienteServer* cliente_;

    Stato stato_ = Stato::spento;
    std::optional<SchedaAccount> giocatore_;
    bool daSalvare_ = false;
    std::optional<QDateTime> ultimoSalvataggio_;
    std::optional<QString> attesaCodice_;
    qint64 minutiCodice_ = 15;
    std::optional<AttesaGoogle> attesaGoogle_;
    QString idGoogle_;

    std::optional<QString> codiceCollaudo_;
    std::optional<QString> gettone_;
    std::int64_t rev_ = 0;
    bool inCorso_ = false;
    std::optional<QByteArray> prossimo_;
    QTimer* timer_ = nullptr;
    QTimer* battito_ = nullptr;

    // Changes at every sign-in and sign-out: a reply to a request sent under an older
    // session is ignored, so a late reply cannot undo a sign-out.
    std::uint64_t sessione_ = 0;
    std::vector<std::function<void()>> dopoCorsa_;

    /// A completion that announces request `richiesta` through `finito`.
    Fatto annuncia(int richiesta);
    Profilo profiloPerLeViste() const { return profiloLocale ? profiloLocale() : Profilo(); }
    int richieste_ = 0;
};
