// The application's window on a real X server: its title and size, the root view's
// layers (which windows wait for which, and what lies above what, by clicks as a person
// would make them), and a match started from the home screen and left again. Pictures
// go into the build folder.
#include <QPointer>
#include <cmath>

#include "Banco.h"
#include "Gioco.h"
#include "Risparmio.h"
#include "SalaMenu.h"
#include "ScenaTavolo.h"
#include "Suoni.h"

TEST_F(Entrata, unaFinestraBrontaviaSenzaCorniceNonPiuPiccolaDi1100Per700) {
    EXPECT_EQ(w->title(), QStringLiteral("Brontavia"));
    EXPECT_TRUE(w->flags() & Qt::FramelessWindowHint);
    // The title strip lies above the content, whose least size is 1100 × 700.
    auto* barra = elemento("barraTitolo");
    auto* contenuto = elemento("contenuto");
    ASSERT_TRUE(barra && contenuto);
    EXPECT_EQ(barra->height(), 28);
    EXPECT_EQ(w->minimumSize(), QSize(1100, 700 + 28));
    EXPECT_GT(w->maximumSize().width(), 100000);  // no maximum
    // The desktop's window manager holds the window to its minimum; Xvfb has none, so
    // only the size asked for is checked.
    EXPECT_GE(contenuto->width(), 1100);
    EXPECT_GE(contenuto->height(), 700);
    EXPECT_EQ(contenuto->y(), barra->height());
    // The home screen at start: it asked for the daily prize, which a fresh profile is due
    // (the fixture has put it away); no other window over it.
    EXPECT_EQ(app->schermo(), Schermo::home);
    EXPECT_TRUE(premioAllAvvio);
    EXPECT_TRUE(visibile("voce8"));
    for (const char* s : {"ruota", "scrigno", "premioGiorno", "pannello", "premioMostrato", "acquisto", "avviso"})
        EXPECT_FALSE(presente(s)) << s;
    EXPECT_TRUE(w->grabWindow().save(foto(QStringLiteral("finestra"))));
}

// Which windows wait for which: the daily prize for the wheel, a chest and a presented
// prize; a presented prize for a chest. Each comes up by itself once nothing is in its way.
TEST_F(Entrata, ilPremioDelGiornoAspettaRuotaScrignoEPremio) {
    app->impostaMostraRuota(true);
    app->impostaPremioGiorno(120);
    ASSERT_TRUE(aspetta([&] { return presente("ruota"); }));
    EXPECT_FALSE(presente("premioGiorno"));
    // Closed by its own button, as the player would.
    ASSERT_TRUE(clicca("chiudiRuota", finestraDi("ruota")));
    ASSERT_TRUE(aspetta([&] { return presente("premioGiorno"); }));
    EXPECT_FALSE(app->mostraRuota());

    app->impostaScrignoDaAprire(TipoScrigno::oro);
    app->impostaPremioMostrato(Premio::monete(300));
    ASSERT_TRUE(aspetta([&] { return presente("scrigno"); }));
    EXPECT_FALSE(presente("premioGiorno"));
    EXPECT_FALSE(presente("premioMostrato"));
    // Wheel, chest and panel together, the panel above the chest above the wheel.
    app->impostaMostraRuota(true);
    app->impostaPannello(Pannello::missioni);
    ASSERT_TRUE(aspetta([&] { return presente("ruota") && presente("pannello"); }));
    EXPECT_TRUE(presente("scrigno"));
    ASSERT_TRUE(fotogrammi(2));
    EXPECT_TRUE(w->grabWindow().save(foto(QStringLiteral("strati"))));
    app->impostaPannello(std::nullopt);
    app->impostaMostraRuota(false);

    app->impostaScrignoDaAprire(std::nullopt);
    ASSERT_TRUE(aspetta([&] { return presente("premioMostrato"); }));
    EXPECT_FALSE(presente("premioGiorno"));
    app->impostaPremioMostrato(std::nullopt);
    ASSERT_TRUE(aspetta([&] { return presente("premioGiorno"); }));
    ASSERT_TRUE(clicca("prendiGiorno", finestraDi("premioGiorno")));
    ASSERT_TRUE(aspetta([&] { return !presente("premioGiorno"); }));
    EXPECT_FALSE(app->premioGiorno());
}

