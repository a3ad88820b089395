/*
 * Turns the state of a pool match into nodes, meshes and drawn textures for a view to show. The
 * constructor builds the meshes, pictures, light and camera; preparaPalle then gives the balls
 * their nodes and shadows, and aggiorna moves them from the simulated Mondo. That order matters,
 * because aggiorna skips a ball that has no node. The guide and cue methods place nodes that start
 * hidden, and posaStecca works out a cue pose that avoids the other balls. Timed motion goes
 * through m_regista, which avanza drives before it frees spent effect anchors and refills the
 * sprite tables.
 */
#include "ScenaTavolo.h"

#include <QFile>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

#include "Ambiente.h"
#include "Disegni.h"
#include "Stecche.h"

QPointer<ScenaTavolo> ScenaTavolo::principale;

namespace {

constexpr double pi = 3.14159265358979323846;

// Built on first use, so it is ready whatever the order in which other statics are initialised. It
// carries no lock of its own.
QHash<QString, QImage>& cacheFoto() {
    static QHash<QString, QImage> c;
    return c;
}

// Angles are in radians throughout this code, while Qt's fromAxisAndAngle takes degrees; these
// three helpers are where the units change.
QQuaternion rotY(double radianti) { return QQuaternion::fromAxisAndAngle(0, 1, 0, float(radianti * 180 / pi)); }
QQuaternion rotX(double radianti) { return QQuaternion::fromAxisAndAngle(1, 0, 0, float(radianti * 180 / pi)); }
QQuaternion rotZ(double radianti) { return QQuaternion::fromAxisAndAngle(0, 0, 1, float(radianti * 180 / pi)); }

// The turn that points local −z at `bersaglio` with local +y towards `su`.
QQuaternion guarda(QVector3D da, QVector3D bersaglio, QVector3D su) {
    const QVector3D avanti = (bersaglio - da).normalized();
    // Local −z is the viewing direction, so local z is its opposite. For a camera looking straight
    // down with su = (0, 0, −1), z is (0, 1, 0), x comes out as (1, 0, 0) and y as (0, 0, −1): the
    // top of the picture is the table's +y side.
    const QVector3D z = -avanti;
    QVector3D x = QVector3D::crossProduct(su, z);
    // With `su` parallel to the line of sight the cross product vanishes and could not be
    // normalised, so the x axis stands in.
    if (x.lengthSquared() < 1e-12f) x = QVector3D(1, 0, 0);
    x.normalize();
    const QVector3D y = QVector3D::crossProduct(z, x);
    return QQuaternion::fromAxes(x, y, z);
}

QVector3D scenaDi(V2 p, double h) { return QVector3D(float(p.x), float(h), float(-p.y)); }

}  // namespace

// ---------------------------------------------------------------------------------------
// Shared routines

namespace {

// The span in which each tuning variable still tunes the picture; beyond it the light,
// the colours or the post-processing break down (a value like 1e308 turns the whole
// window black).
struct Intervallo {
    const char* nome;
    // Both ends count as inside the range.
    double minimo, massimo;
};
// A variable whose name is not listed here gets no range check: taratura returns its number as
// read.
constexpr Intervallo intervalliTaratura[] = {
    {"PV_AMB", 0, 6},         {"PV_SPOT", 0, 520},     {"PV_GRADI", 1000, 40000}, {"PV_CONO", 0, 180},
    {"PV_CONO2", 0, 180},     {"PV_LUCEAMB", 0, 1200}, {"PV_VIGN", 0, 1},         {"PV_ESP", -5, 5},
    {"PV_PANNO", 0, 2},       {"PV_PANNOAZ", 0, 2},    {"PV_PIASTRA", 0, 1},      {"PV_PIASTRAR", 0, 1},
    {"PV_PIASTRAM", 0, 1},    {"PV_LEGNO", 0, 4},      {"PV_LEGNO2", 0, 4},       {"PV_LEGNOV", 0, 1},
    {"PV_TAPPETO", 0, 1},
};

// Says once per variable and text that a value was ignored (the scene reads some of them
// again for every table it builds, some on worker threads).
void fuoriIntervallo(const Intervallo& i, double predefinito) {
    static std::mutex chiave;
    static std::set<std::string> detti;
    // getenv gives null for an unset variable, and a std::string cannot be joined to a null
    // pointer, hence the test on the next line.
    const char* testo = std::getenv(i.nome);
    std::string voce = std::string(i.nome) + '=' + (testo ? testo : "");
    // The lock covers both the set and the printing, so two threads reporting the same text at
    // once still produce one message. The key holds name and value, so a different bad value is
    // reported again.
    std::lock_guard blocco(chiave);
    if (!detti.insert(voce).second) return;
    std::fprintf(stderr, "%s ignorato: fuori dall'intervallo da %g a %g, resta %g\n", voce.c_str(), i.minimo,
                 i.massimo, predefinito);
}

}  // namespace

double ScenaTavolo::taratura(const char* nome, double predefinito) {
    const auto v = Ambiente::numeroDa(nome);
    if (!v) return predefinito;
    // Looks the variable up in the range table. PV_VIGN set to 3, for example, lies outside 0 to
    // 1, so the message goes out and the caller gets its own default back.
    for (const Intervallo& i : intervalliTaratura) {
        if (std::strcmp(i.nome, nome) != 0) continue;
        if (*v < i.minimo || *v > i.massimo) {
            fuoriIntervallo(i, predefinito);
            return predefinito;
        }
        break;
    }
    return *v;
}

