#pragma once
// The application's one central state: it owns the match controller, the game-server
// account, the sound engine, the economy's generator and the player profile; it starts
// and ends every kind of match, runs the economy's operations, saves the profile after
// every change, drives real-money purchases and says which screen and window are shown.
// Main thread only; the views watch its published fields and call its operations.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Account.h"
#include "Acquisto.h"
#include "Data.h"
#include "Generatore.h"
#include "Gioco.h"
#include "Navigazione.h"
#include "Preferenze.h"
#include "Profilo.h"

class Suoni;

class Applicazione : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantMap profilo READ profiloQml NOTIFY profiloChanged)
    Q_PROPERTY(Navigazione::Schermo schermo READ schermo WRITE impostaSchermo NOTIFY schermoChanged)
    Q_PROPERTY(QVariant livelloInCorso READ livelloInCorsoQml NOTIFY livelloInCorsoChanged)
    Q_PROPERTY(Navigazione::TipoPartita tipoPartita READ tipoPartita NOTIFY tipoPartitaChanged)
    Q_PROPERTY(Navigazione::Schermo dopoPartita READ dopoPartita NOTIFY tipoPartitaChanged)
    Q_PROPERTY(QVariant resoconto READ resocontoQml WRITE impostaResocontoQml NOTIFY resocontoChanged)
    Q_PROPERTY(QVariant scrignoDaAprire READ scrignoDaAprireQml WRITE impostaScrignoDaAprireQml NOTIFY scrignoDaAprireChanged)
    Q_PROPERTY(bool mostraRuota READ mostraRuota WRITE impostaMostraRuota NOTIFY mostraRuotaChanged)
    Q_PROPERTY(QVariant premioGiorno READ premioGiornoQml WRITE impostaPremioGiornoQml NOTIFY premioGiornoChanged)
    Q_PROPERTY(QVariant avviso READ avvisoQml WRITE impostaAvvisoQml NOTIFY avvisoChanged)
    Q_PROPERTY(QVariant pannello READ pannelloQml WRITE impostaPannelloQml NOTIFY pannelloChanged)
    Q_PROPERTY(QVariant premioMostrato READ premioMostratoQml WRITE impostaPremioMostratoQml NOTIFY premioMostratoChanged)
    Q_PROPERTY(QVariant steccaMontata READ steccaMontataQml WRITE impostaSteccaMontataQml NOTIFY steccaMontataChanged)
    Q_PROPERTY(QVariant acquisto READ acquistoQml NOTIFY acquistoChanged)
    Q_PROPERTY(int daRitirare READ daRitirare NOTIFY profiloChanged)
    Q_PROPERTY(QVariant repartoNegozio READ repartoNegozioQml WRITE impostaRepartoNegozioQml)
    Q_PROPERTY(Gioco* gioco READ gioco CONSTANT)
    Q_PROPERTY(Account* account READ account CONSTANT)
    Q_PROPERTY(QObject* sigla READ sigla NOTIFY siglaChanged)

