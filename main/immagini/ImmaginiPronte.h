#pragma once
// Prepared pictures by name: pictures that are slow to make (3D renders of balls, chests,
// wheel faces) and that the bundle may ship ready-made under resources/Immagini. A request
// is answered from memory, else from the bundle, else by the caller's generator. In the
// picture-export run (PV_PROVA "foto-immagini" with PV_CARTELLA) the bundle is bypassed and
// every generated picture is also written as "<name>.png" into that folder.
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

namespace ImmaginiPronte {

/// The picture called `nome`: from memory, else the bundle, else `genera()` (called at
/// most once per name and run). Never fails; the cache only grows. Main thread only.
QImage prendi(const QString& nome, const std::function<QImage()>& genera);

/// The export folder, read once from the environment on first use; absent unless
/// PV_PROVA is "foto-immagini" and PV_CARTELLA is set.
const std::optional<QString>& uscita();

/// How many exported files could not be written in this run (each is named on standard
/// error as it fails); an export run that finds any ends with a non-zero status.
int scrittureFallite();

}  // namespace ImmaginiPronte
