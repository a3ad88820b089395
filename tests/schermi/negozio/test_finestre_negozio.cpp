// The shop in a real window over a real application state: every department, the
// purchases with coins and diamonds, the promo-code window against the fake game server,
// the purchase window in each state and the card-payment page served on 127.0.0.1, each
// photographed into the build folder.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "Applicazione.h"
#include "ArchivioAccesso.h"
#include "BancoFinestra.h"
#include "Impaginazione.h"
#include "Pulsazioni.h"
#include "NegozioQml.h"
#include "Preferenze.h"
#include "ScenaGioco.h"
#include "SchedaAccount.h"
#include "ServerFinto.h"
#include "Suoni.h"
#include "Tempi.h"

namespace {

// The root view's layers that the shop needs: the shop screen while the application
// state shows it, the purchase window or the card-payment window while a purchase runs.
const char* const radiceQml = R"(
import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi
Item {
    id: radice
    width: 1240
    height: 776
    property QtObject app: null
    property bool conNegozio: false
    readonly property var acquisto: app ? app.acquisto : null
    readonly property bool conAcquisto: acquisto !== null && acquisto !== undefined
    Loader {
        objectName: "negozio"
        anchors.fill: parent
        active: radice.app !== null && radice.conNegozio
        sourceComponent: SchermoNegozio { app: radice.app }
    }
    Loader {
        objectName: "finestraAcquisto"
        anchors.fill: parent
        active: radice.conAcquisto && radice.acquisto.caso !== 1
        sourceComponent: FinestraAcquisto { app: radice.app; stato: radice.acquisto }
    }
    Loader {
        anchors.fill: parent
        active: radice.conAcquisto && radice.acquisto.caso === 1
        sourceComponent: FinestraPagamento { app: radice.app; indirizzo: radice.acquisto.indirizzo }
    }
}
)";

