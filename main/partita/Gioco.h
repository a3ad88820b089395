#pragma once
// The match controller: the state machine of one match of pool, stepped once per
// display frame. It turns aim, power, spin and cue-ball placement into shots, follows
// each shot through the physics world, judges it, runs the shot clock and time
// attack, plays the computer's turns and hands the finished match on.
#include <QElapsedTimer>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

#include "Computer.h"
#include "Corsa.h"
#include "Fase.h"
#include "Impostazioni.h"
#include "Orologio.h"
#include "Partita.h"
#include "ScenaGioco.h"
#include "SuoniGioco.h"

Q_DECLARE_METATYPE(Partita)

/// The time-attack state as the views read it: tempo, punti, palle, serie, tavoli.
QVariantMap mappaCorsa(const Corsa& corsa);

class Gioco : public QObject {
    Q_OBJECT
    Q_PROPERTY(Partita partita READ partita NOTIFY partitaChanged)
    Q_PROPERTY(int tocca READ tocca NOTIFY partitaChanged)
    Q_PROPERTY(Controllo::Fase fase READ fase NOTIFY faseChanged)
    Q_PROPERTY(QString messaggio READ messaggio NOTIFY messaggioChanged)
    Q_PROPERTY(int messaggioID READ messaggioID NOTIFY messaggioIDChanged)
    Q_PROPERTY(double potenza READ potenza NOTIFY potenzaChanged)
    Q_PROPERTY(double lato READ lato WRITE setLato NOTIFY latoChanged)
    Q_PROPERTY(double alto READ alto WRITE setAlto NOTIFY altoChanged)
    Q_PROPERTY(double direzione READ direzione NOTIFY direzioneChanged)
    Q_PROPERTY(QVariant vincitore READ vincitoreQml NOTIFY vincitoreChanged)
    Q_PROPERTY(Impostazioni impostazioni READ impostazioni NOTIFY impostazioniChanged)
    Q_PROPERTY(QString fiammata READ fiammata NOTIFY fiammataChanged)
    Q_PROPERTY(int fiammataID READ fiammataID NOTIFY fiammataIDChanged)
    Q_PROPERTY(QVariant corsa READ corsaQml NOTIFY corsaChanged)
    Q_PROPERTY(bool inPausa READ inPausa WRITE setInPausa NOTIFY inPausaChanged)
    Q_PROPERTY(Orologio* orologio READ orologio CONSTANT)

public:
    /// The computer's search, run off the main thread on copies. It must return
    /// nothing promptly once the token asks it to stop.
    using Ricerca = std::function<std::optional<Colpo>(const Partita&, const Bravura&, Generatore&, std::stop_token)>;
    /// Called once when a match ends, with the winner and the final match.
    using AllaFine = std::function<void(int vincitore, const Partita& partita)>;

    /// The controller with its scene and sound engine (silent stand-ins when none are
    /// given) and a first eight-ball match with seed 1.
    explicit Gioco(std::unique_ptr<ScenaGioco> scena = {}, std::unique_ptr<SuoniGioco> suoni = {},
                   QObject* parent = nullptr);
    /// Stops a running search and waits for it, so nothing comes back afterwards.
    ~Gioco() override;

    // Published state.
    const Partita& partita() const { return m_partita; }
    Fase fase() const { return m_fase; }
    const QString& messaggio() const { return m_messaggio; }
    int messaggioID() const { return m_messaggioID; }
    double potenza() const { return m_potenza; }
    double lato() const { return m_lato; }
    /// Side spin of the next shot (−1 to 1), written by the spin disc; not clamped here.
    void setLato(double v);
    double alto() const { return m_alto; }
    /// Top (+) or back (−) spin of the next shot, written by the spin disc.
    void setAlto(double v);
    /// Aiming direction in radians; not wrapped.
    double direzione() const { return m_direzione; }
    std::optional<int> vincitore() const { return m_vincitore; }
    QVariant vincitoreQml() const;
    const Impostazioni& impostazioni() const { return m_impostazioni; }
    const QString& fiammata() const { return m_fiammata; }
    int fiammataID() const { return m_fiammataID; }
    /// The time-attack state as last published; none outside time attack.
    const std::optional<Corsa>& corsa() const { return m_corsa; }
    QVariant corsaQml() const;
    /// The pause stops the shot clock and the time-attack clock, and holds the computer's
    /// strike (it may still think and aim) until it ends.
    bool inPausa() const { return m_inPausa; }
    void setInPausa(bool v);
    Orologio* orologio() const { return m_orologio; }

