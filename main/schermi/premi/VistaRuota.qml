import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The live wheel for the spin state of a `ModelloRuota`: easel, rim with its glint and
// screws, bulbs, the turning face with its pegs and the light on the segments won, the
// glass, the "GIRA" button and the pointer that kicks at each boundary. Everything that
// moves follows the model's last redraw (`istante`, `angoloMostrato`, `lampo`).
Item {
    id: radice

    required property ModelloRuota modello
    property real d: 430
    readonly property real t: modello.istante
    readonly property bool vinto: modello.vinto !== undefined && modello.vinto !== null
    readonly property bool attivo: modello.pulsanteAttivo
    readonly property bool conPrezzo: modello.prezzoMostrato

    width: d + 110
    height: d + 110

    TelaCorniceRuota {
        anchors.centerIn: parent
        width: radice.d + 200
        height: radice.d + 200
        d: radice.d
    }
    TelaRiflesso {
        anchors.centerIn: parent
        width: radice.d + 74
        height: radice.d + 74
        rotation: (40 * radice.t) % 360
    }
    TelaLampadine {
        anchors.centerIn: parent
        width: radice.d + 40 + 28
        height: radice.d + 40 + 28
        numero: 32
        festa: radice.vinto
        passo: Ricompense.passoLampadine(radice.t, radice.vinto)
    }
    // The face, turned by the drawn angle.
    Item {
        objectName: "faccia"
        anchors.centerIn: parent
        width: radice.d
        height: radice.d
        rotation: radice.modello.angoloMostrato
        // Segments drawn as one picture keep their edges while turning.
        antialiasing: true
        // The motion blur while it turns fast; none at rest.
        layer.enabled: radice.modello.sfocatura > 0.05
        layer.smooth: true
        layer.effect: ShaderEffect {
            objectName: "sfocaturaFaccia"
            property real raggio: radice.modello.sfocatura
            property size passo: Qt.size(1 / Math.max(1, width), 1 / Math.max(1, height))
            fragmentShader: "qrc:/brontavia/sfocatura.frag.qsb"
        }

        FacciaRuota {
            anchors.fill: parent
            d: radice.d
            mega: radice.modello.mega
        }
        Repeater {
            model: radice.vinto ? [radice.modello.vinto, radice.modello.vinto + 8] : []
            TelaSpicchio {
                required property var modelData
                anchors.fill: parent
                indice: modelData
                colore: Qt.rgba(1, 1, 1, 0.18 + 0.18 * Math.sin(9 * radice.t))
            }
        }
        Repeater {
            model: 16
            Rectangle {
                required property int index
                readonly property real a: (index * 22.5 - 90) * Math.PI / 180
                x: radice.d / 2 + (radice.d / 2 - 8) * Math.cos(a) - 5.5
                y: radice.d / 2 + (radice.d / 2 - 8) * Math.sin(a) - 5.5
                width: 11
                height: 11
                radius: 5.5
                gradient: Gradient {
                    GradientStop { position: 0; color: "white" }
                    GradientStop { position: 0.45; color: Qt.rgba(1, 0.85, 0.4, 1) }
                    GradientStop { position: 1; color: Qt.rgba(0.55, 0.35, 0.04, 1) }
                }
                border.width: 0.8
                border.color: Qt.rgba(0, 0, 0, 0.35)
            }
        }
    }
    // The glass.
    Rectangle {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -0.02 * radice.d
        width: 0.94 * radice.d
        height: width
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.26) }
            GradientStop { position: 0.55; color: Qt.rgba(1, 1, 1, 0) }
        }
    }
    // "GIRA".
    StileTasto {
        objectName: "gira"
        anchors.centerIn: parent
        width: 112
        height: 112
        raggio: 56
        enabled: radice.attivo
        onCliccato: radice.modello.gira()
        scale: radice.attivo ? 1 + 0.04 * Math.sin(4 * radice.t) : 1

        Item {
            implicitWidth: 112
            implicitHeight: 112
            Rectangle {
                anchors.fill: parent
                anchors.topMargin: 5
                anchors.bottomMargin: -5
                radius: 56
                color: Qt.rgba(0, 0, 0, 0.35)
            }
            Rectangle {
                anchors.fill: parent
                radius: 56
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(1, 0.95, 0.7, 1) }
                    GradientStop { position: 0.5; color: Stile.oroScuro }
                    GradientStop { position: 1; color: Qt.rgba(1, 0.9, 0.55, 1) }
                }
            }
            Rectangle {
                objectName: "discoGira"
                anchors.fill: parent
                anchors.margins: 7
                radius: 49
                gradient: Gradient {
                    GradientStop { position: 0; color: radice.attivo ? Qt.rgba(1, 0.42, 0.3, 1) : Qt.rgba(0.45, 0.45, 0.45, 1) }
                    GradientStop { position: 1; color: radice.attivo ? Qt.rgba(0.62, 0.04, 0.06, 1) : Qt.rgba(0.2, 0.2, 0.2, 1) }
                }
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -20
                width: 70
                height: 34
                radius: 17
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.55) }
                    GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
                }
            }
            Column {
                anchors.centerIn: parent
                spacing: -3
                TestoOmbra {
                    objectName: "scrittaGira"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "GIRA"
                    font: Stile.titolo(radice.conPrezzo ? 26 : 30)
                    color: "white"
                    ombra: Qt.rgba(0, 0, 0, 0.6)
                    spostamento: 2.5
                }
                Row {
                    objectName: "prezzoGira"
                    visible: radice.conPrezzo
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 3
                    Diamante { anchors.verticalCenter: parent.verticalCenter; dimensione: 16 }
                    TestoOmbra {
                        anchors.verticalCenter: parent.verticalCenter
                        text: radice.modello.prezzo
                        font: Stile.titolo(20)
                        color: "white"
                        ombra: Qt.rgba(0, 0, 0, 0.6)
                    }
                }
            }
        }
    }
    // The pointer at twelve o'clock, kicked back at each boundary.
    TelaLancetta {
        objectName: "lancetta"
        // 52 × 74 with room for its shadow on every side.
        margine: 10
        width: 52 + 20
        height: 74 + 20
        x: (radice.width - width) / 2
        y: radice.height / 2 - 30 - radice.d / 2 - height / 2
        coloreOmbra: Qt.rgba(0, 0, 0, 0.6)
        raggioOmbra: 5
        spostamentoOmbra: Qt.point(0, 4)
        transform: Rotation {
            origin.x: 10 + 26
            origin.y: 10 + 74 * 0.25
            angle: -28 * radice.modello.lampo
        }
    }
}
