#pragma once
// The match as the match screens read it: what the player bar, the cards, the rail and
// the end-of-match panel need of the match controller and the application state, worked
// out in C++ and published only when it changes (the world moves every frame while the
// balls roll; the views redraw only when something they show has changed).
#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "Applicazione.h"
#include "ContiPartita.h"
#include "Gioco.h"

class StatoPartita : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The application state (an Applicazione), held weakly.
    Q_PROPERTY(QObject* app READ appOggetto WRITE setApp NOTIFY appChanged)
    /// The potted object balls' numbers, in the world's order.
    Q_PROPERTY(QList<int> imbucate READ imbucate NOTIFY tavoloChanged)
    /// For each number 0 to 15: the ball is potted or not in the world.
    Q_PROPERTY(QList<bool> fuori READ fuori NOTIFY tavoloChanged)
    /// The lowest object ball on the table, 0 when none is left.
    Q_PROPERTY(int pallaBassa READ pallaBassa NOTIFY tavoloChanged)
    /// Each player's group: -1 none yet, 0 solids (1 to 7), 1 stripes (9 to 15).
    Q_PROPERTY(QList<int> gruppi READ gruppi NOTIFY tavoloChanged)
    /// Each player shoots at the final ball.
    Q_PROPERTY(QList<bool> suNera READ suNera NOTIFY tavoloChanged)
    Q_PROPERTY(int turno READ turno NOTIFY tavoloChanged)
    Q_PROPERTY(bool palla9 READ palla9 NOTIFY tavoloChanged)
    /// The match is in its final phase.
    Q_PROPERTY(bool finita READ finita NOTIFY modoChanged)
    /// A time-attack match, a two-player match, a tournament match.
    Q_PROPERTY(bool corsa READ corsa NOTIFY modoChanged)
    Q_PROPERTY(bool dueGiocatori READ dueGiocatori NOTIFY modoChanged)
    Q_PROPERTY(bool torneo READ torneo NOTIFY modoChanged)
    /// The player bar's help line for the current phase.
    Q_PROPERTY(QString aiuto READ aiuto NOTIFY aiutoChanged)
    /// The profile's best time-attack score.
    Q_PROPERTY(qint64 recordCorsa READ recordCorsa NOTIFY recordCorsaChanged)
    /// What the end-of-match panel shows; empty while there is no report.
    Q_PROPERTY(QVariantMap fine READ fine NOTIFY fineChanged)

public:
    explicit StatoPartita(QObject* parent = nullptr);

    QObject* appOggetto() const { return m_app; }
    void setApp(QObject* app);

    const QList<int>& imbucate() const { return m_imbucate; }
    const QList<bool>& fuori() const { return m_fuori; }
    int pallaBassa() const { return m_pallaBassa; }
    const QList<int>& gruppi() const { return m_gruppi; }
    const QList<bool>& suNera() const { return m_suNera; }
    int turno() const { return m_turno; }
    bool palla9() const { return m_palla9; }
    bool finita() const { return m_finita; }
    bool corsa() const { return m_corsa; }
    bool dueGiocatori() const { return m_dueGiocatori; }
    bool torneo() const { return m_torneo; }
    const QString& aiuto() const { return m_aiuto; }
    qint64 recordCorsa() const { return m_recordCorsa; }
    const QVariantMap& fine() const { return m_fine; }

    /// The end-of-match panel's inputs from the application state and its match.
    static ContiPartita::Fine ingressiFine(const Applicazione& app, const Profilo::Resoconto& r);
    /// The end-of-match panel's map for the views.
    static QVariantMap mappaFine(const Applicazione& app, const Profilo::Resoconto& r);

signals:
    void appChanged();
    void tavoloChanged();
    void modoChanged();
    void aiutoChanged();
    void recordCorsaChanged();
    void fineChanged();

private:
    void collega();
    void leggiTavolo();
    void leggiAiuto();
    void leggiModo();
    void leggiRecord();
    void leggiFine();

    QPointer<Applicazione> m_app;
    QList<QMetaObject::Connection> m_legami;
    QList<int> m_imbucate;
    QList<bool> m_fuori;
    int m_pallaBassa = 0;
    QList<int> m_gruppi{-1, -1};
    QList<bool> m_suNera{false, false};
    int m_turno = 0;
    bool m_palla9 = false;
    bool m_finita = false;
    bool m_corsa = false;
    bool m_dueGiocatori = false;
    bool m_torneo = false;
    QString m_aiuto;
    qint64 m_recordCorsa = 0;
    QVariantMap m_fine;
};

