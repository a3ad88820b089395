// The welcome card after an update stays on screen for its 9 s of animation time, counted
// from the first frame that shows it: not while the window has drawn nothing yet, and not
// while the account gate's screens lie over it (the gate is the window's topmost layer).
#include <QAnimationDriver>
#include <QVariantAnimation>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>

#include "Banco.h"
#include "ServerFinto.h"

namespace {

/// Animation time (Qt Quick's timers and animations) moved on by the test alone.
struct TempoGuidato : QAnimationDriver {
    qint64 t = 0;
    /// Runs for ever: while only pauses run (a QML Timer is one), Qt times them by the wall
    /// clock instead of the driver.
    QVariantAnimation sempre;
    TempoGuidato() {
        install();
        sempre.setStartValue(0.0);
        sempre.setEndValue(1.0);
        sempre.setDuration(1000);
        sempre.setLoopCount(-1);
        sempre.start();
    }
    qint64 elapsed() const override { return t; }
    void start() override {
        t = 0;
        QAnimationDriver::start();
    }
    /// Steps `ms` of animation time, `passo` at a time, running the events (frames
    /// included) after each step.
    void avanza(int ms, int passo = 50) {
        for (int fatti = 0; fatti < ms; fatti += passo) passa(passo);
    }
    /// Steps until `preso` holds, at most `ms` of animation time; the time it took, or -1.
    int finche(const std::function<bool()>& preso, int ms, int passo = 16) {
        for (int fatti = 0; fatti <= ms; fatti += passo) {
            if (preso()) return fatti;
            passa(passo);
        }
        return -1;
    }

private:
    void passa(int ms) {
        // A stopped driver is not advanced: Qt's timing would take the time stepped meanwhile
        // for a jump back once the driver starts again from 0, and stand still until it is
        // made up.
        t += ms;
        if (isRunning()) advance();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
};

void scriviBenvenuto(QSettings& preferenze) {
    preferenze.setValue(QStringLiteral("vt.agg.benvenuto"),
                        QVariantMap{{QStringLiteral("versione"), QStringLiteral("2.5")},
                                    {QStringLiteral("build"), qlonglong(40)},
                                    {QStringLiteral("note"), QStringList{QStringLiteral("Tavoli nuovi.")}}});
    preferenze.sync();
}

// Signed out, with the account service on: the sign-in screen covers the window from the
// start, and the updater has a welcome to show for the running build.
struct BenvenutoSottoLaPorta : Entrata {
    ServerFinto server;
    BenvenutoSottoLaPorta() { scriviBenvenuto(*aggiornamento.preferenze); }
    void parti(Applicazione::Parti& p) override {
        qputenv("PV_ACCOUNT_FILE", cartella.filePath(QStringLiteral("account.json")).toUtf8());
        Account::Opzioni o;
        o.attivo = true;
        o.server = server.base();
        o.applicazioneAttiva = [] { return true; };
        p.account = o;
    }
    void TearDown() override {
        Entrata::TearDown();
        qunsetenv("PV_ACCOUNT_FILE");
    }
    bool benvenuto() const { return aggiornamento.ag->benvenuto().has_value(); }
    QQuickItem* scheda() const { return conNome(w->contentItem(), QStringLiteral("schedaBenvenuto")); }
};

}  // namespace

TEST_F(BenvenutoSottoLaPorta, laSchedaAspettaCheLaPortaLasciPassareEPoiRestaNoveSecondi) {
    ASSERT_TRUE(benvenuto());
    ASSERT_TRUE(aspetta([&] { return elemento("portaAccount")->property("copre").toBool(); }));
    {
        TempoGuidato tempo;
        // Twenty seconds under the sign-in screen: the welcome is still to be seen.
        tempo.avanza(20000);
        EXPECT_TRUE(benvenuto());
        EXPECT_FALSE(scheda() && davveroVisibile(scheda()));
        ASSERT_TRUE(fotogrammi(2));
        EXPECT_TRUE(w->grabWindow().save(foto(QStringLiteral("benvenuto-sotto-porta"))));

        // Signed in, the gate goes and the card comes.
        server.creaConto(QStringLiteral("Lia"), QStringLiteral("lia@prova.it"), QStringLiteral("segreta"));
        app->account()->entra(QStringLiteral("lia@prova.it"), QStringLiteral("segreta"));
        ASSERT_GE(tempo.finche([&] { return app->account()->stato() == Account::Stato::dentro; }, 60000), 0);
        ASSERT_GE(tempo.finche([&] { return scheda() != nullptr; }, 2000), 0);
        // From its first frame on screen it stays its whole time, and goes.
        ASSERT_TRUE(fotogrammi(2));
        tempo.avanza(1000);
        ASSERT_TRUE(fotogrammi(2));
        EXPECT_TRUE(davveroVisibile(scheda()));
        EXPECT_TRUE(w->grabWindow().save(foto(QStringLiteral("benvenuto-dopo-porta"))));
        tempo.avanza(7900);
        EXPECT_TRUE(benvenuto());
        const int resto = tempo.finche([&] { return !benvenuto(); }, 1000);
        EXPECT_GE(resto, 0);
        EXPECT_LE(resto, 200);
    }
    ASSERT_TRUE(aspetta([&] { return scheda() == nullptr; }));
}

// A window that has drawn nothing yet (a slow renderer still at its first frame) shows no
// card: its time starts with the frame that shows it.
TEST(Benvenuto, ilTempoParteDalPrimoFotogrammaCheLaMostra) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "nessun server X (scripts/test usa xvfb-run)";
    AggiornamentoProva ag;
    scriviBenvenuto(*ag.preferenze);
    ag.ag->avvia();
    ASSERT_TRUE(ag.ag->benvenuto().has_value());

    TempoGuidato tempo;
    QQuickView vista;
    vista.rootContext()->setContextProperty(QStringLiteral("aggiornamento"), ag.ag.get());
    QQmlComponent componente(vista.engine());
    componente.setData(R"(
        import QtQuick
        import Brontavia.Aggiornamenti
        Rectangle {
            width: 900; height: 620
            color: "#1f3d2e"
            VTSovrapposizioneAggiornamento { anchors.fill: parent; ag: aggiornamento }
        })",
                       QUrl(QStringLiteral("qrc:/benvenuto.qml")));
    auto* radice = qobject_cast<QQuickItem*>(componente.create(vista.rootContext()));
    ASSERT_TRUE(radice) << componente.errorString().toStdString();
    vista.setContent(QUrl(), &componente, radice);
    vista.resize(900, 620);

    tempo.avanza(20000);
    EXPECT_TRUE(ag.ag->benvenuto().has_value());

    // On screen (the first frames come while no animation time passes), it stays 9 s.
    vista.show();
    ASSERT_TRUE(fotogrammi(&vista, 2));
    EXPECT_TRUE(ag.ag->benvenuto().has_value());
    const int durata = tempo.finche([&] { return !ag.ag->benvenuto().has_value(); }, 12000);
    EXPECT_GE(durata, 9000);
    EXPECT_LE(durata, 9100);
}
