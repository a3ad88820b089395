import QtQuick
import Brontavia.Interfaccia
import Brontavia.Accesso
import Brontavia.Schermi

// One entry of the shop's department column: the figure and the name, gold when chosen,
// washed with the department's tint otherwise, brighter and a little larger under the
// pointer, with an optional small badge at the top-right corner.
Item {
    id: radice

    property int reparto: 0
    property bool scelto: false
    property var avviso: undefined
    readonly property var dati: ContiNegozio.reparti()[reparto]
    readonly property bool sopra: tasto.sopra

    signal azione()

    width: 196
    height: 60
    // Under the pointer it lifts on its spring (response 0.25 s, damping 0.7).
    Molla { id: molla; meta: radice.sopra && !radice.scelto ? 1 : 0; risposta: 0.25; smorzamento: 0.7 }
    scale: 1 + 0.02 * molla.valore

    TelaCartaNegozio {
        anchors.fill: parent
        anchors.margins: -margine
        margine: 24
        raggio: 14
        // Chosen: gold from the top; else the tint fading to black from the left.
        lavaggio: radice.scelto ? [Qt.rgba(1, 0.93, 0.62, 1), Stile.oro, Qt.rgba(0.86, 0.58, 0.12, 1)]
                                : [Stile.alfa(radice.dati.tinta, radice.sopra ? 0.5 : 0.28), Qt.rgba(0, 0, 0, 0.55)]
        orizzontale: !radice.scelto
        bordo: [radice.scelto ? Qt.rgba(1, 1, 1, 0.85) : Stile.alfa(Stile.oro, radice.sopra ? 0.8 : 0.3)]
        larghezzaBordo: radice.scelto ? 2 : 1.2
        coloreOmbra: radice.scelto ? Stile.alfa(Stile.oro, 0.55) : Qt.rgba(0, 0, 0, 0.4)
        raggioOmbra: radice.scelto ? 10 : 5
        spostamentoOmbra: Qt.point(0, 3)
    }
    // Chosen: the sheen of the gold.
    Rectangle {
        visible: radice.scelto
        anchors.fill: parent
        anchors.margins: 2
        radius: 12
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.45) }
            GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0) }
        }
    }

    StileTasto {
        id: tasto
        anchors.fill: parent
        raggio: 14
        onCliccato: radice.azione()
        Row {
            x: 12
            width: parent.width - 24
            height: parent.height
            spacing: 11
            FiguraReparto {
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                reparto: radice.reparto
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: radice.dati.nome
                font: Stile.titolo(23)
                color: radice.scelto ? Stile.inchiostro : Stile.crema
            }
        }
    }

    Rectangle {
        objectName: "avviso"
        visible: radice.avviso !== undefined && radice.avviso !== null
        x: parent.width - width + 6
        y: -7
        width: scritta.implicitWidth + 14
        height: scritta.implicitHeight + 6
        radius: height / 2
        color: Qt.rgba(0.16, 0.70, 0.32, 1)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.6)
        Text {
            id: scritta
            anchors.centerIn: parent
            text: radice.avviso ?? ""
            font: RegoleAccesso.carattere(Stile.testo(9, "Bold"), 0.6)
            color: "white"
        }
    }
}
