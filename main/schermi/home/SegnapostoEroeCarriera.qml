import QtQuick
import QtQuick.Controls
import Brontavia.Interfaccia
import Brontavia.Schermi

// The career card heading the home's middle column, 700 × 340: the hall of the player's
// next career level, that level's place and opponent, the stake and the prize, a "GIOCA"
// that starts the level at once and a way to all the halls; a click anywhere else opens
// the career screen. It stands until the career screens' own card takes its place.
Item {
    id: radice

    required property QtObject app
    required property StatoHome stato
    readonly property var carriera: stato.carriera
    readonly property color panno: Stile.coloreTema(carriera.tema ?? 0)
    readonly property bool sopra: tasto.sopra || gioca.sopra
    property real vicino: sopra ? 1 : 0
    Behavior on vicino { NumberAnimation { duration: 300; easing.type: Easing.OutBack; easing.overshoot: 0.6 } }

    implicitWidth: 700
    implicitHeight: 340
    scale: 1 + 0.015 * vicino

    StileTasto {
        id: tasto
        anchors.fill: parent
        raggio: 22
        onCliccato: {
            Suoni.tasto("normale")
            radice.stato.mostra("carriera")
        }

        Item {
            implicitWidth: 700
            implicitHeight: 340
            anchors.fill: parent

            FondoScheda {
                anchors.fill: parent
                colore: radice.panno
                sopra: radice.sopra
            }
            // The hall's cloth seen from above, fading towards the text.
            Rectangle {
                anchors.fill: parent
                anchors.margins: 2
                radius: 20
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.88) }
                    GradientStop { position: 0.42; color: Qt.rgba(0, 0, 0, 0.55) }
                    GradientStop { position: 0.8; color: Qt.rgba(0, 0, 0, 0.05) }
                }
            }
            PallinaVera {
                x: 520
                y: 70
                numero: 8
                dimensione: 120
                rotation: -8
            }
            PallinaVera {
                x: 470
                y: 170
                numero: (radice.carriera.indiceSala ?? 0) + 1
                dimensione: 74
            }
        }
    }
    // The buttons lie over the card, which takes every other click.
    Column {
        x: 34
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        EtichettaScheda {
            testo: "CARRIERA · SALA " + ((radice.carriera.indiceSala ?? 0) + 1) + " DI 10"
            colore: Stile.oro
        }
        TitoloOro {
            objectName: "nomeSala"
            testo: radice.carriera.sala ?? ""
            dimensione: 46
        }
        Row {
            spacing: 6
            Repeater {
                model: 5
                Rectangle {
                    required property int index
                    width: 34
                    height: 8
                    radius: 4
                    color: index < (radice.carriera.passo ?? 0) ? Stile.oro
                         : index === (radice.carriera.passo ?? 0) ? Stile.crema : Qt.rgba(1, 1, 1, 0.18)
                }
            }
        }
        Text {
            text: "Livello " + ((radice.carriera.livello ?? 0) + 1) + " di 50 · contro " + (radice.carriera.avversario ?? "")
            font: Stile.testo(15, "DemiBold")
            color: Stile.alfa(Stile.crema, 0.85)
        }
        Row {
            spacing: 10
            GettoneHome { titolo: "POSTA"; valore: radice.carriera.posta ?? ""; colore: Stile.crema }
            GettoneHome { titolo: "PREMIO"; valore: radice.carriera.premio ?? ""; colore: Stile.oro }
        }
        Item { width: 1; height: 4 }
        Row {
            spacing: 14
            PulsanteCapsula {
                id: gioca
                objectName: "giocaCarriera"
                readonly property bool sopra: false
                testo: "GIOCA"
                larghezza: 200
                altezza: 52
                pulsa: true
                onAzione: {
                    Suoni.tasto("avanti")
                    radice.app.giocaCarriera(radice.carriera.livello ?? 0)
                }
            }
            StileTasto {
                objectName: "tutteLeSale"
                anchors.verticalCenter: parent.verticalCenter
                width: implicitWidth
                height: implicitHeight
                onCliccato: {
                    Suoni.tasto("normale")
                    radice.stato.mostra("carriera")
                }
                Text {
                    text: "Tutte le sale"
                    font: Stile.testo(15, "Bold")
                    color: Stile.oro
                    padding: 6
                }
            }
        }
    }
}
