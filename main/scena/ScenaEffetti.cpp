// Shot, collision and break effects; pocket and victory celebrations.
#include <algorithm>
#include <cmath>

#include "Disegni.h"
#include "ScenaTavolo.h"

namespace {

// Builds short-lived effects out of flat sprites: chalk puffs, flashes, expanding rings and star
// bursts for shots, collisions, breaks, potted balls and wins. An effect starts with an anchor
// placed in the scene, then hangs sprites on it and gives their animations to m_regista. The
// anchor carries its own timed removal, so its lifetime has to cover the longest animation on it.
// Star patterns come from seeded generators, mostly fed by the shared counter semeEffetti, and the
// victory show is a queue of delayed calls on m_radice. togliEffetti cuts all this short, except
// for the pocket celebrations, which are not marked as effects.
constexpr double pi = 3.14159265358979323846;

// A strength outside 0…1 (or not a number) would give negative or undefined counts.
double misura(double forza) { return std::isnan(forza) ? 0 : std::clamp(forza, 0.0, 1.0); }

QVector3D rgb(double r, double g, double b) { return QVector3D(float(r), float(g), float(b)); }
const QVector3D bianco = rgb(1, 1, 1);
const QVector3D azzurroGesso = rgb(0.62, 0.8, 1);
const QVector3D biancoCaldo = rgb(1, 0.95, 0.8);
const QVector3D biancoScintilla = rgb(1, 0.92, 0.7);
const QVector3D oroSpaccata = rgb(1, 0.82, 0.35);
const QVector3D bagliorSpaccata = rgb(1, 0.96, 0.85);

QVector3D delColore(const QColor& c) { return rgb(c.redF(), c.greenF(), c.blueF()); }

}  // namespace

// The anchor owns the new sprite. The returned pointer is a plain view for setting the start state
// and attaching animations, and it dangles once the anchor is destroyed.
Sprite* ScenaTavolo::sprite(Ancora* a, FiguraSprite f, double lato, QVector3D tinta) {
    ++m_spriteCreati;
    auto s = std::make_unique<Sprite>();
    s->figura = f;
    s->lato = float(lato);
    s->tinta = tinta;
    s->ancora = a;
    Sprite* p = s.get();
    a->sprite.push_back(std::move(s));
    return p;
}

// Table coordinates become scene coordinates here: table y turns into -z, and the scene's y is the
// height. The wait must outlast everything later attached to the anchor, or the sprites vanish in
// mid-animation. The effetto mark is what lets togliEffetti find it.
Ancora* ScenaTavolo::radiceEffetto(V2 p, double y, double dura) {
    auto a = std::make_unique<Ancora>();
    a->pos = QVector3D(float(p.x), float(y), float(-p.y));
    a->effetto = true;
    Ancora* r = a.get();
    m_ancore.push_back(std::move(a));
    m_regista.esegui(r, Azione::sequenza({Azione::attesa(dura), Azione::rimuovi()}));
    return r;
}

// Growth and fading overlap: full opacity holds for the first fifth while the sprite is already
// growing. With durata 0.35 it holds for 0.07 and fades over 0.28, so both end together.
void ScenaTavolo::bagliore(Ancora* a, double lato, QVector3D colore, double durata) {
    Sprite* s = sprite(a, FiguraSprite::luce, lato, colore);
    s->scala = 0.5f;
    s->opacita = 1;
    m_regista.esegui(s, Azione::gruppo({Azione::scalaA(1.5f, durata).con(Curva::uscita),
                                        Azione::sequenza({Azione::attesa(0.2 * durata), Azione::svanisci(0.8 * durata)})}));
}

void ScenaTavolo::onda(Ancora* a, double lato, QVector3D tinta, double ritardo, double scalaFinale, double tempo) {
    Sprite* s = sprite(a, FiguraSprite::onda, lato, tinta);
    s->scala = 0.4f;
    // Starts invisible because the sprite exists from the first moment, while ritardo may keep the
    // ring waiting. Otherwise a still ring would show during the delay.
    s->opacita = 0;
    m_regista.esegui(s, Azione::sequenza({
                            Azione::attesa(ritardo),
                            Azione::appari(0.03),
                            Azione::gruppo({Azione::scalaA(float(scalaFinale), tempo).con(Curva::uscita),
                                            Azione::sequenza({Azione::attesa(0.25 * tempo), Azione::svanisci(0.75 * tempo)})}),
                        }));
}

