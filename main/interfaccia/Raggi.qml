import QtQuick
import Brontavia.Interfaccia

// Light rays that turn with the clock, 8 degrees a second: every one on screen shows
// the same phase.
TelaRaggi {
    colore: Stile.oro
    numero: 16
}