    // Plain state, read by the application, the self-test and the tests.
    ScenaGioco& scena() const { return *m_scena; }
    SuoniGioco& suoni() const { return *m_suoni; }
    const Conteggi& conteggi() const { return m_conteggi; }
    double tempoFase() const { return m_tempoFase; }
    double tempoRimasto() const { return m_tempoRimasto; }
    const Corsa& corsaViva() const { return m_corsaViva; }
    const Generatore& casuale() const { return m_casuale; }
    const EsitoColpo& esito() const { return m_esito; }
    int serie() const { return m_serie; }
    bool colpoUmano() const { return m_colpoUmano; }
    const std::optional<Colpo>& colpoComputer() const { return m_colpoComputer; }
    double direzionePartenza() const { return m_direzionePartenza; }
    const AllaFine& allaFine() const { return m_allaFine; }
    void impostaAllaFine(AllaFine f) { m_allaFine = std::move(f); }

    // Derived values.
    /// Where the cue ball stands.
    V2 bianca() const;
    /// A human plays the current turn.
    bool turnoUmano() const;
    int tocca() const { return m_partita.turno; }
    /// How far the cue is drawn back for a power: potenza × 0.26 + 0.02.
    static double arretramento(double potenza) { return potenza * 0.26 + 0.02; }

    // The frame step and its one driver.
    /// One frame: `dt` seconds, held to 0 … 1/30 (a clock that steps back or is not a
    /// number runs nothing; after a stall the game slows down rather than jumps).
    void fotogramma(double dt);
    /// A frame driver (a view's frame animation) takes the frames; false when another
    /// live driver already holds them. A driver that is destroyed lets go by itself.
    Q_INVOKABLE bool agganciaPilota(QObject* pilota);
    /// The driver lets go of the frames; a call from any other object does nothing.
    Q_INVOKABLE void sganciaPilota(QObject* pilota);
    /// A frame from a driver: stepped only when `pilota` holds the frames, so a second
    /// view can never step the match twice in one refresh.
    Q_INVOKABLE void fotogrammaDi(QObject* pilota, double dt);
    QObject* pilota() const { return m_pilota; }

    // Matches.
    /// Starts a match from the settings (any phase; the running match is replaced and
    /// its computer search, if any, stopped).
    Q_INVOKABLE void nuovaPartita(Impostazioni impostazioni);
    /// The showcase table behind menus and the intro: a fresh rack on the scene only.
    Q_INVOKABLE void vetrina();

    // Aim, power, stroke and cue-ball placement; each acts only in its phase.
    Q_INVOKABLE void mostraMira();
    void puntaVerso(V2 punto);
    void miraVerso(V2 punto) { puntaVerso(punto); }
    /// Drag aim: from table point `da` to `a`; `velocita` in view points per second,
    /// `dt` seconds since the last drag event, `fine` the fine mode.
    void mira(V2 da, V2 a, double velocita, double dt, bool fine);
    /// Turns the aim by degrees.
    Q_INVOKABLE void ruota(double gradi);
    /// The power, held to 0 … 1.
    Q_INVOKABLE void caricando(double potenza);
    /// Strikes with the current power, or cancels below 0.03.
    Q_INVOKABLE void rilascia();
    void muoviBiancaInMano(V2 punto);
    /// Places the cue ball in hand where it stands; refused (the marker turns red and
    /// the ball stays in hand) when it stands where it may not.
    Q_INVOKABLE void posaBianca();

