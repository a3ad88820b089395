import QtQuick
import Brontavia.Interfaccia

// The gold diamond lattice of panels, at full strength: callers dim and clip it.
TelaMotivo {
}
