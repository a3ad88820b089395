// The home screen in the program's real window: at 1100 × 700 and at its design size,
// where every tile, card and chooser leads, the daily prize asked for at every return and
// the chooser the environment opens, and a profile with prizes waiting. One window for
// every case; its pictures go into the build folder.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <functional>
#include <memory>

#include "BancoFinestra.h"
#include "Contatti.h"
#include "EntrataProva.h"
#include "Impaginazione.h"

namespace {

// The state's clock, moved by the tests.
double secondi = Data::adesso().secondi;

struct Home : ::testing::Test {
    static inline QTemporaryDir* cartella = nullptr;
    static inline PollivoApp* entrata = nullptr;
    static inline QList<QUrl> aperti;
    QQuickWindow* w = nullptr;
    Applicazione* app = nullptr;

    static void SetUpTestSuite() {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) return;
        cartella = new QTemporaryDir;
        const QString preferenze = cartella->filePath(QStringLiteral("preferenze.ini"));
        // No game server, no browser, the player's own preferences untouched.
        Contatti::apertura = [](const QUrl& u) {
            aperti << u;
            return true;
        };
        entrata = apriEntrata(preferenze, [](Applicazione::Parti& p) { p.ora = [] { return Data{secondi}; }; }).release();
    }
    static void TearDownTestSuite() {
        delete entrata;
        entrata = nullptr;
        delete cartella;
        cartella = nullptr;
    }

    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "nessun server X (scripts/test usa xvfb-run)";
        ASSERT_TRUE(entrata && entrata->app());
        w = entrata->finestra();
        app = entrata->app();
        if (app->schermo() != Schermo::home) { ASSERT_TRUE(aCasa()); }
        ASSERT_TRUE(aspetta([&] { return elemento("telaHome"); }));
    }

    bool fotogrammi(int n) { return ::fotogrammi(w, n); }
    /// The screen on show (a screen on its way out may still be fading).
    QQuickItem* attuale() const {
        auto* zona = w->findChild<QQuickItem*>(QStringLiteral("schermo"));
        auto* a = zona ? zona->property("attuale").value<QQuickItem*>() : nullptr;
        return a ? a->property("schermo").value<QQuickItem*>() : nullptr;
    }
    /// An item of the screen on show, else of the whole window.
    QQuickItem* elemento(const char* nome) const {
        if (QQuickItem* i = perNome(attuale(), QString::fromLatin1(nome))) return i;
        return perNome(w->contentItem(), QString::fromLatin1(nome));
    }
    /// A layer of the root view, or a chooser of the home on show, is present (its loader
    /// holds its window).
    bool presente(const char* strato) const {
        auto* s = strato_(strato);
        return s && s->property("active").toBool() && s->property("item").value<QObject*>() != nullptr;
    }
    QQuickItem* strato_(const char* strato) const {
        // A home left a moment ago may still wait for its deletion: its choosers are not
        // the ones on show.
        if (QByteArray(strato).startsWith("scelta")) return perNome(attuale(), QString::fromLatin1(strato));
        return w->findChild<QQuickItem*>(QString::fromLatin1(strato));
    }
    QQuickItem* finestraDi(const char* strato) const {
        auto* s = strato_(strato);
        return s ? s->property("item").value<QQuickItem*>() : nullptr;
    }
    bool clicca(const char* nome, QQuickItem* dentro = nullptr) {
        return ::clicca(w, dentro ? perNome(dentro, nome) : elemento(nome));
    }
    /// What a match was started with.
    struct Avvio {
        bool partito = false;
        TipoPartita tipo = TipoPartita::veloce;
        Impostazioni impostazioni;
        std::optional<int64_t> livello;
    };
    /// Runs `clic` and takes note of the match it starts, which is left at once, before
    /// the table is drawn: the match screen's own tests draw it, and a run that makes
    /// several table views one after the other crashes inside Qt Quick 3D as it draws one.
    Avvio avviata(const std::function<bool()>& clic) {
        Avvio a;
        const auto c = QObject::connect(app->gioco(), &Gioco::impostazioniChanged, app, [&] {
            if (a.partito || app->schermo() != Schermo::partita) return;
            a = {true, app->tipoPartita(), app->gioco()->impostazioni(), app->livelloInCorso()};
            // Left as soon as it is made, ahead of the window's next frame.
            QMetaObject::invokeMethod(app, [this] { app->abbandona(); }, Qt::QueuedConnection);
        }, Qt::DirectConnection);
        const bool ok = clic() && aspetta([&] { return a.partito && app->schermo() != Schermo::partita; }, 10000);
        QObject::disconnect(c);
        a.partito = ok && a.partito;
        return a;
    }
    /// Back to the home, with its entrance played to the end.
    bool aCasa() {
        app->impostaPremioGiorno(std::nullopt);
        app->impostaPannello(std::nullopt);
        app->impostaMostraRuota(false);
        if (app->schermo() != Schermo::home) app->abbandona();
        if (app->schermo() != Schermo::home) app->impostaSchermo(Schermo::home);
        // A prize set aside above leaves with its window's exit, which must be over before a
        // check of what the home shows; one offered by the home just made stays.
        return aspetta([&] {
            auto* m = elemento("mezzo");
            return m && m->opacity() >= 1 && elemento("telaHome") &&
                   (app->premioGiorno().has_value() || !presente("premioGiorno"));
        });
    }
    /// Gives the home (the window's content, under its title strip) `l` × `a` points.
    bool dimensione(int l, int a) {
        auto* h = attuale();
        if (!h) return false;
        const int striscia = w->height() - static_cast<int>(h->height());
        w->resize(l, a + striscia);
        return aspetta([&] {
            auto* home = attuale();
            return home && home->width() == l && home->height() == a;
        }) && fotogrammi(3);
    }
    QString testoDi(QQuickItem* dove, const char* nome) {
        auto* t = perNome(dove, QString::fromLatin1(nome));
        return t ? (t->property("text").isValid() ? t->property("text").toString() : t->property("testo").toString())
                 : QStringLiteral("<assente>");
    }
};

}  // namespace

