/*
 * Checks where the scene puts the aiming guide and the cue, and when it hides them. A test hands
 * over a prediction or an aim in table coordinates, then reads visibility, position, rotation and
 * scale back from the nodes. Table (x, y) becomes scene (x, height, −y), which explains the minus
 * signs in the expected vectors. The last test measures the cue's real triangles against the
 * balls, because the cue must rise over a ball in its way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "ScenaTavolo.h"
#include "aiuto.h"

namespace {
const double R = Costanti::R;
// Builds a prediction from the four fields these tests vary. An empty palla means that the cue
// ball meets no ball before the contact point.
Previsione previsione(V2 contatto, std::optional<int> palla, V2 dirPalla, V2 dirBianca) {
    Previsione p;
    p.contatto = contatto;
    p.palla = palla;
    p.direzionePalla = dirPalla;
    p.direzioneBianca = dirBianca;
    return p;
}
}  // namespace

TEST(Guida, nuovaScenaNascosta) {
    ScenaTavolo s;
    EXPECT_FALSE(s.guida()->visibile());
    EXPECT_FALSE(s.manoBianca()->visibile());
    EXPECT_FALSE(s.stecca()->visibile());
    EXPECT_EQ(s.tema().nome, "Azzurro classico");
    // The cue lies along its own x axis, so this scale thickens it 1.7 times and leaves its length
    // true.
    EXPECT_EQ(s.stecca()->scala(), QVector3D(1, 1.7f, 1.7f));
    EXPECT_EQ(s.pezziStecca().size(), 6);
}

TEST(Guida, lineeSecondoLaPrevisione) {
    struct Caso {
        const char* nome;
        Previsione p;
        double lunghezza;
        bool bianca, palla, deviazione;
    };
    const V2 b{0, 0};
    // Each row switches off a different part: no target ball, no direction left to the cue ball
    // after a full hit, length 0, which removes both outgoing lines but not the cue ball's, and a
    // contact at the cue ball itself, which leaves that line nothing to span.
    const Caso casi[] = {
        {"palla e deviazione", previsione({0.5, 0}, 3, V2{1, 1}.norm(), V2{1, -1}.norm()), 1, true, true, true},
        {"senza palla: rimbalzo", previsione({0.5, 0}, std::nullopt, {}, {-1, 0}), 1, true, false, true},
        {"colpo pieno", previsione({0.5, 0}, 3, {1, 0}, {0, 0}), 1, true, true, false},
        {"lunghezza zero", previsione({0.5, 0}, 3, {1, 0}, {0, 1}), 0, true, false, false},
        {"contatto sulla bianca", previsione({0, 0}, 3, {1, 0}, {0, 1}), 1, false, true, true},
    };
    for (const auto& c : casi) {
        ScenaTavolo s;
        s.mostraGuida(c.p, b, c.lunghezza, std::nullopt);
        // The group stays visible in every row; the lines are hidden one by one.
        EXPECT_TRUE(s.guida()->visibile()) << c.nome;
        EXPECT_EQ(s.lineaBianca()->visibile(), c.bianca) << c.nome;
        EXPECT_EQ(s.lineaPalla()->visibile(), c.palla) << c.nome;
        EXPECT_EQ(s.lineaDeviazione()->visibile(), c.deviazione) << c.nome;
        EXPECT_FALSE(s.anelloBuca()->visibile()) << c.nome;
        vicino3(s.fantasma()->posizione(), QVector3D(float(c.p.contatto.x), 0.0012f, float(-c.p.contatto.y)));
    }
    // The cue ball's line runs between the two surfaces, its middle 1.2 mm up.
    ScenaTavolo s;
    s.mostraGuida(casi[0].p, b, 1, std::nullopt);
    // The centres are 0.5 apart, and one radius is taken off at each end.
    EXPECT_NEAR(s.lineaBianca()->scala().x(), 0.5 - 2 * R, 1e-6);
    vicino3(s.lineaBianca()->posizione(), QVector3D(0.25f, 0.0012f, 0));
    // The target line starts at the target ball's centre, along its direction.
    const V2 k = V2{0.5, 0} + 2 * R * V2{1, 1}.norm();
    // At contact the target's centre lies 2R from the cue ball's centre along the target's
    // direction. With length 1 the line drawn from there is 0.22 long.
    const V2 fine = k + 0.22 * V2{1, 1}.norm();
    vicino3(s.lineaPalla()->posizione(), QVector3D(float((k.x + fine.x) / 2), 0.0012f, float(-(k.y + fine.y) / 2)));
    vicino3(s.lineaPalla()->rotazione().rotatedVector(QVector3D(1, 0, 0)), QVector3D(float(M_SQRT1_2), 0, -float(M_SQRT1_2)));
}

TEST(Guida, striscePiccole) {
    ScenaTavolo s;
    // A deflection 1.5 mm long is hidden, one 3 mm long shown at its length.
    s.mostraGuida(previsione({0.5, 0}, std::nullopt, {}, {1, 0}), {0, 0}, 0.0015 / 0.12, std::nullopt);
    // The deflection is 0.12 times the length argument, so 0.0015 / 0.12 = 0.0125 asks for a line
    // of exactly 1.5 mm.
    EXPECT_FALSE(s.lineaDeviazione()->visibile());
    s.mostraGuida(previsione({0.5, 0}, std::nullopt, {}, {1, 0}), {0, 0}, 0.003 / 0.12, std::nullopt);
    EXPECT_TRUE(s.lineaDeviazione()->visibile());
    EXPECT_NEAR(s.lineaDeviazione()->scala().x(), 0.003, 1e-6);
}

TEST(Guida, anelloDellaBucaChiamata) {
    ScenaTavolo s;
    const Previsione p = previsione({0.5, 0}, 3, {1, 0}, {0, 1});
    for (int k = 0; k < 6; ++k) {
        s.mostraGuida(p, {0, 0}, 1, k);
        EXPECT_TRUE(s.anelloBuca()->visibile());
        const V2 c = ScenaTavolo::centroBuca(Tavolo::buche()[size_t(k)]);
        vicino3(s.anelloBuca()->posizione(), QVector3D(float(c.x), 0.052f, float(-c.y)));
    }
    // A called pocket that is not one of the six hides the ring.
    for (int k : {-1, 6, 99}) {
        // A valid pocket is called first so that the ring is showing; otherwise a ring hidden from
        // the start would pass as well.
        s.mostraGuida(p, {0, 0}, 1, 2);
        s.mostraGuida(p, {0, 0}, 1, k);
        EXPECT_FALSE(s.anelloBuca()->visibile()) << k;
    }
}

TEST(Stecca, dietroLaBianca) {
    ScenaTavolo s;
    const V2 b{0.2, -0.1};
    // With direction 0 the cue aims along +x, so its tip stands R + 0.006 behind the ball's centre
    // on the −x side and 0.004 above the centre's height.
    s.mostraStecca(b, 0, 0);
    EXPECT_TRUE(s.stecca()->visibile());
    vicino3(s.stecca()->posizione(), QVector3D(float(0.2 - R - 0.006), float(R + 0.004), 0.1f));
    // The shaft runs along table −x, its butt raised by 0.1 rad.
    const QVector3D fusto = s.stecca()->rotazione().rotatedVector(QVector3D(1, 0, 0));
    vicino3(fusto, QVector3D(-std::cos(0.1f), std::sin(0.1f), 0));
    s.mostraStecca(b, M_PI / 2, 0.05, 0);
    // Aiming along table +y puts the tip at y = −0.1 − R − 0.006 − 0.05, the last term being the
    // pull-back. The fourth argument, 0, takes the place of the usual 0.1 rad tilt, so the shaft
    // comes out level.
    vicino3(s.stecca()->posizione(), QVector3D(0.2f, float(R + 0.004), float(-(-0.1 - R - 0.006 - 0.05))));
    vicino3(s.stecca()->rotazione().rotatedVector(QVector3D(1, 0, 0)), QVector3D(0, 0, 1));
    s.nascondiStecca();
    EXPECT_FALSE(s.stecca()->visibile());
}

TEST(Stecca, coloriSoloATre) {
    ScenaTavolo s;
    const auto prima = s.pezziStecca();
    const auto colori = s.coloriStecca();
    s.coloraStecca({0xFF0000, 0x00FF00});
    s.coloraStecca({0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF});
    // Lists of two or four colours must be ignored: the very same piece objects stay, not equal
    // new ones.
    EXPECT_EQ(s.pezziStecca(), prima);
    EXPECT_EQ(s.coloriStecca(), colori);
    s.coloraStecca({0xFF0000, 0x00FF00, 0x0000FF});
    EXPECT_NE(s.pezziStecca(), prima);
    EXPECT_EQ(s.pezziStecca().size(), 6);
    EXPECT_EQ(s.coloriStecca(), (std::vector<uint32_t>{0xFF0000, 0x00FF00, 0x0000FF}));
}

namespace {
// The least distance from `c` to the cue as the scene draws it: every edge of every
// triangle of its pieces, placed by the pieces' and the cue node's transforms (a cone's
// faces lie within a hair of their edges).
double distanzaDallaStecca(const ScenaTavolo& s, QVector3D c) {
    const Nodo3D* n = s.stecca();
    double minima = 1e9;
    for (QObject* o : s.pezziStecca()) {
        auto* pezzo = qobject_cast<PezzoTavolo*>(o);
        const QByteArray v = pezzo->geometria->vertexData();
        const QByteArray ix = pezzo->geometria->indexData();
        const int passo = pezzo->geometria->stride();
        auto punto = [&](uint32_t k) {
            float xyz[3];
            // A vertex starts every passo bytes and its first three floats are the position.
            // Copying them out avoids reading floats through a pointer into raw bytes.
            std::memcpy(xyz, v.constData() + qsizetype(k) * passo, sizeof xyz);
            const QVector3D m = pezzo->posizione + pezzo->rotazione.rotatedVector(pezzo->scala * QVector3D(xyz[0], xyz[1], xyz[2]));
            // The order matters: scale, rotate and shift within the piece first, then the same
            // three steps for the whole cue.
            return n->posizione() + n->rotazione().rotatedVector(n->scala() * m);
        };
        const auto* indici = reinterpret_cast<const uint32_t*>(ix.constData());
        const qsizetype quanti = ix.size() / qsizetype(sizeof(uint32_t));
        for (qsizetype t = 0; t + 2 < quanti; t += 3) {
            const QVector3D a = punto(indici[t]), b = punto(indici[t + 1]), d = punto(indici[t + 2]);
            for (const auto& [p, q] : {std::pair{a, b}, std::pair{b, d}, std::pair{d, a}}) {
                const QVector3D pq = q - p;
                const float l2 = QVector3D::dotProduct(pq, pq);
                // k says how far along the edge the nearest point lies, held to 0..1 so that it
                // stays between the ends. An edge of zero length would divide by zero, so its
                // first end is used.
                const float k = l2 > 0 ? std::clamp(QVector3D::dotProduct(c - p, pq) / l2, 0.0f, 1.0f) : 0.0f;
                minima = std::min(minima, double((p + k * pq - c).length()));
            }
        }
    }
    return minima;
}
}  // namespace

// A ball near the cue ball, behind it or in the shaft's way: the cue is raised over it and
// touches neither ball, drawn back or striking; a ball off its path leaves the cue where
// it always lies.
TEST(Stecca, passaSopraLePalleSulSuoCammino) {
    struct Caso {
        const char* nome;
        double dietro, lato;  // the other ball from the cue ball's centre, along −aim and across
        bool alzata;
    };
    const Caso casi[] = {
        {"touching behind", 2 * R, 0, true},
        {"touching behind at an angle", 2 * R * std::cos(0.7), 2 * R * std::sin(0.7), true},
        {"under the shaft", 0.25, 0, true},
        {"touching beside", 0, 2 * R, false},
        {"off the shaft", 0.4, 0.08, false},
    };
    const V2 b{0.1, 0.05};
    for (const Caso& c : casi)
        for (const double direzione : {0.3, 2.5, -1.9})
            for (const double arretra : {0.0, 0.24}) {
                SCOPED_TRACE(testing::Message() << c.nome << ", direction " << direzione << ", pull-back " << arretra);
                // lato is the aim turned a quarter to the left, so the same row can be laid out in
                // any direction.
                const V2 d = V2::dir(direzione), lato{-d.y, d.x};
                const V2 altra = b - c.dietro * d + c.lato * lato;
                ScenaTavolo s;
                // mostraStecca is given only the cue ball's position; the other ball reaches the
                // scene here, before the cue is placed.
                s.preparaPalle(Mondo({Palla(0, b), Palla(3, altra)}));
                s.mostraStecca(b, direzione, arretra);
                // A ball on the cloth has its centre at height R, so a distance of at least R
                // means no touching. The 0.3 mm allowed covers rounding and the measuring along
                // edges.
                EXPECT_GE(distanzaDallaStecca(s, QVector3D(float(altra.x), float(R), float(-altra.y))), R - 3e-4);
                EXPECT_GE(distanzaDallaStecca(s, QVector3D(float(b.x), float(R), float(-b.y))), R - 3e-4);
                const V2 punta = b - (R + 0.006 + arretra) * d;
                const QVector3D fusto = s.stecca()->rotazione().rotatedVector(QVector3D(1, 0, 0));
                if (c.alzata) {
                    // sin(0.1) is about 0.0998, the height part of the usual tilt; a raised cue
                    // must exceed 0.1098.
                    EXPECT_GT(fusto.y(), std::sin(0.1) + 0.01);
                } else {
                    vicino3(s.stecca()->posizione(), QVector3D(float(punta.x), float(R + 0.004), float(-punta.y)));
                    EXPECT_NEAR(fusto.y(), std::sin(0.1), 1e-4);
                }
            }
}
