#pragma once
// The picture export of the prepared pictures.
namespace ImmaginiPronte {

/// Asks once for every prepared picture (the 8, the cue ball, the pair, the small balls 0
/// to 15, the wood, silver and gold chests at 512 and the ordinary and mega wheel faces at
/// 430), so that an export run writes each of the 24 as a PNG file. False
/// when any file of the run could not be written: the run must then end with a non-zero
/// status.
bool rifaiTutte();

}  // namespace ImmaginiPronte
