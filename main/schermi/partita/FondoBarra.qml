import QtQuick
import Brontavia.Schermi

// The backdrop of the match's top bars: the dark gradient, the gold line along its foot
// and the shadow under it.
FiguraPartita {
    x: -margine
    y: -margine
    width: parent.width + 2 * margine
    height: parent.height + 2 * margine
    margine: 24
    figura: "fondoBarra"
}
