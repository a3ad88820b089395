// The table model (cloth, pockets, cushions, rails, sights, cabinet, floor, carpet) and
// the cue model.
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <QThreadPool>
#include <functional>
#include <future>
#include <mutex>

#include "Disegni.h"
#include "ScenaTavolo.h"
#include "Stecche.h"

namespace {

// Turns a theme into the meshes and materials of the table, and a list of colours into those of
// the cue. Table outlines are drawn as flat paths, cut against each other, raised into solids and
// merged by material in Officina, then published as PezzoTavolo objects. Heights are measured from
// the cloth surface at 0. Large pictures are drawn on worker threads and kept in small caches, so
// a builder waits only if its picture is not ready. Each model hangs from one QObject, and
// replacing the model means deleting that object.
constexpr double pi = 3.14159265358979323846;
using namespace Maglie;

// The sRGB decoding curve, straight near black and a power above: 0.5 becomes about 0.214.
// Emission values in this code go through it, while base colours stay as QColor.
double lin(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
QVector3D lineare(const QColor& c) { return QVector3D(float(lin(c.redF())), float(lin(c.greenF())), float(lin(c.blueF()))); }
// Multiplies two colours channel by channel: marrone times 0.55 grey gives 0.33, 0.22, 0.11.
QColor per(Terna a, Terna b) { return Disegni::colore(a[0] * b[0], a[1] * b[1], a[2] * b[2]); }
const Terna marrone{0.6, 0.4, 0.2};  // the system brown under the missing wood pictures

// A rectangle whose corners are arcs of their own radius (bottom-left, bottom-right,
// top-right, top-left in table coordinates), in outline units.
QPainterPath rettangoloAngoli(double x0, double y0, double x1, double y1, double rbs, double rbd, double rad, double ras) {
    const double k = UNITA;
    // The radii are scaled along with the corners. Two radii on one side must not add up to more
    // than that side, or the outline crosses itself.
    x0 *= k; y0 *= k; x1 *= k; y1 *= k; rbs *= k; rbd *= k; rad *= k; ras *= k;
    QPainterPath p;
    // QPainterPath measures arc angles with y pointing down; here y points up, so each
    // quarter runs clockwise in its terms.
    p.moveTo(x0 + rbs, y0);
    p.lineTo(x1 - rbd, y0);
    // Angle 90 is the low-y side of the box, exactly where the line above ended, so arcTo adds no
    // stray joining segment. The other corners follow the same pattern.
    p.arcTo(QRectF(x1 - 2 * rbd, y0, 2 * rbd, 2 * rbd), 90, -90);
    p.lineTo(x1, y1 - rad);
    p.arcTo(QRectF(x1 - 2 * rad, y1 - 2 * rad, 2 * rad, 2 * rad), 0, -90);
    p.lineTo(x0 + ras, y1);
    p.arcTo(QRectF(x0, y1 - 2 * ras, 2 * ras, 2 * ras), 270, -90);
    p.lineTo(x0, y0 + rbs);
    p.arcTo(QRectF(x0, y0, 2 * rbs, 2 * rbs), 180, -90);
    p.closeSubpath();
    return p;
}

// Keeps the points in the order given and scales them to outline units. The closing edge is added
// here, so callers don't repeat the first point.
QPainterPath poligono(std::initializer_list<QPointF> punti) {
    QPainterPath p;
    bool primo = true;
    for (QPointF q : punti) {
        const QPointF u(q.x() * UNITA, q.y() * UNITA);
        if (primo) p.moveTo(u); else p.lineTo(u);
        primo = false;
    }
    p.closeSubpath();
    return p;
}

// Solids of one build, merged per material into one mesh each: the renderer draws a
// dozen meshes instead of eighty nodes.
struct Officina {
    // Parent of every material and texture made here; they live as long as the model does.
    QObject* proprietario;
    std::vector<std::string>& inventario;
    std::vector<std::pair<Materiale*, Maglia>> gruppi;
    // Runs parallel to gruppi, one flag per group, so both must grow together.
    std::vector<bool> ombre;

    // Every piece is listed in the inventory under its name, even when its mesh is merged into an
    // existing group. Groups are matched by material pointer, so two materials with equal settings
    // stay separate. The shadow flag of the first piece counts for the whole group; pieces sharing
    // a material should pass the same one.
    void metti(const std::string& nome, Maglia m, Materiale* mat, bool ombra) {
        inventario.push_back(nome);
        for (size_t i = 0; i < gruppi.size(); ++i)
            if (gruppi[i].first == mat) {
                gruppi[i].second.aggiungi(m);
                return;
            }
        gruppi.emplace_back(mat, std::move(m));
        ombre.push_back(ombra);
    }
    Materiale* materiale(QColor colore, double ruvidezza, double metallo) {
        auto* m = new Materiale(proprietario);
        m->colore = colore;
        m->ruvidezza = float(ruvidezza);
        m->metallo = float(metallo);
        return m;
    }
    TextureDisegnata* texture(const QImage& img) { return new TextureDisegnata(img, proprietario); }
    // The photographic pictures of a material, when the bundle has them.
    void foto(Materiale* m, const QString& base, const char* diffusa, const char* normale, const char* ruvida,
              float forzaNormale) {
        // Each picture is optional. A missing one leaves the material as it was, so a drawn
        // picture or plain colour set before the call serves as the fallback.
        if (diffusa) {
            const QImage d = ScenaTavolo::fotoCache(base + QLatin1String(diffusa));
            if (!d.isNull()) m->mappa = texture(d);
        }
        const QImage n = ScenaTavolo::fotoCache(base + QLatin1String(normale));
        if (!n.isNull()) {
            m->mappaNormale = texture(n);
            m->forzaNormale = forzaNormale;
        }
        const QImage r = ScenaTavolo::fotoCache(base + QLatin1String(ruvida));
        if (!r.isNull()) m->mappaRuvidezza = texture(r);
    }
};

}  // namespace

// Rebuilds the whole table for a theme: clears the old one, adds the pieces from the cloth down to
// the carpet, then creates one PezzoTavolo per material and announces the change. Waits for the
// cloth picture if it isn't drawn yet.
void ScenaTavolo::costruisciTavolo(const Tema& tema) {
    // The model and the effect anchors go. The balls stay, with their textures on the
    // graphics card, for the next rack to put back.
    for (auto& a : m_ancore) {
        // Animations are stopped before their targets are cleared away, as in togliEffetti, but
        // here for all anchors.
        for (auto& s : a->sprite) m_regista.fermaTutto(s.get());
        m_regista.fermaTutto(a.get());
        a->via = true;
    }
    m_regista.avanza(0);
    ripulisci();
    m_pezzi.clear();
    m_inventario.clear();
    // Deletion is deferred to the event loop, so the old pieces still exist until the change
    // signals below have been sent.
    if (m_modello) m_modello->deleteLater();
    m_modello = new QObject(this);
    Officina o{m_modello, m_inventario, {}, {}};

    const double L = Costanti::L(), H = Costanti::H();
    const double mx = Tavolo::mx(), my = Tavolo::my();
    const auto& buche = Tavolo::buche();

    // Cloth.
    auto* texPanno = new TextureDisegnata(pixelPanno(colorePanno(tema), scalaDisegni()).get(), o.proprietario);
    Materiale* stoffa = o.materiale(Qt::white, 0.93, 0);
    stoffa->mappa = texPanno;
    // No diffuse photo is passed, so the cloth picture drawn for the theme stays and the photos
    // add just relief and roughness.
    o.foto(stoffa, QStringLiteral("velour_velvet"), nullptr, "_nor_gl", "_Rough", 0.35f);
    stoffa->scalaDettaglioU = 16;
    stoffa->scalaDettaglioV = 8;
    stoffa->scalaU = 5;
    stoffa->scalaV = 2.5f;
    if (tema.azzurro) {
        const double a = taratura("PV_PANNOAZ", 1);
        // Tints the picture through the material colour, which is otherwise white and leaves it
        // unchanged.
        stoffa->colore = Disegni::colore(0.78 * a, 0.98 * a, a);
    }

    // Bed.
    QPainterPath letto = rettangolo(-(mx + 0.062), -(my + 0.062), mx + 0.062, my + 0.062);
    // The cloth holes are 0.003 smaller in radius than the pocket radius r used further down, so
    // the cloth reaches over the edge of the pocket and no gap shows.
    for (const Buca& b : buche) {
        const V2 c = centroBuca(b);
        letto = letto.subtracted(cerchio(c.x, c.y, b.angolo ? 0.061 : 0.063));
    }
    o.metti("letto", solido(letto, -0.03, 0, 0, true), stoffa, false);

    // Head string and spots.
    Materiale* segni = o.materiale(Disegni::colore(1, 1, 1), 1, 0);
    segni->costante = true;
    segni->opacita = 0.14f;
    // The marks are a faint see-through layer, so they must not hide later surfaces in the depth
    // buffer.
    segni->scriveProfondita = false;
    {
        Maglia corda = piano(0.0025, H);
        // Lifted by 0.0004, because a surface at the same height as the cloth would flicker
        // against it. The spots are 0.0005 thick, so they span 0.00015 to 0.00065 and also stay
        // clear.
        corda.sposta(QVector3D(float(Tavolo::puntoTesta().x), 0.0004f, 0));
        o.metti("corda", corda, segni, false);
        for (V2 p : {Tavolo::puntoTesta(), Tavolo::puntoPiede()}) {
            Maglia punto = cilindro(0.006, -0.00025, 0.00025, 24);
            punto.sposta(QVector3D(float(p.x), 0.0004f, float(-p.y)));
            o.metti("punto", punto, segni, false);
        }
    }

    // Pockets.
    Materiale* fondo = o.materiale(Disegni::colore(0.004, 0.004, 0.004), 1, 0);
    fondo->costante = true;
    const QImage pelle = Disegni::cuoio({0.11, 0.065, 0.04});
    TextureDisegnata* texPelle = o.texture(pelle);
    Materiale* cuoio = o.materiale(Disegni::colore(0.22, 0.22, 0.22), 0.55, 0);
    // The drawn leather goes in first; foto replaces it if the photo is there.
    cuoio->mappa = texPelle;
    o.foto(cuoio, QStringLiteral("brown_leather"), "_Diffuse", "_nor_gl", "_Rough", 1);
    cuoio->scalaU = cuoio->scalaV = cuoio->scalaDettaglioU = cuoio->scalaDettaglioV = 6;
    Materiale* fodera = o.materiale(Disegni::colore(0.07, 0.07, 0.07), 0.55, 0);
    // Copied after foto has run on cuoio, so the lining gets whichever pictures the leather ended
    // up with and shares them instead of loading its own.
    fodera->mappa = cuoio->mappa;
    fodera->mappaNormale = cuoio->mappaNormale;
    fodera->mappaRuvidezza = cuoio->mappaRuvidezza;
    fodera->forzaNormale = cuoio->forzaNormale;
    fodera->scalaU = fodera->scalaV = fodera->scalaDettaglioU = fodera->scalaDettaglioV = 6;
    const double e = taratura("PV_PIASTRA", 0.12);
    Materiale* piastra = o.materiale(Disegni::colore(0.56, 0.6, 0.64), taratura("PV_PIASTRAR", 0.62),
                                     taratura("PV_PIASTRAM", 1));
    // A slight bluish self-light. With the default 0.12 the colour is 0.14, 0.152, 0.168 before it
    // is made linear.
    piastra->emissione = lineare(Disegni::colore(e * 0.35 / 0.3, e * 0.38 / 0.3, e * 0.42 / 0.3));
    Materiale* metallo = o.materiale(
        Disegni::colore(0.55 * tema.metallo[0], 0.55 * tema.metallo[1], 0.55 * tema.metallo[2]), 0.45, 1);

    // The frame seen from above: a rounded outer edge with the playing area cut out. Crowns and
    // plates are clipped to it, so they can't reach over the cloth or past the rails.
    const QPainterPath anelloCornice = rettangoloArrotondato(-(mx + 0.202), -(my + 0.202), mx + 0.202, my + 0.202, 0.135)
                                           .subtracted(rettangolo(-(mx + 0.048), -(my + 0.048), mx + 0.048, my + 0.048));
    // Plates are drawn 0.002 past the frame's outer edge and trimmed by anelloCornice later, so
    // the two outlines don't have to coincide exactly.
    const double K = mx + 0.204, I = my + 0.204;
    for (const Buca& b : buche) {
        const V2 c = centroBuca(b);
        const double r = b.angolo ? 0.064 : 0.066;
        const QVector3D qui(float(c.x), 0, float(-c.y));
        Maglia m = cilindro(r, -0.048, -0.046, 48);
        m.sposta(qui);
        o.metti("fondo", m, fondo, false);
        m = tubo(r - 0.004, r + 0.004, -0.052, -0.002, 64);
        m.sposta(qui);
        o.metti("fodera", m, fodera, false);
        // A ring from r - 0.004 to r + 0.0075. Clipping to the frame leaves the part on the rails
        // and opens it towards the cloth.
        const QPainterPath corona =
            cerchio(c.x, c.y, r + 0.0075).subtracted(cerchio(c.x, c.y, r - 0.004)).intersected(anelloCornice);
        o.metti("corona", solido(corona, -0.0015, 0.0495, 0.003, true), cuoio, true);
        QPainterPath placca;
        if (!b.angolo) {
            placca = c.y > 0 ? rettangoloAngoli(c.x - 0.115, my, c.x + 0.115, I, 0.035, 0.035, 0.035, 0.035)
                             : rettangoloAngoli(c.x - 0.115, -I, c.x + 0.115, -my, 0.035, 0.035, 0.035, 0.035);
        } else {
            const bool su = c.y >= 0, sinistra = c.x < 0;
            // A square of side 0.285 pushed into the table corner: on the left it runs from -K to
            // 0.285 - K, on the right from K - 0.285 to K.
            const double x0 = sinistra ? -K : K - 0.285, x1 = sinistra ? 0.285 - K : K;
            const double y0 = su ? I - 0.285 : -I, y1 = su ? I : 0.285 - I;
            // The big radius sits at the table's outer corner.
            const double rbs = (sinistra && !su) ? 0.135 : 0.035, rbd = (!sinistra && !su) ? 0.135 : 0.035;
            const double rad = (!sinistra && su) ? 0.135 : 0.035, ras = (sinistra && su) ? 0.135 : 0.035;
            placca = rettangoloAngoli(x0, y0, x1, y1, rbs, rbd, rad, ras);
        }
        // The hole has the outer radius of the crown, so plate and crown meet without overlapping.
        placca = placca.intersected(anelloCornice).subtracted(cerchio(c.x, c.y, r + 0.0075));
        o.metti("piastra", solido(placca, 0.0435, 0.0535, 0.0035, true), piastra, true);
        std::vector<double> scarti;
        V2 base;
        if (b.angolo) {
            // Points from the table centre out through the corner, along the diagonal. Rivets sit
            // at angles around it: three at a corner, one radian apart, and two at a side pocket,
            // where the middle one is left out.
            base = V2{std::copysign(1.0, c.x), std::copysign(1.0, c.y)}.norm();
            scarti = {-1, 0, 1};
        } else {
            base = {0, std::copysign(1.0, c.y)};
            scarti = {-0.95, 0.95};
        }
        const double th = base.angolo();
        for (double a : scarti) {
            const V2 q = c + (r + 0.02) * V2{std::cos(th + a), std::sin(th + a)};
            // Starts at 0.05375, a hair above the plate's top at 0.0535, so the two surfaces never
            // share a height.
            Maglia rivetto = cilindro(0.0042, 0.05375, 0.05525, 20);
            rivetto.sposta(QVector3D(float(q.x), 0, float(-q.y)));
            o.metti("rivetto", rivetto, metallo, false);
        }
    }

    // Cushions.
    Materiale* gomma = o.materiale(Disegni::colore(0.88, 0.88, 0.88), 0.9, 0);
    gomma->mappa = texPanno;
    gomma->scalaU = gomma->scalaV = 3;
    // Each cushion is a four-sided outline: the nose from s.a to s.b, and a back edge 0.052 behind
    // it that is longer at both ends. This gives the slanted pocket jaws. s.n is taken to point
    // into the table and to have length 1.
    for (const auto& s : Tavolo::sponde()) {
        const V2 d = (s.b - s.a).norm();
        const V2 fuori = -s.n;
        // How far the back edge overshoots. At the corners it equals the depth, giving a 45° cut;
        // near the middle of the table, |x| < 0.1, 0.0182 gives about 19° for the side pockets.
        auto sb = [](V2 p) { return std::abs(p.x) < 0.1 ? 0.0182 : 0.052; };
        const V2 qa = s.a + 0.052 * fuori - sb(s.a) * d;
        const V2 qb = s.b + 0.052 * fuori + sb(s.b) * d;
        const QPainterPath sagoma =
            poligono({QPointF(s.a.x, s.a.y), QPointF(s.b.x, s.b.y), QPointF(qb.x, qb.y), QPointF(qa.x, qa.y)});
        o.metti("sponda", solido(sagoma, 0, 0.04, 0.006, false), gomma, true);
    }

    // Rails.
    const double S = tema.legno[0] + tema.legno[1] + tema.legno[2];
    // Chooses the photo by the brightness of the theme wood: 0.2 + 0.12 + 0.08 = 0.4 is dark and
    // takes the walnut, a sum of 0.45 or more the cherry.
    const QString legnoFoto = S < 0.45 ? QStringLiteral("american_walnut_veneer") : QStringLiteral("lacquered_cherry_wood");
    const Terna tinta = tema.azzurro ? Terna{1, taratura("PV_LEGNOV", 0.16), 0.1} : tintaLegno(tema.legno);
    const double v = tema.azzurro ? taratura("PV_LEGNO", 0.9) : taratura("PV_LEGNO2", S >= 0.45 ? 0.18 : 0.1);
    Materiale* legni[2];
    // Two materials that differ in how often the grain repeats: the first for the long rails, the
    // second for the short ones.
    for (int i = 0; i < 2; ++i) {
        Materiale* w = o.materiale(per(marrone, tinta), 0.34, 0);
        o.foto(w, legnoFoto, "_Diffuse", "_nor_gl", "_Rough", 1);
        // The photo brings its own brown, so the colour drops to the bare tint. Keeping marrone as
        // well would darken the wood twice.
        if (w->mappa) w->colore = Disegni::colore(tinta[0], tinta[1], tinta[2]);
        w->scalaU = w->scalaDettaglioU = i == 0 ? 4 : 2;
        w->scalaV = w->scalaDettaglioV = 0.25f;
        w->vernice = tema.azzurro ? 0.3f : 1;
        w->verniceRuvidezza = tema.azzurro ? 0.3f : 0.08f;
        // Self-light of the lacquer: the diffuse colour times the tint times v.
        w->emissioneDallaMappa = w->mappa != nullptr;
        // Has to follow the choice of colour above, because it is computed from the final value.
        w->emissione = lineare(w->colore) * float(v);
        legni[i] = w;
    }
    QPainterPath tagli;
    for (const Buca& b : buche) {
        const V2 c = centroBuca(b);
        tagli.addPath(cerchio(c.x, c.y, b.angolo ? 0.067 : 0.069));
    }
    // The default odd-even rule would turn any overlap of two circles back into wood; winding fill
    // treats them as one area.
    tagli.setFillRule(Qt::WindingFill);
    const double bx = mx + 0.052, by = my + 0.052, ox = mx + 0.202, oy = my + 0.202;
    const QPainterPath esterno = rettangoloArrotondato(-ox, -oy, ox, oy, 0.135);
    // Four trapezoids that meet on the corner diagonals like a mitred frame. Their inner edge lies
    // 0.052 out, where the cushions' back edge ends. The first two are the long rails, the last
    // two the short ones.
    const QPainterPath lati[4] = {
        poligono({{-bx, by}, {bx, by}, {ox, oy}, {-ox, oy}}),
        poligono({{-bx, -by}, {-ox, -oy}, {ox, -oy}, {bx, -by}}),
        poligono({{bx, -by}, {ox, -oy}, {ox, oy}, {bx, by}}),
        poligono({{-bx, -by}, {-bx, by}, {-ox, oy}, {-ox, -oy}}),
    };
    for (int i = 0; i < 4; ++i) {
        // The pocket holes are cut before the rounded outer edge is applied, so each rail is
        // shaped on its own and neighbours still match along the mitre.
        const QPainterPath sagoma = lati[i].subtracted(tagli).intersected(esterno);
        o.metti("sponda-legno", solido(sagoma, -0.054, 0.046, 0.022, true, i >= 2), legni[i >= 2 ? 1 : 0], true);
    }

    // Sights.
    Materiale* avorio = o.materiale(Disegni::colore(0.96, 0.94, 0.88), 0.15, 0);
    avorio->vernice = 1;
    avorio->verniceRuvidezza = 0.02f;
    // Sunk 0.0004 into the rail top at 0.046 and standing 0.0016 above it. Each shape is built
    // once and copied for every sight.
    const Maglia romboLungo = solido(poligono({{-0.011, 0}, {0, 0.0065}, {0.011, 0}, {0, -0.0065}}), 0.0456, 0.0476, 0, true);
    const Maglia romboCorto = solido(poligono({{0, -0.011}, {0.0065, 0}, {0, 0.011}, {-0.0065, 0}}), 0.0456, 0.0476, 0, true);
    for (int i = 1; i <= 7; ++i) {
        // The rail is divided into eighths, and the fourth mark would fall on the side pocket.
        // That leaves six sights on each long rail and three on each short one.
        if (i == 4) continue;
        const double x = i * L * 0.125 - mx;
        for (double z : {-(my + 0.13), my + 0.13}) {
            Maglia m = romboLungo;
            m.sposta(QVector3D(float(x), 0, float(z)));
            o.metti("diamante", m, avorio, false);
        }
    }
    for (int j = 1; j <= 3; ++j) {
        const double z = j * H * 0.25 - my;
        for (double x : {-(mx + 0.13), mx + 0.13}) {
            Maglia m = romboCorto;
            m.sposta(QVector3D(float(x), 0, float(z)));
            o.metti("diamante", m, avorio, false);
        }
    }

    // Cabinet, legs, floor, carpet.
    const Terna tintaCornice = tintaLegno({0.7 * tema.legno[0], 0.7 * tema.legno[1], 0.7 * tema.legno[2]});
    Materiale* cornice = o.materiale(per(marrone, tintaCornice), 0.4, 0);
    o.foto(cornice, QStringLiteral("lacquered_cherry_wood"), "_Diffuse", "_nor_gl", "_Rough", 1);
    // As with the rails, the brown is dropped once the photo supplies it. The cabinet tint comes
    // from the theme wood at 70%, so it differs a little from the rails.
    if (cornice->mappa) cornice->colore = Disegni::colore(tintaCornice[0], tintaCornice[1], tintaCornice[2]);
    cornice->scalaU = cornice->scalaDettaglioU = 3;
    cornice->vernice = 0.8f;
    cornice->verniceRuvidezza = 0.15f;
    const double w = 2 * ox, d = 2 * oy;
    Maglia corpo = scatola(w - 0.2, 0.22, d - 0.2, 0.02);
    // Half of 0.22 either side of -0.164 puts the top at -0.054, exactly under the rails, and the
    // bottom at -0.274.
    corpo.sposta(QVector3D(0, -0.164f, 0));
    o.metti("corpo", corpo, cornice, true);
    for (auto [sx, sz] : {std::pair{-1, -1}, std::pair{-1, 1}, std::pair{1, -1}, std::pair{1, 1}}) {
        Maglia gamba = scatola(0.16, 0.506, 0.16, 0.015);
        // The legs run from -0.254 down to -0.76: they reach 0.02 into the cabinet, leaving no
        // seam, and stand at floor height.
        gamba.sposta(QVector3D(float(sx * (w / 2 - 0.16)), -0.507f, float(sz * (d / 2 - 0.16))));
        o.metti("gamba", gamba, cornice, true);
    }
    Materiale* pavimento = o.materiale(per(marrone, {0.55, 0.55, 0.55}), 0.45, 0);
    o.foto(pavimento, QStringLiteral("plank_flooring_02"), "_Diffuse", "_nor_gl", "_Rough", 1);
    if (pavimento->mappa) pavimento->colore = Disegni::colore(0.55, 0.55, 0.55);
    // Forty repeats over a floor 40 wide, so one picture covers one unit. Change the two together
    // to keep the plank size.
    pavimento->scalaU = pavimento->scalaV = pavimento->scalaDettaglioU = pavimento->scalaDettaglioV = 4 * 10;
    Maglia suolo = piano(40, 40);
    suolo.sposta(QVector3D(0, -0.76f, 0));
    o.metti("pavimento", suolo, pavimento, false);
    const double tp = taratura("PV_TAPPETO", 0.22);
    Materiale* tappeto = o.materiale(Disegni::colore(tp, tp, tp), 1, 0);
    tappeto->mappa = o.texture(Disegni::tappeto(coloreTappeto(tema.panno)));
    tappeto->scalaU = 22;
    tappeto->scalaV = 14;
    Maglia moquette = scatola(w + 1.4, 0.008, d + 1.2, 0.004);
    // The slab is 0.008 thick, so this centre rests its underside on the floor at -0.76.
    moquette.sposta(QVector3D(0, -0.756f, 0));
    o.metti("tappeto", moquette, tappeto, false);

    // One drawable piece per material group, with the shadow flag taken from the same index.
    // Geometry and pieces belong to m_modello, like the materials.
    for (size_t i = 0; i < o.gruppi.size(); ++i) {
        auto* p = new PezzoTavolo(m_modello);
        p->geometria = new Geometria(o.gruppi[i].second, m_modello);
        p->materiale = o.gruppi[i].first;
        p->proiettaOmbra = o.ombre[i];
        m_pezzi.append(p);
    }
    // Sent after the list is complete, because listeners may read it straight away.
    emit pezziChanged();
    emit palleChanged();
}

void ScenaTavolo::cambiaTema(const Tema& t) {
    // Themes are compared by name alone: the same name with different colours does not rebuild the
    // table.
    if (t.nome == m_tema.nome) return;
    m_tema = t;
    costruisciTavolo(m_tema);
}

// ---------------------------------------------------------------------------------------
// The cue model: six cones along x from the tip (origin) to the butt (1.45 m).

namespace {

// The threads that draw the scene's pictures ahead of need: Qt's own, since the drawing
// runs through Qt's picture code.
QThreadPool& disegnatori() {
    // Created on first use and never deleted, so drawing jobs can't outlive it. Three threads
    // allow cloth, shaft and butt to be drawn side by side.
    static QThreadPool* p = [] {
        auto* pool = new QThreadPool;
        pool->setMaxThreadCount(3);
        return pool;
    }();
    return *p;
}

// Pictures drawn on those threads, kept for the last four keys asked for: a scene starts
// drawing what it will need as it is built and picks it up when it needs it.
template <class Chiave>
class Recenti {
public:
    // Returns at once with a future, either that of an earlier request for the same key or that of
    // a job just queued. Two callers asking for the same picture therefore share one drawing. The
    // lock covers the list, not the drawing itself.
    std::shared_future<PixelTexture> prendi(const Chiave& k, std::function<QImage()> disegna) {
        std::lock_guard<std::mutex> chiave(m_guardia);
        for (auto it = m_voci.begin(); it != m_voci.end(); ++it)
            if (it->first == k) {
                // Copied before the rotation, which puts a different entry where the iterator
                // points.
                auto f = it->second;
                std::rotate(m_voci.begin(), it, it + 1);  // the most recent first
                return f;
            }
        // A promise can't be copied, while std::function needs copyable contents, so the job holds
        // it through a shared pointer. That also keeps it alive until the value is set.
        auto promessa = std::make_shared<std::promise<PixelTexture>>();
        std::shared_future<PixelTexture> f = promessa->get_future().share();
        disegnatori().start([promessa, disegna = std::move(disegna)] {
            promessa->set_value(TextureDisegnata::preparata(disegna()));
        });
        m_voci.insert(m_voci.begin(), {k, f});
        // Drops the key unused for longest. After A, B, C, D, then A again, then E, the list is E,
        // A, D, C and B is gone. Anyone still holding B's future keeps the picture.
        if (m_voci.size() > 4) m_voci.pop_back();
        return f;
    }

private:
    std::mutex m_guardia;
    std::vector<std::pair<Chiave, std::shared_future<PixelTexture>>> m_voci;
};

// The cue's shaft and butt, each on its own thread (the two take the best part of a
// second to draw at full size).
std::shared_future<PixelTexture> pixelAcero(uint32_t colore, double scala) {
    // The scale is part of the key, so a change of drawing size gives a new picture instead of a
    // stale one.
    static Recenti<std::pair<uint32_t, double>> recenti;
    return recenti.prendi({colore, scala}, [colore, scala] { return Stecche::acero(colore, scala); });
}

std::shared_future<PixelTexture> pixelTrama(const std::vector<uint32_t>& c, double scala) {
    static Recenti<std::pair<std::vector<uint32_t>, double>> recenti;
    // The colours are captured by value, because the job may run after the caller's list is gone.
    return recenti.prendi({c, scala}, [c, scala] { return Stecche::trama(c, Stecche::livello(c), scala); });
}

}  // namespace

// The cache is a static shared by all scenes. Keys are compared exactly, so a request made ahead
// of time helps only if colour and scale are identical to those used by costruisciTavolo.
std::shared_future<PixelTexture> ScenaTavolo::pixelPanno(Terna colore, double scala) {
    static Recenti<std::pair<Terna, double>> recenti;
    return recenti.prendi({colore, scala}, [colore, scala] { return Disegni::panno(colore, scala); });
}

// Asking for the cloth through this function gives the same key that costruisciTavolo uses.
Terna ScenaTavolo::colorePanno(const Tema& tema) { return vivace(tema.panno, taratura("PV_PANNO", 0.95)); }

// Starts the two drawings and drops the futures; the caches keep the results for nodo. The list is
// completed just as nodo does it, otherwise the keys would differ and the work would be done
// twice.
void Stecche::preparaNodo(const std::vector<uint32_t>& colori, double scala) {
    const std::vector<uint32_t> c = Stecche::completa(colori, 3);
    pixelAcero(c[2], scala);
    pixelTrama(c, scala);
}

QList<QObject*> Stecche::nodo(const std::vector<uint32_t>& lista, QObject* proprietario, double scala) {
    const std::vector<uint32_t> c = Stecche::completa(lista, 3);
    const int livello = Stecche::livello(c);
    // Both pictures are requested before either is waited for, so they are drawn at the same time.
    // The calls to get further down block until each is ready.
    const auto acero = pixelAcero(c[2], scala);
    const auto trama = pixelTrama(c, scala);
    auto materiale = [&](QColor col, double ruvido, double metallo, double vernice) {
        auto* m = new Materiale(proprietario);
        m->colore = col;
        m->ruvidezza = float(ruvido);
        m->metallo = float(metallo);
        m->vernice = float(vernice);
        // Roughness of the varnish matters where there is some, so unvarnished parts get 0.
        m->verniceRuvidezza = vernice > 0 ? 0.05f : 0;
        return m;
    };
    Materiale* fusto = materiale(Qt::white, 0.3, 0, 0.7);
    fusto->mappa = new TextureDisegnata(acero.get(), proprietario);
    Materiale* calcio = materiale(Qt::white, 0.25, 0, 1);
    calcio->mappa = new TextureDisegnata(trama.get(), proprietario);
    // Tip, ferrule, shaft, joint, butt and bumper, along the profile.
    Materiale* const materiali[Stecche::profilo.size()] = {
        materiale(Disegni::colore(0.18, 0.42, 0.78), 0.95, 0, 0),
        materiale(Disegni::colore(0.96, 0.96, 0.96), 0.25, 0, 0.6),
        fusto,
        materiale(Stecche::metallo(livello).second, 0.2, 1, 0),
        calcio,
        materiale(Disegni::colore(0.04, 0.04, 0.04), 0.7, 0, 0),
    };
    QList<QObject*> pezzi;
    // Each cone starts with the radius at which the previous one ended, so the outline has no
    // steps. The first one starts from the tip radius.
    double prima = Stecche::raggioPunta;
    for (size_t i = 0; i < Stecche::profilo.size(); ++i) {
        const Stecche::Tratto& s = Stecche::profilo[i];
        auto* p = new PezzoTavolo(proprietario);
        p->geometria = new Geometria(Maglie::cono(s.da, prima, s.a, s.raggio, 48), proprietario);
        // Matched by position: the materials above must stay in the order of Stecche::profilo.
        p->materiale = materiali[i];
        pezzi.append(p);
        prima = s.raggio;
    }
    return pezzi;
}

void ScenaTavolo::coloraStecca(const std::vector<uint32_t>& colori) {
    // Exactly three colours are required, and other lists are ignored. Equal colours are skipped
    // only if a model already exists, so the first call always builds one.
    if (colori.size() != 3 || (colori == m_coloriStecca && m_modelloStecca)) return;
    m_coloriStecca = colori;
    if (m_modelloStecca) m_modelloStecca->deleteLater();
    m_modelloStecca = new QObject(this);
    // May wait for the shaft and butt pictures unless preparaNodo was called earlier with the same
    // colours and scale.
    m_pezziStecca = Stecche::nodo(colori, m_modelloStecca, scalaDisegni());
    emit steccaChanged();
}
