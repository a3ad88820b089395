// Views come and go over scenes that outlive them (the match's table between matches, the
// menus' backdrop between screens): each view shows copies of its own, and none of the
// scene's meshes, pictures or instance tables ever joins a view's renderer. Rendered on
// the X server of scripts/test.
#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest/QTest>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <memory>
#include <vector>

#include "BancoFinestra.h"
#include "Copie.h"
#include "Ingressi.h"
#include "ScenaTavolo.h"
#include "aiuto.h"

Q_IMPORT_QML_PLUGIN(Brontavia_ScenaPlugin)

namespace {
// The window on show at `misura`, and the table view's component ready in `componente`.
void prepara(QQuickWindow& w, QSize misura, QQmlComponent& componente) {
    w.resize(misura);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    componente.setData("import QtQuick\nimport Brontavia.Scena\nVistaTavolo {}", {});
    ASSERT_TRUE(componente.isReady()) << componente.errorString().toStdString();
}

// A new table view over `scena`.
QQuickItem* vistaSu(QQmlComponent& componente, ScenaTavolo* scena) {
    return qobject_cast<QQuickItem*>(
        componente.createWithInitialProperties({{"scena", QVariant::fromValue<QObject*>(scena)}}));
}
}  // namespace

TEST(Viste, SopraUnaScenaCheResta) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "nessun server X (scripts/test usa xvfb-run)";
    ScenaTavolo scena;
    scena.preparaPalle(rack());

    QQuickWindow w;
    QQmlEngine motore;
    QQmlComponent componente(&motore);
    ASSERT_NO_FATAL_FAILURE(prepara(w, QSize(480, 300), componente));

    // Five views one after the other, each new one made while the old one still shows,
    // the scene's sprite tables rebuilt in every one of them.
    std::unique_ptr<QQuickItem> vecchia;
    for (int giro = 0; giro < 5; ++giro) {
        std::unique_ptr<QQuickItem> vista(vistaSu(componente, &scena));
        ASSERT_TRUE(vista);
        vista->setParentItem(w.contentItem());
        vista->setSize(QSizeF(480, 300));
        scena.effettoSpaccata(V2{0, 0}, 1.0);
        ASSERT_TRUE(fotogrammi(&w, 2));
        EXPECT_EQ(sorgentiInVista(), 0) << "giro " << giro;
        vecchia = std::move(vista);
        if (giro % 2) vecchia.reset();
        ASSERT_TRUE(fotogrammi(&w, 1));
    }

    // The last view still draws the table.
    std::unique_ptr<QQuickItem> ultima(vistaSu(componente, &scena));
    ultima->setParentItem(w.contentItem());
    ultima->setSize(QSizeF(480, 300));
    vecchia.reset();
    ASSERT_TRUE(fotogrammi(&w, 3));
    const QImage img = w.grabWindow();
    int diversi = 0;
    for (int y = 0; y < img.height(); y += 9)
        for (int x = 0; x < img.width(); x += 9) diversi += img.pixel(x, y) != img.pixel(0, 0);
    EXPECT_GT(diversi, 200);
    EXPECT_EQ(sorgentiInVista(), 0);

    // The count sees a view that shows a scene's own mesh.
    ultima.reset();
    ScenaTavolo altra;
    QQmlComponent diretta(&motore);
    diretta.setData("import QtQuick\nimport QtQuick3D\nimport Brontavia.Scena\n"
                    "View3D { required property ScenaTavolo scena; width: 100; height: 100\n"
                    "PerspectiveCamera { z: 5 }\n"
                    "Model { geometry: scena.geoSfera; materials: PrincipledMaterial {} } }",
                    {});
    std::unique_ptr<QQuickItem> sbagliata(qobject_cast<QQuickItem*>(
        diretta.createWithInitialProperties({{"scena", QVariant::fromValue<QObject*>(&altra)}})));
    ASSERT_TRUE(sbagliata) << diretta.errorString().toStdString();
    sbagliata->setParentItem(w.contentItem());
    ASSERT_TRUE(fotogrammi(&w, 2));
    EXPECT_GT(sorgentiInVista(), 0);
}

// A view with no scene (one already gone when the view was made), and a view whose scene
// goes first (an application torn down while its window still draws): their copies have
// nothing to copy, and they go on drawing without it.
TEST(Viste, SenzaLaScenaNonCade) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "nessun server X (scripts/test usa xvfb-run)";
    QQuickWindow w;
    QQmlEngine motore;
    QQmlComponent componente(&motore);
    ASSERT_NO_FATAL_FAILURE(prepara(w, QSize(480, 300), componente));
    std::unique_ptr<QQuickItem> senza(vistaSu(componente, nullptr));
    ASSERT_TRUE(senza);
    senza->setParentItem(w.contentItem());
    senza->setSize(QSizeF(480, 300));
    ASSERT_TRUE(fotogrammi(&w, 2));

    auto scena = std::make_unique<ScenaTavolo>();
    scena->preparaPalle(rack());
    std::unique_ptr<QQuickItem> vista(vistaSu(componente, scena.get()));
    ASSERT_TRUE(vista);
    vista->setParentItem(w.contentItem());
    vista->setSize(QSizeF(480, 300));
    ASSERT_TRUE(fotogrammi(&w, 2));
    scena.reset();
    EXPECT_TRUE(fotogrammi(&w, 3));
}

