import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The career: the ten halls side by side in a row that scrolls across, opened on the hall
// of the player's next level, under a header with the way home and the coins.
Item {
    id: radice

    required property QtObject app
    /// Whether the screen draws the menus' live table under its darkening itself; the
    /// window's root view shows one of its own beneath the hall screens.
    property bool tavoloProprio: true

    SfondoSala {
        anchors.fill: parent
        conTavolo: radice.tavoloProprio
    }

    /// Every hall's card is made, not only those in view (see the row below).
    property bool tutte: false
    // The cards out of view are made once the entrance (300 ms) has played.
    Timer {
        interval: 500
        running: true
        onTriggered: radice.tutte = true
    }

    Scalato {
        anchors.fill: parent

        Column {
            width: parent.width
            height: parent.height
            spacing: 0

            Item {
                width: parent.width
                height: 34 + Math.max(indietro.height, titolo.height, monete.height) + 10
                StileTasto {
                    id: indietro
                    objectName: "indietro"
                    x: 28
                    y: 34 + (titolo.height - height) / 2
                    width: implicitWidth
                    height: implicitHeight
                    onCliccato: {
                        Suoni.tasto("indietro")
                        ContiCarriera.vai(radice.app, "home")
                    }
                    Row {
                        spacing: 6
                        Simbolo {
                            anchors.verticalCenter: parent.verticalCenter
                            lato: 15
                            nome: "chevron.left"
                            colore: Stile.crema
                        }
                        Text {
                            text: "Indietro"
                            font: Stile.titolo(20)
                            color: Stile.crema
                        }
                    }
                }
                TitoloOro {
                    id: titolo
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 34
                    testo: "Carriera"
                    dimensione: 46
                }
                BarraMonete {
                    id: monete
                    anchors.right: parent.right
                    anchors.rightMargin: 28
                    y: 34 + (titolo.height - height) / 2
                    monete: radice.app.profilo.monete ?? 0
                }
            }

            Flickable {
                id: sale
                objectName: "sale"
                width: parent.width
                height: riga.height
                // Worked out rather than read from the row, which lays out later.
                readonly property int numero: ContiCarriera.numeroSale()
                contentWidth: 56 + numero * 280 + (numero - 1) * 18
                contentHeight: riga.height
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: false
                RotellaOrizzontale { lista: sale }

                Row {
                    id: riga
                    padding: 0
                    leftPadding: 28
                    rightPadding: 28
                    topPadding: 20
                    bottomPadding: 20
                    spacing: 18
                    Repeater {
                        id: schede
                        model: sale.numero
                        // Each card is some fifty painted pictures and texts: those in the
                        // row's view are made with the screen, the rest a little later, one
                        // frame's spare time at a time, so that the entrance does not wait
                        // for cards nobody sees yet.
                        Item {
                            id: posto
                            required property int index
                            // Worked out, not read: the row lays its cards out later.
                            readonly property real sinistra: 28 + index * 298
                            readonly property bool inVista: sinistra + 280 + 40 > sale.contentX
                                                            && sinistra - 40 < sale.contentX + sale.width
                            readonly property bool voluta: inVista || radice.tutte
                            onVolutaChanged: if (voluta) scheda.active = true
                            Component.onCompleted: if (voluta) scheda.active = true
                            anchors.verticalCenter: parent.verticalCenter
                            width: 280
                            height: scheda.item ? scheda.item.height : 0
                            // A card out of the row's view (its shadow included) draws
                            // nothing.
                            opacity: inVista ? 1 : 0
                            Loader {
                                id: scheda
                                active: false
                                asynchronous: radice.tutte
                                sourceComponent: SchedaSala {
                                    app: radice.app
                                    indice: posto.index
                                }
                            }
                        }
                    }
                }

                // A scroll bar under the row, shown while the row overflows.
                Rectangle {
                    visible: sale.contentWidth > sale.width
                    parent: sale
                    y: sale.height - 6
                    x: sale.visibleArea.xPosition * sale.width + 28
                    width: sale.visibleArea.widthRatio * (sale.width - 56)
                    height: 4
                    radius: 2
                    color: Qt.rgba(1, 1, 1, 0.3)
                }

                // Centred once, as soon as the row has its width.
                property bool centrata: false
                onWidthChanged: if (!centrata && width > 0) {
                    centrata = true
                    centra(ContiCarriera.salaIniziale(radice.app))
                }

                /// Centres the card of hall `i`, as near as the row allows.
                function centra(i) {
                    // The cards are 280 wide, 18 apart, after a margin of 28.
                    const voluto = 28 + i * (280 + 18) + 280 / 2 - width / 2
                    contentX = Math.max(0, Math.min(voluto, contentWidth - width))
                }
            }
        }
    }

    // The row is centred once, when the screen comes on screen, and never moved again while it stays.
}
