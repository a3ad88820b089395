import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The card of one hall on the career screen: the table's photograph with the hall's
// number and name (grey, blurred and locked while closed), the stake, the prize, the
// stars won out of 15 and the five level rows. The hall where the player stands is lit
// in gold; an open one grows a little under the pointer.
Item {
    id: radice

    required property QtObject app
    required property int indice
    readonly property var s: ContiCarriera.sala(app, indice, app.profilo)
    readonly property bool aperta: s.aperta ?? false
    readonly property bool attuale: s.attuale ?? false
    readonly property bool sopra: sensore.hovered

    objectName: "sala" + indice
    width: 280
    height: colonna.implicitHeight + 28
    scale: aperta && sopra ? 1.015 : 1
    Behavior on scale { NumberAnimation { duration: 180; easing.type: Easing.BezierSpline; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] } }

    HoverHandler { id: sensore }

    // Ground, the hall's cloth fading down, the sheen at the top, the border and the shadow.
    TelaRiquadroCarriera {
        anchors.fill: parent
        anchors.margins: -margine
        margine: 30
        raggio: 20
        colore: Qt.rgba(0.035, 0.045, 0.055, 0.93)
        coloreOmbra: radice.attuale ? Stile.alfa(Stile.oro, 0.35) : Qt.rgba(0, 0, 0, 0.5)
        raggioOmbra: radice.attuale ? 16 : 10
        spostamentoOmbra: Qt.point(0, 6)
    }
    Rectangle {
        anchors.fill: parent
        radius: 20
        gradient: Gradient {
            GradientStop { position: 0; color: Stile.alfa(radice.s.panno ?? "black", radice.aperta ? 0.35 : 0.12) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        height: parent.height * 0.3
        radius: 20
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.08) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    TelaRiquadroCarriera {
        objectName: "bordoSala"
        anchors.fill: parent
        raggio: 20
        colore: "transparent"
        bordo: radice.attuale ? 2.5 : 1
        coloreBordo: radice.attuale ? Qt.rgba(1, 0.9, 0.55, 1) : Qt.rgba(1, 1, 1, 0.08)
        coloreBordoBasso: radice.attuale ? Stile.oroScuro : Qt.rgba(1, 1, 1, 0.08)
    }

    Column {
        id: colonna
        x: 14
        y: 14
        width: 252
        spacing: 10

        // The picture block.
        Item {
            width: 252
            height: 150
            TelaRiquadroCarriera {
                anchors.fill: parent
                anchors.margins: -margine
                margine: 14
                raggio: 14
                colore: "black"
                coloreOmbra: Qt.rgba(0, 0, 0, 0.5)
                raggioOmbra: 6
                spostamentoOmbra: Qt.point(0, 4)
            }
            TelaFotoSala {
                anchors.fill: parent
                raggio: 14
                tema: radice.s.tema ?? 0
                spento: !radice.aperta
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: parent.height / 2
                radius: 14
                gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.85) }
                }
            }
            Column {
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.leftMargin: 14
                anchors.bottomMargin: 10
                spacing: 0
                Text {
                    objectName: "numeroSala"
                    text: radice.s.numero ?? ""
                    font: ContiCarriera.spaziato(Stile.testo(11, "Bold"), 2)
                    color: radice.s.accento ?? Stile.oro
                }
                TestoOmbra {
                    objectName: "nomeSala"
                    text: radice.s.nome ?? ""
                    font: Stile.titolo(26)
                    color: "white"
                    spostamento: 2
                    larghezzaMassima: 224
                    restringi: 0.6
                    width: Math.min(implicitWidth, 224)
                    transformOrigin: Item.Left
                }
            }
            Rectangle {
                visible: !radice.aperta
                anchors.fill: parent
                radius: 14
                color: Qt.rgba(0, 0, 0, 0.35)
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.verticalCenterOffset: -15
                    spacing: 4
                    Item {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 30
                        height: 30
                        Simbolo {
                            anchors.fill: parent
                            anchors.margins: -margine
                            margine: 8
                            nome: "lock.fill"
                            colore: Qt.rgba(1, 0.9, 0.6, 1)
                            coloreBasso: Stile.oroScuro
                            coloreOmbra: Qt.rgba(0, 0, 0, 0.8)
                            raggioOmbra: 4
                            spostamentoOmbra: Qt.point(0, 2)
                        }
                    }
                    Text {
                        objectName: "salaChiusa"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: radice.s.chiusa ?? ""
                        font: Stile.testo(12, "Bold")
                        color: Stile.crema
                    }
                }
            }
            TelaRiquadroCarriera {
                anchors.fill: parent
                raggio: 14
                colore: "transparent"
                bordo: 1.5
                coloreBordo: Stile.alfa(radice.s.accento ?? Stile.oro, radice.aperta ? 0.9 : 0.3)
            }
        }

        // Stake, prize and stars.
        Item {
            width: 252
            height: info.implicitHeight
            Row {
                id: info
                x: 4
                spacing: 0
                VoceSala { objectName: "posta"; titolo: "POSTA"; valore: radice.s.posta ?? ""; colore: Stile.crema }
                Item {
                    width: 29
                    height: 28
                    anchors.verticalCenter: parent.verticalCenter
                    Rectangle { x: 14; width: 1; height: 28; color: Qt.rgba(1, 1, 1, 0.12) }
                }
                VoceSala { objectName: "premio"; titolo: "PREMIO"; valore: radice.s.premio ?? ""; colore: Stile.oro }
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                Simbolo {
                    anchors.verticalCenter: parent.verticalCenter
                    lato: 12
                    nome: "star.fill"
                    colore: Stile.oro
                }
                Text {
                    objectName: "stelleSala"
                    anchors.verticalCenter: parent.verticalCenter
                    text: (radice.s.stelle ?? 0) + "/15"
                    font: Stile.titolo(16)
                    color: Stile.crema
                }
            }
        }

        Column {
            spacing: 7
            Repeater {
                model: 5
                RigaLivello {
                    required property int index
                    app: radice.app
                    livello: radice.indice * 5 + index
                }
            }
        }
    }
}
