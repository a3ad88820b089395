#pragma once
// The self-test's picture exports: tables, the icon and the e-mail strip, the chests'
// opening, the small pictures of the web site, the prepared pictures and the cues,
// rendered off screen into a folder. Each file that cannot be made or written is named
// on standard error, and the run then ends with a non-zero status.
#include <QImage>
#include <QString>
#include <optional>

#include "Scenari.h"

namespace Prova {

/// Runs the export of scenario `s` into `cartella` (the folder must exist; none writes
/// nothing, though "foto-immagini" still makes its pictures again in memory). Returns the
/// exit status: 0 when every picture was written, 1 otherwise. Main thread only.
int esporta(Scenario s, const std::optional<QString>& cartella);

/// Writes `immagine` as "<nome>.png" into `cartella`; false, with the file named on
/// standard error, when the picture is empty or the file cannot be written.
bool salvaPng(const QImage& immagine, const QString& cartella, const QString& nome);

/// The names of the pictures of "foto-web", in the order they are made.
QStringList nomiWeb();

/// The contact sheet of the catalogue's cues: one row 62 points high per cue, the first
/// at the top, its picture in the 850-point band on the right and its name on the left,
/// on a dark grey ground; `scala` pixels per point.
QImage foglioStecche(double scala = 2);

}  // namespace Prova