// Spreads r.n stars around a circle, one per sector of 2π/n, and lets each wander over 80% of its
// sector, which keeps the ring uneven but without big gaps. The draws happen in a fixed order
// (angle, size, distance, time, spin), so adding or moving one changes the look for every seed.
void ScenaTavolo::raffica(Ancora* a, SistemaCasuale& c, const Raffica& r) {
    for (int i = 0; i < r.n; ++i) {
        const double ang = 2 * pi * (i + 0.8 * c.u()) / r.n;
        const double s = r.s0 + c.u() * r.sr;
        // Tints are dealt in turn, so {bianco, c, c} gives one white star in three. The list must
        // not be empty, since its size is the divisor.
        Sprite* st = sprite(a, FiguraSprite::stellina, s, r.tinte[size_t(i) % r.tinte.size()]);
        st->pos = QVector3D(float(0.01 * std::cos(ang)), 0.002f, float(0.01 * std::sin(ang)));
        st->scala = 0.2f;
        st->opacita = 0;
        const double d = r.d0 + c.u() * r.dr;
        // T runs from 0.7 to 1.2 times r.tb for draws between 0 and 1. The shrinking ends at 0.12
        // + 0.85 T, so for T below 0.8 a star outlives its own flight a little: T = 0.5 ends at
        // 0.545. Anchor times must allow for that.
        const double T = (0.7 + 0.5 * c.u()) * r.tb;
        const double giro = (c.u() - 0.5) * 5;
        m_regista.esegui(st, Azione::gruppo({
                                 Azione::muoviDi(QVector3D(float(d * std::cos(ang)), 0, float(d * std::sin(ang))), T)
                                     .con(Curva::uscita),
                                 Azione::giraDi(float(giro), T),
                                 Azione::sequenza({
                                     Azione::gruppo({Azione::appari(0.05), Azione::scalaA(1, 0.12)}),
                                     Azione::attesa(0.3 * T),
                                     Azione::gruppo({Azione::scalaA(0.05f, 0.55 * T), Azione::svanisci(0.55 * T)}),
                                 }),
                             }));
    }
}

void ScenaTavolo::scossa(double forza) {
    // A shake already running is stopped first, because both would write m_pivot. The new one
    // overwrites the offset left behind.
    m_regista.ferma(m_camera, "scossa");
    m_regista.esegui(m_camera,
                     Azione::sequenza({
                         Azione::personalizzata(0.34,
                                                [this, forza](double t) {
                                                    // Fades the swing linearly to nothing: at t = 0.17
                                                    // half of it is left. The two axes use different
                                                    // frequencies, so the camera does not simply slide
                                                    // along one line.
                                                    const double resto = 1 - t / 0.34;
                                                    m_pivot = QVector3D(float(0.011 * forza * std::sin(96 * t) * resto),
                                                                        float(0.008 * forza * std::cos(77 * t) * resto), 0);
                                                    applicaInquadratura();
                                                }),
                         Azione::esegui([this] {
                             // Sets the pivot to exactly zero, whatever the last sampled t was, so
                             // no small offset stays in the view.
                             m_pivot = QVector3D();
                             applicaInquadratura();
                         }),
                     }),
                     "scossa");
}

