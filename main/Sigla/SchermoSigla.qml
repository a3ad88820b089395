import QtQuick
import Brontavia.Interfaccia
import Brontavia.Sigla

// The intro over the whole window: the film, a vignette, the veil, the cinema bars, the
// maker's presentation, the title band with the logo, the final black and the "Salta"
// button (also Escape), all driven by the director's published flags. The screen fades
// out when the director says so.
Item {
    id: schermo
    required property RegiaSigla regia
    /// The near-black of the veil and the bars.
    readonly property color buio: Qt.rgba(0.02, 0.016, 0.012, 1)
    readonly property color crema: Qt.rgba(0.96, 0.94, 0.89, 1)
    readonly property real barra: 0.1 * height

    /// The screen stays whole after the director lets it go, for as long as what it
    /// uncovers is still being made.
    property bool trattieni: false
    /// The film's table has gone: what lies under the final black may be made.
    readonly property bool congedata: vista.congedata

    opacity: (regia?.esce ?? true) && !trattieni ? 0 : 1
    Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.OutQuad } }
    focus: true
    Keys.onEscapePressed: regia?.chiudi()

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    VistaSigla {
        id: vista
        anchors.fill: parent
        regia: schermo.regia
        // Once the director has gone (it goes before the screen) the film stays behind the black.
        mostra: !(schermo.regia?.nero ?? true) || neroFinale.opacity < 1
    }

    Vignetta {
        anchors.fill: parent
    }

    // The veil, which the director moves every frame.
    Rectangle {
        anchors.fill: parent
        color: schermo.buio
        opacity: schermo.regia?.velo ?? 1
    }

    // The cinema bars.
    Rectangle {
        objectName: "barraAlta"
        width: parent.width
        height: schermo.barra
        color: schermo.buio
        y: schermo.regia?.cinema ? 0 : -(schermo.barra + 2)
        Behavior on y { NumberAnimation { duration: 1000; easing.type: Easing.Bezier; easing.bezierCurve: [0.2, 0.7, 0.2, 1.0, 1, 1] } }
    }
    Rectangle {
        objectName: "barraBassa"
        width: parent.width
        height: schermo.barra
        color: schermo.buio
        y: schermo.regia?.cinema ? schermo.height - schermo.barra : schermo.height + 2
        Behavior on y { NumberAnimation { duration: 1000; easing.type: Easing.Bezier; easing.bezierCurve: [0.2, 0.7, 0.2, 1.0, 1, 1] } }
    }

    // The maker's presentation.
    Column {
        id: presentazione
        objectName: "presentazione"
        spacing: 8
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 0.17 * schermo.height - (schermo.regia?.presenta ? 0 : 14)
        opacity: schermo.regia?.presenta ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 800; easing.type: Easing.OutQuad } }
        Behavior on anchors.bottomMargin { NumberAnimation { duration: 800; easing.type: Easing.OutQuad } }

        component Scritta: Item {
            id: scritta
            property alias testo: sopra.testo
            property alias carattere: sopra.carattere
            property alias spaziatura: sopra.spaziatura
            property alias colore: sopra.colore
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: sopra.misura.width
            implicitHeight: sopra.misura.height
            // Two shadows: a soft one all round, a hard one just below.
            TelaScritta {
                anchors.fill: parent
                anchors.margins: -margine
                margine: 20
                testo: sopra.testo
                carattere: sopra.carattere
                spaziatura: sopra.spaziatura
                colore: sopra.colore
                coloreOmbra: Qt.rgba(0, 0, 0, 0.5)
                raggioOmbra: 9
            }
            TelaScritta {
                id: sopra
                anchors.fill: parent
                anchors.margins: -margine
                margine: 20
                coloreOmbra: Qt.rgba(0, 0, 0, 0.65)
                raggioOmbra: 0
                spostamentoOmbra: Qt.point(0, 2)
            }
        }
        Scritta {
            testo: "VANTELLO"
            carattere: Stile.titolo(50)
            spaziatura: 8
            colore: Stile.oro
        }
        Scritta {
            testo: "PRESENTA"
            carattere: Stile.testo(18, "Bold")
            spaziatura: 7.5
            colore: schermo.crema
        }
    }

    // The title band and the logo.
    Rectangle {
        objectName: "fasciaTitolo"
        width: parent.width
        height: 0.42 * schermo.height
        opacity: schermo.regia?.titolo ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 600; easing.type: Easing.OutQuad } }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.8) }
            GradientStop { position: 0.5; color: Qt.rgba(0, 0, 0, 0.45) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    Logo {
        id: logo
        objectName: "logo"
        anchors.horizontalCenter: parent.horizontalCenter
        // Drops in from the top edge with a fade, and leaves the same way, on the kit's spring
        // (response 0.7 s, damping 0.7).
        Molla { id: arrivoLogo; meta: schermo.regia?.titolo ? 1 : 0; risposta: 0.7; smorzamento: 0.7 }
        y: -height + (0.07 * schermo.height + height) * arrivoLogo.valore
        opacity: Math.max(0, Math.min(1, arrivoLogo.valore))
        visible: opacity > 0
    }

    // The final black.
    Rectangle {
        id: neroFinale
        anchors.fill: parent
        color: "black"
        opacity: (schermo.regia?.nero ?? true) ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 280; easing.type: Easing.InQuad } }
    }

    // Skip.
    Rectangle {
        id: salta
        objectName: "salta"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 14
        width: etichetta.misura.width + 36
        height: 38
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.45)
        border.width: 1
        border.color: Qt.rgba(schermo.crema.r, schermo.crema.g, schermo.crema.b, 0.4)
        opacity: schermo.regia?.nero ? 0 : (premuto.pressed ? 0.82 : 1)
        TelaScritta {
            id: etichetta
            anchors.centerIn: parent
            width: misura.width
            height: misura.height
            testo: "Salta"
            carattere: Stile.testo(15, "Bold")
            spaziatura: 0.6
            colore: schermo.crema
        }
        MouseArea {
            id: premuto
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: schermo.regia?.chiudi()
        }
    }
}