// The window is created once for the whole suite, because building it is slow work to repeat; the
// application state, the fake server and the folder are new for each test. The root item's "app"
// and "conNegozio" properties connect the two: a test sets them to load the screens and TearDown
// clears them.
class FinestraNegozio : public ::testing::Test {
protected:
    // The component is a local that ends with this function, so the view receives the finished
    // root item and a null component. The window must be exposed before the suite goes on, since
    // the tests click in it and photograph it.
    static void SetUpTestSuite() {
        vista = new QQuickView();
        vista->setResizeMode(QQuickView::SizeRootObjectToView);
        QQmlComponent c(vista->engine());
        c.setData(radiceQml, QUrl(QStringLiteral("qrc:/prova/Radice.qml")));
        auto* r = qobject_cast<QQuickItem*>(c.create());
        ASSERT_TRUE(r) << c.errorString().toStdString();
        vista->setContent(QUrl(), nullptr, r);
        vista->resize(1240, 776);
        vista->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(vista));
    }
    static void TearDownTestSuite() {
        delete vista;
        vista = nullptr;
    }

    void SetUp() override {
        // Variables set on the machine would change the starting department or the account in use,
        // so each test begins without them. The account file is sent to the temporary folder,
        // where avvia() writes it for a signed-in test.
        for (const char* v : {"PV_PROVA", "PV_VAI", "PV_REPARTO", "PV_ACCOUNT", "PV_SERVER"}) qunsetenv(v);
        ASSERT_TRUE(cartella.isValid());
        qputenv("PV_ACCOUNT_FILE", cartella.filePath(QStringLiteral("account.json")).toUtf8());
        server = std::make_unique<ServerFinto>();
    }
    // The screens are unloaded and the root's "app" set to null before the state is destroyed, so
    // that no binding still reads it. The pause lets the event loop carry out the unloading.
    void TearDown() override {
        radice()->setProperty("conNegozio", false);
        radice()->setProperty("app", QVariant::fromValue<QObject*>(nullptr));
        pausa(30);
        if (app) {
            // The state is kept for up to 3 seconds until its sound engine is ready. The result is
            // not checked, so a machine where it does not get ready goes on to the reset without
            // failing the test.
            aspetta([&] { return app->suoni().motorePronto(); }, 3000);
            app.reset();
        }
        for (const char* v : {"PV_VAI", "PV_REPARTO", "PV_ACCOUNT_FILE"}) qunsetenv(v);
    }

    static QQuickItem* radice() { return vista->rootObject(); }
    QString preferenze() const { return cartella.filePath(QStringLiteral("preferenze.ini")); }

    // The waits are cut to a few seconds or less so that a missing reply ends the test soon. The
    // activity callback answers true whichever window has the focus.
    Account::Opzioni opzioni(bool attivo) {
        Account::Opzioni o;
        o.attivo = attivo;
        o.server = server->base();
        o.tempi.attesa = Tempi::ms(3000);
        o.tempi.attesaAcquisti = Tempi::ms(2000);
        o.tempi.attesaAcquisto = Tempi::ms(2500);
        o.tempi.ritardo = Tempi::ms(100);
        o.tempi.subito = Tempi::ms(5);
        o.tempi.riprova = Tempi::ms(400);
        o.applicazioneAttiva = [] { return true; };
        return o;
    }

    /// A new application state on `profilo`, signed in on the fake server when `dentro`.
    Applicazione& avvia(const Profilo& profilo = Profilo(), bool conAccount = false, bool dentro = false, double scala = 0.05) {
        // The profile is written before the state is built, in the same file and under the same
        // key that salvato() reads back later. The state is therefore started from saved data, as
        // on a normal launch.
        PreferenzeQt(preferenze()).scrivi(Applicazione::chiave, QByteArray::fromStdString(profilo.testoJson()));
        if (dentro) {
            // The account on the server and the access file on disk must agree: same id, same
            // profile and revision 3 on both sides. The access file also carries the server's
            // token for that address, so the state starts signed in without a login form.
            auto& c = server->creaConto(QStringLiteral("Lia"), QStringLiteral("lia@prova.it"), QStringLiteral("segreta"));
            c.profilo = nlohmann::json::parse(profilo.testoJson());
            c.rev = 3;
            const SchedaAccount g{c.id, QStringLiteral("Lia"), QStringLiteral("lia@prova.it"), 1'700'000'000, {}, {}};
            EXPECT_TRUE(ArchivioAccesso::scrivi(
                cartella.filePath(QStringLiteral("account.json")),
                ArchivioAccesso::codifica({server->gettonePer(QStringLiteral("lia@prova.it")), 3, g, false})));
        }
        Applicazione::Parti parti;
        parti.scena = std::make_unique<ScenaMuta>();
        parti.preferenze = std::make_unique<PreferenzeQt>(preferenze());
        parti.account = opzioni(conAccount);
        // The clock is read from the fixture and stands still unless a test moves it, which is why
        // the gift's countdown can be compared to the exact second. The fixed seed does the same
        // for the draws.
        parti.ora = [this] { return adesso; };
        parti.seme = 42;
        // A scale of 0.05 shortens the application's own timed steps: one of 0.9 s lasts 45 ms.
        parti.scala = scala;
        // Addresses for the browser are recorded instead of opened; answering true makes the
        // application go on as if the browser had started.
        parti.apriNelBrowser = [this](const QUrl& u) {
            nelBrowser.push_back(u);
            return true;
        };
        // The one host accepted for payment pages. The tests with another host in the server's
        // reply depend on this list.
        parti.ospitiPagamento = {QStringLiteral("pagamenti.prova")};
        app = std::make_unique<Applicazione>(std::move(parti));
        // A signed-in test waits for both the state and the end of the running requests, so that
        // the first synchronisation cannot change the profile or the request counts halfway
        // through a test.
        if (dentro) {
            EXPECT_TRUE(aspetta([&] { return app->account()->stato() == Account::Stato::dentro; }));
            EXPECT_TRUE(aspetta([&] { return !app->account()->inCorso(); }));
        }
        radice()->setProperty("app", QVariant::fromValue<QObject*>(app.get()));
        return *app;
    }

    QQuickItem* negozio() { return perNome(radice(), QStringLiteral("negozio")); }
    // Switching the loader off and on builds a new shop screen, which works out its starting
    // department afresh. The same application state can thus be opened several times with
    // different settings.
    void apriNegozio() {
        radice()->setProperty("conNegozio", false);
        pausa(20);
        radice()->setProperty("conNegozio", true);
        ASSERT_TRUE(aspetta([&] { return perNome(radice(), QStringLiteral("caricatore")) != nullptr; }));
    }
    // With no screen loaded the result is -1, which equals no department, so a wait on a
    // department simply goes on.
    int reparto() {
        auto* s = qvariant_cast<QQuickItem*>(negozio()->property("item"));
        return s ? s->property("reparto").toInt() : -1;
    }
    QQuickItem* schermo() { return qvariant_cast<QQuickItem*>(negozio()->property("item")); }

    // Events are processed right after the click, so a test may check the effect of a synchronous
    // handler on its next line. Slower effects still need aspetta().
    void clic(QQuickItem* i) {
        ASSERT_TRUE(clicca(vista, i));
        QCoreApplication::processEvents();
    }
    // The search starts from the root. Names that every card repeats, such as "compra" or "usa" on
    // the cloths, are looked up inside their card instead.
    void clic(const QString& nome) { clic(perNome(radice(), nome)); }

    /// Photographs the window into the build folder, once it has drawn twice.
    void foto(const QString& nome) {
        // The pause gives short transitions time to finish before the two frames are counted. The
        // "::" below reaches the free function that builds the file's path, which this method's
        // own name would otherwise hide.
        pausa(350);
        ASSERT_TRUE(fotogrammi(vista, 2));
        EXPECT_TRUE(scatta(vista, ::foto(nome)));
    }

    // Reads through a new PreferenzeQt rather than from the application's memory, so a purchase
    // that changed the profile without saving it would be noticed. Nothing under the key gives an
    // empty result.
    std::optional<Profilo> salvato() const {
        const auto dati = PreferenzeQt(preferenze()).leggi(Applicazione::chiave);
        if (!dati) return std::nullopt;
        return Profilo::leggi(dati->toStdString());
    }

    static QQuickView* vista;
    // GoogleTest builds a new fixture for each test, so the folder, the clock and the list of
    // opened addresses start fresh every time.
    QTemporaryDir cartella;
    std::unique_ptr<ServerFinto> server;
    // Declared after the folder and the server, so it is destroyed before them even if TearDown
    // has not released it.
    std::unique_ptr<Applicazione> app;
    Data adesso = Data::daUnix(1'780'000'000);
    std::vector<QUrl> nelBrowser;
};

QQuickView* FinestraNegozio::vista = nullptr;

TEST_F(FinestraNegozio, OgniRepartoEIlRegalo) {
    Profilo p;
    p.monete = 12000;
    p.diamanti = 24;
    avvia(p);
    apriNegozio();
    // With no variable set and no department left by another screen, the shop opens on the offers.
    EXPECT_EQ(reparto(), 0);
    // A new profile never took the gift: the offers entry says so.
    EXPECT_TRUE(perNome(perNome(radice(), "reparto0"), "avviso"));
    EXPECT_FALSE(perNome(perNome(radice(), "reparto1"), "avviso"));
    // The names follow the departments' numbers, 0 to 6, and serve for the pictures' file names.
    const char* nomi[] = {"offerte", "scrigni", "stecche", "volti", "panni", "monete", "diamanti"};
    for (int r = 0; r < 7; ++r) {
        clic(QStringLiteral("reparto%1").arg(r));
        ASSERT_TRUE(aspetta([&] { return reparto() == r; })) << r;
        foto(QStringLiteral("negozio-%1-%2").arg(r).arg(QString::fromLatin1(nomi[r])));
    }
    // The counters lead to their pages.
    clic(QStringLiteral("monete"));
    // The two counters share their names with no department button: "monete" must lead to 5 and
    // "diamanti" to 6.
    EXPECT_TRUE(aspetta([&] { return reparto() == 5; }));
    clic(QStringLiteral("diamanti"));
    EXPECT_TRUE(aspetta([&] { return reparto() == 6; }));

    // The gift taken: the countdown, and the badge gone.
    clic(QStringLiteral("reparto0"));
    ASSERT_TRUE(aspetta([&] { return perNome(radice(), "prendi") != nullptr; }));
    clic(QStringLiteral("prendi"));
    ASSERT_TRUE(aspetta([&] { return perNome(radice(), "orologio") != nullptr; }));
    // Exact equality holds because the clock stands still: the full four hours, 14400 seconds, are
    // left however long the click took.
    EXPECT_EQ(perNome(radice(), "orologio")->property("text").toString(), QStringLiteral("Torna tra 4:00:00"));
    EXPECT_FALSE(perNome(perNome(radice(), "reparto0"), "avviso"));
    // The gift's size is left open here; the test asks only that coins were added to the 12000.
    EXPECT_GT(app->profilo().monete, 12000);
    app->impostaPremioMostrato(std::nullopt);
    foto(QStringLiteral("negozio-0-regalo-preso"));
}

// The chests' cards print the coins the draw really gives (the table the rewards test
// against the draw), never a rounded copy of it.
TEST_F(FinestraNegozio, GliScrigniMostranoLeMoneteDellEstrazione) {
    avvia();
    apriNegozio();
    clic(QStringLiteral("reparto1"));
    ASSERT_TRUE(aspetta([&] { return reparto() == 1; }));
    QStringList testi;
    // The texts are collected again at each attempt, because the cards may appear after the
    // department has changed. If the wait runs out, the message lists what was on screen.
    ASSERT_TRUE(aspetta([&] {
        testi.clear();
        // Hidden texts are skipped, so a range counts only if the player can see it.
        for (QQuickItem* i : discendenti(schermo()))
            if (davveroVisibile(i) && i->inherits("QQuickText")) testi << i->property("text").toString();
        return testi.contains(QStringLiteral("60 – 119"));
    })) << testi.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(testi.contains(QStringLiteral("220 – 439")));
    EXPECT_TRUE(testi.contains(QStringLiteral("1.000 – 2.198")));
    EXPECT_FALSE(testi.contains(QStringLiteral("60 – 120")));
}

// A new profile owns one cue and cloth 0 with no cloth chosen (every hall keeps its own):
// the count takes the singular, and cloth 0 offers "USA" without the badge.
TEST_F(FinestraNegozio, UnaSteccaSolaEIlPannoDiPartenza) {
    avvia();
    apriNegozio();
    clic(QStringLiteral("reparto2"));
    ASSERT_TRUE(aspetta([&] { return perNome(radice(), "riassunto") != nullptr; }));
    // The total comes from the catalogue, so new cues do not break the test; the singular "1
    // stecca" is what is being checked.
    EXPECT_EQ(perNome(radice(), "riassunto")->property("text").toString(),
              QStringLiteral("1 stecca su %1 nella tua collezione").arg(Negozio::stecche().size()));
    clic(QStringLiteral("reparto4"));
    ASSERT_TRUE(aspetta([&] { return perNome(radice(), "panno0") != nullptr; }));
    QQuickItem* primo = perNome(radice(), "panno0");
    EXPECT_TRUE(perNome(primo, "usa"));
    EXPECT_FALSE(perNome(primo, "inUso"));
    EXPECT_FALSE(perNome(primo, "sala"));
    // A cloth not owned names its hall in full.
    QQuickItem* sala = perNome(perNome(radice(), "panno3"), "sala");
    ASSERT_TRUE(sala);
    // The hall's number in the sentence counts from 1, so cloth 3 names hall 4.
    EXPECT_EQ(sala->property("text").toString(), QStringLiteral("Si vince anche battendo il capo della sala 4"));
    // The text must be neither cut with dots nor taller than its item; half a pixel is allowed for
    // rounding.
    EXPECT_FALSE(sala->property("truncated").toBool());
    EXPECT_LE(sala->property("contentHeight").toDouble(), sala->height() + 0.5);
    // Choosing cloth 0 differs from having no cloth chosen. The card turns to "inUso" and gains
    // "dellaSala", the button that gives each hall its own cloth back.
    clic(perNome(primo, "usa"));
    ASSERT_TRUE(aspetta([&] { return perNome(primo, "inUso") != nullptr; }));
    EXPECT_TRUE(perNome(primo, "dellaSala"));
}

// Every department of the shop, the promo window and the purchase window at the smallest
// window and at the design canvas: texts whole, inside their cards, over no other, and
// every button inside its card.
TEST_F(FinestraNegozio, ImpaginazioneDiOgniRepartoEFinestra) {
    const QSize primaMisura = vista->size();
    // The window is shared by the suite, so its size is restored in a destructor, which also runs
    // when an ASSERT leaves the test early.
    struct Ripristino {
        QQuickWindow* w;
        QSize misura;
        ~Ripristino() { ridimensionaFinestra(w, misura); }
    } ripristino{vista, primaMisura};
    Profilo p;
    p.monete = 12000;
    p.diamanti = 24;
    avvia(p);
    const char* nomi[] = {"offerte", "scrigni", "stecche", "volti", "panni", "monete", "diamanti"};
    // The offers' ribbons and the department's "GRATIS" badge straddle their card's top
    // edge by design.
    OpzioniImpaginazione opzioni;
    opzioni.ignora = {QStringLiteral("nastro"), QStringLiteral("avviso")};
    // The shop is opened again for each size, so the screen is also built at that size and not
    // merely stretched to it.
    for (const QSize misura : misureImpaginazione) {
        ASSERT_TRUE(ridimensionaFinestra(vista, misura));
        apriNegozio();
        for (int r = 0; r < 7; ++r) {
            // The loop gives many checks the same line; the trace adds the department and the size
            // to a failure's message.
            SCOPED_TRACE(testing::Message() << nomi[r] << " " << misura.width() << "x" << misura.height());
            clic(QStringLiteral("reparto%1").arg(r));
            ASSERT_TRUE(aspetta([&] { return reparto() == r; }));
            // Three frames let the layout settle after the change, and the pulsing items are put
            // at rest, so that the measured bounds do not depend on the moment of the check.
            ASSERT_TRUE(fotogrammi(vista, 3));
            pulsazioniARiposo(radice());
            EXPECT_IMPAGINAZIONE_SANA(radice(), opzioni);
            foto(QStringLiteral("impaginazione-negozio-%1-%2x%3").arg(QLatin1String(nomi[r])).arg(misura.width()).arg(misura.height()));
        }
        {
            SCOPED_TRACE(testing::Message() << "promo " << misura.width() << "x" << misura.height());
            clic(QStringLiteral("linkPromo"));
            ASSERT_TRUE(aspetta([&] { return perNome(radice(), "campo") != nullptr; }));
            ASSERT_TRUE(fotogrammi(vista, 3));
            pulsazioniARiposo(radice());
            // Only the promo window's own items are measured, without the exceptions for ribbons
            // and badges that the departments need.
            EXPECT_IMPAGINAZIONE_SANA(perNome(radice(), "finestraPromo"));
            foto(QStringLiteral("impaginazione-promo-%1x%2").arg(misura.width()).arg(misura.height()));
            // The window is closed through the screen's property, and the wait for its veil to go
            // keeps it out of the purchase window's check.
            schermo()->setProperty("promo", false);
            ASSERT_TRUE(aspetta([&] { return perNome(radice(), "velo") == nullptr; }));
        }
        {
            SCOPED_TRACE(testing::Message() << "acquisto " << misura.width() << "x" << misura.height());
            // The purchase is asked of the application directly, so the window can be measured
            // without depending on a pack's card. It must be gone before the next size begins.
            app->chiediAcquisto(3, 999, QStringLiteral("420 diamanti"));
            ASSERT_TRUE(aspetta([&] { return perNome(radice(), "conferma") != nullptr; }));
            ASSERT_TRUE(fotogrammi(vista, 3));
            pulsazioniARiposo(radice());
            EXPECT_IMPAGINAZIONE_SANA(perNome(radice(), "finestraAcquisto"));
            foto(QStringLiteral("impaginazione-acquisto-%1x%2").arg(misura.width()).arg(misura.height()));
            app->chiudiAcquisto();
            ASSERT_TRUE(aspetta([&] { return !app->acquisto(); }));
        }
    }
}

TEST_F(FinestraNegozio, RepartoDaAmbienteEDaAltroSchermo) {
    qputenv("PV_VAI", "panni");
    qputenv("PV_REPARTO", "2");
    avvia();
    apriNegozio();
    // Both variables are set and the name wins: 4 is the cloths, while the number alone would give
    // 2.
    EXPECT_EQ(reparto(), 4);
    qunsetenv("PV_VAI");
    // The application state stays the same; the new value is picked up because the variables are
    // read at each opening.
    qputenv("PV_REPARTO", "+3");
    apriNegozio();
    EXPECT_EQ(reparto(), 3);
    // A department left by another screen wins once and is cleared.
    app->repartoNegozio = Reparto::monete;
    apriNegozio();
    EXPECT_EQ(reparto(), 5);
    EXPECT_FALSE(app->repartoNegozio);
    // The variable still says "+3", so this second opening returns to 3 once the department left
    // by the other screen has been used up.
    apriNegozio();
    EXPECT_EQ(reparto(), 3);
}

TEST_F(FinestraNegozio, CompreConMoneteEDiamanti) {
    Profilo p;
    // One coin less than the 1650 the cloth costs, to test the edge of the price.
    p.monete = 1649;
    p.diamanti = 40;
    avvia(p);
    apriNegozio();
    // The shop's QML helper, called directly further on for purchases that need no card on screen
    // and for indexes no card could send.
    NegozioQml n;

    // Cloth 3 costs 1650: one coin short, a notice and nothing taken (but saved again).
    clic(QStringLiteral("reparto4"));
    ASSERT_TRUE(aspetta([&] { return perNome(radice(), "panno3") != nullptr; }));
    clic(perNome(perNome(radice(), "panno3"), "compra"));
    ASSERT_TRUE(app->avviso());
    EXPECT_TRUE(app->avviso()->startsWith(QStringLiteral("Non hai abbastanza monete per il panno «")));
    EXPECT_TRUE(app->avviso()->endsWith(QStringLiteral("».")));
    EXPECT_EQ(app->profilo().monete, 1649);
    app->impostaAvviso(std::nullopt);
    // The profile is changed on a copy and put back whole. With exactly 1650 coins the purchase
    // must go through and leave 0, so the price may equal the balance.
    Profilo q = app->profilo();
    q.monete = 1650;
    app->impostaProfilo(q);
    clic(perNome(perNome(radice(), "panno3"), "compra"));
    EXPECT_EQ(app->profilo().monete, 0);
    // Buying a cloth also chooses it, without a second click.
    EXPECT_EQ(app->profilo().pannoScelto, 3);
    ASSERT_TRUE(aspetta([&] { return perNome(perNome(radice(), "panno3"), "inUso") != nullptr; }));
    EXPECT_TRUE(perNome(perNome(radice(), "panno3"), "dellaSala"));
    foto(QStringLiteral("negozio-4-panno-comprato"));
    clic(perNome(perNome(radice(), "panno3"), "dellaSala"));
    // Giving the halls their own cloth back empties the choice; it does not set it to cloth 0.
    EXPECT_FALSE(app->profilo().pannoScelto);
    // An index with no theme leaves no card and changes nothing.
    EXPECT_FALSE(n.panno(app.get(), 99).value(QStringLiteral("esiste")).toBool());
    n.compraPanno(app.get(), 99);
    n.usaPanno(app.get(), -1);
    EXPECT_FALSE(app->profilo().pannoScelto);

    // A face for diamonds and a cue for coins.
    const Volto* perDiamanti = nullptr;
    for (const auto& v : Negozio::volti())
        if (v.provenienza.caso == Volto::Provenienza::Caso::diamanti && v.prezzo() <= 40) {
            perDiamanti = &v;
            break;
        }
    ASSERT_TRUE(perDiamanti);
    n.compraVolto(app.get(), QString::fromStdString(perDiamanti->id));
    EXPECT_EQ(app->profilo().diamanti, 40 - perDiamanti->prezzo());
    EXPECT_EQ(app->profilo().volto().id, perDiamanti->id);

    // The cloth took the last coins, so the balance is 0 here and a cue with a price above zero is
    // sure to be refused at first.
    const Stecca* perMonete = nullptr;
    for (const auto& s : Negozio::stecche())
        if (s.provenienza.caso == Provenienza::Caso::monete && s.prezzo > 0) {
            perMonete = &s;
            break;
        }
    ASSERT_TRUE(perMonete);
    n.compraStecca(app.get(), QString::fromStdString(perMonete->id));
    ASSERT_TRUE(app->avviso());
    EXPECT_EQ(*app->avviso(), QStringLiteral("Non hai abbastanza monete per «%1».").arg(QString::fromStdString(perMonete->nome)));
    app->impostaAvviso(std::nullopt);
    q = app->profilo();
    // Five coins over the price must be left after the purchase, which shows that exactly the
    // price was taken.
    q.monete = perMonete->prezzo + 5;
    app->impostaProfilo(q);
    n.compraStecca(app.get(), QString::fromStdString(perMonete->id));
    EXPECT_EQ(app->profilo().monete, 5);
    EXPECT_EQ(app->profilo().steccaScelta, perMonete->id);
    // A bought cue is also announced as a prize; it is cleared so that it does not stay set for
    // the steps that follow.
    ASSERT_TRUE(app->premioMostrato());
    app->impostaPremioMostrato(std::nullopt);

    // Everything was saved.
    const auto s = salvato();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->monete, 5);
    EXPECT_EQ(s->steccaScelta, perMonete->id);
    EXPECT_EQ(s->voltoScelto, perDiamanti->id);
    EXPECT_EQ(s->diamanti, 40 - perDiamanti->prezzo());

    clic(QStringLiteral("reparto2"));
    ASSERT_TRUE(aspetta([&] { return reparto() == 2; }));
    foto(QStringLiteral("negozio-2-stecca-comprata"));
    clic(QStringLiteral("reparto3"));
    ASSERT_TRUE(aspetta([&] { return reparto() == 3; }));
    foto(QStringLiteral("negozio-3-volto-comprato"));
}