// Throws chalk puffs backwards from the point behind the cue ball, 1.15 radii from its centre. The
// strength sets count, size and reach: 0.5 gives floor(2.5) + 4 = 6 puffs, full strength gives 9.
void ScenaTavolo::effettoColpo(V2 bianca, double direzione, double forza) {
    forza = misura(forza);
    const V2 d{std::cos(direzione), std::sin(direzione)};
    Ancora* a = radiceEffetto(bianca - 1.15 * m_R * d, m_R, 1);
    // Advancing the counter before seeding makes successive shots differ, while the same counter
    // value gives the same puffs again.
    ++semeEffetti;
    SistemaCasuale c(semeEffetti * 977);
    const int n = int(std::floor(5 * forza)) + 4;
    for (int i = 0; i < n; ++i) {
        const double s = 0.022 + c.u() * 0.03 * (0.5 + forza);
        Sprite* p = sprite(a, FiguraSprite::sbuffo, s, azzurroGesso);
        p->opacita = 0;
        p->scala = 1;
        const double b = 0.02 + c.u() * 0.07 * (0.4 + forza);
        const double lato = (c.u() - 0.5) * 0.07;
        const double su = 0.01 + 0.02 * c.u();
        // The opposite of the shot direction times b, plus a sideways part perpendicular to it,
        // written with z as minus table y. That is why the sine term of b is positive here.
        const QVector3D via(float(-b * std::cos(direzione) - lato * std::sin(direzione)), float(su),
                            float(b * std::sin(direzione) - lato * std::cos(direzione)));
        m_regista.esegui(p, Azione::gruppo({Azione::muoviDi(via, 0.55).con(Curva::uscita), Azione::scalaA(2.2f, 0.55),
                                            Azione::sequenza({Azione::opacitaA(0.55f, 0.04), Azione::svanisci(0.5)})}));
    }
    if (forza > 0.55) {
        // Stretches the range above 0.55 back to 0…1, so the flash starts small instead of jumping
        // in. A strength of 0.775 gives k = 0.5, a ring growing to 2.1 and a glow of 0.15.
        const double k = (forza - 0.55) / 0.45;
        Ancora* lampo = radiceEffetto(bianca, 0.058, 0.8);
        onda(lampo, 0.1, bianco, 0, 1.3 + 1.6 * k, 0.36);
        bagliore(lampo, 0.1 + 0.1 * k, biancoCaldo, 0.25);
    }
}

// Places the spark at 1.9 radii, just under the top of the balls, and scales it from 3 stars for
// the faintest touch to 8 at full strength.
void ScenaTavolo::scintillaUrto(V2 p, double forza) {
    forza = misura(forza);
    Ancora* a = radiceEffetto(p, 1.9 * m_R, 0.7);
    bagliore(a, 0.05 + 0.09 * forza, biancoScintilla, 0.2);
    ++semeEffetti;
    SistemaCasuale c(semeEffetti * 131);
    raffica(a, c, {int(std::floor(5 * forza)) + 3, {bianco, biancoScintilla}, 0.016, 0.014 + 0.02 * forza, 0.03,
                   0.02 + 0.08 * forza, 0.32});
}

// Layers one glow, a white ring, a golden ring 0.07 later and 10 to 18 stars on a single anchor.
void ScenaTavolo::effettoSpaccata(V2 p, double forza) {
    forza = misura(forza);
    Ancora* a = radiceEffetto(p, 1.9 * m_R, 1.4);
    bagliore(a, 0.5 + 0.5 * forza, bagliorSpaccata, 0.35);
    onda(a, 0.17, bianco, 0, 3 + 3 * forza, 0.55);
    onda(a, 0.17, oroSpaccata, 0.07, 2.2 + 2.4 * forza, 0.65);
    ++semeEffetti;
    SistemaCasuale c(semeEffetti * 131);
    raffica(a, c, {int(std::floor(8 * forza)) + 10, {bianco, oroSpaccata}, 0.03, 0.04, 0.1, 0.12 + 0.18 * forza, 0.6});
    // The added 0.6 means that even a break of strength 0 shakes the camera; a full one reaches
    // 1.6.
    scossa(forza + 0.6);
}

void ScenaTavolo::togliEffetti() {
    for (auto& a : m_ancore) {
        // Pocket celebrations carry effetto = false and play on. Anchors already marked via are on
        // their way out.
        if (!a->effetto || a->via) continue;
        for (auto& s : a->sprite) m_regista.fermaTutto(s.get());
        // This also cancels the anchor's own timed removal, so via has to be set by hand below.
        // Animations are stopped before ripulisci because they were started on raw pointers to
        // these objects.
        m_regista.fermaTutto(a.get());
        a->via = true;
    }
    // Bursts still waiting would go off after the match is left.
    m_regista.fermaTutto(&m_radice);
    ripulisci();
    // Refreshes the sprite batches at once, so that removed sprites are not drawn until the next
    // frame step. The position in m_sprite doubles as the FiguraSprite value, so the two orders
    // must agree.
    for (size_t i = 0; i < m_sprite.size(); ++i) m_sprite[i]->ricostruisci(m_ancore, FiguraSprite(i));
}

