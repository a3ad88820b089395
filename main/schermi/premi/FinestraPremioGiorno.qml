import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The daily prize, already credited when the window opens: the seven days of the streak
// with their coins (the days collected dimmed and ticked, today lit), today's coins large,
// and "PRENDI". Either way out only closes the window.
PannelloGioco {
    id: radice

    /// The application state (an Applicazione) and today's coins as credited.
    required property QtObject app
    required property int monete

    titolo: "PREMIO DEL GIORNO"
    larghezza: 720
    altezza: 430
    tinta: Qt.rgba(0.24, 0.16, 0.05, 1)
    onChiudi: radice.app.premioGiorno = null

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -7
        spacing: 16

        Row {
            objectName: "giorni"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 9
            Repeater {
                model: Ricompense.giorni(radice.app, radice.app.profilo)
                Item {
                    id: cella
                    required property var modelData
                    readonly property bool oggi: modelData.stato === "oggi"
                    readonly property bool ritirato: modelData.stato === "ritirato"
                    objectName: "giorno" + modelData.n
                    width: 84
                    height: 104
                    opacity: ritirato ? 0.6 : 1
                    scale: oggi ? 1.08 : 1
                    z: oggi ? 1 : 0

                    TelaAlone {
                        visible: cella.oggi
                        anchors.centerIn: parent
                        width: 150
                        height: 150
                        colore: Stile.alfa(Stile.oro, 0.55)
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 12
                        gradient: Gradient {
                            GradientStop { position: 0; color: cella.oggi ? Qt.rgba(1, 0.92, 0.6, 1) : Qt.rgba(0, 0, 0, 0.25) }
                            GradientStop { position: 1; color: cella.oggi ? Stile.oro : Qt.rgba(0, 0, 0, 0.5) }
                        }
                        border.width: cella.oggi ? 2 : 1
                        border.color: cella.oggi ? Qt.rgba(1, 1, 1, 0.8) : Stile.alfa(Stile.oro, 0.3)
                    }
                    Column {
                        anchors.centerIn: parent
                        spacing: 4
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: "GIORNO " + cella.modelData.n
                            font.family: Stile.testo(9, "Bold").family
                            font.weight: Stile.testo(9, "Bold").weight
                            font.pixelSize: 9
                            font.letterSpacing: 0.5
                            color: cella.oggi ? Stile.inchiostro : Stile.alfa(Stile.crema, 0.75)
                        }
                        MucchioMonete {
                            anchors.horizontalCenter: parent.horizontalCenter
                            quante: cella.modelData.n <= 3 ? 2 : cella.modelData.n <= 6 ? 3 : 4
                            dimensione: cella.modelData.n === 7 ? 30 : 24
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: Ricompense.raggruppato(cella.modelData.monete)
                            font: Stile.titolo(19)
                            color: cella.oggi ? Stile.inchiostro : Stile.oro
                        }
                    }
                    TelaSimbolo {
                        objectName: "spunta"
                        visible: cella.ritirato
                        anchors.centerIn: parent
                        width: 30
                        height: 30
                        nome: "checkmark.circle.fill"
                        colore: Qt.rgba(0.35, 0.9, 0.5, 1)
                        coloreOmbra: "black"
                        raggioOmbra: 3
                        margine: 0
                    }
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            Moneta { anchors.verticalCenter: parent.verticalCenter; dimensione: 44 }
            TitoloOro {
                objectName: "moneteOggi"
                anchors.verticalCenter: parent.verticalCenter
                testo: "+" + Ricompense.raggruppato(radice.monete)
                dimensione: 52
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Torna ogni giorno: il premio cresce fino al settimo giorno."
            font: Stile.testo(13, "Medium")
            color: Stile.grigio
        }
        PulsanteCapsula {
            objectName: "prendiGiorno"
            anchors.horizontalCenter: parent.horizontalCenter
            testo: "PRENDI"
            larghezza: 180
            altezza: 48
            pulsa: true
            onAzione: {
                Suoni.tasto("normale")
                radice.app.premioGiorno = null
            }
        }
    }
}
