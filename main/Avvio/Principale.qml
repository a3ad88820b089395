import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi
import Brontavia.Avvio

// The root view: the current screen and, above it from bottom to top, the wheel, the
// chest, the daily prize, the side panel, the presented prize, the updater's banner and
// overlay, the purchase windows, the notice and the account gate, each present while its
// field of the application state asks for it. It decides nothing else. The ink colour
// under it is the window's own: the match's table may be drawn straight into the window,
// beneath every item, where an opaque backdrop here would hide it.
Item {
    id: radice
    /// The application state (an Applicazione).
    required property QtObject app

    Loader {
        objectName: "schermo"
        anchors.fill: parent
        focus: true
        sourceComponent: {
            switch (Strati.schermo(radice.app.schermo)) {
            case "home": return home
            case "partita": return partita
            default: return altro
            }
        }
    }

    Loader {
        objectName: "ruota"
        anchors.fill: parent
        active: radice.app.mostraRuota
        sourceComponent: SegnapostoFinestra {
            titolo: "RUOTA DELLA FORTUNA"
            onChiudi: radice.app.mostraRuota = false
        }
    }

    Loader {
        objectName: "scrigno"
        anchors.fill: parent
        active: radice.app.scrignoDaAprire !== null && radice.app.scrignoDaAprire !== undefined
        sourceComponent: SegnapostoFinestra {
            titolo: "SCRIGNO"
            onChiudi: radice.app.scrignoDaAprire = null
        }
    }

    Loader {
        objectName: "premioGiorno"
        anchors.fill: parent
        active: Strati.premioGiorno(radice.app.premioGiorno, radice.app.scrignoDaAprire, radice.app.mostraRuota,
                                    radice.app.premioMostrato)
        sourceComponent: SegnapostoFinestra {
            titolo: "PREMIO DEL GIORNO"
            onChiudi: radice.app.premioGiorno = null
        }
    }

    Loader {
        objectName: "pannello"
        anchors.fill: parent
        active: radice.app.pannello !== null && radice.app.pannello !== undefined
        sourceComponent: SegnapostoFinestra {
            titolo: {
                switch (Strati.pannello(radice.app.pannello)) {
                case "missioni": return "MISSIONI"
                case "strada": return "STRADA DEI PREMI"
                case "trofei": return "TROFEI"
                default: return "AREA PERSONALE"
                }
            }
            onChiudi: radice.app.pannello = null
        }
    }

    Loader {
        objectName: "premioMostrato"
        anchors.fill: parent
        active: Strati.premioMostrato(radice.app.premioMostrato, radice.app.scrignoDaAprire)
        sourceComponent: SegnapostoFinestra {
            titolo: "PREMIO"
            onChiudi: radice.app.premioMostrato = null
        }
    }

    // The updater's banner and overlay take these two places; they show nothing until
    // the updater is part of the program.
    Item {
        objectName: "bannerAggiornamento"
        anchors.fill: parent
    }
    Item {
        objectName: "sovrapposizioneAggiornamento"
        anchors.fill: parent
    }

    Loader {
        objectName: "acquisto"
        anchors.fill: parent
        active: radice.app.acquisto !== null && radice.app.acquisto !== undefined
        sourceComponent: SegnapostoFinestra {
            titolo: Strati.pagamento(radice.app.acquisto) ? "PAGAMENTO" : "ACQUISTO"
            onChiudi: {
                if (Strati.pagamento(radice.app.acquisto))
                    radice.app.paginaPagamento(false)
                else
                    radice.app.chiudiAcquisto()
            }
        }
    }

    Loader {
        objectName: "avviso"
        anchors.fill: parent
        active: radice.app.avviso !== null && radice.app.avviso !== undefined
        sourceComponent: FinestraAvviso {
            testo: radice.app.avviso
            onChiudi: radice.app.avviso = null
        }
    }

    // The account gate's place, on top of everything: until the sign-in screens are part
    // of the program it lets everything through.
    Item {
        objectName: "portaAccount"
        anchors.fill: parent
    }

    Component {
        id: home
        SchermoHome { app: radice.app }
    }
    Component {
        id: partita
        SchermoPartita { app: radice.app }
    }
    Component {
        id: altro
        SegnapostoSchermo { app: radice.app }
    }
}
