import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The fireflies drifting up the home's backdrop; they never take the pointer.
TelaLucciole {
    quante: 34
    enabled: false
}
