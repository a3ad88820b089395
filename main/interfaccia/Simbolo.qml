import QtQuick
import Brontavia.Interfaccia

// A named symbol of the kit (`Simboli`: "xmark", "star.fill", "flame.fill", …) in its
// square of side `lato`, tinted.
TelaSimbolo {
    property real lato: 16
    implicitWidth: lato
    implicitHeight: lato
}
