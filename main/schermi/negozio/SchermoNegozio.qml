import QtQuick
import QtQuick.Controls
import Brontavia.Interfaccia
import Brontavia.Schermi

// The shop: the gold title, the header with the way back, the promo-code link and the
// diamond and coin counters, the column of the seven departments and, beside it, the
// chosen department's title, line and page in a scroll view. The promo window lies over
// everything when asked for.
Item {
    id: radice

    required property QtObject app
    /// Whether the screen draws the menus' live table under its darkening itself; the
    /// window's root view shows one of its own beneath the hall screens.
    property bool tavoloProprio: true
    property int reparto: ContiNegozio.repartoIniziale()
    property bool promo: ContiNegozio.promoIniziale()
    readonly property var reparti: ContiNegozio.reparti()
    // Moved every second so that the "GRATIS" badge follows the clock as well as the profile.
    property int battito: 0
    readonly property bool regaloPronto: battito >= 0 && ContiNegozio.attesaRegalo(app, app.profilo) === 0
    readonly property var pagine: [paginaOfferte, paginaScrigni, paginaStecche, paginaVolti, paginaPanni, paginaMonete,
                                   paginaDiamanti]

    function scegli(r) {
        Suoni.tasto("scheda")
        radice.reparto = r
    }

    Component.onCompleted: {
        const r = ContiNegozio.prendiReparto(app)
        if (r >= 0) radice.reparto = r
    }

    Timer { interval: 1000; running: true; repeat: true; onTriggered: radice.battito++ }

    SfondoSala { anchors.fill: parent; tinta: Qt.rgba(0.28, 0.15, 0.07, 1); conTavolo: radice.tavoloProprio; velo: 0.5 }

    Scalato {
        id: tela
        anchors.fill: parent

        Item {
            width: parent.width
            height: parent.height

            // The title row.
            Item {
                id: titolo
                x: 28
                y: 34
                width: parent.width - 56
                height: Math.max(titoloOro.height, testata.height)
                TitoloOro {
                    id: titoloOro
                    anchors.centerIn: parent
                    testo: "NEGOZIO"
                    dimensione: 44
                }
                Row {
                    id: testata
                    objectName: "testata"
                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10

                    StileTasto {
                        objectName: "indietro"
                        anchors.verticalCenter: parent.verticalCenter
                        width: indietro.implicitWidth + 28
                        height: indietro.implicitHeight + 14
                        raggio: height / 2
                        onCliccato: {
                            Suoni.tasto("indietro")
                            ContiCarriera.vai(radice.app, "home")
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: height / 2
                            color: Qt.rgba(0, 0, 0, 0.4)
                            Row {
                                id: indietro
                                anchors.centerIn: parent
                                spacing: 6
                                TelaSimbolo {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 16; height: 16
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
                    }
                    StileTasto {
                        id: linkPromo
                        objectName: "linkPromo"
                        anchors.verticalCenter: parent.verticalCenter
                        width: etichettaPromo.implicitWidth + 28
                        height: etichettaPromo.implicitHeight + 14
                        raggio: height / 2
                        onCliccato: {
                            Suoni.tasto("avanti")
                            radice.promo = true
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: height / 2
                            gradient: Gradient {
                                GradientStop { position: 0; color: Qt.rgba(1, 0.9, 0.55, 1) }
                                GradientStop { position: 1; color: Stile.oro }
                            }
                            border.width: 1
                            border.color: Qt.rgba(1, 1, 1, 0.5)
                            Row {
                                id: etichettaPromo
                                anchors.centerIn: parent
                                spacing: 6
                                TelaSimbolo {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 20; height: 20
                                    nome: "ticket.fill"
                                    colore: Stile.inchiostro
                                }
                                Text {
                                    text: "Codice promo"
                                    font: Stile.titolo(20)
                                    color: Stile.inchiostro
                                }
                            }
                        }
                        ToolTip.visible: sopra
                        ToolTip.delay: 600
                        ToolTip.text: "Hai un codice promo? Usalo qui"
                    }
                    Item {
                        width: testata.width - x - contatori.width
                        height: 1
                    }
                    Row {
                        id: contatori
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        StileTasto {
                            objectName: "diamanti"
                            width: barraDiamanti.width
                            height: barraDiamanti.height
                            onCliccato: radice.scegli(6)
                            BarraDiamanti { id: barraDiamanti; diamanti: radice.app.profilo.diamanti ?? 0 }
                        }
                        StileTasto {
                            objectName: "monete"
                            width: barraMonete.width
                            height: barraMonete.height
                            onCliccato: radice.scegli(5)
                            BarraMonete { id: barraMonete; monete: radice.app.profilo.monete ?? 0 }
                        }
                    }
                }
            }

            // The body: the departments and the page.
            Item {
                id: corpo
                x: 26
                y: titolo.y + titolo.height + 14
                width: parent.width - 52
                height: parent.height - y

                Column {
                    id: colonna
                    width: 196
                    spacing: 9
                    Repeater {
                        model: 7
                        VoceReparto {
                            required property int index
                            objectName: "reparto" + index
                            reparto: index
                            scelto: radice.reparto === index
                            avviso: index === 0 && radice.regaloPronto ? "GRATIS" : undefined
                            onAzione: radice.scegli(index)
                        }
                    }
                }

                Column {
                    id: colonnaPagina
                    x: colonna.width + 18
                    width: corpo.width - x
                    height: corpo.height
                    spacing: 10

                    Row {
                        id: testataPagina
                        width: parent.width
                        spacing: 12
                        TestoOmbra {
                            id: nomeReparto
                            objectName: "nomeReparto"
                            text: radice.reparti[radice.reparto].nome.toUpperCase()
                            font: Stile.titolo(34)
                            color: Stile.oro
                            ombra: Qt.rgba(0, 0, 0, 0.8)
                        }
                        Text {
                            id: sottoReparto
                            objectName: "sottoReparto"
                            y: nomeReparto.height * 0.78 - height * 0.78
                            text: radice.reparti[radice.reparto].sotto
                            font: Stile.testo(14, "Medium")
                            color: Stile.alfa(Stile.crema, 0.75)
                        }
                        Rectangle {
                            y: sottoReparto.y + sottoReparto.height * 0.55
                            width: Math.max(0, testataPagina.width - nomeReparto.width - sottoReparto.width - 24)
                            height: 2
                            gradient: Gradient {
                                orientation: Gradient.Horizontal
                                GradientStop { position: 0; color: Stile.alfa(Stile.oro, 0.7) }
                                GradientStop { position: 1; color: "transparent" }
                            }
                        }
                    }

                    Flickable {
                        id: pagina
                        objectName: "pagina"
                        width: parent.width
                        height: parent.height - testataPagina.height - parent.spacing
                        contentWidth: width
                        contentHeight: caricatore.height + 26
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

                        Loader {
                            id: caricatore
                            objectName: "caricatore"
                            x: 4
                            y: 6
                            width: pagina.width - 8 - 10
                            sourceComponent: radice.pagine[radice.reparto]
                            onLoaded: pagina.contentY = 0
                        }
                    }
                }
            }
        }
    }

    Component { id: paginaOfferte; PaginaOfferte { app: radice.app } }
    Component { id: paginaScrigni; PaginaScrigni { app: radice.app } }
    Component { id: paginaStecche; PaginaStecche { app: radice.app } }
    Component { id: paginaVolti; PaginaVolti { app: radice.app } }
    Component {
        id: paginaPanni
        GrigliaNegozio {
            id: griglia
            minima: 300
            spazio: 16
            rowSpacing: 16
            Repeater {
                model: ContiNegozio.panni()
                SchedaPanno {
                    required property var modelData
                    objectName: "panno" + modelData
                    width: griglia.larghezzaCella
                    app: radice.app
                    indice: modelData
                }
            }
        }
    }
    Component { id: paginaMonete; PaginaMonete { app: radice.app } }
    Component { id: paginaDiamanti; PaginaDiamanti { app: radice.app } }

    // The promo window, over a veil that keeps every click from the shop.
    Item {
        id: velo
        objectName: "velo"
        anchors.fill: parent
        visible: opacity > 0
        opacity: radice.promo ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 180; easing.type: Easing.OutQuad } }
        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, 0.55)
        }
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: (rotella) => { rotella.accepted = true }
        }
        Scalato {
            anchors.fill: parent
            Loader {
                id: finestraPromo
                objectName: "finestraPromo"
                width: parent.width
                height: parent.height
                // Kept while the veil fades out, so that the window fades and shrinks
                // with it instead of vanishing at once.
                active: radice.promo || velo.opacity > 0
                scale: radice.promo ? 1 : 0.92
                Behavior on scale { NumberAnimation { duration: 180; easing.type: Easing.OutQuad } }
                sourceComponent: FinestraPromo {
                    app: radice.app
                    onChiudi: radice.promo = false
                }
            }
        }
    }
}