public:
    /// What the application state is built on. Every part left empty takes the program's
    /// own: tests and tools put theirs in.
    struct Parti {
        /// The match controller's table scene; none: a scene that shows nothing.
        std::unique_ptr<ScenaGioco> scena;
        /// The sound engine; none: the engine on the computer's audio output.
        std::unique_ptr<Suoni> suoni;
        /// The user preferences; none: the application's QSettings.
        std::unique_ptr<Preferenze> preferenze;
        /// The account's options; none: from the environment.
        std::optional<Account::Opzioni> account;
        /// The present moment; none: the system clock.
        std::function<Data()> ora;
        /// The economy generator's seed; none: the time in milliseconds since 1970.
        std::optional<uint64_t> seme;
        /// Every wait of the application state (the purchase poll, the delayed sounds) is
        /// multiplied by this: 1 in the program, a small fraction in tests.
        double scala = 1;
        /// Opens an address in the default browser; none: the desktop's.
        std::function<bool(const QUrl&)> apriNelBrowser;
        /// Hosts whose https pages may be opened in the browser besides the game server's.
        QStringList ospitiPagamento{QStringLiteral("checkout.stripe.com")};
        /// Told of every named sound the application state plays (name, volume).
        std::function<void(const std::string&, double)> ascolto;
        /// Makes the intro's director over the match controller when the intro is due
        /// (none when it is not); the director calls `fine` once when the intro ends.
        std::function<std::unique_ptr<QObject>(Gioco& gioco, std::function<void()> fine)> sigla;
    };

    /// The user-preference key of the profile.
    static const QString chiave;

    /// Builds the state and runs the start-up: match controller, account, generator,
    /// profile, missions and event, an unfinished tournament match, sound preferences,
    /// and the sign-in and purchase checks when the account service is on.
    explicit Applicazione(QObject* parent = nullptr);
    explicit Applicazione(Parti parti, QObject* parent = nullptr);
    ~Applicazione() override;

    // ---- Published state ----

    const Profilo& profilo() const { return m_profilo; }
    /// Replaces the profile and saves it (every assignment saves, even an equal one).
    void impostaProfilo(Profilo profilo);
    /// Runs an operation on a copy of the profile and assigns the copy back (as
    /// `impostaProfilo`); returns what the operation returns.
    template <class F>
    auto suCopia(F operazione) {
        Profilo p = m_profilo;
        if constexpr (std::is_void_v<decltype(operazione(p))>) {
            operazione(p);
            impostaProfilo(std::move(p));
        } else {
            auto r = operazione(p);
            impostaProfilo(std::move(p));
            return r;
        }
    }
    Schermo schermo() const { return m_schermo; }
    void impostaSchermo(Schermo s);
    std::optional<int64_t> livelloInCorso() const { return m_livelloInCorso; }
    TipoPartita tipoPartita() const { return m_tipoPartita; }
    const std::optional<Profilo::Resoconto>& resoconto() const { return m_resoconto; }
    void impostaResoconto(std::optional<Profilo::Resoconto> r);
    std::optional<TipoScrigno> scrignoDaAprire() const { return m_scrignoDaAprire; }
    /// Opens the chest window (or closes it with none); closing it offers the next
    /// chest that waits, once the one shown was opened.
    void impostaScrignoDaAprire(std::optional<TipoScrigno> t);
    bool mostraRuota() const { return m_mostraRuota; }
    void impostaMostraRuota(bool v);
    std::optional<int64_t> premioGiorno() const { return m_premioGiorno; }
    void impostaPremioGiorno(std::optional<int64_t> v);
    const std::optional<QString>& avviso() const { return m_avviso; }
    /// Shows a notice (with the sound "avviso" every time) or closes it.
    void impostaAvviso(std::optional<QString> v);
    std::optional<Pannello> pannello() const { return m_pannello; }
    void impostaPannello(std::optional<Pannello> p);
    const std::optional<Premio>& premioMostrato() const { return m_premioMostrato; }
    void impostaPremioMostrato(std::optional<Premio> p);
    const std::optional<std::string>& steccaMontata() const { return m_steccaMontata; }
    void impostaSteccaMontata(std::optional<std::string> id);
    const std::optional<Acquisto>& acquisto() const { return m_acquisto; }
    Gioco* gioco() const { return m_gioco.get(); }
    Account* account() const { return m_account.get(); }
    Suoni& suoni() const { return *m_suoni; }
    /// The intro's director while the intro plays; none otherwise. The window takes no
    /// input while it is set.
    QObject* sigla() const { return m_sigla.get(); }

    // ---- Plain state ----

    /// A shop department for the shop screen to open next; the shop takes it and clears it.
    std::optional<Reparto> repartoNegozio;
    int64_t periodoEvento() const { return m_periodoEvento; }
    /// The economy's generator (tournament draws, chests, wheel, gifts, the quick-match chest).
    Generatore& casuale() { return m_casuale; }
    const std::optional<Acquisto>& acquistoRimandato() const { return m_acquistoRimandato; }
    bool scrignoComprato() const { return m_scrignoComprato; }
    /// The profile in use stands in for one that could not be read: it is never uploaded
    /// over the server's copy.
    bool profiloDiRipiego() const { return m_ripiego; }
    /// A purchase-confirmation poll runs.
    bool sondaAttiva() const { return m_sonda != 0; }
    /// The present moment on the state's clock.
    Data ora() const;

    // ---- Saving and the server's profile ----

    /// Stores the profile in the preferences and hands it to the account for upload;
    /// nothing at all in a self-test run (`PV_PROVA`).
    void salva();
    /// Makes a profile from the game server the local one, without sending it back.
    void applica(const Profilo& profilo);
    /// Records a tournament match left unfinished as lost (not while it is played).
    void chiudiPartitaTorneoLasciata();

    // ---- Matches ----

    /// The settings every match starts from: the chosen cue, the names, face and level.
    Impostazioni impostazioniBase() const;
    Q_INVOKABLE void giocaCarriera(qint64 livello);
    void giocaVeloce(double livello, const QString& nomeDifficolta, Specialita specialita);
    Q_INVOKABLE void giocaVeloce(double livello, const QString& nomeDifficolta, bool palla9) {
        giocaVeloce(livello, nomeDifficolta, palla9 ? Specialita::palla9 : Specialita::palla8);
    }
    void giocaInDue(Specialita specialita);
    Q_INVOKABLE void giocaInDue(bool palla9) { giocaInDue(palla9 ? Specialita::palla9 : Specialita::palla8); }
    void iscriviTorneo(const TipoTorneo& tipo, Specialita specialita);
    Q_INVOKABLE void iscriviTorneo(const QString& id, bool palla9);
    Q_INVOKABLE void giocaTorneo();
    Q_INVOKABLE void giocaEvento();
    Q_INVOKABLE void rigioca();
    /// The screen to go back to after a match of the current kind.
    Schermo dopoPartita() const;
    /// Settles a decided match (0 is the player); the match-end callback calls it.
    void partitaFinita(int vincitore, const Partita& partita);
    Q_INVOKABLE void abbandona();
    /// Takes the chest off the match report and opens it in the chest window (it stays
    /// queued in the profile until the window opens it); nothing when the report has none.
    Q_INVOKABLE void apriScrignoResoconto();
    Q_INVOKABLE void chiudiTorneo();

    // ---- Rewards and shop ----

    Q_INVOKABLE void controllaPremioGiorno();
    void compraScrigno(TipoScrigno tipo);
    Q_INVOKABLE void compraScrigno(int tipo);
    void compraPacco(const Negozio::PaccoMonete& pacco);
    /// The coin pack with this id; an unknown id does nothing.
    Q_INVOKABLE void compraPacco(qint64 id);
    Q_INVOKABLE void prendiRegaloNegozio();
    /// Opens a chest: its prizes, credited one by one, in the order drawn.
    std::vector<Premio> apriScrigno(TipoScrigno tipo);
    Q_INVOKABLE QVariantList apriScrigno(int tipo);
    /// A spin of the wheel: the slice won (kept in the profile until credited), or null
    /// when no spin could be taken.
    Q_INVOKABLE QVariant giraRuota();
    Q_INVOKABLE QVariant giraRuotaMega();
    /// Credits the slice drawn by the last spin; any other slice credits nothing.
    Q_INVOKABLE void incassaRuota(qint64 indice, bool mega);
    Q_INVOKABLE void ritiraMissione(const QString& id);
    Q_INVOKABLE void ritiraBonusMissioni();
    Q_INVOKABLE void ritiraStrada(qint64 livello);
    Q_INVOKABLE void ritiraTrofeo(const QString& id);
    Q_INVOKABLE void ritiraEvento(qint64 indice);
    /// Presents a claimed prize: a chest opens in the chest window, anything else in the
    /// prize window.
    void consegna(const Premio& premio);
    /// The same for a prize as the views hold it (`mappa`); anything else does nothing.
    Q_INVOKABLE void consegna(const QVariantMap& premio);
    /// Missions, road levels, trophies and event milestones waiting to be claimed.
    int daRitirare() const;

    // ---- Sound preferences ----

    Q_INVOKABLE void cambiaSuoni(bool v);
    Q_INVOKABLE void cambiaMusica(bool v);
    Q_INVOKABLE void cambiaBrusio(bool v);
    Q_INVOKABLE void cambiaBrano(int brano);

    // ---- Real-money purchases ----

    /// "%d,%02d €" of an amount in cents.
    Q_INVOKABLE static QString euro(qint64 centesimi);
    Q_INVOKABLE void chiediAcquisto(qint64 pacco, qint64 centesimi, const QString& titolo);
    Q_INVOKABLE void confermaAcquisto();
    Q_INVOKABLE void paginaPagamento(bool tornata);
    Q_INVOKABLE void pagaNelBrowser();
    /// A payment address that may be shown: https to the game server or a payment host.
    Q_INVOKABLE bool paginaAmmessa(const QUrl& indirizzo) const { return indirizzoAmmesso(indirizzo); }
    /// Opens an https address in the default browser (a payment page's link to a new
    /// window); any other address is not opened. True when it was handed over.
    Q_INVOKABLE bool apriNelBrowser(const QUrl& indirizzo);
    Q_INVOKABLE void chiudiAcquisto();
    /// Asks the server once for paid purchases and credits them; `fine` learns whether
    /// something was credited.
    void controllaAcquisti(std::function<void(bool)> fine = {});
    /// Credits a report of the server; true when something new was credited.
    bool incassa(const Account::Comprati& comprati);
    /// Opens one bought chest when nothing is in the way.
    void mostraScrignoComprato();
    /// The application came to the front: checks purchases when the last check is more
    /// than 15 s old.
    void attivata();
    /// Seconds the poll sleeps before its next step, `trascorsi` seconds after it started.
    static double attesaSonda(double trascorsi) { return trascorsi < 180 ? 5 : 15; }
    /// The poll gives up at its first step at or after this many seconds.
    static constexpr double durataSonda = 2100;

    // ---- Account actions ----

    Q_INVOKABLE void riprovaAccount();
    /// The same check; `riprovaAccountFinito` carries the returned request number once it
    /// has ended, whatever its outcome.
    Q_INVOKABLE int riprovaAccountNumerato();
    void esciAccount(std::function<void()> fine);
    /// Signs out; `esciAccountFinito` carries the returned request number when done.
    Q_INVOKABLE int esciAccount();
    void eliminaAccount(const QString& password, const std::optional<QString>& credenziale, Fatto fine);
    /// `eliminaAccountFinito` carries the returned request number and the error, if any.
    Q_INVOKABLE int eliminaAccount(const QString& password, const QVariant& credenziale);
    void usaPromo(const QString& codice, std::function<void(const Esito<Account::Promo>&)> fine);
    /// `usaPromoFinito` carries the returned request number and the outcome.
    Q_INVOKABLE int usaPromo(const QString& codice);

    // ---- Records for the views ----

    static QVariantMap mappa(const Profilo::Resoconto& r);
    static QVariantMap mappa(const Premio& p);
    static QVariantMap mappa(const Profilo& p);

