import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The home's career card, 700 × 340: the hall of the player's next level with its table
// breathing slowly behind the text, the level's place in the career and in the hall, the
// face-off with the level's opponent, the stake, the prize and the reward in play. "GIOCA"
// starts the level at once; "Tutte le sale" and a click anywhere else open the career.
Item {
    id: radice

    required property QtObject app
    readonly property var e: ContiCarriera.eroe(app, app.profilo)
    readonly property color tinta: e.tinta ?? Stile.oro
    readonly property bool sopra: area.containsMouse || tutte.sopra || gioca.sopra
    property bool zoom: false
    // The hover's spring: response 0.3 s, damping 0.75.
    property real vicino: sopra ? 1 : 0
    Behavior on vicino { SpringAnimation { spring: 4.4; damping: 0.42; epsilon: 0.002 } }

    implicitWidth: 700
    implicitHeight: 340
    width: 700
    height: 340
    scale: 1 + 0.012 * vicino

    // The drop shadow and the gold glow under the card.
    TelaRiquadroCarriera {
        anchors.fill: parent
        anchors.margins: -margine
        margine: 60
        raggio: 24
        colore: "black"
        coloreOmbra: Qt.rgba(0, 0, 0, 0.65)
        raggioOmbra: 14
        spostamentoOmbra: Qt.point(0, 9)
    }
    TelaRiquadroCarriera {
        anchors.fill: parent
        anchors.margins: -margine
        margine: 60
        raggio: 24
        colore: "black"
        coloreOmbra: Stile.alfa(Stile.oro, 0.22 + 0.23 * radice.vicino)
        raggioOmbra: 18 + 8 * radice.vicino
    }

    // The whole rounded card opens the career; the buttons over it take their own clicks.
    MouseArea {
        id: area
        objectName: "schedaCarriera"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            Suoni.tasto("normale")
            ContiCarriera.vai(radice.app, "carriera")
        }
    }

    TelaFotoSala {
        objectName: "fotoSala"
        anchors.fill: parent
        raggio: 24
        tema: radice.e.tema ?? 0
        ingrandimento: Math.round(radice.ingrandimento * 2000) / 2000
        fuocoX: 0.7
        fuocoY: 0.5
    }
    Rectangle {
        anchors.fill: parent
        radius: 24
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.88) }
            GradientStop { position: 0.42; color: Qt.rgba(0, 0, 0, 0.55) }
            GradientStop { position: 0.8; color: Qt.rgba(0, 0, 0, 0.05) }
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: parent.height / 2
        radius: 24
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.8) }
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        height: parent.height * 0.28
        radius: 24
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.12) }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    // What is in play, at the top right.
    Column {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 58
        anchors.rightMargin: 26
        spacing: 2

        TestoOmbra {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "IN PALIO"
            font: ContiCarriera.spaziato(Stile.testo(10, "Bold"), 2)
            color: Stile.oro
            spostamento: 1
            ombra: Qt.rgba(0, 0, 0, 0.7)
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 2
            Item {
                width: 100
                height: 96
                Raggi {
                    anchors.centerIn: parent
                    width: 120
                    height: 120
                    opacity: 0.75
                    colore: Stile.oro
                    numero: 12
                }
                IconaScrigno {
                    objectName: "scrignoInPalio"
                    anchors.centerIn: parent
                    width: 82
                    height: 82
                    tipo: radice.e.scrigno ?? 0
                    coloreOmbra: Qt.rgba(0, 0, 0, 0.6)
                    raggioOmbra: 5
                    spostamentoOmbra: Qt.point(0, 4)
                }
            }
            Item {
                objectName: "steccaInPalio"
                visible: radice.e.stecca !== undefined && radice.e.stecca !== null
                width: 100
                height: 96
                Raggi {
                    anchors.centerIn: parent
                    width: 120
                    height: 120
                    opacity: 0.75
                    colore: ColoriRarita.colore(radice.e.rarita ?? 0)
                    numero: 12
                }
                Item {
                    anchors.fill: parent
                    clip: true
                    // The cue's frame, centred and turned about its own centre; the cue
                    // inside it drawn 92 points to the left, so that its tip crosses the
                    // clipping frame from the lower left.
                    Item {
                        x: (100 - 280) / 2
                        y: (96 - 504 / 29) / 2
                        width: 280
                        height: 504 / 29
                        rotation: -52
                        DisegnoStecca {
                            objectName: "disegnoSteccaInPalio"
                            x: -92
                            width: 280
                            height: 504 / 29
                            colori: radice.e.stecca ? Ricompense.stecca(radice.e.stecca).colori : []
                        }
                    }
                }
            }
        }
        TestoOmbra {
            objectName: "nomePremio"
            anchors.horizontalCenter: parent.horizontalCenter
            text: radice.e.nomePremio ?? ""
            font: Stile.titolo(15)
            color: "white"
            spostamento: 1.5
        }
    }

    // The text, the face-off and the buttons.
    Item {
        anchors.fill: parent
        anchors.leftMargin: 22
        anchors.rightMargin: 22
        anchors.topMargin: 18
        anchors.bottomMargin: 20

        Column {
            id: alto
            width: parent.width
            spacing: 0

            Row {
                width: parent.width
                spacing: 10
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: distintivo.implicitWidth + 24
                    height: distintivo.implicitHeight + 8
                    radius: height / 2
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.rgba(1, 0.93, 0.6, 1) }
                        GradientStop { position: 1; color: Stile.oro }
                    }
                    Text {
                        id: distintivo
                        anchors.centerIn: parent
                        text: "CARRIERA"
                        font: ContiCarriera.spaziato(Stile.titolo(17), 1.5)
                        color: Stile.inchiostro
                    }
                }
                TestoOmbra {
                    objectName: "conteggioSale"
                    anchors.verticalCenter: parent.verticalCenter
                    text: radice.e.conteggioSale ?? ""
                    font: ContiCarriera.spaziato(Stile.testo(12, "Bold"), 2)
                    color: radice.tinta
                    spostamento: 1
                    ombra: Qt.rgba(0, 0, 0, 0.7)
                }
            }
            Item { width: 1; height: 12 }
            TitoloOro {
                id: titolo
                objectName: "nomeSala"
                testo: radice.e.nomeSala ?? ""
                dimensione: 50
                // One line, shrinking to 0.6 of its size before the prize block.
                readonly property real spazio: 440
                scale: implicitWidth > spazio ? Math.max(0.6, spazio / implicitWidth) : 1
                transformOrigin: Item.Left
            }
            Item { width: 1; height: 2 }
            Row {
                spacing: 10
                TestoOmbra {
                    objectName: "rigaLivello"
                    anchors.verticalCenter: parent.verticalCenter
                    text: radice.e.rigaLivello ?? ""
                    font: Stile.testo(14, "Bold")
                    color: Stile.crema
                    spostamento: 1
                    ombra: Qt.rgba(0, 0, 0, 0.9)
                }
                PassiSala {
                    anchors.verticalCenter: parent.verticalCenter
                    app: radice.app
                    sala: radice.e.sala ?? 0
                    attuale: radice.e.livello ?? 0
                }
            }
        }

        // "Tutte le sale", at the top right of the content.
        StileTasto {
            id: tutte
            objectName: "tutteLeSale"
            anchors.right: parent.right
            y: (alto.children[0].height - height) / 2
            width: etichettaTutte.width + 26
            height: etichettaTutte.height + 12
            raggio: height / 2
            onCliccato: {
                Suoni.tasto("normale")
                ContiCarriera.vai(radice.app, "carriera")
            }
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Qt.rgba(0, 0, 0, 0.6)
                border.width: 1
                border.color: Stile.alfa(Stile.oro, 0.6)
                Row {
                    id: etichettaTutte
                    anchors.centerIn: parent
                    spacing: 5
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Tutte le sale"
                        font: Stile.testo(12.5, "Bold")
                        color: Stile.crema
                    }
                    Simbolo {
                        anchors.verticalCenter: parent.verticalCenter
                        lato: 10
                        nome: "chevron.right"
                        spessore: 0.2
                        colore: Stile.crema
                    }
                }
            }
        }

        // The face-off, at the bottom left.
        Column {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            spacing: 8

            Rectangle {
                objectName: "capoSala"
                visible: radice.e.capo ?? false
                width: scrittaCapo.implicitWidth + 18
                height: scrittaCapo.implicitHeight + 6
                radius: height / 2
                color: Stile.rosso
                Text {
                    id: scrittaCapo
                    anchors.centerIn: parent
                    text: "CAPO DELLA SALA"
                    font: ContiCarriera.spaziato(Stile.testo(10.5, "Bold"), 1.5)
                    color: "white"
                }
            }
            Row {
                spacing: 10
                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 56
                    height: 56
                    FiguraVolto {
                        anchors.centerIn: parent
                        volto: radice.e.volto ?? ""
                        lato: 54
                    }
                }
                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    width: vs.implicitWidth
                    height: vs.implicitHeight + 2
                    Text {
                        y: 2
                        text: "VS"
                        font: Stile.titolo(26)
                        color: "black"
                    }
                    TelaScrittaCarriera {
                        id: vs
                        testo: "VS"
                        carattere: Stile.titolo(26)
                        colore: Qt.rgba(1, 0.95, 0.7, 1)
                        coloreBasso: Stile.oro
                        width: implicitWidth
                        height: implicitHeight
                    }
                }
                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 56
                    height: 56
                    Avatar {
                        objectName: "avatarAvversario"
                        anchors.centerIn: parent
                        scale: 1.12
                        nome: radice.e.avversario ?? ""
                        attivo: true
                        colore: radice.e.capo ? Stile.rosso : Stile.oro
                        volto: radice.e.voltoAvversario ?? ""
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: 2
                    spacing: 1
                    Text {
                        text: "AVVERSARIO"
                        font: ContiCarriera.spaziato(Stile.testo(9.5, "Bold"), 1.5)
                        color: Stile.grigio
                    }
                    TestoOmbra {
                        objectName: "avversario"
                        text: radice.e.avversario ?? ""
                        font: Stile.titolo(22)
                        color: "white"
                        spostamento: 1.5
                        larghezzaMassima: 190
                        restringi: 0.7
                        width: Math.min(implicitWidth, 190)
                    }
                }
            }
        }

        // The stake, the prize and "GIOCA", at the bottom right.
        Column {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: 10
            Row {
                anchors.right: parent.right
                spacing: 8
                GettoneHome { objectName: "posta"; titolo: "POSTA"; valore: radice.e.posta ?? ""; colore: Stile.crema }
                GettoneHome { objectName: "premio"; titolo: "PREMIO"; valore: radice.e.premio ?? ""; colore: Stile.oro }
            }
            PulsanteCapsula {
                id: gioca
                objectName: "giocaCarriera"
                readonly property bool sopra: false
                anchors.right: parent.right
                testo: "GIOCA"
                larghezza: 204
                altezza: 58
                pulsa: true
                onAzione: {
                    Suoni.tasto("avanti")
                    radice.app.giocaCarriera(radice.e.livello ?? 0)
                }
            }
        }
    }

    BordoLucente {
        anchors.fill: parent
        raggio: 24
        giro: 6
        spessore: 2.6 + 0.6 * radice.vicino
    }

    // The photograph swells from 1.03 to 1.12 and back, 11 s each way, while shown (it
    // stays at 1.03 where the looping ornaments hold still: each step repaints it).
    property real ingrandimento: zoom ? 1.12 : 1.03
    Behavior on ingrandimento { NumberAnimation { duration: 11000; easing.type: Easing.InOutQuad } }
    Timer {
        interval: 11000
        repeat: true
        running: radice.visible && !Ornamenti.fermi
        triggeredOnStart: true
        onTriggered: radice.zoom = !radice.zoom
    }
}
