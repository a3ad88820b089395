import QtQuick
import Brontavia.Schermi

// A number whose changed digits roll to their new values: the old digit goes up and out
// of its line while the new one rises into it from below and the places that stay keep
// still, in 0.4 s on the ease-out curve. Digits stand at equal widths, so the places do
// not shift as they change. A hard shadow of `ombra` lies `caduta` points under the text.
Item {
    id: radice

    property string text
    property font font
    property color color
    property color ombra: Qt.rgba(0, 0, 0, 0.7)
    property real caduta: 1.5
    /// A roll is under way.
    readonly property bool rotola: rullo.running

    // Each place with its old and new character; at rest both are the same.
    property var posti: ContiPartita.caselle(text, text)
    property string mostrato
    property real avanzamento: 1

    implicitWidth: fila.width
    implicitHeight: misura.height

    FontMetrics {
        id: misura
        font: radice.font
    }
    // The widest digit: every digit stands in a place this wide.
    readonly property real cifra: {
        let w = 0
        for (let d = 0; d <= 9; ++d) w = Math.max(w, misura.advanceWidth(String(d)))
        return w
    }
    function larghezza(c) {
        if (c === "") return 0
        return c >= "0" && c <= "9" ? cifra : misura.advanceWidth(c)
    }

    Component.onCompleted: mostrato = text
    onTextChanged: {
        if (mostrato === text) return
        posti = ContiPartita.caselle(mostrato, text)
        mostrato = text
        rullo.restart()
    }
    NumberAnimation {
        id: rullo
        target: radice
        property: "avanzamento"
        from: 0
        to: 1
        duration: ContiPartita.durataCifre
        onFinished: radice.posti = ContiPartita.caselle(radice.text, radice.text)
    }

    // One character with its shadow, centred in its place.
    component Carattere: Item {
        id: carattere
        property string testo
        property font tipo
        property color colore
        property color ombra
        property real caduta
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: carattere.caduta
            text: carattere.testo
            textFormat: Text.PlainText
            font: carattere.tipo
            color: carattere.ombra
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: carattere.testo
            textFormat: Text.PlainText
            font: carattere.tipo
            color: carattere.colore
        }
    }

    Row {
        id: fila
        Repeater {
            model: radice.posti
            Item {
                id: posto
                required property var modelData
                readonly property bool cambia: modelData.prima !== modelData.dopo
                readonly property real curva: cambia ? ContiPartita.uscitaMorbida(radice.avanzamento) : 1
                readonly property point corsa: ContiPartita.rullo(cambia ? radice.avanzamento : 1, height)
                width: radice.larghezza(modelData.prima)
                       + (radice.larghezza(modelData.dopo) - radice.larghezza(modelData.prima)) * curva
                height: misura.height
                clip: cambia

                Carattere {
                    visible: posto.cambia
                    width: posto.width
                    height: posto.height
                    tipo: radice.font
                    colore: radice.color
                    ombra: radice.ombra
                    caduta: radice.caduta
                    testo: posto.modelData.prima
                    y: posto.corsa.x
                    opacity: 1 - posto.curva
                }
                Carattere {
                    width: posto.width
                    height: posto.height
                    tipo: radice.font
                    colore: radice.color
                    ombra: radice.ombra
                    caduta: radice.caduta
                    testo: posto.modelData.dopo
                    y: posto.cambia ? posto.corsa.y : 0
                    opacity: posto.cambia ? posto.curva : 1
                }
            }
        }
    }
}
