import QtQuick
import QtQuick.Controls
import Brontavia.Interfaccia
import Brontavia.Schermi

// The title strip's two menus: "Brontavia" with the update check (only while the updater
// is enabled) and the quit, "Aiuto" with the maker's contacts.
Item {
    id: menu
    property QtObject comandi: null
    /// The menu open now: "brontavia", "aiuto" or "".
    readonly property string aperto: menuBrontavia.visible ? "brontavia" : (menuAiuto.visible ? "aiuto" : "")

    /// Opens a menu under the title `sotto`.
    function apri(quale, sotto) {
        const m = quale === "brontavia" ? menuBrontavia : menuAiuto
        m.popup(sotto, 0, sotto.height)
    }

    component VoceMenu: MenuItem {
        id: voce
        property string scorciatoia
        // A hidden item takes no room in its menu.
        height: visible ? implicitHeight : 0
        implicitWidth: 300
        implicitHeight: 28
        contentItem: Item {
            Text {
                anchors { left: parent.left; leftMargin: 6; verticalCenter: parent.verticalCenter }
                text: voce.text
                font: Stile.testo(13, "Medium")
                color: voce.highlighted ? Stile.inchiostro : Stile.crema
            }
            Text {
                anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                text: voce.scorciatoia
                font: Stile.testo(12, "Medium")
                color: voce.highlighted ? Qt.rgba(0.055, 0.10, 0.14, 0.7) : Stile.grigio
            }
        }
        background: Rectangle {
            implicitWidth: 300
            implicitHeight: 28
            radius: 5
            color: voce.highlighted ? Stile.oro : "transparent"
        }
    }

    component Separatore: MenuSeparator {
        height: visible ? implicitHeight : 0
        contentItem: Rectangle { implicitWidth: 288; implicitHeight: 1; color: Qt.rgba(1, 1, 1, 0.12) }
    }

    component MenuGioco: Menu {
        padding: 5
        background: Rectangle {
            implicitWidth: 310
            color: Qt.rgba(0.075, 0.125, 0.175, 0.98)
            radius: 8
            border.color: Qt.rgba(0.95, 0.71, 0.20, 0.35)
            border.width: 1
        }
    }

    MenuGioco {
        id: menuBrontavia
        objectName: "menuBrontavia"
        // Whether the updater is enabled is asked again each time the menu opens.
        property bool conAggiornamenti: false
        onAboutToShow: conAggiornamenti = menu.comandi !== null && menu.comandi.aggiornamentiAttivi()

        VoceMenu {
            objectName: "voceAggiornamenti"
            text: "Verifica aggiornamenti…"
            scorciatoia: "Ctrl+Maiusc+U"
            visible: menuBrontavia.conAggiornamenti
            onTriggered: menu.comandi.verificaAggiornamenti()
        }
        Separatore { visible: menuBrontavia.conAggiornamenti }
        VoceMenu {
            objectName: "voceEsci"
            text: "Esci da Brontavia"
            scorciatoia: "Ctrl+Q"
            onTriggered: menu.comandi.esci()
        }
    }

    MenuGioco {
        id: menuAiuto
        objectName: "menuAiuto"
        VoceMenu {
            objectName: "voceSito"
            text: "Visita il sito web"
            onTriggered: menu.comandi.apri(Contatti.sito)
        }
        VoceMenu {
            objectName: "voceEmail"
            text: "Contattaci per Email"
            onTriggered: menu.comandi.apri(Contatti.email)
        }
        VoceMenu {
            objectName: "voceWhatsapp"
            text: "Contattaci su WhatsApp"
            onTriggered: menu.comandi.apri(Contatti.whatsapp)
        }
    }
}
