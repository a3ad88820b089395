#pragma once
// Secure extraction of a downloaded package (tar.gz or tar.xz) with libarchive.
#include <QHash>
#include <QString>

/// Extracts `archivio` into the existing folder `destinazione`. Only regular files, folders
/// and relative links that stay inside the tree are accepted; modes become 0755 or 0644;
/// owners are not restored. False on the first refused entry or any error, or past the caps.
bool estraiPacchetto(const QString& archivio, const QString& destinazione, qint64 tettoVoci, qint64 tettoByte);

/// Whether every link of a tree (its path relative to the tree's root → its target) stays
/// inside the tree, resolved as the system would: through the tree's other links, never to an
/// absolute target, never round in a loop.
bool collegamentiInterni(const QHash<QString, QString>& collegamenti);