// A notice over an open purchase window takes the clicks; closing it leaves the purchase
// window in place. Switching the panel replaces it; clearing it removes it.
TEST_F(Entrata, lAvvisoStaSopraLAcquistoEIlPannelloSiSostituisce) {
    app->chiediAcquisto(1, 499, QStringLiteral("Pacco"));
    ASSERT_TRUE(aspetta([&] { return presente("acquisto"); }));
    app->impostaAvviso(QStringLiteral("Un momento di prova."));
    ASSERT_TRUE(aspetta([&] { return presente("avviso"); }));
    ASSERT_TRUE(fotogrammi(2));
    ASSERT_TRUE(clicca("hoCapito", finestraDi("avviso")));
    ASSERT_TRUE(aspetta([&] { return !presente("avviso"); }));
    EXPECT_FALSE(app->avviso());
    EXPECT_TRUE(presente("acquisto"));
    EXPECT_TRUE(app->acquisto());
    ASSERT_TRUE(clicca("annulla", finestraDi("acquisto")));
    ASSERT_TRUE(aspetta([&] { return !presente("acquisto"); }));
    EXPECT_FALSE(app->acquisto());

    app->impostaPannello(Pannello::missioni);
    ASSERT_TRUE(aspetta([&] { return presente("pannello"); }));
    EXPECT_EQ(finestraDi("pannello")->property("titolo").toString(), QStringLiteral("MISSIONI DEL GIORNO"));
    app->impostaPannello(Pannello::trofei);
    ASSERT_TRUE(aspetta([&] { return finestraDi("pannello")->property("titolo").toString() == QStringLiteral("TROFEI"); }));
    app->impostaPannello(std::nullopt);
    ASSERT_TRUE(aspetta([&] { return !presente("pannello"); }));
}

// The audio choice on the home screen: a track marks its row alone and turns the music
// on, "Nessuna musica" turns it off and is marked alone, the switch turns the hall's
// murmur; each reaches the profile and the sound engine.
TEST_F(Entrata, laSceltaAudioCambiaBranoMusicaEBrusio) {
    const auto segni = [&] {
        QStringList s;
        for (auto* r : discendenti(w->contentItem()))
            if ((r->objectName().startsWith(QStringLiteral("brano")) || r->objectName() == QStringLiteral("nessunaMusica")) &&
                perNome(r, QStringLiteral("segno")))
                s << r->objectName();
        return s;
    };
    ASSERT_TRUE(clicca("audio"));
    ASSERT_TRUE(aspetta([&] { return elemento("sceltaAudio")->isVisible(); }));
    ASSERT_TRUE(fotogrammi(2));

    ASSERT_TRUE(clicca("brano3"));
    ASSERT_TRUE(aspetta([&] { return app->profilo().brano == 3; }));
    EXPECT_TRUE(app->profilo().musica);
    EXPECT_EQ(app->suoni().brano(), 3);
    EXPECT_TRUE(app->suoni().musicaAttiva());
    ASSERT_TRUE(aspetta([&] { return segni() == QStringList{QStringLiteral("brano3")}; })) << segni().join(' ').toStdString();
    EXPECT_TRUE(w->grabWindow().save(foto(QStringLiteral("audio"))));

    ASSERT_TRUE(clicca("nessunaMusica"));
    ASSERT_TRUE(aspetta([&] { return !app->profilo().musica; }));
    EXPECT_EQ(app->profilo().brano, 3);
    EXPECT_FALSE(app->suoni().musicaAttiva());
    ASSERT_TRUE(aspetta([&] { return segni() == QStringList{QStringLiteral("nessunaMusica")}; })) << segni().join(' ').toStdString();

    const bool brusio = app->profilo().brusio;
    ASSERT_TRUE(clicca("brusio"));
    ASSERT_TRUE(aspetta([&] { return app->profilo().brusio != brusio; }));
    EXPECT_EQ(app->suoni().brusioAttivo(), !brusio);
}

