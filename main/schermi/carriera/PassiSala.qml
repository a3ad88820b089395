import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The level steps of one hall: gold for a won level, the current one breathing between
// 0.45 and 0.95 white, the rest faint; the boss step wider and crowned.
Row {
    id: radice

    required property QtObject app
    required property int sala
    required property int attuale
    // The breath of the current step, from 0 (0.45 white) to 1 (0.95).
    property real respiro: 0
    readonly property var stati: ContiCarriera.passi(app, sala, attuale, app.profilo)

    spacing: 5

    Repeater {
        model: 5
        Item {
            id: passo
            required property int index
            readonly property string stato: radice.stati[index] ?? "altro"
            readonly property bool capo: index === 4
            objectName: "passo" + index
            width: capo ? 34 : 26
            height: 12
            anchors.verticalCenter: parent.verticalCenter

            TelaRiquadroCarriera {
                anchors.fill: parent
                raggio: 6
                colore: passo.stato === "vinto" ? Qt.rgba(1, 0.93, 0.6, 1)
                      : passo.stato === "attuale" ? Qt.rgba(1, 1, 1, 0.45 + 0.5 * radice.respiro)
                      : Qt.rgba(1, 1, 1, 0.16)
                coloreBasso: passo.stato === "vinto" ? Stile.oro : colore
                bordo: 1
                coloreBordo: Qt.rgba(0, 0, 0, 0.4)
            }
            Simbolo {
                visible: passo.capo
                anchors.centerIn: parent
                lato: 8
                nome: "crown.fill"
                colore: passo.stato === "vinto" ? Stile.inchiostro : Qt.rgba(1, 1, 1, 0.75)
            }
        }
    }

    // The standard ease-in-out, 0.8 s each way, for as long as the steps are shown (still
    // where the looping ornaments hold still).
    SequentialAnimation on respiro {
        running: radice.visible && !Ornamenti.fermi
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: 800; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] }
        NumberAnimation { from: 1; to: 0; duration: 800; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] }
    }
}
