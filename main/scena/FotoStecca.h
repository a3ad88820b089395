#pragma once
// The export of the cue pictures (the picture itself is Stecche::immagine).
#include <QString>

namespace Stecche {

/// Renders every catalogue cue (never from the bundle) and writes it as "<id>.png" into
/// `cartella`, the naming of the bundle folder "Stecche". A cue that cannot be rendered or
/// written is named on standard error and the result is false.
bool salvaTutte(const QString& cartella);

}  // namespace Stecche
