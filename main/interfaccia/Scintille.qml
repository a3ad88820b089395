import QtQuick
import Brontavia.Interfaccia

// A burst of warm sparks, starting each time it comes on screen; over after 2.3 s.
TelaScintille {
    anchors.fill: parent
    enabled: false
}
