import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// A large entry tile of the home: a rounded card tinted with the entry's colour, its
// figure, the title and subtitle at the lower left, a gold border, the red "!" badge when
// highlighted, and a lift under the pointer. A click plays the normal click, then `azione`.
Item {
    id: radice

    property string titolo
    property string sotto
    property color colore: Stile.pannelloChiaro
    property bool grande: false
    property bool evidenzia: false
    // The size in design points; (0, 0) for the default size.
    property size misura: Qt.size(0, 0)
    property Component figura
    readonly property bool sopra: tasto.sopra
    // The pointer's presence, 0 to 1, on the tile's spring (response 0.28 s, damping 0.7).
    readonly property real vicino: molla.valore
    Molla { id: molla; meta: radice.sopra ? 1 : 0; risposta: 0.28; smorzamento: 0.7 }

    readonly property real larghezzaTessera: misura.width > 0 ? misura.width : (grande ? 300 : 258)
    readonly property real altezzaTessera: misura.height > 0 ? misura.height : (grande ? 262 : 122)
    readonly property real raggio: grande ? 22 : 16

    signal azione()

    implicitWidth: larghezzaTessera
    implicitHeight: altezzaTessera
    scale: 1 + 0.035 * vicino

    StileTasto {
        id: tasto
        anchors.fill: parent
        onCliccato: {
            Suoni.tasto("normale")
            radice.azione()
        }

        Item {
            implicitWidth: radice.larghezzaTessera
            implicitHeight: radice.altezzaTessera
            anchors.fill: parent

            TelaVoceHome {
                anchors.fill: parent
                anchors.margins: -margine
                margine: 50
                strato: 0
                colore: radice.colore
                grande: radice.grande
                sopra: Math.max(0, radice.vicino)
            }
            Item {
                anchors.fill: parent
                clip: true
                Loader {
                    objectName: "figura"
                    anchors.verticalCenter: radice.grande ? undefined : parent.verticalCenter
                    anchors.top: radice.grande ? parent.top : undefined
                    anchors.right: radice.grande ? undefined : parent.right
                    anchors.horizontalCenter: radice.grande ? parent.horizontalCenter : undefined
                    sourceComponent: radice.figura
                    scale: 1 + 0.06 * radice.vicino
                }
            }
            Column {
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.margins: radice.grande ? 24 : 16
                spacing: 3
                TestoOmbra {
                    objectName: "titolo"
                    text: radice.titolo
                    font: Stile.titolo(radice.grande ? 42 : (radice.misura.width > 0 ? 23 : 25))
                    color: Stile.crema
                    ombra: Qt.rgba(0, 0, 0, 0.85)
                    spostamento: 3
                    raggioOmbra: 6
                    coloreOmbra: Qt.rgba(0, 0, 0, 0.6)
                }
                TestoOmbra {
                    objectName: "sotto"
                    text: radice.sotto
                    font: Stile.testo(13, "DemiBold")
                    color: Stile.alfa(Stile.crema, 0.78)
                    spostamento: 0
                    raggioOmbra: 2
                    coloreOmbra: Qt.rgba(0, 0, 0, 0.8)
                }
            }
            TelaVoceHome {
                anchors.fill: parent
                strato: 1
                colore: radice.colore
                grande: radice.grande
                evidenzia: radice.evidenzia
                sopra: Math.min(1, Math.max(0, radice.vicino))
            }
            Rectangle {
                objectName: "punto"
                visible: radice.evidenzia
                width: 24
                height: 24
                radius: 12
                x: parent.width - width + 6
                y: -6
                color: Stile.rosso
                border.color: Qt.rgba(1, 1, 1, 0.9)
                border.width: 2
                Text {
                    anchors.centerIn: parent
                    text: "!"
                    font: Stile.titolo(16)
                    color: "white"
                }
            }
        }
    }
}
