#pragma once
// The shared Google sign-in bridge for the views: `chiedi()` returns a request number at
// once and `finito` later carries it with the credential or the error, so that a view
// that has gone, or a request that was replaced, never takes another one's result.
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class PonteGoogleQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PonteGoogle)
    QML_SINGLETON
public:
    using QObject::QObject;

    /// Runs one Google sign-in in the browser (ending one that waits).
    Q_INVOKABLE int chiedi();
    /// Gives up the sign-in that waits, if any.
    Q_INVOKABLE void annulla();

signals:
    /// `credenziale` is empty and `errore` an ErroreAccount when it did not succeed.
    void finito(int richiesta, const QString& credenziale, const QVariant& errore);

private:
    int richieste_ = 0;
};
