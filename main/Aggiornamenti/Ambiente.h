#pragma once
// Everything the updater takes from the outside world: the install folder and its info.json,
// the working and Downloads folders, the environment, preferences, time, processes and keys.
// The program uses `predefinito()`; tests build their own.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class QSettings;

struct Ambiente {
    QString radice;          // the install folder (holds bin/, libexec/, info.json)
    QString cartella;        // the working folder
    QString scaricamenti;    // the user's Downloads folder
    QSettings* preferenze = nullptr;

    std::function<std::optional<QByteArray>(const char*)> variabile;  // none when unset
    std::function<QDateTime()> adesso;
    double scalaTempi = 1.0;  // every pause and timer is multiplied by it
    QString versioneGlibc;

    QByteArray chiavePubblica;       // Base64, the update list's key
    QByteArray dominio;              // 29 bytes
    QList<QByteArray> chiaviFirma;   // Base64, the builds' keys
    QByteArray dominioBuild;         // 29 bytes
    QString base;                    // the updates area of the maker's site
    /// The certification authorities an HTTPS server must answer to; empty: the system's.
    /// Only a test sets it (to the authority of its loopback server); nothing at run time does.
    QList<QSslCertificate> autorita;

    qint64 tettoElenco = 1 << 20;             // bytes of the list and of its signature
    qint64 tettoPacchetto = 4LL << 30;        // bytes of a package whose size the list omits
    qint64 tettoVoci = 20000;                 // entries of a package
    qint64 tettoEstratto = 4LL << 30;         // bytes once extracted
    qint64 scadenzaBase = 300'000;             // ms of the download's deadline before its share per byte

    qint64 pid = 0;
    /// Starts a program that outlives this one; the system's message when it cannot.
    std::function<std::optional<QString>(const QString&, const QStringList&)> avviaStaccato;
    std::function<void(const QUrl&)> apri;
    std::function<void()> esci;
    /// Whether the install folder can be replaced in place.
    std::function<bool(const QString& radice)> sostituibile;

    static Ambiente predefinito();
};

/// The facts of the running build, read from `<radice>/info.json` every time they are asked.
struct FattiBuild {
    std::optional<QString> prodotto;  // none when absent, not a text or empty
    QString nomeApp = QStringLiteral("l'app");
    QString versione = QStringLiteral("1.0");
    qint64 build = 0;
    QString identificatore;

    static FattiBuild leggi(const QString& radice);
};

/// An optional sign then digits only, within a signed 64-bit integer; none otherwise.
std::optional<qint64> interoStretto(const QString& testo);

/// The version text of the network made safe for use in a file name: [A-Za-z0-9._+-] only,
/// no leading dot, at most 64 characters, never empty.
QString sanificaVersione(const QString& versione);

/// Moves the updater's settings ("vt.agg.*") that an earlier build kept in `vecchie` into
/// `nuove`, unless `nuove` has its own value already, and removes them from `vecchie`: read
/// once, nothing lost.
void prendiPreferenzeVecchie(QSettings& nuove, QSettings& vecchie);

/// Whether an install folder can be swapped in place by this user.
bool sostituibileSulSistema(const QString& radice, const std::function<std::optional<QByteArray>(const char*)>& variabile);
