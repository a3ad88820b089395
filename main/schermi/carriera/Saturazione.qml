import QtQuick

// `sorgente` (an item beside it, of the same parent) shown with its colours washed to
// `saturazione`, `margine` points of its surroundings included (shadows and glows).
// The item itself is hidden while the wash is shown.
ShaderEffect {
    id: effetto

    required property Item sorgente
    property real saturazione: 1
    property real margine: 30

    x: sorgente.x - margine
    y: sorgente.y - margine
    width: sorgente.width + 2 * margine
    height: sorgente.height + 2 * margine

    property var source: ShaderEffectSource {
        sourceItem: effetto.sorgente
        sourceRect: Qt.rect(-effetto.margine, -effetto.margine, effetto.width, effetto.height)
        hideSource: effetto.visible
    }
    fragmentShader: "qrc:/brontavia/saturazione.frag.qsb"
}
