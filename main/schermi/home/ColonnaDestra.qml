import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The right column of the home: the cue card, the prize-road card and the collection
// card, `spazio` points apart.
Column {
    id: radice

    required property QtObject app
    required property StatoHome stato
    property real spazio: 14

    spacing: spazio

    SchedaSteccaHome { objectName: "schedaStecca"; app: radice.app; stato: radice.stato }
    SchedaStradaHome { objectName: "schedaStrada"; app: radice.app; stato: radice.stato }
    SchedaCollezioneHome { objectName: "schedaCollezione"; app: radice.app; stato: radice.stato }
}
