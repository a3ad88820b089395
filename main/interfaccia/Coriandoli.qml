import QtQuick
import Brontavia.Interfaccia

// A confetti burst over its parent's area, starting each time it comes on screen; every
// bit has fallen away 4.85 s later.
TelaCoriandoli {
    anchors.fill: parent
    enabled: false
}
