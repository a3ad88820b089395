// The program's window on a real X server: the computer plays the computer to the end of
// a match and the next one starts; the pointer lands where the renderer draws; a match
// is played with the mouse and the keys as a person would, foul and ball in hand
// included. Pictures of the moments go into the build folder.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QtTest/QTest>
#include <algorithm>

#include "BancoFinestra.h"
#include "Guscio.h"
#include "VistaTavolo.h"
#include "aiuto.h"

namespace {

// The direction from `da` whose first 0.5 m pass farthest from every other ball.
double direzioneLibera(const Mondo& m, V2 da) {
    double migliore = 0, margine = -1;
    for (int k = 0; k < 32; ++k) {
        const double a = k * std::numbers::pi / 16;
        const V2 d = V2::dir(a);
        double minimo = 1e9;
        for (const Palla& p : m.palle) {
            if (p.numero == 0 || p.inBuca) continue;
            const double t = std::clamp((p.p - da).dot(d), 0.0, 0.5);
            minimo = std::min(minimo, (p.p - (da + t * d)).len());
        }
        if (minimo > margine) margine = minimo, migliore = a;
    }
    return migliore;
}

// A picture of a drawn table: not one flat colour, and the middle of the cloth in the
// default theme's blue.
void sembraUnTavolo(const QImage& img, QPointF centro) {
    ASSERT_FALSE(img.isNull());
    const QColor panno = img.pixelColor(centro.toPoint());
    EXPECT_GT(panno.blueF(), panno.redF() + 0.1) << panno.name().toStdString();
    int diversi = 0;
    const QRgb primo = img.pixel(0, 0);
    for (int y = 0; y < img.height(); y += 7)
        for (int x = 0; x < img.width(); x += 7) diversi += img.pixel(x, y) != primo;
    EXPECT_GT(diversi, img.width() * img.height() / 49 / 3);
}

struct Finestra : ::testing::Test {
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "nessun server X (scripts/test usa xvfb-run)";
    }
    std::unique_ptr<Guscio> guscio;
    QQuickWindow* w = nullptr;
    VistaTavolo* tavolo = nullptr;

    void apri(Impostazioni modello) {
        guscio = std::make_unique<Guscio>(modello);
        guscio->gioco().impostaPensieroMinimo(0);
        guscio->impostaPausa(300);
        ASSERT_TRUE(guscio->apri());
        w = guscio->finestra();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        // Xvfb has no window manager to give the new window the keyboard; other tests'
        // windows on the same server may take it back, so only ask.
        w->requestActivate();
        tavolo = guscio->tavolo();
        ASSERT_TRUE(tavolo);
        // A few frames drawn, so the renderer's camera stands where the scene's does.
        ASSERT_TRUE(fotogrammi(3));
    }
    Gioco& g() { return guscio->gioco(); }
    /// Waits for `n` more frames on screen (however slowly a loaded machine draws them).
    bool fotogrammi(int n) { return ::fotogrammi(w, n, 60000); }
    QPointF punto(V2 p) const { return inVista(p, tavolo->size(), *tavolo->camera()); }
    QPoint qui(V2 p) const { return punto(p).toPoint(); }
    QString messaggio() const {
        auto* riga = w->findChild<QObject*>(QStringLiteral("messaggio"));
        return riga ? riga->property("text").toString() : QString();
    }
    void tasto(Qt::Key k, int volte = 1) {
        for (int i = 0; i < volte; ++i) QTest::keyClick(w, k);
    }
    /// Waits for the shot in play to be judged and the next turn to begin.
    bool prossimoTurno(int ms = 60000) {
        return aspetta([&] { return g().fase() == Fase::mira || g().fase() == Fase::pallaInMano; }, ms);
    }
};

}  // namespace

