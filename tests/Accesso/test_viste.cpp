// The account gate, the sign-in screens and the personal area in one real window, over a
// real application state whose account talks to the fake game server on 127.0.0.1. The
// player's part is played with clicks and keys; the browser of the Google sign-in is the
// test, which takes the page the bridge opens and brings the credential back to the
// bridge's loopback listener. Pictures of every screen go into the build folder.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "Applicazione.h"
#include "ArchivioAccesso.h"
#include "BancoFinestra.h"
#include "Impaginazione.h"
#include "Pulsazioni.h"
#include "Contatti.h"
#include "Preferenze.h"
#include "ServerFinto.h"
#include "Suoni.h"

Q_IMPORT_QML_PLUGIN(Brontavia_AccessoPlugin)
Q_IMPORT_QML_PLUGIN(Brontavia_InterfacciaPlugin)

namespace {

/// The test's browser: it receives every address the program opens with our scheme.
class Browser : public QObject {
    Q_OBJECT
public:
    QList<QUrl> aperti;
public slots:
    void apri(const QUrl& u) { aperti << u; }
};

// The plain screen under the gate, and the personal area's place, as the root view lays them.
const QByteArray scenaQml = R"(
import QtQuick
import Brontavia.Interfaccia
import Brontavia.Accesso
Item {
    id: radice
    required property QtObject app
    property int clic: 0
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0.12, 0.3, 0.24, 1)
        Text { anchors.centerIn: parent; text: "IL TAVOLO"; font: Stile.titolo(60); color: Stile.crema }
        MouseArea { anchors.fill: parent; onClicked: radice.clic++ }
    }
    Loader {
        objectName: "area"
        anchors.fill: parent
        active: false
        sourceComponent: FinestraArea { app: radice.app }
    }
    PortaAccount { objectName: "porta"; app: radice.app }
}
)";

