import QtQuick
import Brontavia.Interfaccia
import Brontavia.Accesso
import Brontavia.Schermi

// The common card of every shop offer: dark, washed from the top with the offer's tint,
// a gold border (thicker on a featured card, which also glows gold), an optional ribbon
// straddling the top-left corner, and a small sprung lift under the pointer. The
// offer's content is the item's children, centred, 14 points from every side.
Item {
    id: radice

    property color tinta: Stile.oro
    property var etichetta: undefined
    property color coloreEtichetta: Qt.rgba(0.86, 0.20, 0.16, 1)
    property bool evidenza: false
    default property alias contenuto: zona.data
    readonly property bool sopra: area.containsMouse

    implicitHeight: zona.childrenRect.height + 28
    // Under the pointer it lifts on its spring (response 0.28 s, damping 0.7).
    Molla { id: molla; meta: radice.sopra ? 1 : 0; risposta: 0.28; smorzamento: 0.7 }
    scale: 1 + 0.02 * molla.valore

    TelaCartaNegozio {
        id: carta
        anchors.fill: parent
        anchors.margins: -margine
        margine: 40
        raggio: 18
        fondo: Qt.rgba(0.035, 0.045, 0.06, 1)
        lavaggio: [Stile.alfa(radice.tinta, 0.7), Stile.alfa(radice.tinta, 0.26), "transparent"]
        lucido: 0.14
        finoLucido: 0.28
        bordo: [Qt.rgba(1, 0.93, 0.62, 1), Stile.oro, Stile.oroScuro]
        larghezzaBordo: radice.evidenza ? 3 : 1.8
        coloreOmbra: radice.evidenza ? Stile.alfa(Stile.oro, 0.45) : Qt.rgba(0, 0, 0, 0.5)
        raggioOmbra: 10 + 6 * molla.valore
        spostamentoOmbra: Qt.point(0, 5)
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }

    Item {
        id: zona
        x: 14
        y: 14
        width: parent.width - 28
        height: childrenRect.height
    }

    // The ribbon, over the top-left corner and not cut by the card.
    Item {
        objectName: "nastro"
        visible: radice.etichetta !== undefined && radice.etichetta !== null && radice.etichetta !== ""
        x: 10
        y: -9
        width: scritta.implicitWidth + 20
        height: scritta.implicitHeight + 8
        TelaCartaNegozio {
            anchors.fill: parent
            anchors.margins: -margine
            margine: 8
            raggio: height / 2 - 8
            lavaggio: [radice.coloreEtichetta, Stile.alfa(radice.coloreEtichetta, 0.75)]
            bordo: [Qt.rgba(1, 1, 1, 0.55)]
            larghezzaBordo: 1
            coloreOmbra: Qt.rgba(0, 0, 0, 0.5)
            raggioOmbra: 2
            spostamentoOmbra: Qt.point(0, 2)
        }
        Text {
            id: scritta
            anchors.centerIn: parent
            text: radice.etichetta ?? ""
            font: RegoleAccesso.carattere(Stile.testo(10, "Bold"), 0.8)
            color: "white"
        }
    }
}
