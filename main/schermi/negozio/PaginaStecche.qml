import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The cues of the collection in five groups by how they are obtained.
Column {
    id: radice

    required property QtObject app
    readonly property var dati: ContiNegozio.stecche(app, app.profilo)

    spacing: 18

    Text {
        objectName: "riassunto"
        text: radice.dati.riassunto ?? ""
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
                minima: 300
                spazio: 16
                rowSpacing: 16
                Repeater {
                    model: gruppo.modelData.stecche
                    SchedaStecca {
                        required property var modelData
                        objectName: "stecca-" + modelData.id
                        width: griglia.larghezzaCella
                        app: radice.app
                        stecca: modelData
                    }
                }
            }
        }
    }
}
