import QtQuick
import QtQuick.Controls
import Brontavia.Interfaccia
import Brontavia.Schermi

// The card-payment window: the payment page under a bar with its site, a spinner while it
// loads, the way to go on in the browser and the close button. It ends through the
// application state only: the page's return, the browser or the close button. An address
// that is not https to the configured payment hosts is never shown: it is refused with a
// notice and the purchase is dropped.
Item {
    id: radice

    required property QtObject app
    property url indirizzo
    readonly property bool ammesso: app.paginaAmmessa(indirizzo)

    anchors.fill: parent

    function rifiuta() {
        radice.app.avviso = ContiNegozio.avvisoPagina()
        radice.app.paginaPagamento(false)
    }

    // Not while the root view is still building the window.
    Component.onCompleted: if (!ammesso) Qt.callLater(rifiuta)

    // The backdrop keeps every click from the screens below and does nothing with it.
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.72)
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: (rotella) => { rotella.accepted = true }
        }
    }

    Scalato {
        anchors.fill: parent
        Item {
            width: parent.width
            height: parent.height

            Item {
                id: pannello
                objectName: "pannello"
                width: 860
                height: 660
                anchors.centerIn: parent

                TelaCartaNegozio {
                    anchors.fill: parent
                    anchors.margins: -margine
                    margine: 60
                    raggio: 22
                    fondo: "white"
                    coloreOmbra: Qt.rgba(0, 0, 0, 0.7)
                    raggioOmbra: 30
                    spostamentoOmbra: Qt.point(0, 12)
                }
                // The bar and the page, cut to the rounded panel (a clip would cut to
                // its square bounds).
                Rectangle {
                    id: ritaglio
                    anchors.fill: parent
                    radius: 22
                    color: "white"
                    clip: true
                    layer.enabled: true
                    layer.effect: ShaderEffect {
                        objectName: "angoliPagina"
                        property size dimensione: Qt.size(width, height)
                        property real raggio: 22
                        fragmentShader: "qrc:/brontavia/angoli.frag.qsb"
                    }
                    Rectangle {
                        id: barra
                        objectName: "barra"
                        width: parent.width
                        height: 54
                        color: Qt.rgba(0.06, 0.20, 0.34, 1)
                        Row {
                            x: 18
                            height: parent.height
                            spacing: 10
                            TelaSimbolo {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 14; height: 14
                                nome: "lock.fill"
                                colore: Qt.rgba(0.45, 0.85, 0.50, 1)
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "PAGAMENTO SICURO"
                                font: Stile.titolo(20)
                                color: Stile.crema
                            }
                            Text {
                                objectName: "sito"
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, 300)
                                elide: Text.ElideRight
                                text: pagina.item ? pagina.item.sito : ContiNegozio.ospiteCassa()
                                font: Stile.testo(13, "Medium")
                                color: Stile.alfa(Stile.crema, 0.65)
                            }
                            RotellaNegozio {
                                objectName: "caricamento"
                                anchors.verticalCenter: parent.verticalCenter
                                width: 22
                                height: 22
                                visible: pagina.item ? pagina.item.carica : false
                                running: visible
                            }
                        }
                        Row {
                            anchors.right: parent.right
                            anchors.rightMargin: 18
                            height: parent.height
                            spacing: 10
                            StileTasto {
                                objectName: "browser"
                                anchors.verticalCenter: parent.verticalCenter
                                width: browser.implicitWidth + 16
                                height: browser.implicitHeight + 12
                                onCliccato: {
                                    Suoni.tasto("normale")
                                    radice.app.pagaNelBrowser()
                                }
                                Item {
                                    anchors.fill: parent
                                    Text {
                                        id: browser
                                        anchors.centerIn: parent
                                        text: "Apri nel browser"
                                        font: Stile.testo(13, "DemiBold")
                                        color: Stile.alfa(Stile.crema, 0.85)
                                    }
                                }
                            }
                            StileTasto {
                                objectName: "chiudi"
                                anchors.verticalCenter: parent.verticalCenter
                                width: 32
                                height: 32
                                raggio: 16
                                Accessible.name: "Chiudi"
                                onCliccato: {
                                    Suoni.tasto("indietro")
                                    radice.app.paginaPagamento(false)
                                }
                                Rectangle {
                                    anchors.fill: parent
                                    radius: 16
                                    color: Qt.rgba(0.72, 0.18, 0.14, 1)
                                    TelaSimbolo {
                                        anchors.centerIn: parent
                                        width: 14; height: 14
                                        nome: "xmark"
                                        colore: Stile.crema
                                    }
                                }
                            }
                        }
                    }
                    Loader {
                        id: pagina
                        objectName: "paginaWeb"
                        y: barra.height
                        width: parent.width
                        height: parent.height - barra.height
                        active: radice.ammesso
                        sourceComponent: PaginaWeb {
                            app: radice.app
                            indirizzo: radice.indirizzo
                            onTornata: (pagato) => radice.app.paginaPagamento(pagato)
                        }
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 22
                    color: "transparent"
                    border.width: 2
                    border.color: Stile.alfa(Stile.oro, 0.8)
                }
            }
        }
    }
}
