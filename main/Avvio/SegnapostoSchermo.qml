import QtQuick
import Brontavia.Interfaccia
import Brontavia.Avvio

// Stands in for a screen that is not part of the program yet (career, shop, tournaments,
// events): its name and the way back home.
Rectangle {
    id: radice
    required property QtObject app
    // The screen it stands for, fixed when it is made: it keeps its name while it leaves.
    property string nome
    Component.onCompleted: nome = Strati.schermo(app.schermo)

    color: Stile.inchiostro

    Column {
        anchors.centerIn: parent
        spacing: 24

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: {
                switch (radice.nome) {
                case "carriera": return "CARRIERA"
                case "negozio": return "NEGOZIO"
                case "tornei": return "TORNEI"
                default: return "EVENTI"
                }
            }
            font: Stile.titolo(40)
            color: Stile.oro
        }
        PulsanteCapsula {
            objectName: "tornaHome"
            anchors.horizontalCenter: parent.horizontalCenter
            testo: "MENU"
            larghezza: 170
            altezza: 44
            onAzione: {
                Suoni.tasto("indietro")
                radice.app.schermo = 0  // home
            }
        }
    }
}
