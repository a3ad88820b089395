import QtQuick
import QtQuick.Window
import Brontavia.Interfaccia

// Every widget of the kit in one window, in its states, over the menus' dark backdrop.
Window {
    id: finestra
    width: 1600
    height: 1000
    visible: true
    color: Stile.inchiostro
    title: "Brontavia: galleria dell'interfaccia"

    SfondoMenu {}

    TestataSchermo {
        id: testata
        width: parent.width
        titolo: "GALLERIA"
        monete: 12500
    }

    // Buttons, bars, currencies and balls.
    Column {
        x: 40
        y: testata.height + 14
        width: 500
        spacing: 16

        EtichettaScheda { testo: "PULSANTI"; colore: Stile.grigio }
        Row {
            spacing: 18
            PulsanteCapsula { testo: "GIOCA" }
            PulsanteCapsula { testo: "RITIRA"; pulsa: true; colore: Qt.rgba(0.9, 0.62, 0.12, 1) }
            PulsanteCapsula { testo: "BLOCCATO"; attivo: false; pulsa: true }
        }
        Row {
            spacing: 26
            StileTasto { Pulsante { scritta: "NEGOZIO" } }
            StileTasto { Pulsante { scritta: "ESCI"; colore: Stile.rosso; testo: Stile.crema } }
            StileTasto {
                attivo: false
                anchors.verticalCenter: parent.verticalCenter
                Text { text: "Non disponibile"; font: Stile.testo(17); color: Stile.crema }
            }
        }

        EtichettaScheda { testo: "VALORI E AVANZAMENTO"; colore: Stile.grigio }
        Row {
            spacing: 34
            Column {
                spacing: 8
                BarraValore { nome: "Forza"; valore: 5 }
                BarraValore { nome: "Mira"; valore: 2.5 }
                BarraValore { nome: "Effetto"; valore: 0 }
            }
            Column {
                spacing: 6
                ValoreMini { nome: "FORZA"; valore: 4 }
                ValoreMini { nome: "MIRA"; valore: 1.5 }
            }
        }
        Column {
            spacing: 10
            BarraAvanzamento { width: 300; valore: 0.72 }
            BarraAvanzamento { width: 300; valore: 0.35; colore: Stile.verde }
            BarraAvanzamento { width: 300; valore: 0.01; colore: Stile.rosso; altezza: 10 }
            BarraAvanzamento { width: 300; valore: 0 }
        }
        Row {
            spacing: 16
            EtichettaScheda { testo: "COMUNE"; colore: ColoriRarita.colore(0) }
            EtichettaScheda { testo: "RARA"; colore: ColoriRarita.colore(1) }
            EtichettaScheda { testo: "EPICA"; colore: ColoriRarita.colore(2) }
            EtichettaScheda { testo: "LEGGENDARIA"; colore: ColoriRarita.colore(3) }
        }

        EtichettaScheda { testo: "MONETE, DIAMANTI E PALLE"; colore: Stile.grigio }
        Row {
            spacing: 18
            Moneta { anchors.verticalCenter: parent.verticalCenter }
            Moneta { anchors.verticalCenter: parent.verticalCenter; dimensione: 40 }
            Diamante { anchors.verticalCenter: parent.verticalCenter }
            Diamante { anchors.verticalCenter: parent.verticalCenter; dimensione: 44 }
            BarraMonete { anchors.verticalCenter: parent.verticalCenter; monete: 1250000 }
            BarraDiamanti { anchors.verticalCenter: parent.verticalCenter; diamanti: 340 }
        }
        Row {
            spacing: 6
            Repeater {
                model: 16
                PallinaMini {
                    required property int index
                    numero: index
                    dimensione: 24
                    spenta: index === 3 || index === 12
                }
            }
        }
        Row {
            spacing: 8
            Repeater {
                model: [0, 1, 2, 8, 9, 11, 14]
                PallinaVera {
                    required property int index
                    required property int modelData
                    numero: modelData
                    dimensione: 30
                    spenta: index === 3
                }
            }
        }

        EtichettaScheda { testo: "SIMBOLI E FORME"; colore: Stile.grigio }
        Row {
            spacing: 22
            Repeater {
                model: ["chevron.left", "xmark", "checkmark", "lock.fill", "person.fill"]
                Simbolo {
                    required property string modelData
                    anchors.verticalCenter: parent.verticalCenter
                    width: 26
                    height: 26
                    nome: modelData
                    colore: Stile.crema
                    spessore: 0.16
                }
            }
            CodaNastro { anchors.verticalCenter: parent.verticalCenter; width: 48; height: 40 }
            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: 110
                height: 56
                clip: true
                Rectangle { anchors.fill: parent; radius: 8; color: Stile.pannello }
                MotivoPannello { anchors.fill: parent; opacity: 0.25 }
            }
            Vite { anchors.verticalCenter: parent.verticalCenter; width: 22; height: 22 }
        }
    }

    // Cards, decorations, portraits and badges.
    Column {
        x: 580
        y: testata.height + 14
        width: 460
        spacing: 18

        EtichettaScheda { testo: "SCHEDE E DECORAZIONI"; colore: Stile.grigio }
        Row {
            spacing: 22
            Item {
                width: 210
                height: 280
                FondoScheda { anchors.fill: parent; colore: ColoriRarita.colore(2) }
                BordoLucente { anchors.fill: parent; raggio: 18 }
                Item {
                    x: 30; y: 18; width: 150; height: 110
                    RaggiLenti { anchors.centerIn: parent; width: 150; height: 150; colore: ColoriRarita.colore(2) }
                    Diamante { anchors.centerIn: parent; dimensione: 56 }
                }
                Column {
                    x: 18; y: 138
                    spacing: 8
                    EtichettaScheda { testo: "EPICA"; colore: ColoriRarita.colore(2) }
                    Text { text: "Galassia"; font: Stile.titolo(24); color: Stile.crema }
                    DisegnoStecca { width: 174; height: 14; colori: [0x06223F, 0x6FD3FF, 0xE8D5AC] }
                    ValoreMini { nome: "FORZA"; valore: 4 }
                }
                Vite { x: 8; y: 8; width: 10; height: 10 }
                Vite { x: parent.width - 18; y: 8; width: 10; height: 10 }
            }
            Column {
                spacing: 16
                FondoScheda {
                    width: 220; height: 120
                    colore: Stile.verde
                    sopra: true
                    Column {
                        anchors.centerIn: parent
                        spacing: 6
                        EtichettaScheda { anchors.horizontalCenter: parent.horizontalCenter; testo: "SOPRA"; colore: Stile.oro }
                        Moneta { anchors.horizontalCenter: parent.horizontalCenter; dimensione: 44 }
                    }
                }
                FondoScheda {
                    width: 220; height: 120
                    colore: Stile.pannelloChiaro
                    acceso: true
                    Column {
                        anchors.centerIn: parent
                        spacing: 6
                        EtichettaScheda { anchors.horizontalCenter: parent.horizontalCenter; testo: "ACCESA"; colore: Stile.oro }
                        BarraAvanzamento { width: 160; valore: 0.6; altezza: 12 }
                    }
                }
            }
        }
        Nastro { anchors.horizontalCenter: parent.horizontalCenter; testo: "VITTORIA!" }

        EtichettaScheda { testo: "RITRATTI"; colore: Stile.grigio }
        Row {
            spacing: 28
            Avatar { nome: "Asso Nero"; attivo: true; colore: Stile.oro; livello: 7 }
            Avatar { nome: "Marta Bianchi"; aDestra: true; livello: 12; attivo: true; colore: Qt.rgba(0.3, 0.6, 1, 1) }
            Avatar { nome: "anna" }
            Avatar { nome: "2 Fast" }
            RitrattoGiocatore {}
        }
        SchedaProfilo { nome: "Asso Nero"; livello: 14; progresso: 0.62 }

        EtichettaScheda { testo: "TITOLI E BOLLINI"; colore: Stile.grigio }
        Row {
            spacing: 20
            TitoloOro { anchors.verticalCenter: parent.verticalCenter; testo: "TORNEI"; dimensione: 46 }
            BollinoLivello { anchors.verticalCenter: parent.verticalCenter; livello: 7 }
            BollinoLivello { anchors.verticalCenter: parent.verticalCenter; livello: 100 }
            BollinoLivello { anchors.verticalCenter: parent.verticalCenter; livello: 12; azzurro: true; lato: 30 }
            BollinoExtra { anchors.verticalCenter: parent.verticalCenter; extra: 25 }
            BollinoExtra { anchors.verticalCenter: parent.verticalCenter; extra: 0 }
        }
    }

    // The logo, the rays, the sparks, and a notice window over its panel with confetti.
    Column {
        x: 1070
        y: testata.height + 6
        width: 500
        spacing: 8

        Logo { anchors.horizontalCenter: parent.horizontalCenter }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20
            Item {
                width: 200
                height: 170
                clip: true
                Raggi { anchors.fill: parent }
                Moneta { anchors.centerIn: parent; dimensione: 70 }
            }
            Item {
                width: 200
                height: 170
                Scintille { fermo: true; istante: 0.22 }
                Diamante { x: 100 - width / 2; y: 0.62 * 170 - height / 2; dimensione: 40 }
            }
        }
        Item {
            id: zonaPannello
            width: 500
            height: 590
            clip: true

            // A screen under the notice, dimmed by its backdrop.
            RaggiLenti { anchors.centerIn: parent; width: 560; height: 560 }
            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 24
                spacing: 14
                TitoloOro { anchors.horizontalCenter: parent.horizontalCenter; testo: "HAI VINTO!"; dimensione: 40 }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 40
                    Avatar { nome: "Asso Nero"; livello: 14 }
                    BarraMonete { anchors.verticalCenter: parent.verticalCenter; monete: 250 }
                    Avatar { nome: "Computer"; aDestra: true; livello: 9 }
                }
            }
            PulsanteCapsula { anchors.horizontalCenter: parent.horizontalCenter; y: 500; testo: "CONTINUA"; larghezza: 170; altezza: 44 }

            FinestraAvviso {
                testo: "La connessione al server non risponde. Riprova fra qualche minuto: i tuoi progressi restano salvati su questo computer."
            }
            ScintilleBordo {
                anchors.centerIn: parent
                larghezza: 500
                altezza: 260
                numero: 24
                fermo: true
                istante: 12.5
            }
            Coriandoli { fermo: true; istante: 1.15 }
        }
    }
}
