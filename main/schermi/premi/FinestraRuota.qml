import QtQuick
import QtQuick.Controls
import Brontavia.Interfaccia
import Brontavia.Schermi

// The wheel-of-fortune window over the whole window: the gold-trimmed panel with its
// ribbon, the live wheel, the status line, the close button, the switch to the other
// wheel and the diamonds; after a win, the prize overlay whose "PRENDI" closes the window
// and credits the prize. The wheel is redrawn at every frame only while it spins or a
// prize is shown; at rest it stands still.
Item {
    id: radice

    /// The application state (an Applicazione).
    required property QtObject app
    readonly property alias modello: modello
    readonly property real d: 430
    // The moment of the status line, once a second.
    property real secondo: modello.ora()

    anchors.fill: parent

    ModelloRuota {
        id: modello
        app: radice.app
    }
    Component.onCompleted: {
        modello.ridisegna(modello.ora())
        modello.avvia()
    }

    FrameAnimation {
        running: modello.inGiro || modello.vinto !== undefined && modello.vinto !== null
        onTriggered: modello.ridisegna(modello.ora())
    }
    Timer {
        interval: 1000
        repeat: true
        running: true
        onTriggered: radice.secondo = modello.ora()
    }

    Fondale {
        objectName: "fondaleRuota"
        color: Qt.rgba(0, 0, 0, 0.78)
        onCliccato: {
            if (!modello.fermo) return
            Suoni.tasto("indietro")
            modello.chiudi()
        }
    }
    Raggi {
        anchors.centerIn: parent
        width: 1000
        height: 1000
        numero: 20
        colore: modello.vinto === undefined || modello.vinto === null ? Qt.rgba(1, 0.75, 0.3, 1) : Stile.oro
        opacity: modello.vinto === undefined || modello.vinto === null ? 0.45 : 0.9
    }

    // The panel.
    Item {
        id: pannello
        anchors.centerIn: parent
        width: 600
        height: 650

        Rectangle {
            anchors.fill: parent
            anchors.margins: -12
            anchors.topMargin: 0
            anchors.bottomMargin: -24
            radius: 40
            color: Qt.rgba(0, 0, 0, 0.25)
        }
        Rectangle {
            anchors.fill: parent
            radius: 34
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(1, 0.92, 0.6, 1) }
                GradientStop { position: 0.5; color: Stile.oroScuro }
                GradientStop { position: 1; color: Qt.rgba(1, 0.88, 0.5, 1) }
            }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 6
            radius: 28
            clip: true
            color: modello.mega ? Qt.rgba(0.02, 0.03, 0.06, 1) : Qt.rgba(0.16, 0.02, 0.04, 1)
            Behavior on color { ColorAnimation { duration: 350 } }
            TelaAlone {
                anchors.centerIn: parent
                width: 840
                height: 840
                colore: modello.mega ? Qt.rgba(0.13, 0.17, 0.27, 1) : Qt.rgba(0.42, 0.07, 0.08, 1)
            }
            MotivoPannello {
                anchors.fill: parent
                opacity: 0.1
            }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 10
            radius: 28
            color: "transparent"
            border.width: 1.5
            border.color: Stile.alfa(Stile.oro, 0.45)
        }
    }
    ScintilleBordo {
        anchors.centerIn: parent
        width: 640
        height: 690
        larghezza: 640
        altezza: 690
        numero: 22
    }

    // The content: ribbon pulled up 8 points, the wheel, the status line pulled up 14,
    // the whole centred in the panel's height.
    Item {
        anchors.centerIn: parent
        width: 600
        height: 650
        readonly property real cima: (height - (nastro.height - 8 + areaRuota.height - 14 + 40)) / 2

        Nastro {
            id: nastro
            anchors.horizontalCenter: parent.horizontalCenter
            testo: modello.mega ? "RUOTA MEGA" : "RUOTA DELLA FORTUNA"
            y: parent.cima - 8
        }
        Item {
            id: areaRuota
            objectName: "areaRuota"
            anchors.horizontalCenter: parent.horizontalCenter
            y: nastro.y + nastro.height
            width: radice.d + 110
            height: radice.d + 110

            VistaRuota {
                anchors.centerIn: parent
                modello: modello
                d: radice.d
            }
        }
        // The status line.
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: riga.implicitWidth + 44
            height: 40
            y: areaRuota.y + areaRuota.height - 14

            Rectangle {
                anchors.fill: parent
                anchors.topMargin: 3
                anchors.bottomMargin: -3
                radius: 20
                color: Qt.rgba(0, 0, 0, 0.35)
            }
            Rectangle {
                anchors.fill: parent
                radius: 20
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(1, 0.92, 0.6, 1) }
                    GradientStop { position: 1; color: Stile.oroScuro }
                }
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: 2.5
                radius: 17.5
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(0.3, 0.05, 0.06, 1) }
                    GradientStop { position: 1; color: Qt.rgba(0.12, 0.01, 0.02, 1) }
                }
            }
            Row {
                id: riga
                objectName: "rigaStato"
                anchors.centerIn: parent
                spacing: 8
                // The model announces a new application state as a change of its state,
                // so its `app` is not read here: reading it while the window is being built
                // would set it from inside this binding and run the binding again.
                readonly property var stato: {
                    modello.fermo; modello.mega; radice.app.profilo
                    return modello.riga(radice.secondo)
                }
                readonly property string caso: stato.caso

                TelaSimbolo {
                    visible: riga.caso !== "gira"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 17
                    height: 17
                    colore: Stile.oro
                    nome: riga.caso === "vinto" ? "star.fill" : riga.caso === "mega" ? "sparkles"
                          : riga.caso === "gratis" ? "gift.fill" : "clock.fill"
                }
                Text {
                    visible: riga.caso === "attesa"
                    anchors.verticalCenter: parent.verticalCenter
                    text: riga.stato.attesa || ""
                    font.family: Stile.titolo(18).family
                    font.weight: Stile.titolo(18).weight
                    font.pixelSize: 18
                    color: Stile.crema
                }
                Rectangle {
                    visible: riga.caso === "attesa"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 1.5
                    height: 20
                    color: Stile.alfa(Stile.oro, 0.5)
                }
                Text {
                    objectName: "testoStato"
                    anchors.verticalCenter: parent.verticalCenter
                    text: riga.stato.testo
                    font: Stile.titolo(riga.caso === "vinto" || riga.caso === "gira" ? 20
                                       : riga.caso === "gratis" ? 19 : 18)
                    color: Stile.crema
                }
                Diamante {
                    visible: riga.caso === "mega" || riga.caso === "attesa"
                    anchors.verticalCenter: parent.verticalCenter
                    dimensione: 18
                }
                Text {
                    objectName: "prezzoStato"
                    visible: riga.caso === "mega" || riga.caso === "attesa"
                    anchors.verticalCenter: parent.verticalCenter
                    text: riga.stato.prezzo !== undefined ? riga.stato.prezzo : ""
                    font: Stile.titolo(19)
                    color: Qt.rgba(0.55, 0.86, 1, 1)
                }
            }
        }
    }

    // Only at rest: close, switch and diamonds.
    StileTasto {
        objectName: "chiudiRuota"
        visible: modello.fermo
        x: radice.width / 2 + 290 - 20
        y: radice.height / 2 - 315 - 20
        width: 40
        height: 40
        raggio: 20
        ToolTip.visible: sopra
        ToolTip.delay: 700
        ToolTip.text: "Chiudi"
        onCliccato: {
            Suoni.tasto("indietro")
            modello.chiudi()
        }
        Rectangle {
            implicitWidth: 40
            implicitHeight: 40
            radius: 20
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0.95, 0.3, 0.25, 1) }
                GradientStop { position: 1; color: Qt.rgba(0.6, 0.05, 0.05, 1) }
            }
            border.width: 2.5
            border.color: Stile.oro
            TelaSimbolo {
                anchors.centerIn: parent
                width: 16
                height: 16
                nome: "xmark"
                colore: "white"
            }
        }
    }
    StileTasto {
        objectName: "cambiaRuota"
        visible: modello.fermo
        x: radice.width / 2 - 236 - width / 2
        y: radice.height / 2 + 240 - height / 2
        width: 74
        height: 96
        ToolTip.visible: sopra
        ToolTip.delay: 700
        ToolTip.text: modello.mega ? "Torna alla ruota di tutti i giorni" : "La ruota MEGA: premi giganti, si gira con i diamanti"
        onCliccato: {
            Suoni.tasto("normale")
            modello.cambiaRuota()
        }
        Column {
            spacing: 1
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 70
                height: 70
                radius: 35
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(1, 0.93, 0.6, 1) }
                    GradientStop { position: 1; color: Stile.oroScuro }
                }
                FacciaRuota {
                    anchors.centerIn: parent
                    d: 430
                    scale: 62 / 430
                    mega: !modello.mega
                }
            }
            TestoOmbra {
                anchors.horizontalCenter: parent.horizontalCenter
                text: modello.mega ? "RUOTA" : "MEGA"
                font: Stile.titolo(18)
                color: modello.mega ? Stile.crema : Stile.oro
            }
        }
    }
    BarraDiamanti {
        visible: modello.fermo
        diamanti: radice.app.profilo.diamanti
        x: radice.width / 2 + 226 - width / 2
        y: radice.height / 2 + 262 - height / 2
    }

    // The prize overlay, which comes and goes on its spring (response 0.5 s, damping 0.55).
    Molla { id: arrivoPremio; meta: modello.mostraPremio ? 1 : 0; risposta: 0.5; smorzamento: 0.55 }
    readonly property real presenzaPremio: Math.max(0, Math.min(1, arrivoPremio.valore))
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.6)
        visible: opacity > 0
        opacity: radice.presenzaPremio
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }
    }
    Loader {
        anchors.centerIn: parent
        active: modello.mostraPremio && modello.vinto !== undefined && modello.vinto !== null
        sourceComponent: PremioRuota {
            objectName: "premioRuota"
            premio: modello.premio(modello.vinto)
            onPrendi: modello.prendi()
            opacity: radice.presenzaPremio
            scale: 0.3 + 0.7 * arrivoPremio.valore
        }
    }
    Loader {
        anchors.fill: parent
        active: modello.mostraPremio
        sourceComponent: Coriandoli { quanti: 110 }
    }
}
