import QtQuick
import QtQuick.Controls
import Brontavia.Interfaccia
import Brontavia.Schermi

// The home's top bar: the small logo in the middle and, over it, the player plate at the
// left and the sound switch, the music menu and the diamond and coin counters at the
// right. It changes nothing itself except through the application state.
Item {
    id: radice

    /// The application state (an Applicazione) and the home's derived values.
    required property QtObject app
    required property StatoHome stato
    readonly property bool suoni: app.profilo.suoni
    readonly property bool musica: app.profilo.musica

    implicitHeight: 62
    height: 62

    component Tondo: Item {
        id: tondo
        property string simbolo
        property color colore: Stile.crema
        property string aiuto
        signal cliccato()
        width: 38
        height: 38
        StileTasto {
            id: tastoTondo
            anchors.fill: parent
            raggio: 19
            onCliccato: tondo.cliccato()
            ToolTip.visible: sopra
            ToolTip.delay: 700
            ToolTip.text: tondo.aiuto
            Rectangle {
                implicitWidth: 38
                implicitHeight: 38
                anchors.fill: parent
                radius: 19
                color: Qt.rgba(0, 0, 0, 0.45)
                border.color: Stile.alfa(Stile.oro, 0.35)
                border.width: 1
                SimboloHome {
                    anchors.centerIn: parent
                    lato: 19
                    nome: tondo.simbolo
                    colore: tondo.colore
                }
            }
        }
    }

    LogoPiccolo {
        anchors.centerIn: parent
    }

    Row {
        anchors.fill: parent
        spacing: 10

        StileTasto {
            id: targa
            objectName: "targa"
            anchors.verticalCenter: parent.verticalCenter
            width: implicitWidth
            height: implicitHeight
            raggio: 31
            onCliccato: {
                Suoni.tasto("normale")
                radice.stato.apriPannello(radice.stato.accountAttivo() ? "area" : "strada")
            }
            ToolTip.visible: sopra
            ToolTip.delay: 700
            ToolTip.text: radice.stato.accountAttivo() ? "La tua area personale" : "Il tuo livello: apri la strada dei premi"
            TargaGiocatore {
                targa: radice.stato.targa
                sopra: targa.sopra
            }
        }
        Item {
            width: Math.max(0, parent.width - targa.width - destra.width - 2 * parent.spacing)
            height: 1
        }
        Row {
            id: destra
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            Tondo {
                objectName: "suoni"
                anchors.verticalCenter: parent.verticalCenter
                simbolo: radice.suoni ? "speaker.wave.2.fill" : "speaker.slash.fill"
                aiuto: radice.suoni ? "Togli i suoni" : "Metti i suoni"
                onCliccato: {
                    radice.app.cambiaSuoni(!radice.suoni)
                    Suoni.tasto("scheda")
                }
            }
            Tondo {
                id: musica
                objectName: "audio"
                anchors.verticalCenter: parent.verticalCenter
                simbolo: radice.musica ? "music.note" : "music.note.list"
                colore: radice.musica ? Stile.crema : Stile.grigio
                aiuto: "Musica e atmosfera di sala"
                onCliccato: {
                    const punto = musica.mapToItem(radice, musica.width / 2, 0)
                    scelta.x = Math.min(radice.width - scelta.width, punto.x - scelta.width / 2)
                    scelta.visible = !scelta.visible
                }
            }
            BarraDiamanti {
                anchors.verticalCenter: parent.verticalCenter
                diamanti: radice.app.profilo.diamanti
            }
            BarraMonete {
                anchors.verticalCenter: parent.verticalCenter
                monete: radice.app.profilo.monete
            }
        }
    }

    // A click anywhere outside the open menu closes it.
    MouseArea {
        x: -4000
        y: -4000
        width: 8000
        height: 8000
        visible: scelta.visible
        onClicked: scelta.visible = false
    }
    SceltaAudio {
        id: scelta
        objectName: "sceltaAudio"
        visible: false
        app: radice.app
        y: radice.height + 8
    }
}
