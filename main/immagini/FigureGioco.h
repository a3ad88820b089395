#pragma once
// Ready-made figures of the home screen, as pictures the views place: the symbol of a
// timed event and the tournament trophy. The symbols are our own vector drawings.
#include <QImage>
#include <QPainterPath>
#include <QPointF>

#include "EventoSpeciale.h"

namespace FigureGioco {

/// The outline of the symbol of a rule, filled by its winding, in a 100 × 100 box with
/// y growing downwards: an eye struck through (senzaGuida), a lightning bolt (lampo), a
/// crescent moon with stars (notte9), a stopwatch (corsa).
QPainterPath simbolo(EventoSpeciale::Regola regola);

/// Side of the event figure in points; the picture has twice as many pixels a side and a
/// device pixel ratio of 2.
inline constexpr int latoEvento = 64;
/// Where the view shifts the event figure, in points.
inline constexpr QPointF spostamentoEvento{-14, -10};

/// The figure of an event: its symbol about 44 points tall in white at opacity 0.95 over
/// a hard black shadow at opacity 0.55, 3 points lower. Made afresh on every call.
QImage evento(const EventoSpeciale& e);

/// Side of the tournament figure in points, and where the view shifts it.
inline constexpr double latoTorneo = 70;
inline constexpr QPointF spostamentoTorneo{-8, -8};

/// The tournament figure: the gold trophy (grade 3) 70 points a side, over its shadow.
QImage torneo();

}  // namespace FigureGioco
