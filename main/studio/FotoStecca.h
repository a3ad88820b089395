#pragma once
// The wide picture of a cue, photographed off screen from the table scene's 3D cue, and
// its export.
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace Stecche {

/// The wide picture of a cue (2900 × 180): from memory, else from the bundle
/// ("Stecche/<id>.png") for a catalogue cue, else rendered off screen. Always a picture.
QImage immagine(const std::vector<uint32_t>& colori);

/// Renders every catalogue cue (never from the bundle) and writes it as "<id>.png" into
/// `cartella`, the naming of the bundle folder "Stecche". A cue that cannot be rendered or
/// written is named on standard error and the result is false.
bool salvaTutte(const QString& cartella);

}  // namespace Stecche
