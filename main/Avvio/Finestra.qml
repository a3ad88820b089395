import QtQuick
import QtQuick.Window
import Brontavia.Interfaccia

// The application's one window: the root view over the application state, on the ink
// colour, never smaller than 1100 × 700. Until the state exists the window shows the
// ink colour alone.
Window {
    id: finestra
    /// The application state (an Applicazione); none at first.
    property QtObject app: null

    title: "Brontavia"
    width: 1100
    height: 700
    minimumWidth: 1100
    minimumHeight: 700
    color: Stile.inchiostro
    visible: true

    Loader {
        anchors.fill: parent
        active: finestra.app !== null
        focus: true
        sourceComponent: Principale {
            objectName: "principale"
            app: finestra.app
        }
    }
}