// At start the home is shown and asks for the daily prize, which a fresh profile is due.
TEST_F(Home, apreSullaHomeEChiedeIlPremioDelGiorno) {
    EXPECT_EQ(app->schermo(), Schermo::home);
    ASSERT_TRUE(aspetta([&] { return presente("premioGiorno"); }));
    EXPECT_TRUE(app->premioGiorno().has_value());
    app->impostaPremioGiorno(std::nullopt);
    ASSERT_TRUE(aspetta([&] { return !presente("premioGiorno"); }));
}

// The canvas fills the window at any size: scaled down at the smallest window, at its
// design size at 1240 × 776.
TEST_F(Home, laTelaADueMisure) {
    ASSERT_TRUE(aCasa());
    // Under it all, the menus' live table.
    EXPECT_TRUE(elemento("tavoloSala"));
    auto* tela = elemento("telaHome");
    ASSERT_TRUE(dimensione(1100, 700));
    EXPECT_NEAR(tela->scale(), 1100.0 / 1240, 1e-6);
    EXPECT_NEAR(tela->width(), 1240, 1e-6);
    EXPECT_NEAR(tela->height(), 700 * 1240.0 / 1100, 1e-6);
    EXPECT_TRUE(w->grabWindow().save(foto(QStringLiteral("home-1100x700"))));
    ASSERT_TRUE(dimensione(1240, 776));
    EXPECT_NEAR(tela->scale(), 1, 1e-6);
    EXPECT_NEAR(tela->width(), 1240, 1e-6);
    EXPECT_NEAR(tela->height(), 776, 1e-6);
    // Every block stands inside the canvas.
    for (const char* nome : {"barraAlta", "mezzo", "barraBassa", "firma"}) {
        auto* b = elemento(nome);
        ASSERT_TRUE(b) << nome;
        const QRectF r = b->mapRectToItem(tela, QRectF(0, 0, b->width(), b->height()));
        EXPECT_TRUE(QRectF(0, 0, 1240, 776).contains(r)) << nome;
    }
    EXPECT_TRUE(w->grabWindow().save(foto(QStringLiteral("home-1240x776"))));
}

