import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The studio of the web site's small pictures: one view of the kit at a time, laid out at
// its own size in points and drawn three pixels to the point. `lati` is the picture's
// size in points.
Item {
    id: radice

    // "diamante", "trofeo", "pezzo" or "avatar".
    property string tipo: "diamante"
    property int grado: 0
    property string idStecca: "bar"

    readonly property size lati: {
        switch (tipo) {
        case "trofeo": return Qt.size(64 + 2 * 10, 64 + 2 * 10)
        case "pezzo": return Qt.size(95, 62)
        case "avatar": return Qt.size(48 + 2 * 6, 48 + 2 * 6)
        default: return Qt.size(64, 64)
        }
    }

    Item {
        width: radice.lati.width
        height: radice.lati.height
        scale: 3
        transformOrigin: Item.TopLeft

        Diamante {
            visible: radice.tipo === "diamante"
            anchors.fill: parent
            dimensione: 64
        }
        IconaTrofeo {
            visible: radice.tipo === "trofeo"
            anchors.fill: parent
            anchors.margins: 10
            grado: radice.grado
            dimensione: 64
        }
        PezzoStecca {
            visible: radice.tipo === "pezzo"
            width: 95
            height: 62
            anchors.centerIn: parent
            idStecca: radice.idStecca
        }
        Avatar {
            visible: radice.tipo === "avatar"
            anchors.fill: parent
            anchors.margins: 6
            nome: "Tu"
            attivo: false
            colore: Stile.oro
            livello: 0
            aDestra: false
        }
    }
}
