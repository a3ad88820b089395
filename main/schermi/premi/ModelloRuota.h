#pragma once
// The wheel of fortune's state while its window is shown: the wheel at rest, the spin
// (the prize taken from the application state, the segment and landing angle chosen for
// it, the cubic ease-out with its kick, its end), the drawn angle and speed at any
// moment, the boundary ticks with their sound, and the window's way out with the prize.
// Moments are seconds since 2001-01-01 00:00 UTC on `orologio`; the segment choice and
// the jitter come from `casuale`; both can be replaced (tests), as can the sound output.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <functional>
#include <optional>

#include "Applicazione.h"

class ModelloRuota : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* app READ appQml WRITE impostaApp NOTIFY appChanged)
    Q_PROPERTY(bool mega READ mega NOTIFY statoChanged)
    Q_PROPERTY(bool fermo READ fermo NOTIFY statoChanged)
    Q_PROPERTY(bool inGiro READ inGiro NOTIFY statoChanged)
    Q_PROPERTY(QVariant vinto READ vintoQml NOTIFY statoChanged)
    Q_PROPERTY(bool mostraPremio READ mostraPremio NOTIFY statoChanged)
    Q_PROPERTY(double angolo READ angolo NOTIFY statoChanged)
    // The central button: whether it acts, whether it shows a price, and the price. They
    // follow the spin's state and the profile.
    Q_PROPERTY(bool pulsanteAttivo READ pulsanteAttivo NOTIFY statoChanged)
    Q_PROPERTY(bool prezzoMostrato READ prezzoMostrato NOTIFY statoChanged)
    Q_PROPERTY(int prezzo READ prezzo NOTIFY statoChanged)
    // The moment of the last redraw and what it drew.
    Q_PROPERTY(double istante READ istante NOTIFY disegnoChanged)
    Q_PROPERTY(double angoloMostrato READ angoloMostrato NOTIFY disegnoChanged)
    Q_PROPERTY(double sfocatura READ sfocatura NOTIFY disegnoChanged)
    Q_PROPERTY(double lampo READ lampo NOTIFY disegnoChanged)

public:
    /// The nominal length of a spin in seconds, and the wheel's diameter in points.
    static constexpr double durata = 5.0;
    static constexpr double d = 430;

    explicit ModelloRuota(QObject* parent = nullptr);

    Applicazione* app() const { return m_app; }
    void impostaApp(QObject* app);

    /// Seconds since 2001 on the model's clock; the system clock unless replaced.
    std::function<double()> orologio;
    /// 64 random bits for the segment and the jitter; the system source unless replaced.
    std::function<uint64_t()> casuale;
    /// Plays a named sound (name, volume); the match controller's engine unless replaced.
    std::function<void(const QString&, double)> suono;
    /// Every delayed step (the end of the spin, the overlay, the self-test's spin) waits
    /// this many times its time: 1 in the program.
    double scala = 1;

    bool mega() const { return m_mega; }
    bool fermo() const { return !m_inizio && !m_vinto; }
    bool inGiro() const { return m_inizio.has_value(); }
    std::optional<int> vinto() const { return m_vinto; }
    bool mostraPremio() const { return m_mostraPremio; }
    double angolo() const { return m_angolo; }
    double da() const { return m_da; }
    double a() const { return m_a; }
    std::optional<double> inizio() const { return m_inizio; }
    double ultimoTick() const { return m_ultimoTick; }
    int spicchioPrec() const { return m_spicchioPrec; }
    double istante() const { return m_istante; }
    double angoloMostrato() const { return m_angoloMostrato; }
    double sfocatura() const { return m_sfocatura; }
    double lampo() const { return m_lampo; }

    Q_INVOKABLE double ora() const;
    /// Runs the opening's self-test hooks; the window calls it once it is shown.
    Q_INVOKABLE void avvia();
    /// Starts a spin when the wheel is at rest and the application state grants one.
    Q_INVOKABLE void gira();
    /// The drawn angle (degrees) and the angular speed (degrees a second) at moment `t`.
    Q_INVOKABLE double angoloAl(double t) const;
    Q_INVOKABLE double velocita(double t) const;
    /// Seconds from the start of the current spin to its end step.
    double tempoFine() const;
    /// The redraw at moment `t`: the boundary tick (with its sound at most every
    /// 0.055 s), then the drawn angle, blur and pointer kick.
    Q_INVOKABLE void ridisegna(double t);
    /// The end of the spin on prize `k` (the scheduled step).
    void fine(int k);
    /// Switches between the normal and the mega wheel (only at rest).
    Q_INVOKABLE void cambiaRuota();
    /// Closes the window without a spin (only at rest).
    Q_INVOKABLE void chiudi();
    /// Closes the window and credits the prize won (only after a win).
    Q_INVOKABLE void prendi();

    /// Whether a spin can be taken now, whether the central button acts, whether it
    /// shows a price, and that price.
    Q_INVOKABLE bool giroPossibile() const;
    bool pulsanteAttivo() const { return fermo() && giroPossibile(); }
    bool prezzoMostrato() const;
    int prezzo() const;
    /// The status line: "caso" (vinto, gira, mega, gratis, attesa) and its texts.
    Q_INVOKABLE QVariantMap riga(double t) const;
    /// The prize at index `k` of the active table, as the views hold prizes.
    Q_INVOKABLE QVariantMap premio(int k) const;
    /// The countdown to the next free spin at `t`.
    Q_INVOKABLE static QString attesa(double t);

signals:
    void appChanged();
    void statoChanged();
    void disegnoChanged();

private:
    QObject* appQml() const;
    void suona(const QString& nome, double volume);
    void dopo(double secondi, std::function<void()> azione);

    QPointer<Applicazione> m_app;
    bool m_mega = false;
    double m_angolo = 0, m_da = 0, m_a = 0;
    std::optional<double> m_inizio;
    std::optional<int> m_vinto;
    double m_ultimoTick = -1e18;
    int m_spicchioPrec = 0;
    bool m_mostraPremio = false;
    double m_ultimoSuonoTic = -1e18;
    std::optional<int64_t> m_nPrec;
    double m_istante = 0, m_angoloMostrato = 0, m_sfocatura = 0, m_lampo = 0;
    bool m_avviato = false;

    QVariant vintoQml() const { return m_vinto ? QVariant(*m_vinto) : QVariant(); }
};
