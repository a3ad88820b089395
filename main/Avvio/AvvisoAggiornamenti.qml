import QtQuick
import Brontavia.Interfaccia

// The alert after the menu's update check: a title, the explanation and either the one
// button "OK" or "Installa ora" (the default, also on Return) and "Più tardi" (also on
// Escape). It takes every click and key of the window while it shows.
Item {
    id: avviso
    property string titolo
    property string testo
    property bool offreInstallazione: false

    signal installa()
    signal chiudi()

    anchors.fill: parent
    focus: true
    Component.onCompleted: forceActiveFocus()
    Keys.onReturnPressed: predefinito()
    Keys.onEnterPressed: predefinito()
    Keys.onEscapePressed: avviso.chiudi()

    function predefinito() {
        if (offreInstallazione) avviso.installa()
        else avviso.chiudi()
    }

    Fondale {
        color: Qt.rgba(0, 0, 0, 0.5)
        focus: false
    }

    Rectangle {
        id: scheda
        width: 440
        height: colonna.implicitHeight + 44
        anchors.centerIn: parent
        radius: 14
        color: Stile.pannello
        border.color: Qt.rgba(0.95, 0.71, 0.20, 0.45)
        border.width: 1

        Column {
            id: colonna
            x: 26
            y: 22
            width: scheda.width - 52
            spacing: 12

            Text {
                objectName: "titoloAvviso"
                width: parent.width
                text: avviso.titolo
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Stile.testo(17, "Bold")
                color: Stile.crema
            }
            Text {
                objectName: "testoAvviso"
                width: parent.width
                text: avviso.testo
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                lineHeight: 1.15
                font: Stile.testo(14, "Medium")
                color: Stile.grigio
            }
            Item { width: 1; height: 4 }
            Row {
                anchors.right: parent.right
                spacing: 12
                PulsanteCapsula {
                    objectName: "piuTardi"
                    visible: avviso.offreInstallazione
                    testo: "Più tardi"
                    colore: Qt.rgba(0.30, 0.37, 0.44, 1)
                    larghezza: 130
                    altezza: 38
                    onAzione: {
                        Suoni.tasto("indietro")
                        avviso.chiudi()
                    }
                }
                PulsanteCapsula {
                    objectName: "installaOra"
                    visible: avviso.offreInstallazione
                    testo: "Installa ora"
                    colore: Qt.rgba(0.9, 0.62, 0.12, 1)
                    larghezza: 150
                    altezza: 38
                    onAzione: {
                        Suoni.tasto("avanti")
                        avviso.installa()
                    }
                }
                PulsanteCapsula {
                    objectName: "ok"
                    visible: !avviso.offreInstallazione
                    testo: "OK"
                    colore: Qt.rgba(0.9, 0.62, 0.12, 1)
                    larghezza: 110
                    altezza: 38
                    onAzione: {
                        Suoni.tasto("normale")
                        avviso.chiudi()
                    }
                }
            }
        }
    }
}
