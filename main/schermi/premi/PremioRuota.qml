import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The panel that announces a spin's prize: "HAI VINTO!", the prize large over rays and
// sparkles, and "PRENDI", which only emits `prendi`. The prize and the button swell and
// shrink for as long as the panel is shown.
Item {
    id: radice

    property var premio: ({ tipo: "monete", quantita: 0 })
    // The glow's phase, 0 to 1 and back, 0.8 s each way.
    property real brilla: 0
    readonly property string tipo: premio ? premio.tipo : ""
    readonly property real quantita: premio ? premio.quantita : 0

    signal prendi()

    implicitWidth: colonna.implicitWidth + 68
    implicitHeight: colonna.implicitHeight + 44

    // The card: the red ground, the lattice, the sheen, the gold frame and line.
    Item {
        anchors.fill: parent
        layer.enabled: true
        layer.smooth: true
        Rectangle {
            anchors.fill: parent
            radius: 28
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0.52, 0.09, 0.09, 1) }
                GradientStop { position: 0.45; color: Qt.rgba(0.38, 0.06, 0.07, 1) }
                GradientStop { position: 1; color: Qt.rgba(0.2, 0.02, 0.04, 1) }
            }
        }
        MotivoPannello {
            anchors.fill: parent
            anchors.margins: 8
            opacity: 0.1
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            height: parent.height * 0.25
            radius: 28
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.12) }
                GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 28
        color: "transparent"
        border.width: 6
        border.color: Qt.rgba(0.9, 0.72, 0.3, 1)
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 10
        radius: 21
        color: "transparent"
        border.width: 1.5
        border.color: Stile.alfa(Stile.oro, 0.5)
    }

    Column {
        id: colonna
        anchors.centerIn: parent
        spacing: 10

        Item { width: 1; height: 6 - colonna.spacing }
        TitoloOro {
            anchors.horizontalCenter: parent.horizontalCenter
            testo: "HAI VINTO!"
            dimensione: 40
        }
        Item {
            id: palco
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300
            height: 230

            Raggi {
                anchors.centerIn: parent
                width: 300
                height: 300
                colore: Qt.rgba(1, 0.85, 0.4, 1)
                numero: 16
                opacity: 0.85
            }
            TelaAlone {
                anchors.centerIn: parent
                width: 220
                height: 220
                colore: Qt.rgba(1, 0.85, 0.4, 0.55)
            }
            ScintilleBordo {
                anchors.centerIn: parent
                larghezza: 240
                altezza: 200
                width: 240
                height: 200
                numero: 10
            }
            Column {
                visible: radice.tipo === "monete"
                anchors.centerIn: parent
                spacing: 2
                MucchioMonete {
                    anchors.horizontalCenter: parent.horizontalCenter
                    dimensione: 66
                    quante: Ricompense.moneteVincita(radice.quantita)
                    scale: 0.98 + 0.06 * radice.brilla
                }
                TitoloOro {
                    anchors.horizontalCenter: parent.horizontalCenter
                    testo: "+" + Ricompense.raggruppato(radice.quantita)
                    dimensione: 52
                }
            }
            Column {
                visible: radice.tipo === "diamanti"
                anchors.centerIn: parent
                spacing: 2
                Diamante {
                    anchors.horizontalCenter: parent.horizontalCenter
                    dimensione: 120
                    scale: 0.97 + 0.08 * radice.brilla
                }
                TitoloOro {
                    anchors.horizontalCenter: parent.horizontalCenter
                    testo: "+" + Ricompense.raggruppato(radice.quantita)
                           + (Math.round(radice.quantita) === 1 ? " diamante" : " diamanti")
                    dimensione: 44
                }
            }
            Column {
                visible: radice.tipo === "scrigno"
                anchors.centerIn: parent
                spacing: 2
                IconaScrigno {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 160
                    height: 160
                    tipo: radice.tipo === "scrigno" ? radice.premio.scrigno : 0
                    scale: 0.97 + 0.08 * radice.brilla
                    coloreOmbra: Qt.rgba(0, 0, 0, 0.6)
                    raggioOmbra: 8
                    spostamentoOmbra: Qt.point(0, 6)
                }
                TestoOmbra {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: radice.tipo === "scrigno" ? Ricompense.nomeScrigno(radice.premio.scrigno) : ""
                    font: Stile.titolo(28)
                    color: Stile.crema
                }
            }
            Column {
                visible: radice.tipo === "pezzo"
                anchors.centerIn: parent
                spacing: 6
                PezzoStecca {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 190
                    height: 124
                    idStecca: radice.tipo === "pezzo" ? radice.premio.id : ""
                    scale: 0.98 + 0.06 * radice.brilla
                }
                TestoOmbra {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: radice.tipo === "pezzo" ? "Pezzo della stecca " + Ricompense.stecca(radice.premio.id).nome : ""
                    font: Stile.titolo(26)
                    color: Stile.crema
                }
            }
        }
        StileTasto {
            id: tasto
            objectName: "prendi"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 230
            height: 58
            raggio: 29
            scale: sopra ? 1.05 : 1 + 0.02 * radice.brilla
            onCliccato: radice.prendi()

            Item {
                implicitWidth: 230
                implicitHeight: 58
                Rectangle { anchors.fill: parent; anchors.topMargin: 5; anchors.bottomMargin: -5; radius: 29; color: Qt.rgba(0.06, 0.3, 0.08, 1) }
                Rectangle {
                    anchors.fill: parent
                    radius: 29
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.rgba(0.55, 0.92, 0.35, 1) }
                        GradientStop { position: 1; color: Qt.rgba(0.16, 0.62, 0.16, 1) }
                    }
                }
                Rectangle {
                    x: 12; y: 4
                    width: parent.width - 24
                    height: parent.height - 30
                    radius: height / 2
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.55) }
                        GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
                    }
                }
                Rectangle { anchors.fill: parent; radius: 29; color: "transparent"; border.width: 2.5; border.color: Qt.rgba(1, 0.92, 0.6, 1) }
                TestoOmbra {
                    anchors.centerIn: parent
                    text: "PRENDI"
                    font.family: Stile.titolo(28).family
                    font.pixelSize: 28
                    font.weight: Stile.titolo(28).weight
                    font.letterSpacing: 2
                    color: "white"
                    ombra: Qt.rgba(0.05, 0.25, 0.05, 1)
                    spostamento: 2.5
                }
            }
        }
        Item { width: 1; height: 6 - colonna.spacing }
    }

    // The glow: from the panel's first showing, ease-in-out, 0.8 s each way, for ever
    // (still where the looping ornaments hold still).
    SequentialAnimation on brilla {
        running: !Ornamenti.fermi
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: 800; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 1; to: 0; duration: 800; easing.type: Easing.InOutQuad }
    }
}
