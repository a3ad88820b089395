import QtQuick
import Brontavia.Interfaccia

// The notice window: one message of the application and "HO CAPITO". It closes by that
// button (normal click), by the close button and by the backdrop (back click). A message
// too long for the 260-point panel makes the panel taller, so that no line is lost.
PannelloGioco {
    id: avviso

    property string testo

    titolo: "UN MOMENTO"
    larghezza: 500
    altezza: Math.max(260, altezzaNastro + colonna.implicitHeight)

    Column {
        id: colonna
        anchors.centerIn: parent
        spacing: 18
        padding: 20

        Text {
            objectName: "messaggio"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, 400)
            text: avviso.testo
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font: Stile.testo(17)
            color: Stile.crema
        }
        PulsanteCapsula {
            objectName: "hoCapito"
            anchors.horizontalCenter: parent.horizontalCenter
            testo: "HO CAPITO"
            colore: Qt.rgba(0.9, 0.62, 0.12, 1)
            larghezza: 170
            altezza: 44
            onAzione: {
                Suoni.tasto("normale")
                avviso.chiudi()
            }
        }
    }
}