// At the smallest window and at the design's size the home holds its layout, and so do
// the title strip's two menus opened over it.
TEST_F(Home, lImpaginazioneTieneAlleDueMisureAncheConIMenu) {
    ASSERT_TRUE(aCasa());
    // The home made at start may offer the day's prize only now: its window is no part of this.
    app->impostaPremioGiorno(std::nullopt);
    ASSERT_TRUE(aspetta([&] { return !presente("premioGiorno"); }));
    const QSize prima = w->size();
    for (const QSize misura : misureImpaginazione) {
        const QString nome = QStringLiteral("%1x%2").arg(misura.width()).arg(misura.height());
        SCOPED_TRACE(nome.toStdString());
        ASSERT_TRUE(ridimensionaFinestra(w, misura));
        ASSERT_TRUE(aspetta([&] { return attuale() && attuale()->width() == misura.width(); }));
        ASSERT_TRUE(fotogrammi(3));
        EXPECT_IMPAGINAZIONE_SANA(w->contentItem());
        EXPECT_TRUE(w->grabWindow().save(foto(QStringLiteral("impaginazione-home-") + nome)));
        for (const auto& [titolo, menu] : {std::pair{"titoloMenuBrontavia", "menuBrontavia"}, std::pair{"titoloMenuAiuto", "menuAiuto"}}) {
            SCOPED_TRACE(menu);
            ASSERT_TRUE(::clicca(w, perNome(w->contentItem(), QString::fromLatin1(titolo))));
            QObject* m = w->findChild<QObject*>(QString::fromLatin1(menu));
            ASSERT_TRUE(m && aspetta([&] { return m->property("opened").toBool(); }) && fotogrammi(2));
            auto* voci = m->property("contentItem").value<QQuickItem*>();
            ASSERT_TRUE(voci && voci->parentItem());
            EXPECT_IMPAGINAZIONE_SANA(voci->parentItem());
            EXPECT_TRUE(w->grabWindow().save(foto(QStringLiteral("impaginazione-%1-%2").arg(QLatin1String(menu), nome))));
            QMetaObject::invokeMethod(m, "close");
            ASSERT_TRUE(aspetta([&] { return !m->property("visible").toBool(); }));
        }
    }
    ridimensionaFinestra(w, prima);
}

// Each tile and card leads where it should, after its click. One run an entry: the career
// screens stand on the live table, and a run that builds one 3D view after another has
// crashed inside Qt Quick 3D.
struct Voce {
    const char* nome;
    std::function<bool(Applicazione*)> arrivato;
};
std::ostream& operator<<(std::ostream& o, const Voce& v) { return o << v.nome; }

struct Voci : Home, ::testing::WithParamInterface<Voce> {};

TEST_P(Voci, conduceDoveDeve) {
    const Voce& v = GetParam();
    ASSERT_TRUE(aCasa());
    ASSERT_TRUE(clicca(v.nome));
    EXPECT_TRUE(aspetta([&] { return v.arrivato(app); }, 10000));
}

