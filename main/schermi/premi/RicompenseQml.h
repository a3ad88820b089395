#pragma once
// The reward windows' derived values for QML: prize pictures' thresholds, catalogue
// look-ups by id, and the rows of the missions, road, trophies and daily-prize windows
// built from the application state's profile. Views pass `app.profilo` along as a last
// argument so that their bindings follow every change of the profile.
#include <QColor>
#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "Premio.h"

class Applicazione;

class RicompenseQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Ricompense)
    QML_SINGLETON

public:
    using QObject::QObject;

    /// A prize from the map the views hold; none for a map that names no prize.
    static std::optional<Premio> premioDa(const QVariant& m);

    Q_INVOKABLE int moneteCarta(double n) const;
    Q_INVOKABLE int moneteEtichetta(double n) const;
    Q_INVOKABLE int moneteFigura(double n) const;
    Q_INVOKABLE int moneteVincita(double n) const;
    Q_INVOKABLE int diamantiCarta(double n) const;
    Q_INVOKABLE double misuraEtichettaRuota(double n) const;
    Q_INVOKABLE double scostamentoMoneta(int i, int q, double d) const;
    Q_INVOKABLE double altezzaMoneta(int i, double d) const;
    /// A number with the Italian digit grouping.
    Q_INVOKABLE QString raggruppato(double n) const;

    /// A catalogue cue by id (the first cue for an unknown id): nome, colori, rarita,
    /// nomeRarita, mira, forza, effetto.
    Q_INVOKABLE QVariantMap stecca(const QString& id) const;
    /// A catalogue face's name (the default face for an unknown id).
    Q_INVOKABLE QString nomeVolto(const QString& id) const;
    /// A table theme's name, cloth colour and wood colour (×1.3, for the swatch's rim).
    Q_INVOKABLE QVariantMap tema(int indice) const;
    Q_INVOKABLE QString nomeScrigno(int tipo) const;
    /// The accent of the chest window by chest kind.
    Q_INVOKABLE QColor tintaScrigno(int tipo) const;
    /// Light, middle and dark colours of a trophy grade.
    Q_INVOKABLE QVariantList coloriTrofeo(int grado) const;

    Q_INVOKABLE QString titoloPremio(const QVariant& premio, const QVariant& montata) const;
    Q_INVOKABLE bool usalaSubito(QObject* app, const QVariant& premio, const QVariant& profilo = {}) const;
    /// Chooses the presented cue on a copy of the profile and assigns it back.
    Q_INVOKABLE void usaStecca(QObject* app, const QString& id) const;

    /// The countdown to the next calendar day on the application state's clock.
    Q_INVOKABLE QString attesa(QObject* app) const;

    /// The day's missions: id, testo, simbolo, colore, fatto, obiettivo, premio,
    /// progresso, completa, ritirata.
    Q_INVOKABLE QVariantList missioni(QObject* app, const QVariant& profilo = {}) const;
    /// The missions bonus: ritirate (how many collected), pronto, ritirato.
    Q_INVOKABLE QVariantMap bonusMissioni(QObject* app, const QVariant& profilo = {}) const;

    /// The road's header and stops: livello, esperienza, bisogno, progresso, iniziale,
    /// tappe (n, stato, nascosta, premio, nome, rarita, colore).
    Q_INVOKABLE QVariantMap strada(QObject* app, const QVariant& profilo = {}) const;

    /// The trophies' summary and cards.
    Q_INVOKABLE QString riassuntoTrofei(QObject* app, const QVariant& profilo = {}) const;
    Q_INVOKABLE QVariantList trofei(QObject* app, const QVariant& profilo = {}) const;

    /// The seven days of the daily prize: n, monete, stato (oggi, ritirato, futuro).
    Q_INVOKABLE QVariantList giorni(QObject* app, const QVariant& profilo = {}) const;

    /// What a chest holds, as rows of etichetta and valore.
    Q_INVOKABLE QVariantList contenutoScrigno(int tipo) const;

    /// Prize `k` (0 to 7) of the normal or the mega wheel.
    Q_INVOKABLE QVariantMap spicchio(int k, bool mega) const;

    /// Plays a named sound on the match controller's engine.
    Q_INVOKABLE void suona(QObject* app, const QString& nome, double volume) const;
    /// "RACCOGLI" in the chest window: closes it, then presents the cue its pieces
    /// completed, if any, with the sound "livello".
    Q_INVOKABLE void raccogli(QObject* app) const;
    /// The self-test's name (`PV_PROVA`), empty outside a self-test run.
    Q_INVOKABLE QString prova() const;

    /// The bulbs' step and pattern.
    Q_INVOKABLE double passoLampadine(double secondi, bool festa) const;
    Q_INVOKABLE bool lampadinaAccesa(double f, int i, bool festa) const;
};
