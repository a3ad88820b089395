import QtQuick
import Brontavia.Schermi

// A symbol of the career, tournament and event screens, tinted, in its square.
TelaSimboloCarriera {
    property real lato: 16
    implicitWidth: lato
    implicitHeight: lato
}
