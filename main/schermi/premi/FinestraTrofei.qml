import QtQuick
import QtQuick.Controls
import Brontavia.Interfaccia
import Brontavia.Schermi

// The trophies: a summary line and a card per trophy with its cup, the grade reached,
// the progress towards the next threshold and, while a reached grade waits, "RITIRA"
// with that grade's prize.
PannelloGioco {
    id: radice

    /// The application state (an Applicazione).
    required property QtObject app
    readonly property var trofei: Ricompense.trofei(app, app.profilo)

    titolo: "TROFEI"
    larghezza: 980
    altezza: 620
    tinta: Qt.rgba(0.08, 0.2, 0.16, 1)
    onChiudi: radice.app.pannello = null

    Column {
        anchors.fill: parent
        spacing: 8

        Text {
            id: riassunto
            objectName: "riassuntoTrofei"
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 10
            text: Ricompense.riassuntoTrofei(radice.app, radice.app.profilo)
            font: Stile.testo(13, "Medium")
            color: Stile.grigio
        }
        GridView {
            id: griglia
            objectName: "grigliaTrofei"
            anchors.horizontalCenter: parent.horizontalCenter
            // Three cells of a card and its gap; the last gap hangs past the right edge.
            width: 3 * (296 + 14)
            anchors.horizontalCenterOffset: 7
            height: parent.height - riassunto.height - 8 - 16
            cellWidth: 296 + 14
            cellHeight: 124 + 14
            topMargin: 10
            bottomMargin: 10
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: radice.trofei
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            delegate: Item {
                id: scheda
                required property var modelData
                readonly property var colori: Ricompense.coloriTrofeo(modelData.grado)
                readonly property bool inAttesa: modelData.ritirato < modelData.grado
                objectName: "trofeo_" + modelData.id
                width: 296
                height: 124

                Rectangle {
                    anchors.fill: parent
                    radius: 16
                    color: Qt.rgba(0, 0, 0, 0.32)
                    border.width: scheda.inAttesa ? 2 : 1.2
                    border.color: scheda.inAttesa ? Qt.rgba(0.3, 0.95, 0.45, 0.85) : Qt.rgba(1, 1, 1, 0.1)
                }
                Row {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        IconaTrofeo {
                            anchors.horizontalCenter: parent.horizontalCenter
                            grado: scheda.modelData.grado
                            dimensione: 62
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: scheda.modelData.nomeGrado
                            font.family: Stile.testo(9, "Bold").family
                            font.weight: Stile.testo(9, "Bold").weight
                            font.pixelSize: 9
                            font.letterSpacing: 1
                            color: scheda.modelData.grado > 0 ? scheda.colori[0] : Stile.grigio
                        }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 296 - 24 - 62 - 12
                        spacing: 5
                        Text {
                            width: parent.width
                            text: scheda.modelData.nome
                            font: Stile.titolo(20)
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 15
                            color: Stile.crema
                        }
                        Text {
                            objectName: "progresso"
                            width: parent.width
                            text: scheda.modelData.progresso
                            font: Stile.testo(11, "Medium")
                            color: Stile.grigio
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                        }
                        BarraAvanzamento {
                            width: parent.width
                            height: 10
                            altezza: 10
                            valore: scheda.modelData.barra
                            colore: Ricompense.coloriTrofeo(scheda.modelData.gradoBarra)[1]
                        }
                        Row {
                            visible: scheda.inAttesa
                            spacing: 6
                            PulsanteCapsula {
                                objectName: "ritiraTrofeo_" + scheda.modelData.id
                                anchors.verticalCenter: parent.verticalCenter
                                testo: "RITIRA"
                                larghezza: 92
                                altezza: 30
                                pulsa: true
                                onAzione: radice.app.ritiraTrofeo(scheda.modelData.id)
                            }
                            Text {
                                objectName: "premioTrofeo"
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, 198 - 92 - 6)
                                text: scheda.modelData.premio || ""
                                font: Stile.testo(11, "Bold")
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 8
                                color: Stile.oro
                            }
                        }
                    }
                }
            }
        }
    }
}
