// The window's menu commands as a player reaches them: the menus of the title strip, the
// update check with its alert (offered only while the updater is enabled), the contact
// addresses opened by the desktop, and the quit.
#include <QDesktopServices>

#include "Banco.h"
#include "Comandi.h"
#include <QQmlContext>
#include <QQmlExpression>

namespace {

// Receives the addresses the desktop would open.
class Indirizzi : public QObject {
    Q_OBJECT
public:
    QList<QUrl> aperti;
public slots:
    void apri(const QUrl& u) { aperti << u; }
};

}  // namespace

struct Comandi_ : Entrata {
    /// Opens a menu by its title, as a click does.
    bool apriMenu(const char* titolo, const char* menu) {
        if (!clicca(titolo)) return false;
        auto* m = w->findChild<QObject*>(QString::fromLatin1(menu));
        // Its items are laid out by the frame that shows it.
        return m && aspetta([&] { return m->property("opened").toBool(); }) && fotogrammi(2);
    }
};

TEST_F(Comandi_, ilControlloDegliAggiornamentiSoloConLAggiornatoreAttivo) {
    ASSERT_TRUE(apriMenu("titoloMenuBrontavia", "menuBrontavia"));
    ASSERT_TRUE(aspetta([&] { return visibile("voceAggiornamenti") && visibile("voceEsci"); }));
    ASSERT_TRUE(fotogrammi(2));
    EXPECT_TRUE(w->grabWindow().save(foto(QStringLiteral("menu"))));
    // The visible check: the list cannot be read, the alert says so with the updater's own
    // sentence and closes by its one button.
    ASSERT_TRUE(clicca("voceAggiornamenti"));
    ASSERT_TRUE(aspetta([&] { return visibile("titoloAvviso") != nullptr; }));
    EXPECT_EQ(visibile("titoloAvviso")->property("text").toString(), QStringLiteral("Controllo non riuscito"));
    EXPECT_EQ(visibile("testoAvviso")->property("text").toString(), aggiornamento.ag->messaggio());
    EXPECT_EQ(aggiornamento.ag->nomeCaso(), QStringLiteral("errore"));
    EXPECT_FALSE(visibile("installaOra"));
    ASSERT_TRUE(fotogrammi(2));
    EXPECT_TRUE(w->grabWindow().save(foto(QStringLiteral("avviso_controllo"))));
    ASSERT_TRUE(clicca("ok"));
    ASSERT_TRUE(aspetta([&] { return !visibile("titoloAvviso"); }));

    // The updater is no longer enabled: the menu drops the item and the shortcut is idle.
    aggiornamento.info(false);
    aggiornamento.ag->chiudiErrore();
    ASSERT_TRUE(apriMenu("titoloMenuBrontavia", "menuBrontavia"));
    ASSERT_TRUE(aspetta([&] { return visibile("voceEsci") != nullptr; }));
    EXPECT_FALSE(visibile("voceAggiornamenti"));
    QTest::keyClick(w, Qt::Key_Escape);
    QTest::keyClick(w, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(aggiornamento.ag->nomeCaso(), QStringLiteral("inattivo"));
}

// A newer build found by the menu's check: "Installa ora" is the default, "Più tardi"
// closes the alert and leaves the release offered.
TEST_F(Comandi_, lAvvisoDiUnaNuovaVersioneChiedeSeInstallare) {
    emit aggiornamento.ag->avvisoMenu(QStringLiteral("È disponibile la versione 2.5"),
                                      QStringLiteral("• Tavoli nuovi.\n\nVuoi installarla ora? Brontavia si riaprirà da solo."),
                                      true);
    ASSERT_TRUE(aspetta([&] { return visibile("installaOra") && visibile("piuTardi"); }));
    EXPECT_FALSE(visibile("ok"));
    ASSERT_TRUE(fotogrammi(2));
    EXPECT_TRUE(w->grabWindow().save(foto(QStringLiteral("avviso_nuova_versione"))));
    // While the alert shows, nothing beneath takes a click.
    ASSERT_TRUE(clicca("audio"));
    ASSERT_TRUE(fotogrammi(2));
    EXPECT_FALSE(visibile("sceltaAudio"));
    ASSERT_TRUE(clicca("piuTardi"));
    ASSERT_TRUE(aspetta([&] { return !visibile("installaOra"); }));
}

TEST_F(Comandi_, lAiutoApreSitoEmailEWhatsapp) {
    // The addresses are the home room's contacts, in the menu's order.
    // Evaluated where the title strip's own file names them.
    auto* barra = elemento("maniglia");
    QQmlExpression contatti(qmlContext(barra), barra, QStringLiteral("[Contatti.sito, Contatti.email, Contatti.whatsapp]"));
    QList<QUrl> attesi;
    for (const QVariant& v : contatti.evaluate().toList()) attesi << v.toUrl();
    ASSERT_FALSE(contatti.hasError()) << contatti.error().toString().toStdString();
    ASSERT_EQ(attesi.size(), 3);
    EXPECT_EQ(attesi[1].scheme(), QStringLiteral("mailto"));

    Indirizzi indirizzi;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &indirizzi, "apri");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &indirizzi, "apri");
    for (const char* voce : {"voceSito", "voceEmail", "voceWhatsapp"}) {
        ASSERT_TRUE(apriMenu("titoloMenuAiuto", "menuAiuto")) << voce;
        ASSERT_TRUE(aspetta([&] { return visibile(voce) != nullptr; })) << voce;
        ASSERT_TRUE(clicca(voce)) << voce;
        ASSERT_TRUE(aspetta([&] { return !w->findChild<QObject*>("menuAiuto")->property("visible").toBool(); }));
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    EXPECT_EQ(indirizzi.aperti, attesi);
}

// "Esci da Brontavia" and the window's close button close the window, once the content
// is on screen.
TEST_F(Comandi_, esciChiudeLaFinestra) {
    ASSERT_TRUE(aspetta([&] { return entrata->avviata(); }));
    ASSERT_TRUE(apriMenu("titoloMenuBrontavia", "menuBrontavia"));
    ASSERT_TRUE(aspetta([&] { return visibile("voceEsci") != nullptr; }));
    ASSERT_TRUE(clicca("voceEsci"));
    EXPECT_TRUE(aspetta([&] { return !w->isVisible(); }));
}

TEST_F(Comandi_, ilTastoRossoChiudeLaFinestra) {
    ASSERT_TRUE(aspetta([&] { return entrata->avviata(); }));
    ASSERT_TRUE(clicca("tastoChiudi"));
    EXPECT_TRUE(aspetta([&] { return !w->isVisible(); }));
}

#include "test_comandi.moc"