class VisteAccesso : public ::testing::Test, protected FinestraUnica {
protected:
    static void SetUpTestSuite() {
        apriFinestra(QSize(1280, 860));
        browser = new Browser;
        QDesktopServices::setUrlHandler(QStringLiteral("brontaviaprova"), browser, "apri");
    }
    static void TearDownTestSuite() {
        QDesktopServices::unsetUrlHandler(QStringLiteral("brontaviaprova"));
        delete browser;
        chiudiFinestra();
    }

    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "nessun server X (scripts/test usa xvfb-run)";
        ASSERT_TRUE(cartella.isValid());
        qputenv("PV_ACCOUNT_FILE", cartella.filePath(QStringLiteral("account.json")).toUtf8());
        server = std::make_unique<ServerFinto>();
        browser->aperti.clear();
        finestra->resize(1280, 860);
    }
    void TearDown() override {
        delete scena;
        scena = nullptr;
        if (app) {
            aspetta([&] { return app->suoni().motorePronto(); }, 3000);
            app.reset();
        }
        server.reset();
        qunsetenv("PV_ACCOUNT_FILE");
    }

    /// A stored sign-in of an account on the server, as an earlier run left it.
    ServerFinto::Conto& contoSalvato(const QString& password = QStringLiteral("segreta12")) {
        auto& c = server->creaConto(QStringLiteral("Lia"), QStringLiteral("lia@prova.it"), password);
        c.confermato = true;
        c.creato = 1'709'595'000;  // 5 March 2024 in Rome
        const SchedaAccount g{c.id, QStringLiteral("Lia"), QStringLiteral("lia@prova.it"), c.creato, {}, {}};
        EXPECT_TRUE(ArchivioAccesso::scrivi(
            cartella.filePath(QStringLiteral("account.json")),
            ArchivioAccesso::codifica({server->gettonePer(QStringLiteral("lia@prova.it")), 0, g, false})));
        return c;
    }

    /// How long a request may take; a test that holds the server's answers itself lets
    /// requests wait for as long as the machine needs.
    Tempi::ms attesaRete{4000};

    /// The application state, as at the program's start, and the scene with the gate.
    void avvia() {
        Applicazione::Parti p;
        p.preferenze = std::make_unique<PreferenzeQt>(cartella.filePath(QStringLiteral("preferenze.ini")));
        Account::Opzioni o;
        o.attivo = true;
        o.server = server->base();
        o.tempi.inattivita = attesaRete;
        o.tempi.attesa = attesaRete;
        o.tempi.ritardo = Tempi::ms(50);
        o.tempi.subito = Tempi::ms(5);
        o.tempi.riprova = Tempi::ms(300);
        o.applicazioneAttiva = [] { return true; };
        p.account = o;
        p.seme = 42;
        p.scala = 0.001;
        app = std::make_unique<Applicazione>(std::move(p));

        QQmlComponent c(motore);
        c.setData(scenaQml, QUrl(QStringLiteral("qrc:/prova/scena.qml")));
        scena = qobject_cast<QQuickItem*>(
            c.createWithInitialProperties({{QStringLiteral("app"), QVariant::fromValue<QObject*>(app.get())}}));
        ASSERT_TRUE(scena) << c.errorString().toStdString();
        scena->setParentItem(finestra->contentItem());
        scena->setSize(finestra->size());
        QObject::connect(app.get(), &Applicazione::pannelloChanged, scena, [this] {
            if (auto* a = scena->findChild<QObject*>(QStringLiteral("area")))
                a->setProperty("active", app->pannello() == Pannello::area);
        });
        fotogramma();
    }

    void fotogramma() { ASSERT_TRUE(fotogrammi(finestra, 1)); }
    void foto(const char* nome) {
        pausa(350);  // the gate's cross-fade
        fotogramma();
        EXPECT_TRUE(scatta(finestra, ::foto(QLatin1String(nome))));
    }

    /// The layout check on the visible item named `radice`, at both sizes of the check,
    /// each photographed as `nome` and the size; the window's size comes back after.
    void impaginazioneSana(const QString& radice, const QString& nome) {
        const QSize prima = finestra->size();
        for (const QSize misura : misureImpaginazione) {
            const QString lato = QStringLiteral("%1x%2").arg(misura.width()).arg(misura.height());
            SCOPED_TRACE((nome + QLatin1Char(' ') + lato).toStdString());
            ASSERT_TRUE(ridimensionaFinestra(finestra, misura));
            scena->setSize(misura);
            fotogramma();
            fotogramma();
            QQuickItem* r = trova(radice);
            ASSERT_TRUE(r) << radice.toStdString();
            pulsazioniARiposo(r);
            EXPECT_IMPAGINAZIONE_SANA(r);
            EXPECT_TRUE(scatta(finestra, ::foto(nome + QLatin1Char('_') + lato)));
        }
        ASSERT_TRUE(ridimensionaFinestra(finestra, prima));
        scena->setSize(prima);
        fotogramma();
    }

    /// A visible item named `nome` (through the visual tree); null when there is none.
    QQuickItem* trova(const QString& nome) const {
        for (QQuickItem* i : discendenti(finestra->contentItem()))
            if (i->objectName() == nome && davveroVisibile(i)) return i;
        return nullptr;
    }
    QQuickItem* attendi(const QString& nome) {
        QQuickItem* i = nullptr;
        aspetta([&] { return (i = trova(nome)) != nullptr; });
        return i;
    }
    /// The item a left click at scene point `p` goes to: the topmost visible, enabled item
    /// under it that takes the left button, searched as Qt Quick delivers a press.
    static QQuickItem* bersaglio(QQuickItem* item, QPointF p) {
        if (!item->isVisible() || !item->isEnabled()) return nullptr;
        QList<QQuickItem*> figli = item->childItems();
        std::stable_sort(figli.begin(), figli.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
        for (auto f = figli.crbegin(); f != figli.crend(); ++f)
            if (QQuickItem* r = bersaglio(*f, p)) return r;
        const bool prende = item->acceptedMouseButtons() & Qt::LeftButton;
        return prende && item->contains(item->mapFromScene(p)) ? item : nullptr;
    }
    /// Whether a click at the centre of `i` reaches `i` (or what it holds): nothing lies
    /// over it, such as a button that has just been shown and not yet laid out in its
    /// column (Google sign-in offered while the card is on screen shows its button at the
    /// column's top until the next frame places it).
    bool inCima(QQuickItem* i) const {
        QQuickItem* r = bersaglio(finestra->contentItem(), i->mapToScene(QPointF(i->width() / 2, i->height() / 2)));
        while (r && r != i) r = r->parentItem();
        return r == i;
    }
    bool clicca(const QString& nome) {
        QQuickItem* b = attendi(nome);
        if (!b) return false;
        fotogramma();
        if (!aspetta([&] { return inCima(b); })) {
            ADD_FAILURE() << nome.toStdString() << " lies under something else";
            return false;
        }
        return ::clicca(finestra, b);
    }
    /// Types into the input of the field named `campo` (clicked first, as a player would).
    void scrivi(const QString& campo, const QString& testo) {
        QQuickItem* c = attendi(campo);
        ASSERT_TRUE(c) << campo.toStdString();
        QQuickItem* ingresso = c->objectName() == QLatin1String("campoCodice") ? c : c->findChild<QQuickItem*>("ingresso");
        ASSERT_TRUE(ingresso);
        ASSERT_TRUE(aspetta([&] { return inCima(c); })) << campo.toStdString() << " lies under something else";
        ::clicca(finestra, ingresso);
        ASSERT_TRUE(aspetta([&] { return ingresso->hasActiveFocus(); }));
        digita(testo);
    }
    /// Types `testo` key by key into whatever holds the focus.
    void digita(const QString& testo) {
        for (QChar c : testo) QTest::keyClick(finestra, c.toLatin1());
    }
    void svuota(const QString& campo) {
        QQuickItem* c = attendi(campo);
        ASSERT_TRUE(c);
        QQuickItem* ingresso = c->findChild<QQuickItem*>("ingresso");
        ASSERT_TRUE(aspetta([&] { return inCima(c); })) << campo.toStdString() << " lies under something else";
        ::clicca(finestra, ingresso);
        QTest::keyClick(finestra, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(finestra, Qt::Key_Backspace);
    }
    QString testoDi(const QString& nome, const char* proprieta = "text") {
        QQuickItem* i = trova(nome);
        return i ? i->property(proprieta).toString() : QString();
    }
    bool attivo(const QString& nome) {
        QQuickItem* i = trova(nome);
        return i && i->property("attivo").toBool();
    }
    /// What the gate shows: "attesa", "senzaRete", "accesso" or "".
    QString porta() const { return scena->findChild<QObject*>("porta")->property("mostrato").toString(); }
    /// No screen of the gate is left, not even fading.
    bool portaVuota() const {
        for (const char* s : {"attesa", "senzaRete", "accesso"})
            if (scena->findChild<QObject*>(QString::fromLatin1(s))->property("active").toBool()) return false;
        return true;
    }

    /// The browser's part of a Google sign-in: the page the bridge opened brings back the
    /// credential of `email` to the bridge's listener.
    void completaGoogle(const QString& email) {
        ASSERT_TRUE(aspetta([&] { return !browser->aperti.isEmpty(); }));
        const QUrlQuery q(browser->aperti.takeLast());
        QTcpSocket presa;
        presa.connectToHost(QStringLiteral("127.0.0.1"), q.queryItemValue(QStringLiteral("p")).toUShort());
        ASSERT_TRUE(presa.waitForConnected(5000));
        QUrlQuery ritorno;
        ritorno.addQueryItem(QStringLiteral("s"), q.queryItemValue(QStringLiteral("s")));
        ritorno.addQueryItem(QStringLiteral("c"), ServerFinto::credenzialeGoogle(email));
        presa.write("GET /g?" + ritorno.toString(QUrl::FullyEncoded).toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        ASSERT_TRUE(aspetta([&] { return presa.state() == QAbstractSocket::UnconnectedState || presa.bytesAvailable() > 0; }));
    }

    static inline Browser* browser = nullptr;
    QTemporaryDir cartella;
    std::unique_ptr<ServerFinto> server;
    std::unique_ptr<Applicazione> app;
    QQuickItem* scena = nullptr;
};

}  // namespace

// Registration from the form, the code step with a wrong code and a new code, and the
// sign-in that follows: the gate goes and the game beneath takes clicks again.
TEST_F(VisteAccesso, RegistrazioneCodiceSbagliatoCodiceNuovoEIngresso) {
    avvia();
    ASSERT_TRUE(aspetta([&] { return porta() == QLatin1String("accesso"); }));
    ASSERT_TRUE(attendi("modulo"));
    ASSERT_TRUE(aspetta([&] { return trova("google") != nullptr; })) << "the server offers Google sign-in";
    EXPECT_TRUE(testoDi("sottotitolo").endsWith(QStringLiteral("ti seguono su ogni computer.")));
    EXPECT_FALSE(attivo("invia"));
    foto("accesso_registrati");

    scrivi("campoNome", QStringLiteral("  Lia Rossi "));
    scrivi("campoEmail", QStringLiteral(" Lia@Prova.IT "));
    scrivi("campoPassword", QStringLiteral("segreta12"));
    EXPECT_FALSE(attivo("invia")) << "the privacy tick is still missing";
    // The link opens the notice on the maker's site and ticks nothing.
    QList<QUrl> aperti;
    Contatti::apertura = [&](const QUrl& u) {
        aperti << u;
        return true;
    };
    ASSERT_TRUE(clicca("linkPrivacy"));
    Contatti::apertura = nullptr;
    EXPECT_EQ(aperti, QList<QUrl>{Contatti::sito().resolved(QUrl(QStringLiteral("privacy/")))});
    EXPECT_EQ(aperti.value(0).host(), Contatti::ospite());
    EXPECT_FALSE(attivo("invia"));
    ASSERT_TRUE(clicca("casellaPrivacy"));
    ASSERT_TRUE(aspetta([&] { return attivo("invia"); }));
    foto("accesso_registrati_pronto");
    ASSERT_TRUE(clicca("invia"));

    ASSERT_TRUE(attendi("passoCodiceVista"));
    ASSERT_EQ(server->quante("v1/registra"), 1);
    const auto r = server->richiesteA("v1/registra")[0].oggetto;
    EXPECT_EQ(r["nome"], "Lia Rossi");
    EXPECT_EQ(r["email"], "lia@prova.it");
    EXPECT_EQ(r["password"], "segreta12");
    EXPECT_EQ(testoDi("indirizzo"), QStringLiteral("lia@prova.it"));
    EXPECT_EQ(testoDi("suggerimento").right(15), QStringLiteral("vale 15 minuti."));
    EXPECT_EQ(testoDi("reinvia", "testo"), QStringLiteral("Invia di nuovo tra 30 s"));
    EXPECT_FALSE(trova("reinvia")->isEnabled());
    foto("accesso_codice");
    impaginazioneSana(QStringLiteral("schermoAccesso"), QStringLiteral("impaginazione_codice"));

    // Letters and signs never reach the field; a wrong code is sent at its sixth digit.
    const QString giusto = server->codiceDi(QStringLiteral("lia@prova.it"));
    const QString sbagliato = giusto.left(5) + QChar(giusto[5] == QLatin1Char('9') ? '0' : giusto[5].unicode() + 1);
    scrivi("campoCodice", QStringLiteral("a-") + sbagliato.left(3) + QStringLiteral(" x"));
    EXPECT_EQ(trova("campoCodice")->property("text").toString(), sbagliato.left(3));
    EXPECT_FALSE(attivo("conferma"));
    foto("accesso_codice_digitato");
    digita(sbagliato.mid(3));
    ASSERT_TRUE(aspetta([&] { return testoDi("messaggio") == QStringLiteral("Il codice non è giusto."); }));
    EXPECT_EQ(server->quante("v1/conferma"), 1);
    EXPECT_EQ(server->richiesteA("v1/conferma")[0].oggetto["codice"], sbagliato.toStdString());
    EXPECT_TRUE(trova("campoCodice")->property("text").toString().isEmpty());
    EXPECT_TRUE(trova("campoCodice")->hasActiveFocus());
    foto("accesso_codice_sbagliato");
    impaginazioneSana(QStringLiteral("schermoAccesso"), QStringLiteral("impaginazione_codice_sbagliato"));

    // The countdown reaches 0 (brought near its end here), and a new code is asked for.
    QObject* passo = trova("passoCodiceVista");
    passo->setProperty("attesaInvio", 1);
    ASSERT_TRUE(aspetta([&] { return trova("reinvia")->isEnabled(); }, 5000));
    EXPECT_EQ(testoDi("reinvia", "testo"), QStringLiteral("Invia di nuovo il codice"));
    ASSERT_TRUE(clicca("reinvia"));
    ASSERT_TRUE(aspetta([&] {
        return testoDi("messaggio") == QStringLiteral("Codice nuovo inviato: guarda l'email (anche nello spam).");
    }));
    EXPECT_EQ(server->quante("v1/reinvia"), 1);
    EXPECT_EQ(passo->property("attesaInvio").toInt(), 60);
    const QString nuovo = server->codiceDi(QStringLiteral("lia@prova.it"));
    EXPECT_NE(nuovo, giusto);
    foto("accesso_codice_nuovo");

    // Pasted with more than six digits: the first six go at once.
    scrivi("campoCodice", nuovo + QStringLiteral("99"));
    ASSERT_TRUE(aspetta([&] { return app->account()->stato() == Account::Stato::dentro; }));
    ASSERT_TRUE(aspetta([&] { return portaVuota(); }));
    EXPECT_EQ(server->richiesteA("v1/conferma").back().oggetto["codice"], nuovo.toStdString());
    foto("accesso_dentro");
    const int prima = scena->property("clic").toInt();
    QTest::mouseClick(finestra, Qt::LeftButton, {}, QPoint(640, 430));
    EXPECT_TRUE(aspetta([&] { return scena->property("clic").toInt() == prima + 1; })) << "the game takes clicks again";
}

// Sign-in with a wrong password shows the server's own sentence; Return in a field sends
// the form; the right password signs in.
TEST_F(VisteAccesso, EntrataConPasswordSbagliataEPoiGiusta) {
    auto& c = server->creaConto(QStringLiteral("Lia"), QStringLiteral("lia@prova.it"), QStringLiteral("segreta12"));
    c.confermato = true;
    avvia();
    ASSERT_TRUE(clicca("schedaEntra"));
    ASSERT_TRUE(aspetta([&] { return trova("campoNome") == nullptr && trova("spuntaPrivacy") == nullptr; }));
    EXPECT_EQ(testoDi("sottotitolo"), QStringLiteral("Entra con la tua email: ritrovi tutto dove l'avevi lasciato."));
    scrivi("campoEmail", QStringLiteral("lia@prova.it"));
    scrivi("campoPassword", QStringLiteral("sbagliata"));
    QTest::keyClick(finestra, Qt::Key_Return);
    ASSERT_TRUE(aspetta([&] { return testoDi("errore") == QStringLiteral("Email o password sbagliate."); }));
    EXPECT_EQ(server->quante("v1/entra"), 1);
    EXPECT_EQ(testoDi("invia", "testo"), QStringLiteral("ENTRA E GIOCA"));
    foto("accesso_password_sbagliata");

    // Typing does not clear the error; a tab does.
    svuota("campoPassword");
    scrivi("campoPassword", QStringLiteral("segreta12"));
    EXPECT_TRUE(trova("errore"));
    ASSERT_TRUE(clicca("schedaEntra"));
    ASSERT_TRUE(aspetta([&] { return trova("errore") == nullptr; }));
    ASSERT_TRUE(clicca("invia"));
    ASSERT_TRUE(aspetta([&] { return app->account()->stato() == Account::Stato::dentro; }));
    EXPECT_EQ(server->richiesteA("v1/entra").back().oggetto["password"], "segreta12");
    ASSERT_TRUE(aspetta([&] { return portaVuota(); }));
}

// Google sign-in through the loopback bridge: cancelled in the browser wait (no message),
// then completed into the name step, left with "Torna indietro", and completed again with
// a name. Return in the name step never sends the form behind it.
TEST_F(VisteAccesso, GoogleConPassoDelNomeEAnnulla) {
    avvia();
    ASSERT_TRUE(clicca("schedaEntra"));
    // A ready form behind: Return in the name step must not send it.
    scrivi("campoEmail", QStringLiteral("altro@prova.it"));
    scrivi("campoPassword", QStringLiteral("segreta12"));
    ASSERT_TRUE(aspetta([&] { return attivo("invia"); }));

    ASSERT_TRUE(clicca("google"));
    ASSERT_TRUE(aspetta([&] { return !browser->aperti.isEmpty(); }));
    EXPECT_EQ(testoDi("testoGoogle"), QStringLiteral("Completa nel browser…"));
    EXPECT_FALSE(attivo("google"));
    ASSERT_TRUE(trova("annullaGoogle"));
    foto("accesso_google_browser");
    ASSERT_TRUE(clicca("annullaGoogle"));
    ASSERT_TRUE(aspetta([&] { return attivo("google"); }));
    EXPECT_EQ(testoDi("testoGoogle"), QStringLiteral("Accedi con Google"));
    EXPECT_FALSE(trova("errore")) << "a cancelled Google sign-in shows nothing";
    EXPECT_FALSE(trova("annullaGoogle"));

    browser->aperti.clear();
    ASSERT_TRUE(clicca("google"));
    completaGoogle(QStringLiteral("nuovo@prova.it"));
    ASSERT_TRUE(attendi("passoNomeGoogleVista"));
    EXPECT_EQ(testoDi("indirizzoGoogle"), QStringLiteral("nuovo@prova.it"));
    EXPECT_FALSE(attivo("crea"));
    foto("accesso_nome_google");
    impaginazioneSana(QStringLiteral("schermoAccesso"), QStringLiteral("impaginazione_nome_google"));
    ASSERT_TRUE(clicca("tornaIndietro"));
    ASSERT_TRUE(aspetta([&] { return trova("modulo") != nullptr && trova("passoNomeGoogleVista") == nullptr; }));
    EXPECT_FALSE(app->account()->attesaGoogle());

    ASSERT_TRUE(clicca("google"));
    completaGoogle(QStringLiteral("nuovo@prova.it"));
    ASSERT_TRUE(attendi("passoNomeGoogleVista"));
    EXPECT_TRUE(testoDi("campoNomeGoogle", "testo").isEmpty()) << "the step starts afresh";
    scrivi("campoNomeGoogle", QStringLiteral("  Nuovo Gio "));
    QTest::keyClick(finestra, Qt::Key_Return);  // consent not ticked: nothing
    pausa(200);
    EXPECT_EQ(server->quante("v1/entra"), 0) << "the form under the step is never sent";
    ASSERT_EQ(server->quante("v1/google"), 2);
    ASSERT_TRUE(clicca("casellaPrivacy"));
    ASSERT_TRUE(aspetta([&] { return attivo("crea"); }));
    ASSERT_TRUE(clicca("crea"));
    ASSERT_TRUE(aspetta([&] { return app->account()->stato() == Account::Stato::dentro; }));
    const auto ultima = server->richiesteA("v1/google").back().oggetto;
    EXPECT_EQ(ultima["nome"], "Nuovo Gio");
    EXPECT_TRUE(ultima["profilo"].is_object());
    ASSERT_TRUE(server->conto(QStringLiteral("nuovo@prova.it")));
    EXPECT_EQ(server->quante("v1/entra"), 0);
    ASSERT_TRUE(aspetta([&] { return portaVuota(); }));
}

// The waiting screen while the stored sign-in is checked, the offline screen when the
// server does not answer, its retries (never two checks at once), and the way in when
// the server answers. Once signed in, a later failed check leaves the game usable.
TEST_F(VisteAccesso, AttesaSenzaReteERiprova) {
    contoSalvato();
    // The check's answer is held until the gate has been seen waiting, however long the
    // gate takes to appear.
    attesaRete = Tempi::ms(600'000);
    server->interviene("v1/io", {.trattieni = true, .stato = 502});
    avvia();
    ASSERT_TRUE(aspetta([&] { return porta() == QLatin1String("attesa"); }));
    ASSERT_TRUE(attendi("schermoAttesa"));
    foto("attesa");
    ASSERT_TRUE(aspetta([&] { return server->rilascia("v1/io") == 1; }));
    ASSERT_TRUE(aspetta([&] { return porta() == QLatin1String("senzaRete"); }));
    ASSERT_TRUE(attendi("schermoSenzaRete"));
    foto("senza_rete");
    EXPECT_EQ(server->quante("v1/io"), 1);

    // Presses while a check is on its way start nothing more.
    server->interviene("v1/io", {.trattieni = true, .stato = 502});
    ASSERT_TRUE(clicca("riprova"));
    ASSERT_TRUE(aspetta([&] { return server->quante("v1/io") == 2; }));
    ASSERT_TRUE(clicca("riprova"));
    ASSERT_TRUE(clicca("riprova"));
    pausa(300);
    EXPECT_EQ(server->quante("v1/io"), 2);
    EXPECT_EQ(server->rilascia("v1/io"), 1);
    QObject* schermo = trova("schermoSenzaRete");
    ASSERT_TRUE(aspetta([&] { return schermo->property("controllo").toInt() == 0; }));
    EXPECT_EQ(porta(), QStringLiteral("senzaRete")) << "a failed retry keeps the screen";

    // The automatic retry (every 6 s, shortened here) takes the server's answer and lets in.
    schermo->setProperty("intervallo", 0.2);
    ASSERT_TRUE(aspetta([&] { return app->account()->stato() == Account::Stato::dentro; }));
    ASSERT_TRUE(aspetta([&] { return portaVuota(); }));
    const int dopo = server->quante("v1/io");
    pausa(600);
    EXPECT_EQ(server->quante("v1/io"), dopo) << "no retry once the screen has gone";

    // Signed in once during this run: a failed check later shows nothing.
    server->interviene("v1/io", {.stato = 502});
    app->riprovaAccount();
    ASSERT_TRUE(aspetta([&] { return app->account()->stato() == Account::Stato::senzaRete; }));
    pausa(350);
    EXPECT_EQ(porta(), QString());
    EXPECT_TRUE(portaVuota());
}

// The personal area of a signed-in player: the account column and the figures, a
// refused deletion with the server's sentence, and the sign-out that brings the gate back.
TEST_F(VisteAccesso, AreaPersonaleStatisticheEliminazioneRifiutataEUscita) {
    contoSalvato();
    avvia();
    ASSERT_TRUE(aspetta([&] { return app->account()->stato() == Account::Stato::dentro; }));
    Profilo p = app->profilo();
    p.vinte = 2;
    p.perse = 1;
    p.statistiche.palle = 12000;
    p.statistiche.serieMassima = 9;
    p.statistiche.scrigniAperti = 4;
    p.stelle[0] = 3;
    p.stelle[1] = 2;
    p.monete = 12500;
    p.diamanti = 40;
    app->impostaProfilo(p);
    app->impostaPannello(Pannello::area);
    ASSERT_TRUE(attendi("finestraArea"));

    EXPECT_EQ(testoDi("nome"), QStringLiteral("Lia"));
    EXPECT_EQ(trova("rigaEmail")->findChild<QQuickItem*>("testoRiga")->property("text").toString(),
              QStringLiteral("lia@prova.it"));
    EXPECT_EQ(trova("rigaIscrizione")->findChild<QQuickItem*>("testoRiga")->property("text").toString(),
              QStringLiteral("Giocatore dal 5 marzo 2024"));
    QStringList valori, tesori;
    for (QQuickItem* i : discendenti(trova("colonnaStoria"))) {
        if (i->objectName() == QLatin1String("casella")) valori << i->property("valore").toString();
        if (i->objectName() == QLatin1String("tesoro")) tesori << i->property("valore").toString();
    }
    EXPECT_EQ(valori, QStringList({"2", "1", "67%", "0", "12.000", "9", "5", "1", "4"}));
    EXPECT_EQ(tesori, QStringList({"12.500", "40"}));
    ASSERT_TRUE(aspetta([&] {
        return trova("rigaSalvataggio")->findChild<QQuickItem*>("testoRiga")->property("text").toString() ==
               QStringLiteral("Progressi salvati sul tuo account");
    }));
    foto("area");
    impaginazioneSana(QStringLiteral("finestraArea"), QStringLiteral("impaginazione_area"));

    // A refused deletion: the server's sentence, the confirmation kept with the password.
    ASSERT_TRUE(clicca("eliminaAccount"));
    ASSERT_TRUE(attendi("confermaPassword"));
    scrivi("campoPasswordElimina", QStringLiteral("sbaglia"));
    EXPECT_FALSE(attivo("elimina")) << "7 characters";
    digita(QStringLiteral("t"));
    ASSERT_TRUE(aspetta([&] { return attivo("elimina"); }));
    QTest::keyClick(finestra, Qt::Key_Return);
    pausa(200);
    EXPECT_EQ(server->quante("v1/elimina"), 0) << "Return in the password starts nothing";
    ASSERT_TRUE(clicca("elimina"));
    ASSERT_TRUE(aspetta([&] { return testoDi("errorePassword") == QStringLiteral("La password non è giusta."); }));
    EXPECT_EQ(app->account()->stato(), Account::Stato::dentro);
    foto("area_elimina_rifiutata");
    impaginazioneSana(QStringLiteral("finestraArea"), QStringLiteral("impaginazione_area_elimina"));
    ASSERT_TRUE(clicca("annullaPassword"));
    ASSERT_TRUE(aspetta([&] { return trova("piede") != nullptr; }));
    ASSERT_TRUE(clicca("eliminaAccount"));
    ASSERT_TRUE(attendi("confermaPassword"));
    EXPECT_FALSE(trova("errorePassword")) << "ANNULLA cleared the error";
    EXPECT_TRUE(testoDi("campoPasswordElimina", "testo").isEmpty());
    ASSERT_TRUE(clicca("annullaPassword"));

    // Sign-out: the window closes, the home and a new profile, the sign-in screen.
    ASSERT_TRUE(clicca("esci"));
    ASSERT_TRUE(aspetta([&] { return app->account()->stato() == Account::Stato::fuori; }));
    ASSERT_TRUE(aspetta([&] { return !app->pannello().has_value() && trova("finestraArea") == nullptr; }));
    EXPECT_EQ(app->profilo().vinte, 0);
    EXPECT_EQ(server->quante("v1/esci"), 1);
    ASSERT_TRUE(aspetta([&] { return porta() == QLatin1String("accesso"); }));
}

// Deletion with the right password: the account is gone from the server, the window
// closes and the sign-in screen covers the game.
TEST_F(VisteAccesso, EliminazioneConPassword) {
    contoSalvato();
    avvia();
    ASSERT_TRUE(aspetta([&] { return app->account()->stato() == Account::Stato::dentro; }));
    app->impostaPannello(Pannello::area);
    ASSERT_TRUE(clicca("eliminaAccount"));
    scrivi("campoPasswordElimina", QStringLiteral("segreta12"));
    foto("area_elimina");
    ASSERT_TRUE(clicca("elimina"));
    ASSERT_TRUE(aspetta([&] { return app->account()->stato() == Account::Stato::fuori; }));
    ASSERT_TRUE(aspetta([&] { return trova("finestraArea") == nullptr; }));
    EXPECT_FALSE(server->conto(QStringLiteral("lia@prova.it")));
    EXPECT_EQ(server->richiesteA("v1/elimina")[0].oggetto["password"], "segreta12");
    ASSERT_TRUE(aspetta([&] { return porta() == QLatin1String("accesso"); }));
}

// An account made with Google confirms its deletion with Google: a cancelled sign-in
// shows nothing, a completed one deletes the account.
TEST_F(VisteAccesso, EliminazioneConGoogle) {
    auto& c = contoSalvato(QString());
    c.google = true;
    c.senzaPassword = true;
    avvia();
    ASSERT_TRUE(aspetta([&] { return app->account()->stato() == Account::Stato::dentro; }));
    ASSERT_TRUE(aspetta([&] { return app->account()->giocatore() && app->account()->giocatore()->soloGoogle(); }));
    app->impostaPannello(Pannello::area);
    ASSERT_TRUE(clicca("eliminaAccount"));
    ASSERT_TRUE(attendi("confermaGoogle"));
    ASSERT_TRUE(clicca("continuaGoogle"));
    ASSERT_TRUE(aspetta([&] { return !browser->aperti.isEmpty(); }));
    EXPECT_EQ(trova("continuaGoogle")->findChild<QQuickItem*>("testoGoogle")->property("text").toString(),
              QStringLiteral("Completa nel browser…"));
    foto("area_elimina_google");
    impaginazioneSana(QStringLiteral("finestraArea"), QStringLiteral("impaginazione_area_google"));
    ASSERT_TRUE(clicca("annullaGoogle"));
    ASSERT_TRUE(aspetta([&] { return !trova("finestraArea")->property("lavoro").toBool(); }));
    EXPECT_FALSE(trova("errorePassword"));
    EXPECT_EQ(trova("finestraArea")->property("errore").toString(), QString());

    browser->aperti.clear();
    ASSERT_TRUE(clicca("eliminaAccount"));
    ASSERT_TRUE(clicca("continuaGoogle"));
    completaGoogle(QStringLiteral("lia@prova.it"));
    ASSERT_TRUE(aspetta([&] { return app->account()->stato() == Account::Stato::fuori; }));
    EXPECT_FALSE(server->conto(QStringLiteral("lia@prova.it")));
    EXPECT_TRUE(server->richiesteA("v1/elimina")[0].oggetto.contains("credenziale"));
}

// The face leads to the shop's faces; the two buttons of the history replace the window
// by the trophies or the prize road.
TEST_F(VisteAccesso, VoltoTrofeiEStradaLascianoLAreaPersonale) {
    contoSalvato();
    avvia();
    ASSERT_TRUE(aspetta([&] { return app->account()->stato() == Account::Stato::dentro; }));
    app->impostaPannello(Pannello::area);
    ASSERT_TRUE(clicca("trofei"));
    ASSERT_TRUE(aspetta([&] { return app->pannello() == Pannello::trofei; }));
    app->impostaPannello(Pannello::area);
    ASSERT_TRUE(clicca("strada"));
    ASSERT_TRUE(aspetta([&] { return app->pannello() == Pannello::strada; }));
    app->impostaPannello(Pannello::area);
    ASSERT_TRUE(clicca("volto"));
    ASSERT_TRUE(aspetta([&] { return !app->pannello().has_value(); }));
    EXPECT_EQ(app->schermo(), Schermo::negozio);
    EXPECT_EQ(app->repartoNegozio, Reparto::volti);
}

// The sign-in column shrinks by its own measured height: with an error line and the
// Google step's cancel link it still lies whole in the window, on a low window too, and
// never grows; the rules beside "OPPURE" stay at least a pixel high.
TEST_F(VisteAccesso, LoSchermoSiRimpicciolisceSuFinestreBasse) {
    finestra->resize(1100, 728);
    avvia();
    ASSERT_TRUE(attendi("carta"));
    QQuickItem* colonna = trova("carta")->parentItem();
    QQuickItem* schermo = colonna->parentItem();
    ASSERT_TRUE(clicca("google"));
    ASSERT_TRUE(attendi("annullaGoogle"));
    // Starting the Google sign-in cleared the error line: one comes now, as a failure would.
    schermo->setProperty("errore", QStringLiteral("La password non è giusta. Controlla di averla scritta bene e riprova, "
                                                  "oppure entra con Google."));
    ASSERT_TRUE(attendi("errore"));
    for (const QSize misura : {QSize(1100, 728), QSize(1100, 640), QSize(1600, 1000)}) {
        SCOPED_TRACE(testing::Message() << misura.width() << "x" << misura.height());
        finestra->resize(misura);
        scena->setSize(misura);
        fotogramma();
        fotogramma();
        const QRectF dentro = colonna->mapRectToItem(schermo, QRectF(0, 0, colonna->width(), colonna->height()));
        EXPECT_GE(dentro.top(), 0);
        EXPECT_LE(dentro.bottom(), schermo->height());
        EXPECT_LE(colonna->scale(), 1);
        EXPECT_GT(colonna->scale(), 0.5);
        for (QQuickItem* i : discendenti(colonna))
            if (i->objectName() == QLatin1String("regolaOppure")) {
                EXPECT_GE(i->height() * colonna->scale(), 1 - 1e-9);
            }
        pulsazioniARiposo(schermo);
        EXPECT_IMPAGINAZIONE_SANA(schermo);
        foto(QStringLiteral("accesso_%1x%2").arg(misura.width()).arg(misura.height()).toLatin1().constData());
    }
    // The sign-in tab at both sizes.
    ASSERT_TRUE(clicca("schedaEntra"));
    for (const QSize misura : misureImpaginazione) {
        SCOPED_TRACE(testing::Message() << "entra " << misura.width() << "x" << misura.height());
        finestra->resize(misura);
        scena->setSize(misura);
        fotogramma();
        fotogramma();
        pulsazioniARiposo(schermo);
        EXPECT_IMPAGINAZIONE_SANA(schermo);
    }
}

#include "test_viste.moc"