    // Messages, flashes and the self-test's forced results.
    /// Flashes a text and plays a sound at volume 0.5; an empty name plays none.
    Q_INVOKABLE void fiamma(const QString& testo, const QString& suono = QStringLiteral("bonus"));
    Q_INVOKABLE void avvisa(const QString& testo);
    Q_INVOKABLE void provaVittoria();
    Q_INVOKABLE void provaSconfitta();
    /// Ends a running celebration now, as its time running out would: phase `fine` and
    /// the hand-off. Nothing in any other phase. A match left during its celebration is
    /// settled first, never thrown away.
    void concludiFesta();
    /// Sets the phase from outside, with nothing else: the self-test ends a match on
    /// screen this way to show a report of its own.
    void impostaFase(Fase f) { setFase(f); }

    // Injectable for tests and tools.
    /// The shortest time the computer thinks, in seconds (0.9 unless changed).
    void impostaPensieroMinimo(double secondi) { m_pensieroMinimo = secondi; }
    double pensieroMinimo() const { return m_pensieroMinimo; }
    /// Replaces the computer's search (default: the computer opponent's own).
    void impostaRicerca(Ricerca ricerca) { m_ricerca = std::move(ricerca); }
    /// Searches started since the controller was made; a result is applied only when
    /// it belongs to the latest.
    quint64 ricerche() const { return m_ricerche; }

signals:
    void partitaChanged();
    void faseChanged();
    void messaggioChanged();
    void messaggioIDChanged();
    void potenzaChanged();
    void latoChanged();
    void altoChanged();
    void direzioneChanged();
    void vincitoreChanged();
    void impostazioniChanged();
    void fiammataChanged();
    void fiammataIDChanged();
    void corsaChanged();
    void inPausaChanged();
    void pilotaChanged();

private:
    // The tests set up positions and call single steps through this one door.
    friend struct GiocoProva;

    void setFase(Fase f);
    void setPotenza(double v);
    void setDirezione(double v);
    void setVincitore(std::optional<int> v);
    void setCorsa(std::optional<Corsa> c);
    void pubblicaPartita() { emit partitaChanged(); }
    void lampeggia(const QString& testo);
    void suona(const char* nome, double volume);

    void iniziaTurno();
    void colpoFinito();
    void colpoFinitoCorsa();
    void fineCorsa();
    void consegna(int vincitore);
    void tempoTiroScaduto();
    void passoTiro();
    void tira();
    void passoMovimento(double dt);
    void passoSfumatura(double dt);
    void suonaRumori();
    void mostraSteccaA(V2 bianca, double direzione, double arretra);

    void pensaComputer();
    void ricevi(quint64 numero, Colpo colpo);
    void computerHaScelto(const Colpo& colpo);
    void passoComputerMira();
    void fermaRicerca();

    std::unique_ptr<ScenaGioco> m_scena;
    std::unique_ptr<SuoniGioco> m_suoni;
    Orologio* m_orologio = nullptr;

    Partita m_partita;
    Fase m_fase = Fase::pallaInMano;
    QString m_messaggio;
    int m_messaggioID = 0;
    double m_potenza = 0;
    double m_lato = 0;
    double m_alto = 0;
    double m_direzione = 0;
    std::optional<int> m_vincitore;
    Impostazioni m_impostazioni;
    QString m_fiammata;
    int m_fiammataID = 0;
    std::optional<Corsa> m_corsa;
    bool m_inPausa = false;

    AllaFine m_allaFine;
    Conteggi m_conteggi;
    double m_tempoFase = 0;
    double m_tempoRimasto = 0;
    Corsa m_corsaViva;
    Generatore m_casuale{1};
    EsitoColpo m_esito;
    int m_imbucateViste = 0;
    bool m_spaccataFatta = false;
    int m_serie = 0;
    bool m_colpoUmano = false;
    std::optional<Colpo> m_colpoComputer;
    double m_direzionePartenza = 0;

    // The cue's fade after a strike, timed by the frame step; none when no fade runs.
    std::optional<double> m_sfumatura;
    static constexpr double durataSfumatura = 0.12;

    QPointer<QObject> m_pilota;

    Ricerca m_ricerca;
    double m_pensieroMinimo = 0.9;
    quint64 m_ricerche = 0;
    std::stop_source m_arresto;
    QElapsedTimer m_inizioRicerca;
    std::vector<QFuture<void>> m_lavori;
};
