#pragma once
// What the sign-in screens and the personal area derive from what the player typed and
// from the account and profile: readiness of the forms, the cleaned confirmation code,
// the gate's choice, the texts of the personal area and its figures. Plain functions,
// tested by themselves; the QML singleton `RegoleAccesso` hands them to the views.
#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <cstdint>

struct Profilo;
class Applicazione;

namespace Accesso {

/// `s` without spaces and tabs at either end (line breaks and other blanks stay).
QString spogliato(const QString& s);
/// The characters of `s` as the player sees them (grapheme clusters).
int caratteri(const QString& s);
/// The address holds "@" and "." once spaces and tabs at either end are gone.
bool emailAccettabile(const QString& email);
/// The sign-in form may be sent: a plausible address, a password of at least 8
/// characters as typed, and for a new account a name of 2 or more and the privacy tick.
bool pronto(bool nuovo, const QString& nome, const QString& email, const QString& password, bool privacy);
/// The Google name step may be sent: a name of 2 or more and the privacy tick.
bool prontoNome(const QString& nome, bool privacy);
/// The address as it is sent: without spaces and tabs at either end, in small letters.
QString emailDaInviare(const QString& email);
/// The typed code as it is kept: only decimal digits, each written as its ASCII digit,
/// at most the first six.
QString codicePulito(const QString& testo);

/// What the gate covers the window with: "attesa", "senzaRete", "accesso" or "" (none).
QString porta(int stato, bool conGiocatore, bool giaDentro);

/// Won matches over all, in whole percent with halves away from zero ("67%"); "–"
/// before the first match.
QString percentualeVittorie(std::int64_t vinte, std::int64_t perse);
/// "Giocatore dal 5 marzo 2024" for a moment in seconds since 1970, in the local time zone.
QString dataIscrizione(std::int64_t creato);
/// The width of the level bar's fill: the fraction clamped to 0…1 of `larghezza`, never
/// below `altezza`.
double riempimentoBarra(double progresso, double larghezza, double altezza);

/// One figure of the play history: symbol, value, label in capitals, colour.
struct Casella {
    QString simbolo;
    QString valore;
    QString etichetta;
    QColor colore;
};
/// The nine lifetime figures of `p`, row by row.
std::vector<Casella> storia(const Profilo& p);
/// The coins and diamonds tiles of `p`.
std::vector<Casella> tesori(const Profilo& p);

/// The message of a failed operation: an ErroreAccount's own, any other the network one.
QString messaggio(const QVariant& errore);
/// The code of an ErroreAccount; empty for anything else.
QString codice(const QVariant& errore);
/// The message of a failed Google name step: a sign-in that expired has its own.
QString messaggioNome(const QVariant& errore);

}  // namespace Accesso

class RegoleAccesso : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static QString spogliato(const QString& s) { return Accesso::spogliato(s); }
    Q_INVOKABLE static int caratteri(const QString& s) { return Accesso::caratteri(s); }
    Q_INVOKABLE static bool pronto(bool nuovo, const QString& nome, const QString& email, const QString& password,
                                   bool privacy) {
        return Accesso::pronto(nuovo, nome, email, password, privacy);
    }
    Q_INVOKABLE static bool prontoNome(const QString& nome, bool privacy) { return Accesso::prontoNome(nome, privacy); }
    Q_INVOKABLE static QString emailDaInviare(const QString& e) { return Accesso::emailDaInviare(e); }
    Q_INVOKABLE static QString codicePulito(const QString& t) { return Accesso::codicePulito(t); }
    /// The gate's choice from the account's state as QML holds it.
    Q_INVOKABLE static QString porta(const QVariant& stato, const QVariant& giocatore, bool giaDentro);
    /// The account's state is "signed in".
    Q_INVOKABLE static bool dentro(const QVariant& stato);

    Q_INVOKABLE static QString messaggio(const QVariant& errore) { return Accesso::messaggio(errore); }
    Q_INVOKABLE static QString codice(const QVariant& errore) { return Accesso::codice(errore); }
    Q_INVOKABLE static QString messaggioNome(const QVariant& errore) { return Accesso::messaggioNome(errore); }
    /// The Google address of a pending first Google sign-in ("" for none).
    Q_INVOKABLE static QString emailGoogle(const QVariant& attesa);
    /// The credential of a pending first Google sign-in ("" for none).
    Q_INVOKABLE static QString credenzialeGoogle(const QVariant& attesa);

    /// The account card as the views read it: nome, email, creato, senzaPassword; an empty
    /// map when nobody is signed in.
    Q_INVOKABLE static QVariantMap scheda(const QVariant& giocatore);
    Q_INVOKABLE static QString dataIscrizione(double creato) {
        return Accesso::dataIscrizione(static_cast<std::int64_t>(creato));
    }
    Q_INVOKABLE static double riempimentoBarra(double progresso, double larghezza, double altezza) {
        return Accesso::riempimentoBarra(progresso, larghezza, altezza);
    }
    /// The hint under the code field.
    Q_INVOKABLE static QString suggerimentoCodice(double minuti);
    /// The resend button's caption.
    Q_INVOKABLE static QString testoReinvio(int attesa);

    // The personal area over the application state (an Applicazione).
    /// The face id of the profile.
    Q_INVOKABLE static QString volto(QObject* app);
    /// The name shown: the account card's, else the profile's.
    Q_INVOKABLE static QString nome(QObject* app);
    /// "Livello 7 · Promessa".
    Q_INVOKABLE static QString livello(QObject* app);
    /// The nine figures (simbolo, valore, etichetta, colore).
    Q_INVOKABLE static QVariantList storia(QObject* app);
    /// The coins and diamonds tiles.
    Q_INVOKABLE static QVariantList tesori(QObject* app);
    /// Closes the personal area and opens the shop on its faces.
    Q_INVOKABLE static void cambiaVolto(QObject* app);
    /// Replaces the personal area by the trophies ("trofei") or the prize road ("strada").
    Q_INVOKABLE static void apriPannello(QObject* app, const QString& nome);

    /// `f` with `spaziatura` points between letters, underlined when asked.
    Q_INVOKABLE static QFont carattere(const QFont& f, double spaziatura, bool sottolineato = false);
    /// The bold monospaced face of the code field, `punti` tall with `spaziatura` between digits.
    Q_INVOKABLE static QFont cifre(double punti, double spaziatura);
    /// Opens the privacy notice in the browser (through the contacts' opener when a test
    /// has put one in).
    Q_INVOKABLE static void apriPrivacy();
    /// The privacy notice's address: the page "privacy/" of the maker's web site.
    static QString indirizzoPrivacy();
};
