#pragma once
// The career, tournament and event screens' derived values for QML, built from the
// application state's profile and clock, and the two changes these screens make to the
// profile themselves: bringing the event record to the running period and closing a
// bracket. Views pass `app.profilo` along as a last argument so that their bindings
// follow every change of the profile.
#include <QFont>
#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class ContiCarrieraQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ContiCarriera)
    QML_SINGLETON

public:
    using QObject::QObject;

    /// A level row: aperto, stelle, capo, attuale, gioca, pallina, avversario.
    Q_INVOKABLE QVariantMap riga(QObject* app, qint64 livello, const QVariant& profilo = {}) const;
    /// A hall card: aperta, attuale, stelle, tema, nome, numero, posta, premio, chiusa,
    /// panno and accento (colours).
    Q_INVOKABLE QVariantMap sala(QObject* app, qint64 indice, const QVariant& profilo = {}) const;
    Q_INVOKABLE int numeroSale() const;
    /// The hall the career screen centres when shown.
    Q_INVOKABLE int salaIniziale(QObject* app) const;
    /// The home's career card.
    Q_INVOKABLE QVariantMap eroe(QObject* app, const QVariant& profilo = {}) const;
    /// The steps of a hall: "vinto", "attuale" or "altro" for each of its five levels.
    Q_INVOKABLE QVariantList passi(QObject* app, qint64 sala, qint64 attuale, const QVariant& profilo = {}) const;
    /// The sign-up cards, in catalogue order.
    Q_INVOKABLE QVariantList schedeTornei(QObject* app, const QVariant& profilo = {}) const;
    /// The running tournament's bracket; an empty map without one.
    Q_INVOKABLE QVariantMap tabellone(QObject* app, const QVariant& profilo = {}) const;
    /// The bracket's close button: a finished tournament is settled by the application
    /// state; one that can never end is taken off the profile with nothing paid.
    Q_INVOKABLE void chiudiTorneo(QObject* app) const;
    /// The running event at the state's present moment with its card and calendar.
    Q_INVOKABLE QVariantMap evento(QObject* app, const QVariant& profilo = {}) const;
    /// Brings the profile's event record to the running period and saves it: only when
    /// it belongs to another period, unless `sempre`.
    Q_INVOKABLE void aggiornaEvento(QObject* app, bool sempre) const;
    /// Shows a main screen by name ("home", "carriera", "tornei", "eventi").
    Q_INVOKABLE void vai(QObject* app, const QString& schermo) const;
    /// `carattere` with `spazio` points between its letters.
    Q_INVOKABLE static QFont spaziato(const QFont& carattere, qreal spazio);
};