QImage ScenaTavolo::foto(const QString& nome) {
    QImage img(QStringLiteral(":/Materiali/") + nome + QStringLiteral(".jpg"));
    return img;
}

QImage ScenaTavolo::fotoCache(const QString& nome) {
    auto& c = cacheFoto();
    auto it = c.find(nome);
    // QImage shares its pixels between copies, so returning a hit by value costs no pixel copy.
    if (it != c.end()) return it.value();
    QImage img = foto(nome);
    // A failed load leaves no entry behind, so the next call for that name tries the bundle again.
    if (img.isNull()) {
        c.remove(nome);
        return {};
    }
    c.insert(nome, img);
    return img;
}

bool ScenaTavolo::inCache(const QString& nome) { return cacheFoto().contains(nome); }

Terna ScenaTavolo::vivace(Terna c, double k) {
    const double m = (c[0] + c[1] + c[2]) / 3;
    Terna r;
    // Each channel moves away from the mean, so a grey stays grey and is merely scaled by k. With
    // k = 1, (0.2, 0.4, 0.6) has mean 0.4 and becomes (0.156, 0.4, 0.644); the clamp catches
    // strong colours that would leave 0 to 1.
    for (int i = 0; i < 3; ++i) r[i] = std::clamp((m + (c[i] - m) * 1.22) * k, 0.0, 1.0);
    return r;
}

// Goes to hue and saturation, turns the hue by 0.56 of the circle, limits the saturation, fixes
// the brightness at 0.3 and goes back to RGB. A green (0, 0.5, 0) has hue 1/3 and saturation 1;
// they become 0.893 and 0.8, and the result is (0.3, 0.06, 0.214).
Terna ScenaTavolo::coloreTappeto(Terna c) {
    // Hue, saturation and brightness of the colour, in double precision.
    const double mx = std::max({c[0], c[1], c[2]}), mn = std::min({c[0], c[1], c[2]});
    const double d = mx - mn;
    double h = 0;
    // A grey has no hue and would divide by zero here; it keeps hue 0.
    if (d > 0) {
        if (mx == c[0]) h = std::fmod((c[1] - c[2]) / d, 6.0);
        else if (mx == c[1]) h = (c[2] - c[0]) / d + 2;
        else h = (c[0] - c[1]) / d + 4;
        h /= 6;
        // fmod keeps the sign of its first argument, so a red with more blue than green arrives
        // here negative and is brought back into 0 to 1.
        if (h < 0) h += 1;
    }
    // Black has mx = 0 and takes saturation 0 instead of a division by zero; the clamp below then
    // raises it to 0.55.
    const double s = mx > 0 ? d / mx : 0;
    double h2 = h + 0.56;
    h2 -= std::floor(h2);
    const double s2 = std::clamp(s, 0.55, 0.8), v = 0.3;
    // Back to RGB.
    const double hh = h2 * 6;
    // The sector of the colour wheel, 0 to 5, picks which channel holds the brightness v and which
    // the lowest value p; f is the position inside the sector.
    const int i = int(std::floor(hh)) % 6;
    const double f = hh - std::floor(hh);
    const double p = v * (1 - s2), q = v * (1 - s2 * f), t = v * (1 - s2 * (1 - f));
    switch (i) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
    }
}

Terna ScenaTavolo::tintaLegno(Terna l) {
    const double base[3] = {0.42, 0.22, 0.1};
    Terna r;
    // The ratio to the base wood, so the base colour itself gives 0.95 in all three channels. The
    // floor of 0.12 keeps a channel from going black, and the ceiling of 1 keeps the tint from
    // brightening the picture: (0.84, 0.22, 0.01) gives (1, 0.95, 0.12).
    for (int i = 0; i < 3; ++i) r[i] = std::min(std::max(l[i] / base[i] * 0.95, 0.12), 1.0);
    return r;
}

const QImage& ScenaTavolo::macchiaOmbra() {
    static const QImage img = Disegni::immagine(128, 128, [](QPainter& p) {
        QRadialGradient g(QPointF(64, 64), 64);
        g.setColorAt(0, QColor::fromRgbF(0, 0, 0, 0.62f));
        g.setColorAt(0.48, QColor::fromRgbF(0, 0, 0, 0.42f));
        // The blot is fully transparent at radius 64, where it meets the picture's edge, so the
        // square that carries it shows no border.
        g.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0));
        g.setSpread(QGradient::PadSpread);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(64, 64), 64.0, 64.0);
    });
    return img;
}

