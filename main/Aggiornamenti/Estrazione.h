#pragma once
// Secure extraction of a downloaded package (tar.gz or tar.xz) with libarchive.
#include <QString>

/// Extracts `archivio` into the existing folder `destinazione`. Only regular files, folders
/// and relative links that stay inside the tree are accepted; modes become 0755 or 0644;
/// owners are not restored. False on the first refused entry or any error, or past the caps.
bool estraiPacchetto(const QString& archivio, const QString& destinazione, qint64 tettoVoci, qint64 tettoByte);

/// Whether a link at `percorso` (relative to the tree's root) pointing at `destinazione`
/// stays inside the tree, judged on the text alone.
bool collegamentoInterno(const QString& percorso, const QString& destinazione);
