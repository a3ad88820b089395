#pragma once
// The self-updater: one long-lived observable object holding what the update views watch,
// running the checks of the signed update list and the install job.
#include "Ambiente.h"
#include "VTInfoAggiornamento.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class VTScaricatore;

namespace messaggi {
inline const QString bloccoOccupato =
    QStringLiteral("Un altro aggiornamento è in corso: riprova tra qualche minuto.");
inline const QString spazioEsaurito =
    QStringLiteral("Spazio su disco insufficiente: libera un po' di spazio e riprova.");
inline const QString permessoNegato =
    QStringLiteral("Non hai il permesso di modificare i file dell'aggiornamento.");
inline const QString solaLettura =
    QStringLiteral("Il disco è in sola lettura: impossibile installare l'aggiornamento.");
}  // namespace messaggi

/// A system failure (an errno value) as the error card shows it: an Italian sentence for the
/// cases a player can meet (no space, no permission, a read-only disk), the system's own
/// description otherwise.
QString erroreSistema(int e);

/// A release as the views read it: versione, build, url, sha256, dimensione, note, data.
QVariantMap mappaInfo(const VTInfoAggiornamento& info);
class QFile;

class VTAggiornamento : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 byteScaricati READ byteScaricati NOTIFY byteScaricatiChanged)
    Q_PROPERTY(qint64 byteTotali READ byteTotali NOTIFY byteTotaliChanged)
    Q_PROPERTY(bool inInstallazione READ inInstallazione NOTIFY inInstallazioneChanged)
    Q_PROPERTY(int faseErrore READ faseErrore NOTIFY faseErroreChanged)
    Q_PROPERTY(QDateTime ultimoControllo READ ultimoControllo NOTIFY ultimoControlloChanged)
    // For the views: the state's case and payloads, the release in hand, the welcome, and the
    // overlay card's derived values.
    Q_PROPERTY(QString caso READ nomeCaso NOTIFY statoChanged)
    Q_PROPERTY(QString messaggio READ messaggio NOTIFY statoChanged)
    Q_PROPERTY(QUrl fileManuale READ fileManuale NOTIFY statoChanged)
    Q_PROPERTY(QVariantMap nuova READ nuovaMappa NOTIFY cambiato)
    Q_PROPERTY(QVariantMap benvenuto READ benvenutoMappa NOTIFY benvenutoChanged)
    Q_PROPERTY(QString nomeApp READ nomeApp CONSTANT)
    Q_PROPERTY(bool attivaScheda READ attivaScheda NOTIFY cambiato)
    Q_PROPERTY(int faseScheda READ faseScheda NOTIFY cambiato)
    Q_PROPERTY(QString titoloScheda READ titoloScheda NOTIFY cambiato)
    Q_PROPERTY(QString sottoScheda READ sottoScheda NOTIFY cambiato)
    Q_PROPERTY(double frazioneAnello READ frazioneAnello NOTIFY cambiato)
    Q_PROPERTY(int percentualeAnello READ percentualeAnello NOTIFY cambiato)
    Q_PROPERTY(QString testoManuale READ testoManuale NOTIFY cambiato)

