import QtQuick
import QtQuick.Window
import Brontavia.Interfaccia

// The application's one window: the root view over the application state, on the ink
// colour, never smaller than 1100 × 700.
Window {
    id: finestra
    /// The application state (an Applicazione).
    required property QtObject app

    title: "Brontavia"
    width: 1100
    height: 700
    minimumWidth: 1100
    minimumHeight: 700
    color: Stile.inchiostro
    visible: true

    Principale {
        objectName: "principale"
        anchors.fill: parent
        app: finestra.app
    }
}
