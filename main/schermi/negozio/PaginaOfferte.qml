import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// Today's occasions: the free gift, the one-off champion pack, and the gold chest, the
// third coin pack and the third diamond pack.
Column {
    id: radice

    required property QtObject app
    readonly property var campione: ContiNegozio.paccoCampione()
    readonly property var monete: ContiNegozio.pacchiMonete()
    readonly property var diamanti: ContiNegozio.pacchiDiamanti()

    spacing: 16

    Row {
        spacing: 16
        SchedaRegalo {
            id: regalo
            objectName: "regalo"
            width: 290
            height: campione.height
            app: radice.app
        }
        SchedaStore {
            id: campione
            objectName: "campione"
            width: radice.width - 290 - 16
            tinta: Qt.rgba(0.72, 0.18, 0.10, 1)
            etichetta: "OFFERTA DI BENVENUTO"
            coloreEtichetta: Qt.rgba(0.86, 0.20, 0.16, 1)
            evidenza: true

            // 196 points high, or what its texts or the gift card beside it need: both
            // cards of the row end on one line.
            Row {
                width: parent.width
                height: Math.max(196, testiCampione.implicitHeight + 8 + riga.height, regalo.implicitHeight - 28)
                spacing: 14
                Item {
                    width: 190
                    height: parent.height
                    RaggiLenti {
                        anchors.centerIn: parent
                        width: 230
                        height: 230
                        colore: Qt.rgba(1, 0.82, 0.40, 1)
                        numero: 14
                    }
                    IconaScrigno { anchors.centerIn: parent; width: 170; height: 170; tipo: TipoScrigno.Oro }
                }
                Item {
                    width: parent.width - 190 - 14
                    height: parent.height
                    Column {
                        id: testiCampione
                        width: parent.width
                        spacing: 8
                        TestoOmbra {
                            text: "PACCO DEL CAMPIONE"
                            font: Stile.titolo(30)
                            color: Stile.oro
                            ombra: Qt.rgba(0, 0, 0, 0.8)
                            larghezzaMassima: parent.width
                            restringi: 0.7
                        }
                        RigaContenuto {
                            testo: "1 scrigno d'oro"
                            IconaScrigno { anchors.fill: parent; tipo: TipoScrigno.Oro }
                        }
                        RigaContenuto {
                            testo: "15.000 monete"
                            Moneta { anchors.centerIn: parent; dimensione: 22 }
                        }
                        RigaContenuto {
                            testo: "150 diamanti"
                            Diamante { anchors.centerIn: parent; dimensione: 22 }
                        }
                    }
                    // The price at the foot, where the flexible space leaves it.
                    Row {
                        id: riga
                        anchors.bottom: parent.bottom
                        spacing: 10
                        height: 40
                        readonly property bool presa: ContiNegozio.offertaPresa(radice.app, radice.app.profilo)
                        Text {
                            visible: riga.presa
                            anchors.verticalCenter: parent.verticalCenter
                            text: "GIÀ PRESA"
                            font: Stile.titolo(18)
                            color: Stile.alfa(Stile.crema, 0.7)
                        }
                        Text {
                            visible: !riga.presa
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Una volta sola"
                            font: Stile.testo(14, "DemiBold")
                            color: Stile.alfa(Stile.crema, 0.75)
                        }
                        PulsanteEuro {
                            objectName: "campioneCompra"
                            visible: !riga.presa
                            anchors.verticalCenter: parent.verticalCenter
                            prezzo: radice.app.euro(radice.campione.centesimi)
                            onAzione: radice.app.chiediAcquisto(radice.campione.id, radice.campione.centesimi, "Pacco del campione")
                        }
                    }
                }
            }
        }
    }
    Row {
        id: seconda
        spacing: 16
        readonly property int carte: 1 + (radice.monete.length > 2 ? 1 : 0) + (radice.diamanti.length > 2 ? 1 : 0)
        readonly property real larghezzaCarta: (radice.width - (carte - 1) * spacing) / carte
        SchedaScrigno {
            width: seconda.larghezzaCarta
            app: radice.app
            tipo: TipoScrigno.Oro
            compatta: true
        }
        Loader {
            active: radice.monete.length > 2
            visible: active
            width: seconda.larghezzaCarta
            sourceComponent: SchedaPacco {
                width: seconda.larghezzaCarta
                app: radice.app
                pacco: Object.assign({}, radice.monete[2], { etichetta: "PIÙ SCELTO" })
            }
        }
        Loader {
            active: radice.diamanti.length > 2
            visible: active
            width: seconda.larghezzaCarta
            sourceComponent: SchedaPacco {
                diDiamanti: true
                width: seconda.larghezzaCarta
                app: radice.app
                pacco: Object.assign({}, radice.diamanti[2], { etichetta: "PIÙ SCELTO" })
            }
        }
    }
}
