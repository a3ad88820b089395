import QtQuick
import QtQuick.Controls
import Brontavia.Interfaccia
import Brontavia.Schermi

// The prize road: the player's level with the experience towards the next, and a strip
// of one stop per level with its prize, its state and, when it can be collected,
// "RITIRA". Each time it comes on screen the strip scrolls to the first stop to collect.
PannelloGioco {
    id: radice

    /// The application state (an Applicazione).
    required property QtObject app
    readonly property var strada: Ricompense.strada(app, app.profilo)
    readonly property int livello: radice.strada.livello

    titolo: "STRADA DEI PREMI"
    larghezza: 980
    altezza: 520
    tinta: Qt.rgba(0.24, 0.16, 0.05, 1)
    onChiudi: radice.app.pannello = null

    Column {
        anchors.fill: parent
        spacing: 10

        // The header.
        Item {
            width: parent.width
            height: 62 + 14
            Row {
                x: 28
                y: 14
                spacing: 16
                Item {
                    width: 62
                    height: 62
                    TelaAlone { anchors.fill: parent; anchors.margins: -12; colore: Stile.alfa(Stile.oro, 0.45) }
                    Rectangle {
                        anchors.fill: parent
                        radius: 31
                        gradient: Gradient {
                            GradientStop { position: 0; color: Qt.rgba(1, 0.92, 0.6, 1) }
                            GradientStop { position: 0.5; color: Stile.oro }
                            GradientStop { position: 1; color: Stile.oroScuro }
                        }
                        border.width: 2
                        border.color: Qt.rgba(1, 1, 1, 0.6)
                    }
                    Text {
                        anchors.centerIn: parent
                        text: radice.livello
                        font: Stile.titolo(34)
                        color: Stile.inchiostro
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Text {
                        objectName: "livelloStrada"
                        text: "Livello " + radice.livello
                        font: Stile.titolo(26)
                        color: Stile.crema
                    }
                    Row {
                        spacing: 10
                        BarraAvanzamento {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 360
                            height: 16
                            altezza: 16
                            valore: radice.strada.progresso
                            colore: Stile.oro
                        }
                        Text {
                            objectName: "esperienzaStrada"
                            anchors.verticalCenter: parent.verticalCenter
                            text: radice.strada.esperienza
                            font: Stile.testo(13, "Bold")
                            color: Stile.alfa(Stile.crema, 0.85)
                        }
                    }
                }
            }
            Text {
                anchors.right: parent.right
                anchors.rightMargin: 28
                y: 14 + (62 - height) / 2
                horizontalAlignment: Text.AlignRight
                text: "Ogni livello un premio.\nSi sale giocando e con le missioni."
                font: Stile.testo(13, "Medium")
                color: Stile.grigio
            }
        }

        ListView {
            id: vistaTappe
            objectName: "stradaTappe"
            width: parent.width
            height: parent.height - 76 - 10
            orientation: ListView.Horizontal
            clip: true
            leftMargin: 20
            rightMargin: 20
            boundsBehavior: Flickable.StopAtBounds
            model: radice.strada.tappe
            ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }
            RotellaOrizzontale { lista: vistaTappe }

            delegate: Column {
                id: tappa
                required property var modelData
                readonly property int n: modelData.n
                readonly property string stato: modelData.stato
                readonly property bool raggiunta: n <= radice.livello
                readonly property var premio: modelData.premio
                readonly property bool conStecca: premio.tipo === "stecca"
                objectName: "tappa" + n
                width: 140
                topPadding: 14
                spacing: 8

                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 124
                    height: 150
                    Rectangle {
                        anchors.fill: parent
                        anchors.topMargin: 3
                        anchors.bottomMargin: -3
                        radius: 16
                        color: tappa.stato === "ritirabile" ? Qt.rgba(0.3, 0.95, 0.45, 0.35) : Qt.rgba(0, 0, 0, 0.4)
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 16
                        clip: true
                        gradient: Gradient {
                            GradientStop { position: 0; color: tappa.stato === "ritirabile" ? Qt.rgba(0.12, 0.42, 0.2, 1) : Qt.rgba(0.16, 0.2, 0.26, 1) }
                            GradientStop { position: 1; color: tappa.stato === "ritirabile" ? Qt.rgba(0.04, 0.14, 0.08, 1) : Qt.rgba(0.05, 0.07, 0.1, 1) }
                        }
                        Raggi {
                            visible: tappa.stato === "ritirabile"
                            anchors.centerIn: parent
                            width: 150
                            height: 150
                            numero: 12
                            colore: Qt.rgba(0.6, 1, 0.6, 1)
                            opacity: 0.5
                        }
                    }
                    TestoOmbra {
                        visible: tappa.modelData.nascosta
                        anchors.centerIn: parent
                        text: "?"
                        font: Stile.titolo(70)
                        color: Stile.oro
                        ombra: Qt.rgba(0, 0, 0, 0.8)
                        spostamento: 3
                    }
                    Column {
                        visible: !tappa.modelData.nascosta
                        anchors.centerIn: parent
                        spacing: 4
                        opacity: tappa.stato === "ritirata" ? 0.45 : 1
                        FiguraPremio {
                            anchors.horizontalCenter: parent.horizontalCenter
                            premio: tappa.premio
                            lato: 82
                        }
                        Text {
                            visible: tappa.premio.tipo === "scrigno"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: tappa.modelData.nome || ""
                            font: Stile.testo(10, "Bold")
                            color: Stile.alfa(Stile.crema, 0.8)
                        }
                        Text {
                            visible: tappa.conStecca
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: Math.min(implicitWidth, 112)
                            horizontalAlignment: Text.AlignHCenter
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 10
                            text: tappa.modelData.nome || ""
                            font: Stile.titolo(15)
                            color: Stile.crema
                        }
                        Text {
                            visible: tappa.conStecca
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: tappa.modelData.rarita || ""
                            font.family: Stile.testo(9, "Bold").family
                            font.weight: Stile.testo(9, "Bold").weight
                            font.pixelSize: 9
                            font.letterSpacing: 1
                            color: tappa.modelData.colore || "white"
                        }
                    }
                    TelaSimbolo {
                        visible: tappa.stato === "ritirata"
                        anchors.centerIn: parent
                        width: 34
                        height: 34
                        nome: "checkmark.circle.fill"
                        colore: Qt.rgba(0.35, 0.9, 0.5, 1)
                    }
                    Rectangle {
                        visible: tappa.stato === "bloccata"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 6
                        width: 25
                        height: 25
                        radius: 12.5
                        color: Qt.rgba(0, 0, 0, 0.55)
                        TelaSimbolo {
                            anchors.centerIn: parent
                            width: 13
                            height: 13
                            nome: "lock.fill"
                            colore: Qt.rgba(1, 1, 1, 0.7)
                        }
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 16
                        color: "transparent"
                        border.width: tappa.stato === "ritirabile" ? 3 : 2
                        border.color: tappa.stato === "ritirabile" ? Qt.rgba(0.3, 0.95, 0.45, 1)
                                      : tappa.conStecca ? tappa.modelData.colore
                                      : tappa.stato === "ritirata" ? Qt.rgba(1, 1, 1, 0.15) : Stile.alfa(Stile.oro, 0.55)
                    }
                }
                // The marker on the road.
                Item {
                    width: 140
                    height: 36
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        height: 6
                        color: tappa.raggiunta ? Stile.oro : Qt.rgba(0.25, 0.25, 0.25, 1)
                    }
                    Rectangle {
                        anchors.centerIn: parent
                        width: 36
                        height: 36
                        radius: 18
                        gradient: Gradient {
                            GradientStop { position: 0; color: tappa.raggiunta ? Qt.rgba(1, 0.92, 0.6, 1) : Qt.rgba(0.34, 0.34, 0.34, 1) }
                            GradientStop { position: 1; color: tappa.raggiunta ? Stile.oroScuro : Qt.rgba(0.16, 0.16, 0.16, 1) }
                        }
                        border.width: 1.5
                        border.color: Qt.rgba(1, 1, 1, 0.4)
                        Text {
                            anchors.centerIn: parent
                            text: tappa.n
                            font: Stile.titolo(17)
                            color: tappa.raggiunta ? Stile.inchiostro : Stile.grigio
                        }
                    }
                }
                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 104
                    height: 34
                    PulsanteCapsula {
                        objectName: "ritiraTappa" + tappa.n
                        visible: tappa.stato === "ritirabile"
                        anchors.fill: parent
                        testo: "RITIRA"
                        larghezza: 104
                        altezza: 34
                        pulsa: true
                        onAzione: radice.app.ritiraStrada(tappa.n)
                    }
                    Text {
                        visible: tappa.stato !== "ritirabile"
                        anchors.centerIn: parent
                        text: tappa.stato === "ritirata" ? "Ritirato" : "Livello " + tappa.n
                        font: Stile.testo(11, "Bold")
                        color: Stile.grigio
                    }
                }
            }

            // Scrolls, 0.1 s after coming on screen, so that the stop before the first one
            // to collect stands at the left edge.
            NumberAnimation {
                id: scorri
                target: vistaTappe
                property: "contentX"
                duration: 500
                easing.type: Easing.OutQuad
            }
            Timer {
                id: avvioScorrimento
                interval: 100
                onTriggered: {
                    const indice = radice.strada.iniziale - 2
                    const massimo = Math.max(-vistaTappe.leftMargin, vistaTappe.contentWidth + vistaTappe.rightMargin - vistaTappe.width)
                    scorri.to = Math.min(indice * 140, massimo)
                    scorri.start()
                }
            }
            Component.onCompleted: avvioScorrimento.start()
        }
    }
}
