// How a human shoots: the aim drawn as guide and cue, aiming at a point, by drag or by
// degrees, the power and its release, and the cue ball in hand.
#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "Gioco.h"
#include "Tavolo.h"
#include "V2.h"

namespace {
constexpr double pi = std::numbers::pi;

const QColor& biancoValido() {
    static const QColor c = QColor::fromRgbF(1, 1, 1, 0.85f);
    return c;
}

const QColor& rossoNonValido() {
    static const QColor c(255, 59, 48);  // the system red
    return c;
}
}  // namespace

void Gioco::mostraMira() {
    const V2 b = bianca();
    const Previsione p = Mira::prevedi(m_partita.mondo, b, m_direzione);
    const bool umano = turnoUmano();
    const bool suNera = m_partita.suNera(m_partita.turno);
    const std::optional<int> primaChiamata = m_partita.bucaChiamata;

    // Aiming at the 8 calls the pocket the guide shows.
    if (suNera && umano) m_partita.bucaChiamata = p.palla == 8 ? p.buca : std::nullopt;
    const std::optional<int> chiamata = suNera ? m_partita.bucaChiamata : std::nullopt;
    const double lunghezza = umano ? m_impostazioni.lunghezzaGuida : 1.0;
    if (m_impostazioni.senzaGuida && umano) {
        m_partita.bucaChiamata.reset();
        m_scena->nascondiGuida();
    } else {
        m_scena->mostraGuida(p, b, lunghezza, chiamata);
    }
    mostraSteccaA(b, m_direzione, arretramento(m_potenza));
    if (m_partita.bucaChiamata != primaChiamata) pubblicaPartita();
}

void Gioco::puntaVerso(V2 punto) {
    if (m_fase != Fase::mira) return;
    const V2 v = punto - bianca();
    if (!(v.len() > 0.01)) return;
    setDirezione(v.angolo());
    mostraMira();
}

void Gioco::mira(V2 da, V2 a, double velocita, double dt, bool fine) {
    if (m_fase != Fase::mira) return;
    const V2 b = bianca();
    const V2 A = da - b, B = a - b;
    if (!(B.len() > 0.01)) return;
    if (!(A.len() > 0.01)) {
        setDirezione(B.angolo());
        mostraMira();
        return;
    }

    const double delta = avvolgi(B.angolo() - A.angolo());
    // Damped while the pointer is near the cue ball.
    const double g = std::min(B.len() / 0.3, 1.0);
    const double giro = g * delta;

    double k;
    if (fine) {
        k = 0.07;
    } else {
        const double u = (velocita - 70) / 480;
        k = u < 0 ? 0.22 : (u < 1 ? 0.22 + 0.78 * u : 1.0);
    }
    double dir = m_direzione + giro * k;

    if (!fine) {
        // A fast drag pulls the cue towards the pointer's own direction.
        const double s = std::clamp((velocita - 150) / 250, 0.0, 1.0);
        const double pavimento = 26 * std::clamp((velocita - 550) / 900, 0.0, 1.0);
        const double e = avvolgi(B.angolo() - dir);
        const double gradi = std::fabs(e) * 180 / pi;
        const double tassoErrore = std::clamp((gradi - 4) * 0.125, 0.0, 1.0) * s * 16;
        const double tasso = std::max(tassoErrore, pavimento);
        dir += (1 - std::exp(-dt * tasso)) * e;
    }
    setDirezione(dir);

    if (std::getenv("PV_MIRA"))
        std::fprintf(stderr, "MIRA v=%.0f g=%.2f giro=%.4f dir=%.4f\n", velocita, k, giro * 180 / pi,
                     dir * 180 / pi);
    mostraMira();
}

void Gioco::ruota(double gradi) {
    if (m_fase != Fase::mira) return;
    setDirezione(m_direzione + gradi * pi / 180);
    mostraMira();
}

void Gioco::caricando(double potenza) {
    if (m_fase != Fase::mira) return;
    setPotenza(std::clamp(potenza, 0.0, 1.0));
    mostraMira();
}

void Gioco::rilascia() {
    if (m_fase != Fase::mira) return;
    if (m_potenza < 0.03) {
        setPotenza(0);
        mostraMira();
        return;
    }
    m_tempoFase = 0;
    setFase(Fase::tiro);
}

void Gioco::muoviBiancaInMano(V2 punto) {
    if (m_fase != Fase::pallaInMano) return;
    const double bx = Tavolo::mx() - Costanti::R, by = Tavolo::my() - Costanti::R;
    V2 q{std::clamp(punto.x, -bx, bx), std::clamp(punto.y, -by, by)};
    if (m_partita.soloZonaTesta) q.x = std::min(q.x, Tavolo::puntoTesta().x);
    const bool valida = m_partita.posizioneValida(q);
    m_scena->mostraManoBianca(q, valida ? biancoValido() : rossoNonValido());
    if (!valida) return;  // the cue ball stays at its last valid place
    m_partita.mettiBianca(q);
    m_scena->aggiorna(m_partita.mondo, 0);
    pubblicaPartita();
}

void Gioco::posaBianca() {
    if (m_fase != Fase::pallaInMano) return;
    const V2 b = bianca();
    // The ball may stand where no move put it (the start of a turn, a potted cue ball
    // set back on an occupied spot): it is placed only where it may stand.
    if (!m_partita.posizioneValida(b)) {
        m_scena->mostraManoBianca(b, rossoNonValido());
        return;
    }
    m_scena->nascondiManoBianca();
    m_partita.pallaInMano = false;
    setFase(Fase::mira);

    std::optional<V2> migliore;
    double distanza = 0;
    for (int n : m_partita.bersagliValidi(m_partita.turno)) {
        const auto i = m_partita.mondo.indice(n);
        if (!i) continue;
        const V2 p = m_partita.mondo.palle[*i].p;
        const double d = (p - b).len();
        if (!migliore || d < distanza) {
            migliore = p;
            distanza = d;
        }
    }
    if (migliore) setDirezione((*migliore - b).angolo());
    pubblicaPartita();
    mostraMira();
}
