// The picture export: every prepared picture once, in a fixed order.
#include "RifaiTutte.h"

#include "ImmaginiPronte.h"
#include "Palle3D.h"

namespace ImmaginiPronte {

bool rifaiTutte() {
    Palle3D::otto();
    Palle3D::bianca();
    Palle3D::coppia();
    for (int n = 0; n <= 15; ++n) Palle3D::mini(n);
    // The chests and the wheel faces join this list when their pictures exist.
    return scrittureFallite() == 0;
}

}  // namespace ImmaginiPronte