signals:
    void profiloChanged();
    void schermoChanged();
    void livelloInCorsoChanged();
    void tipoPartitaChanged();
    void resocontoChanged();
    void scrignoDaAprireChanged();
    void mostraRuotaChanged();
    void premioGiornoChanged();
    void avvisoChanged();
    void pannelloChanged();
    void premioMostratoChanged();
    void steccaMontataChanged();
    void acquistoChanged();
    void siglaChanged();
    void riprovaAccountFinito(int richiesta);
    void esciAccountFinito(int richiesta);
    /// `errore` is null on success, else an ErroreAccount.
    void eliminaAccountFinito(int richiesta, const QVariant& errore);
    void usaPromoFinito(int richiesta, bool riuscito, qint64 monete, qint64 diamanti, const QString& messaggio);

private:
    void avvia();
    void applicaSuoni();
    void suona(const char* nome, double volume);
    /// Runs `azione` after `secondi` (scaled) unless this object is gone.
    void dopo(double secondi, std::function<void()> azione);
    void impostaLivelloInCorso(std::optional<int64_t> l);
    void impostaTipoPartita(TipoPartita t);
    void impostaAcquisto(std::optional<Acquisto> a);
    void avviaPartita(Impostazioni impostazioni, TipoPartita tipo, std::optional<int64_t> livello);
    static int temaValido(int64_t indice);
    /// Puts a granted chest in the profile's queue (saved) and opens its window.
    void accodaScrigno(TipoScrigno tipo);
    void offriScrignoInCoda();
    QVariant giro(bool mega);
    void aspettaPagamento();
    void passoSonda(uint64_t sonda);
    void fermaSonda() { m_sonda = 0; }
    double secondiDa(const QElapsedTimer& t) const;
    bool indirizzoAmmesso(const QUrl& u) const;
    void dopoUscita();
    void piuTardi(std::function<void()> azione);
    /// The sign-in check with a copy of the profile, then (at start) the purchase check.
    void controllaAccount(bool poiAcquisti, std::function<void()> fine = {});

    // QML forms of the optional fields.
    QVariantMap profiloQml() const { return mappa(m_profilo); }
    QVariant livelloInCorsoQml() const;
    QVariant resocontoQml() const;
    void impostaResocontoQml(const QVariant& v);
    QVariant scrignoDaAprireQml() const;
    void impostaScrignoDaAprireQml(const QVariant& v);
    QVariant premioGiornoQml() const;
    void impostaPremioGiornoQml(const QVariant& v);
    QVariant avvisoQml() const;
    void impostaAvvisoQml(const QVariant& v);
    QVariant pannelloQml() const;
    void impostaPannelloQml(const QVariant& v);
    QVariant premioMostratoQml() const;
    void impostaPremioMostratoQml(const QVariant& v);
    QVariant steccaMontataQml() const;
    void impostaSteccaMontataQml(const QVariant& v);
    QVariant acquistoQml() const;
    QVariant repartoNegozioQml() const;
    void impostaRepartoNegozioQml(const QVariant& v);

    Parti m_parti;
    // The engine outlives the controller, whose sound adapter plays through it.
    std::unique_ptr<Suoni> m_suoni;
    std::unique_ptr<Gioco> m_gioco;
    std::unique_ptr<Account> m_account;
    std::unique_ptr<Preferenze> m_preferenze;
    // The game server's base address, whose https pages may be opened in the browser.
    QUrl m_server;

    Profilo m_profilo;
    Schermo m_schermo = Schermo::home;
    std::optional<int64_t> m_livelloInCorso;
    TipoPartita m_tipoPartita = TipoPartita::veloce;
    int64_t m_periodoEvento = 0;
    std::optional<Profilo::Resoconto> m_resoconto;
    std::optional<TipoScrigno> m_scrignoDaAprire;
    bool m_mostraRuota = false;
    std::optional<int64_t> m_premioGiorno;
    std::optional<QString> m_avviso;
    std::optional<Pannello> m_pannello;
    std::optional<Premio> m_premioMostrato;
    std::optional<std::string> m_steccaMontata;
    std::optional<Acquisto> m_acquisto;
    std::optional<Acquisto> m_acquistoRimandato;
    std::unique_ptr<QObject> m_sigla;
    bool m_scrignoComprato = false;
    bool m_dalServer = false;
    Generatore m_casuale{1};

    bool m_ripiego = false;
    bool m_controlloRipiego = false;
    // The chest shown in the chest window has been opened.
    bool m_scrignoAperto = false;

    // The running poll's number (0: none); a poll whose number is not this one stops.
    uint64_t m_sonda = 0;
    uint64_t m_sonde = 0;
    QElapsedTimer m_inizioSonda;
    // When the server was last asked for paid purchases; invalid: never.
    QElapsedTimer m_ultimoControlloAcquisti;
    // Each purchase confirmed or left gets a new number; a reply for an older one is dropped.
    uint64_t m_richiestaAcquisto = 0;
    int m_richieste = 0;
};
