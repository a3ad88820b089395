import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The player plate at the left of the home's top bar: the face in a ring that fills with
// the level's progress, the level badge, the name and rank, the level bar and the
// experience. `targa` is the home's derived plate (StatoHome.targa); the plate keeps its
// hover state across changes of the profile.
Item {
    id: radice

    property var targa: ({})
    property bool sopra: false
    property real vicino: sopra ? 1 : 0
    Behavior on vicino { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }

    implicitWidth: riga.implicitWidth + 4 + 18
    implicitHeight: riga.implicitHeight + 4
    scale: 1 + 0.03 * vicino

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.45)
        border.color: Stile.alfa(Stile.oro, 0.35 + 0.55 * radice.vicino)
        border.width: 1.2
    }

    Row {
        id: riga
        x: 4
        y: 2
        spacing: 10

        Item {
            width: 58
            height: 58
            anchors.verticalCenter: parent.verticalCenter

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Qt.rgba(0, 0, 0, 0.55)
            }
            TelaArcoHome {
                objectName: "anello"
                anchors.fill: parent
                anchors.margins: 2
                frazione: radice.targa.anello ?? 0.03
            }
            // Under the face, the 8-ball of the default face: a face without its picture
            // still shows a portrait.
            TelaImmagine {
                anchors.fill: parent
                anchors.margins: 5
                chiave: "otto"
                cerchio: true
            }
            TelaImmagine {
                anchors.fill: parent
                anchors.margins: 5
                chiave: "volto:" + (radice.targa.volto ?? "")
                cerchio: true
            }
            Rectangle {
                objectName: "bollino"
                width: Math.max(24, livello.implicitWidth + 6)
                height: 24
                radius: 12
                x: parent.width - width + 5
                y: parent.height - height + 4
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(1, 0.93, 0.6, 1) }
                    GradientStop { position: 1; color: Stile.oro }
                }
                border.color: Stile.inchiostro
                border.width: 2
                Text {
                    id: livello
                    anchors.centerIn: parent
                    text: radice.targa.livello ?? 1
                    font: Stile.titolo(15)
                    color: Stile.inchiostro
                }
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3
            Row {
                spacing: 7
                Text {
                    objectName: "nome"
                    anchors.verticalCenter: parent.verticalCenter
                    text: radice.targa.nome ?? ""
                    font: Stile.titolo(20)
                    color: Stile.crema
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: radice.targa.grado ?? ""
                    font: ContiHome.spaziato(Stile.testo(10, "Bold"), 1.2)
                    color: Stile.oro
                }
            }
            BarraAvanzamento {
                width: 138
                valore: radice.targa.progresso ?? 0
                altezza: 9
            }
            Text {
                objectName: "esperienza"
                text: radice.targa.riga ?? ""
                font: Stile.testo(10)
                color: Stile.alfa(Stile.crema, 0.7)
            }
        }
    }
}
