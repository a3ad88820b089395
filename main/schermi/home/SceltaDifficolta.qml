import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The difficulty chooser of a quick match: the game's rules, the question, the four
// levels and, below them, a two-player match in the same game instead. It starts
// nothing itself: `scegli(livello, nome, palla9)`, `inDue()` and `chiudi()` tell its
// caller.
PannelloGioco {
    id: radice

    /// The game it was opened for.
    property bool palla9: false
    readonly property var voci: [
        { nome: "Facile", livello: 0.12, descrizione: "Sbaglia spesso", colore: Qt.rgba(0.18, 0.72, 0.42, 1) },
        { nome: "Medio", livello: 0.45, descrizione: "Gioca bene i colpi semplici", colore: Qt.rgba(0.16, 0.55, 0.90, 1) },
        { nome: "Difficile", livello: 0.75, descrizione: "Mira precisa e posizione", colore: Qt.rgba(1.00, 0.55, 0.15, 1) },
        { nome: "Campione", livello: 1.0, descrizione: "Quasi perfetto", colore: Qt.rgba(0.88, 0.25, 0.20, 1) }
    ]

    signal scegli(real livello, string nome, bool palla9)
    signal inDue()

    titolo: palla9 ? "PALLA 9" : "PALLA 8"
    larghezza: 540
    altezza: 520

    Column {
        x: 30
        width: parent.width - 60
        spacing: 10
        topPadding: 6

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: radice.palla9 ? "Sempre la più bassa: vince chi imbuca la 9 · 30 secondi per tirare"
                                : "Piene e rigate, poi la nera · 30 secondi per tirare"
            font: Stile.testo(13, "Medium")
            color: Stile.alfa(Stile.crema, 0.8)
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Quanto è bravo il computer?"
            font: Stile.testo(15, "DemiBold")
            color: Stile.grigio
        }
        Repeater {
            model: radice.voci.length
            RigaDifficolta {
                required property int index
                objectName: "difficolta" + radice.voci[index].nome
                width: parent.width
                voce: radice.voci[index]
                stelle: index + 1
                onAzione: radice.scegli(radice.voci[index].livello, radice.voci[index].nome, radice.palla9)
            }
        }
        Item { width: 1; height: 2 }
        StileTasto {
            objectName: "inDue"
            anchors.horizontalCenter: parent.horizontalCenter
            width: implicitWidth
            height: implicitHeight
            onCliccato: {
                Suoni.tasto("avanti")
                radice.inDue()
            }
            Item {
                implicitWidth: rigaDue.implicitWidth + 28
                implicitHeight: rigaDue.implicitHeight + 14
                Row {
                    id: rigaDue
                    anchors.centerIn: parent
                    spacing: 7
                    SimboloHome {
                        anchors.verticalCenter: parent.verticalCenter
                        lato: 18
                        nome: "person.2.fill"
                        colore: Stile.oro
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Oppure giocate in due su questo computer"
                        font: Stile.testo(14, "Bold")
                        color: Stile.oro
                    }
                }
            }
        }
    }
}
