import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The top bar of time attack: the pause button, points, balls and the next shot's
// multiplier at the left, the clock in the middle, the seconds a ball adds, the tables
// cleared and the record at the right.
Item {
    id: radice
    /// The match controller (a Gioco).
    required property QtObject gioco
    /// The best time-attack score so far.
    property int record: 0
    signal pausa()

    // PUNTI, PALLE, PROSSIMO COLPO, OGNI PALLA, TAVOLI, RECORD.
    readonly property var valori: ContiPartita.valoriCorsa(gioco.corsa, record)

    height: 72

    FondoBarra {}

    // One field: the small grey title over the value.
    component Dato: Column {
        id: dato
        property string titolo
        property string valore
        property color colore: Stile.crema
        property bool grande: false
        spacing: 0
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: dato.titolo
            font: ContiPartita.spaziato(Stile.testo(9.5, "Bold"), 1.4)
            color: Stile.grigio
        }
        // The value; its digits roll to a new value.
        CifreRotanti {
            objectName: "valore"
            anchors.horizontalCenter: parent.horizontalCenter
            text: dato.valore
            font: Stile.titolo(dato.grande ? 34 : 24)
            color: dato.colore
            ombra: Qt.rgba(0, 0, 0, 0.7)
            caduta: 1.5
        }
    }

    TastoPausa {
        objectName: "pausa"
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -1
        onPausa: radice.pausa()
    }
    Item {
        x: 18 + 38 + 14
        width: 330
        height: parent.height
        Row {
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -1
            spacing: 22
            Dato { objectName: "punti"; titolo: "PUNTI"; valore: radice.valori[0]; colore: Stile.oro; grande: true; anchors.verticalCenter: parent.verticalCenter }
            Dato { objectName: "palle"; titolo: "PALLE"; valore: radice.valori[1]; anchors.verticalCenter: parent.verticalCenter }
            Dato {
                objectName: "prossimo"
                titolo: "PROSSIMO COLPO"
                valore: radice.valori[2]
                colore: ContiPartita.moltiplicatore(radice.gioco.corsa) >= 2 ? Qt.rgba(1.0, 0.6, 0.25, 1) : Stile.crema
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    TempoCorsa {
        objectName: "tempoCorsa"
        // Centred in the room between the two groups.
        x: (18 + 38 + 14 + 330 + parent.width - 18 - 330) / 2 - width / 2
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -1
        orologio: radice.gioco.orologio
    }
    Item {
        x: parent.width - 18 - 330
        width: 330
        height: parent.height
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -1
            spacing: 22
            Dato { objectName: "ogniPalla"; titolo: "OGNI PALLA"; valore: radice.valori[3]; colore: Qt.rgba(0.45, 0.90, 0.55, 1); anchors.verticalCenter: parent.verticalCenter }
            Dato { objectName: "tavoli"; titolo: "TAVOLI"; valore: radice.valori[4]; anchors.verticalCenter: parent.verticalCenter }
            Dato { objectName: "record"; titolo: "RECORD"; valore: radice.valori[5]; colore: Stile.oro; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
