#pragma once
// The application's icon and the wide strip for e-mails, photographed off screen from one
// small still life: a black ball lettered V, balls 1 and 3 and the tip of a cue on green
// cloth. Nothing in the running game shows them; the export run writes them as PNG files.
// Every number of the still life can be tuned by a PV_IC_* variable, and the strip's cut
// by PV_ST_SU and PV_ST_ALTA (fractions of the photograph), read on every photograph.
#include <QImage>
#include <QString>
#include <optional>

namespace Icona {

/// The 2048 × 1024 texture of the lettered ball.
QImage pallaV();
/// The square photograph of the still life, `lato` pixels a side; absent when nothing
/// could be rendered. Slow: made on demand, never cached.
std::optional<QImage> foto(int lato = 1024);
/// The 1024 × 1024 icon around a photograph: a rounded square with a gilt frame.
QImage componi(const QImage& foto);
/// The finished icon; absent when the photograph is.
std::optional<QImage> completa();
/// The strip cut from a photograph by PV_ST_SU and PV_ST_ALTA; absent when the cut
/// reaches outside the photograph.
std::optional<QImage> striscia(const QImage& foto);
/// Write "icona-1024.png" / "striscia-email.png" into `cartella`. False, with the file
/// named on standard error, when nothing could be written, so an export run can fail.
bool salva(const QString& cartella);
bool salvaStriscia(const QString& cartella);

}  // namespace Icona
