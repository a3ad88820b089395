// The application entry: when it starts the self-updater, the self-test's scenario handed
// over when the content comes on screen, the intro's place over a root view that takes no
// input while it plays, and the transitions of the root view's layers.
#include <QCoreApplication>
#include <QEasingCurve>
#include <QVariantMap>
#include <cmath>

#include "Banco.h"
#include "Strati.h"

// Only the presence of PV_PROVA and PV_AGGIORNAMENTI counts, not their values: the updater
// starts in a normal run and in a self-test that asks for it. Its start is seen by the
// welcome record of the running build, which it takes.
TEST(EntrataAggiornamenti, siAvviaSalvoInUnaProvaCheNonLoChiede) {
    struct Caso {
        const char* prova;
        const char* aggiornamenti;
        bool avviato;
    };
    for (const Caso c : {Caso{nullptr, nullptr, true}, Caso{"", nullptr, false}, Caso{"partita", nullptr, false},
                         Caso{"partita", "", true}, Caso{"partita", "0", true}, Caso{nullptr, "1", true}}) {
        SCOPED_TRACE(testing::Message() << (c.prova ? c.prova : "-") << " / " << (c.aggiornamenti ? c.aggiornamenti : "-"));
        const auto metti = [](const char* nome, const char* valore) {
            if (valore) qputenv(nome, valore);
            else qunsetenv(nome);
        };
        metti("PV_PROVA", c.prova);
        metti("PV_AGGIORNAMENTI", c.aggiornamenti);
        AggiornamentoProva ag;
        ag.preferenze->setValue(QStringLiteral("vt.agg.benvenuto"),
                                QVariantMap{{QStringLiteral("versione"), QStringLiteral("2.4")},
                                            {QStringLiteral("build"), qlonglong(40)},
                                            {QStringLiteral("note"), QStringList{QStringLiteral("Una nota.")}}});
        {
            PollivoApp entrata({}, nullptr, ag.ag.get());
            EXPECT_EQ(ag.ag->benvenuto().has_value(), c.avviato);
            EXPECT_EQ(ag.preferenze->contains(QStringLiteral("vt.agg.benvenuto")), !c.avviato);
        }
        qunsetenv("PV_PROVA");
        qunsetenv("PV_AGGIORNAMENTI");
    }
}

TEST(EntrataStrati, comeEntranoGliSchermiELeMolle) {
    EXPECT_EQ(Strati::passaggio("home"), "dissolvenza");
    EXPECT_EQ(Strati::passaggio("partita"), "dissolvenza");
    for (const char* s : {"carriera", "tornei", "eventi"}) EXPECT_EQ(Strati::passaggio(s), "lato") << s;
    EXPECT_EQ(Strati::passaggio("negozio"), "basso");
    // A spring with damping 1 is within 0.5 % of its end after its settling time, and that
    // time grows with the response: 0.4 s → 0.47 s, 0.35 s → 0.41 s.
    for (double risposta : {0.35, 0.4}) {
        const double fine = Strati::durataMolla(risposta) / 1000.0;
        EXPECT_NEAR(Strati::posizioneMolla(fine / risposta), 0.995, 0.001) << risposta;
    }
    EXPECT_EQ(Strati::durataMolla(0.4), 473);
    EXPECT_EQ(Strati::durataMolla(0), 0);
    // The curve that stands for it stays close to the spring along the way.
    const QVariantList c = Strati::curvaMolla();
    ASSERT_EQ(c.size(), 6);
    QEasingCurve curva(QEasingCurve::BezierSpline);
    curva.addCubicBezierSegment({c[0].toDouble(), c[1].toDouble()}, {c[2].toDouble(), c[3].toDouble()}, {1, 1});
    const double fine = Strati::durataMolla(1) / 1000.0;
    for (int i = 0; i <= 20; ++i) {
        const double u = i / 20.0;
        EXPECT_NEAR(curva.valueForProgress(u), Strati::posizioneMolla(u * fine), 0.03) << u;
    }
}