QColor ScenaTavolo::coloreKelvin(double kelvin) {
    // A fit of the black-body colours (sRGB, 1000 K to 40000 K).
    const double t = std::clamp(kelvin, 1000.0, 40000.0) / 100;
    double r, g, b;
    if (t <= 66) {
        r = 255;
        g = 99.4708025861 * std::log(t) - 161.1195681661;
    } else {
        r = 329.698727446 * std::pow(t - 60, -0.1332047592);
        g = 288.1221695283 * std::pow(t - 60, -0.0755148492);
    }
    // The branch for t up to 19 also keeps the logarithm below away from t = 10, the lowest value
    // the clamp allows, where its argument would be zero.
    if (t >= 66) b = 255;
    else if (t <= 19) b = 0;
    else b = 138.5177312231 * std::log(t - 10) - 305.0447927307;
    // The fitted curves overshoot near their joins: just above t = 66 the red formula gives about
    // 260, so the result is clamped before it becomes a colour.
    auto c = [](double x) { return std::clamp(x / 255, 0.0, 1.0); };
    return QColor::fromRgbF(float(c(r)), float(c(g)), float(c(b)));
}

bool ScenaTavolo::graficaSoftware() {
    // Makes a throwaway OpenGL context just to read the renderer's name, and keeps the answer for
    // the life of the program. Qt expects offscreen surfaces to be created on the GUI thread, so
    // the first call belongs there.
    static const bool software = [] {
        QOffscreenSurface superficie;
        superficie.create();
        QOpenGLContext contesto;
        // Without a usable context the answer is false, and the scene is built at the graphics
        // card's level of detail.
        if (!contesto.create() || !contesto.makeCurrent(&superficie)) return false;
        const char* nome = reinterpret_cast<const char*>(contesto.functions()->glGetString(GL_RENDERER));
        // The name belongs to the driver, so it is copied while the context is still current.
        // Lower case makes the searches below independent of its spelling.
        const QByteArray r = QByteArray(nome ? nome : "").toLower();
        contesto.doneCurrent();
        return r.contains("llvmpipe") || r.contains("softpipe") || r.contains("swrast");
    }();
    return software;
}

