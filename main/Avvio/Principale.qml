import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi
import Brontavia.Aggiornamenti
import Brontavia.Accesso
import Brontavia.Avvio
import Brontavia.Scena

// The root view: the current screen (over the menus' table when it is a hall screen)
// and, above it from bottom to top, the wheel, the chest, the daily prize, the side
// panel, the presented prize, the updater's banner and overlay, the purchase windows,
// the notice and the account gate, each present while its field of the application state
// asks for it, and each coming and going with its own transition. It decides nothing
// else. The ink colour under it is the window's own: the match's table may be drawn
// straight into the window, beneath every item, where an opaque backdrop here would
// hide it.
Item {
    id: radice
    /// The application state (an Applicazione).
    required property QtObject app
    /// The self-updater (a VTAggiornamento); none: no banner and no overlay.
    property QtObject aggiornamento: null

    // ---- the curves of the transitions ----

    // SwiftUI's ease-in-out and ease-out.
    readonly property var curvaMorbida: [0.42, 0, 0.58, 1, 1, 1]
    readonly property var curvaUscita: [0, 0, 0.58, 1, 1, 1]

    // One window of the stack: present while `voluto` holds; it fades in and out over
    // `durata` ms along `curva`, growing from `scalaIniziale` about the centre. While it
    // fades out it takes no input. A spring with damping 1 is a curve of its own whose
    // length follows the spring's response (Strati.durataMolla).
    component Strato: Loader {
        id: strato
        property bool voluto: false
        property real scalaIniziale: 1
        property int durata: 250
        property var curva: radice.curvaMorbida
        property real fase: voluto ? 1 : 0
        Behavior on fase {
            NumberAnimation { duration: strato.durata; easing.type: Easing.BezierSpline; easing.bezierCurve: strato.curva }
        }
        anchors.fill: parent
        // Nothing under the account gate's screens is drawn.
        visible: !porta.copre
        // Held while the window fades out, and for the frames in which a 3D view inside it
        // lets its pictures go.
        property bool tiene: false
        active: voluto || tiene
        enabled: voluto
        onVolutoChanged: if (!voluto && item !== null) {
            tiene = true
            if (fase === 0) congeda()
        }
        onFaseChanged: if (!voluto && fase === 0 && tiene) congeda()
        function congeda() {
            Congedo.poi(strato.item, () => { if (!strato.voluto) strato.tiene = false })
        }
        // The field's last value, held while the window goes away after the field has
        // been cleared (the window is made before the layer completes: hence the binding
        // at first, given up at completion).
        property var richiesto
        property var tenuto: richiesto
        onRichiestoChanged: if (richiesto !== null && richiesto !== undefined) tenuto = richiesto
        Component.onCompleted: tenuto = richiesto
        opacity: fase
        scale: scalaIniziale + (1 - scalaIniziale) * fase
    }

    // ---- 1: the current screen ----

    // The screen and, beneath the hall screens (every one but the match), the menus' live
    // table: one 3D view for them all, kept from one screen to the next, where a view of
    // each screen's own would spend the first frames of its entrance making its pictures.
    // Each hall screen lays its own darkening over it.
    Item {
        id: sala
        objectName: "zonaSala"
        anchors.fill: parent
        // Under the account gate's screens nothing is drawn: the home's live table would
        // upload its pictures for a frame nobody sees.
        visible: !porta.copre

        // Made when a hall screen first shows, kept while the match plays (hidden, it
        // draws nothing).
        Loader {
            id: tavolo
            width: parent.width
            height: parent.height
            active: false
            visible: zonaSchermo.conSala
            // Between two hall screens the table stands still; going to or coming from
            // the match, it leaves or comes with the hall screen.
            readonly property Item portatore: zonaSchermo.portatore
            x: portatore ? portatore.x : 0
            y: portatore ? portatore.y : 0
            opacity: portatore ? portatore.opacity : 1
            sourceComponent: SfondoTavolo3D {
                objectName: "tavoloSala"
            }
        }

        Item {
            id: zonaSchermo
            objectName: "schermo"
            anchors.fill: parent

            readonly property string nome: Strati.schermo(radice.app.schermo)
            property Item attuale: null
            /// The screen on show (not one that is leaving), as a loader would name it.
            readonly property Item item: attuale ? attuale.schermo : null
            /// A hall screen is here, on show or on its way.
            readonly property bool conSala: {
                for (let i = 0; i < children.length; ++i)
                    if (children[i].sala) return true
                return false
            }
            onConSalaChanged: if (conSala) tavolo.active = true
            /// The hall screen the table moves with, going to or coming from the match;
            /// none: the table stands still.
            property Item portatore: null
            // The first screen is simply there; every later one comes with its transition.
            onNomeChanged: cambia(attuale !== null)
            Component.onCompleted: if (attuale === null) cambia(false)

            function sorgenteDi(n) {
                switch (n) {
                case "home": return home
                case "partita": return partita
                case "carriera": return carriera
                case "tornei": return tornei
                case "eventi": return eventi
                default: return negozio
                }
            }

            function cambia(animato) {
                const vecchio = attuale
                if (vecchio && vecchio.nome === nome) return
                const conTavolo = conSala
                const modo = Strati.passaggio(nome)
                attuale = passaggio.createObject(zonaSchermo, {
                    nome: nome, modo: modo, fase: animato ? 0 : 1,
                    sorgente: sorgenteDi(nome)
                })
                // A hall screen over another stands on the table as it is; one that comes
                // where no hall screen was (or while the table is on its way) brings it.
                if (!animato)
                    portatore = null
                else if (attuale.sala) {
                    if (!conTavolo || portatore !== null) portatore = attuale
                } else if (vecchio && vecchio.sala) {
                    portatore = vecchio
                }
                attuale.focus = true
                attuale.fase = 1
                if (vecchio) vecchio.esci()
            }

            /// The part of the area (in its own coordinates) that no hall screen above `p`
            /// covers. A hall screen moving in or out over another hides what it covers of
            /// it, as its own table did: only its darkening lies over the shared table.
            /// Every screen moves along one axis only, so what is left is a rectangle.
            function scoperto(p) {
                let x0 = 0, y0 = 0, x1 = width, y1 = height
                if (p.sala) {
                    let sopra = false
                    for (let i = 0; i < children.length; ++i) {
                        const c = children[i]
                        if (c === p) {
                            sopra = true
                            continue
                        }
                        if (!c.sala || !(c.z > p.z || (c.z === p.z && sopra))) continue
                        if (c.x > 0) x1 = Math.min(x1, c.x)
                        else if (c.x < 0) x0 = Math.max(x0, c.x + width)
                        else if (c.y > 0) y1 = Math.min(y1, c.y)
                        else if (c.y < 0) y0 = Math.max(y0, c.y + height)
                        else x1 = x0
                    }
                }
                return Qt.rect(x0, y0, Math.max(0, x1 - x0), Math.max(0, y1 - y0))
            }
        }
    }

    // On a software rasteriser, under a window that covers it whole (the wheel, the chest,
    // the presented prize) the screen shows as a still picture taken as the window
    // completes its entrance: the screen itself is no longer drawn, and its live table
    // stands still. The match's table, drawn straight onto the window, cannot be taken:
    // there the screen stays live.
    readonly property bool schermoFermo: Risparmio.attivo && zonaSchermo.nome !== "partita"
                                         && (stratoRuota.fase === 1 || stratoScrigno.fase === 1
                                             || stratoPremio.fase === 1)
    Loader {
        id: fotoSchermo
        objectName: "fotoSchermo"
        anchors.fill: sala
        visible: sala.visible
        active: radice.schermoFermo
        sourceComponent: ShaderEffectSource {
            sourceItem: sala
            live: false
            hideSource: true
        }
    }

    // A screen with its transition: home and the match fade; the career, tournaments and
    // events move in and out at the trailing edge; the shop at the bottom edge.
    Component {
        id: passaggio
        FocusScope {
            id: p
            property string nome
            property string modo
            property real fase: 0
            property Component sorgente
            property bool uscendo: false
            /// A hall screen, over the menus' table.
            readonly property bool sala: nome !== "partita"
            function esci() {
                uscendo = true
                enabled = false
                focus = false
                fase = 0
                // Asked to leave before its entrance moved a step (two changes within one
                // frame), its phase is 0 already and never changes: it goes from here.
                congeda()
            }
            function congeda() {
                if (uscendo && fase === 0 && !congedo) {
                    congedo = true
                    Congedo.poi(p, () => p.destroy())
                }
            }
            width: zonaSchermo.width
            height: zonaSchermo.height
            // What moves lies above what fades.
            z: modo === "dissolvenza" ? 0 : 1
            opacity: modo === "dissolvenza" ? fase : 1
            x: modo === "lato" ? (1 - fase) * width * (Qt.application.layoutDirection === Qt.RightToLeft ? -1 : 1) : 0
            y: modo === "basso" ? (1 - fase) * height : 0
            Behavior on fase {
                NumberAnimation { duration: 300; easing.type: Easing.BezierSpline; easing.bezierCurve: radice.curvaMorbida }
            }
            // A screen with a 3D view lets the view's pictures go before it goes. A screen
            // in place no longer carries the table.
            onFaseChanged: {
                if (uscendo)
                    congeda()
                else if (fase === 1 && zonaSchermo.portatore === p)
                    zonaSchermo.portatore = null
            }
            property bool congedo: false
            readonly property Item schermo: caricatore.item
            // Only what no hall screen above covers is drawn.
            readonly property rect scoperto: zonaSchermo.scoperto(p)
            Item {
                id: ritaglio
                x: p.scoperto.x - p.x
                y: p.scoperto.y - p.y
                width: p.scoperto.width
                height: p.scoperto.height
                clip: width < p.width || height < p.height
                Loader {
                    id: caricatore
                    x: -ritaglio.x
                    y: -ritaglio.y
                    width: p.width
                    height: p.height
                    focus: true
                    sourceComponent: p.sorgente
                }
            }
        }
    }

    // ---- 2 to 6: the game's windows ----

    Strato {
        id: stratoRuota
        objectName: "ruota"
        voluto: radice.app.mostraRuota
        scalaIniziale: 0.8
        durata: Strati.durataMolla(0.4)
        curva: Strati.curvaMolla
        sourceComponent: FinestraRuota { app: radice.app }
    }

    Strato {
        id: stratoScrigno
        objectName: "scrigno"
        richiesto: radice.app.scrignoDaAprire
        voluto: richiesto !== null && richiesto !== undefined
        durata: 250
        sourceComponent: FinestraScrigno { app: radice.app; tipo: stratoScrigno.tenuto }
    }

    Strato {
        id: stratoPremioGiorno
        objectName: "premioGiorno"
        richiesto: radice.app.premioGiorno
        voluto: Strati.premioGiorno(radice.app.premioGiorno, radice.app.scrignoDaAprire, radice.app.mostraRuota,
                                    radice.app.premioMostrato)
        scalaIniziale: 0.00001
        durata: Strati.durataMolla(0.4)
        curva: Strati.curvaMolla
        sourceComponent: FinestraPremioGiorno { app: radice.app; monete: stratoPremioGiorno.tenuto }
    }

    Strato {
        id: stratoPannello
        objectName: "pannello"
        // The panel last asked for stays named while it goes away.
        richiesto: Strati.pannello(radice.app.pannello) || null
        voluto: richiesto !== null
        scalaIniziale: 0.92
        durata: Strati.durataMolla(0.35)
        curva: Strati.curvaMolla
        sourceComponent: {
            switch (stratoPannello.tenuto) {
            case "missioni": return missioni
            case "strada": return strada
            case "trofei": return trofei
            case "area": return area
            default: return null
            }
        }
        Component { id: missioni; FinestraMissioni { app: radice.app } }
        Component { id: strada; FinestraStrada { app: radice.app } }
        Component { id: trofei; FinestraTrofei { app: radice.app } }
        Component { id: area; FinestraArea { app: radice.app } }
    }

    Strato {
        id: stratoPremio
        objectName: "premioMostrato"
        richiesto: radice.app.premioMostrato
        voluto: Strati.premioMostrato(radice.app.premioMostrato, radice.app.scrignoDaAprire)
        durata: 250
        curva: radice.curvaUscita
        sourceComponent: FinestraPremioMostrato { app: radice.app; premio: stratoPremio.tenuto }
    }

    // Under the chest and the presented prize (nine tenths black), and under any window
    // over a still picture, the menus' live table stands still: the window in front keeps
    // every frame for itself.
    Binding {
        target: SalaMenu
        property: "coperta"
        value: stratoScrigno.fase === 1 || stratoPremio.fase === 1 || radice.schermoFermo
    }
    // The backdrop outlives this view: it is never left standing still behind it.
    Component.onDestruction: SalaMenu.coperta = false

    // ---- 7 and 8: the updater ----

    Item {
        objectName: "bannerAggiornamento"
        anchors.fill: parent
        VTBannerAggiornamento {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            ag: radice.aggiornamento
            accento: Stile.oro
        }
    }
    Item {
        objectName: "sovrapposizioneAggiornamento"
        anchors.fill: parent
        VTSovrapposizioneAggiornamento {
            anchors.fill: parent
            ag: radice.aggiornamento
            accento: Stile.oro
            scuro: Qt.rgba(0.03, 0.1, 0.07, 1)
            // The gate lies above it: a welcome card waits until the gate lets the game through.
            coperta: porta.mostrato !== ""
        }
    }

    // ---- 9 to 11: purchases, the notice and the account gate ----

    // These come and go at once.
    Strato {
        objectName: "acquisto"
        voluto: radice.app.acquisto !== null && radice.app.acquisto !== undefined
        durata: 0
        sourceComponent: Strati.pagamento(radice.app.acquisto) ? finestraPagamento : finestraAcquisto
    }
    Component {
        id: finestraAcquisto
        FinestraAcquisto { app: radice.app; stato: radice.app.acquisto }
    }
    Component {
        id: finestraPagamento
        FinestraPagamento {
            app: radice.app
            indirizzo: radice.app.acquisto ? radice.app.acquisto.indirizzo : ""
        }
    }

    Strato {
        objectName: "avviso"
        voluto: radice.app.avviso !== null && radice.app.avviso !== undefined
        durata: 0
        sourceComponent: FinestraAvviso {
            testo: radice.app.avviso !== null && radice.app.avviso !== undefined ? radice.app.avviso : ""
            onChiudi: radice.app.avviso = null
        }
    }

    // The account gate, on top of everything: the waiting, offline or sign-in screen while
    // the account asks for one, else nothing.
    PortaAccount {
        id: porta
        objectName: "portaAccount"
        app: radice.app
    }

    Component {
        id: home
        SchermoHome { app: radice.app; tavoloProprio: false }
    }
    Component {
        id: partita
        SchermoPartita { app: radice.app }
    }
    Component {
        id: carriera
        SchermoCarriera { app: radice.app; tavoloProprio: false }
    }
    Component {
        id: tornei
        SchermoTornei { app: radice.app; tavoloProprio: false }
    }
    Component {
        id: eventi
        SchermoEventi { app: radice.app; tavoloProprio: false }
    }
    Component {
        id: negozio
        SchermoNegozio { app: radice.app; tavoloProprio: false }
    }
}
