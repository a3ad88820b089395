import QtQuick
import Brontavia.Interfaccia

// The end of a ribbon: a rectangle with a V notch 30 % of its width deep on the left.
TelaCodaNastro {
    colore: Qt.rgba(0.45, 0.03, 0.05, 1)
}
