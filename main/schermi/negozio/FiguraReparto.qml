import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The small figure of a shop department, in a 40-point square.
Item {
    id: radice

    property int reparto: 0

    implicitWidth: 40
    implicitHeight: 40

    TelaSimbolo {
        visible: radice.reparto === Reparto.Offerte
        anchors.centerIn: parent
        width: 25 + 2 * margine
        height: width
        margine: 4
        nome: "gift.fill"
        colore: Qt.rgba(1, 0.5, 0.36, 1)
        coloreBasso: Qt.rgba(0.8, 0.14, 0.12, 1)
        coloreOmbra: Qt.rgba(0, 0, 0, 0.5)
        raggioOmbra: 1
        spostamentoOmbra: Qt.point(0, 1.5)
    }
    IconaScrigno {
        visible: radice.reparto === Reparto.Scrigni
        anchors.centerIn: parent
        width: 40
        height: 40
        scale: 1.25
        tipo: TipoScrigno.Oro
    }
    Repeater {
        model: radice.reparto === Reparto.Stecche ? [-38, 38] : []
        Rectangle {
            required property var modelData
            anchors.centerIn: parent
            width: 5.5
            height: 40
            radius: 2.75
            rotation: modelData
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0.95, 0.82, 0.56, 1) }
                GradientStop { position: 0.5; color: Qt.rgba(0.55, 0.28, 0.10, 1) }
                GradientStop { position: 1; color: Qt.rgba(0.16, 0.08, 0.04, 1) }
            }
        }
    }
    FiguraVolto {
        visible: radice.reparto === Reparto.Volti
        anchors.centerIn: parent
        volto: "drago"
        lato: 34
    }
    Rectangle {
        visible: radice.reparto === Reparto.Panni
        anchors.centerIn: parent
        width: 36
        height: 25
        radius: 6
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0.16, 0.72, 0.42, 1) }
            GradientStop { position: 1; color: Qt.rgba(0.04, 0.40, 0.22, 1) }
        }
        border.width: 4
        border.color: Qt.rgba(0.50, 0.28, 0.10, 1)
    }
    MucchioMonete {
        visible: radice.reparto === Reparto.Monete
        anchors.centerIn: parent
        quante: 3
        dimensione: 22
    }
    Diamante {
        visible: radice.reparto === Reparto.Diamanti
        anchors.centerIn: parent
        dimensione: 30
    }
}
