import QtQuick
import Brontavia.Interfaccia
import Brontavia.Scena
import Brontavia.Schermi
import Brontavia.Scrigno

// The window in which one chest is opened: the chest in the middle of the darkened
// window, a click anywhere opens it, the prizes (drawn and credited by the application
// state at that click) are dealt face up one card at a time, and "RACCOGLI" closes it.
// Every delayed step is a timer of this window: nothing fires once it has gone.
Item {
    id: radice

    /// The application state (an Applicazione) and the chest kind (0 wood, 1 silver, 2 gold).
    required property QtObject app
    required property int tipo

    property var premi: []
    property bool aperto: false
    property bool inApertura: false
    property int mostrati: 0
    property bool bagliore: false
    readonly property color tinta: Ricompense.tintaScrigno(tipo)
    readonly property bool tuttiMostrati: aperto && mostrati >= premi.length

    anchors.fill: parent

    function apri() {
        if (aperto || inApertura || !scrigno) return
        inApertura = true
        premi = app.apriScrigno(tipo)
        scrigno.apri()
    }
    function rivela() {
        Ricompense.suona(app, "serratura", 0.9)
        suonoRegalo.start()
        suonoPioggia.start()
        aperto = true
        if (premi.length > 0) carte.start()
    }

    Timer { id: suonoRegalo; interval: 30; onTriggered: Ricompense.suona(radice.app, "regalo", 0.8) }
    Timer { id: suonoPioggia; interval: 140; onTriggered: Ricompense.suona(radice.app, "pioggiamonete", 0.85) }
    // Card i turns at 0.9 + 0.5 i seconds after the lid opens.
    Timer {
        id: carte
        interval: 900
        repeat: true
        onTriggered: {
            interval = 500
            if (radice.mostrati >= radice.premi.length) { stop(); return }
            const p = radice.premi[radice.mostrati]
            radice.mostrati += 1
            Ricompense.suona(radice.app, p.tipo === "monete" ? "tintinnio" : "pop", 0.8)
            if (radice.mostrati >= radice.premi.length) stop()
        }
    }
    Timer { id: prova1; interval: 1500; onTriggered: radice.apri() }
    Timer { id: prova2; interval: 1600; onTriggered: radice.apri() }
    Component.onCompleted: {
        bagliore = true
        if (Ricompense.prova() === "scrigno-apri") { prova1.start(); prova2.start() }
    }

    // The backdrop. On a software rasteriser, where the rays hold still, it is drawn once
    // into a picture of its own (again only while its light changes): one layer to blend
    // each frame instead of three over the whole window.
    Item {
        objectName: "fondoScrigno"
        anchors.fill: parent
        layer.enabled: Risparmio.attivo

        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, 0.9)
        }
        TelaAlone {
            anchors.centerIn: parent
            width: 1040
            height: 1040
            colore: Stile.alfa(radice.tinta, radice.aperto ? 0.55 : 0.28)
        }
        Raggi {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -40
            width: 1100
            height: 1100
            numero: 20
            colore: radice.tinta
            opacity: radice.aperto ? 0.95 : 0.45
            Behavior on opacity { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }
        }
    }
    // A click anywhere opens the chest.
    MouseArea {
        objectName: "cliccaScrigno"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onClicked: radice.apri()
        onWheel: (rotella) => { rotella.accepted = true }
    }

    Column {
        anchors.centerIn: parent
        spacing: 6

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: nome.implicitWidth + 8
            // Room below for the hard shadow, 4 points down.
            height: nome.implicitHeight + 8
            Text {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 4
                text: nome.text
                font: nome.font
                color: Qt.rgba(0, 0, 0, 0.6)
            }
            // The name itself, white at the top to the chest's colour at the bottom.
            Text {
                id: nome
                visible: false
                text: Ricompense.nomeScrigno(radice.tipo)
                font: Stile.titolo(46)
            }
            TelaScrittaSfumata {
                objectName: "titoloScrigno"
                anchors.centerIn: parent
                width: nome.implicitWidth + 8
                height: nome.implicitHeight
                testo: nome.text
                carattere: nome.font
                sopra: "white"
                colore: radice.tinta
            }
        }
        Item {
            id: vista
            anchors.horizontalCenter: parent.horizontalCenter
            width: 560
            // 400 high, 300 once the first card shows, on a spring.
            height: 400 - 100 * basso.valore
            Molla {
                id: basso
                meta: radice.aperto && radice.mostrati >= 1 ? 1 : 0
                risposta: 0.6
                smorzamento: 1
            }

            // On a software rasteriser the 3D view keeps its size and is scaled instead:
            // the same picture, without rebuilding its targets at every frame of the shrink.
            VistaScrigno3D {
                id: scrigno
                objectName: "scrigno3D"
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width
                height: Risparmio.attivo ? 400 : parent.height
                transformOrigin: Item.Top
                scale: Risparmio.attivo ? parent.height / 400 : 1
                tipo: radice.tipo
                // The lid begins to swing up 0.46 s after the click, once.
                onDopo: radice.rivela()
            }
        }
        Text {
            visible: !radice.aperto
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Clicca sullo scrigno per aprirlo"
            font: Stile.testo(17)
            color: Stile.crema
            opacity: 0.5
            SequentialAnimation on opacity {
                running: radice.bagliore && !radice.aperto && !Ornamenti.fermi
                loops: Animation.Infinite
                NumberAnimation { from: 0.5; to: 1; duration: 800; easing.type: Easing.InOutQuad }
                NumberAnimation { from: 1; to: 0.5; duration: 800; easing.type: Easing.InOutQuad }
            }
        }
        Row {
            objectName: "carte"
            visible: radice.aperto
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18
            height: 190
            Repeater {
                model: radice.premi
                CartaPremio {
                    required property var modelData
                    required property int index
                    readonly property bool girata: index < radice.mostrati
                    objectName: "carta" + index
                    premio: modelData
                    tinta: radice.tinta
                    // Edge on, clear and at 0.6 until revealed; face on, opaque and whole
                    // after, on one spring that swings a little past.
                    Molla {
                        id: giro
                        meta: girata ? 1 : 0
                        risposta: 0.55
                        smorzamento: 0.6
                    }
                    opacity: Math.min(Math.max(giro.valore, 0), 1)
                    scale: 0.6 + 0.4 * giro.valore
                    transform: Rotation {
                        origin.x: 84
                        origin.y: 95
                        axis { x: 0; y: 1; z: 0 }
                        angle: 90 * (1 - giro.valore)
                    }
                }
            }
        }
        Item { visible: radice.aperto; width: 1; height: 10 - 6 }
        PulsanteCapsula {
            objectName: "raccogli"
            visible: radice.aperto
            anchors.horizontalCenter: parent.horizontalCenter
            testo: "RACCOGLI"
            larghezza: 190
            altezza: 50
            pulsa: true
            opacity: radice.tuttiMostrati ? 1 : 0
            enabled: radice.tuttiMostrati
            onAzione: {
                Suoni.tasto("normale")
                Ricompense.raccogli(radice.app)
            }
        }
    }
    // The bursts. A software rasteriser draws them as triangles rather than repainting
    // and uploading a picture of them at every frame.
    Loader {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -120
        width: 600
        height: 600
        active: radice.aperto
        sourceComponent: Risparmio.attivo ? scintilleLeggere : scintille
    }
    Loader {
        anchors.fill: parent
        active: radice.tuttiMostrati && radice.premi.length > 0
        sourceComponent: Risparmio.attivo ? coriandoliLeggeri : coriandoli
    }
    Component {
        id: scintille
        Scintille {}
    }
    Component {
        id: scintilleLeggere
        ScintilleLeggere {
            id: s
            clip: true
            NumberAnimation on tempo { from: 0; to: s.fine; duration: 1000 * s.fine }
        }
    }
    Component {
        id: coriandoli
        Coriandoli { quanti: 70 }
    }
    Component {
        id: coriandoliLeggeri
        CoriandoliLeggeri {
            id: c
            quanti: 70
            clip: true
            NumberAnimation on tempo { from: 0; to: c.fine; duration: 1000 * c.fine }
        }
    }
}
