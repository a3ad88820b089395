#pragma once
// The start-up time marker: with PV_TEMPI set, one line "PRIMO FOTOGRAMMA <seconds>" on
// standard error with the seconds from the start of the process to the first frame the
// window has swapped onto the screen.
#include <QObject>

class QQuickWindow;

namespace PrimoFotogramma {
/// Seconds since this process started (the kernel's start time where it tells, else the
/// first call of this function).
double secondiDallAvvio();
/// With PV_TEMPI set, prints the line once, at the window's first swapped frame.
void segui(QQuickWindow* finestra);
}  // namespace PrimoFotogramma