TEST_F(FinestraNegozio, CodicePromo) {
    // A code with quotes and a backslash reaches the server as it was typed.
    const QString codice = QStringLiteral("\"PRO\\MO\"");
    // The code is worth 500 coins and 1 diamond. Its five letters make it ready, while the quotes
    // and the backslash test the escaping on the way to the server.
    server->aggiungiPromo(codice, 500, 1);
    avvia(Profilo(), true, true);
    apriNegozio();
    clic(QStringLiteral("linkPromo"));
    ASSERT_TRUE(aspetta([&] { return perNome(radice(), "campo") != nullptr; }));
    // The window is found by climbing from its text field to the nearest ancestor that has a
    // "pronto" property, which is the item that also holds "codice" and "lavoro".
    auto* finestra = perNome(radice(), "campo")->parentItem()->parentItem()->parentItem();
    while (finestra && !finestra->property("pronto").isValid()) finestra = finestra->parentItem();
    ASSERT_TRUE(finestra);
    // Three letters are not enough; typed letters turn to capitals.
    finestra->setProperty("codice", QStringLiteral("ab-"));
    EXPECT_FALSE(finestra->property("pronto").toBool());
    foto(QStringLiteral("promo-1-modulo"));
    // A click beside the window changes nothing.
    QTest::mouseClick(vista, Qt::LeftButton, {}, QPoint(20, 400));
    EXPECT_TRUE(perNome(radice(), "campo"));

    finestra->setProperty("codice", QStringLiteral("NESSUNO"));
    clic(QStringLiteral("usa"));
    // Read right after the click: the request is under way and its reply has yet to come through
    // the event loop.
    EXPECT_TRUE(finestra->property("lavoro").toBool());
    ASSERT_TRUE(aspetta([&] { return perNome(radice(), "errore") != nullptr; }));
    EXPECT_EQ(perNome(radice(), "errore")->property("text").toString(), QStringLiteral("Questo codice non esiste."));
    foto(QStringLiteral("promo-2-errore"));

    finestra->setProperty("codice", codice);
    // The reply is held back for 700 ms so that the working state outlasts the photograph, which
    // alone pauses for 350 ms.
    server->interviene(QStringLiteral("v1/promo"), {.ritardo = 700});
    clic(QStringLiteral("usa"));
    ASSERT_TRUE(aspetta([&] { return finestra->property("lavoro").toBool(); }));
    // The error of the previous attempt must disappear as soon as a new one starts, not when its
    // reply arrives.
    EXPECT_FALSE(perNome(radice(), "errore"));
    foto(QStringLiteral("promo-3-lavoro"));
    ASSERT_TRUE(aspetta([&] { return perNome(radice(), "risultato") != nullptr; }));
    // The whole body is compared, so an extra field would fail as well as a wrongly escaped code.
    EXPECT_EQ(server->richiesteA(QStringLiteral("v1/promo")).back().oggetto,
              nlohmann::json({{"codice", codice.toStdString()}}));
    EXPECT_EQ(app->profilo().monete, Profilo().monete + 500);
    EXPECT_EQ(app->profilo().diamanti, Profilo().diamanti + 1);
    foto(QStringLiteral("promo-4-accettato"));
    clic(QStringLiteral("evviva"));
    EXPECT_TRUE(aspetta([&] { return perNome(radice(), "velo") == nullptr; }));

    // Twice: the server's refusal is shown and nothing is credited again.
    clic(QStringLiteral("linkPromo"));
    ASSERT_TRUE(aspetta([&] { return perNome(radice(), "campo") != nullptr; }));
    // Closing the window destroyed its items, so the old pointer cannot be used and the search is
    // made again.
    finestra = perNome(radice(), "campo");
    while (finestra && !finestra->property("pronto").isValid()) finestra = finestra->parentItem();
    finestra->setProperty("codice", codice);
    clic(QStringLiteral("usa"));
    ASSERT_TRUE(aspetta([&] { return perNome(radice(), "errore") != nullptr; }));
    EXPECT_EQ(perNome(radice(), "errore")->property("text").toString(), QStringLiteral("Hai già usato questo codice."));
    // Still 500 above the starting coins, not 1000.
    EXPECT_EQ(app->profilo().monete, Profilo().monete + 500);

    // Closed, the window fades and shrinks with its veil before it goes.
    QQuickItem* caricatorePromo = perNome(radice(), "finestraPromo");
    ASSERT_TRUE(caricatorePromo);
    schermo()->setProperty("promo", false);
    // Checked before any event is processed: the loader must keep its item for the closing
    // animation, and drop it once the veil has gone.
    EXPECT_TRUE(qvariant_cast<QQuickItem*>(caricatorePromo->property("item")));
    EXPECT_TRUE(aspetta([&] { return perNome(radice(), "velo") == nullptr; }));
    EXPECT_FALSE(qvariant_cast<QQuickItem*>(caricatorePromo->property("item")));
}