TEST_F(Finestra, ilComputerGiocaControSeStessoFinoAllaFine) {
    Impostazioni i;
    i.automatico = true;
    i.livelloComputer = 0.8;
    ASSERT_NO_FATAL_FAILURE(apri(i));
    EXPECT_EQ(w->title(), QStringLiteral("Brontavia"));
    EXPECT_EQ(w->minimumSize(), QSize(1100, 700));
    EXPECT_GE(w->width(), 1100);
    EXPECT_GE(w->height(), 700);
    tavolo->setAcceleratore(12);

    int colpi = 0, finite = 0;
    QObject::connect(&g(), &Gioco::faseChanged, [&] { colpi += g().fase() == Fase::movimento; });
    QObject::connect(guscio.get(), &Guscio::partitaFinita, [&] { ++finite; });
    bool fotografata = false;
    ASSERT_TRUE(aspetta(
        [&] {
            // Balls on the move, whichever shot it is: a match may end in very few shots.
            if (!fotografata && colpi >= 1 && g().fase() == Fase::movimento && g().tempoFase() > 0.4) {
                const QImage img = w->grabWindow();
                img.save(foto(QStringLiteral("finestra-a-meta-partita")));
                sembraUnTavolo(img, punto({0, 0}));
                EXPECT_EQ(messaggio(), g().messaggio());
                fotografata = true;
            }
            return finite > 0;
        },
        280000))
        << colpi << " colpi";
    EXPECT_TRUE(fotografata);
    ASSERT_TRUE(g().partita().finita);
    EXPECT_EQ(g().pilota(), tavolo);  // every frame came from the view
    EXPECT_EQ(messaggio(), g().messaggio());
    w->grabWindow().save(foto(QStringLiteral("finestra-fine-partita")));

    // A moment later the next match begins.
    ASSERT_TRUE(aspetta([&] { return guscio->partite() == 2; }, 30000));
    EXPECT_FALSE(g().partita().finita);
    EXPECT_TRUE(messaggio().startsWith(QStringLiteral("Spacca"))) << messaggio().toStdString();
    EXPECT_EQ(finite, 1);
}

// The renderer's own projection of each ball's centre comes back as that ball's table
// point through the view's pointer arithmetic, also after the window is resized; the
// keys reach the table before any click.
TEST_F(Finestra, ilPuntatoreCadeDoveIlTavoloEDisegnato) {
    ASSERT_NO_FATAL_FAILURE(apri(Impostazioni{}));
    auto* vista = w->findChild<QQuickItem*>(QStringLiteral("vistaGioco"));
    ASSERT_TRUE(vista);
    auto* disegno = qvariant_cast<QQuickItem*>(vista->property("disegno"));
    ASSERT_TRUE(disegno);
    // The keyboard goes to the table as soon as the window has it.
    EXPECT_TRUE(vista->hasFocus());
    EXPECT_TRUE(tavolo->hasFocus());
    for (const QSize dimensione : {QSize(1100, 700), QSize(1440, 820)}) {
    w->resize(dimensione);
    ASSERT_TRUE(aspetta([&] { return tavolo->size() == QSizeF(dimensione); }, 30000));
    ASSERT_TRUE(fotogrammi(3));  // drawn with the new camera
    w->grabWindow().save(foto(QStringLiteral("finestra-%1x%2").arg(dimensione.width()).arg(dimensione.height())));
    int viste = 0;
    for (const Palla& b : g().partita().mondo.palle) {
        QVariant r;
        const QVector3D c(float(b.p.x), float(Costanti::R), float(-b.p.y));
        ASSERT_TRUE(QMetaObject::invokeMethod(disegno, "proietta", Q_RETURN_ARG(QVariant, r),
                                              Q_ARG(QVariant, QVariant::fromValue(c))));
        const QVector3D v = r.value<QVector3D>();
        const auto q = tavolo->puntoTavolo(disegno->mapToItem(tavolo, QPointF(v.x(), v.y())));
        ASSERT_TRUE(q);
        EXPECT_NEAR(q->x, b.p.x, 0.002) << b.numero;
        EXPECT_NEAR(q->y, b.p.y, 0.002) << b.numero;
        ++viste;
    }
    EXPECT_EQ(viste, 16);
    }
}

