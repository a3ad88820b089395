import QtQuick
import Brontavia.Schermi

// Stands in for the live 3D chest until it is part of the program: the chest's still
// picture, which shakes when opened and, 0.46 s later, springs open once and calls back.
Item {
    id: radice

    property int tipo: 0
    property bool aperto: false
    property var dopo: null
    property real scossa: 0

    function apri(richiamo) {
        if (aperto || scuoti.running) return
        dopo = richiamo
        scuoti.start()
    }

    IconaScrigno {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) * 0.8
        height: width
        tipo: radice.tipo
        rotation: radice.scossa
        scale: radice.aperto ? 1.08 : 1
        coloreOmbra: Qt.rgba(0, 0, 0, 0.5)
        raggioOmbra: 14
        spostamentoOmbra: Qt.point(0, 10)
        Behavior on scale { NumberAnimation { duration: 400; easing.type: Easing.OutBack } }
    }
    SequentialAnimation {
        id: scuoti
        loops: 1
        NumberAnimation { target: radice; property: "scossa"; to: -6; duration: 58 }
        NumberAnimation { target: radice; property: "scossa"; to: 6; duration: 115 }
        NumberAnimation { target: radice; property: "scossa"; to: -4; duration: 115 }
        NumberAnimation { target: radice; property: "scossa"; to: 3; duration: 100 }
        NumberAnimation { target: radice; property: "scossa"; to: 0; duration: 72 }
        ScriptAction {
            script: {
                radice.aperto = true
                if (radice.dopo) radice.dopo()
            }
        }
    }
}
