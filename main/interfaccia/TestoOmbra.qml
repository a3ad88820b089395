import QtQuick
import Brontavia.Interfaccia

// A line of text over its hard shadow: a copy in `ombra`, `spostamento` points lower
// (none at 0). A text too wide for `larghezzaMassima` shrinks down to `restringi` of its
// size. With `riempi` the line takes the item's width, for its alignment, elision and a
// size that shrinks to fit. `dipinta` paints the line instead, as the kit's painted
// lettering is (its metrics, grey edges); a soft shadow as well (`raggioOmbra` above 0,
// in `coloreOmbra`), which a Text cannot cast, is only painted.
Item {
    id: radice

    property alias text: testo.text
    property alias font: testo.font
    property alias color: testo.color
    property alias textFormat: testo.textFormat
    property alias horizontalAlignment: testo.horizontalAlignment
    property alias elide: testo.elide
    property alias fontSizeMode: testo.fontSizeMode
    property alias minimumPixelSize: testo.minimumPixelSize
    readonly property alias truncated: testo.truncated
    property color ombra: Qt.rgba(0, 0, 0, 1)
    property real spostamento: 2
    property real restringi: 1
    property real larghezzaMassima: -1
    property bool riempi: false
    property real raggioOmbra: 0
    property color coloreOmbra: Qt.rgba(0, 0, 0, 0.6)

    property bool dipinta: false
    implicitWidth: aPennello && dipinto.item ? dipinto.item.misura.width : testo.implicitWidth
    implicitHeight: aPennello && dipinto.item ? dipinto.item.misura.height : testo.implicitHeight
    // A text too wide for `larghezzaMassima` shrinks down to `restringi` of its size.
    readonly property real riduzione: larghezzaMassima > 0 && testo.implicitWidth > larghezzaMassima
                                      ? Math.max(restringi, larghezzaMassima / testo.implicitWidth) : 1

    readonly property bool aPennello: dipinta || raggioOmbra > 0
    Text {
        visible: !radice.aPennello && radice.spostamento > 0
        anchors.centerIn: parent
        anchors.verticalCenterOffset: radice.spostamento
        width: testo.width
        text: testo.text
        font: testo.font
        textFormat: testo.textFormat
        horizontalAlignment: testo.horizontalAlignment
        elide: testo.elide
        fontSizeMode: testo.fontSizeMode
        minimumPixelSize: testo.minimumPixelSize
        color: radice.ombra
        scale: radice.riduzione
    }
    Text {
        id: testo
        visible: !radice.aPennello
        anchors.centerIn: parent
        width: radice.riempi ? radice.width : implicitWidth
        scale: radice.riduzione
    }

    Loader {
        id: dipinto
        anchors.fill: parent
        active: radice.aPennello
        sourceComponent: Item {
            readonly property size misura: scritta.misura
            TelaScritta {
                visible: radice.spostamento > 0
                x: -margine
                y: -margine + radice.spostamento
                width: radice.width + 2 * margine
                height: radice.height + 2 * margine
                margine: 4
                testo: radice.text
                carattere: radice.font
                colore: radice.ombra
            }
            TelaScritta {
                id: scritta
                anchors.fill: parent
                anchors.margins: -margine
                margine: Math.max(4, radice.raggioOmbra * 2)
                testo: radice.text
                carattere: radice.font
                colore: radice.color
                coloreOmbra: radice.coloreOmbra
                raggioOmbra: radice.raggioOmbra
            }
        }
    }
}