TEST_F(FinestraNegozio, CodicePromoSenzaAccount) {
    // The account service is off here, so the refusal has to come from the application itself.
    avvia(Profilo(), false);
    apriNegozio();
    clic(QStringLiteral("linkPromo"));
    ASSERT_TRUE(aspetta([&] { return perNome(radice(), "campo") != nullptr; }));
    auto* finestra = perNome(radice(), "campo");
    while (finestra && !finestra->property("pronto").isValid()) finestra = finestra->parentItem();
    finestra->setProperty("codice", QStringLiteral("BENVENUTO"));
    clic(QStringLiteral("usa"));
    ASSERT_TRUE(aspetta([&] { return perNome(radice(), "errore") != nullptr; }));
    EXPECT_EQ(perNome(radice(), "errore")->property("text").toString(),
              QStringLiteral("Per usare un codice devi essere dentro con il tuo account."));
    // No request may leave: the fake server would otherwise have counted it.
    EXPECT_EQ(server->quante(QStringLiteral("v1/promo")), 0);
}

TEST_F(FinestraNegozio, AcquistoDiProva) {
    // Without the account service: confirmation, preparation (its 0.9 s in full), thanks.
    avvia(Profilo(), false, false, 1);
    apriNegozio();
    clic(QStringLiteral("reparto6"));
    ASSERT_TRUE(aspetta([&] { return reparto() == 6; }));
    app->chiediAcquisto(5, 2999, QStringLiteral("1.500 diamanti"));
    ASSERT_TRUE(aspetta([&] { return perNome(radice(), "conferma") != nullptr; }));
    // The title is the label in capitals, while the diamonds credited depend on the pack.
    EXPECT_EQ(perNome(radice(), "titoloAcquisto")->property("text").toString(), QStringLiteral("1.500 DIAMANTI"));
    EXPECT_TRUE(perNome(radice(), "nota")->property("text").toString().startsWith(QStringLiteral("Versione di prova")));
    foto(QStringLiteral("acquisto-1-conferma"));
    const int64_t prima = app->profilo().diamanti;
    clic(QStringLiteral("paga"));
    ASSERT_TRUE(aspetta([&] { return perNome(radice(), "apertura") != nullptr; }));
    foto(QStringLiteral("acquisto-2-apertura"));
    ASSERT_TRUE(aspetta([&] { return perNome(radice(), "fatto") != nullptr; }));
    // Pack 5 must bring the same 1500 diamonds that its label promises.
    EXPECT_EQ(app->profilo().diamanti, prima + 1500);
    // The button's caption is in its own "testo" property, not in "text" as for a plain text item.
    EXPECT_EQ(perNome(radice(), "evviva")->property("testo").toString(), QStringLiteral("EVVIVA"));
    foto(QStringLiteral("acquisto-3-fatto"));
    clic(QStringLiteral("evviva"));
    EXPECT_TRUE(aspetta([&] { return !app->acquisto(); }));

    // The champion pack brings three things and a chest to open.
    app->chiediAcquisto(6, 399, QStringLiteral("Pacco del campione"));
    clic(QStringLiteral("paga"));
    ASSERT_TRUE(aspetta([&] { return perNome(radice(), "fatto") != nullptr; }));
    EXPECT_EQ(perNome(radice(), "evviva")->property("testo").toString(), QStringLiteral("APRI LO SCRIGNO"));
    EXPECT_TRUE(perNome(radice(), "scrigniArrivati"));
    foto(QStringLiteral("acquisto-4-campione"));
    clic(QStringLiteral("evviva"));
    // One click must do both things: close the purchase and hand the chest over for opening.
    EXPECT_TRUE(aspetta([&] { return !app->acquisto() && app->scrignoDaAprire(); }));
}

