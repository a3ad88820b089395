import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The event column at the home's left edge: the wheel with its free daily spin, the daily
// missions, the trophies and the career's win streak, one round card each. The cards are
// made once and follow the home's state, so their hover and breathing go on across
// changes of the profile; the wheel card reads the clock again every 20 seconds.
Column {
    id: radice

    /// The application state (an Applicazione) and the home's derived values (a StatoHome).
    required property QtObject app
    required property StatoHome stato
    property real spazio: 4

    spacing: spazio

    Timer {
        interval: 20000
        repeat: true
        running: true
        onTriggered: radice.stato.rileggiRuota()
    }

    EventoHome {
        objectName: "cartaRuota"
        anchors.horizontalCenter: parent.horizontalCenter
        titolo: "Ruota"
        targhetta: radice.stato.ruota.targhetta ?? ""
        colore: Qt.rgba(0.72, 0.14, 0.14, 1)
        acceso: radice.stato.ruota.acceso ?? false
        pallino: radice.stato.ruota.pallino ?? 0
        aiuto: radice.stato.ruota.aiuto ?? ""
        figura: RuotaPiccola { girando: radice.stato.ruota.acceso ?? false }
        onAzione: radice.app.mostraRuota = true
    }
    EventoHome {
        objectName: "cartaMissioni"
        anchors.horizontalCenter: parent.horizontalCenter
        titolo: "Missioni"
        targhetta: radice.stato.missioni.targhetta ?? ""
        colore: Qt.rgba(0.1, 0.56, 0.32, 1)
        acceso: radice.stato.missioni.acceso ?? false
        pallino: radice.stato.missioni.pallino ?? 0
        aiuto: radice.stato.missioni.aiuto ?? ""
        figura: SimboloHome {
            nome: "checklist"
            lato: 34
            colore: "white"
            caduta: 2
            alfaCaduta: 0.45
        }
        onAzione: radice.stato.apriPannello("missioni")
    }
    EventoHome {
        objectName: "cartaTrofei"
        anchors.horizontalCenter: parent.horizontalCenter
        titolo: "Trofei"
        targhetta: radice.stato.trofei.targhetta ?? ""
        colore: Qt.rgba(0.1, 0.4, 0.68, 1)
        acceso: radice.stato.trofei.acceso ?? false
        pallino: radice.stato.trofei.pallino ?? 0
        aiuto: radice.stato.trofei.aiuto ?? ""
        figura: IconaTrofeo { grado: 3; dimensione: 50 }
        onAzione: radice.stato.apriPannello("trofei")
    }
    EventoHome {
        objectName: "cartaSerie"
        anchors.horizontalCenter: parent.horizontalCenter
        titolo: "Serie"
        targhetta: radice.stato.serie.targhetta ?? ""
        colore: Qt.rgba(0.82, 0.36, 0.06, 1)
        acceso: radice.stato.serie.acceso ?? false
        pallino: 0
        aiuto: radice.stato.serie.aiuto ?? ""
        figura: Item {
            width: 46
            height: 46
            SimboloHome {
                anchors.centerIn: parent
                nome: "flame.fill"
                lato: 42
                colore: Qt.rgba(1, 0.95, 0.5, 1)
                coloreMezzo: Qt.rgba(1, 0.55, 0.1, 1)
                coloreBasso: Qt.rgba(0.85, 0.15, 0.05, 1)
                caduta: 2
            }
            TestoOmbra {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 7
                text: radice.stato.serie.fila ?? 0
                font: Stile.titolo(20)
                color: "white"
                ombra: Qt.rgba(0, 0, 0, 0.8)
                spostamento: 1.5
                dipinta: true
            }
        }
        onAzione: radice.stato.mostra("carriera")
    }
}
