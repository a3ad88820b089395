import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The timed events: the card of the event running now and, under it, the next events of
// the rotation with the time until each begins. Every 20 s it reads the clock again; the
// profile's event record is brought to the running period when the screen comes on
// screen and whenever a period ends while it is shown.
Item {
    id: radice

    required property QtObject app
    /// Whether the screen draws the menus' live table under its darkening itself; the
    /// window's root view shows one of its own beneath the hall screens.
    property bool tavoloProprio: true
    // The reading of the last tick; `app.profilo` keeps it in step with every change.
    property int battito: 0
    readonly property var ev: { battito; return ContiCarriera.evento(app, app.profilo) }
    property var periodoVisto: undefined

    SfondoSala { anchors.fill: parent; conTavolo: radice.tavoloProprio; velo: 0.35 }

    Scalato {
        anchors.fill: parent
        Item {
            width: parent.width
            height: parent.height
            TestataSchermo {
                id: testata
                width: parent.width
                titolo: "Eventi speciali"
                monete: radice.app.profilo.monete ?? 0
                onIndietro: ContiCarriera.vai(radice.app, "home")
            }
            Item {
                id: resto
                anchors.top: testata.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Math.max(0, (resto.height - height) / 3)
                    spacing: 18
                    SchedaEvento {
                        anchors.horizontalCenter: parent.horizontalCenter
                        app: radice.app
                        ev: radice.ev
                    }
                    Column {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 8
                        EtichettaScheda {
                            anchors.horizontalCenter: parent.horizontalCenter
                            testo: radice.ev.etichettaCalendario ?? ""
                            colore: Stile.oro
                        }
                        Row {
                            objectName: "calendario"
                            spacing: 12
                            Repeater {
                                model: radice.ev.calendario ?? []
                                Item {
                                    id: tessera
                                    required property var modelData
                                    required property int index
                                    objectName: "prossimo" + index
                                    width: 280
                                    height: 62
                                    TelaRiquadroCarriera {
                                        anchors.fill: parent
                                        raggio: 14
                                        colore: Qt.rgba(0, 0, 0, 0.42)
                                        bordo: 1
                                        coloreBordo: Qt.rgba(1, 1, 1, 0.12)
                                    }
                                    Row {
                                        x: 12
                                        anchors.verticalCenter: parent.verticalCenter
                                        spacing: 10
                                        Rectangle {
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: 44
                                            height: 44
                                            radius: 22
                                            color: Stile.colore(tessera.modelData.colore)
                                            Simbolo { anchors.centerIn: parent; lato: 24; nome: tessera.modelData.simbolo; colore: "white" }
                                        }
                                        Column {
                                            anchors.verticalCenter: parent.verticalCenter
                                            spacing: 1
                                            Text {
                                                objectName: "nomeProssimo"
                                                width: Math.min(implicitWidth, 200)
                                                fontSizeMode: Text.HorizontalFit
                                                minimumPixelSize: 13
                                                text: tessera.modelData.nome
                                                font: Stile.titolo(19)
                                                color: Stile.crema
                                            }
                                            Text {
                                                objectName: "manca"
                                                text: tessera.modelData.manca
                                                font: Stile.testo(12, "DemiBold")
                                                color: Stile.grigio
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // A period that ends while the screen is shown starts the new one's record at once:
    // just after this change, so that the profile it writes reaches `ev` as a change of
    // its own rather than in the middle of this one.
    onEvChanged: {
        if (periodoVisto !== undefined && ev.periodo !== periodoVisto) Qt.callLater(radice.aggiornaPeriodo)
        periodoVisto = ev.periodo
    }
    function aggiornaPeriodo() { ContiCarriera.aggiornaEvento(app, true) }
    Timer {
        objectName: "battito"
        interval: 20000
        repeat: true
        running: radice.visible
        onTriggered: radice.battito++
    }
    Component.onCompleted: ContiCarriera.aggiornaEvento(app, false)
}
