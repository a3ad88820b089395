import QtQuick
import Brontavia.Interfaccia

// A price in euro, already written, on the kit's green capsule button.
PulsanteCapsula {
    property string prezzo

    testo: prezzo
    colore: Qt.rgba(0.16, 0.70, 0.32, 1)
    larghezza: 124
    altezza: 40
}
