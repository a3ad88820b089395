import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The time-attack clock: minutes and seconds left over a progress bar of the time left,
// both red from 10 seconds down.
Column {
    id: radice
    /// The match's clock (an Orologio), fed with the time-attack time.
    required property QtObject orologio
    readonly property bool critico: ContiPartita.tempoCritico(orologio.secondi)

    spacing: 3

    // Minutes and seconds; the changed digits roll.
    CifreRotanti {
        objectName: "tempo"
        anchors.horizontalCenter: parent.horizontalCenter
        text: ContiPartita.tempoCorsa(radice.orologio.secondi)
        font: Stile.titolo(38)
        color: radice.critico ? Stile.rosso : Stile.crema
        ombra: Qt.rgba(0, 0, 0, 0.8)
        caduta: 2
    }
    BarraAvanzamento {
        objectName: "barraTempo"
        width: 190
        valore: radice.orologio.frazione
        colore: radice.critico ? Stile.rosso : Stile.oro
        altezza: 7
    }
}