// From the home screen into a match against the computer, where the table is drawn, and
// back home.
TEST_F(Entrata, unaPartitaDallaHomeEIndietro) {
    ASSERT_TRUE(giocaVeloce());
    ASSERT_TRUE(aspetta([&] { return app->schermo() == Schermo::partita; }));
    ASSERT_TRUE(aspetta([&] { return elemento("vistaGioco") != nullptr; }));
    EXPECT_EQ(app->tipoPartita(), TipoPartita::veloce);
    // The table comes after its first frames (a software rasteriser draws it slowly): in
    // the end the middle of the window shows the default theme's blue cloth.
    QImage img;
    EXPECT_TRUE(aspetta([&] {
        if (!fotogrammi(1)) return false;
        img = w->grabWindow();
        const QColor panno = img.pixelColor(img.width() / 2, img.height() / 2);
        return panno.blueF() > panno.redF() + 0.1;
    }, 120000));
    // The home has faded out.
    ASSERT_TRUE(aspetta([&] { return elemento("telaHome") == nullptr; }));
    ASSERT_TRUE(fotogrammi(2));
    EXPECT_TRUE(w->grabWindow().save(foto(QStringLiteral("partita"))));
    app->impostaSchermo(Schermo::home);
    ASSERT_TRUE(aspetta([&] { return elemento("telaHome") != nullptr && elemento("vistaGioco") == nullptr; }));
}

// The hall screens stand on one live table, kept from one screen to the next: a hall
// screen coming in makes no 3D view, and hides what it covers of the one under it. Into a
// match the table fades out with the home and stays hidden; it comes back with the home.
TEST_F(Entrata, leSchermateDellaSalaSuUnSoloTavolo) {
    const auto viste = [&] {
        int n = 0;
        for (QQuickItem* i : w->findChildren<QQuickItem*>()) n += i->inherits("QQuick3DViewport");
        return n;
    };
    auto* zona = elemento("schermo");
    QQuickItem* tavolo = elemento("tavoloSala");
    ASSERT_TRUE(tavolo);
    EXPECT_TRUE(tavolo->isVisible());
    EXPECT_EQ(viste(), 1);
    QQuickItem* caricatore = tavolo->parentItem();
    const auto attuale = [&] { return zona->property("attuale").value<QQuickItem*>(); };
    // What of a screen is drawn, in the area's coordinates: the part its clip leaves.
    const auto disegnato = [&](QQuickItem* p) {
        QQuickItem* ritaglio = p->property("schermo").value<QQuickItem*>()->parentItem()->parentItem();
        const QRectF r = ritaglio->mapRectToItem(zona, QRectF(0, 0, ritaglio->width(), ritaglio->height()));
        return ritaglio->clip() ? r : QRectF(0, 0, zona->width(), zona->height());
    };
    // Home → career (from the side, above) → shop (from below, above) → home (fading in
    // under the leaving shop).
    for (const Schermo s : {Schermo::carriera, Schermo::negozio, Schermo::home}) {
        QPointer<QQuickItem> vecchio = attuale();
        app->impostaSchermo(s);
        QPointer<QQuickItem> nuovo = attuale();
        ASSERT_NE(nuovo, vecchio);
        const bool nuovoSopra = s != Schermo::home;
        int visti = 0, guasti = 0;
        ASSERT_TRUE(aspetta([&] {
            ++visti;
            guasti += viste() != 1 || elemento("tavoloSala") != tavolo || caricatore->x() != 0 ||
                      caricatore->opacity() != 1 || !tavolo->isVisible();
            if (vecchio && nuovo) {
                QQuickItem* sopra = nuovoSopra ? nuovo : vecchio;
                QQuickItem* sotto = nuovoSopra ? vecchio : nuovo;
                const QRectF r = disegnato(sotto);
                // The one above moves along one axis; the one below shows up to its edge,
                // and nothing once it is covered whole.
                if (sopra->x() > 0) guasti += std::abs(r.right() - sopra->x()) > 0.5;
                else if (sopra->y() > 0) guasti += std::abs(r.bottom() - sopra->y()) > 0.5;
                else guasti += !r.isEmpty();
            }
            return !vecchio && nuovo->property("fase").toDouble() == 1;
        })) << int(s);
        EXPECT_EQ(guasti, 0) << int(s) << " in " << visti << " moments";
        EXPECT_EQ(disegnato(nuovo), QRectF(0, 0, zona->width(), zona->height()));
    }

    // Into a match: the table goes with the home as it fades.
    QPointer<QQuickItem> home = attuale();
    ASSERT_TRUE(giocaVeloce());
    int guasti = 0;
    ASSERT_TRUE(aspetta([&] {
        if (home) guasti += std::abs(caricatore->opacity() - home->opacity()) > 1e-9;
        return !home;
    }));
    EXPECT_EQ(guasti, 0);
    EXPECT_FALSE(tavolo->isVisible());
    EXPECT_EQ(elemento("tavoloSala"), tavolo);
    // And back, with the home.
    app->impostaSchermo(Schermo::home);
    home = attuale();
    ASSERT_TRUE(aspetta([&] {
        guasti += std::abs(caricatore->opacity() - home->opacity()) > 1e-9;
        return home->property("fase").toDouble() == 1 && zona->childItems().size() == 1;
    }));
    EXPECT_EQ(guasti, 0);
    EXPECT_TRUE(tavolo->isVisible());
    EXPECT_EQ(caricatore->opacity(), 1);
    EXPECT_EQ(elemento("tavoloSala"), tavolo);
}

