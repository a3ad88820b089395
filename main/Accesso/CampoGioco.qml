import QtQuick
import Brontavia.Interfaccia
import Brontavia.Accesso

// The styled one-line input field: the title in gold capitals above, the symbol at the
// left inside, the typed text in cream. Every edit is announced at once by `modificato`
// with the new text, for the caller to keep in its own value, which `testo` shows back.
// Return emits `inviato`.
Column {
    id: campo

    property string titolo
    property string simbolo
    property string testo
    property bool segreto: false

    signal modificato(string valore)
    signal inviato()

    spacing: 5
    width: parent ? parent.width : 412

    Text {
        text: campo.titolo.toUpperCase()
        font: RegoleAccesso.carattere(Stile.titolo(13), 1.3)
        color: Stile.oro
    }

    Item {
        width: campo.width
        height: 44

        Rectangle {
            anchors.fill: parent
            radius: 12
            color: Qt.rgba(0, 0, 0, 0.45)
        }
        Contorno {
            anchors.fill: parent
            raggio: 12
            spessore: 1.2
            colori: [Stile.alfa(Stile.oro, 0.55), Stile.alfa(Stile.oroScuro, 0.35)]
        }

        Row {
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            spacing: 10

            TelaSimbolo {
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 15
                nome: campo.simbolo
                colore: Stile.alfa(Stile.oro, 0.85)
            }
            TextInput {
                id: ingresso
                objectName: "ingresso"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 30
                clip: true
                text: campo.testo
                echoMode: campo.segreto ? TextInput.Password : TextInput.Normal
                passwordCharacter: "•"
                font: Stile.testo(17)
                color: Stile.crema
                selectionColor: Stile.alfa(Stile.oro, 0.5)
                selectedTextColor: Stile.inchiostro
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                selectByMouse: true
                onTextEdited: campo.modificato(text)
                onAccepted: campo.inviato()
            }
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.IBeamCursor
            acceptedButtons: Qt.NoButton
        }
        TapHandler {
            onTapped: ingresso.forceActiveFocus()
        }
    }
}
