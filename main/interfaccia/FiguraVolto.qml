import QtQuick
import Brontavia.Interfaccia

// A face of the catalogue in a rimmed circle: the gold rim, or `bordo` when set.
Item {
    id: radice

    property string volto
    property real lato: 64
    // The rim's colour; the gold gradient when unset.
    property var bordo: undefined

    implicitWidth: lato
    implicitHeight: lato

    TelaImmagine {
        anchors.fill: parent
        anchors.margins: -margine
        margine: radice.lato * 0.2
        chiave: "volto:" + radice.volto
        cerchio: true
        bordo: Conti.bordoVolto(radice.lato)
        coloreBordo: radice.bordo !== undefined ? radice.bordo : "transparent"
        coloreOmbra: Qt.rgba(0, 0, 0, 0.5)
        raggioOmbra: radice.lato * 0.06
        spostamentoOmbra: Qt.point(0, radice.lato * 0.04)
    }
}
