import QtQuick
import QtQuick.Window
import Brontavia.Interfaccia
import Brontavia.Scena

// The application's one window, without the desktop's frame: the title strip at the top
// with the window buttons, the menus and the handle that moves the window; below it the
// root view over the application state, with the intro laid over it while it plays. It
// is never smaller than 1100 × 700 below the strip. Until the state exists the window
// shows the ink colour alone.
Window {
    id: finestra
    /// The application state (an Applicazione); none at first.
    property QtObject app: null
    /// The self-updater whose banner, overlay and menu command the window shows.
    property QtObject aggiornamento: null
    /// The menu commands (a Comandi).
    property QtObject comandi: null
    /// The root view could not be made: the program cannot go on.
    signal contenutoGuasto()
    /// The intro plays: the root view takes no input.
    readonly property bool inSigla: app !== null && app.sigla !== null && app.sigla !== undefined

    title: "Brontavia"
    flags: Qt.Window | Qt.FramelessWindowHint
    width: 1100
    height: 700 + barra.height
    minimumWidth: 1100
    minimumHeight: 700 + barra.height
    color: Stile.inchiostro
    visible: true

    BarraTitolo {
        id: barra
        objectName: "barraTitolo"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        finestra: finestra
        comandi: finestra.comandi
        pronta: finestra.app !== null
    }

    Item {
        id: contenuto
        objectName: "contenuto"
        anchors { left: parent.left; right: parent.right; top: barra.bottom; bottom: parent.bottom }

        // The root view and the intro are loaded by address, so that their modules (the
        // screens, the 3D scenes) are read after the window's first frame. Under the intro
        // the root view is made only once the film's table has gone, behind its final
        // black: the two never hold their pictures at the same time.
        Loader {
            id: radice
            anchors.fill: parent
            focus: true
            readonly property bool pronta: finestra.app !== null
                                           && (finestra.app.sigla === null || finestra.app.sigla === undefined
                                               || (sigla.item !== null && sigla.item.congedata === true))
            // Under a film that covers the whole window nothing of the root view shows: it
            // is not drawn at all (its live table would take half of the film's frames).
            visible: !sigla.copre
            onProntaChanged: {
                if (pronta)
                    setSource("qrc:/qt-project.org/imports/Brontavia/Avvio/Principale.qml",
                              { objectName: "principale", app: finestra.app, aggiornamento: finestra.aggiornamento })
            }
            onLoaded: item.enabled = Qt.binding(() => !finestra.inSigla)
            onStatusChanged: if (status === Loader.Error) finestra.contenutoGuasto()
        }

        // The intro, over everything while it plays.
        Loader {
            id: sigla
            objectName: "sigla"
            anchors.fill: parent
            // The film's bars wait beyond its edges: never over the title strip.
            clip: true
            focus: finestra.inSigla
            readonly property bool voluta: finestra.inSigla
            readonly property bool copre: item !== null && item.opacity >= 1
            // It goes once over and faded out.
            readonly property bool via: !voluta && (item === null || item.opacity === 0)
            onVolutaChanged: {
                if (voluta)
                    setSource("qrc:/qt-project.org/imports/Brontavia/Sigla/SchermoSigla.qml", { regia: finestra.app.sigla })
            }
            // Emptied after the change has run its course: `poi` may call back at once, and
            // emptying the loader inside the change would re-evaluate `via` within itself.
            onViaChanged: if (via) Congedo.poi(item, () => Qt.callLater(sigla.svuota))
            function svuota() {
                if (sigla.via) sigla.source = ""
            }
            // It fades out only over a root view already made.
            onLoaded: item.trattieni = Qt.binding(() => radice.item === null)
        }
    }

    // The update check's alert, modal over the whole window.
    Loader {
        id: avvisoAggiornamenti
        objectName: "avvisoAggiornamenti"
        anchors.fill: parent
        active: false
        property string titolo
        property string testo
        property bool offreInstallazione
        sourceComponent: AvvisoAggiornamenti {
            titolo: avvisoAggiornamenti.titolo
            testo: avvisoAggiornamenti.testo
            offreInstallazione: avvisoAggiornamenti.offreInstallazione
            onInstalla: {
                avvisoAggiornamenti.active = false
                finestra.comandi.installaAggiornamento()
            }
            onChiudi: avvisoAggiornamenti.active = false
        }
    }
    Connections {
        target: finestra.comandi
        function onAvvisoAggiornamenti(titolo, testo, offreInstallazione) {
            avvisoAggiornamenti.titolo = titolo
            avvisoAggiornamenti.testo = testo
            avvisoAggiornamenti.offreInstallazione = offreInstallazione
            avvisoAggiornamenti.active = true
        }
    }

    // The frameless window is resized by its edges and corners.
    Repeater {
        model: [
            { bordi: Qt.LeftEdge, x: 0, y: 8, w: 5, h: -16, cursore: Qt.SizeHorCursor },
            { bordi: Qt.RightEdge, x: -5, y: 8, w: 5, h: -16, cursore: Qt.SizeHorCursor },
            { bordi: Qt.BottomEdge, x: 8, y: -5, w: -16, h: 5, cursore: Qt.SizeVerCursor },
            { bordi: Qt.TopEdge, x: 8, y: 0, w: -16, h: 3, cursore: Qt.SizeVerCursor },
            { bordi: Qt.LeftEdge | Qt.TopEdge, x: 0, y: 0, w: 8, h: 8, cursore: Qt.SizeFDiagCursor },
            { bordi: Qt.RightEdge | Qt.BottomEdge, x: -8, y: -8, w: 8, h: 8, cursore: Qt.SizeFDiagCursor },
            { bordi: Qt.RightEdge | Qt.TopEdge, x: -8, y: 0, w: 8, h: 8, cursore: Qt.SizeBDiagCursor },
            { bordi: Qt.LeftEdge | Qt.BottomEdge, x: 0, y: -8, w: 8, h: 8, cursore: Qt.SizeBDiagCursor }
        ]
        delegate: MouseArea {
            required property var modelData
            visible: finestra.visibility === Window.Windowed
            x: modelData.x < 0 ? finestra.width + modelData.x : modelData.x
            y: modelData.y < 0 ? finestra.height + modelData.y : modelData.y
            width: modelData.w <= 0 ? finestra.width + modelData.w : modelData.w
            height: modelData.h <= 0 ? finestra.height + modelData.h : modelData.h
            cursorShape: modelData.cursore
            onPressed: finestra.startSystemResize(modelData.bordi)
        }
    }

    Shortcut {
        sequence: "Ctrl+Shift+U"
        context: Qt.ApplicationShortcut
        enabled: finestra.comandi !== null && finestra.comandi.aggiornamentiAttivi()
        onActivated: finestra.comandi.verificaAggiornamenti()
    }
    Shortcut {
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: finestra.comandi.esci()
    }
}
