#pragma once
// The director of the opening film: 14.6 seconds shot on the real match table. A fresh
// eight-ball rack, the camera gliding in over it, a cut behind the cue ball, two practice
// strokes and the break, slowed down right after the first impact, then a close-up
// circling one ball under the title, and a fade to black that hands over to the home
// screen. It owns the film's clock, its own copy of the physics world and the camera's
// pose, and publishes the flags that the intro screen turns into its overlays.
#include <QElapsedTimer>
#include <QObject>
#include <QQuaternion>
#include <QUrl>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "Mondo.h"
#include "ScenaSigla.h"
#include "ScenaTavolo.h"

class Gioco;
class Preferenze;
class SuoniGioco;

class RegiaSigla : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application state")
    Q_PROPERTY(double velo READ velo NOTIFY veloChanged)
    Q_PROPERTY(bool cinema READ cinema NOTIFY cinemaChanged)
    Q_PROPERTY(bool presenta READ presenta NOTIFY presentaChanged)
    Q_PROPERTY(bool titolo READ titolo NOTIFY titoloChanged)
    Q_PROPERTY(bool nero READ nero NOTIFY neroChanged)
    Q_PROPERTY(bool esce READ esce NOTIFY esceChanged)
    Q_PROPERTY(QVector3D posizioneOcchio READ posizioneOcchio NOTIFY occhioChanged)
    Q_PROPERTY(QQuaternion rotazioneOcchio READ rotazioneOcchio NOTIFY occhioChanged)
    Q_PROPERTY(double campoOcchio READ campoOcchio NOTIFY occhioChanged)
    Q_PROPERTY(ScenaTavolo* scena READ scenaTavolo CONSTANT)
    Q_PROPERTY(bool sfondo READ sfondo NOTIFY sfondoChanged)
    Q_PROPERTY(QUrl fileSala READ fileSala CONSTANT)
    Q_PROPERTY(double luceSala READ luceSala CONSTANT)

public:
    /// What the director works with: the scene it films, the sound engine that plays its
    /// noises and jingle, the table's showcase state for the end, the preferences where it
    /// notes that the intro has played, and the shared table scene that the view shows
    /// (none: black).
    struct Servizi {
        std::unique_ptr<ScenaSigla> scena;
        SuoniGioco* suoni = nullptr;
        std::function<void()> vetrina;
        Preferenze* preferenze = nullptr;
        ScenaTavolo* tavolo = nullptr;
        /// The director owns `tavolo` and lets it go after itself.
        bool tavoloProprio = false;
        /// Multiplies the two waits of the close (0.32 s and 0.55 s): 1 in the program.
        double scalaAttese = 1;
    };

    static constexpr std::array<double, 4> SG{0, 4.3, 9.6, 14.6};
    static constexpr double COLPO = 1.55;
    static constexpr double DIR = -0.06;
    /// The preference that notes the intro has played.
    static const char* const chiavePreferenza;

    /// Prepares the table, the camera and the world and poses the first frame; `fine` is
    /// called once, when the intro is over.
    RegiaSigla(Servizi servizi, std::function<void()> fine, QObject* parent = nullptr);
    ~RegiaSigla() override;

    /// Whether the intro is due: in a self-test run (PV_PROVA) exactly when PV_SIGLA is
    /// set; otherwise until the preference says it has played.
    static bool serve(const Preferenze& preferenze);
    /// The application's maker of the intro when it is due (none otherwise): a director
    /// over a table of its own, dressed like the match controller's (theme and cue), and
    /// the controller's sounds. A Qt Quick 3D object belongs to one view at a time, and the
    /// home screen's backdrop shows the match table under the intro.
    static std::unique_ptr<QObject> crea(Gioco& gioco, std::function<void()> fine);
    /// A time in seconds from the environment: a finite decimal number of at least 0
    /// written in full; anything else is absent.
    static std::optional<double> tempoDa(const char* nome);

    /// The ball the close-up films: among the object balls on the table, in the world's
    /// order, the 8 when it lies inside (0.16 m clear of the cushions' lines), else the
    /// inside ball nearest the centre (the earlier on a tie), else the first ball on the
    /// table, else 0.
    static int pallaDaFilmare(const Mondo& mondo);

    /// One display frame with the real time elapsed since the last (seconds).
    Q_INVOKABLE void passo(double dt);
    /// Ends the intro (the skip button, Escape, the end of the film); once only.
    Q_INVOKABLE void chiudi();
    /// The film's view takes the table scene the director made (if it made one) and keeps
    /// it until the view itself goes: the view outlives the director by the frames in
    /// which it lets its pictures go.
    Q_INVOKABLE void affidaTavolo(QObject* vista);

    double velo() const { return m_velo; }
    bool cinema() const { return m_cinema; }
    bool presenta() const { return m_presenta; }
    bool titolo() const { return m_titolo; }
    bool nero() const { return m_nero; }
    bool esce() const { return m_esce; }
    QVector3D posizioneOcchio() const { return m_occhio; }
    QQuaternion rotazioneOcchio() const { return m_giroOcchio; }
    double campoOcchio() const { return m_campo; }
    ScenaTavolo* scenaTavolo() const { return m_tavolo; }
    bool sfondo() const { return m_sfondo; }
    QUrl fileSala() const { return m_fileSala; }
    double luceSala() const { return m_luceSala; }

    // For tests.
    double tempo() const { return m_t; }
    int fotogrammi() const { return m_fotogrammi; }
    bool chiusa() const { return m_chiusa; }
    std::optional<int> scelta() const { return m_scelta; }
    double urto() const { return m_urto; }
    const Mondo& mondo() const { return m_mondo; }
    std::optional<double> ferma() const { return m_ferma; }
    std::optional<double> salta() const { return m_salta; }
    /// Where the camera looks now.
    QVector3D miraOcchio() const { return m_mira; }

signals:
    void veloChanged();
    void cinemaChanged();
    void presentaChanged();
    void titoloChanged();
    void neroChanged();
    void esceChanged();
    void occhioChanged();
    void sfondoChanged();
    /// The intro is over (right after `fine` was called).
    void finita();

private:
    void avanza(double dt);
    void suonaRumori();
    V2 bianca() const;
    void pubblicaVelo(double v);
    template <class T>
    void pubblica(T& campo, T valore, void (RegiaSigla::*segnale)());

    std::unique_ptr<ScenaSigla> m_scena;
    SuoniGioco* m_suoni;
    std::function<void()> m_vetrina;
    Preferenze* m_preferenze;
    QPointer<ScenaTavolo> m_tavolo;
    bool m_tavoloProprio;
    double m_scalaAttese;
    std::function<void()> m_fine;

    double m_velo = 1;
    bool m_cinema = false, m_presenta = false, m_titolo = false, m_nero = false, m_esce = false;
    QVector3D m_occhio, m_mira;
    QQuaternion m_giroOcchio;
    double m_campo = 40;
    bool m_sfondo = true;
    QUrl m_fileSala;
    double m_luceSala = 0.26;

    Mondo m_mondo;
    EsitoColpo m_esito;
    double m_t = 0;
    int m_fotogrammi = 0;
    bool m_colpito = false, m_steccaVia = false, m_spaccata = false, m_jingle = false, m_chiusa = false;
    double m_urto = -1;
    double m_scossa = 0;
    std::optional<int> m_scelta;
    std::optional<double> m_ferma, m_salta;
    bool m_conta = false;
    QElapsedTimer m_orologio;
    double m_inizioConta = 0;
};
