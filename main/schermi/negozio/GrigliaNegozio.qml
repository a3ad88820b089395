import QtQuick

// A grid whose columns adapt to the width: as many as fit at `minima` points each with
// `spazio` between them, sharing the width; the cells are centred. Each child takes the
// column width (`larghezzaCella`).
Grid {
    id: radice

    property real minima: 215
    property real spazio: 16
    property real larghezzaDisponibile: parent ? parent.width : 0
    readonly property int colonne: Math.max(1, Math.floor((larghezzaDisponibile + spazio) / (minima + spazio)))
    readonly property real larghezzaCella: (larghezzaDisponibile - (colonne - 1) * spazio) / colonne

    columns: colonne
    columnSpacing: spazio
    width: larghezzaDisponibile
}