// Notifies allaBuca, if set, then shows a glow and ring in the ball's colour, plus stars for
// non-negative numbers. The height in punto is ignored: 0.058 is used for all pockets.
void ScenaTavolo::festaBuca(QVector3D punto, int numero) {
    if (allaBuca) allaBuca(numero);
    const QVector3D c = delColore(Disegni::colorePalla(numero));
    // Mixes 35% white into the ball colour, so dark balls still give visible light: a channel of
    // 0.2 becomes 0.48.
    const QVector3D l = c + (bianco - c) * 0.35f;
    auto anc = std::make_unique<Ancora>();
    anc->pos = QVector3D(punto.x(), 0.058f, punto.z());
    anc->effetto = false;
    Ancora* a = anc.get();
    m_ancore.push_back(std::move(anc));
    m_regista.esegui(a, Azione::sequenza({Azione::attesa(1.2), Azione::rimuovi()}));

    Sprite* g = sprite(a, FiguraSprite::luce, 0.34, l);
    g->scala = 0.5f;
    m_regista.esegui(g, Azione::gruppo({Azione::scalaA(1.7f, 0.42).con(Curva::uscita),
                                        Azione::sequenza({Azione::attesa(0.1), Azione::svanisci(0.32)})}));
    Sprite* r = sprite(a, FiguraSprite::onda, 0.17, l);
    r->scala = 0.7f;
    m_regista.esegui(r, Azione::gruppo({Azione::scalaA(2.8f, 0.55).con(Curva::uscita),
                                        Azione::sequenza({Azione::attesa(0.12), Azione::svanisci(0.38)})}));
    if (numero < 0) return;
    // Seeded from the ball number and the pocket's distance along x, not from semeEffetti, so the
    // same ball at the same point gives the same stars. Ball 8 at x = 1.25 gives 616 + 1250 =
    // 1866. The return above keeps negative numbers out of the unsigned conversion.
    SistemaCasuale cas(uint64_t(numero) * 77 + uint64_t(std::floor(std::abs(punto.x()) * 1000)));
    // Eleven stars, matching the divisor 11 in the angle; change both together.
    for (int i = 0; i <= 10; ++i) {
        const double ang = 2 * pi * (i + 0.7 * cas.u()) / 11;
        const double s = 0.05 + 0.055 * cas.u();
        Sprite* st = sprite(a, FiguraSprite::stellina, s, i % 2 == 0 ? bianco : l);
        st->pos = QVector3D(float(0.045 * std::cos(ang)), 0.002f, float(0.045 * std::sin(ang)));
        st->scala = 0.2f;
        st->opacita = 0;
        const double d = 0.1 + 0.13 * cas.u();
        const double T = 0.6 + 0.3 * cas.u();
        const double giro = (cas.u() - 0.5) * 5;
        // The stars leave in three waves, at 0, 0.035 and 0.07. The slowest is done before 1,
        // within the anchor's 1.2.
        m_regista.esegui(
            st, Azione::sequenza({
                    Azione::attesa((i % 3) * 0.035),
                    Azione::gruppo({
                        Azione::muoviDi(QVector3D(float(d * std::cos(ang)), 0, float(d * std::sin(ang))), T).con(Curva::uscita),
                        Azione::giraDi(float(giro), T),
                        Azione::sequenza({
                            Azione::gruppo({Azione::appari(0.06), Azione::scalaA(1, 0.14)}),
                            Azione::attesa(0.3 * T),
                            Azione::gruppo({Azione::scalaA(0.05f, 0.55 * T), Azione::svanisci(0.55 * T)}),
                        }),
                    }),
                }));
    }
}

