import QtQml
import QtQuick
import Brontavia.Interfaccia

// A number that follows `meta` on a spring of response `risposta` seconds and damping
// fraction `smorzamento` (below 1 it swings past and back). It starts at rest on its
// first `meta`; every later change sets off from where the value stands then. `vai`
// sets it off between two values of the caller's choice. Time comes from the animation
// driver, so a test that steps it steps the spring.
QtObject {
    id: radice

    property real meta: 0
    property real risposta: 0.45
    property real smorzamento: 1
    /// The value, on its way or at rest.
    readonly property real valore: corsa.running
        ? da + (a - da) * Conti.molla(tempo, risposta, smorzamento)
        : a
    readonly property bool inCorsa: corsa.running
    /// The spring has come to rest after a movement.
    signal ferma()

    property real da: 0
    property real a: 0
    property real tempo: 0
    property bool pronto: false
    // Setting off again stops the running movement first: that is no rest.
    property bool riparte: false

    function vai(partenza, arrivo) {
        da = partenza
        a = arrivo
        riparte = true
        corsa.restart()
        riparte = false
    }

    onMetaChanged: if (pronto) vai(valore, meta)
    Component.onCompleted: {
        if (!corsa.running) a = meta
        pronto = true
    }

    readonly property NumberAnimation corsa: NumberAnimation {
        target: radice
        property: "tempo"
        from: 0
        to: Conti.durataMolla(radice.risposta, radice.smorzamento) / 1000
        duration: Conti.durataMolla(radice.risposta, radice.smorzamento)
        onStopped: if (!radice.riparte) radice.ferma()
    }
}
