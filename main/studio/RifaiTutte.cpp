// The picture export: every prepared picture once, in a fixed order.
#include "RifaiTutte.h"

#include "FacciaRuota.h"
#include "ImmaginiPronte.h"
#include "Palle3D.h"
#include "Premi.h"
#include "Scrigno3D.h"

namespace ImmaginiPronte {

bool rifaiTutte() {
    Palle3D::otto();
    Palle3D::bianca();
    Palle3D::coppia();
    for (int n = 0; n <= 15; ++n) Palle3D::mini(n);
    for (const TipoScrigno t : tipoScrigno::tutti) Scrigno3D::immagine(t, 512);
    FacciaRuota::immagine(430, false);
    FacciaRuota::immagine(430, true);
    Premi::moneta();
    return scrittureFallite() == 0;
}

}  // namespace ImmaginiPronte
