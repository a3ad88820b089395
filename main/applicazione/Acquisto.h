#pragma once
// The state of a real-money purchase, as the purchase windows show it: one case and the
// data that case carries.
#include <QObject>
#include <QString>
#include <QUrl>
#include <cstdint>

struct Acquisto {
    Q_GADGET
    Q_PROPERTY(Caso caso MEMBER caso CONSTANT)
    Q_PROPERTY(qint64 pacco MEMBER pacco CONSTANT)
    Q_PROPERTY(qint64 centesimi MEMBER centesimi CONSTANT)
    Q_PROPERTY(QString titolo MEMBER titolo CONSTANT)
    Q_PROPERTY(QUrl indirizzo MEMBER indirizzo CONSTANT)
    Q_PROPERTY(qint64 diamanti MEMBER diamanti CONSTANT)
    Q_PROPERTY(qint64 monete MEMBER monete CONSTANT)
    Q_PROPERTY(qint64 scrigni MEMBER scrigni CONSTANT)
    Q_PROPERTY(QString messaggio MEMBER messaggio CONSTANT)

public:
    /// Asked to confirm a pack; the payment page to show; goods credited; the purchase
    /// could not start; the page is being prepared; waiting for the server's confirmation.
    enum class Caso { conferma, pagina, fatto, errore, apertura, attesa };
    Q_ENUM(Caso)

    Caso caso = Caso::attesa;
    qint64 pacco = 0;      // conferma
    qint64 centesimi = 0;  // conferma
    QString titolo;        // conferma
    QUrl indirizzo;        // pagina
    qint64 diamanti = 0;   // fatto
    qint64 monete = 0;     // fatto
    qint64 scrigni = 0;    // fatto
    QString messaggio;     // errore

    static Acquisto conferma(qint64 pacco, qint64 centesimi, QString titolo) {
        Acquisto a;
        a.caso = Caso::conferma;
        a.pacco = pacco;
        a.centesimi = centesimi;
        a.titolo = std::move(titolo);
        return a;
    }
    static Acquisto pagina(QUrl indirizzo) {
        Acquisto a;
        a.caso = Caso::pagina;
        a.indirizzo = std::move(indirizzo);
        return a;
    }
    static Acquisto fatto(qint64 diamanti, qint64 monete, qint64 scrigni) {
        Acquisto a;
        a.caso = Caso::fatto;
        a.diamanti = diamanti;
        a.monete = monete;
        a.scrigni = scrigni;
        return a;
    }
    static Acquisto errore(QString messaggio) {
        Acquisto a;
        a.caso = Caso::errore;
        a.messaggio = std::move(messaggio);
        return a;
    }
    static Acquisto apertura() {
        Acquisto a;
        a.caso = Caso::apertura;
        return a;
    }
    static Acquisto attesa() { return Acquisto(); }

    /// Same case with equal data; fields a case does not carry play no part.
    bool operator==(const Acquisto& o) const {
        if (caso != o.caso) return false;
        switch (caso) {
        case Caso::conferma: return pacco == o.pacco && centesimi == o.centesimi && titolo == o.titolo;
        case Caso::pagina: return indirizzo == o.indirizzo;
        case Caso::fatto: return diamanti == o.diamanti && monete == o.monete && scrigni == o.scrigni;
        case Caso::errore: return messaggio == o.messaggio;
        case Caso::apertura:
        case Caso::attesa: return true;
        }
        return true;
    }
};
Q_DECLARE_METATYPE(Acquisto)
