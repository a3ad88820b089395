import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// One player's card in the player bar: portrait, name, rank and the balls that matter to
// that player. The card whose turn it is lights in the player's colour and carries the
// shot clock around the portrait. Player 1's card is the mirror image of player 0's.
Item {
    id: radice
    /// The match controller (a Gioco).
    required property QtObject gioco
    /// The match as the screens read it (a StatoPartita).
    required property QtObject stato
    required property int indice

    readonly property bool aDestra: indice === 1
    readonly property bool attiva: stato.turno === indice && !stato.finita
    readonly property string nome: gioco.impostazioni.nomi[indice] ?? ""
    readonly property color colore: indice === 0 ? Stile.oro : Qt.rgba(0.25, 0.62, 0.95, 1)
    readonly property int livello: ContiPartita.livelloScheda(indice, stato.dueGiocatori,
                                                              gioco.impostazioni.livelloProfilo,
                                                              gioco.impostazioni.livelloComputer)
    readonly property int gruppo: stato.gruppi[indice]

    width: 290
    height: riga.implicitHeight + 10

    // The lit look fades in over the plain one (0.25 s ease-out either way).
    FiguraPartita {
        x: -margine
        y: -margine
        width: parent.width + 2 * margine
        height: parent.height + 2 * margine
        margine: 16
        figura: "scheda"
        colore: radice.colore
        specchio: radice.aDestra
    }
    FiguraPartita {
        objectName: "luce"
        x: -margine
        y: -margine
        width: parent.width + 2 * margine
        height: parent.height + 2 * margine
        margine: 16
        figura: "scheda"
        acceso: true
        colore: radice.colore
        specchio: radice.aDestra
        opacity: radice.attiva ? 1 : 0
        // The standard ease-out curve (0, 0, 0.58, 1).
        Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.BezierSpline; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] } }
    }

    Row {
        id: riga
        x: 9
        y: 5
        width: 290 - 18
        spacing: 10
        layoutDirection: radice.aDestra ? Qt.RightToLeft : Qt.LeftToRight

        Item {
            width: 48
            height: 48
            anchors.verticalCenter: parent.verticalCenter
            Avatar {
                anchors.fill: parent
                nome: radice.nome
                attivo: radice.attiva
                colore: radice.colore
                volto: ContiPartita.volto(radice.indice, radice.nome, radice.gioco.impostazioni.voltoProfilo)
                livello: radice.livello
                aDestra: radice.aDestra
            }
            Loader {
                anchors.centerIn: parent
                active: radice.attiva
                sourceComponent: AnelloTempo { orologio: radice.gioco.orologio }
            }
        }

        Column {
            id: colonna
            anchors.verticalCenter: parent.verticalCenter
            width: 290 - 18 - 48 - 10
            spacing: radice.livello > 0 ? 1 : 4

            TestoOmbra {
                objectName: "nome"
                width: parent.width
                riempi: true
                horizontalAlignment: radice.aDestra ? Text.AlignRight : Text.AlignLeft
                text: radice.nome
                textFormat: Text.PlainText
                // Down to 0.7 of its 20 points: a face sized in pixels, since a text
                // shrinking to fit ignores the pixel minimum of a face in points.
                font: Stile.inPixel(Stile.titolo(20))
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 14
                elide: Text.ElideRight
                color: Stile.crema
                ombra: Qt.rgba(0, 0, 0, 0.7)
                spostamento: 1.5
            }
            Text {
                objectName: "grado"
                visible: radice.livello > 0
                width: parent.width
                horizontalAlignment: radice.aDestra ? Text.AlignRight : Text.AlignLeft
                text: ContiPartita.grado(radice.livello)
                font: ContiPartita.spaziato(Stile.testo(9.5, "Bold"), 1.1)
                color: radice.indice === 0 ? Stile.oro : Qt.rgba(0.5, 0.78, 1.0, 1)
            }
            Row {
                objectName: "palleScheda"
                anchors.left: radice.aDestra ? undefined : parent.left
                anchors.right: radice.aDestra ? parent.right : undefined
                anchors.leftMargin: radice.livello > 0 ? 5 : 0
                anchors.rightMargin: radice.livello > 0 ? 5 : 0
                layoutDirection: radice.aDestra ? Qt.RightToLeft : Qt.LeftToRight
                spacing: 2

                // Nine-ball: the ball to hit on the active card; else an empty square.
                Item {
                    visible: radice.stato.palla9
                    width: 21
                    height: 21
                    PallinaVera {
                        objectName: "bersaglio"
                        visible: radice.attiva && radice.stato.pallaBassa > 0
                        numero: radice.stato.pallaBassa
                        dimensione: 21
                        AnelloOro {}
                    }
                }
                // Eight-ball without a group: seven empty slots.
                Repeater {
                    model: !radice.stato.palla9 && radice.gruppo < 0 ? 7 : 0
                    Item {
                        width: 21
                        height: 21
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 1
                            radius: width / 2
                            gradient: Gradient {
                                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.16) }
                                GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0.05) }
                            }
                            border.color: Qt.rgba(1, 1, 1, 0.12)
                            border.width: 1
                        }
                    }
                }
                // Eight-ball with a group: its seven balls, then the black when it is due.
                Repeater {
                    model: !radice.stato.palla9 && radice.gruppo >= 0 ? 7 : 0
                    PallinaVera {
                        required property int index
                        numero: radice.gruppo === 0 ? index + 1 : index + 9
                        spenta: radice.stato.fuori[numero]
                        dimensione: 21
                    }
                }
                PallinaVera {
                    objectName: "nera"
                    visible: !radice.stato.palla9 && radice.gruppo >= 0 && radice.stato.suNera[radice.indice]
                    numero: 8
                    dimensione: 21
                    AnelloOro {}
                }
            }
        }
    }
}
