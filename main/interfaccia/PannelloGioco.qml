import QtQuick
import Brontavia.Interfaccia
import QtQuick.Controls

// The framed modal panel over a dimmed backdrop: the gold title on the ribbon, the close
// button at its right end, the gold rule and the content (the item's children). Place it
// over the whole window. The close button and a click on the backdrop both play the back
// click and emit `chiudi`.
Item {
    id: radice

    property string titolo
    property real larghezza: 900
    property real altezza: 580
    property color tinta: Qt.rgba(0.1, 0.22, 0.3, 1)
    default property alias contenuto: zona.data
    // Height of the ribbon and its rule above the content.
    readonly property real altezzaNastro: nastro.height + 1.5
    // The framed panel itself: what opens over the content stays inside it.
    readonly property Item interno: pannello

    signal chiudi()

    function chiudiConClic() {
        Suoni.tasto("indietro")
        radice.chiudi()
    }

    anchors.fill: parent

    Fondale {
        objectName: "fondale"
        color: Qt.rgba(0, 0, 0, 0.62)
        onCliccato: radice.chiudiConClic()
    }

    Item {
        id: pannello
        width: radice.larghezza
        height: radice.altezza
        anchors.centerIn: parent

        TelaPannello {
            anchors.fill: parent
            anchors.margins: -margine
            margine: 80
            tinta: radice.tinta
            coloreOmbra: Qt.rgba(0, 0, 0, 0.75)
            raggioOmbra: 30
            spostamentoOmbra: Qt.point(0, 12)
        }
        // Clicks on the panel itself stay on the panel.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: (rotella) => { rotella.accepted = true }
        }

        Column {
            anchors.fill: parent

            Item {
                id: nastro
                width: parent.width
                height: Math.max(titoloPannello.implicitHeight, chiusura.height) + 26

                TitoloOro {
                    id: titoloPannello
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 16
                    testo: radice.titolo
                    dimensione: 40
                }
                StileTasto {
                    id: chiusura
                    objectName: "chiudi"
                    width: 36
                    height: 36
                    anchors.right: parent.right
                    anchors.rightMargin: 22
                    anchors.verticalCenter: titoloPannello.verticalCenter
                    raggio: 18
                    onCliccato: radice.chiudiConClic()
                    ToolTip.visible: sopra
                    ToolTip.delay: 700
                    ToolTip.text: "Chiudi"

                    Rectangle {
                        implicitWidth: 36
                        implicitHeight: 36
                        radius: 18
                        gradient: Gradient {
                            GradientStop { position: 0; color: Qt.rgba(0.75, 0.22, 0.18, 1) }
                            GradientStop { position: 1; color: Qt.rgba(0.45, 0.08, 0.07, 1) }
                        }
                        border.color: Qt.rgba(1, 1, 1, 0.35)
                        border.width: 1.5

                        Simbolo {
                            anchors.centerIn: parent
                            width: 15
                            height: 15
                            nome: "xmark"
                            colore: Stile.crema
                            spessore: 0.22
                        }
                    }
                }
            }
            Rectangle {
                width: parent.width
                height: 1.5
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 0.5; color: Stile.alfa(Stile.oro, 0.7) }
                    GradientStop { position: 1; color: "transparent" }
                }
            }
            Item {
                id: zona
                width: parent.width
                height: parent.height - nastro.height - 1.5
            }
        }
    }
}