/// The derived values the match screens' QML calls directly.
class ContiPartitaQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ContiPartita)
    QML_SINGLETON
    Q_PROPERTY(int durataMessaggio READ durataMessaggio CONSTANT)
    Q_PROPERTY(int durataFiammata READ durataFiammata CONSTANT)
    Q_PROPERTY(int durataCifre READ durataCifre CONSTANT)
public:
    using QObject::QObject;
    int durataMessaggio() const { return ContiPartita::durataMessaggio; }
    int durataFiammata() const { return ContiPartita::durataFiammata; }
    int durataCifre() const { return ContiPartita::durataCifre; }

    Q_INVOKABLE double uscitaMorbida(double p) const { return ContiPartita::uscitaMorbida(p); }
    /// The places of a rolling number, each a map with "prima" and "dopo".
    Q_INVOKABLE QVariantList caselle(const QString& prima, const QString& dopo) const;
    Q_INVOKABLE QPointF rullo(double p, double altezza) const { return ContiPartita::rullo(p, altezza); }

    /// `carattere` with `spazio` points between letters.
    Q_INVOKABLE QFont spaziato(QFont carattere, qreal spazio) const {
        carattere.setLetterSpacing(QFont::AbsoluteSpacing, spazio);
        return carattere;
    }
    /// Plays a named sound on the match's sound engine (`gioco`, a Gioco) at the default
    /// pitch; nothing without a controller.
    Q_INVOKABLE void suona(QObject* gioco, const QString& nome, double volume) const;
    /// The pause menu is open when the screen first shows (`PV_VAI`).
    Q_INVOKABLE bool pausaIniziale() const;
    Q_INVOKABLE int percentuale(double potenza) const { return ContiPartita::percentuale(potenza); }
    Q_INVOKABLE int tonoPotenza(double potenza) const { return ContiPartita::tonoPotenza(potenza); }
    Q_INVOKABLE bool potenzaAccesa(int fase) const { return ContiPartita::potenzaAccesa(Fase(fase)); }
    Q_INVOKABLE bool aiutoPotenza(int fase) const { return ContiPartita::aiutoPotenza(Fase(fase)); }
    Q_INVOKABLE QPointF effettoDa(QPointF p) const { return ContiPartita::effettoDa(p); }
    Q_INVOKABLE bool effettoModificabile(int fase) const { return ContiPartita::effettoModificabile(Fase(fase)); }
    Q_INVOKABLE bool effettoAzzerabile(int fase) const { return ContiPartita::effettoAzzerabile(Fase(fase)); }
    Q_INVOKABLE QList<int> ordineBinario(const QList<int>& ordine, const QList<int>& imbucate) const {
        return ContiPartita::ordineBinario(ordine, imbucate);
    }
    Q_INVOKABLE double passoBinario(double altezza, int palle) const { return ContiPartita::passoBinario(altezza, palle); }
    Q_INVOKABLE int tonoAnello(double frazione) const { return ContiPartita::tonoAnello(frazione); }
    Q_INVOKABLE int livelloScheda(int indice, bool dueGiocatori, int livelloProfilo, double livelloComputer) const {
        return ContiPartita::livelloScheda(indice, dueGiocatori, livelloProfilo, livelloComputer);
    }
    /// The rank title of a level, in capitals.
    Q_INVOKABLE QString grado(int livello) const;
    /// The face id of a card: the player's chosen face, else the face of the name.
    Q_INVOKABLE QString volto(int indice, const QString& nome, const QString& voltoProfilo) const;
    Q_INVOKABLE QString tempoCorsa(int secondi) const { return ContiPartita::tempoCorsa(secondi); }
    Q_INVOKABLE bool tempoCritico(int secondi) const { return ContiPartita::tempoCritico(secondi); }
    /// The time-attack bar's six values for the controller's state (a map as `Gioco.corsa`
    /// publishes it, or null) and the record.
    Q_INVOKABLE QStringList valoriCorsa(const QVariant& corsa, qint64 record) const;
    /// The multiplier of the next pot for a published state (1 without one).
    Q_INVOKABLE int moltiplicatore(const QVariant& corsa) const;
    Q_INVOKABLE double ritardoStella(int i) const { return ContiPartita::ritardoStella(i); }
    Q_INVOKABLE double ritardoLivello(int stelle) const { return ContiPartita::ritardoLivello(stelle); }
    /// The pause menu's leave button for the career level being played (null for none)
    /// and the kind of match (`Applicazione.tipoPartita`).
    Q_INVOKABLE QString testoAbbandona(const QVariant& livelloInCorso, int tipoPartita) const;
};
