import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// A row of three strips summing up the daily missions, the prize road and the trophies,
// each opening its panel.
Row {
    id: radice

    required property QtObject app
    required property StatoHome stato
    readonly property var strisce: stato.strisce

    spacing: 18

    VoceStriscia {
        objectName: "strisciaMissioni"
        anchors.verticalCenter: parent.verticalCenter
        titolo: radice.strisce[0].titolo
        sotto: radice.strisce[0].sotto
        colore: Qt.rgba(0.1, 0.5, 0.3, 1)
        pallino: radice.strisce[0].pallino
        figura: Item {
            width: 54
            height: 54
            Rectangle {
                anchors.fill: parent
                radius: 27
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(0.35, 0.85, 0.5, 1) }
                    GradientStop { position: 1; color: Qt.rgba(0.08, 0.4, 0.22, 1) }
                }
                border.color: Qt.rgba(1, 1, 1, 0.4)
                border.width: 1.5
            }
            SimboloHome {
                anchors.centerIn: parent
                lato: 28
                nome: "checklist"
                colore: "white"
                caduta: 1.5
            }
        }
        onAzione: radice.stato.apriPannello("missioni")
    }
    VoceStriscia {
        objectName: "strisciaStrada"
        anchors.verticalCenter: parent.verticalCenter
        titolo: radice.strisce[1].titolo
        sotto: radice.strisce[1].sotto
        colore: Qt.rgba(0.62, 0.4, 0.08, 1)
        pallino: radice.strisce[1].pallino
        avanzamento: radice.strisce[1].avanzamento
        figura: FiguraPremio { premio: ({ tipo: "scrigno", scrigno: 2 }); lato: 58 }
        onAzione: radice.stato.apriPannello("strada")
    }
    VoceStriscia {
        objectName: "strisciaTrofei"
        anchors.verticalCenter: parent.verticalCenter
        titolo: radice.strisce[2].titolo
        sotto: radice.strisce[2].sotto
        colore: Qt.rgba(0.1, 0.38, 0.62, 1)
        pallino: radice.strisce[2].pallino
        figura: IconaTrofeo { grado: 3; dimensione: 56 }
        onAzione: radice.stato.apriPannello("trofei")
    }
}
