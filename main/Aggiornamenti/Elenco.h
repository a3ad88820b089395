#pragma once
// The update list: fetching the list and its signature, and turning their bytes into one
// release or one message.
#include "VTInfoAggiornamento.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>

#include <functional>
#include <variant>

namespace messaggi {
inline const QString indirizzoNonValido = QStringLiteral("Indirizzo non valido.");
inline const QString connessione =
    QStringLiteral("Impossibile controllare gli aggiornamenti: controlla la connessione a Internet.");
inline const QString nonPubblicati = QStringLiteral("Non ci sono aggiornamenti pubblicati o il server non risponde.");
inline const QString firmaElenco = QStringLiteral("L'elenco degli aggiornamenti non ha una firma valida: ignorato.");
inline const QString nonLeggibile = QStringLiteral("Elenco degli aggiornamenti non leggibile.");
inline const QString nonSicuro = QStringLiteral("Indirizzo di scaricamento non sicuro: ignorato.");
inline const QString elencoVecchio =
    QStringLiteral("L'elenco degli aggiornamenti è più vecchio di uno già ricevuto: ignorato.");
QString richiedeGlibc(const QString& minimo);
}  // namespace messaggi

using EsitoElenco = std::variant<VTInfoAggiornamento, QString>;

struct RegoleElenco {
    QString prodotto;
    QString versioneGlibc;  // of the running system, "2.36"
    bool elencoDaFile = false;  // a release may name a file only when the list itself is a file
    QByteArray dominio;
    QList<QByteArray> chiavi;
    QList<QSslCertificate> autorita = {};  // see richiestaAggiornamenti
    /// The `data` of the newest list this install has accepted; invalid when none had one.
    /// A list dated earlier, or undated once a dated one was accepted, is a replay.
    QDateTime dataMinima = {};
};

/// A list's `data` (ISO 8601, a date or a date and time) as a moment; invalid otherwise.
QDateTime dataElenco(const QString& data);

/// A request of the updater: never from a cache nor into one, ended by `attesaMs` of
/// silence. Over HTTPS the server must prove itself to the system's certification
/// authorities, or only to `autorita` when that list is not empty (a test's own authority).
QNetworkRequest richiestaAggiornamenti(const QUrl& url, int attesaMs, const QList<QSslCertificate>& autorita);

/// Verifies the signature, then reads the list's bytes into a release; the message otherwise.
EsitoElenco analizzaElenco(const QByteArray& elenco, const QByteArray& firma, const RegoleElenco& regole);

/// One small fetch with a byte cap: the body, whether the transfer failed or overflowed, and
/// the status (200 for a file).
struct Risposta {
    bool fallita = false;
    bool troppoGrande = false;
    int stato = 0;
    QByteArray corpo;
};
void prendi(QNetworkAccessManager* rete, const QUrl& url, qint64 tetto, int attesaMs,
            std::function<void(Risposta)> fatto, const QList<QSslCertificate>& autorita = {});

/// Fetches the list at `indirizzo`, then its signature at `indirizzo` + ".sig", and answers.
void leggiElenco(QNetworkAccessManager* rete, const QString& indirizzo, qint64 tetto, int attesaMs,
                 RegoleElenco regole, std::function<void(EsitoElenco)> fatto);
