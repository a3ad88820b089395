import QtQuick
import Brontavia.Interfaccia

// One of the design's symbols ("xmark", "chevron.left", "checkmark", "lock.fill",
// "person.fill"), drawn by the kit and tinted here.
TelaSimbolo {
    implicitWidth: 16
    implicitHeight: 16
}
