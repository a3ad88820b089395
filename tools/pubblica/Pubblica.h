#pragma once
// The publishing step's operations, shared by the command and the updater's tests.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

struct CoppiaChiavi {
    QByteArray segreta;   // Base64 of the 64-byte Ed25519 secret key
    QByteArray pubblica;  // Base64 of the 32-byte public key
};

/// A new Ed25519 key pair.
CoppiaChiavi generaChiavi();

/// Base64 of the Ed25519 signature of `contesto` ‖ `dati`; empty when the key is unusable.
QByteArray firma(const QByteArray& contesto, const QByteArray& dati, const QByteArray& segretaBase64);

/// Writes FIRMA/manifest.json and FIRMA/manifest.sig for the install folder `albero`.
bool firmaBuild(const QString& albero, const QByteArray& segretaBase64, const QByteArray& contesto);

/// Packs `albero` as a gzip-compressed tar whose single top-level folder is `nome`: entries
/// sorted, owner 0, a fixed modification time.
bool impacchetta(const QString& albero, const QString& nome, const QString& uscita);

struct Pubblicazione {
    QString prodotto, versione, url;
    qint64 build = 0;
    QStringList note;
    QString data;
    QString pacchetto;  // its SHA-256 and size go into the list
};

/// The list's bytes for a package; none when the package cannot be read.
std::optional<QByteArray> testoElenco(const Pubblicazione& p);
