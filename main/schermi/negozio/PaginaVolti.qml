import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The faces of the collection in five groups by how they are obtained, under the
// player's level and rank.
Column {
    id: radice

    required property QtObject app
    readonly property var dati: ContiNegozio.volti(app, app.profilo)

    spacing: 18

    Text {
        objectName: "riga"
        width: radice.width
        wrapMode: Text.WordWrap
        text: radice.dati.riga ?? ""
        font: Stile.testo(13, "DemiBold")
        color: Stile.alfa(Stile.crema, 0.8)
    }
    Repeater {
        model: radice.dati.gruppi ?? []
        Column {
            id: gruppo
            required property var modelData
            width: radice.width
            spacing: 10
            TitoloGruppo { titolo: gruppo.modelData.titolo; sotto: gruppo.modelData.sotto }
            GrigliaNegozio {
                id: griglia
                minima: 150
                spazio: 14
                rowSpacing: 14
                Repeater {
                    model: gruppo.modelData.volti
                    SchedaVolto {
                        required property var modelData
                        objectName: "volto-" + modelData.id
                        width: griglia.larghezzaCella
                        app: radice.app
                        volto: modelData
                    }
                }
            }
        }
    }
}