// PV_PROVA's value reaches the self-test once, when the content comes on screen, and the
// state it runs on is there.
TEST_F(Entrata, laProvaParteQuandoIlContenutoSiVede) {
    // The fixture's window was made without PV_PROVA: a second entry with it.
    struct ConProva {
        ConProva() { qputenv("PV_PROVA", "menu"); }
        ~ConProva() { qunsetenv("PV_PROVA"); }
    } conProva;
    QStringList avviate;
    Applicazione* su = nullptr;
    auto seconda = std::make_unique<PollivoApp>(
        [this] {
            Applicazione::Parti p;
            p.preferenze = std::make_unique<PreferenzeQt>(cartella.filePath(QStringLiteral("prova.ini")));
            return p;
        },
        nullptr, aggiornamento.ag.get());
    seconda->impostaProva([&](const QString& nome, Applicazione& a) {
        avviate << nome;
        su = &a;
    });
    ASSERT_TRUE(seconda->apri());
    ASSERT_TRUE(aspetta([&] { return seconda->avviata(); }));
    EXPECT_EQ(avviate, QStringList{QStringLiteral("menu")});
    EXPECT_EQ(su, seconda->app());
}

// While the intro plays the root view is not made: it comes once the intro has let its
// table go, takes no click until the intro is over, and the intro's place empties after
// it. (The intro's own screen is photographed in its room's tests; here a stand-in
// director holds its place, and lets it go when it ends.)
struct ConSigla : Entrata {
    std::function<void()> fine;
    void parti(Applicazione::Parti& p) override {
        p.sigla = [this](Gioco&, std::function<void()> f) {
            fine = std::move(f);
            return std::make_unique<QObject>();
        };
    }
};

TEST_F(ConSigla, laRadiceVieneDopoLaSigla) {
    // The intro's end warns of nothing (no binding loop as its place empties).
    static QStringList avvisi;
    avvisi.clear();
    const QtMessageHandler prima = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { avvisi << m; });
    struct Ripristino {
        QtMessageHandler h;
        ~Ripristino() { qInstallMessageHandler(h); }
    } ripristino{prima};
    ASSERT_TRUE(app->sigla());
    ASSERT_TRUE(fotogrammi(3));
    EXPECT_FALSE(elemento("principale"));
    EXPECT_EQ(app->schermo(), Schermo::home);

    fine();
    EXPECT_FALSE(app->sigla());
    QQuickItem* principale = nullptr;
    ASSERT_TRUE(aspetta([&] {
        principale = elemento("principale");
        return principale && principale->isEnabled() && !elemento("sigla")->property("item").value<QObject*>();
    }));
    for (const QString& a : avvisi) EXPECT_FALSE(a.contains(QStringLiteral("Binding loop"))) << a.toStdString();
    app->impostaPremioGiorno(std::nullopt);
    ASSERT_TRUE(aspetta([&] { return !elemento("premioGiorno")->property("active").toBool(); }));
    ASSERT_TRUE(giocaVeloce());
    EXPECT_TRUE(aspetta([&] { return app->schermo() == Schermo::partita; }));
    app->impostaSchermo(Schermo::home);
    ASSERT_TRUE(aspetta([&] { return elemento("telaHome") != nullptr && elemento("vistaGioco") == nullptr; }));
}

