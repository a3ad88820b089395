#pragma once
// The picture export of the prepared pictures.
namespace ImmaginiPronte {

/// Asks once for every prepared picture that exists so far (the 8, the cue ball, the pair
/// and the small balls 0 to 15), so that an export run writes each as a PNG file. False
/// when any file of the run could not be written: the run must then end with a non-zero
/// status.
bool rifaiTutte();

}  // namespace ImmaginiPronte