// One firework: a glow, one or two rings, and two star bursts with separate seeds so their angles
// don't line up. A big one throws 30 + 12 stars, a small one 20 + 12.
void ScenaTavolo::scoppio(V2 p, QVector3D c, bool grande) {
    Ancora* a = radiceEffetto(p, 0.09, 1.9);
    bagliore(a, grande ? 0.58 : 0.36, c, 0.45);
    onda(a, 0.2, c, 0, grande ? 4.4 : 3, 0.7);
    if (grande) onda(a, 0.2, bianco, 0.12, 2.8, 0.6);
    const QVector3D oro = rgb(1, 0.84, 0.4);
    ++semeEffetti;
    SistemaCasuale ca(semeEffetti * 131);
    if (grande) raffica(a, ca, {30, {bianco, c, c}, 0.04, 0.08, 0.12, 0.4, 1.15});
    else raffica(a, ca, {20, {bianco, c, c}, 0.04, 0.05, 0.12, 0.24, 1.15});
    ++semeEffetti;
    SistemaCasuale cb(semeEffetti * 131);
    raffica(a, cb, {12, {c, oro}, 0.02, 0.03, 0.05, 0.15, 0.8});
}

void ScenaTavolo::fontane(QVector3D g) {
    for (const Buca& b : Tavolo::buche()) {
        Ancora* a = radiceEffetto(centroBuca(b), 0.058, 1.5);
        onda(a, 0.17, g, 0, 3.4, 0.8);
        onda(a, 0.17, bianco, 0.2, 2.2, 0.8);
        // A new seed for each pocket, otherwise all the fountains would show the same pattern.
        ++semeEffetti;
        SistemaCasuale c(semeEffetti * 131);
        raffica(a, c, {14, {g, bianco, g}, 0.03, 0.04, 0.08, 0.22, 1});
    }
}

void ScenaTavolo::festaVittoria() {
    static const QVector3D tavolozza[6] = {rgb(1, 0.84, 0.4),  rgb(1, 0.35, 0.3), rgb(0.35, 0.85, 1),
                                           rgb(0.45, 1, 0.5),  rgb(1, 0.95, 0.75), rgb(1, 0.62, 0.2)};
    // A fixed seed: positions and delays are the same for every victory, relative to the table
    // size.
    SistemaCasuale c(4242);
    const double L = Costanti::L(), H = Costanti::H();
    for (int i = 0; i <= 25; ++i) {
        const double x = (c.u() - 0.5) * 0.9 * L;
        const double y = (c.u() - 0.5) * 0.85 * H;
        // The random part stays below the 0.085 step, so bursts start in order; the last one
        // begins at about 2.125 to 2.185.
        const double ritardo = 0.085 * i + 0.06 * c.u();
        const QVector3D colore = tavolozza[i % 6];
        // Big bursts fall on i = 0, 3, 6 and so on, which in a palette of six means they take
        // colours 0 and 3.
        const bool grande = i % 3 == 0;
        // Queued on m_radice because the bursts' anchors don't exist yet. The lambda copies its
        // values, since the loop is long over when it runs.
        m_regista.esegui(&m_radice,
                         Azione::sequenza({Azione::attesa(ritardo), Azione::esegui([this, x, y, colore, grande] {
                                               scoppio(V2{x, y}, colore, grande);
                                           })}),
                         "vittoria", false);
    }
    const QVector3D oro = tavolozza[0];
    for (double t : {0.0, 0.55, 1.1})
        m_regista.esegui(&m_radice, Azione::sequenza({Azione::attesa(t), Azione::esegui([this, oro] { fontane(oro); })}),
                         "vittoria", false);
}

// Fires the celebration at every pocket at once, with balls 1, 2, 3… in pocket order. allaBuca is
// called for each of them too.
void ScenaTavolo::provaFesta() {
    const auto& buche = Tavolo::buche();
    for (size_t k = 0; k < buche.size(); ++k) {
        const V2 c = centroBuca(buche[k]);
        festaBuca(QVector3D(float(c.x), float(0.8 * m_R), float(-c.y)), int(k) + 1);
    }
}