// Each layer comes with its own transition: the wheel grows from 0.8, the daily prize
// from almost nothing, a panel from 0.92, while they fade in; the shop rises from the
// bottom edge, the career comes in at the trailing edge, home fades back.
TEST_F(Entrata, gliStratiEntranoConIlLoroPassaggio) {
    struct Caso {
        const char* strato;
        std::function<void()> apri;
        double scala;
    };
    const std::vector<Caso> casi = {
        {"ruota", [&] { app->impostaMostraRuota(true); }, 0.8},
        {"pannello", [&] { app->impostaPannello(Pannello::trofei); }, 0.92},
        {"scrigno", [&] { app->impostaScrignoDaAprire(TipoScrigno::legno); }, 1},
    };
    for (const Caso& c : casi) {
        c.apri();
        auto* s = elemento(c.strato);
        ASSERT_TRUE(s) << c.strato;
        // At the change the layer is there, transparent, at its starting scale.
        EXPECT_TRUE(s->property("active").toBool()) << c.strato;
        EXPECT_NEAR(s->opacity(), 0, 1e-9) << c.strato;
        EXPECT_NEAR(s->scale(), c.scala, 1e-6) << c.strato;
        ASSERT_TRUE(aspetta([&] { return presente(c.strato); })) << c.strato;
        EXPECT_EQ(s->opacity(), 1) << c.strato;
        EXPECT_EQ(s->scale(), 1) << c.strato;
    }
    app->impostaMostraRuota(false);
    app->impostaPannello(std::nullopt);
    app->impostaScrignoDaAprire(std::nullopt);
    // Going away, a window fades out taking no clicks, then is gone.
    auto* ruota = elemento("ruota");
    EXPECT_FALSE(ruota->isEnabled());
    ASSERT_TRUE(aspetta([&] { return !ruota->property("active").toBool(); }));

    // The daily prize grows from almost nothing once nothing is in its way.
    app->impostaPremioGiorno(100);
    auto* premio = elemento("premioGiorno");
    EXPECT_LT(premio->scale(), 0.001);
    ASSERT_TRUE(aspetta([&] { return presente("premioGiorno"); }));
    app->impostaPremioGiorno(std::nullopt);

    auto* zona = elemento("schermo");
    const auto nuovo = [&]() -> QQuickItem* {
        QQuickItem* ultimo = nullptr;
        for (QQuickItem* c : zona->childItems())
            if (!c->property("uscendo").toBool()) ultimo = c;
        return ultimo;
    };
    app->impostaSchermo(Schermo::negozio);
    QQuickItem* negozio = nuovo();
    ASSERT_TRUE(negozio);
    EXPECT_EQ(negozio->property("modo").toString(), "basso");
    EXPECT_NEAR(negozio->y(), zona->height(), 1);
    ASSERT_TRUE(aspetta([&] { return negozio->y() == 0 && zona->childItems().size() == 1; }));

    app->impostaSchermo(Schermo::carriera);
    QQuickItem* carriera = nuovo();
    EXPECT_EQ(carriera->property("modo").toString(), "lato");
    EXPECT_NEAR(carriera->x(), zona->width(), 1);
    // The shop goes down as the career comes in.
    ASSERT_TRUE(aspetta([&] { return negozio->property("uscendo").toBool(); }));
    ASSERT_TRUE(aspetta([&] { return carriera->x() == 0 && zona->childItems().size() == 1; }));

    app->impostaSchermo(Schermo::home);
    QQuickItem* home = nuovo();
    EXPECT_EQ(home->property("modo").toString(), "dissolvenza");
    EXPECT_NEAR(home->opacity(), 0, 1e-9);
    ASSERT_TRUE(aspetta([&] { return home->opacity() == 1 && zona->childItems().size() == 1; }));
    // The layer names the screen on show as a loader would.
    auto* mostrato = zona->property("item").value<QQuickItem*>();
    ASSERT_TRUE(mostrato);
    EXPECT_TRUE(perNome(mostrato, QStringLiteral("telaHome")));
}

// A screen asked for and left again within one frame (its entrance has not moved a step)
// goes all the same: a screen that never leaves stays under the next, its 3D view with it.
TEST_F(Entrata, unoSchermoLasciatoPrimaDiEntrareSeNeVa) {
    auto* zona = elemento("schermo");
    ASSERT_TRUE(aspetta([&] { return zona->childItems().size() == 1; }));
    const std::vector<std::pair<const char*, std::function<bool()>>> casi = {
        {"carriera", [&] { app->impostaSchermo(Schermo::carriera); return true; }},
        {"negozio", [&] { app->impostaSchermo(Schermo::negozio); return true; }},
        {"partita", [&] { return giocaVeloce() && aspetta([&] { return app->schermo() == Schermo::partita; }); }},
    };
    for (const auto& [nome, vai] : casi) {
        ASSERT_TRUE(vai()) << nome;
        app->impostaSchermo(Schermo::home);
        // (Changed outside any event loop, a screen taken away at once is deleted when
        // the posted deletions are next handled, as the game's loop would.)
        EXPECT_TRUE(aspetta([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return zona->childItems().size() == 1;
        })) << nome;
        EXPECT_TRUE(perNome(zona->property("item").value<QQuickItem*>(), QStringLiteral("telaHome"))) << nome;
        EXPECT_TRUE(aspetta([&] { return elemento("vistaGioco") == nullptr; })) << nome;
    }
}
