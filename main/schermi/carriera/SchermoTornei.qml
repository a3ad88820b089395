import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The tournaments: while one runs, its bracket; otherwise the rules, the choice of game
// and one sign-up card per tournament kind.
Item {
    id: radice

    required property QtObject app
    /// Whether the screen draws the menus' live table under its darkening itself; the
    /// window's root view shows one of its own beneath the hall screens.
    property bool tavoloProprio: true
    // The game of the next sign-up; eight-ball each time the screen is made.
    property bool palla9: false
    readonly property bool conTorneo: app.profilo.torneo ?? false

    SfondoSala { anchors.fill: parent; conTavolo: radice.tavoloProprio; velo: 0.35 }

    Scalato {
        anchors.fill: parent
        Item {
            width: parent.width
            height: parent.height
            TestataSchermo {
                id: testata
                objectName: "testata"
                width: parent.width
                titolo: "Tornei"
                monete: radice.app.profilo.monete ?? 0
                onIndietro: ContiCarriera.vai(radice.app, "home")
            }
            Item {
                id: resto
                anchors.top: testata.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                // The content stands a third of the way down the free height.
                Item {
                    width: parent.width
                    height: contenuto.height
                    y: Math.max(0, (resto.height - contenuto.height) / 3)
                    Loader {
                        id: contenuto
                        anchors.horizontalCenter: parent.horizontalCenter
                        sourceComponent: radice.conTorneo ? tabellone : scelta
                    }
                }
            }
        }
    }

    Component {
        id: tabellone
        Tabellone { objectName: "tabellone"; app: radice.app }
    }
    Component {
        id: scelta
        Column {
            objectName: "scelta"
            spacing: 16
            topPadding: 10
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, 900)
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                text: "Otto giocatori mettono la stessa puntata: insieme fanno il montepremi. Quarti, semifinale e finale: chi perde è fuori, chi vince la finale prende il premio grosso."
                font: Stile.testo(15, "DemiBold")
                color: Stile.alfa(Stile.crema, 0.85)
            }
            SceltaSpecialita {
                objectName: "sceltaSpecialita"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 560
                palla9: radice.palla9
                onSceglie: (nove) => radice.palla9 = nove
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 14
                Repeater {
                    model: ContiCarriera.schedeTornei(radice.app, radice.app.profilo)
                    SchedaTorneo {
                        required property var modelData
                        app: radice.app
                        tipo: modelData
                        // The bracket replaces the cards: the card goes after its own click.
                        onIscrivi: {
                            const id = modelData.id, nove = radice.palla9
                            Qt.callLater(() => radice.app.iscriviTorneo(id, nove))
                        }
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                Simbolo { anchors.verticalCenter: parent.verticalCenter; lato: 13; nome: "cpu"; colore: Stile.grigio }
                Text { text: "Gli altri sette giocatori sono guidati dal computer."; font: Stile.testo(12.5, "Medium"); color: Stile.grigio }
            }
        }
    }
}