// The cue stands nearer the camera than the table, and still lies under the screen's
// controls: laid across the power bar, it leaves the bar's picture as it was.
TEST_F(Entrata, LaSteccaPassaSottoIComandi) {
    app->giocaInDue(false);
    ASSERT_TRUE(aspetta([&] { return elemento("vistaGioco") != nullptr && elemento("telaHome") == nullptr; }));
    Gioco* g = app->gioco();
    ASSERT_TRUE(aspetta([&] { return g->fase() == Fase::pallaInMano || g->fase() == Fase::mira; }));
    if (g->fase() == Fase::pallaInMano) g->posaBianca();
    ASSERT_EQ(g->fase(), Fase::mira);
    // The table comes after its first frames (a software rasteriser draws it slowly).
    ASSERT_TRUE(aspetta([&] {
        if (!fotogrammi(1)) return false;
        const QImage img = w->grabWindow();
        const QColor panno = img.pixelColor(img.width() / 2, img.height() / 2);
        return panno.blueF() > panno.redF() + 0.1;
    }, 120000));
    QQuickItem* barra = elemento("barraPotenza");
    ASSERT_TRUE(barra);
    ASSERT_TRUE(aspetta([&] { return barra->opacity() >= 1 && fotogrammi(1); }));
    const QRect dove = barra->mapRectToScene(QRectF(0, 0, barra->width(), barra->height())).toAlignedRect() & QRect(QPoint(0, 0), w->size());
    // Aimed to the right, the cue runs left from the cue ball, over the rail and the bar.
    auto fotoBarra = [&](bool stecca) {
        if (stecca)
            g->puntaVerso(g->bianca() + V2{1, 0});
        else
            ScenaTavolo::principale->nascondiStecca();
        EXPECT_TRUE(fotogrammi(3));
        return w->grabWindow();
    };
    const QImage senza = fotoBarra(false);
    const QImage con = fotoBarra(true);
    EXPECT_TRUE(con.save(foto(QStringLiteral("stecca-sotto-i-comandi"))));
    // The cue is on screen: it crosses the table between the cue ball and the bar.
    int steccaSulTavolo = 0;
    for (int x = dove.right() + 1; x < dove.right() + 200; ++x)
        for (int y = dove.top(); y <= dove.bottom(); ++y) steccaSulTavolo += con.pixel(x, y) != senza.pixel(x, y);
    EXPECT_GT(steccaSulTavolo, 50);
    int diversi = 0;
    for (int x = dove.left(); x <= dove.right(); ++x)
        for (int y = dove.top(); y <= dove.bottom(); ++y) {
            const QColor a = con.pixelColor(x, y), b = senza.pixelColor(x, y);
            diversi += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 24;
        }
    EXPECT_EQ(diversi, 0) << "the cue shows over the power bar (" << dove.x() << "," << dove.y() << " " << dove.width() << "x" << dove.height() << ")";
}

// Each of the game's windows over the home is the real one: it comes when its field asks
// for it, shows its own content, and goes by its own control (the chest, unopened, by its
// field). One process a window.
struct FinestraDelGioco {
    const char* nome;
    const char* strato;
    std::function<void(Applicazione*)> apri;
    const char* segno;  // an item only that window has
    const char* chiudi;  // its own way out; none: the field is cleared
};
std::ostream& operator<<(std::ostream& o, const FinestraDelGioco& f) { return o << f.nome; }

