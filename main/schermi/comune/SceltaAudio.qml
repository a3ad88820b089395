import QtQuick
import QtQuick.Controls
import Brontavia.Interfaccia
import Brontavia.Schermi

// The audio choice: the music track or none, and the hall's murmur during a match. It
// keeps nothing of its own: the marks and the switch follow the profile, and every
// change goes through the application state.
Rectangle {
    id: radice
    /// The application state (an Applicazione).
    required property QtObject app
    readonly property int segnato: Brani.segnato(app.profilo.musica, app.profilo.brano)

    width: 340
    height: colonna.implicitHeight + 24
    radius: 12
    color: Stile.pannello
    border.color: Stile.oroScuro

    component Riga: Rectangle {
        id: riga
        property string testo
        property bool segnata
        signal scelta()
        width: 316
        height: 30
        radius: 6
        color: tocco.containsMouse ? Stile.pannelloChiaro : "transparent"
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: riga.testo
            font: Stile.testo(15)
            color: Stile.crema
        }
        Text {
            objectName: "segno"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            visible: riga.segnata
            text: "✓"
            font: Stile.testo(16)
            color: Stile.oro
        }
        MouseArea {
            id: tocco
            anchors.fill: parent
            hoverEnabled: true
            onClicked: riga.scelta()
        }
    }

    Column {
        id: colonna
        x: 12
        y: 12
        spacing: 4

        Text {
            text: "Musica"
            font: Stile.testo(13)
            color: Stile.grigio
        }
        Repeater {
            model: Brani.titoli
            Riga {
                required property int index
                required property string modelData
                objectName: "brano" + index
                testo: modelData
                segnata: radice.segnato === index
                onScelta: {
                    Suoni.tasto("scheda")
                    radice.app.cambiaBrano(index)
                }
            }
        }
        Riga {
            objectName: "nessunaMusica"
            testo: "Nessuna musica"
            segnata: !radice.app.profilo.musica
            onScelta: {
                Suoni.tasto("scheda")
                radice.app.cambiaMusica(false)
            }
        }
        Text {
            topPadding: 8
            text: "In partita"
            font: Stile.testo(13)
            color: Stile.grigio
        }
        Switch {
            id: brusio
            objectName: "brusio"
            text: "Brusio di sala (voci e altri tavoli)"
            font: Stile.testo(14)
            // The style's own label is dark: on the panel it is drawn in cream.
            contentItem: Text {
                leftPadding: brusio.indicator.width + brusio.spacing
                verticalAlignment: Text.AlignVCenter
                text: brusio.text
                font: brusio.font
                color: Stile.crema
            }
            checked: radice.app.profilo.brusio
            onToggled: radice.app.cambiaBrusio(checked)
        }
    }
}
