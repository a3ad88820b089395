import QtQuick
import QtWebEngine
import Brontavia.Schermi

// The card-payment page in a web view with its own profile in memory only (no cookies,
// storage or cache outlive it). Every navigation passes the shop's rules: the return to
// the maker's host under "/gioco/" ends the page once (paid under "/gioco/pagato"), other
// addresses load only over https, about, blob and data. New windows, downloads,
// permissions and dialogs are refused; an https link that wants a new window opens in
// the browser.
Item {
    id: radice

    required property QtObject app
    property url indirizzo
    property bool carica: true
    property string sito: ContiNegozio.ospiteCassa()
    // The page has already come back.
    property bool finita: false

    signal tornata(bool pagato)

    function torna(pagato) {
        radice.finita = true
        // Not inside the navigation's own call: after it has been stopped.
        Qt.callLater(radice.tornata, pagato)
    }

    Rectangle { anchors.fill: parent; color: "white" }

    WebEngineProfile {
        id: profilo
        offTheRecord: true
        httpCacheType: WebEngineProfile.MemoryHttpCache
        persistentCookiesPolicy: WebEngineProfile.NoPersistentCookies
        onDownloadRequested: (scaricamento) => scaricamento.cancel()
    }

    WebEngineView {
        id: vista
        objectName: "vista"
        anchors.fill: parent
        profile: profilo
        settings.javascriptCanOpenWindows: false
        settings.localContentCanAccessFileUrls: false
        settings.localContentCanAccessRemoteUrls: false
        settings.pluginsEnabled: false

        onNavigationRequested: (richiesta) => {
            const esito = ContiNegozio.naviga(richiesta.url, richiesta.isMainFrame, radice.finita)
            if (esito === "permetti") {
                richiesta.accept()
                return
            }
            richiesta.reject()
            if (esito === "pagato" || esito === "abbandonato") radice.torna(esito === "pagato")
        }
        onNewWindowRequested: (richiesta) => {
            // No new view is ever made; a return meant for a new window still counts.
            const esito = ContiNegozio.naviga(richiesta.requestedUrl, true, radice.finita)
            if (esito === "pagato" || esito === "abbandonato") radice.torna(esito === "pagato")
            else radice.app.apriNelBrowser(richiesta.requestedUrl)
        }
        onLoadingChanged: (caricamento) => {
            if (caricamento.status === WebEngineView.LoadStartedStatus) {
                radice.carica = true
                scadenza.restart()
                return
            }
            radice.carica = false
            scadenza.stop()
            if (caricamento.status === WebEngineView.LoadSucceededStatus) {
                const ospite = ContiNegozio.ospite(vista.url)
                if (ospite !== "") radice.sito = ospite
            }
        }
        onFeaturePermissionRequested: (origine, funzione) => vista.grantFeaturePermission(origine, funzione, false)
        onJavaScriptDialogRequested: (richiesta) => { richiesta.accepted = true; richiesta.dialogReject() }
        onFileDialogRequested: (richiesta) => { richiesta.accepted = true; richiesta.dialogReject() }
        onColorDialogRequested: (richiesta) => { richiesta.accepted = true; richiesta.dialogReject() }
        onAuthenticationDialogRequested: (richiesta) => { richiesta.accepted = true; richiesta.dialogReject() }
        onContextMenuRequested: (richiesta) => { richiesta.accepted = true }
        onRegisterProtocolHandlerRequested: (richiesta) => richiesta.reject()
        onFileSystemAccessRequested: (richiesta) => richiesta.reject()
        onSelectClientCertificate: (scelta) => scelta.selectNone()
    }

    // A page that does not answer in 60 s only stops the spinner.
    Timer {
        id: scadenza
        interval: 60000
        onTriggered: radice.carica = false
    }

    Component.onCompleted: {
        scadenza.start()
        vista.url = radice.indirizzo
    }
}