namespace {
// Resident memory of this process, in MB.
double residente() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& riga : f.readAll().split('\n'))
        if (riga.startsWith("VmRSS:")) return riga.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}
}  // namespace

// A window that keeps one 3D view while others come and go over scenes of their own (the
// menus' table under a match, a film, a chest): each one that goes through Congedo leaves
// nothing behind. Without it every view left about 27 MB of pictures and meshes.
TEST(Viste, LeVisteCheVannoNonLascianoNulla) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "nessun server X (scripts/test usa xvfb-run)";
    ScenaTavolo scena;
    scena.preparaPalle(rack());
    QQuickWindow w;
    QQmlEngine motore;
    QQmlComponent componente(&motore);
    ASSERT_NO_FATAL_FAILURE(prepara(w, QSize(800, 500), componente));
    std::unique_ptr<QQuickItem> resta(vistaSu(componente, &scena));
    resta->setParentItem(w.contentItem());
    resta->setSize(QSizeF(800, 500));
    ASSERT_TRUE(fotogrammi(&w, 2));
    const int primaInVista = sorgentiInVista();

    double dopoDue = 0;
    const int giri = 8;
    for (int giro = 0; giro < giri; ++giro) {
        auto propria = std::make_unique<ScenaTavolo>();
        propria->preparaPalle(rack());
        QPointer<QQuickItem> vista(vistaSu(componente, propria.get()));
        ASSERT_TRUE(vista);
        vista->setParentItem(w.contentItem());
        vista->setSize(QSizeF(800, 500));
        ASSERT_TRUE(fotogrammi(&w, 2));
        vista->setOpacity(0);
        bool fatto = false;
        Congedo::poi(vista, [&] {
            fatto = true;
            delete vista.data();
        });
        EXPECT_FALSE(fatto) << "la vista va prima che le sue copie siano lasciate";
        EXPECT_TRUE(QTest::qWaitFor([&] { return fatto; }, 10000));
        ASSERT_TRUE(fotogrammi(&w, 1));
        propria.reset();
        if (giro == 1) dopoDue = residente();
    }
    const double perVista = (residente() - dopoDue) / (giri - 2);
    std::fprintf(stderr, "%.1f MB per vista\n", perVista);
    EXPECT_LT(perVista, 12.0) << "MB lasciati da ogni vista";
    EXPECT_EQ(sorgentiInVista(), primaInVista);

    // With no copy and with no view, at once.
    int volte = 0;
    Congedo::poi(nullptr, [&] { ++volte; });
    QQuickItem vuoto;
    Congedo::poi(&vuoto, [&] { ++volte; });
    EXPECT_EQ(volte, 2);
}

TEST(Viste, UnaCopiaSegueLeSueTabelle) {
    ScenaTavolo scena;
    const std::vector<TabellaIstanze*> tabelle{scena.spriteLuce(), scena.spriteStellina(), scena.spriteOnda(),
                                               scena.spriteSbuffo()};
    std::vector<std::unique_ptr<CopiaIstanze>> copie;
    for (TabellaIstanze* t : tabelle) {
        copie.push_back(std::make_unique<CopiaIstanze>());
        copie.back()->impostaSorgente(t);
    }
    scena.effettoSpaccata(V2{0, 0}, 1.0);
    scena.avanza(0.05);
    int piene = 0;
    for (size_t i = 0; i < tabelle.size(); ++i) {
        int quante = -1;
        const QByteArray dati = copie[i]->instanceBuffer(&quante);
        EXPECT_EQ(quante, tabelle[i]->quante());
        EXPECT_EQ(dati, tabelle[i]->dati());
        piene += quante > 0;
    }
    EXPECT_GT(piene, 0);
    // A copy whose table has gone shows nothing.
    auto sola = std::make_unique<CopiaIstanze>();
    {
        ScenaTavolo breve;
        sola->impostaSorgente(breve.spriteLuce());
    }
    int quante = -1;
    EXPECT_TRUE(sola->instanceBuffer(&quante).isEmpty());
    EXPECT_EQ(quante, 0);
}

namespace {
// While it lives, the allocator fills freed memory: a write through a dangling pointer
// into a freed object then reads its filling as pointers and crashes the test, where it
// would otherwise corrupt the heap in silence.
struct MemoriaRiempita {
#ifdef __GLIBC__
    MemoriaRiempita() { mallopt(M_PERTURB, 0xa5); }
    ~MemoriaRiempita() { mallopt(M_PERTURB, 0); }
#endif
};

QObject* oggetto(QObject* o, const char* proprieta) { return o->property(proprieta).value<QObject*>(); }
}  // namespace

