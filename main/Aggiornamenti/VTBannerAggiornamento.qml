import QtQuick
import Brontavia.Interfaccia

// The capsule at the top of the window that offers a newer build while the updater's state
// is "disponibile"; "Aggiorna ora" starts the install.
Item {
    id: banner
    required property QtObject ag
    property color accento: Qt.rgba(1.0, 0.878, 0.106, 1)
    readonly property bool mostra: ag !== null && ag.caso === "disponibile"

    implicitWidth: capsula.width
    implicitHeight: capsula.height
    visible: opacity > 0.01
    opacity: Math.max(0, Math.min(1, arrivo.valore))
    // It slides in from the top and out again on its spring (response 0.4 s, damping 0.85).
    Molla { id: arrivo; meta: banner.mostra ? 1 : 0; risposta: 0.4; smorzamento: 0.85 }

    Rectangle {
        id: capsula
        width: riga.implicitWidth + 28
        height: riga.implicitHeight + 16
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.55)
        border.color: Qt.rgba(1, 1, 1, 0.25)
        border.width: 1
        y: -(height + 14) * (1 - arrivo.valore)

        Row {
            id: riga
            anchors.centerIn: parent
            spacing: 10

            // A filled circle with a downward arrow.
            Canvas {
                id: icona
                width: 17; height: 17
                anchors.verticalCenter: parent.verticalCenter
                onPaint: {
                    const c = getContext("2d");
                    c.reset();
                    c.fillStyle = banner.accento;
                    c.beginPath(); c.arc(8.5, 8.5, 8.5, 0, 2 * Math.PI); c.fill();
                    c.strokeStyle = "black"; c.lineWidth = 1.8; c.lineCap = "round"; c.lineJoin = "round";
                    c.beginPath(); c.moveTo(8.5, 4); c.lineTo(8.5, 12.5); c.stroke();
                    c.beginPath(); c.moveTo(5, 9.2); c.lineTo(8.5, 12.7); c.lineTo(12, 9.2); c.stroke();
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "È disponibile la versione " + (banner.ag && banner.ag.nuova.versione !== undefined ? banner.ag.nuova.versione : "")
                color: "white"
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: etichetta.implicitWidth + 24
                height: etichetta.implicitHeight + 10
                radius: height / 2
                color: banner.accento
                Text {
                    id: etichetta
                    anchors.centerIn: parent
                    text: "Aggiorna ora"
                    color: "black"
                    font.pixelSize: 12
                    font.bold: true
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: banner.ag.installa()
                }
            }
        }
    }
}
