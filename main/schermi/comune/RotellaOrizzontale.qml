import QtQuick

// Lets the vertical mouse wheel move a horizontal list: declared inside the Flickable it
// serves (`lista`), it takes the wheel's turns (and a touchpad's vertical strokes) before
// the Flickable, which answers only horizontal ones. A horizontal stroke still goes to
// the Flickable itself.
WheelHandler {
    id: rotella

    /// The list it moves.
    required property Flickable lista

    orientation: Qt.Vertical
    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
    target: null
    enabled: lista !== null && lista.contentWidth > lista.width

    onWheel: (evento) => {
        const l = rotella.lista
        // A notch (120) moves as far as a flick of the list does: a third of its width,
        // no less than 120 points.
        const passo = evento.pixelDelta.y !== 0 ? evento.pixelDelta.y
                                                : evento.angleDelta.y / 120 * Math.max(120, l.width / 3)
        const inizio = l.originX - l.leftMargin
        const fine = l.originX + l.contentWidth + l.rightMargin - l.width
        l.contentX = Math.max(inizio, Math.min(fine, l.contentX - passo))
        evento.accepted = true
    }
}
