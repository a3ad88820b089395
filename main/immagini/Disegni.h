#pragma once
// The drawing kit: every procedural picture of the game (ball, cloth, leather, carpet,
// lighting environment) drawn on a bitmap, so that each texture exists even when the
// bundle ships no picture for it. Nothing here caches: callers keep what they need.
//
// Pictures are QImage::Format_RGBA8888_Premultiplied, sRGB. Inside the drawing closure
// of `immagine` the coordinates are the bitmap's pixels with the origin at the LOWER
// left corner and y growing upwards.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <functional>

#include "Tema.h"

namespace Disegni {

/// The sRGB colour of four components from 0 to 1.
QColor colore(double r, double g, double b, double a = 1);
/// The colour of a ball number: the remainder by 8 picks it; 0, 8 and negative numbers
/// take the near-black of the 8.
QColor colorePalla(long long numero);
/// A new w × h picture, transparent, handed once to `disegno` in the y-up space.
QImage immagine(int larghezza, int altezza, const std::function<void(QPainter&)>& disegno);
/// The face used for every drawn text (a heavy face when `grassetto`), `corpo` pixels tall.
QFont carattere(double corpo, bool grassetto);
/// Draws `testo` with its inked glyphs centred on `centro` (y-up space), upright.
void scrivi(QPainter& p, const QString& testo, QPointF centro, double corpo, const QColor& colore,
            bool grassetto);
/// A four-pointed sparkle of radius `raggio`: concave sides meeting in sharp tips, the
/// sides pulled in to `vita` × raggio from the centre (smaller is thinner).
QPainterPath scintilla(QPointF centro, double raggio, double vita);

/// The ball texture of numbers 0 to 15, `larghezza` × larghezza/2 (2048 × 1024 unless
/// told; at least 64 wide), mapped around the equator from left to right; the numbers
/// sit at a quarter and three quarters of the width.
QImage palla(int numero, int larghezza = 2048);
/// The 1024 × 1024 seamless cloth tile, the size times `scala` (1/16 to 1).
QImage panno(Terna colore, double scala = 1);
/// The 512 × 512 leather of the pockets.
QImage cuoio(Terna colore);
/// The 256 × 256 carpet tile.
QImage tappeto(Terna colore);
/// The 1024 × 512 lighting environment used when the bundle has no environment map.
QImage ambiente();

}  // namespace Disegni
