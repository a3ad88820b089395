// The chest: its build, its idle motion and its opening.
#include "ModelloScrigno.h"

#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <map>

#include "Disegni.h"
#include "FormeScrigno.h"
#include "Generatore.h"
#include "MaterialiScrigno.h"
#include "ScenaTavolo.h"

namespace Scrigno3D {

using namespace FormeScrigno;

namespace {

// Width, depth and height of the box, and the rise of the lid's arch. Many literals below follow
// from these: the box is centred at y 0.26 (half of A) so that it stands on y 0, and the lid's
// parts sit at z 0.32 (half of P). A change here must be carried over to them.
constexpr double L = 1, P = 0.64, A = 0.52, Arco = 0.3;
// Shared by the timer in apri, the clock in spalanca and avanza, and the pose itself. It must stay
// above 0.45, the length of the shake, or the shake would be cut short.
constexpr double aperturaFling = 0.46;  // seconds from apri to the lid's fling
// The number of coin nodes, of flights and of coin slots in a pose. The resting time at the end of
// avanza counts on it too: its 17 is the index of the last coin.
constexpr int moneteFontana = 18;

// What differs between the kinds besides the metal. `fasce` holds the x places of the bands, used
// for body and lid alike, and a place of exactly 0 marks the wide middle band, which gets no
// rivets.
struct Aspetto {
    Terna tavole, fodera;
    QColor gemmaA, gemmaB;
    int gemme;
    std::vector<double> fasce;
};

Aspetto aspetto(TipoScrigno t) {
    using Materiali::nscol;
    // Wood leaves the switch for the return below. Its gem colours stay invalid, which does no
    // harm because it has no loose gems and costruisci sets no stones in its lid.
    switch (t) {
        case TipoScrigno::argento:
            return {{0.06, 0.15, 0.3}, {0.05, 0.11, 0.3}, nscol(0.08, 0.42, 0.95), nscol(0.55, 0.9, 1.0), 5, {-0.3, 0, 0.3}};
        case TipoScrigno::oro:
            return {{0.36, 0.06, 0.05}, {0.45, 0.03, 0.07}, nscol(0.9, 0.04, 0.1), nscol(0.05, 0.75, 0.32), 9, {-0.3, 0, 0.3}};
        case TipoScrigno::legno: break;
    }
    return {{0.5, 0.3, 0.13}, {0.22, 0.12, 0.06}, {}, {}, 0, {-0.3, 0.3}};
}

// A colour blended `quota` of the way towards black, as an emission.
QVector3D versoIlNero(const QColor& c, double quota) {
    // A channel of 0.9 with a quota of 0.55 keeps 0.45 of itself and gives 0.405; a higher quota
    // is darker.
    const double k = 1 - quota;
    return QVector3D(float(c.redF() * k), float(c.greenF() * k), float(c.blueF() * k));
}

// The environment pictures, reduced once per program for the cheap materials.
struct Luce {
    PixelTexture riflesso;
    QVector3D cielo, terra;
};

// Each picture has its own static in its own branch, so it is reduced only when first asked for
// and then kept until the program ends.
const Luce& luceDi(bool studio) {
    static const auto fai = [](const QImage& img) {
        Luce l;
        // Without a picture the light stays empty: no reflection and zero light from both sides.
        if (img.isNull()) return l;
        l.riflesso = TextureDisegnata::preparata(img.scaled(256, 128, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        l.cielo = AmbienteLeggero::irradianza(img, false);
        l.terra = AmbienteLeggero::irradianza(img, true);
        return l;
    };
    if (studio) {
        static const Luce s = fai(Materiali::studio());
        return s;
    }
    static const Luce c = fai(Disegni::ambiente());
    return c;
}

// The soft round shadow under the chest.
const QImage& macchia() {
    // The shadow fades to nothing at radius 64, the edge of the square picture, so the plane that
    // carries it shows no border.
    static const QImage img = Disegni::immagine(128, 128, [](QPainter& p) {
        QRadialGradient g(QPointF(64, 64), 64);
        g.setColorAt(0, QColor::fromRgbF(0, 0, 0, 0.8f));
        g.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0));
        p.fillRect(QRectF(0, 0, 128, 128), g);
    });
    return img;
}

// Cubic Bézier timing (0.42, 0, 0.58, 1): the ease-in-ease-out of the idle motion.
double morbido(double p) {
    p = std::clamp(p, 0.0, 1.0);
    // One coordinate of a Bézier curve from 0 to 1 with the inner control values `a` and `b`.
    const auto bez = [](double t, double a, double b) {
        const double u = 1 - t;
        return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
    };
    double lo = 0, hi = 1, t = p;
    // The curve gives both time and progress as functions of t, so t is first sought by bisection
    // on the time coordinate, which rises steadily. Forty halvings narrow it to about 1e-12. For p
    // = 0.5 the search ends at t = 0.5 and the result is 0.5.
    for (int i = 0; i < 40; ++i) {
        t = 0.5 * (lo + hi);
        if (bez(t, 0.42, 0.58) < p) lo = t; else hi = t;
    }
    return bez(t, 0, 1);
}

// Forth over `durata`, back over as long again, for ever.
double avantiIndietro(double t, double durata) {
    // One full cycle lasts twice `durata` and meets itself at 0 without a jump. With t = 1.65 and
    // `durata` = 1.1 the way back is half done: 1 - morbido(0.5) = 0.5.
    const double fase = std::fmod(t, 2 * durata);
    return fase < durata ? morbido(fase / durata) : 1 - morbido((fase - durata) / durata);
}

// Takes six numbers a coin from the generator, each in its own step. The same seed gives the same
// fountain only while the number and order of these draws stay as they are.
std::vector<Volo> voli(SistemaCasuale& c) {
    std::vector<Volo> v;
    for (int i = 0; i < moneteFontana; ++i) {
        Volo m;
        const double px = (c.u() - 0.5) * 0.5;
        const double pz = (c.u() - 0.5) * 0.3;
        m.partenza = QVector3D(float(px), 0.57f, float(pz));
        m.vx = (c.u() - 0.5) * 2.6;
        const double b = c.u(), cc = c.u();
        // Never negative for draws from 0 to 1, so the coins fly towards the front, the side of
        // the lock.
        m.vz = 0.4 + 1.4 * b;
        m.vy = 3.0 + 1.6 * cc;
        // At most 1.65 s for draws up to 1; avanza uses that figure to know when the last coin is
        // gone.
        m.durata = 1.25 + 0.4 * c.u();
        // The coins leave one after another: the first 0.12 s after the fling, the last (i = 17)
        // after 0.715 s.
        m.ritardo = 0.12 + 0.035 * i;
        v.push_back(m);
    }
    return v;
}

}  // namespace

AmbienteScrigno::AmbienteScrigno(const QImage& ambiente, QObject* proprietario) : QObject(proprietario) {
    // The studio picture is recognised by its cache key, which copies of a QImage share until one
    // is changed. Any other picture gets the light of Disegni::ambiente(), whatever it shows.
    const Luce& l = luceDi(ambiente.cacheKey() == Materiali::studio().cacheKey());
    riflesso = new TextureDisegnata(l.riflesso, this);
    cielo = l.cielo;
    terra = l.terra;
}

Modello::Modello(QObject* proprietario) : Modello(TipoScrigno::legno, false, proprietario) {}

// The fountain's materials and coins belong to the chest itself and not to m_costruzione, so they
// outlive a change of kind, as their CONSTANT properties promise. The rest comes from costruisci,
// which can run again.
Modello::Modello(TipoScrigno tipo, bool, QObject* proprietario) : QObject(proprietario), m_tipo(tipo) {
    m_facciaVolante = new Materiale(this);
    m_facciaVolante->mappa = new TextureDisegnata(Materiali::facciaMoneta(), m_facciaVolante);
    m_facciaVolante->ruvidezza = 0.22f;
    m_facciaVolante->metallo = 1;
    m_bordoVolante = new Materiale(this);
    m_bordoVolante->colore = Materiali::nscol(0.9, 0.66, 0.22);
    m_bordoVolante->ruvidezza = 0.3f;
    m_bordoVolante->metallo = 1;
    const Moneta forma = moneta(0.075, 0.016, 20);
    for (int i = 0; i < moneteFontana; ++i) {
        auto* m = new MonetaVolante(this);
        // Each coin its own meshes: Qt Quick 3D loses a mesh shared with a model that goes.
        m->bordo = new Geometria(forma.bordo, m);
        m->facce = new Geometria(forma.facce, m);
        // Hidden from the start; applica shows a coin once a pose gives it some opacity.
        m->setOpacita(0);
        m->setVisibile(false);
        m_monete.append(m);
    }
    puntaCamera(QVector3D(0.78f, 1.5f, 2.95f), QVector3D(0, 0.52f, 0));
    costruisci();
}

void Modello::setTipoQml(int t) {
    // Any number other than 1 or 2 means wood.
    const TipoScrigno nuovo = t == 2 ? TipoScrigno::oro : t == 1 ? TipoScrigno::argento : TipoScrigno::legno;
    if (nuovo == m_tipo) return;
    m_tipo = nuovo;
    // The rebuild comes before the signal because the part lists, the environment and the light
    // colours are all read again on tipoChanged. It also puts the chest in its resting pose; a
    // motion under way goes on from its own clock at the next avanza.
    costruisci();
    emit tipoChanged();
}

bool Modello::graficaSoftware() { return ScenaTavolo::graficaSoftware(); }

QColor Modello::coloreChiave() const {
    return ScenaTavolo::coloreKelvin(m_tipo == TipoScrigno::argento ? 6500 : 5000);
}
QColor Modello::coloreControluce() const {
    return ScenaTavolo::coloreKelvin(m_tipo == TipoScrigno::argento ? 6500 : 4200);
}

QQuaternion Modello::rotazioneRadice() const { return eulero(m_posa.xRadice, m_posa.yRadice, m_posa.zRadice); }
QQuaternion Modello::rotazioneCoperchio() const { return eulero(m_posa.angoloCoperchio, 0, 0); }

// Moves the camera without turning it; puntaCamera sets both place and turn.
void Modello::setPosizioneCamera(QVector3D p) {
    if (p == m_camera) return;
    m_camera = p;
    emit cameraChanged();
}

void Modello::puntaCamera(QVector3D posizione, QVector3D bersaglio) {
    m_camera = posizione;
    // fromDirection turns the +z axis, while a camera looks along -z, so the direction runs from
    // the target back to the camera.
    m_giroCamera = QQuaternion::fromDirection(posizione - bersaglio, QVector3D(0, 1, 0));
    emit cameraChanged();
}

void Modello::costruisci() {
    // Deleting the owner takes the previous meshes, materials and textures with it. The pointers
    // left in m_pezzi are then dead, so the lists are cleared before anything is added.
    delete m_costruzione;
    m_costruzione = new QObject(this);
    m_parti.clear();
    for (auto& l : m_pezzi) l.clear();
    const Aspetto a = aspetto(m_tipo);

    // Lighting environment.
    const bool studio = m_tipo == TipoScrigno::argento;
    const bool hdr = !studio && QFile::exists(QStringLiteral(":/Materiali/warm_bar.hdr"));
    // An empty address leaves the drawn picture to light the chest: always for silver, and for the
    // others when the file is not among the resources.
    m_fileAmbiente = hdr ? QUrl(QStringLiteral("qrc:/Materiali/warm_bar.hdr")) : QUrl();
    const QImage& picture = studio ? Materiali::studio() : Disegni::ambiente();
    // A software rasteriser gets no probe texture; the light summary on the next line is made in
    // either case.
    m_texAmbiente = picture.isNull() || graficaSoftware() ? nullptr : new TextureDisegnata(picture, m_costruzione);
    m_ambienteLeggero = new AmbienteScrigno(picture, m_costruzione);

    // The meshes, merged a material within each group.
    std::map<std::pair<Gruppo, Tinta>, Maglia> secchi;
    // Adds a shape to the bucket of its group and material and notes it in m_parti. The noted
    // place is where `dove` takes the origin, without turn or scale.
    const auto metti = [&](const char* nome, Gruppo g, Tinta t, const Maglia& forma, const QMatrix4x4& dove) {
        secchi[{g, t}].aggiungi(trasformata(forma, dove));
        m_parti.push_back({nome, g, t, dove.map(QVector3D())});
    };
    const auto v = [](double x, double y, double z) { return QVector3D(float(x), float(y), float(z)); };
    const int segmentiSfera = graficaSoftware() ? 16 : 24;
    const Maglia rivetto = Maglie::sfera(0.016, segmentiSfera);
    // Stone and setting share `nodo`, so they tilt together; the stone is flattened to 0.6 along
    // its own z. A negative `angoloX` turns its face upwards from the front.
    const auto pietra = [&](Gruppo g, Tinta t, double raggio, QVector3D pos, double angoloX) {
        const QMatrix4x4 nodo = FormeScrigno::posa(pos, eulero(angoloX, 0, 0));
        metti("gemma", g, t, Maglie::sfera(raggio, 36), nodo * FormeScrigno::posa({}, {}, QVector3D(1, 1, 0.6f)));
        metti("castone", g, Tinta::metallo, toro(1.02 * raggio, 0.22 * raggio, 32, 8), nodo * FormeScrigno::posa({}, eulero(M_PI / 2, 0, 0)));
    };

    // The body: feet, box, mouth, treasure, bands and rivets, rims, posts, handles.
    const Maglia piede = Maglie::sfera(0.062, segmentiSfera);
    for (const auto& p : {v(-0.455, 0.04, -0.275), v(-0.455, 0.04, 0.275), v(0.455, 0.04, -0.275), v(0.455, 0.04, 0.275)})
        metti("piede", Gruppo::radice, Tinta::metallo, piede, FormeScrigno::posa(p, {}, QVector3D(1, 0.72f, 1)));
    metti("corpo", Gruppo::corpo, Tinta::tavole, Maglie::scatola(L, A, P, 0.012), FormeScrigno::posa(v(0, 0.26, 0)));
    // Spans y 0.511 to 0.531 and so lies just over the box's top at 0.52, hiding the planks there.
    metti("bocca", Gruppo::corpo, Tinta::nero, Maglie::scatola(0.94, 0.02, 0.58, 0), FormeScrigno::posa(v(0, 0.521, 0)));

    // The treasure: a mound of coins, and loose gems in the silver and gold chests.
    {
        // A fixed seed, so each build heaps the same treasure. The gems draw after the coins,
        // which keeps the coins in the same places for every kind.
        SistemaCasuale c(4);
        const Moneta forma = moneta(0.058, 0.014, graficaSoftware() ? 14 : 20);
        for (int i = 0; i < 120; ++i) {
            const double x = (c.u() - 0.5) * 0.84, z = (c.u() - 0.5) * 0.48;
            // The heap's height falls evenly from 1 in the middle to 0 towards the sides. At x =
            // 0.22, z = 0 it is 0.6, so the coin lies at 0.51 + 0.078 plus up to 0.03 of scatter.
            const double q = std::max(0.0, 1 - (std::abs(x) / 0.55 + std::abs(z) / 0.352));
            const double y = 0.51 + 0.13 * q + 0.03 * c.u();
            // Drawn into names first: C++ leaves the order of evaluating function arguments open,
            // so draws inside the call could give another heap with another compiler.
            const double d = c.u(), e = c.u(), f = c.u();
            const QMatrix4x4 t = FormeScrigno::posa(v(x, y, z), eulero(d - 0.5, 6 * e, f - 0.5));
            metti("moneta", Gruppo::tesoro, Tinta::bordoMoneta, forma.bordo, t);
            // The faces go straight to their bucket and past `metti`, so that a coin counts as one
            // part in m_parti.
            secchi[{Gruppo::tesoro, Tinta::facciaMoneta}].aggiungi(trasformata(forma.facce, t));
        }
        for (int i = 0; i < a.gemme; ++i) {
            const double raggio = 0.03 + 0.018 * c.u();
            const double g = c.u(), h = c.u();
            const double x = (g - 0.5) * 0.7;
            const double y = 0.59 + 0.08 * std::max(0.0, 1 - 2 * std::abs(x));
            const double z = (h - 0.3) * 0.34;
            // The colours alternate beginning with A: five gems make three A and two B.
            metti("gemma", Gruppo::tesoro, i % 2 == 1 ? Tinta::gemmaB : Tinta::gemmaA, Maglie::sfera(raggio, 24),
                  FormeScrigno::posa(v(x, y, z)));
        }
    }

    for (const double x : a.fasce) {
        // A little higher and deeper than the box (0.526 to 0.52, 0.66 to 0.64), so the metal
        // stands out from the planks instead of sharing their surface.
        metti("fascia", Gruppo::corpo, Tinta::metallo, Maglie::scatola(x == 0 ? 0.11 : 0.085, 0.526, 0.66, 0.007),
              FormeScrigno::posa(v(x, 0.26, 0)));
        if (x == 0) continue;
        for (const double y : {0.09, 0.20, 0.31, 0.42}) {
            metti("rivetto", Gruppo::corpo, Tinta::metallo, rivetto, FormeScrigno::posa(v(x, y, 0.334)));
            metti("rivetto", Gruppo::corpo, Tinta::metallo, rivetto, FormeScrigno::posa(v(x, y, -0.334)));
        }
    }
    metti("bordoBasso", Gruppo::corpo, Tinta::metallo, Maglie::scatola(1.06, 0.07, 0.7, 0.012), FormeScrigno::posa(v(0, 0.035, 0)));
    metti("bordoAlto", Gruppo::corpo, Tinta::metallo, Maglie::scatola(1.035, 0.04, 0.675, 0.008), FormeScrigno::posa(v(0, 0.5, 0)));
    const Maglia montante = Maglie::scatola(0.075, 0.51, 0.075, 0.014);
    const Maglia borchia = Maglie::sfera(0.02, segmentiSfera);
    for (const auto& [sx, sz] : {std::pair{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}) {
        metti("montante", Gruppo::corpo, Tinta::metallo, montante, FormeScrigno::posa(v(0.48 * sx, 0.26, 0.3 * sz)));
        metti("borchia", Gruppo::corpo, Tinta::metallo, borchia, FormeScrigno::posa(v(0.48 * sx, 0.26, 0.34 * sz)));
    }
    const Maglia staffa = Maglie::scatola(0.03, 0.07, 0.11, 0.012);
    const Maglia anello = toro(0.085, 0.014);
    for (const int lato : {-1, 1}) {
        // `lato` mirrors bracket and ring to the two ends, and turns the ring's slant the other
        // way with them.
        metti("staffa", Gruppo::corpo, Tinta::metallo, staffa, FormeScrigno::posa(v(0.512 * lato, 0.3432, 0)));
        metti("maniglia", Gruppo::corpo, Tinta::metallo, anello,
              FormeScrigno::posa(v(0.545 * lato, 0.2632, 0), eulero(0, 0, M_PI / 2 - 0.22 * lato)));
    }

    // The lid, on its hinge at the back of the mouth.
    const QQuaternion diTraverso = eulero(0, M_PI / 2, 0);
    // The profile is extruded along its own depth, and the quarter turn lays that depth along x.
    // Shifted by half of P, the lid has its back edge at z 0, so turning the group about x swings
    // it on its hinge.
    metti("coperchio", Gruppo::coperchio, Tinta::tavole, estrusione(arco(P, Arco), L, 0.01), FormeScrigno::posa(v(0, 0, 0.32), diTraverso));
    metti("fodera", Gruppo::coperchio, Tinta::fodera, Maglie::scatola(0.93, 0.012, 0.57, 0), FormeScrigno::posa(v(0, 0.002, 0.32)));
    // The lid repeats the body's bands and adds one at each end; the tests on 0.4 below tell these
    // two from the inner ones.
    std::vector<double> bande{-0.476, 0.476};
    bande.insert(bande.end(), a.fasce.begin(), a.fasce.end());
    const bool conGemme = m_tipo != TipoScrigno::legno;
    for (const double d : bande) {
        QPainterPath profilo = arco(0.662, 0.312);
        double profondita = d == 0 ? 0.11 : 0.085;
        if (std::abs(d) > 0.4) {
            // An end band gets a second, smaller arch inside the first, raised by 0.045.
            profilo.addPath(arco(0.51, 0.225).translated(0, 0.045));
            profondita = 0.07;
        }
        metti("fasciaCoperchio", Gruppo::coperchio, Tinta::metallo, estrusione(profilo, profondita, 0.006),
              FormeScrigno::posa(v(d, 0, 0.32), diTraverso));
    }
    for (const double d : bande) {
        if (d == 0 || std::abs(d) > 0.4) continue;
        for (int k = 0; k < 6; ++k) {
            // Rivet 1 would sit at y 0.236, z 0.536, almost exactly where the band's gem goes, so
            // a chest with gems leaves it out.
            if (conGemme && k == 1) continue;
            const double ang = (22 + 27.2 * k) * M_PI / 180;
            metti("rivetto", Gruppo::coperchio, Tinta::metallo, rivetto,
                  FormeScrigno::posa(v(d, 0.312 * std::sin(ang), 0.32 + 0.331 * std::cos(ang))));
        }
        if (conGemme)
            pietra(Gruppo::coperchio, Tinta::gemmaB, 0.032, v(d, 0.23921043758595503, 0.5388959023366853),
                   -0.7120943348136863);
    }
    if (conGemme) {
        pietra(Gruppo::coperchio, Tinta::gemmaA, m_tipo == TipoScrigno::oro ? 0.058 : 0.05,
               v(0, 0.24360213291183502, 0.5366194244643638), -0.6981317007977318);
        // Gold alone has two more stones on the middle band, at the crown and behind it; their
        // tilt turns positive as the arch slopes to the back.
        if (m_tipo == TipoScrigno::oro) {
            pietra(Gruppo::coperchio, Tinta::gemmaB, 0.032, v(0, 0.3142689189363744, 0.28498296480533614),
                   0.10471975511965977);
            pietra(Gruppo::coperchio, Tinta::gemmaB, 0.032, v(0, 0.23483376485085658, 0.09584124686978249),
                   0.7330382858376184);
        }
    }
    metti("bordoCoperchio", Gruppo::coperchio, Tinta::metallo, Maglie::scatola(1.05, 0.05, 0.69, 0.01),
          FormeScrigno::posa(v(0, 0.022, 0.32)));

    // The lock, the hasp on the lid, and the shadow on the ground.
    metti("serratura", Gruppo::corpo, Tinta::metallo, estrusione(scudo(), 0.034, 0.008), FormeScrigno::posa(v(0, 0.37, 0.342)));
    metti("toppa", Gruppo::corpo, Tinta::nero, cilindro(0.024, 0.01), FormeScrigno::posa(v(0, 0.37, 0.36), eulero(M_PI / 2, 0, 0)));
    metti("fessura", Gruppo::corpo, Tinta::nero, Maglie::scatola(0.016, 0.055, 0.01, 0), FormeScrigno::posa(v(0, 0.33, 0.36)));
    // In the hinge's frame: 0.676 lies 0.356 in front of the lid's middle, at the depth of the
    // lock, and the hasp moves with the lid.
    metti("fermaglio", Gruppo::coperchio, Tinta::metallo, Maglie::scatola(0.085, 0.12, 0.026, 0.012),
          FormeScrigno::posa(v(0, -0.012, 0.676)));
    metti("pomolo", Gruppo::coperchio, Tinta::metallo, Maglie::sfera(0.022, segmentiSfera), FormeScrigno::posa(v(0, -0.04, 0.692)));
    // Raised by 0.001 so as not to lie in the plane y = 0 itself.
    metti("ombra", Gruppo::radice, Tinta::ombra, Maglie::piano(1.9, 1.4), FormeScrigno::posa(v(0, 0.001, 0)));

    // The materials, one a bucket.
    const auto materiale = [&](Gruppo g, Tinta t) {
        auto* m = new Materiale(m_costruzione);
        // Takes contents that are either a picture or a colour. This is where planks that could
        // not be drawn fall back to their plain colour. The texture belongs to its material and
        // goes with it.
        const auto pbr = [m](const MaterialePbr& p) {
            if (p.contenuto.canConvert<QImage>() && p.contenuto.typeId() == QMetaType::QImage)
                m->mappa = new TextureDisegnata(p.contenuto.value<QImage>(), m);
            else
                m->colore = p.contenuto.value<QColor>();
            m->ruvidezza = float(p.ruvido);
            m->metallo = float(p.metallo);
        };
        switch (t) {
            case Tinta::tavole:
                pbr(Materiali::pbr(Materiali::contenutoTavole(a.tavole), 0.5, 0));
                m->vernice = 0.5f;
                m->verniceRuvidezza = 0.22f;
                break;
            case Tinta::metallo: pbr(Materiali::metallo(m_tipo)); break;
            case Tinta::nero: pbr(Materiali::pbr(Disegni::colore(0.02, 0.02, 0.02), 0.9, 0)); break;
            case Tinta::fodera:
                pbr(Materiali::pbr(Materiali::nscol(a.fodera[0], a.fodera[1], a.fodera[2]), 0.95, 0));
                break;
            case Tinta::facciaMoneta:
                pbr(Materiali::pbr(Materiali::facciaMoneta(), 0.2, 1));
                m->emissione = QVector3D(0.16f, 0.1f, 0.01f);
                break;
            case Tinta::bordoMoneta:
                pbr(Materiali::pbr(Materiali::nscol(0.95, 0.7, 0.24), 0.28, 1));
                m->emissione = QVector3D(0.14f, 0.08f, 0.01f);
                break;
            case Tinta::gemmaA:
            case Tinta::gemmaB: {
                const QColor c = t == Tinta::gemmaA ? a.gemmaA : a.gemmaB;
                pbr(Materiali::pbr(c, 0.05, 0));
                m->vernice = 1;
                // Loose gems glow a little more than the set ones.
                const bool sciolta = g == Gruppo::tesoro;
                m->verniceRuvidezza = sciolta ? 0 : 0.02f;
                m->emissione = versoIlNero(c, sciolta ? 0.55 : 0.6);
                break;
            }
            case Tinta::ombra:
                m->mappa = new TextureDisegnata(macchia(), m);
                m->costante = true;
                // Its clear pixels must not hide what is drawn after it, so it leaves the depth
                // buffer alone.
                m->scriveProfondita = false;
                break;
        }
        return m;
    };
    // The map is sorted by group and then by material, so the pieces come out in the same order at
    // every build, one for each pair in use.
    for (auto& [chiave, maglia] : secchi) {
        auto* pezzo = new Pezzo(m_costruzione);
        pezzo->geometria = new Geometria(maglia, pezzo);
        pezzo->materiale = materiale(chiave.first, chiave.second);
        pezzo->trasparente = chiave.second == Tinta::ombra;
        // The group's number is the index of its list, so the order of Gruppo must match the
        // getters pezziRadice to pezziCoperchio.
        m_pezzi[int(chiave.first)].append(pezzo);
    }
    Posa p;
    // applica stops at the shorter of the two lists, so a full set of slots is needed to reach and
    // hide every coin.
    p.monete.resize(size_t(moneteFontana));
    applica(p);
}

// ---- motion -------------------------------------------------------------------------

double Modello::curvaCoperchio(double p) { return 1 - std::pow(1 - p, 3) + 0.12 * std::sin(M_PI * p) * (1 - p); }

Posa Modello::posaAttesa(double t) {
    Posa p;
    p.monete.resize(size_t(moneteFontana));
    // Rises by up to 0.04 and sinks again every 2.2 s, while the sway on the next line takes 4.4 s
    // between -0.32 and -0.20.
    p.posizioneRadice = QVector3D(0, float(0.04 * avantiIndietro(t, 1.1)), 0);
    p.yRadice = -0.32 + 0.12 * avantiIndietro(t, 2.2);
    // The lid's hop: still for 1.6 s, then a quick double knock.
    const double f = std::fmod(t, 1.97);
    double a = 0;
    // The spans are tested from the latest to the earliest. The lid opens to -0.12 at 1.68 s,
    // shuts by 1.8, opens to -0.07 at 1.87 and is shut at 1.97, where the cycle begins again
    // without a jump.
    if (f >= 1.87) a = -0.07 + 0.07 * (f - 1.87) / 0.1;
    else if (f >= 1.8) a = -0.07 * (f - 1.8) / 0.07;
    else if (f >= 1.68) a = -0.12 + 0.12 * (f - 1.68) / 0.12;
    else if (f >= 1.6) a = -0.12 * (f - 1.6) / 0.08;
    p.angoloCoperchio = a;
    return p;
}

Posa Modello::posaApertura(double t, const std::vector<Volo>& monete) {
    Posa p;
    // The shake: nine turns of 0.05 s about z, each wider and the other way, then rest.
    const auto meta = [](int j) { return j >= 8 ? 0.0 : (j % 2 == 0 ? 1 : -1) * (0.05 + 0.012 * j); };
    if (t < 0.45) {
        // Held to the ninth turn, in case the division rounds up to 9 just before 0.45 s.
        const int m = std::min(int(std::max(t, 0.0) / 0.05), 8);
        const double f = (t - 0.05 * m) / 0.05;
        // A turn starts where the one before ended. At t = 0.075 the second is half done, from
        // 0.05 towards -0.062, which gives -0.006.
        const double da = m == 0 ? 0.0 : meta(m - 1);
        p.zRadice = da + f * (meta(m) - da);
    }
    p.tesoroVisibile = t >= aperturaFling;
    const double s = t - aperturaFling;
    // The lid takes 0.45 s to reach -1.95 radians, about 112 degrees, and the upper limit on the
    // progress then holds it there.
    p.angoloCoperchio = s < 0 ? 0 : -1.95 * curvaCoperchio(std::min(s / 0.45, 1.0));
    p.luceInterna = 210 * std::clamp(s / 0.35, 0.0, 1.0);
    p.monete.resize(std::max(monete.size(), size_t(moneteFontana)));
    for (size_t i = 0; i < monete.size(); ++i) {
        const Volo& v = monete[i];
        auto& c = p.monete[i];
        const double m = s - v.ritardo;
        c.toccata = true;
        // Outside its flight a coin is only made invisible; with `toccata` false, applica leaves
        // its place and turn as they were.
        if (m < 0 || m > v.durata + 0.05) {
            c.opacita = 0;
            c.toccata = false;
            continue;
        }
        // The first 0.05 s are the fade-in, during which the coin stands still at its start; the
        // flight counts from there.
        const double tau = std::clamp(m - 0.05, 0.0, v.durata);
        if (m < 0.05) c.opacita = m / 0.05;
        else if (tau > v.durata - 0.35) c.opacita = std::max(0.0, (v.durata - tau) / 0.35);
        else c.opacita = 1;
        // Free fall, with 4.9 as half of 9.8. A coin with vy = 3.8 is 1.9 - 1.225 = 0.675 above
        // its start after half a second.
        c.posizione = v.partenza + QVector3D(float(v.vx * tau), float(v.vy * tau - 4.9 * tau * tau), float(v.vz * tau));
        c.ax = 9 * tau;
        c.ay = 5 * tau;
        c.az = 7 * tau;
    }
    return p;
}

void Modello::applica(const Posa& p) {
    for (int i = 0; i < m_monete.size() && size_t(i) < p.monete.size(); ++i) {
        auto* n = static_cast<MonetaVolante*>(m_monete[i]);
        const auto& c = p.monete[size_t(i)];
        if (c.toccata) {
            n->setPosizione(c.posizione);
            n->setRotazione(eulero(c.ax, c.ay, c.az));
        }
        n->setOpacita(c.opacita);
        n->setVisibile(c.opacita > 0);
    }
    // Stored before the signal, because the getters that are read on posaChanged take their values
    // from m_posa.
    m_posa = p;
    emit posaChanged();
}

// Calling it again during the idle motion starts that motion over from its first moment.
void Modello::attesa() {
    if (m_aperto) return;
    m_moto = Moto::attesa;
    m_orologio = 0;
}

void Modello::apri(std::function<void()> dopo) {
    if (m_aperto) return;
    m_aperto = true;
    emit apertoChanged();
    // The lid's hop stops with its lid shut; the chest keeps where the idle left it.
    m_partenza = m_posa;
    m_partenza.angoloCoperchio = 0;
    m_moto = Moto::apertura;
    m_orologio = 0;
    m_spalancato = false;
    // Shows the first moment of the shake at once, with the lid shut, without waiting for the next
    // frame.
    avanza(0);
    QPointer<Modello> io(this);
    // The fling hangs on a timer and not on the frame clock, so `dopo` comes even when no view
    // calls avanza, but it does need a running event loop. The lid is released first, so the
    // callback finds the opening under way.
    QTimer::singleShot(int(aperturaFling * 1000), this, [io, dopo = std::move(dopo)] {
        if (!io) return;
        io->spalanca();
        if (dopo) dopo();
        emit io->dopo();
    });
}

void Modello::spalanca() {
    m_spalancato = true;
    // The frame clock may be behind or ahead of the timer. A clock at 0.40 jumps to 0.46; one at
    // 0.50 stays, and the lid starts 0.04 s into its swing.
    m_orologio = std::max(m_orologio, aperturaFling);
    // A live opening throws a new fountain every second.
    SistemaCasuale c(uint64_t(QDateTime::currentSecsSinceEpoch()));
    m_voli = voli(c);
    avanza(0);
}

// Drives both motions from m_orologio and does nothing at rest; negative steps count as zero. An
// opening comes to rest about 2.93 s after its start, once the latest possible coin has vanished.
void Modello::avanza(double secondi) {
    if (m_moto == Moto::fermo) return;
    m_orologio += std::max(secondi, 0.0);
    if (m_moto == Moto::attesa) {
        applica(posaAttesa(m_orologio));
        return;
    }
    // Until the fling the shake plays out and ends at rest.
    const double t = m_spalancato ? m_orologio : std::min(m_orologio, aperturaFling - 1e-6);
    // Before spalanca the time is held just short of the fling, so a fast frame clock can neither
    // open the lid nor show the treasure early, and no coins are passed.
    Posa p = posaApertura(t, m_spalancato ? m_voli : std::vector<Volo>{});
    // posaApertura assumes a chest at rest in its built pose; the place and sway where the idle
    // motion stopped are put back here, so the chest does not jump.
    p.posizioneRadice = m_partenza.posizioneRadice;
    p.xRadice = 0;
    p.yRadice = m_partenza.yRadice;
    const double s = t - aperturaFling;
    // The live fling's curve runs in single precision, as the animation's timing does.
    if (s >= 0) {
        const float q = float(std::min(s / 0.45, 1.0));
        const float f = 1.f - std::pow(1.f - q, 3.f) + 0.12f * std::sin(float(M_PI) * q) * (1.f - q);
        p.angoloCoperchio = -1.95 * double(f);
    }
    applica(p);
    // The coins land and go; then the clock may rest.
    if (m_spalancato && m_orologio > aperturaFling + 0.12 + 0.035 * 17 + 1.65 + 0.1) m_moto = Moto::fermo;
}

// Call this before impostaFotogramma, which flies whatever m_voli holds. The coin nodes exist
// since the constructor; this gives them the fixed flights and hides them.
std::vector<Volo> Modello::preparaMonete() {
    SistemaCasuale c(11);
    m_voli = voli(c);
    for (QObject* o : m_monete) {
        auto* n = static_cast<MonetaVolante*>(o);
        n->setOpacita(0);
        n->setVisibile(false);
    }
    return m_voli;
}

void Modello::impostaFotogramma(double t) {
    // Stops the clock, so that a later avanza does not overwrite the frame. Each frame depends
    // only on `t` and the flights, so the lid, light and visible coins can be posed in any order
    // of times.
    m_moto = Moto::fermo;
    applica(posaApertura(t, m_voli));
}

}  // namespace Scrigno3D
