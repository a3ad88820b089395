import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The celebration of one prize just received: its title, the prize on a burst of light
// with sparkles and confetti, "PRENDI", and for a cue the player owns and has not chosen
// "USALA SUBITO". The prize was credited by whoever presented it: nothing here credits.
Item {
    id: radice

    /// The application state (an Applicazione) and the prize, as the views hold prizes.
    required property QtObject app
    required property var premio
    /// The prize stage's entrance, 0 to 1, on its spring (response 0.5 s, damping 0.55).
    readonly property real entra: ingresso.valore
    readonly property bool stecca: !!premio && premio.tipo === "stecca"
    readonly property var datiStecca: stecca ? Ricompense.stecca(premio.id) : null

    anchors.fill: parent

    function chiudi() {
        Suoni.tasto("normale")
        const a = app
        a.steccaMontata = null
        a.premioMostrato = null
    }

    Molla { id: ingresso; risposta: 0.5; smorzamento: 0.55 }
    Component.onCompleted: ingresso.vai(0, 1)

    Fondale {
        color: Qt.rgba(0, 0, 0, 0.9)
    }
    Raggi {
        anchors.centerIn: parent
        width: 900
        height: 900
        numero: 18
        colore: Qt.rgba(1, 0.85, 0.4, 1)
        opacity: 0.6
    }
    Column {
        anchors.centerIn: parent
        spacing: 18

        TitoloOro {
            objectName: "titoloPremio"
            anchors.horizontalCenter: parent.horizontalCenter
            testo: Ricompense.titoloPremio(radice.premio, radice.app.steccaMontata)
            dimensione: 54
        }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(680, 1)
            height: 270
            scale: 0.4 + 0.6 * radice.entra
            opacity: Math.min(1, radice.entra)

            ScintilleBordo {
                anchors.centerIn: parent
                width: 420
                height: 240
                larghezza: 420
                altezza: 240
                numero: 14
            }
            Column {
                visible: radice.stecca
                anchors.centerIn: parent
                spacing: 10
                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 640
                    height: 44
                    TelaAlone {
                        anchors.centerIn: parent
                        width: 700
                        height: 110
                        colore: radice.datiStecca ? Stile.alfa(radice.datiStecca.colore, 0.45) : "transparent"
                    }
                    DisegnoStecca {
                        anchors.fill: parent
                        colori: radice.datiStecca ? radice.datiStecca.colori : []
                    }
                }
                TestoOmbra {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: radice.datiStecca ? radice.datiStecca.nome : ""
                    font: Stile.titolo(40)
                    color: Stile.crema
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: radice.datiStecca ? radice.datiStecca.nomeRarita.toUpperCase() : ""
                    font.family: Stile.testo(14, "Bold").family
                    font.weight: Stile.testo(14, "Bold").weight
                    font.pixelSize: 14
                    font.letterSpacing: 3
                    color: radice.datiStecca ? radice.datiStecca.colore : "white"
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: barre.implicitWidth + 32
                    height: barre.implicitHeight + 20
                    radius: 12
                    color: Qt.rgba(0, 0, 0, 0.4)
                    Column {
                        id: barre
                        anchors.centerIn: parent
                        spacing: 5
                        BarraValore { nome: "Mira"; valore: radice.datiStecca ? radice.datiStecca.mira : 0 }
                        BarraValore { nome: "Forza"; valore: radice.datiStecca ? radice.datiStecca.forza : 0 }
                        BarraValore { nome: "Effetto"; valore: radice.datiStecca ? radice.datiStecca.effetto : 0 }
                    }
                }
            }
            CartaPremio {
                visible: !radice.stecca
                anchors.centerIn: parent
                premio: radice.premio
                scale: 1.35
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14
            PulsanteCapsula {
                objectName: "usalaSubito"
                visible: Ricompense.usalaSubito(radice.app, radice.premio, radice.app.profilo)
                anchors.verticalCenter: parent.verticalCenter
                testo: "USALA SUBITO"
                colore: Qt.rgba(0.16, 0.55, 0.9, 1)
                larghezza: 190
                altezza: 48
                onAzione: {
                    Ricompense.usaStecca(radice.app, radice.premio.id)
                    radice.chiudi()
                }
            }
            PulsanteCapsula {
                objectName: "prendiPremio"
                anchors.verticalCenter: parent.verticalCenter
                testo: "PRENDI"
                larghezza: 170
                altezza: 48
                pulsa: true
                onAzione: radice.chiudi()
            }
        }
    }
    Coriandoli {
        anchors.fill: parent
        quanti: 60
    }
}