// A custom material's two texture inputs and their textures go in any order, with the
// inputs declared before the textures or after them: none of them is heard of by another
// once it has gone.
TEST(Viste, IngressiETextureVannoInOgniOrdine) {
    QQmlEngine motore;
    const auto materiale = [&](bool ingressiPrima) {
        const QByteArray ingressi = "property TextureInput a: TextureInput {}\n"
                                    "property TextureInput b: TextureInput {}\n";
        const QByteArray texture = "property Texture ta: Texture {}\nproperty Texture tb: Texture {}\n";
        auto c = std::make_unique<QQmlComponent>(&motore);
        c->setData("import QtQml\nimport QtQuick3D\nimport Brontavia.Scena\nCustomMaterial {\n" +
                       (ingressiPrima ? ingressi + texture : texture + ingressi) +
                       "property bool collegati: false\n"
                       "Component.onCompleted: collegati = Ingressi.collega(a, ta) && Ingressi.collega(b, tb) }",
                   {});
        return c;
    };
    MemoriaRiempita riempita;
    enum class Primo { ingresso, texture, materiale };
    for (bool ingressiPrima : {false, true})
        for (Primo primo : {Primo::ingresso, Primo::texture, Primo::materiale}) {
            SCOPED_TRACE(testing::Message() << "ingressi dichiarati prima " << ingressiPrima << ", va prima "
                                            << int(primo));
            auto c = materiale(ingressiPrima);
            std::unique_ptr<QObject> m(c->create());
            ASSERT_TRUE(m) << c->errorString().toStdString();
            ASSERT_TRUE(m->property("collegati").toBool());
            QObject* a = oggetto(m.get(), "a");
            QObject* ta = oggetto(m.get(), "ta");
            EXPECT_EQ(oggetto(a, "texture"), ta);
            EXPECT_EQ(oggetto(oggetto(m.get(), "b"), "texture"), oggetto(m.get(), "tb"));
            if (primo == Primo::ingresso) delete a;
            if (primo == Primo::texture) {
                delete ta;
                // From a whole material the input lets go of it as Qt Quick 3D has it do.
                EXPECT_EQ(oggetto(a, "texture"), nullptr);
            }
            m.reset();
        }
    // Only an input without a texture takes one, and only a texture.
    auto c = materiale(false);
    std::unique_ptr<QObject> m(c->create());
    EXPECT_FALSE(Ingressi::collega(oggetto(m.get(), "a"), oggetto(m.get(), "tb")));
    EXPECT_FALSE(Ingressi::collega(oggetto(m.get(), "ta"), oggetto(m.get(), "a")));
    EXPECT_FALSE(Ingressi::collega(nullptr, oggetto(m.get(), "ta")));
}

// Table views over one scene go by deferred delete, as screens take them away, while
// another stays; in each the cue is recoloured (its pieces made anew) and a rack of
// another game takes balls away and brings them back, with the cheap materials and the
// full ones.
TEST(Viste, VisteEPezziCheVannoNonScrivonoNellaMemoriaLiberata) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "nessun server X (scripts/test usa xvfb-run)";
    ScenaTavolo scena;
    scena.preparaPalle(rack());
    QQuickWindow w;
    QQmlEngine motore;
    QQmlComponent componente(&motore);
    ASSERT_NO_FATAL_FAILURE(prepara(w, QSize(480, 300), componente));
    MemoriaRiempita riempita;
    std::unique_ptr<QQuickItem> resta(vistaSu(componente, &scena));
    resta->setParentItem(w.contentItem());
    resta->setSize(QSizeF(480, 300));
    for (int giro = 0; giro < 4; ++giro) {
        QPointer<QQuickItem> vista(vistaSu(componente, &scena));
        ASSERT_TRUE(vista);
        vista->setProperty("leggero", giro % 2 == 0);
        vista->setParentItem(w.contentItem());
        vista->setSize(QSizeF(480, 300));
        scena.mostraStecca(V2{0, 0}, 0.3, 0.1);
        scena.effettoSpaccata(V2{0, 0}, 1.0);
        ASSERT_TRUE(fotogrammi(&w, 2));
        scena.coloraStecca({0xff3040u + uint32_t(giro), 0x202020u, 0xe0c080u});
        scena.preparaPalle(giro % 2 ? rack() : rombo());
        ASSERT_TRUE(fotogrammi(&w, 2));
        vista->deleteLater();
        EXPECT_TRUE(QTest::qWaitFor([&] { return vista.isNull(); }, 10000));
        ASSERT_TRUE(fotogrammi(&w, 1));
    }
}

int main(int argc, char** argv) { return eseguiProve(argc, argv); }
