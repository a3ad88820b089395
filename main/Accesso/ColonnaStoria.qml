import QtQuick
import QtQuick.Layouts
import Brontavia.Interfaccia
import Brontavia.Accesso

// The personal area's history column: nine lifetime figures, the coins and diamonds,
// and the ways on to the trophies and the prize road. No state of its own: it follows
// every saved change of the profile.
ColumnLayout {
    id: colonna
    objectName: "colonnaStoria"

    required property QtObject app
    // Redrawn with every change of the profile.
    readonly property var figure: { app.profilo; return RegoleAccesso.storia(app) }
    readonly property var tesori: { app.profilo; return RegoleAccesso.tesori(app) }

    spacing: 14

    Text {
        text: "LA TUA STORIA AL TAVOLO"
        font: RegoleAccesso.carattere(Stile.titolo(20), 1)
        color: Stile.oro
    }

    // The cells are 104 tall; where the panel leaves less room they give up a little
    // height, never their width or their spacing.
    GridLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.maximumHeight: 3 * 104 + 2 * 12
        columns: 3
        columnSpacing: 12
        rowSpacing: 12

        Repeater {
            model: colonna.figure
            delegate: Item {
                required property var modelData
                objectName: "casella"
                Layout.fillWidth: true
                Layout.minimumWidth: 10
                Layout.preferredWidth: 10
                Layout.fillHeight: true
                Layout.minimumHeight: 86
                Layout.preferredHeight: 104
                Layout.maximumHeight: 104
                readonly property string valore: modelData.valore

                Rectangle {
                    anchors.fill: parent
                    radius: 14
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.09) }
                        GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.3) }
                    }
                }
                Contorno {
                    anchors.fill: parent
                    raggio: 14
                    spessore: 1
                    colori: [Qt.rgba(1, 1, 1, 0.12)]
                }
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 12
                    spacing: 4
                    Item {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 22
                        height: 20
                        TelaSimbolo {
                            anchors.fill: parent
                            anchors.margins: -margine
                            margine: 8
                            nome: modelData.simbolo
                            colore: modelData.colore
                            coloreOmbra: Stile.alfa(modelData.colore, 0.5)
                            raggioOmbra: 5
                        }
                    }
                    Text {
                        objectName: "valore"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData.valore
                        font: Stile.titolo(30)
                        fontSizeMode: Text.HorizontalFit
                        minimumPointSize: Stile.titolo(30).pointSize * 0.6
                        color: Stile.crema
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData.etichetta
                        font: RegoleAccesso.carattere(Stile.titolo(12), 0.8)
                        color: Stile.grigio
                    }
                }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        Repeater {
            model: colonna.tesori
            delegate: Item {
                required property var modelData
                objectName: "tesoro"
                Layout.fillWidth: true
                Layout.preferredWidth: 10
                Layout.preferredHeight: 62
                readonly property string valore: modelData.valore

                Rectangle {
                    anchors.fill: parent
                    radius: 14
                    color: Qt.rgba(0, 0, 0, 0.36)
                }
                Contorno {
                    anchors.fill: parent
                    raggio: 14
                    spessore: 1.2
                    colori: [Stile.alfa(modelData.colore, 0.4)]
                }
                Row {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    Item {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 24
                        height: 22
                        TelaSimbolo {
                            anchors.fill: parent
                            anchors.margins: -margine
                            margine: 9
                            nome: modelData.simbolo
                            colore: modelData.colore
                            coloreOmbra: Stile.alfa(modelData.colore, 0.6)
                            raggioOmbra: 6
                        }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            objectName: "valoreTesoro"
                            text: modelData.valore
                            font: Stile.titolo(26)
                            color: Stile.crema
                        }
                        Text {
                            text: modelData.etichetta
                            font: RegoleAccesso.carattere(Stile.titolo(12), 0.8)
                            color: Stile.grigio
                        }
                    }
                }
            }
        }
    }

    Item {
        Layout.fillHeight: true
        Layout.preferredHeight: 0
    }

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 10
        PulsanteCapsula {
            objectName: "trofei"
            testo: "TROFEI"
            colore: Qt.rgba(0.9, 0.62, 0.12, 1)
            larghezza: 150
            altezza: 40
            onAzione: {
                Suoni.tasto("normale")
                RegoleAccesso.apriPannello(colonna.app, "trofei")
            }
        }
        PulsanteCapsula {
            objectName: "strada"
            testo: "STRADA DEI PREMI"
            larghezza: 210
            altezza: 40
            onAzione: {
                Suoni.tasto("normale")
                RegoleAccesso.apriPannello(colonna.app, "strada")
            }
        }
    }
}
