#pragma once
// The frame-rate probes' common part (vista_fps, schermo_fps): the window's frames from
// the stroke of each break until its balls rest, by the game's own frame counter.
#include <functional>

class Gioco;
class QQuickWindow;

/// From the moment a break is struck until the balls rest, counts the frames `finestra`
/// presents and the processor time spent, prints that break's rate, then calls `nuova`
/// (queued) to start the next match; after `spaccate` breaks prints the average and ends
/// the event loop.
void misuraSpaccate(QQuickWindow* finestra, Gioco& gioco, int spaccate, std::function<void()> nuova);
