// The wheel window through its states (built on the free wheel, switched to the mega
// wheel and back, spun, won) without any binding of its own running again from inside
// itself: Qt only warns of such a loop and leaves the value it was computing as it was.
#include <QQuickItem>
#include <QStringList>

#include "ModelloRuota.h"
#include "SchermiProva.h"

namespace {

QStringList* cicliVisti = nullptr;
QtMessageHandler gestorePrecedente = nullptr;

void ascolta(QtMsgType tipo, const QMessageLogContext& contesto, const QString& messaggio) {
    if (cicliVisti && messaggio.contains(QLatin1String("Binding loop"))) cicliVisti->append(messaggio);
    if (gestorePrecedente) gestorePrecedente(tipo, contesto, messaggio);
}

class LegamiRuota : public BancoSchermi {
protected:
    static void SetUpTestSuite() { apriFinestra(QSize(1280, 800)); }
};

}  // namespace

TEST_F(LegamiRuota, NessunCicloDallaCostruzioneAlPremio) {
    QStringList cicli;
    cicliVisti = &cicli;
    gestorePrecedente = qInstallMessageHandler(ascolta);
    struct Congedo {
        ~Congedo() {
            qInstallMessageHandler(gestorePrecedente);
            cicliVisti = nullptr;
        }
    } congedo;

    avvia(Profilo());
    app->impostaMostraRuota(true);
    ASSERT_TRUE(metti("FinestraRuota { app: stato }"));
    auto* modello = scena->property("modello").value<ModelloRuota*>();
    ASSERT_TRUE(modello);
    EXPECT_EQ(testo("testoStato"), QStringLiteral("1 giro gratis: premi GIRA"));

    ASSERT_TRUE(clicca("cambiaRuota"));
    ASSERT_TRUE(modello->mega());
    fotogrammi(2);
    ASSERT_TRUE(clicca("cambiaRuota"));
    ASSERT_FALSE(modello->mega());
    fotogrammi(2);

    // The spin's steps wait a fiftieth of their time: only the states matter here.
    modello->scala = 0.02;
    ASSERT_TRUE(clicca("gira"));
    ASSERT_TRUE(modello->inGiro());
    EXPECT_EQ(testo("testoStato"), QStringLiteral("Gira…"));
    ASSERT_TRUE(aspetta([&] { return trova("premioRuota") != nullptr; }));
    fotogrammi(2);
    EXPECT_EQ(testo("testoStato"), QStringLiteral("Premio vinto!"));

    EXPECT_TRUE(cicli.isEmpty()) << cicli.join(QLatin1Char('\n')).toStdString();
}
