import QtQuick
import Brontavia.Interfaccia

// A player's round portrait: the name's own colour with a face or the initials, the
// level badge from level 1, and the turning ring in the player's colour while it is that
// player's turn. `aDestra` mirrors the badge and turns the rim blue.
Item {
    id: radice

    property string nome
    property bool attivo: false
    property color colore: Stile.oro
    // The face's identifier; empty for none.
    property string volto
    property int livello: 0
    property bool aDestra: false

    implicitWidth: 48
    implicitHeight: 48

    TelaAnello {
        objectName: "anello"
        visible: radice.attivo
        anchors.centerIn: parent
        width: 58 + 2 * margine
        height: 58 + 2 * margine
        margine: 5
        colore: radice.colore
    }
    TelaAvatar {
        anchors.fill: parent
        anchors.margins: -margine
        margine: 10
        nome: radice.nome
        volto: radice.volto
        aDestra: radice.aDestra
        coloreOmbra: Qt.rgba(0, 0, 0, 0.5)
        raggioOmbra: 3
        spostamentoOmbra: Qt.point(0, 2)
    }
    BollinoLivello {
        objectName: "bollino"
        visible: radice.livello >= 1
        livello: radice.livello
        azzurro: radice.aDestra
        lato: 20
        x: radice.aDestra ? -7 : parent.width - width + 7
        y: parent.height - height + 4
    }
}
