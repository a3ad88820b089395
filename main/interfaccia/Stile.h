#pragma once
// The look every screen shares: the nine palette colours, the two font families, the
// colours of a number, a table theme, a ball and a rarity, and the Italian grouping of
// the numbers the screens show.
#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>

#include "Negozio.h"
#include "Tema.h"

namespace Stile {

/// The sRGB colour of components from 0 to 1.
QColor rgb(double r, double g, double b, double a = 1);

// The palette, built once on first use.
const QColor& inchiostro();
const QColor& pannello();
const QColor& pannelloChiaro();
const QColor& oro();
const QColor& oroScuro();
const QColor& crema();
const QColor& grigio();
const QColor& rosso();
const QColor& verde();

/// The bundled faces, registered with the font database once (later calls do nothing).
/// Safe to call before any font is asked for; needs a QGuiApplication.
void caricaCaratteri();
/// The heavy condensed face of titles, button labels and numbers, `punti` points tall.
QFont titolo(double punti);
/// The same face sized in whole pixels (the layout points it was asked at): a text that
/// shrinks to fit goes down to its minimumPixelSize, which a face sized in points ignores.
QFont inPixel(const QFont& f);
/// The text face at `punti` points in the weight "Regular", "Medium", "DemiBold" or
/// "Bold"; any other name gives "DemiBold".
QFont testo(double punti, const QString& peso = QStringLiteral("DemiBold"));

/// 0xRRGGBB to an opaque colour; the top byte is ignored.
QColor colore(uint32_t rrggbb);
/// The cloth colour of a table theme.
QColor coloreTema(const Tema& tema);
/// The colour of a ball number, as the drawing kit gives it.
QColor colorePalla(long long numero);
/// The colour of a rarity.
QColor coloreRarita(Rarita r);

/// A whole number with Italian grouping ("12.500"), whatever the system's locale.
QString numero(long long n);

}  // namespace Stile