struct FinestreDelGioco : Entrata, ::testing::WithParamInterface<FinestraDelGioco> {};

TEST_P(FinestreDelGioco, sopraLaHomeEVaViaDaSola) {
    const FinestraDelGioco& f = GetParam();
    f.apri(app);
    ASSERT_TRUE(aspetta([&] { return presente(f.strato); }));
    ASSERT_TRUE(aspetta([&] { return perNome(finestraDi(f.strato), QString::fromLatin1(f.segno)) != nullptr; }));
    // Its own entrance played, the picture is taken.
    ASSERT_TRUE(fotogrammi(40));
    EXPECT_TRUE(w->grabWindow().save(foto(QStringLiteral("finestra-%1").arg(QLatin1String(f.nome)))));
    // Under the nine-tenths-black windows the menus' table stands still; on a software
    // rasteriser also under the wheel: those three show a still picture of the screen in
    // place of the screen itself. Under the others the table goes on turning.
    const QByteArray nome(f.nome);
    const bool fermo = Risparmio::condiviso()->attivo() && (nome == "ruota" || nome == "scrigno" || nome == "premioMostrato");
    const bool copre = nome == "scrigno" || nome == "premioMostrato" || fermo;
    ASSERT_TRUE(aspetta([&] { return SalaMenu::condivisa()->coperta() == copre; }));
    auto* foto = elemento("fotoSchermo");
    ASSERT_TRUE(foto);
    ASSERT_TRUE(aspetta([&] { return foto->property("active").toBool() == fermo; }));
    if (fermo) {
        auto* still = qvariant_cast<QObject*>(foto->property("item"));
        ASSERT_TRUE(still);
        // The screen with the menus' table under it.
        EXPECT_EQ(qvariant_cast<QObject*>(still->property("sourceItem")), elemento("zonaSala"));
        EXPECT_TRUE(still->property("hideSource").toBool());
        EXPECT_FALSE(still->property("live").toBool());
    }
    const double giro = SalaMenu::condivisa()->giro();
    ASSERT_TRUE(fotogrammi(20));
    if (copre) EXPECT_EQ(SalaMenu::condivisa()->giro(), giro);
    else EXPECT_TRUE(aspetta([&] { return SalaMenu::condivisa()->giro() != giro; }));
    if (f.chiudi) {
        ASSERT_TRUE(clicca(f.chiudi, finestraDi(f.strato)));
    } else {
        app->impostaScrignoDaAprire(std::nullopt);
    }
    ASSERT_TRUE(aspetta([&] { return !elemento(f.strato)->property("active").toBool(); }));
    EXPECT_FALSE(SalaMenu::condivisa()->coperta());
    EXPECT_FALSE(foto->property("active").toBool());
    EXPECT_FALSE(app->mostraRuota());
    EXPECT_FALSE(app->scrignoDaAprire());
    EXPECT_FALSE(app->premioGiorno());
    EXPECT_FALSE(app->pannello());
    EXPECT_FALSE(app->premioMostrato());
    EXPECT_EQ(app->schermo(), Schermo::home);
}

INSTANTIATE_TEST_SUITE_P(
    Finestre, FinestreDelGioco,
    ::testing::Values(
        FinestraDelGioco{"ruota", "ruota", [](Applicazione* a) { a->impostaMostraRuota(true); }, "areaRuota", "chiudiRuota"},
        FinestraDelGioco{"scrigno", "scrigno", [](Applicazione* a) { a->impostaScrignoDaAprire(TipoScrigno::oro); },
                         "cliccaScrigno", nullptr},
        FinestraDelGioco{"premioGiorno", "premioGiorno", [](Applicazione* a) { a->impostaPremioGiorno(250); }, "giorni",
                         "prendiGiorno"},
        FinestraDelGioco{"missioni", "pannello", [](Applicazione* a) { a->impostaPannello(Pannello::missioni); },
                         "bonusMissioni", "chiudi"},
        FinestraDelGioco{"strada", "pannello", [](Applicazione* a) { a->impostaPannello(Pannello::strada); },
                         "stradaTappe", "chiudi"},
        FinestraDelGioco{"trofei", "pannello", [](Applicazione* a) { a->impostaPannello(Pannello::trofei); },
                         "grigliaTrofei", "chiudi"},
        FinestraDelGioco{"area", "pannello", [](Applicazione* a) { a->impostaPannello(Pannello::area); },
                         "colonnaAccount", "chiudi"},
        FinestraDelGioco{"premioMostrato", "premioMostrato",
                         [](Applicazione* a) { a->impostaPremioMostrato(Premio::monete(300)); }, "titoloPremio",
                         "prendiPremio"}),
    [](const ::testing::TestParamInfo<FinestraDelGioco>& i) { return std::string(i.param.nome); });

