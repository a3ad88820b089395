#pragma once
// The shop's values and operations for QML: the department to open on, the departments'
// names and tints, the packs with their ribbons, the cues, faces and cloths of the
// collection pages as rows worked out from the profile, their purchases and choices on
// a copy of the profile assigned back, and the card-payment page's rules. Views pass
// `app.profilo` along as a last argument so that their bindings follow every change.
#include <QColor>
#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class NegozioQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ContiNegozio)
    QML_SINGLETON

public:
    using QObject::QObject;

    /// From `PV_VAI` and `PV_REPARTO`.
    Q_INVOKABLE int repartoIniziale() const;
    Q_INVOKABLE bool promoIniziale() const;
    /// The seven departments: nome, sotto, tinta.
    Q_INVOKABLE QVariantList reparti() const;
    /// Takes the department another screen left for the shop (clearing it); -1 for none.
    Q_INVOKABLE int prendiReparto(QObject* app) const;

    /// Seconds until the next shop gift on the application state's clock (0: ready).
    Q_INVOKABLE double attesaRegalo(QObject* app, const QVariant& profilo = {}) const;
    Q_INVOKABLE QString orologio(double secondi) const;
    /// The gift card's line, with the hours between gifts.
    Q_INVOKABLE QString testoRegalo() const;
    Q_INVOKABLE bool offertaPresa(QObject* app, const QVariant& profilo = {}) const;
    Q_INVOKABLE QVariantMap paccoCampione() const;

    /// The packs: id, monete/diamanti, centesimi, prezzo (euro text), titolo, extra, etichetta.
    Q_INVOKABLE QVariantList pacchiMonete() const;
    Q_INVOKABLE QVariantList pacchiDiamanti() const;
    Q_INVOKABLE QVariantList pila(int righe) const;
    Q_INVOKABLE double scalaPila(int righe) const;
    Q_INVOKABLE int diamantiMucchio(int quanti) const;
    /// A chest's price: prezzo, diamanti.
    Q_INVOKABLE QVariantMap prezzoScrigno(int tipo) const;

    /// The cues page: riassunto, gruppi (titolo, sotto, stecche).
    Q_INVOKABLE QVariantMap stecche(QObject* app, const QVariant& profilo = {}) const;
    Q_INVOKABLE void usaStecca(QObject* app, const QString& id) const;
    Q_INVOKABLE void compraStecca(QObject* app, const QString& id) const;

    /// The faces page: riga, gruppi (titolo, sotto, volti).
    Q_INVOKABLE QVariantMap volti(QObject* app, const QVariant& profilo = {}) const;
    Q_INVOKABLE void scegliVolto(QObject* app, const QString& id) const;
    Q_INVOKABLE void compraVolto(QObject* app, const QString& id) const;

    /// The cloth numbers of the shop: one per table theme.
    Q_INVOKABLE QVariantList panni() const;
    /// One cloth card: esiste (false for a number with no theme), nome, mio, scelto, prezzo, sala.
    Q_INVOKABLE QVariantMap panno(QObject* app, int indice, const QVariant& profilo = {}) const;
    Q_INVOKABLE void usaPanno(QObject* app, int indice) const;
    Q_INVOKABLE void pannoDellaSala(QObject* app) const;
    Q_INVOKABLE void compraPanno(QObject* app, int indice) const;

    Q_INVOKABLE bool codicePronto(const QString& codice) const;

    /// The card-payment page: "permetti", "annulla", "pagato" or "abbandonato".
    Q_INVOKABLE QString naviga(const QUrl& indirizzo, bool principale, bool finita) const;
    Q_INVOKABLE QString ospiteCassa() const;
    Q_INVOKABLE QString avvisoPagina() const;
    /// The host of an address (empty for none).
    Q_INVOKABLE QString ospite(const QUrl& indirizzo) const { return indirizzo.host(); }
};
