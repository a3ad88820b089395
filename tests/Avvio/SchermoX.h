#pragma once
// The X server as another client sees it: where a process's window lies, the colour of a
// point of the screen, and a person's click through the XTEST extension (libXtst, loaded
// when present).
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

namespace SchermoX {
/// The mapped top-level window titled `titolo` of process `pid`, in screen coordinates.
std::optional<QRect> finestra(qint64 pid, const QString& titolo);
/// The colour at a point of the screen; none when it cannot be read.
std::optional<QColor> colore(QPoint punto);
/// Moves the pointer to `punto` and clicks the left button; false without XTEST.
bool clic(QPoint punto);
}  // namespace SchermoX
