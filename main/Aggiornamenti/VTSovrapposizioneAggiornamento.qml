import QtQuick
import QtQuick.Window
import Brontavia.Interfaccia

// The layer that shows an install: a scrim and a card with the progress ring, the titles,
// the four steps, "Annulla" while downloading and, after a failure, "Chiudi" and "Riprova".
// With no install shown and a release just installed, the welcome card near the top right
// corner instead; after an install left to the player, a card that says what to do.
Item {
    id: strato
    required property QtObject ag
    property color accento: Qt.rgba(1.0, 0.878, 0.106, 1)
    property color scuro: Qt.rgba(0.1, 0.1, 0.12, 1)
    /// How long the welcome card stays on screen, in ms.
    property int durataBenvenuto: 9000
    /// A layer of the window lies over the overlay and hides it (the account gate's
    /// screens): the welcome card waits until nothing does, so the player sees it.
    property bool coperta: false

    readonly property color verde: Qt.rgba(0.2, 0.8, 0.45, 1)
    readonly property color rosa: Qt.rgba(1.0, 0.5, 0.5, 1)
    readonly property bool attiva: ag !== null && ag.attivaScheda
    readonly property bool conBenvenuto: ag !== null && ag.benvenuto.versione !== undefined && !attiva && !coperta

    // An install starting while the welcome card shows takes its place for good.
    onAttivaChanged: if (attiva && ag.benvenuto.versione !== undefined) ag.chiudiBenvenuto()

    component Segno: Canvas {
        id: segno
        property string tipo: "spunta"  // "spunta", "esclamativo", "scudo", "scarico"
        property color colore: "white"
        property real spessore: 2.2
        onTipoChanged: requestPaint()
        onColoreChanged: requestPaint()
        onPaint: {
            const c = getContext("2d");
            const w = width, h = height;
            c.reset();
            c.strokeStyle = colore; c.fillStyle = colore;
            c.lineWidth = spessore; c.lineCap = "round"; c.lineJoin = "round";
            if (tipo === "spunta") {
                c.beginPath(); c.moveTo(w * 0.2, h * 0.52); c.lineTo(w * 0.42, h * 0.74); c.lineTo(w * 0.8, h * 0.28); c.stroke();
            } else if (tipo === "esclamativo") {
                c.beginPath(); c.moveTo(w / 2, h * 0.15); c.lineTo(w / 2, h * 0.6); c.stroke();
                c.beginPath(); c.arc(w / 2, h * 0.84, spessore * 0.65, 0, 2 * Math.PI); c.fill();
            } else if (tipo === "scudo") {
                c.beginPath(); c.moveTo(w / 2, h * 0.05); c.lineTo(w * 0.88, h * 0.2); c.lineTo(w * 0.84, h * 0.55);
                c.quadraticCurveTo(w * 0.75, h * 0.85, w / 2, h * 0.97); c.quadraticCurveTo(w * 0.25, h * 0.85, w * 0.16, h * 0.55);
                c.lineTo(w * 0.12, h * 0.2); c.closePath(); c.fill();
                c.strokeStyle = strato.scuro; c.lineWidth = w * 0.08;
                c.beginPath(); c.moveTo(w * 0.33, h * 0.5); c.lineTo(w * 0.46, h * 0.64); c.lineTo(w * 0.68, h * 0.36); c.stroke();
            } else if (tipo === "scarico") {
                c.beginPath(); c.moveTo(w * 0.12, h * 0.55); c.lineTo(w * 0.12, h * 0.92); c.lineTo(w * 0.88, h * 0.92);
                c.lineTo(w * 0.88, h * 0.55); c.lineTo(w * 0.7, h * 0.55); c.lineTo(w * 0.5, h * 0.75); c.lineTo(w * 0.3, h * 0.55);
                c.closePath(); c.fill();
                c.lineWidth = w * 0.1;
                c.beginPath(); c.moveTo(w / 2, h * 0.05); c.lineTo(w / 2, h * 0.6); c.stroke();
                c.beginPath(); c.moveTo(w * 0.32, h * 0.42); c.lineTo(w / 2, h * 0.62); c.lineTo(w * 0.68, h * 0.42); c.stroke();
            }
        }
    }

    component Anello: Item {
        id: anello
        property real frazione: 0
        property int fase: 0
        property bool errore: false
        property int percentuale: 0
        property bool giro: false
        property bool comparsa: false
        width: 128; height: 128
        Component.onCompleted: giro = true
        onFaseChanged: if (fase >= 3) comparsa = true

        property real arco: Math.max(frazione, 0.02)
        Behavior on arco { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }

        Canvas {
            id: traccia
            anchors.fill: parent
            property real arco: anello.arco
            property bool errore: anello.errore
            property int fase: anello.fase
            onArcoChanged: requestPaint()
            onErroreChanged: requestPaint()
            onFaseChanged: requestPaint()
            onPaint: {
                const c = getContext("2d");
                c.reset();
                c.lineWidth = 10;
                c.strokeStyle = Qt.rgba(1, 1, 1, 0.15);
                c.beginPath(); c.arc(64, 64, 59, 0, 2 * Math.PI); c.stroke();
                if (errore) {
                    c.strokeStyle = Qt.rgba(1.0, 0.4, 0.4, 1);
                    c.beginPath(); c.arc(64, 64, 59, 0, 2 * Math.PI); c.stroke();
                } else if (fase === 0) {
                    c.strokeStyle = strato.accento; c.lineCap = "round";
                    c.beginPath(); c.arc(64, 64, 59, -Math.PI / 2, -Math.PI / 2 + arco * 2 * Math.PI); c.stroke();
                }
            }
        }
        // The spinner of the verification and installation steps.
        Canvas {
            anchors.fill: parent
            visible: !anello.errore && (anello.fase === 1 || anello.fase === 2)
            onPaint: {
                const c = getContext("2d");
                c.reset();
                c.lineWidth = 10; c.lineCap = "round"; c.strokeStyle = strato.accento;
                c.beginPath(); c.arc(64, 64, 59, -Math.PI / 2, -Math.PI / 2 + 0.28 * 2 * Math.PI); c.stroke();
            }
            RotationAnimation on rotation {
                running: anello.giro && !anello.errore && (anello.fase === 1 || anello.fase === 2)
                from: 0; to: 360; duration: 1100; loops: Animation.Infinite
            }
        }
        Segno {
            anchors.centerIn: parent
            width: 46; height: 46; spessore: 7
            visible: anello.errore
            tipo: "esclamativo"; colore: strato.rosa
        }
        Column {
            anchors.centerIn: parent
            visible: !anello.errore && anello.fase === 0
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: anello.percentuale
                color: "white"; font.pixelSize: 34; font.weight: Font.Black
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "%"; color: Qt.rgba(1, 1, 1, 0.6); font.pixelSize: 12; font.bold: true
            }
        }
        Segno {
            anchors.centerIn: parent
            width: 38; height: 38
            visible: !anello.errore && (anello.fase === 1 || anello.fase === 2)
            tipo: anello.fase === 1 ? "scudo" : "scarico"
        }
        Rectangle {
            anchors.fill: parent
            visible: !anello.errore && anello.fase >= 3
            radius: width / 2
            color: strato.verde
            // Pops in with a bounce (response 0.5 s, damping 0.55).
            Molla { id: arrivoSegno; meta: anello.comparsa ? 1 : 0; risposta: 0.5; smorzamento: 0.55 }
            scale: 0.4 + 0.6 * arrivoSegno.valore
            Segno {
                anchors.centerIn: parent
                width: 56; height: 56; spessore: 8
                scale: 0.2 + 0.8 * arrivoSegno.valore
            }
        }
    }

    component Pillola: Item {
        id: pillola
        property string testo
        property bool primario: false
        property bool grande: false
        signal premuto()
        width: etichetta.implicitWidth + (grande ? 64 : 36)
        height: etichetta.implicitHeight + (grande ? 24 : 16)
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: pillola.primario ? strato.accento : Qt.rgba(1, 1, 1, zona.pressed ? 0.28 : 0.16)
        }
        Text {
            id: etichetta
            anchors.centerIn: parent
            text: pillola.testo
            color: pillola.primario ? "black" : "white"
            font.pixelSize: pillola.grande ? 16 : 13; font.bold: true
        }
        // Pressed, it shrinks to 0.95 on its spring (response 0.25 s, damping 0.6).
        Molla { id: pressione; meta: zona.pressed ? 1 : 0; risposta: 0.25; smorzamento: 0.6 }
        scale: 1 - 0.05 * pressione.valore
        MouseArea { id: zona; anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: pillola.premuto() }
    }

    component Scheda: Rectangle {
        id: scheda
        property var passi: ["Scarico", "Controllo", "Installo", "Riavvio"]
        readonly property int fase: strato.ag.faseScheda
        readonly property bool errore: strato.ag.caso === "errore"
        width: 540
        height: colonna.implicitHeight + 68
        radius: 22
        color: strato.scuro
        border.color: Qt.rgba(1, 1, 1, 0.15)
        border.width: 1
        Behavior on height { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }

        Column {
            id: colonna
            anchors.centerIn: parent
            width: parent.width - 88
            spacing: 22

            Anello {
                anchors.horizontalCenter: parent.horizontalCenter
                frazione: strato.ag.frazioneAnello
                fase: scheda.fase
                errore: scheda.errore
                percentuale: strato.ag.percentualeAnello
            }
            Column {
                width: parent.width
                spacing: 6
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: strato.ag.titoloScheda
                    color: "white"; font.pixelSize: 22; font.bold: true
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(380, parent.width)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: strato.ag.sottoScheda
                    color: scheda.errore ? strato.rosa : Qt.rgba(1, 1, 1, 0.7)
                    font.pixelSize: 13
                }
            }
            Row {
                id: passiRiga
                anchors.horizontalCenter: parent.horizontalCenter
                readonly property real larghezzaPasso: (Math.min(400, colonna.width) - 3 * 46) / 4
                Repeater {
                    model: scheda.passi.length
                    Row {
                        required property int index
                        Column {
                            width: passiRiga.larghezzaPasso
                            spacing: 6
                            readonly property string segno: { strato.ag.faseScheda; strato.ag.caso; return strato.ag.segnoPasso(index); }
                            Rectangle {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 26; height: 26; radius: 13
                                color: parent.segno === "fatto" ? strato.verde
                                     : parent.segno === "corrente" ? strato.accento : Qt.rgba(1, 1, 1, 0.18)
                                Segno {
                                    anchors.centerIn: parent
                                    width: 14; height: 14; spessore: 2.6
                                    visible: parent.parent.segno === "fatto" || parent.parent.segno === "errore"
                                    tipo: parent.parent.segno === "errore" ? "esclamativo" : "spunta"
                                    colore: parent.parent.segno === "errore" ? strato.rosa : "white"
                                }
                                Rectangle {
                                    anchors.centerIn: parent
                                    visible: parent.parent.segno === "corrente"
                                    width: 8; height: 8; radius: 4
                                    color: Qt.rgba(0, 0, 0, 0.75)
                                }
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: scheda.passi[index]
                                font.pixelSize: 11
                                font.weight: index === scheda.fase ? Font.Bold : Font.Medium
                                color: index <= scheda.fase ? "white" : Qt.rgba(1, 1, 1, 0.5)
                            }
                        }
                        Rectangle {
                            visible: index < scheda.passi.length - 1
                            y: 12
                            width: 46; height: 2
                            color: index < scheda.fase ? strato.verde : Qt.rgba(1, 1, 1, 0.18)
                        }
                    }
                }
            }
            Item {
                width: parent.width
                height: scheda.errore ? pulsanti.height : piede.implicitHeight
                Row {
                    id: pulsanti
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: scheda.errore
                    spacing: 10
                    Pillola { testo: "Chiudi"; onPremuto: strato.ag.chiudiErrore() }
                    Pillola { testo: "Riprova"; primario: true; onPremuto: strato.ag.riprova() }
                }
                Column {
                    id: piede
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: !scheda.errore
                    spacing: 14
                    // While downloading nothing has been touched yet: the player may stop.
                    Pillola {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: strato.ag.caso === "scarica"
                        testo: "Annulla"
                        onPremuto: strato.ag.annullaScaricamento()
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "Non spegnere il computer e non chiudere il programma."
                        color: Qt.rgba(1, 1, 1, 0.55); font.pixelSize: 11
                    }
                }
            }
        }
    }

    component Avviso: Rectangle {
        id: avviso
        property var info: ({})
        width: 340
        height: pila.implicitHeight + 24
        radius: 14
        color: Qt.rgba(strato.scuro.r, strato.scuro.g, strato.scuro.b, 0.96)
        border.color: Qt.rgba(1, 1, 1, 0.15)
        border.width: 1

        // The time counts from the first frame that has put the card on screen: the root view
        // is made well before a slow renderer shows it. Hidden again, it starts over.
        property bool inVista: false
        Connections {
            target: avviso.Window.window
            enabled: avviso.visible && !strato.coperta && !avviso.inVista
            function onFrameSwapped() { avviso.inVista = true }
        }
        Timer {
            interval: strato.durataBenvenuto
            running: avviso.inVista && avviso.visible && !strato.coperta
            onTriggered: strato.ag.chiudiBenvenuto()
        }

        Column {
            id: pila
            x: 12; y: 12
            width: parent.width - 24
            spacing: 8
            Row {
                width: parent.width
                spacing: 10
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 30; height: 30; radius: 15
                    color: strato.verde
                    Segno { anchors.centerIn: parent; width: 16; height: 16; spessore: 2.8 }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 30 - continua.width - 26
                    spacing: 1
                    Text {
                        width: parent.width; elide: Text.ElideRight
                        text: strato.ag.nomeApp + " è aggiornato"
                        color: "white"; font.pixelSize: 14; font.bold: true
                    }
                    Text {
                        width: parent.width; elide: Text.ElideRight
                        text: "Ora hai la versione " + avviso.info.versione
                        color: Qt.rgba(1, 1, 1, 0.7); font.pixelSize: 12
                    }
                }
                Rectangle {
                    id: continua
                    anchors.verticalCenter: parent.verticalCenter
                    width: testoContinua.implicitWidth + 20
                    height: testoContinua.implicitHeight + 8
                    radius: height / 2
                    color: strato.accento
                    Text { id: testoContinua; anchors.centerIn: parent; text: "Continua"; color: "black"; font.pixelSize: 12; font.bold: true }
                    MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: strato.ag.chiudiBenvenuto() }
                }
            }
            Repeater {
                model: (avviso.info.note || []).slice(0, 2)
                Row {
                    required property string modelData
                    width: pila.width
                    spacing: 6
                    Canvas {
                        width: 10; height: 10; y: 3
                        onPaint: {
                            const c = getContext("2d");
                            c.reset(); c.fillStyle = strato.accento;
                            c.beginPath(); c.moveTo(5, 0); c.quadraticCurveTo(5.6, 4.4, 10, 5); c.quadraticCurveTo(5.6, 5.6, 5, 10);
                            c.quadraticCurveTo(4.4, 5.6, 0, 5); c.quadraticCurveTo(4.4, 4.4, 5, 0); c.fill();
                        }
                    }
                    Text {
                        width: parent.width - 16
                        wrapMode: Text.WordWrap
                        text: modelData
                        color: Qt.rgba(1, 1, 1, 0.8); font.pixelSize: 12
                    }
                }
            }
        }
    }

    // A release that could not be installed in place: where it went and what to do.
    component AvvisoManuale: Rectangle {
        width: 380
        height: pilaManuale.implicitHeight + 24
        radius: 14
        color: Qt.rgba(strato.scuro.r, strato.scuro.g, strato.scuro.b, 0.96)
        border.color: Qt.rgba(1, 1, 1, 0.15)
        border.width: 1
        property string testo: ""

        Column {
            id: pilaManuale
            x: 12; y: 12
            width: parent.width - 24
            spacing: 10
            Row {
                width: parent.width
                spacing: 10
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 30; height: 30; radius: 15
                    color: strato.accento
                    Segno { anchors.centerIn: parent; width: 16; height: 16; tipo: "scarico"; colore: "black" }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 40
                    elide: Text.ElideRight
                    text: "Aggiornamento da installare a mano"
                    color: "white"; font.pixelSize: 14; font.bold: true
                }
            }
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                text: parent.parent.testo
                color: Qt.rgba(1, 1, 1, 0.8); font.pixelSize: 12
                lineHeight: 1.15
            }
            Pillola {
                anchors.right: parent.right
                testo: "Ho capito"
                primario: true
                onPremuto: strato.ag.chiudiManuale()
            }
        }
    }

    // The install card and the welcome card come and go on one spring (response 0.5 s,
    // damping 0.85), and so does the card of an install left to the player.
    Molla { id: arrivoScheda; meta: strato.attiva ? 1 : 0; risposta: 0.5; smorzamento: 0.85 }
    Molla { id: arrivoBenvenuto; meta: strato.conBenvenuto ? 1 : 0; risposta: 0.5; smorzamento: 0.85 }
    Molla { id: arrivoManuale; meta: manuale.mostra ? 1 : 0; risposta: 0.5; smorzamento: 0.85 }
    readonly property real presenzaScheda: Math.max(0, Math.min(1, arrivoScheda.valore))

    // 1. The scrim.
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.55 * strato.presenzaScheda
        visible: opacity > 0.001
        MouseArea { anchors.fill: parent; enabled: strato.attiva }  // nothing behind it takes clicks
    }
    // 2. The card.
    Loader {
        anchors.centerIn: parent
        active: strato.attiva || opacity > 0.001
        opacity: strato.presenzaScheda
        scale: 0.92 + 0.08 * arrivoScheda.valore
        sourceComponent: Scheda {}
    }
    // 3. The welcome card.
    Loader {
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: -(implicitHeight + 10) + (implicitHeight + 56) * arrivoBenvenuto.valore
        active: strato.conBenvenuto || opacity > 0.001
        opacity: Math.max(0, Math.min(1, arrivoBenvenuto.valore))
        // The release is taken once, so the card keeps its text while it leaves.
        sourceComponent: Avviso { objectName: "schedaBenvenuto"; Component.onCompleted: info = strato.ag.benvenuto }
    }
    // 4. The card of an install left to the player.
    Loader {
        id: manuale
        readonly property bool mostra: strato.ag !== null && strato.ag.caso === "manuale"
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: -(implicitHeight + 10) + (implicitHeight + 56) * arrivoManuale.valore
        active: mostra || opacity > 0.001
        opacity: Math.max(0, Math.min(1, arrivoManuale.valore))
        // The text is taken once, so the card keeps it while it leaves.
        sourceComponent: AvvisoManuale { Component.onCompleted: testo = strato.ag.testoManuale }
    }
}
