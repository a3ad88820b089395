import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The free shop gift: ready (rays, glow and the pulsing "PRENDI") when its wait is over,
// else the countdown. The wait is worked out again every second from the profile.
SchedaStore {
    id: radice

    required property QtObject app
    // Moved every second; the wait follows it and the profile.
    property int battito: 0
    readonly property real attesa: battito >= 0 ? ContiNegozio.attesaRegalo(app, app.profilo) : 0
    readonly property bool pronto: attesa === 0

    tinta: Qt.rgba(0.10, 0.56, 0.30, 1)
    etichetta: "GRATIS"
    coloreEtichetta: Qt.rgba(0.16, 0.70, 0.32, 1)
    evidenza: pronto

    Timer {
        interval: 1000
        running: true
        repeat: true
        onTriggered: radice.battito++
    }

    Column {
        width: parent.width
        spacing: 8

        Item {
            width: parent.width
            height: 104
            RaggiLenti {
                visible: radice.pronto
                anchors.centerIn: parent
                width: 190
                height: 190
                colore: Qt.rgba(0.6, 1, 0.7, 1)
                numero: 14
            }
            TelaSimbolo {
                anchors.centerIn: parent
                width: 74
                height: 74
                anchors.margins: -margine
                nome: "gift.fill"
                colore: Qt.rgba(1, 0.86, 0.45, 1)
                coloreBasso: Qt.rgba(0.92, 0.56, 0.10, 1)
                coloreOmbra: Qt.rgba(0, 0, 0, 0.55)
                raggioOmbra: 3
                spostamentoOmbra: Qt.point(0, 4)
                opacity: radice.pronto ? 1 : 0.55
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, parent.width)
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: font.pointSize * 0.7
            text: "REGALO DEL NEGOZIO"
            font: Stile.titolo(24)
            color: Stile.crema
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: ContiNegozio.testoRegalo()
            font: Stile.testo(12, "Medium")
            color: Stile.alfa(Stile.crema, 0.75)
        }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            height: 40
            PulsanteCapsula {
                objectName: "prendi"
                visible: radice.pronto
                anchors.centerIn: parent
                testo: "PRENDI"
                larghezza: 150
                altezza: 40
                pulsa: true
                onAzione: radice.app.prendiRegaloNegozio()
            }
            Text {
                objectName: "orologio"
                visible: !radice.pronto
                anchors.centerIn: parent
                text: "Torna tra " + ContiNegozio.orologio(radice.attesa)
                font: Stile.titolo(20)
                color: Stile.oro
            }
        }
    }
}
