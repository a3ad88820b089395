#pragma once
// When the root view's windows that wait for others are present: the daily prize waits
// while a chest, the wheel or a presented prize is open; a presented prize waits while a
// chest is open. The views pass the application state's fields as QML holds them (null:
// not set), so that their bindings follow each field.
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class Strati : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The easing curve of a spring with damping fraction 1 (critically damped), as the
    /// control points of a cubic Bézier for QML's Easing.BezierSpline.
    Q_PROPERTY(QVariantList curvaMolla READ curvaMolla CONSTANT)
public:
    using QObject::QObject;

    /// How long, in ms, a spring with damping fraction 1 and the response `risposta` (in
    /// seconds) takes to come within 0.5 % of its end.
    Q_INVOKABLE static int durataMolla(double risposta);
    /// Where a critically damped spring of response 1 s stands after `t` seconds, from 0
    /// at rest to 1.
    static double posizioneMolla(double t);
    static QVariantList curvaMolla();
    /// How a screen comes and goes: "dissolvenza" (home, the match), "lato" (career,
    /// tournaments, events: at the trailing edge) or "basso" (the shop: at the bottom edge).
    Q_INVOKABLE static QString passaggio(const QString& schermo);

    /// The daily-prize window is shown.
    Q_INVOKABLE static bool premioGiorno(const QVariant& premioGiorno, const QVariant& scrignoDaAprire, bool mostraRuota,
                                         const QVariant& premioMostrato);
    /// The window that presents one prize is shown.
    Q_INVOKABLE static bool premioMostrato(const QVariant& premioMostrato, const QVariant& scrignoDaAprire);
    /// The purchase state (the application state's `acquisto`) is the card-payment page;
    /// false for any other state and for none.
    Q_INVOKABLE static bool pagamento(const QVariant& acquisto);
    /// The name of a screen ("home", "partita", …) as QML gets it from the state; empty
    /// for none.
    Q_INVOKABLE static QString schermo(const QVariant& valore);
    /// The name of a side panel ("missioni", "strada", "trofei", "area"); empty for none.
    Q_INVOKABLE static QString pannello(const QVariant& valore);
};