public:
    struct Stato {
        enum class Caso { inattivo, disponibile, scarica, manuale, errore, controllo, aggiornato, verifica, installa, riavvio };
        Caso caso = Caso::inattivo;
        VTInfoAggiornamento info;  // disponibile
        double frazione = 0;       // scarica
        QUrl file;                 // manuale
        QString messaggio;         // errore

        static Stato di(Caso c) { Stato s; s.caso = c; return s; }
        static Stato disponibile(VTInfoAggiornamento i) { Stato s = di(Caso::disponibile); s.info = std::move(i); return s; }
        static Stato scarica(double f) { Stato s = di(Caso::scarica); s.frazione = f; return s; }
        static Stato manuale(QUrl u) { Stato s = di(Caso::manuale); s.file = std::move(u); return s; }
        static Stato errore(QString m) { Stato s = di(Caso::errore); s.messaggio = std::move(m); return s; }
        bool operator==(const Stato& o) const;
    };

    explicit VTAggiornamento(Ambiente ambiente, QObject* parent = nullptr);
    ~VTAggiornamento() override;

    /// The process's updater over the real system, made on first use.
    static VTAggiornamento& shared();

    const Stato& stato() const { return stato_; }
    qint64 byteScaricati() const { return byteScaricati_; }
    qint64 byteTotali() const { return byteTotali_; }
    bool inInstallazione() const { return inInstallazione_; }
    int faseErrore() const { return faseErrore_; }
    QDateTime ultimoControllo() const { return ultimoControllo_; }
    const std::optional<VTInfoAggiornamento>& infoInCorso() const { return infoInCorso_; }

    QString nomeCaso() const;
    QString messaggio() const { return stato_.messaggio; }
    QUrl fileManuale() const { return stato_.file; }
    QVariantMap nuovaMappa() const;
    QVariantMap benvenutoMappa() const;
    QString nomeApp() const { return fatti().nomeApp; }
    bool attivaScheda() const;
    int faseScheda() const;
    QString titoloScheda() const;
    QString sottoScheda() const;
    double frazioneAnello() const;
    int percentualeAnello() const;
    /// In `manuale`: what the player is to do with the package in Downloads.
    QString testoManuale() const;
    /// The overlay's marker of step `i` (see sovrapposizione::segnoPasso).
    Q_INVOKABLE QString segnoPasso(int i) const;

    FattiBuild fatti() const { return FattiBuild::leggi(ambiente_.radice); }
    bool attivo() const;
    bool occupato() const;
    /// The release in hand: the offered one, else the one being installed.
    std::optional<VTInfoAggiornamento> nuova() const;
    /// The update list's address.
    QString indirizzo() const;

    /// Starts the updater once per process: the welcome after an update, the clean-up of
    /// earlier installs off the main thread, a quiet check after 15 s and one every 6 hours.
    void avvia();
    /// The menu command: a visible check, then `avvisoMenu` unless an install has started.
    Q_INVOKABLE void verificaDalMenu();
    Q_INVOKABLE void chiudiBenvenuto();
    const std::optional<VTInfoAggiornamento>& benvenuto() const { return benvenuto_; }

    /// What the menu's alert says after a check; none when it must not show.
    struct Avviso {
        QString titolo, testo;
        bool offreInstallazione = false;  // "Installa ora" and "Più tardi"
        bool operator==(const Avviso&) const = default;
    };
    std::optional<Avviso> avvisoDopoControllo() const;

    /// Reads the list and sets the state; `fatto` runs when the check is over (or at once
    /// when it does not run).
    void controlla(bool silenzioso, std::function<void()> fatto = {});
    Q_INVOKABLE void installa();
    /// The overlay's "Annulla" while downloading: the transfer stops, the job folder goes and
    /// the release is offered again; the install folder has not been touched yet.
    Q_INVOKABLE void annullaScaricamento();
    Q_INVOKABLE void chiudiErrore();
    /// Closes the card of `manuale`: nothing more is shown until the next check.
    Q_INVOKABLE void chiudiManuale();
    Q_INVOKABLE void riprova();

signals:
    /// Any published field changed; the derived values follow it.
    void cambiato();
    void statoChanged();
    void byteScaricatiChanged();
    void byteTotaliChanged();
    void inInstallazioneChanged();
    void faseErroreChanged();
    void ultimoControlloChanged();
    void benvenutoChanged();
    /// The menu's alert; "Installa ora" calls installa().
    void avvisoMenu(const QString& titolo, const QString& testo, bool offreInstallazione);
    /// Bring the window forward (after an update, at 0.2, 0.8, 2 and 4 s).
    void primoPiano();

private:
    friend struct AccessoProva;

    void impostaStato(Stato s);
    void impostaByteScaricati(qint64 v);
    void impostaByteTotali(qint64 v);
    void impostaInInstallazione(bool v);
    void impostaFaseErrore(int v);
    int durata(int ms) const;

    // The install job, step by step (VTAggiornamentoInstalla.cpp).
    void esegui(VTInfoAggiornamento info);
    void dopoScaricamento(VTInfoAggiornamento info, QString errore, QByteArray digest, int codice, qint64 byte);
    void verificaPacchetto(VTInfoAggiornamento info, QByteArray digest);
    void manuale(const QString& disco);
    void affidaAlloScript(const VTInfoAggiornamento& info, const QString& staging);
    /// Runs `lavoro` on a worker thread and `poi` with its answer back on this thread.
    template <typename Lavoro, typename Poi>
    void altrove(Lavoro lavoro, Poi poi);
    void fallisci(const QString& messaggio);
    void concludiAnnullamento(const VTInfoAggiornamento& info);
    void progresso(qint64 ricevuti, qint64 annunciati, qint64 dimensione);
    void rilasciaBlocco();

    Ambiente ambiente_;
    QNetworkAccessManager rete_;
    Stato stato_;
    qint64 byteScaricati_ = 0;
    qint64 byteTotali_ = 0;
    bool inInstallazione_ = false;
    int faseErrore_ = 0;
    QDateTime ultimoControllo_;
    std::optional<VTInfoAggiornamento> infoInCorso_;
    std::optional<VTInfoAggiornamento> benvenuto_;
    bool avviato_ = false;

    int blocco_ = -1;  // descriptor of the working folder's lock while a job holds it
    std::unique_ptr<QFile> pacchetto_;
    QPointer<VTScaricatore> scaricatore_;
    QString cartellaLavoro_, filePacchetto_;
    bool annullato_ = false;  // the player stopped the download; the job's next step ends it
};
