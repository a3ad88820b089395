import QtQuick
import Brontavia.Interfaccia
import Brontavia.Accesso

// One row of the account column: a small gold symbol in a 16-point box and the text in
// cream, on one line, shrinking down to 70 % to fit.
Row {
    id: riga

    property string simbolo
    property string testo

    width: parent ? parent.width : 254
    spacing: 7

    TelaSimbolo {
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 12
        nome: riga.simbolo
        colore: Stile.alfa(Stile.oro, 0.9)
    }
    Text {
        objectName: "testoRiga"
        anchors.verticalCenter: parent.verticalCenter
        width: riga.width - 23
        text: riga.testo
        font: Stile.testo(13, "Medium")
        fontSizeMode: Text.HorizontalFit
        minimumPointSize: Stile.testo(13).pointSize * 0.7
        color: Qt.rgba(Stile.crema.r, Stile.crema.g, Stile.crema.b, 0.85)
    }
}
