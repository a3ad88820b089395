#pragma once
// The trophy cup of a grade (1 bronze, 2 silver, 3 gold, any other grade greys), drawn
// with a drop shadow, for the trophy cards, the tournament and event screens and the
// home screen's tournament figure.
#include <QColor>
#include <QImage>

namespace IconaTrofeo {

struct Colori {
    QColor chiaro, medio, scuro;
};

/// The three opaque colours (light, middle, dark) of a grade.
Colori colori(int grado);

/// The cup of grade `grado` in a square of `dimensione` points over its drop shadow; the
/// picture has twice as many pixels a side and a device pixel ratio of 2.
QImage immagine(int grado, double dimensione = 64);

}  // namespace IconaTrofeo