TEST_F(FinestraNegozio, PaginaDiPagamento) {
    // The later steps load a real page from this server, so the test stops here if it does not
    // start.
    ASSERT_NE(server->avviaCassa(), 0);
    // What the server credits when pack 3 is paid. The amount after payment comes from here, not
    // from the label passed to chiediAcquisto().
    server->diamantiDiPacco = {{3, 420}};
    avvia(Profilo(), true, true);
    const int64_t prima = app->profilo().diamanti;

    // The server fails: the account layer's sentence and nothing charged.
    server->interviene(QStringLiteral("v1/acquisto"),
                       {.stato = 503, .corpo = R"({"errore":"pagamenti","messaggio":"I pagamenti sono fermi per qualche minuto: riprova più tardi."})"});
    app->chiediAcquisto(3, 999, QStringLiteral("420 diamanti"));
    ASSERT_TRUE(aspetta([&] { return perNome(radice(), "conferma") != nullptr; }));
    EXPECT_TRUE(perNome(radice(), "nota")->property("text").toString().startsWith(QStringLiteral("Paghi con la carta")));
    clic(QStringLiteral("paga"));
    ASSERT_TRUE(aspetta([&] { return perNome(radice(), "errore") != nullptr; }));
    foto(QStringLiteral("acquisto-5-errore"));
    clic(QStringLiteral("chiudiErrore"));
    ASSERT_TRUE(aspetta([&] { return !app->acquisto(); }));

    // Cancelled while the page is being prepared: the late address opens nothing.
    server->interviene(QStringLiteral("v1/acquisto"), {.ritardo = 600});
    app->chiediAcquisto(3, 999, QStringLiteral("420 diamanti"));
    app->confermaAcquisto();
    // The reply is 600 ms away, so the purchase is closed while the request is surely still open.
    ASSERT_TRUE(aspetta([&] { return perNome(radice(), "apertura") != nullptr; }));
    app->chiudiAcquisto();
    // The count is 2 because the failed purchase above made the first request. Waiting for it
    // proves that this one did reach the server before the check that nothing opens.
    ASSERT_TRUE(aspetta([&] { return server->quante(QStringLiteral("v1/acquisto")) == 2; }));
    // The reply comes 600 ms after the request.
    pausa(1200);
    EXPECT_FALSE(app->acquisto());
    EXPECT_FALSE(perNome(radice(), "paginaWeb"));

    // An address that is not the payment host's is refused with a notice.
    server->interviene(QStringLiteral("v1/acquisto"), {.stato = 200, .corpo = R"({"url":"https://pagamenti.altrove.example/paga"})"});
    // The reply is a success with a well-formed https address; the host alone is wrong, so only
    // the list of payment hosts can refuse it.
    app->chiediAcquisto(3, 999, QStringLiteral("420 diamanti"));
    app->confermaAcquisto();
    ASSERT_TRUE(aspetta([&] { return app->avviso().has_value(); }));
    EXPECT_EQ(*app->avviso(), NegozioQml().avvisoPagina());
    EXPECT_FALSE(app->acquisto());
    // The same notice is expected again at the end of the test, where an old one would make the
    // check pass by itself.
    app->impostaAvviso(std::nullopt);

    // The page, left: no purchase.
    app->chiediAcquisto(3, 999, QStringLiteral("420 diamanti"));
    app->confermaAcquisto();
    ASSERT_TRUE(aspetta([&] { return perNome(radice(), "vista") != nullptr; }));
    // The window shows the host of the page it is on, so this waits until the payment page has
    // really been reached.
    ASSERT_TRUE(aspetta([&] {
        auto* s = perNome(radice(), "sito");
        return s && s->property("text").toString() == QStringLiteral("pagamenti.prova");
    }));
    // The navy bar keeps inside the panel's rounded corner: just inside the corner of its
    // square bounds lies the shadow, not the bar.
    {
        ASSERT_TRUE(fotogrammi(vista, 2));
        const QImage quadro = vista->grabWindow();
        QQuickItem* pannello = perNome(radice(), "pannello");
        ASSERT_TRUE(pannello);
        EXPECT_EQ(pannello->width(), 860);
        EXPECT_EQ(pannello->height(), 660);
        // The grabbed picture is in device pixels and the item's position in logical ones, so the
        // point is multiplied by the pixel ratio: at a ratio of 2, a point at 192, 60 is read at
        // 384, 120.
        const QPointF angolo = pannello->mapToScene(QPointF(2, 2)) * vista->devicePixelRatio();
        const QColor c = quadro.pixelColor(angolo.toPoint());
        // The bar's colour is 15, 51, 87; a pixel counts as the bar if each channel is less than
        // 14 away, which leaves room for blending.
        const bool blu = std::abs(c.red() - 15) < 14 && std::abs(c.green() - 51) < 14 && std::abs(c.blue() - 87) < 14;
        EXPECT_FALSE(blu) << c.name().toStdString();
    }
    // The page's own button is clicked by script, so the purchase ends through the page's return
    // address and the navigation rules rather than through a call on the application.
    QMetaObject::invokeMethod(perNome(radice(), "vista"), "runJavaScript",
                              Q_ARG(QString, QStringLiteral("document.getElementById('annulla').click()")));
    ASSERT_TRUE(aspetta([&] { return !app->acquisto(); }));
    EXPECT_EQ(app->profilo().diamanti, prima);

    // The page, paid: the wait, then the diamonds credited.
    app->chiediAcquisto(3, 999, QStringLiteral("420 diamanti"));
    app->confermaAcquisto();
    ASSERT_TRUE(aspetta([&] { return perNome(radice(), "vista") != nullptr; }));
    // Besides the host, the loading sign must be gone, so that the photograph shows the page and
    // the script finds its button.
    ASSERT_TRUE(aspetta([&] {
        auto* s = perNome(radice(), "sito");
        auto* c = perNome(radice(), "caricamento");
        return s && s->property("text").toString() == QStringLiteral("pagamenti.prova") && !c;
    }));
    foto(QStringLiteral("pagamento-1-pagina"));
    QMetaObject::invokeMethod(perNome(radice(), "vista"), "runJavaScript",
                              Q_ARG(QString, QStringLiteral("document.getElementById('paga').click()")));
    // The longer limit covers the page's return, the wait for the payment and the credit, which
    // follow one another.
    ASSERT_TRUE(aspetta([&] { return perNome(radice(), "fatto") != nullptr; }, 30000));
    // One payment: the page that was left has not been counted.
    EXPECT_EQ(server->pagati(), 1);
    // Measured from the diamonds at the start of the test, so it also shows that none of the
    // earlier attempts credited anything.
    EXPECT_EQ(app->profilo().diamanti, prima + 420);
    foto(QStringLiteral("pagamento-2-fatto"));
    clic(QStringLiteral("evviva"));
    ASSERT_TRUE(aspetta([&] { return !app->acquisto(); }));

    // "Apri nel browser": the same address in the browser and the wait.
    app->chiediAcquisto(3, 999, QStringLiteral("420 diamanti"));
    app->confermaAcquisto();
    ASSERT_TRUE(aspetta([&] { return perNome(radice(), "browser") != nullptr; }));
    clic(QStringLiteral("browser"));
    ASSERT_TRUE(aspetta([&] { return perNome(radice(), "attesa") != nullptr; }));
    // The first address recorded in this test: the refused and the embedded pages must not have
    // reached the browser.
    ASSERT_EQ(nelBrowser.size(), 1u);
    EXPECT_EQ(nelBrowser[0].host(), QStringLiteral("pagamenti.prova"));
    foto(QStringLiteral("acquisto-6-attesa"));
    clic(QStringLiteral("chiudiAttesa"));
    ASSERT_TRUE(aspetta([&] { return !app->acquisto(); }));

    // Nor does the browser open an address that is not the payment host's: a notice.
    radice()->setProperty("app", QVariant::fromValue<QObject*>(nullptr));
    server->interviene(QStringLiteral("v1/acquisto"), {.stato = 200, .corpo = R"({"url":"https://pagamenti.altrove.example/paga"})"});
    app->chiediAcquisto(3, 999, QStringLiteral("420 diamanti"));
    app->confermaAcquisto();
    ASSERT_TRUE(aspetta([&] { return app->acquisto() && app->acquisto()->caso == Acquisto::Caso::pagina; }));
    app->pagaNelBrowser();
    // Still the one address of the previous step: the refusal comes before the browser is called.
    EXPECT_EQ(nelBrowser.size(), 1u);
    ASSERT_TRUE(app->avviso());
    EXPECT_EQ(*app->avviso(), NegozioQml().avvisoPagina());
    // And a link of the page to a new window reaches the browser over https only.
    EXPECT_FALSE(app->apriNelBrowser(QUrl(QStringLiteral("http://pagamenti.prova/termini"))));
    EXPECT_TRUE(app->apriNelBrowser(QUrl(QStringLiteral("https://pagamenti.prova/termini"))));
    // Two in all: the https link was added, the http one was not.
    EXPECT_EQ(nelBrowser.size(), 2u);
}

}  // namespace
