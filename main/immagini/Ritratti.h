#pragma once
// Portraits of the faces (the player's avatar and the opponents'), and the face that an
// opponent's name stands for.
#include <QImage>
#include <QString>

#include "Negozio.h"

namespace Ritratti {

/// The portrait of the catalogue face `id`: memory, else the bundle (Immagini/volti),
/// else $PV_RISORSE/Immagini/volti/<id>.png, else a blank 8 × 8 picture. Only ids of the
/// face catalogue are ever looked up as files; any other text gets the blank picture.
/// Every answer is kept for the whole run. Main thread only.
QImage immagine(const QString& id);

/// The face that stands for a person's name: the same name always gives the same face,
/// chosen among the faces that are not sold.
const Volto& diNome(const QString& nome);

}  // namespace Ritratti