namespace {
std::function<bool(Applicazione*)> aSchermo(Schermo s) {
    return [s](Applicazione* a) { return a->schermo() == s; };
}
std::function<bool(Applicazione*)> aPannello(Pannello p) {
    return [p](Applicazione* a) { return a->pannello() == p; };
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Home, Voci,
    ::testing::Values(Voce{"voceTornei", aSchermo(Schermo::tornei)}, Voce{"voceEvento", aSchermo(Schermo::eventi)},
                      Voce{"voceNegozio", aSchermo(Schermo::negozio)}, Voce{"schedaStecca", aSchermo(Schermo::negozio)},
                      Voce{"schedaCollezione", aSchermo(Schermo::negozio)},
                      Voce{"eroeCarriera", aSchermo(Schermo::carriera)},
                      Voce{"tutteLeSale", aSchermo(Schermo::carriera)}, Voce{"cartaSerie", aSchermo(Schermo::carriera)},
                      Voce{"cartaRuota", [](Applicazione* a) { return a->mostraRuota(); }},
                      Voce{"cartaMissioni", aPannello(Pannello::missioni)},
                      Voce{"cartaTrofei", aPannello(Pannello::trofei)},
                      Voce{"schedaStrada", aPannello(Pannello::strada)},
                      // Without the account the plate opens the prize road.
                      Voce{"targa", aPannello(Pannello::strada)}),
    [](const ::testing::TestParamInfo<Voce>& i) { return std::string(i.param.nome); });

// The signature opens the maker's site and nothing else.
TEST_F(Home, laFirmaApreIlSito) {
    ASSERT_TRUE(aCasa());
    aperti.clear();
    ASSERT_TRUE(clicca("firma"));
    ASSERT_TRUE(aspetta([&] { return !aperti.isEmpty(); }));
    EXPECT_EQ(aperti, QList<QUrl>{Contatti::sito()});
    EXPECT_EQ(app->schermo(), Schermo::home);
}

// Every return to the home asks again: a new day brings the daily prize; and while PV_VAI
// says "difficolta" the chooser opens by itself, on nine-ball with PV_SPECIALITA "9".
TEST_F(Home, ilPremioDelGiornoEPVVaiAOgniRitorno) {
    ASSERT_TRUE(aCasa());
    app->impostaPremioGiorno(std::nullopt);
    app->impostaSchermo(Schermo::negozio);
    ASSERT_TRUE(aCasa());
    EXPECT_FALSE(app->premioGiorno().has_value());  // already taken today
    secondi += 86400;
    app->impostaSchermo(Schermo::negozio);
    ASSERT_TRUE(aCasa());
    EXPECT_TRUE(app->premioGiorno().has_value());
    app->impostaPremioGiorno(std::nullopt);

    qputenv("PV_VAI", "difficolta");
    qputenv("PV_SPECIALITA", "9");
    app->impostaSchermo(Schermo::negozio);
    ASSERT_TRUE(aCasa());
    ASSERT_TRUE(aspetta([&] { return presente("sceltaDifficolta"); }));
    EXPECT_EQ(finestraDi("sceltaDifficolta")->property("titolo").toString(), QStringLiteral("PALLA 9"));
    qunsetenv("PV_SPECIALITA");
    app->impostaSchermo(Schermo::negozio);
    ASSERT_TRUE(aCasa());
    ASSERT_TRUE(aspetta([&] { return presente("sceltaDifficolta"); }));
    EXPECT_EQ(finestraDi("sceltaDifficolta")->property("titolo").toString(), QStringLiteral("PALLA 8"));
    qunsetenv("PV_VAI");
    app->impostaSchermo(Schermo::negozio);
    ASSERT_TRUE(aCasa());
    EXPECT_FALSE(presente("sceltaDifficolta"));
}

// A profile with things waiting: the cards light and count them, the tournament tile is
// highlighted; the cards are the same items before and after, so their hover and
// breathing carry on.
TEST_F(Home, unProfiloConPremiInAttesa) {
    ASSERT_TRUE(aCasa());
    QQuickItem* strada = elemento("schedaStrada");
    QQuickItem* missioni = elemento("cartaMissioni");
    ASSERT_TRUE(strada && missioni);
    Profilo p = app->profilo();
    p.nome = "Giulia";
    p.esperienza = Profilo::esperienzaPerLivello(6) + 40;
    p.premiRitirati = {2, 3};
    for (Missione& m : p.missioni) m.fatto = m.obiettivo;
    p.vittorieDiFila = 3;
    p.vinte = 27;
    p.perse = 9;
    p.monete = 18450;
    p.diamanti = 37;
    p.statistiche.palle = 412;
    p.torneo = Torneo{};
    const auto& daMontare = Negozio::daMontare();
    if (!daMontare.empty()) p.pezzi[daMontare.front().id] = 3;
    app->impostaProfilo(p);
    ASSERT_TRUE(aspetta([&] { return testoDi(strada, "ritiraStrada") == QStringLiteral("RITIRA 3 PREMI"); }))
        << testoDi(strada, "ritiraStrada").toStdString();
    EXPECT_EQ(elemento("schedaStrada"), strada);
    EXPECT_EQ(elemento("cartaMissioni"), missioni);
    EXPECT_EQ(testoDi(missioni, "targhetta"), QStringLiteral("RITIRA"));
    EXPECT_EQ(testoDi(elemento("cartaSerie"), "targhetta"), QStringLiteral("+30% monete"));
    EXPECT_TRUE(elemento("voceTornei")->property("evidenzia").toBool());
    EXPECT_EQ(testoDi(elemento("voceTornei"), "sotto"), QStringLiteral("Il tuo torneo ti aspetta"));
    EXPECT_EQ(testoDi(elemento("barraAlta"), "esperienza"),
              QString::fromStdString(std::to_string(40) + " / " +
                                     std::to_string(Profilo::esperienzaPerLivello(7) - Profilo::esperienzaPerLivello(6)) +
                                     " esperienza"));
    // The counters count up to their new numbers.
    ASSERT_TRUE(aspetta([&] {
        QStringList numeri;
        for (QQuickItem* c : discendenti(elemento("barraAlta")))
            if (c->objectName() == QLatin1String("numero")) numeri << c->property("text").toString();
        return numeri.contains(QStringLiteral("18.450")) && numeri.contains(QStringLiteral("37"));
    }));
    ASSERT_TRUE(fotogrammi(3));
    EXPECT_TRUE(w->grabWindow().save(foto(QStringLiteral("home-premi"))));
}

// A quick match at each difficulty, in both games; the two-player button of the chooser
// keeps the chooser's game; closing it leaves the home as it was.
TEST_F(Home, laSceltaDellaDifficolta) {
    struct Caso {
        const char* voce;
        const char* riga;
        double livello;
        Specialita specialita;
    };
    for (const Caso& c : {Caso{"voce8", "difficoltaFacile", 0.12, Specialita::palla8},
                          Caso{"voce9", "difficoltaMedio", 0.45, Specialita::palla9},
                          Caso{"voce8", "difficoltaDifficile", 0.75, Specialita::palla8},
                          Caso{"voce9", "difficoltaCampione", 1.0, Specialita::palla9}}) {
        ASSERT_TRUE(aCasa()) << c.riga;
        ASSERT_TRUE(clicca(c.voce)) << c.riga;
        ASSERT_TRUE(aspetta([&] { return presente("sceltaDifficolta"); })) << c.riga;
        EXPECT_EQ(finestraDi("sceltaDifficolta")->property("titolo").toString(),
                  c.specialita == Specialita::palla9 ? QStringLiteral("PALLA 9") : QStringLiteral("PALLA 8"));
        if (c.specialita == Specialita::palla9 && c.livello == 1.0) {
            ASSERT_TRUE(fotogrammi(3));
            EXPECT_TRUE(w->grabWindow().save(foto(QStringLiteral("home-difficolta"))));
        }
        const Avvio a = avviata([&] { return clicca(c.riga, finestraDi("sceltaDifficolta")); });
        ASSERT_TRUE(a.partito) << c.riga;
        EXPECT_EQ(a.tipo, TipoPartita::veloce);
        EXPECT_DOUBLE_EQ(a.impostazioni.livelloComputer, c.livello);
        EXPECT_EQ(a.impostazioni.specialita, c.specialita);
        EXPECT_TRUE(a.impostazioni.nomi[1].endsWith(QString::fromLatin1(c.riga + 10))) << c.riga;
        EXPECT_FALSE(presente("sceltaDifficolta"));
    }
    ASSERT_TRUE(aCasa());
    ASSERT_TRUE(clicca("voce9"));
    ASSERT_TRUE(aspetta([&] { return presente("sceltaDifficolta"); }));
    ASSERT_TRUE(clicca("chiudi", finestraDi("sceltaDifficolta")));
    ASSERT_TRUE(aspetta([&] { return !presente("sceltaDifficolta"); }));
    EXPECT_EQ(app->schermo(), Schermo::home);

    ASSERT_TRUE(clicca("voce9"));
    ASSERT_TRUE(aspetta([&] { return presente("sceltaDifficolta"); }));
    const Avvio a = avviata([&] { return clicca("inDue", finestraDi("sceltaDifficolta")); });
    ASSERT_TRUE(a.partito);
    EXPECT_EQ(a.tipo, TipoPartita::due);
    EXPECT_EQ(a.impostazioni.specialita, Specialita::palla9);
}

// The two-player chooser starts on eight-ball; nine-ball is one click away.
TEST_F(Home, dueGiocatoriAOgniSpecialita) {
    for (const Specialita s : {Specialita::palla8, Specialita::palla9}) {
        ASSERT_TRUE(aCasa());
        ASSERT_TRUE(clicca("voceDue"));
        ASSERT_TRUE(aspetta([&] { return presente("sceltaDue"); }));
        if (s == Specialita::palla9) {
            ASSERT_TRUE(clicca("specialita9", finestraDi("sceltaDue")));
            ASSERT_TRUE(aspetta([&] { return finestraDi("sceltaDue")->property("palla9").toBool(); }));
            ASSERT_TRUE(fotogrammi(3));
            EXPECT_TRUE(w->grabWindow().save(foto(QStringLiteral("home-due-giocatori"))));
        }
        const Avvio a = avviata([&] { return clicca("giocaInDue", finestraDi("sceltaDue")); });
        ASSERT_TRUE(a.partito);
        EXPECT_EQ(a.tipo, TipoPartita::due);
        EXPECT_EQ(a.impostazioni.specialita, s);
    }
}

// The career card's "GIOCA" starts the next career level.
TEST_F(Home, laCarrieraParteDallaSchedaGrande) {
    ASSERT_TRUE(aCasa());
    const int64_t livello = app->profilo().livelloSbloccato();
    const Avvio a = avviata([&] { return clicca("giocaCarriera"); });
    ASSERT_TRUE(a.partito);
    EXPECT_EQ(a.tipo, TipoPartita::carriera);
    EXPECT_EQ(a.livello, livello);
}