// A two-player match at the one computer, played through the window: the ball in hand
// follows the pointer and a click puts it down, a click aims, the up arrow loads the
// power and Return strikes; a drag turns the cue; a weak shot that touches nothing is a
// foul, and the other player places the ball in hand with the mouse.
TEST_F(Finestra, siGiocaColMouseEColleFrecce) {
    ASSERT_NO_FATAL_FAILURE(apri(Impostazioni{}));
    tavolo->setAcceleratore(4);
    Impostazioni due;
    due.modo = Modo::dueGiocatori;
    due.nomi = {QStringLiteral("Anna"), QStringLiteral("Bruno")};
    due.seme = 11;
    due.tempoTiro = 0;
    g().nuovaPartita(due);
    ASSERT_EQ(g().fase(), Fase::pallaInMano);
    EXPECT_EQ(messaggio(), QStringLiteral("Spacca Anna"));

    // The ball in hand follows the pointer; the click puts it down.
    const V2 posto = Tavolo::puntoTesta() + V2{-0.08, 0.12};
    QTest::mouseMove(w, qui(posto));
    ASSERT_TRUE(aspetta([&] { return (g().bianca() - posto).len() < 0.004; }, 20000)) << g().bianca().x;
    w->grabWindow().save(foto(QStringLiteral("finestra-palla-in-mano")));
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, qui(posto));
    ASSERT_EQ(g().fase(), Fase::mira);

    // A drag turns the cue; a click aims at the head ball.
    const double prima = g().direzione();
    const QPoint da = qui(posto + V2{0.4, 0.2});
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, da);
    for (int k = 1; k <= 6; ++k) QTest::mouseMove(w, da + QPoint(0, 12 * k), 20);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, da + QPoint(0, 72));
    EXPECT_GT(std::fabs(g().direzione() - prima), 0.01);
    const auto testa = g().partita().mondo.indice(1);
    ASSERT_TRUE(testa);
    const V2 bersaglio = g().partita().mondo.palle[*testa].p;
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, qui(bersaglio));
    EXPECT_NEAR(g().direzione(), (bersaglio - g().bianca()).angolo(), 0.004);
    tasto(Qt::Key_Up, 14);
    EXPECT_NEAR(g().potenza(), 0.7, 1e-9);
    QTest::qWait(100);
    w->grabWindow().save(foto(QStringLiteral("finestra-mira")));
    tasto(Qt::Key_Return);
    ASSERT_TRUE(aspetta([&] { return g().fase() == Fase::movimento; }, 20000));
    QTest::qWait(250);
    w->grabWindow().save(foto(QStringLiteral("finestra-spaccata")));
    ASSERT_TRUE(prossimoTurno());

    // Whoever plays now (Anna again after a potted ball, else Bruno; a ball in hand after
    // the break is put down first) taps the cue ball where no ball lies: it touches
    // nothing, a foul.
    if (g().fase() == Fase::pallaInMano) QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, qui(g().bianca()));
    ASSERT_EQ(g().fase(), Fase::mira);
    const int tiratore = g().tocca();
    const V2 b = g().bianca();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, qui(b + 0.3 * V2::dir(direzioneLibera(g().partita().mondo, b))));
    tasto(Qt::Key_Up);
    tasto(Qt::Key_Space);
    ASSERT_TRUE(aspetta([&] { return g().fase() == Fase::movimento; }, 20000));
    ASSERT_TRUE(prossimoTurno());
    EXPECT_EQ(messaggio(), QStringLiteral("Fallo: nessuna palla toccata"));
    ASSERT_EQ(g().fase(), Fase::pallaInMano) << messaggio().toStdString();
    EXPECT_NE(g().tocca(), tiratore);

    // The other player carries the ball to a free spot and puts it down.
    V2 libero;
    bool trovato = false;
    for (double x = -0.6; x <= 0.6 && !trovato; x += 0.1)
        for (double y = -0.3; y <= 0.3 && !trovato; y += 0.1)
            if (g().partita().posizioneValida({x, y})) libero = {x, y}, trovato = true;
    ASSERT_TRUE(trovato);
    QTest::mouseMove(w, qui(libero));
    ASSERT_TRUE(aspetta([&] { return (g().bianca() - libero).len() < 0.004; }, 20000));
    w->grabWindow().save(foto(QStringLiteral("finestra-fallo-palla-in-mano")));
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, qui(libero));
    EXPECT_EQ(g().fase(), Fase::mira);
}