// The career, tournaments and events screens are the real ones, over their hall backdrop.
// One process a screen.
struct SchermoDelGioco {
    const char* nome;
    Schermo schermo;
    const char* segno;
};
std::ostream& operator<<(std::ostream& o, const SchermoDelGioco& s) { return o << s.nome; }

struct SchermiDelGioco : Entrata, ::testing::WithParamInterface<SchermoDelGioco> {};

TEST_P(SchermiDelGioco, ilVeroSchermo) {
    const SchermoDelGioco& s = GetParam();
    app->impostaSchermo(s.schermo);
    auto* zona = elemento("schermo");
    ASSERT_TRUE(aspetta([&] {
        auto* mostrato = zona->property("item").value<QQuickItem*>();
        return mostrato && zona->childItems().size() == 1 && perNome(mostrato, QString::fromLatin1(s.segno));
    }));
    EXPECT_FALSE(visibile("telaHome"));
    // The backdrop's table comes after its first frames on the software rasteriser.
    ASSERT_TRUE(fotogrammi(60));
    EXPECT_TRUE(w->grabWindow().save(foto(QStringLiteral("schermo-%1").arg(QLatin1String(s.nome)))));
}

INSTANTIATE_TEST_SUITE_P(Schermi, SchermiDelGioco,
                         ::testing::Values(SchermoDelGioco{"carriera", Schermo::carriera, "sale"},
                                           SchermoDelGioco{"tornei", Schermo::tornei, "scelta"},
                                           SchermoDelGioco{"eventi", Schermo::eventi, "calendario"}),
                         [](const ::testing::TestParamInfo<SchermoDelGioco>& i) { return std::string(i.param.nome); });

// A window on its way out still shows what it was opened with: its field, cleared, no
// longer feeds it.
TEST_F(Entrata, unaFinestraCheSeNeVaTieneIlSuoValore) {
    struct Caso {
        const char* strato;
        std::function<void(bool)> metti;  // sets (true) or clears (false) the field
        std::function<QVariant(QQuickItem*)> valore;
        QVariant atteso;
    };
    const std::vector<Caso> casi{
        {"premioGiorno",
         [&](bool si) { app->impostaPremioGiorno(si ? std::optional<int64_t>(250) : std::nullopt); },
         [](QQuickItem* f) { return f->property("monete"); }, 250},
        {"scrigno",
         [&](bool si) { app->impostaScrignoDaAprire(si ? std::optional(TipoScrigno::argento) : std::nullopt); },
         [](QQuickItem* f) { return f->property("tipo"); }, 1},
        {"premioMostrato",
         [&](bool si) { app->impostaPremioMostrato(si ? std::optional(Premio::monete(300)) : std::nullopt); },
         [](QQuickItem* f) { return f->property("premio").toMap().value(QStringLiteral("quantita")); }, 300},
    };
    for (const Caso& c : casi) {
        c.metti(true);
        ASSERT_TRUE(aspetta([&] { return presente(c.strato); })) << c.strato;
        QPointer<QQuickItem> finestra = finestraDi(c.strato);
        c.metti(false);
        // Still there, fading, with its value.
        ASSERT_TRUE(finestra) << c.strato;
        EXPECT_TRUE(elemento(c.strato)->property("active").toBool()) << c.strato;
        EXPECT_EQ(c.valore(finestra).toInt(), c.atteso.toInt()) << c.strato;
        ASSERT_TRUE(aspetta([&] { return !elemento(c.strato)->property("active").toBool(); })) << c.strato;
    }
}
