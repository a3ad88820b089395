import QtQuick
import Brontavia.Interfaccia

// Star sparkles twinkling in a band 6 to 32 points inside the edges of a
// `larghezza` × `altezza` area, with the clock.
TelaScintilleBordo {
    property real larghezza
    property real altezza

    width: larghezza
    height: altezza
}