// The first call draws all four pictures, whichever is asked for; later calls just return a
// reference to one of them.
const QImage& ScenaTavolo::figura(FiguraSprite f) {
    static const QImage luce = Disegni::immagine(64, 64, [](QPainter& p) {
        QRadialGradient g(QPointF(32, 32), 32);
        g.setColorAt(0, Disegni::colore(1, 1, 1, 1));
        g.setColorAt(0.3, Disegni::colore(1, 0.85, 0.4, 0.6));
        g.setColorAt(1, Disegni::colore(1, 0.7, 0.2, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(32, 32), 32.0, 32.0);
    });
    static const QImage stellina = Disegni::immagine(128, 128, [](QPainter& p) {
        QRadialGradient g(QPointF(64, 64), 40);
        g.setColorAt(0, Disegni::colore(1, 1, 1, 0.55));
        g.setColorAt(1, Disegni::colore(1, 1, 1, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(64, 64), 40.0, 40.0);
        QPainterPath s;
        s.setFillRule(Qt::WindingFill);
        // A four-pointed star around (64, 64): its tips lie 62 pixels out, and the notches between
        // them are offset 6.364 pixels on both axes, which is 9 pixels from the centre.
        const QPointF punti[] = {{126, 64}, {70.364, 70.364}, {64, 126}, {57.636, 70.364},
                                 {2, 64},   {57.636, 57.636}, {64, 2},   {70.364, 57.636}};
        s.moveTo(punti[0]);
        for (int i = 1; i < 8; ++i) s.lineTo(punti[i]);
        s.closeSubpath();
        p.fillPath(s, Qt::white);
    });
    static const QImage onda = Disegni::immagine(256, 256, [](QPainter& p) {
        p.setBrush(Qt::NoBrush);
        const QRectF cerchio(16, 16, 224, 224);
        // Strokes of the same circle from wide and faint to narrow and strong build a soft-edged
        // ring. The widest reaches 112 + 11 = 123 pixels from the centre, inside the picture's
        // 128, so nothing is cut off.
        for (auto [a, w] : {std::pair{0.1, 22.0}, std::pair{0.25, 12.0}, std::pair{0.95, 5.0}}) {
            p.setPen(QPen(Disegni::colore(1, 1, 1, a), w));
            p.drawEllipse(cerchio);
        }
    });
    static const QImage sbuffo = Disegni::immagine(64, 64, [](QPainter& p) {
        QRadialGradient g(QPointF(32, 32), 32);
        g.setColorAt(0, Disegni::colore(1, 1, 1, 0.85));
        g.setColorAt(0.45, Disegni::colore(1, 1, 1, 0.35));
        g.setColorAt(1, Disegni::colore(1, 1, 1, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(32, 32), 32.0, 32.0);
    });
    switch (f) {
    case FiguraSprite::luce: return luce;
    case FiguraSprite::stellina: return stellina;
    case FiguraSprite::onda: return onda;
    default: return sbuffo;
    }
}

// ---------------------------------------------------------------------------------------
// Construction

ScenaTavolo::ScenaTavolo(QObject* proprietario)
    : QObject(proprietario), m_tema(Tema::tutti()[0]), m_R(float(Costanti::R)) {
    // Passing `this` makes the scene the parent of these objects, so Qt deletes them along with it
    // and the destructor has nothing to do for them.
    m_camera = new Nodo3D(this);
    m_guida = new Nodo3D(this);
    m_lineaBianca = new Nodo3D(this);
    m_fantasma = new Nodo3D(this);
    m_lineaPalla = new Nodo3D(this);
    m_lineaDeviazione = new Nodo3D(this);
    m_anelloBuca = new Nodo3D(this);
    m_manoBianca = new Nodo3D(this);
    m_stecca = new Nodo3D(this);
    m_spot = new Nodo3D(this);
    // The cue's pictures are the slowest part of the scene: they are drawn meanwhile.
    Stecche::preparaNodo({}, scalaDisegni());
    // The returned future is dropped: the call serves to get the cloth drawing under way before
    // the table is built.
    pixelPanno(colorePanno(m_tema), scalaDisegni());

    // Seen from the match camera a ball is some twenty pixels across: a software
    // rasteriser, which pays for every triangle, gets a third of the segments.
    m_sfera = Maglie::sfera(m_R, graficaSoftware() ? 24 : 72);
    m_pianoOmbra = Maglie::piano(3.4 * m_R, 3.4 * m_R);
    m_geoSfera = new Geometria(m_sfera, this);
    m_geoOmbra = new Geometria(m_pianoOmbra, this);
    m_geoLinea = new Geometria(Maglie::striscia(0.004), this);
    m_geoFantasma = new Geometria(Maglie::anello(m_R - 0.0034, m_R, 64), this);
    m_geoAnelloBuca = new Geometria(Maglie::anello(0.07, 0.078, 48), this);
    m_geoMano = new Geometria(Maglie::anello(m_R + 0.004, m_R + 0.009, 48), this);
    m_geoSprite = new Geometria(Maglie::piano(1, 1), this);
    m_texOmbra = new TextureDisegnata(macchiaOmbra(), this);
    m_istanzeOmbre = new IstanzeOmbre(this);
    m_ambienteLeggero = new AmbienteLeggero(this);
    m_texLuce = new TextureDisegnata(figura(FiguraSprite::luce), this);
    m_texStellina = new TextureDisegnata(figura(FiguraSprite::stellina), this);
    m_texOnda = new TextureDisegnata(figura(FiguraSprite::onda), this);
    m_texSbuffo = new TextureDisegnata(figura(FiguraSprite::sbuffo), this);
    // The index of a table is a fixed meaning: 0 luce, 1 stellina, 2 onda, 3 sbuffo. avanza and
    // the getters in the header rely on the same order.
    for (auto& s : m_sprite) s = new IstanzeSprite(this);

    preparaLuci();
    // Gives m_inquadratura and the camera a valid pose from the start; a later posizionaCamera
    // with the real view size replaces it.
    posizionaCamera(1100, 700);
    costruisciTavolo(m_tema);

    m_guida->setVisibile(false);
    m_manoBianca->setVisibile(false);
    m_manoBianca->setColore(Qt::white);
    m_stecca->setVisibile(false);
    // Widens the cue across its shaft and leaves x, its length, alone. posaStecca depends on this:
    // it multiplies the radii of Stecche::profilo by largaInScena but takes their lengths as they
    // are.
    m_stecca->setScala(QVector3D(1, float(Stecche::largaInScena), float(Stecche::largaInScena)));
    coloraStecca(Stecche::completa({}, 3));
}

ScenaTavolo::~ScenaTavolo() = default;

void ScenaTavolo::preparaLuci() {
    // A bundled HDR environment is given to the renderer by its address, which reads
    // the format itself; the drawn environment stands in for it otherwise, and always
    // for the cheap materials' fixed environment light (no picture reader here knows HDR).
    if (QFile::exists(QStringLiteral(":/Materiali/warm_bar.hdr")))
        m_fileAmbiente = QUrl(QStringLiteral("qrc:/Materiali/warm_bar.hdr"));
    const QImage disegnato = Disegni::ambiente();
    // A software rasteriser goes without the light probe (see AmbienteLeggero).
    m_texAmbiente = graficaSoftware() ? nullptr : new TextureDisegnata(disegnato, this);
    // Qt Quick 3D's light units differ from the original renderer's: the tuning values
    // keep their meaning as ratios to their defaults.
    m_intensitaAmbiente = taratura("PV_AMB", 0.6) / 0.6;
    const QVector3D cielo = AmbienteLeggero::irradianza(disegnato, false);
    const double esp = 0.7 * m_intensitaAmbiente;
    // Squeezes an unbounded brightness into 0 to 1 along an exponential curve: a sky value of 1 at
    // the default exposure 0.7 gives 1 − e^−0.7, about 0.5.
    for (int k = 0; k < 3; ++k) m_luceDiffusaAmbiente[k] = float(1 - std::exp(-double(cielo[k]) * esp));
    // The default gives 1, and PV_SPOT at 104 gives 2.
    m_luceSpot = taratura("PV_SPOT", 52) / 52;
    m_coloreSpot = coloreKelvin(taratura("PV_GRADI", 6200));
    // m_cono is the inner cone and m_cono2 the outer one, as conoInternoSpot and conoSpot hand
    // them out.
    m_cono = taratura("PV_CONO", 44);
    m_cono2 = taratura("PV_CONO2", 96);
    const double amb = taratura("PV_LUCEAMB", 120) / 120;
    // The default gives 0.1, hence a faint (0.091, 0.094, 0.1). PV_LUCEAMB at its upper limit of
    // 1200 gives 1, the point where blue is full.
    const double fioca = 0.1 * amb;  // the ambient light only lifts the shadows
    m_luceAmbiente = QColor::fromRgbF(float(std::clamp(0.91 * fioca, 0.0, 1.0)), float(std::clamp(0.94 * fioca, 0.0, 1.0)),
                                      float(std::clamp(1.0 * fioca, 0.0, 1.0)));
    m_vignettatura = taratura("PV_VIGN", 0.1);
    m_esposizione = taratura("PV_ESP", 0);
    const QVector3D pos(-0.12f, 3, -0.1f);
    m_spot->setPosizione(pos);
    // The lamp points almost straight down, so the vertical cannot serve as its up direction; −z
    // does.
    m_spot->setRotazione(guarda(pos, QVector3D(0, 0, 0), QVector3D(0, 0, -1)));
}

// ---------------------------------------------------------------------------------------
// Camera

std::optional<Inquadratura> ScenaTavolo::inquadratura(double w, double h) {
    // Written as a negation so that NaN is turned away along with zero and negative sizes.
    if (!(w > 0) || !(h > 0)) return std::nullopt;
    const double L = Costanti::L(), H = Costanti::H();
    // The free part of the view, with floors that keep the divisions below meaningful when the
    // window is smaller than the margins.
    const double W = std::max(w - margini.sinistra - margini.destra, 200.0);
    const double V = std::max(h - margini.alto - margini.basso, 150.0);
    // The tangent of half the vertical view angle: 9°, half of fovGioco. Changing fovGioco without
    // this value would make the framing miss.
    const double t = 0.15838444032453627;
    const double a = w / h;
    // A camera at height d sees 2·d·t metres over h pixels. This is the height at which half the
    // table plus 0.175 m fills half of the V free pixels; dh is the same for the width.
    const double dv = (H / 2 + 0.175) * h / (t * V);
    const double dh = (L / 2 + 0.175) * w / (t * a * W);
    // The larger height fits both directions, with 2% to spare.
    const double d = 1.02 * std::max(dv, dh);
    const double vh = 2 * d * t;
    const double vw = vh * a;
    // How far the centre of the free area lies from the centre of the view, as a share of its
    // size. At 1100 × 700 it is −24/1100 across and 39/700 down, so the camera shifts the opposite
    // way, right and up, and the table appears left and low.
    const double ox = (margini.sinistra + W / 2 - w / 2) / w;
    const double oy = (margini.alto + V / 2 - h / 2) / h;
    Inquadratura q;
    q.bersaglio = QVector3D(float(-vw * ox), 0, float(-vh * oy));
    q.posizione = QVector3D(float(-vw * ox), float(d), float(-vh * oy));
    q.rotazione = guarda(q.posizione, q.bersaglio, QVector3D(0, 0, -1));
    return q;
}

void ScenaTavolo::posizionaCamera(double larghezza, double altezza) {
    auto q = inquadratura(larghezza, altezza);
    // A view that has no size yet leaves the last pose in place.
    if (!q) return;
    m_inquadratura = *q;
    applicaInquadratura();
}

void ScenaTavolo::applicaInquadratura() {
    m_camera->setRotazione(m_inquadratura.rotazione);
    // The shake moves the point of view within the camera's own frame.
    m_camera->setPosizione(m_inquadratura.posizione + m_inquadratura.rotazione.rotatedVector(-m_pivot));
}

// ---------------------------------------------------------------------------------------
// Balls

V2 ScenaTavolo::centroBuca(const Buca& b) {
    const double mx = Tavolo::mx(), my = Tavolo::my();
    // Pushes the drawn pocket centre outwards, by 18 mm on both axes at a corner and 35 mm at a
    // middle pocket. copysign takes just the side of the table from the pocket's own centre.
    if (b.angolo) return {std::copysign(mx + 0.018, b.centro.x), std::copysign(my + 0.018, b.centro.y)};
    return {0, std::copysign(my + 0.035, b.centro.y)};
}

const PixelTexture& ScenaTavolo::immaginePalla(int numero) {
    // A std::map leaves its entries where they are when others are added, so references returned
    // earlier stay valid.
    static std::map<int, PixelTexture> cache;
    auto it = cache.find(numero);
    if (it == cache.end())
        it = cache.emplace(numero, TextureDisegnata::preparata(Disegni::palla(numero, graficaSoftware() ? 512 : 2048)))
                 .first;
    return it->second;
}

QList<QObject*> ScenaTavolo::palle() const {
    QList<QObject*> l;
    for (auto& [n, p] : m_nodiPalle) l.append(p);
    return l;
}

NodoPalla* ScenaTavolo::nodoPalla(int numero) const {
    auto it = m_nodiPalle.find(numero);
    return it == m_nodiPalle.end() ? nullptr : it->second;
}

Nodo3D* ScenaTavolo::ombra(int numero) const {
    auto it = m_ombre.find(numero);
    return it == m_ombre.end() ? nullptr : it->second;
}

std::optional<QQuaternion> ScenaTavolo::orientamento(int numero) const {
    auto it = m_orientamenti.find(numero);
    if (it == m_orientamenti.end()) return std::nullopt;
    return it->second;
}

void ScenaTavolo::preparaPalle(const Mondo& mondo) {
    // The nodes of the balls that stay are kept as they are, with their textures on the
    // graphics card: a new rack of the same balls only puts them back.
    std::set<int> numeri;
    for (const Palla& b : mondo.palle) numeri.insert(b.numero);
    // Remembers whether the set of balls differs, so that palleChanged is not sent for a new rack
    // of the same balls.
    bool cambiate = numeri.size() != m_nodiPalle.size();
    for (auto it = m_nodiPalle.begin(); it != m_nodiPalle.end();) {
        // Stops leftover motion first: a potting fade still running would otherwise go on moving a
        // ball that is back on the table, or act on a node about to go.
        m_regista.fermaTutto(it->second);
        if (numeri.count(it->first)) {
            ++it;
            continue;
        }
        it->second->deleteLater();
        if (auto o = m_ombre.find(it->first); o != m_ombre.end()) {
            o->second->deleteLater();
            m_ombre.erase(o);
        }
        it = m_nodiPalle.erase(it);
        cambiate = true;
    }
    m_orientamenti.clear();
    m_inBucaMostrate.clear();
    SistemaCasuale casuale(5);
    for (const Palla& b : mondo.palle) {
        NodoPalla*& nodo = m_nodiPalle[b.numero];
        if (!nodo) {
            nodo = new NodoPalla(b.numero, immaginePalla(b.numero), m_sfera, this);
            if (graficaSoftware()) nodo->setRiflesso(AmbienteLeggero::pixelRiflesso());
            cambiate = true;
        }
        // A kept node may have been faded out by a potting, so its look is reset along with its
        // position.
        nodo->setOpacita(1);
        nodo->setVisibile(true);
        nodo->setScala(QVector3D(1, 1, 1));
        Nodo3D*& ombra = m_ombre[b.numero];
        if (!ombra) ombra = new Nodo3D(this);
        // Both numbers are drawn for the cue ball too, although it does not use them, so a ball's
        // turn depends on its place in the list and not on where the cue ball stands.
        const double r1 = casuale.u();
        const double r2 = casuale.u();
        QQuaternion q;
        // The last factor acts first and brings local −x upright; the tilt, within ±0.3 radians
        // for r2 between 0 and 1, and the random heading follow. The cue ball keeps the identity.
        if (b.numero != 0)
            q = rotY(float(2 * pi * r1)) * rotX(float(0.6 * (r2 - 0.5))) * rotZ(float(-pi / 2));
        m_orientamenti[b.numero] = q;
        nodo->setRotazione(q);
    }
    if (cambiate) emit palleChanged();
    // A zero time step places the balls and shadows without rolling them.
    aggiorna(mondo, 0);
}

void ScenaTavolo::aggiorna(const Mondo& mondo, double dt) {
    const auto& buche = Tavolo::buche();
    for (const Palla& b : mondo.palle) {
        auto it = m_nodiPalle.find(b.numero);
        if (it == m_nodiPalle.end()) continue;
        NodoPalla* nodo = it->second;
        Nodo3D* sombra = ombra(b.numero);
        if (b.inBuca) {
            // The potting plays once: later frames find the number in the set and leave the node
            // to its running action.
            if (m_inBucaMostrate.count(b.numero)) continue;
            m_inBucaMostrate.insert(b.numero);
            const V2 c = centroBuca(buche[size_t(Mondo::bucaPiuVicina(b.p))]);
            m_regista.fermaTutto(nodo);
            // Slides the ball over the pocket in 0.08 s, then lets it sink 9 cm while it fades.
            m_regista.esegui(nodo, Azione::sequenza({
                                       Azione::muoviA(scenaDi(c, 0.6 * m_R), 0.08),
                                       Azione::gruppo({Azione::muoviDi(QVector3D(0, -0.09f, 0), 0.22).con(Curva::entrata),
                                                       Azione::svanisci(0.25)}),
                                   }));
            if (sombra) sombra->setVisibile(false);
            if (b.numero != 0) festaBuca(scenaDi(c, 0.8 * m_R), b.numero);
            continue;
        }
        // erase returns 1 when the ball had been shown as potted and is now back in play, so its
        // sinking action is stopped and its opacity restored before it is placed.
        if (m_inBucaMostrate.erase(b.numero)) {
            m_regista.fermaTutto(nodo);
            nodo->setOpacita(1);
        }
        nodo->setPosizione(scenaDi(b.p, m_R));
        if (sombra) {
            sombra->setVisibile(true);
            // Shifted a little in x and z from the ball, and lifted 0.7 mm so that the blot does
            // not coincide with the cloth's plane.
            sombra->setPosizione(QVector3D(float(b.p.x + 0.16 * m_R), 0.0007f, float(-b.p.y + 0.16 * m_R)));
        }
        if (dt > 0) {
            // The spin goes through the same change of axes as the positions in scenaDi. That
            // change is a pure rotation, so no extra sign is needed for an angular velocity.
            const QVector3D w(float(b.w.x), float(b.wz), float(-b.w.y));
            const float theta = w.length() * float(dt);
            // Skips a ball at rest, whose zero-length spin has no axis to divide out. At 20 rad/s
            // a frame of 1/60 s turns it by about 0.33 radians.
            if (theta > 1e-6f) {
                QQuaternion q = m_orientamenti.count(b.numero) ? m_orientamenti[b.numero] : QQuaternion();
                const QVector3D asse = w / w.length();
                const QQuaternion qd(std::cos(theta / 2), asse * std::sin(theta / 2));
                // The new turn goes on the left because its axis is given in scene axes, not in
                // the ball's own.
                QQuaternion nuovo = qd * q;
                const float l = nuovo.length();
                // Renormalised at each step, since rounding errors from many small products would
                // otherwise slowly distort the ball.
                nuovo = l > 0 ? nuovo / l : QQuaternion();
                m_orientamenti[b.numero] = nuovo;
                nodo->setRotazione(nuovo);
            }
        }
    }
    std::vector<const Nodo3D*> macchie;
    macchie.reserve(m_ombre.size());
    for (const auto& [n, o] : m_ombre) macchie.push_back(o);
    // Done after the loop, so the instances reflect the visibility and positions just set.
    m_istanzeOmbre->ricostruisci(macchie);
}

void ScenaTavolo::giraNumero(int numero, QVector3D verso) {
    NodoPalla* nodo = nodoPalla(numero);
    if (!nodo) return;
    if (verso.length() < 1e-6f) return;
    const QVector3D n = verso.normalized();
    // The vertical with its part along n removed: the direction closest to up that is square to n.
    QVector3D u = QVector3D(0, 1, 0) - n.y() * n;
    if (u.length() < 1e-6f) return;  // straight up or down: no heading to keep
    u.normalize();
    const QVector3D c = QVector3D::crossProduct(u, n);
    // rotZ takes local −x to +y and local +y to +x, and fromAxes then carries those to n and u.
    // The result is local −x along `verso`, with local +y as upright as it can be.
    const QQuaternion q = QQuaternion::fromAxes(u, n, c) * rotZ(-pi / 2);
    m_orientamenti[numero] = q;
    nodo->setRotazione(q);
}

// ---------------------------------------------------------------------------------------
// Guide and cue

void ScenaTavolo::collocaStriscia(Nodo3D* n, V2 a, V2 b) {
    const double L = (b - a).len();
    // A strip shorter than 2 mm is hidden, and the scale keeps a floor of 1 mm so that it does not
    // collapse to zero.
    n->setVisibile(L >= 0.002);
    n->setScala(QVector3D(float(std::max(L, 0.001)), 1, 1));
    // The strip is stretched about its middle, so it sits at the midpoint of a and b, 1.2 mm up
    // and thus above the shadow blots at 0.7 mm.
    n->setPosizione(QVector3D(float((a.x + b.x) / 2), 0.0012f, float(-(a.y + b.y) / 2)));
    n->setRotazione(rotY((b - a).angolo()));
}

void ScenaTavolo::mostraGuida(const Previsione& p, V2 bianca, double lunghezza, std::optional<int> chiamata) {
    m_guida->setVisibile(true);
    const V2 d = (p.contatto - bianca).norm();
    // Runs from the edge of the cue ball to the edge of the ghost ball, one radius in from both
    // centres.
    collocaStriscia(m_lineaBianca, bianca + m_R * d, p.contatto - m_R * d);
    m_fantasma->setPosizione(scenaDi(p.contatto, 0.0012));
    if (!p.palla) {
        m_lineaPalla->setVisibile(false);
    } else {
        const V2 k = p.contatto + 2 * m_R * p.direzionePalla;
        collocaStriscia(m_lineaPalla, k, k + 0.22 * lunghezza * p.direzionePalla);
    }
    collocaStriscia(m_lineaDeviazione, p.contatto, p.contatto + 0.12 * lunghezza * p.direzioneBianca);
    // A called pocket that is not one of the six shows no ring.
    if (!chiamata || *chiamata < 0 || *chiamata >= int(Tavolo::buche().size())) {
        m_anelloBuca->setVisibile(false);
    } else {
        const V2 c = centroBuca(Tavolo::buche()[size_t(*chiamata)]);
        m_anelloBuca->setVisibile(true);
        m_anelloBuca->setPosizione(scenaDi(c, 0.052));
    }
}

// The lines and the pocket ring keep their own visibility, which mostraGuida sets afresh.
void ScenaTavolo::nascondiGuida() { m_guida->setVisibile(false); }

ScenaTavolo::PosaStecca ScenaTavolo::posaStecca(V2 bianca, double direzione, double arretra, double alzata,
                                                const std::vector<V2>& altre) {
    const double R = Costanti::R;
    const V2 d = V2::dir(direzione);
    const V2 lato{-d.y, d.x};
    // In the upright plane of the aiming line: s the distance behind the cue ball's
    // centre, z the height over that centre; a ball beside the line stands off it by l.
    struct Punto {
        double s, z;
    };
    auto punta = [&](double indietro, double svolta) {
        const double rho = R + 0.006 + indietro;
        // The point (rho, 4 mm) turned by `svolta` about the cue ball's centre. With no turn it is
        // rho behind and 4 mm up.
        return Punto{rho * std::cos(svolta) - 0.004 * std::sin(svolta), rho * std::sin(svolta) + 0.004 * std::cos(svolta)};
    };
    // Whether the cue turned up by `svolta` clears every ball wherever its stroke takes
    // it, from this pull-back to the strike.
    const int tratti = int(std::ceil(std::max(arretra, 0.0) / 0.01));
    auto libera = [&](double svolta) {
        const double a = alzata + svolta;
        const double ca = std::cos(a), sa = std::sin(a);
        for (int k = 0; k <= tratti; ++k) {
            const Punto t = punta(tratti > 0 ? arretra * k / tratti : arretra, svolta);
            for (const V2 p : altre) {
                const V2 q = p - bianca;
                // s is positive behind the cue ball, because d points along the shot. l does not
                // change with the lift, since the cue stays in the upright plane of the aiming
                // line.
                const double s = -q.dot(d), l = q.dot(lato);
                // The ball centre's distance along the shaft, measured from the tip: its offset
                // from the tip projected on the shaft's direction (ca, sa).
                const double lungo = (s - t.s) * ca - t.z * sa;
                // Each length of the shaft counts as a cylinder as wide as its far end.
                for (const Stecche::Tratto& tr : Stecche::profilo) {
                    // The point of this length of shaft nearest to the ball. The distance to it is
                    // compared in squares, against the ball's radius plus the drawn shaft radius
                    // and 1 mm; at the butt the shaft accounts for 1.7 × 0.0146, about 25 mm.
                    const double x = std::clamp(lungo, tr.da, tr.a);
                    const double ds = t.s + x * ca - s, dz = t.z + x * sa;
                    const double minima = R + Stecche::largaInScena * tr.raggio + 0.001;
                    if (ds * ds + dz * dz + l * l < minima * minima) return false;
                }
            }
        }
        return true;
    };
    double svolta = 0;
    if (!libera(0)) {
        // The first coarse step that clears, then halved down towards the least turn.
        const double limite = std::max(alzataMassima - alzata, 0.0);
        double basso = 0, alto = 0.02;
        while (alto < limite && !libera(alto)) basso = alto, alto += 0.02;
        alto = std::min(alto, limite);
        // alto keeps the turn accepted so far and basso one that failed. Six halvings narrow a
        // 0.02 step to about 0.0003 radians. If nothing clears, alto stays at the limit, and that
        // is the turn used.
        for (int k = 0; k < 6; ++k) {
            const double mezzo = (basso + alto) / 2;
            (libera(mezzo) ? alto : basso) = mezzo;
        }
        svolta = alto;
    }
    const Punto t = punta(arretra, svolta);
    // Back from the upright plane to the table: t.s is measured backwards along the shot, and the
    // height is counted from the cloth, so R is added. The butt's lift grows by the same turn
    // because the cue moves as one rigid piece.
    return {bianca - t.s * d, R + t.z, alzata + svolta};
}

void ScenaTavolo::mostraStecca(V2 bianca, double direzione, double arretra, double alzata) {
    m_stecca->setVisibile(true);
    // The balls on the table that the cue could meet: all but the cue ball.
    std::vector<V2> altre;
    for (const auto& [numero, nodo] : m_nodiPalle) {
        // Potted balls keep their nodes while they sink and fade, but must not push the cue up.
        if (numero == 0 || m_inBucaMostrate.count(numero)) continue;
        const QVector3D p = nodo->posizione();
        // Undoes scenaDi: the scene's z is the table's −y.
        altre.push_back({p.x(), -p.z()});
    }
    const PosaStecca posa = posaStecca(bianca, direzione, arretra, alzata, altre);
    m_stecca->setPosizione(scenaDi(posa.punta, posa.altezza));
    // The cue model lies along +x with its tip at the origin. rotZ first raises the butt, then the
    // half turn added to the heading puts it behind the cue ball instead of in front.
    m_stecca->setRotazione(rotY(float(V2::dir(direzione).angolo() + pi)) * rotZ(float(posa.alzata)));
}

void ScenaTavolo::nascondiStecca() { m_stecca->setVisibile(false); }

// ---------------------------------------------------------------------------------------
// The action clock

void ScenaTavolo::esegui(Nodo3D* nodo, const Azione& azione, const std::string& chiave) {
    m_regista.esegui(nodo, azione, chiave);
}

void ScenaTavolo::avanza(double secondi) {
    // A negative or NaN time counts as zero, and the cleanup and the sprite tables still run.
    if (!(secondi > 0)) secondi = 0;
    m_regista.avanza(secondi);
    // Spent anchors go after the actions have run and before the tables are rebuilt, so the tables
    // are filled from what remains.
    ripulisci();
    m_sprite[0]->ricostruisci(m_ancore, FiguraSprite::luce);
    m_sprite[1]->ricostruisci(m_ancore, FiguraSprite::stellina);
    m_sprite[2]->ricostruisci(m_ancore, FiguraSprite::onda);
    m_sprite[3]->ricostruisci(m_ancore, FiguraSprite::sbuffo);
}

void ScenaTavolo::ripulisci() {
    // Destroying the unique_ptr frees the anchor, so pointers to one whose `via` flag is set must
    // not be kept past this call.
    m_ancore.erase(std::remove_if(m_ancore.begin(), m_ancore.end(), [](const std::unique_ptr<Ancora>& a) { return a->via; }),
                   m_ancore.end());
}

int ScenaTavolo::spriteVivi() const {
    int n = 0;
    for (const auto& a : m_ancore)
        if (!a->via) n += int(a->sprite.size());
    return n;
}

// The victory's timed steps run on m_radice under this key, so the text must match the one they
// are started with.
int ScenaTavolo::passiVittoriaInAttesa() const { return m_regista.conta(&m_radice, "vittoria"); }
