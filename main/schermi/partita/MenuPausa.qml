import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The pause menu: back to the match, the sound settings (effects, music, track, hall
// murmur) and the way out. It keeps nothing: the controls show the profile and every
// change goes through the application state. Esc closes it like its close button.
PannelloGioco {
    id: radice
    /// The application state (an Applicazione).
    required property QtObject app

    titolo: "PAUSA"
    larghezza: 460
    altezza: 500

    readonly property var profilo: app.profilo

    // The menu holds the keys while it is shown: nothing reaches the table.
    Keys.onEscapePressed: radice.chiudiConClic()
    Keys.onPressed: (e) => { e.accepted = true }
    Component.onCompleted: forceActiveFocus()

    // Centred in the room under the title, with 16 points to spare above and below.
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        topPadding: 16
        bottomPadding: 16
        spacing: 14

        PulsanteCapsula {
            objectName: "riprendi"
            anchors.horizontalCenter: parent.horizontalCenter
            testo: "RIPRENDI"
            larghezza: 260
            altezza: 50
            onAzione: {
                Suoni.tasto("normale")
                radice.chiudi()
            }
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300
            height: impostazioni.implicitHeight + 32
            radius: 14
            color: Qt.rgba(0, 0, 0, 0.32)
            border.color: Qt.rgba(1, 1, 1, 0.1)
            border.width: 1

            // A labelled switch that always shows `valore` (the profile's): a click asks for
            // the change through `cambia` and leaves the showing to the profile. The label
            // at the left in cream, the kit's switch at the right.
            component Riga: Item {
                id: riga
                property string text
                property bool valore
                signal cambia(bool nuovo)
                width: 268
                height: interruttore.implicitHeight
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: riga.text
                    font: Stile.testo(15)
                    color: Stile.crema
                }
                Interruttore {
                    id: interruttore
                    objectName: riga.objectName + "Interruttore"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    acceso: riga.valore
                    onCambia: (nuovo) => riga.cambia(nuovo)
                }
            }

            Column {
                id: impostazioni
                x: 16
                y: 16
                spacing: 10

                Riga {
                    objectName: "suoni"
                    text: "Suoni"
                    valore: radice.profilo.suoni
                    onCambia: (nuovo) => radice.app.cambiaSuoni(nuovo)
                }
                Riga {
                    objectName: "musica"
                    text: "Musica"
                    valore: radice.profilo.musica
                    onCambia: (nuovo) => radice.app.cambiaMusica(nuovo)
                }
                Item {
                    width: 268
                    height: scelta.implicitHeight
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Brano"
                        font: Stile.testo(15)
                        color: Stile.crema
                        opacity: scelta.enabled ? 1 : 0.45
                    }
                    // The list opens inside the panel, scrolling when it is longer.
                    Tendina {
                        id: scelta
                        objectName: "brano"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 170
                        carattere: Stile.testo(15)
                        voci: Brani.titoli
                        area: radice.interno
                        enabled: radice.profilo.musica
                        indice: radice.profilo.brano
                        onScelto: (indice) => radice.app.cambiaBrano(indice)
                    }
                }
                Riga {
                    objectName: "brusio"
                    text: "Brusio di sala"
                    valore: radice.profilo.brusio
                    onCambia: (nuovo) => radice.app.cambiaBrusio(nuovo)
                }
            }
        }

        PulsanteCapsula {
            objectName: "abbandona"
            anchors.horizontalCenter: parent.horizontalCenter
            testo: ContiPartita.testoAbbandona(radice.app.livelloInCorso, radice.app.tipoPartita)
            colore: Qt.rgba(0.80, 0.22, 0.18, 1)
            larghezza: 260
            altezza: 44
            onAzione: {
                Suoni.tasto("indietro")
                radice.chiudi()
                radice.app.abbandona()
            }
        }
    }
}
