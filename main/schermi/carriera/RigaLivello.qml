import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The row of one career level on a hall card: its ball (or the lock), the opponent with
// the boss's mark, the stars won or "GIOCA" on the current level. A press starts the
// level; a locked row takes no press.
Item {
    id: radice

    required property QtObject app
    required property int livello
    readonly property var r: ContiCarriera.riga(app, livello, app.profilo)
    readonly property bool aperto: r.aperto ?? false
    readonly property bool sopra: tasto.sopra

    objectName: "riga" + livello
    implicitWidth: 252
    implicitHeight: 40

    TelaRiquadroCarriera {
        anchors.fill: parent
        raggio: 10
        visible: !(radice.r.attuale ?? false)
        colore: Qt.rgba(1, 1, 1, radice.aperto && radice.sopra ? 0.1 : 0.035)
    }
    Rectangle {
        anchors.fill: parent
        visible: radice.r.attuale ?? false
        radius: 10
        border.width: 1
        border.color: Stile.alfa(Stile.oro, 0.6)
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Stile.alfa(Stile.oro, 0.28) }
            GradientStop { position: 1; color: Stile.alfa(Stile.oro, 0.08) }
        }
    }

    StileTasto {
        id: tasto
        objectName: "tastoRiga"
        anchors.fill: parent
        enabled: radice.aperto
        onCliccato: {
            Suoni.tasto("avanti")
            radice.app.giocaCarriera(radice.livello)
        }

        Item {
            anchors.fill: parent
            implicitWidth: 252
            implicitHeight: 40

            Row {
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28
                    height: 28
                    PallinaMini {
                        objectName: "pallina"
                        visible: radice.aperto
                        anchors.centerIn: parent
                        numero: radice.r.pallina ?? 1
                        dimensione: 28
                    }
                    Rectangle {
                        visible: !radice.aperto
                        anchors.fill: parent
                        radius: 14
                        color: Qt.rgba(0, 0, 0, 0.35)
                        Simbolo {
                            objectName: "lucchetto"
                            anchors.centerIn: parent
                            lato: 11
                            nome: "lock.fill"
                            colore: Stile.grigio
                        }
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 0
                    Text {
                        objectName: "avversario"
                        width: Math.min(implicitWidth, 150)
                        elide: Text.ElideRight
                        text: radice.r.avversario ?? ""
                        font: Stile.testo(13, radice.r.capo ? "Bold" : "DemiBold")
                        color: radice.aperto ? Stile.crema : Stile.grigio
                    }
                    Text {
                        objectName: "capo"
                        visible: radice.r.capo ?? false
                        text: "Capo della sala"
                        font: Stile.testo(10, "Medium")
                        color: Stile.oro
                    }
                }
            }

            Item {
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: fine.width
                height: fine.height
                Item {
                    id: fine
                    width: (radice.r.gioca ?? false) ? pillola.width : stelle.width
                    height: (radice.r.gioca ?? false) ? pillola.height : stelle.height
                }
                Rectangle {
                    id: pillola
                    objectName: "gioca"
                    visible: radice.r.gioca ?? false
                    width: scritta.implicitWidth + 24
                    height: scritta.implicitHeight + 8
                    color: "transparent"
                    // The gold capsule with its soft gold glow.
                    TelaCartaNegozio {
                        objectName: "bagliore"
                        anchors.fill: parent
                        anchors.margins: -margine
                        margine: 12
                        raggio: pillola.height / 2
                        lavaggio: [Qt.rgba(1, 0.88, 0.5, 1), Stile.oro, Stile.oroScuro]
                        coloreOmbra: Stile.alfa(Stile.oro, 0.5)
                        raggioOmbra: 5
                    }
                    Text {
                        id: scritta
                        anchors.centerIn: parent
                        text: "GIOCA"
                        font: ContiCarriera.spaziato(Stile.titolo(14), 1)
                        color: Stile.inchiostro
                    }
                }
                Row {
                    id: stelle
                    objectName: "stelle"
                    visible: !(radice.r.gioca ?? false)
                    spacing: 1
                    Repeater {
                        model: 3
                        Simbolo {
                            required property int index
                            lato: 12
                            nome: "star.fill"
                            colore: index < (radice.r.stelle ?? 0) ? Stile.oro : Qt.rgba(1, 1, 1, 0.13)
                        }
                    }
                }
            }
        }
    }
}
