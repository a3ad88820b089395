import QtQuick
import QtQuick.Controls
import Brontavia.Interfaccia

// The game's drop-down choice: a dark field edged in gold with the chosen entry and a
// chevron; a click opens the list of `voci` under the field (over it when there is more
// room above), on a dark panel edged in gold, never beyond `area` (the item it must stay
// inside, the window by default). A longer list scrolls, by the wheel too. It shows
// `indice` as given and asks for a choice through `scelto`; disabled, it is dimmed and
// takes no click. The list's rows are named after the field: objectName + "Voce" + index.
Item {
    id: radice

    property var voci: []
    property int indice: -1
    property font carattere: Stile.testo(15)
    /// The item the open list stays inside.
    property Item area: null
    readonly property bool aperta: elenco.opened

    signal scelto(int indice)

    implicitWidth: 170
    implicitHeight: 32
    opacity: enabled ? 1 : 0.45

    readonly property real altezzaRiga: 30

    StileTasto {
        id: campo
        objectName: radice.objectName + "Campo"
        anchors.fill: parent
        raggio: 10
        onCliccato: elenco.open()

        Rectangle {
            anchors.fill: parent
            radius: 10
            color: Qt.rgba(0, 0, 0, 0.4)
            border.color: Stile.alfa(Stile.oro, campo.sopra || elenco.opened ? 0.9 : 0.55)
            border.width: 1

            Text {
                anchors.left: parent.left
                anchors.right: freccia.left
                anchors.leftMargin: 12
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                text: radice.indice >= 0 && radice.indice < radice.voci.length ? radice.voci[radice.indice] : ""
                font: radice.carattere
                color: Stile.crema
                elide: Text.ElideRight
            }
            Simbolo {
                id: freccia
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 11
                height: 11
                rotation: elenco.opened ? 90 : -90
                nome: "chevron.left"
                colore: Stile.oro
                spessore: 0.2
            }
        }
    }

    Popup {
        id: elenco
        objectName: radice.objectName + "Elenco"
        // Room under and over the field, inside the area, measured as the list opens
        // (a position is not a binding).
        property real sotto: 0
        property real sopra: 0
        onAboutToShow: {
            const dentro = radice.area ?? radice.Window.contentItem
            if (!dentro) return
            sotto = dentro.height - radice.mapToItem(dentro, 0, radice.height).y - 10
            sopra = radice.mapToItem(dentro, 0, 0).y - 10
        }
        // The chosen entry in sight, once the list has its height.
        onOpened: contentItem.positionViewAtIndex(Math.max(0, radice.indice), ListView.Contain)
        readonly property real piena: radice.voci.length * radice.altezzaRiga + topPadding + bottomPadding
        readonly property bool giu: piena <= sotto - 4 || sotto >= sopra
        width: radice.width
        height: Math.max(radice.altezzaRiga + topPadding + bottomPadding, Math.min(piena, (giu ? sotto : sopra) - 4))
        x: 0
        y: giu ? radice.height + 4 : -height - 4
        padding: 4
        modal: false
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        background: Rectangle {
            radius: 10
            color: Qt.rgba(0.06, 0.09, 0.12, 0.98)
            border.color: Stile.alfa(Stile.oro, 0.7)
            border.width: 1
        }

        contentItem: ListView {
            clip: true
            model: radice.voci
            boundsBehavior: Flickable.StopAtBounds
            currentIndex: radice.indice
            delegate: Item {
                id: riga
                required property int index
                required property string modelData
                readonly property bool sopra: presa.containsMouse
                objectName: radice.objectName + "Voce" + index
                width: ListView.view.width
                height: radice.altezzaRiga
                MouseArea {
                    id: presa
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        const scelta = riga.index
                        elenco.close()
                        if (scelta !== radice.indice) radice.scelto(scelta)
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 7
                    color: riga.sopra ? Qt.rgba(1, 1, 1, 0.1) : "transparent"
                    Simbolo {
                        id: spunta
                        anchors.left: parent.left
                        anchors.leftMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12
                        height: 12
                        visible: riga.index === radice.indice
                        nome: "checkmark"
                        colore: Stile.oro
                        spessore: 0.2
                    }
                    Text {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: 26
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: riga.modelData
                        font: radice.carattere
                        color: riga.index === radice.indice ? Stile.oro : Stile.crema
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
