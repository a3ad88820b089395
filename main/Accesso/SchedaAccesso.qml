import QtQuick
import Brontavia.Interfaccia
import Brontavia.Accesso

// One tab of the sign-in card: its caption on a gold capsule when chosen, on nothing
// otherwise. A press plays the tab click and acts, also on the tab already chosen.
StileTasto {
    id: scheda

    property string titolo
    property bool scelta: false

    signal scegli()

    height: 38
    raggio: 19
    onCliccato: {
        Suoni.tasto("scheda")
        scheda.scegli()
    }

    Item {
        anchors.fill: parent
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            visible: scheda.scelta
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(1, 0.9, 0.55, 1) }
                GradientStop { position: 1; color: Stile.oro }
            }
        }
        Text {
            anchors.centerIn: parent
            text: scheda.titolo
            font: RegoleAccesso.carattere(Stile.titolo(17), 0.8)
            color: scheda.scelta ? Stile.inchiostro : Qt.rgba(Stile.crema.r, Stile.crema.g, Stile.crema.b, 0.85)
        }
    }
}
