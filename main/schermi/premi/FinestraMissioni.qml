import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The day's missions: a countdown to the next set, one row per mission with its
// progress, prize and "RITIRA", and the bonus of a silver chest once all three are
// collected. It changes the profile only through the application state's operations.
PannelloGioco {
    id: radice

    /// The application state (an Applicazione).
    required property QtObject app
    readonly property var missioni: Ricompense.missioni(app, app.profilo)
    readonly property var bonus: Ricompense.bonusMissioni(app, app.profilo)
    property string attesa: Ricompense.attesa(app)

    titolo: "MISSIONI DEL GIORNO"
    larghezza: 820
    altezza: 560
    onChiudi: radice.app.pannello = null

    // The countdown is redrawn every 30 s from the moment the window is built.
    Timer {
        interval: 1000
        repeat: true
        running: true
        onTriggered: radice.attesa = Ricompense.attesa(radice.app)
    }

    Column {
        x: 26
        y: 10
        width: parent.width - 52
        spacing: 12

        Text {
            objectName: "attesaMissioni"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Nuove missioni tra " + radice.attesa
            font: Stile.testo(13, "DemiBold")
            color: Stile.grigio
        }
        Repeater {
            model: radice.missioni
            Item {
                id: rigaMissione
                required property var modelData
                readonly property bool pronta: modelData.completa && !modelData.ritirata
                objectName: "missione_" + modelData.id
                width: parent.width
                height: 80

                Rectangle {
                    anchors.fill: parent
                    radius: 16
                    color: Qt.rgba(0, 0, 0, 0.32)
                    border.width: 1.5
                    border.color: rigaMissione.pronta ? Qt.rgba(0.3, 0.9, 0.45, 0.8) : Qt.rgba(1, 1, 1, 0.1)
                }
                Row {
                    x: 18
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 14
                    Item {
                        width: 56
                        height: 56
                        anchors.verticalCenter: parent.verticalCenter
                        Rectangle {
                            anchors.fill: parent
                            radius: 28
                            gradient: Gradient {
                                GradientStop { position: 0; color: rigaMissione.modelData.colore }
                                GradientStop { position: 1; color: Stile.alfa(rigaMissione.modelData.colore, 0.55) }
                            }
                            border.width: 1.5
                            border.color: Qt.rgba(1, 1, 1, 0.35)
                        }
                        TelaSimbolo {
                            anchors.centerIn: parent
                            anchors.verticalCenterOffset: 1.5
                            width: 26
                            height: 26
                            nome: rigaMissione.modelData.simbolo
                            colore: Qt.rgba(0, 0, 0, 0.4)
                        }
                        TelaSimbolo {
                            anchors.centerIn: parent
                            width: 26
                            height: 26
                            nome: rigaMissione.modelData.simbolo
                            colore: "white"
                        }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 7
                        Text {
                            text: rigaMissione.modelData.testo
                            font: Stile.titolo(22)
                            color: Stile.crema
                        }
                        Row {
                            spacing: 10
                            BarraAvanzamento {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 290
                                height: 14
                                altezza: 14
                                valore: rigaMissione.modelData.progresso
                                colore: rigaMissione.modelData.completa ? Qt.rgba(0.18, 0.72, 0.32, 1) : Stile.oro
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: rigaMissione.modelData.conto
                                font: Stile.testo(13, "Bold")
                                color: Stile.alfa(Stile.crema, 0.85)
                            }
                        }
                    }
                }
                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 18
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 14
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 5
                        opacity: rigaMissione.modelData.ritirata ? 0.35 : 1
                        Moneta { anchors.verticalCenter: parent.verticalCenter; dimensione: 24 }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: rigaMissione.modelData.premio
                            font: Stile.titolo(24)
                            color: Stile.oro
                        }
                    }
                    Item {
                        width: 116
                        height: 40
                        anchors.verticalCenter: parent.verticalCenter
                        PulsanteCapsula {
                            objectName: "ritira_" + rigaMissione.modelData.id
                            visible: !rigaMissione.modelData.ritirata
                            anchors.fill: parent
                            testo: "RITIRA"
                            attivo: rigaMissione.modelData.completa
                            pulsa: true
                            onAzione: radice.app.ritiraMissione(rigaMissione.modelData.id)
                        }
                        Row {
                            visible: rigaMissione.modelData.ritirata
                            anchors.centerIn: parent
                            spacing: 5
                            TelaSimbolo {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 18
                                height: 18
                                nome: "checkmark.circle.fill"
                                colore: Qt.rgba(0.45, 0.85, 0.55, 1)
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "Fatto"
                                font: Stile.titolo(18)
                                color: Qt.rgba(0.45, 0.85, 0.55, 1)
                            }
                        }
                    }
                }
            }
        }
        Item { width: 1; height: 4 - 12 }
        // The bonus.
        Item {
            objectName: "bonusMissioni"
            width: parent.width
            height: 86
            Rectangle {
                anchors.fill: parent
                radius: 16
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Stile.alfa(Stile.oro, 0.22) }
                    GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.35) }
                }
                border.width: 1.5
                border.color: Stile.alfa(Stile.oro, 0.55)
            }
            Row {
                x: 18
                anchors.verticalCenter: parent.verticalCenter
                spacing: 14
                IconaScrigno {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 66
                    height: 66
                    tipo: TipoScrigno.Argento
                    spento: radice.bonus.ritirato
                    opacity: radice.bonus.ritirato ? 0.5 : 1
                    coloreOmbra: Qt.rgba(0, 0, 0, 0.5)
                    raggioOmbra: 4
                    spostamentoOmbra: Qt.point(0, 3)
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 5
                    Text { text: "Completale tutte e tre"; font: Stile.titolo(22); color: Stile.crema }
                    Text { text: "In regalo uno scrigno d'argento"; font: Stile.testo(13, "Medium"); color: Stile.grigio }
                    Row {
                        spacing: 6
                        Repeater {
                            model: 3
                            Rectangle {
                                required property int index
                                objectName: "segmento" + index
                                width: 74
                                height: 9
                                radius: 4.5
                                color: index < radice.bonus.ritirate ? Qt.rgba(0.18, 0.72, 0.32, 1) : Qt.rgba(0, 0, 0, 0.5)
                                border.width: 1
                                border.color: Qt.rgba(1, 1, 1, 0.14)
                            }
                        }
                    }
                }
            }
            Item {
                anchors.right: parent.right
                anchors.rightMargin: 18
                anchors.verticalCenter: parent.verticalCenter
                width: 116
                height: 40
                PulsanteCapsula {
                    objectName: "apriBonus"
                    visible: !radice.bonus.ritirato
                    anchors.fill: parent
                    testo: "APRI"
                    attivo: radice.bonus.pronto
                    pulsa: true
                    onAzione: radice.app.ritiraBonusMissioni()
                }
                Row {
                    visible: radice.bonus.ritirato
                    anchors.centerIn: parent
                    spacing: 5
                    TelaSimbolo {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18
                        nome: "checkmark.circle.fill"
                        colore: Qt.rgba(0.45, 0.85, 0.55, 1)
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Ritirato"
                        font: Stile.titolo(18)
                        color: Qt.rgba(0.45, 0.85, 0.55, 1)
                    }
                }
            }
        }
    }
}
