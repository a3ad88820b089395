#pragma once
// The signed file manifest of a build: FIRMA/manifest.json lists every path of the install
// folder with its type, mode, size and SHA-256 (links with their target), and
// FIRMA/manifest.sig is an Ed25519 signature over the build context and those bytes.
#include "Ambiente.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace messaggi {
inline const QString firmaNonValida =
    QStringLiteral("La firma digitale della nuova versione non è valida: non è stata installata.");
inline const QString nonFirmata = QStringLiteral("La nuova versione non è firmata da Vantello: non è stata installata.");
inline const QString nonPiuRecente = QStringLiteral("La nuova versione non è più recente di quella installata.");
inline const QString sistemaRifiuta =
    QStringLiteral("Il sistema non può avviare la nuova versione: non è stata installata.");
}  // namespace messaggi

/// The manifest of a tree, paths sorted, FIRMA/ left out; none when the tree holds something
/// a build may not (a hard-linked file, a device, a fifo, a socket) or cannot be read.
std::optional<nlohmann::json> descriviAlbero(const QString& radice);

/// The manifest's bytes as written to FIRMA/manifest.json.
QByteArray testoManifesto(const nlohmann::json& manifesto);

/// Whether `bin/brontavia` is a 64-bit little-endian x86-64 executable the owner may run.
bool eseguibileAdatto(const QString& file);

/// The checks a build must pass before it may replace the running one, in order: the tree
/// equals its manifest, the manifest is signed by a maker's key, it is the same application
/// with a higher build, and its executable can run here. None when all pass; the message of
/// the first that fails otherwise.
std::optional<QString> controllaApp(const QString& app, const FattiBuild& attuale, const QByteArray& dominioBuild,
                                    const QList<QByteArray>& chiaviFirma);
