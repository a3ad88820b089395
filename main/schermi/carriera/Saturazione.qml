import QtQuick

// `sorgente` (an item beside it) drawn with its colours washed to `saturazione` while this
// is visible: the item is drawn into a layer of its own and the layer through the wash.
// (A separate texture of the item, hidden under a sibling effect, made Qt Quick 6.4 reach
// into the window after it had gone when the screen was torn down.)
Item {
    id: lavaggio

    required property Item sorgente
    property real saturazione: 1

    Binding {
        target: lavaggio.sorgente
        property: "layer.enabled"
        value: lavaggio.visible
    }
    Binding {
        target: lavaggio.sorgente
        property: "layer.effect"
        value: effetto
    }
    Component {
        id: effetto
        ShaderEffect {
            property real saturazione: lavaggio.saturazione
            fragmentShader: "qrc:/brontavia/saturazione.frag.qsb"
        }
    }
}
