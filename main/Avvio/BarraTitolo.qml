import QtQuick
import QtQuick.Window
import Brontavia.Interfaccia
import Brontavia.Schermi

// The title strip of the frameless window, on the ink colour: the three window buttons
// (close, minimise, maximise), the menus "Brontavia" and "Aiuto", and everywhere else a
// handle that moves the window; a double click on it maximises the window or brings it
// back to its size.
Rectangle {
    id: barra
    required property Window finestra
    required property QtObject comandi
    /// The window's content is being built: the menus can be read.
    property bool pronta: false

    height: 28
    color: Stile.inchiostro

    MouseArea {
        objectName: "maniglia"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onPressed: barra.finestra.startSystemMove()
        onDoubleClicked: barra.ingrandisci()
    }

    function ingrandisci() {
        if (finestra.visibility === Window.Maximized) finestra.showNormal()
        else finestra.showMaximized()
    }

    // ---- window buttons ----

    component TastoFinestra: Item {
        id: tasto
        property color colore
        property string segno   // "chiudi", "riduci", "ingrandisci"
        signal premuto()
        width: 14
        height: 14
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: zona.pressed ? Qt.darker(tasto.colore, 1.25) : tasto.colore
            border.color: Qt.darker(tasto.colore, 1.35)
            border.width: 0.5
        }
        Canvas {
            anchors.fill: parent
            visible: righe.contieneMouse
            onVisibleChanged: requestPaint()
            onPaint: {
                const c = getContext("2d")
                c.reset()
                c.strokeStyle = Qt.rgba(0, 0, 0, 0.6)
                c.lineWidth = 1.4
                c.lineCap = "round"
                c.beginPath()
                if (tasto.segno === "chiudi") {
                    c.moveTo(4.5, 4.5); c.lineTo(9.5, 9.5)
                    c.moveTo(9.5, 4.5); c.lineTo(4.5, 9.5)
                } else if (tasto.segno === "riduci") {
                    c.moveTo(3.8, 7); c.lineTo(10.2, 7)
                } else {
                    c.moveTo(7, 3.8); c.lineTo(7, 10.2)
                    c.moveTo(3.8, 7); c.lineTo(10.2, 7)
                }
                c.stroke()
            }
        }
        MouseArea {
            id: zona
            anchors.fill: parent
            anchors.margins: -3
            onClicked: tasto.premuto()
        }
    }

    Row {
        id: righe
        // The three buttons show their signs together while the pointer is on any of them.
        property bool contieneMouse: sopra.hovered
        objectName: "tastiFinestra"
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        HoverHandler { id: sopra }

        TastoFinestra {
            objectName: "tastoChiudi"
            colore: Qt.rgba(1.0, 0.373, 0.341, 1)
            segno: "chiudi"
            onPremuto: barra.comandi.esci()
        }
        TastoFinestra {
            objectName: "tastoRiduci"
            colore: Qt.rgba(0.996, 0.737, 0.180, 1)
            segno: "riduci"
            onPremuto: barra.finestra.showMinimized()
        }
        TastoFinestra {
            objectName: "tastoIngrandisci"
            colore: Qt.rgba(0.157, 0.784, 0.251, 1)
            segno: "ingrandisci"
            onPremuto: barra.ingrandisci()
        }
    }

    // ---- menus ----

    component TitoloMenu: Item {
        id: titolo
        property string testo
        property bool grassetto: false
        property string quale
        width: scritta.implicitWidth + 18
        height: barra.height
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 4
            anchors.bottomMargin: 4
            radius: 5
            color: Qt.rgba(1, 1, 1, menu.item && menu.item.aperto === titolo.quale ? 0.14 : (zonaTitolo.containsMouse ? 0.07 : 0))
        }
        Text {
            id: scritta
            anchors.centerIn: parent
            text: titolo.testo
            font: Stile.testo(13, titolo.grassetto ? "Bold" : "Medium")
            color: Stile.crema
        }
        MouseArea {
            id: zonaTitolo
            anchors.fill: parent
            hoverEnabled: true
            onClicked: if (menu.item) menu.item.apri(titolo.quale, titolo)
        }
    }

    Row {
        x: righe.x + righe.width + 18
        height: parent.height

        TitoloMenu {
            objectName: "titoloMenuBrontavia"
            testo: "Brontavia"
            grassetto: true
            quale: "brontavia"
        }
        TitoloMenu {
            objectName: "titoloMenuAiuto"
            testo: "Aiuto"
            quale: "aiuto"
        }
    }

    // The menus themselves come after the window's first frame.
    Loader {
        id: menu
        active: barra.pronta
        source: "qrc:/qt-project.org/imports/Brontavia/Avvio/MenuBarra.qml"
        onLoaded: item.comandi = Qt.binding(() => barra.comandi)
    }
}
