// The intro's director: the film's clock, its three shots, its overlays and its close.
#include "RegiaSigla.h"

#include <QFile>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Ambiente.h"
#include "Generatore.h"
#include "Gioco.h"
#include "Preferenze.h"
#include "ScenaTavolo.h"
#include "SuoniGioco.h"
#include "Tavolo.h"

const char* const RegiaSigla::chiavePreferenza = "brontavia.sigla";

namespace {

// An ease from 0 to 1 with no slope at either end, so that camera moves start and stop softly:
// 0.25 gives 0.156 and 0.5 gives 0.5. Thanks to the clamp, callers may pass times before the start
// or after the end of a move.
double liscio(double p) {
    p = std::clamp(p, 0.0, 1.0);
    return p * p * (3 - 2 * p);
}

// The generator gets the same number at each run, so the film does not depend on chance. Noises
// are recorded because the director reads them both to play sounds and to recognise the break.
Mondo rackDellaSigla() {
    Generatore casuale(8);
    Mondo m = Mondo::rastrelliera(casuale);
    m.registraRumori = true;
    return m;
}

}  // namespace

std::optional<double> RegiaSigla::tempoDa(const char* nome) {
    // A negative moment of the film is no moment at all: the default holds.
    const std::optional<double> v = Ambiente::numeroDa(nome);
    if (!v || !std::isfinite(*v) || *v < 0) return std::nullopt;
    return v;
}

bool RegiaSigla::serve(const Preferenze& preferenze) {
    if (qEnvironmentVariableIsSet("PV_PROVA")) return qEnvironmentVariableIsSet("PV_SIGLA");
    const std::optional<QByteArray> v = preferenze.leggi(QString::fromLatin1(chiavePreferenza));
    // A missing note, or one with other contents, counts as not yet played.
    return !(v && (*v == "true" || *v == "1"));
}

std::unique_ptr<QObject> RegiaSigla::crea(Gioco& gioco, std::function<void()> fine) {
    // The program's own preferences, for as long as the program runs.
    static PreferenzeQt* const preferenze = new PreferenzeQt;
    if (!serve(*preferenze)) return nullptr;
    Servizi s;
    auto* tavolo = new ScenaTavolo;
    if (const ScenaTavolo* partita = ScenaTavolo::principale.data()) {
        tavolo->cambiaTema(partita->tema());
        tavolo->coloraStecca(partita->coloriStecca());
    }
    s.tavolo = tavolo;
    // The table has no parent yet: this flag makes the director's destructor delete it, unless
    // affidaTavolo has handed it to the view by then.
    s.tavoloProprio = true;
    s.scena = std::make_unique<ScenaSiglaTavolo>(s.tavolo);
    s.suoni = &gioco.suoni();
    // The closure runs only at the intro's close, when the game may be gone: the guarded pointer
    // is null by then.
    QPointer<Gioco> g(&gioco);
    s.vetrina = [g] {
        if (g) g->vetrina();
    };
    s.preferenze = preferenze;
    return std::make_unique<RegiaSigla>(std::move(s), std::move(fine));
}

// Without a scene in `servizi`, one over no table takes its place, so m_scena is never null and is
// used unchecked. The sounds, the showcase closure, the preferences and the table may be missing
// and are tested before use.
RegiaSigla::RegiaSigla(Servizi servizi, std::function<void()> fine, QObject* parent)
    : QObject(parent),
      m_scena(servizi.scena ? std::move(servizi.scena) : std::make_unique<ScenaSiglaTavolo>(nullptr)),
      m_suoni(servizi.suoni),
      m_vetrina(std::move(servizi.vetrina)),
      m_preferenze(servizi.preferenze),
      m_tavolo(servizi.tavolo),
      m_tavoloProprio(servizi.tavoloProprio),
      m_scalaAttese(servizi.scalaAttese),
      m_fine(std::move(fine)),
      m_mondo(rackDellaSigla()) {
    m_ferma = tempoDa("PV_SIGLA_FERMA");
    // A freeze beyond the film's end shows its end: the film is run up to the freeze in
    // one go, and a huge time would hold the program there.
    if (m_ferma) m_ferma = std::min(*m_ferma, SG[3]);
    m_salta = tempoDa("PV_SIGLA_SALTA");
    m_conta = qEnvironmentVariableIsSet("PV_SIGLA_CONTA");

    m_scena->togliEffetti();
    m_scena->preparaPalle(m_mondo);
    m_scena->nascondiGuida();
    m_scena->nascondiStecca();
    m_scena->nascondiManoBianca();

    // The hall behind the table, when the bundle has its picture.
    const QString sala = qEnvironmentVariableIsSet("PV_SIGLA_SALA") ? qEnvironmentVariable("PV_SIGLA_SALA")
                                                                    : QStringLiteral("billiard_hall");
    const QString percorso = QStringLiteral(":/Materiali/") + sala + QStringLiteral(".hdr");
    // The name becomes part of a resource path, so one with a slash is refused. Without a picture
    // m_fileSala stays empty.
    if (!sala.isEmpty() && !sala.contains(u'/') && QFile::exists(percorso)) {
        m_fileSala = QUrl(QStringLiteral("qrc") + percorso);
        m_luceSala = Ambiente::numeroDa("PV_SIGLA_LUCE").value_or(0.26);
    }
    // A step of zero poses the camera and sets the overlays without moving the clock.
    avanza(0);
}

// From here the parent deletes the table, and the cleared flag keeps the destructor from doing it
// as well. Without a view nothing changes hands.
void RegiaSigla::affidaTavolo(QObject* vista) {
    if (!vista || !m_tavoloProprio || !m_tavolo) return;
    m_tavolo->setParent(vista);
    m_tavoloProprio = false;
}

RegiaSigla::~RegiaSigla() {
    // The film's view may still be on screen for a moment: the table goes after it.
    if (m_tavoloProprio && m_tavolo) m_tavolo->deleteLater();
}

V2 RegiaSigla::bianca() const {
    const std::optional<int> i = m_mondo.indice(0);
    return i ? m_mondo.palle[size_t(*i)].p : V2{0, 0};
}

// Stores the value before it emits, so that a binding that reads the property back sees the new
// one. An equal value emits nothing.
template <class T>
void RegiaSigla::pubblica(T& campo, T valore, void (RegiaSigla::*segnale)()) {
    if (campo == valore) return;
    campo = valore;
    emit(this->*segnale)();
}

// Steps of up to 0.004 are held back to spare the bindings, but reaching or leaving exactly 0 or 1
// is always published: otherwise a veil at 0.003 could stay there instead of clearing.
void RegiaSigla::pubblicaVelo(double v) {
    const bool zeroUno = (v == 0) != (m_velo == 0);
    const bool unoUno = (v == 1) != (m_velo == 1);
    if (std::abs(v - m_velo) > 0.004 || zeroUno || unoUno) {
        m_velo = v;
        emit veloChanged();
    }
}

// Counts display frames and drives the film in one of two ways. Normally the clock starts moving
// at frame 13. With a freeze set, frame 10 runs the film up to that moment in steps of 1/60 s,
// about 300 of them for a freeze at 5 s, and later frames only repeat the pose. After chiudi the
// film stands still under the black.
void RegiaSigla::passo(double dt) {
    if (m_chiusa) return;
    const int c = ++m_fotogrammi;
    if (!m_ferma) {
        if (c <= 12) return;  // the scene and the view settle first
        if (m_conta) {
            if (c == 13) {
                m_orologio.start();
                m_inizioConta = 0;
            } else if (c % 120 == 0) {
                const double ora = double(m_orologio.nsecsElapsed()) / 1e9;
                // The rate is the mean since frame 13, not that of the last 120 frames.
                std::fprintf(stderr, "SIGLA t=%.1f fotogrammi/s=%.1f\n", m_t, (c - 13) / (ora - m_inizioConta));
            }
        }
        // A late frame slows the film instead of making it jump: after a stall of 0.5 s the clock
        // moves by 0.033 s.
        avanza(std::min(dt, 1.0 / 30));
        if (m_salta && m_t >= *m_salta) chiudi();
        return;
    }
    if (c == 10) {
        while (m_t < *m_ferma) avanza(1.0 / 60);
    } else if (c > 10) {
        avanza(0);
    }
}

int RegiaSigla::pallaDaFilmare(const Mondo& mondo) {
    const double mx = Tavolo::mx() - 0.16, my = Tavolo::my() - 0.16;
    std::optional<int> primo, dentroVicino, otto;
    double distanza = 0;
    for (const Palla& p : mondo.palle) {
        if (p.numero == 0 || p.inBuca) continue;
        if (!primo) primo = p.numero;
        const bool dentro = std::abs(p.p.x) < mx && std::abs(p.p.y) < my;
        if (!dentro) continue;
        if (p.numero == 8) otto = 8;
        const double d = std::sqrt(p.p.x * p.p.x + p.p.y * p.p.y);
        if (!dentroVicino || d < distanza) {
            dentroVicino = p.numero;
            distanza = d;
        }
    }
    return otto ? *otto : dentroVicino ? *dentroVicino : primo ? *primo : 0;
}

// One step of the film: moves the clock, lets it choose the shot, runs the physics where the shot
// needs it, then publishes the camera and the overlays. The one-time events are latched by flags,
// since a step rarely lands on their exact moment.
void RegiaSigla::avanza(double dt) {
    m_t += dt;
    const double R = Costanti::R;
    const V2 testa = Tavolo::puntoTesta(), piede = Tavolo::puntoPiede();
    double px, py, pz, mx, my, mz, campo = 40;

    if (m_t < SG[1]) {
        // The approach over the rack.
        const double s = liscio(m_t / 4.3);
        px = piede.x + 1.05 - 0.77 * s;
        py = 0.3 - 0.15 * s;
        pz = 1.0 - 0.56 * s;
        mx = piede.x + 0.06;
        my = R;
        mz = 0;
    } else if (m_t < SG[2]) {
        // The break, behind the cue ball.
        const double w = m_t - SG[1];
        if (!m_colpito) {
            // Two periods of 0.72 s swing the cue's distance between 0.1 and 0.24, the practice
            // strokes; the last thrust brings it to 0 at 1.55, the moment of the strike.
            const double h = w < 1.46 ? 0.1 + 0.07 * (1 - std::cos(2 * M_PI * w / 0.72))
                                      : 0.24 * std::max(0.0, (1.55 - w) / 0.09);
            m_scena->mostraStecca(bianca(), DIR, h, 0.1);
            if (w >= COLPO) {
                m_colpito = true;
                m_mondo.colpisci(-0.06, 1.1, 0, 0.3);
                m_scena->effettoColpo(bianca(), -0.06, 1);
                m_scossa = 0.34;
                suonaRumori();
            }
        }
        if (m_colpito) {
            if (w > 1.93 && !m_steccaVia) {
                m_steccaVia = true;
                m_scena->nascondiStecca();
            }
            // Notes when the first object ball is seen moving; m_urto is negative until then. The
            // slow motion counts from this moment.
            if (m_urto < 0)
                for (const Palla& p : m_mondo.palle)
                    if (p.numero != 0 && (p.v.x != 0 || p.v.y != 0)) {
                        m_urto = w;
                        break;
                    }
            double g = 1;
            if (m_urto >= 0) {
                const double d = w - m_urto;
                // The world runs at 0.22 of real speed for 0.55 s after the impact, then eases
                // back to full speed over half a second: at d = 0.8 the factor is 0.22 + 0.78 ·
                // 0.5 = 0.61.
                g = d < 0.55 ? 0.22 : 0.22 + 0.78 * liscio((d - 0.55) * 2);
            }
            m_mondo.avanza(g * dt, m_esito);
            // The break is the first ball-to-ball noise stronger than 2.5. It must be looked for
            // before suonaRumori, which empties the list. A strength of 5.25 gives L = 0.5, and
            // from 8 upwards L stays 1.
            if (!m_spaccata)
                for (const Rumore& r : m_mondo.rumori)
                    if (r.tipo == TipoRumore::palle && r.forza > 2.5) {
                        m_spaccata = true;
                        const double L = std::clamp((r.forza - 2.5) / 5.5, 0.0, 1.0);
                        m_scena->effettoSpaccata(r.punto, L);
                        m_scossa = 0.34;
                        if (m_suoni) m_suoni->suona("spaccata", 0.4 + 0.4 * L, 1);
                        break;
                    }
            m_scena->aggiorna(m_mondo, g * dt);
            suonaRumori();
        }
        // The camera waits 0.25 s after the strike, then rises and moves forward over 2.6 s of
        // real time, whatever the slow motion does.
        const double I = liscio((w - 1.55 - 0.25) / 2.6);
        px = testa.x - 1 + 0.5 * I;
        py = 0.36 + 0.44 * I;
        pz = 0.16 - 0.16 * I;
        mx = 0.5 * I - 0.2;
        my = R;
        mz = 0;
    } else {
        // The close-up, circling one ball.
        if (!m_scelta) {
            // Chosen once, at the first step of the close-up, and stopped there so that the camera
            // circles a ball at rest. The other balls keep rolling and may still touch it, so its
            // position is read again at each step.
            m_scelta = pallaDaFilmare(m_mondo);
            m_scena->nascondiStecca();
            if (const std::optional<int> i = m_mondo.indice(*m_scelta); i && *m_scelta != 0) {
                Palla& p = m_mondo.palle[size_t(*i)];
                p.v = {0, 0};
                p.w = {0, 0};
                p.wz = 0;
                m_scena->giraNumero(*m_scelta, QVector3D(0.13374941f, 0.2f, 0.4817791f));
            } else if (i) {
                Palla& p = m_mondo.palle[size_t(*i)];
                p.v = {0, 0};
                p.w = {0, 0};
                p.wz = 0;
            }
        }
        m_mondo.avanza(dt, m_esito);
        m_scena->aggiorna(m_mondo, dt);
        // The close-up plays no table noises, but the list still has to be emptied, as the world
        // goes on recording.
        m_mondo.rumori.clear();
        V2 p{0, 0};
        if (const std::optional<int> i = m_mondo.indice(*m_scelta); i && !m_mondo.palle[size_t(*i)].inBuca)
            p = m_mondo.palle[size_t(*i)].p;
        // In 4.2 s the circle narrows from 0.62 to 0.40 while the angle goes from 0.9 to 1.65
        // radians. The table's y runs against the scene's z, hence the minus signs below.
        const double s = liscio((m_t - SG[2]) / 4.2);
        const double r = 0.62 - 0.22 * s, a = 0.9 + 0.75 * s;
        px = p.x + r * std::cos(a);
        py = 0.26 - 0.07 * s;
        pz = -p.y + r * std::sin(a);
        mx = p.x;
        my = R + 0.055 * s;
        mz = -p.y;
        campo = 36;
    }

    // The camera shake after the strike and the break, on the real clock.
    if (m_scossa > 0) {
        // k fades from 1 to 0 and e is the time since the jolt: with 0.17 s left, k is 0.5 and the
        // sideways swing at most 0.002. The break sets m_scossa afresh, which restarts the shake.
        const double k = m_scossa / 0.34, e = 0.34 - m_scossa;
        px += 0.004 * k * std::sin(96 * e);
        py += 0.003 * k * std::cos(77 * e);
        m_scossa = std::max(0.0, m_scossa - dt);
    }
    const QVector3D occhio{float(px), float(py), float(pz)}, mira{float(mx), float(my), float(mz)};
    // A Qt Quick 3D camera looks along its negative z axis, so the direction given is from the
    // target back to the eye.
    const QQuaternion giro = QQuaternion::fromDirection(occhio - mira, QVector3D(0, 1, 0));
    if (occhio != m_occhio || giro != m_giroOcchio || std::abs(campo - m_campo) > 0.01) {
        m_occhio = occhio;
        m_mira = mira;
        m_giroOcchio = giro;
        if (std::abs(campo - m_campo) > 0.01) m_campo = campo;
        emit occhioChanged();
    }

    // The overlays.
    const double t = m_t;
    // The veil lifts over the first 1.3 s and closes around the cuts at 4.3 and 9.6. The 1.15
    // keeps it fully black for 0.075 s on either side, which hides the jump of the camera; it is
    // gone 0.575 s away from the cut.
    double velo = std::max({std::max(0.0, 1 - t / 1.3), 1.15 - 2 * std::abs(t - 4.3), 1.15 - 2 * std::abs(t - 9.6)});
    // The final fade is complete at 14.5, just before the film closes itself at 14.6.
    if (t > 13.9) velo = std::max(velo, (t - 13.9) / 0.6);
    pubblicaVelo(std::clamp(velo, 0.0, 1.0));
    pubblica(m_cinema, t > 0.05 && t < 9.8, &RegiaSigla::cinemaChanged);
    pubblica(m_presenta, t > 0.7 && t < 3.4, &RegiaSigla::presentaChanged);
    pubblica(m_titolo, t > 10.5, &RegiaSigla::titoloChanged);
    if (t > 10.5 && !m_jingle) {
        m_jingle = true;
        if (!m_ferma && m_suoni) m_suoni->suona("livello", 0.7, 1);
    }
    if (t >= SG[3] && !m_ferma) chiudi();
}

// Plays the noises of the last step, strongest first, and empties the list even when nothing is
// played: old noises would otherwise sound again at the next step.
void RegiaSigla::suonaRumori() {
    if (!m_ferma && m_suoni) {
        std::vector<Rumore> ordinati = m_mondo.rumori;
        std::stable_sort(ordinati.begin(), ordinati.end(), [](const Rumore& a, const Rumore& b) { return a.forza > b.forza; });
        for (const Rumore& r : ordinati) m_suoni->suona(r);
    }
    m_mondo.rumori.clear();
}

// Closes in stages: black at once, then after 320 ms the table's showcase state and the exit flag,
// and 550 ms later the end. The preference is written at the start, so a skipped intro counts as
// played. Both timers are bound to the director and do not fire once it is destroyed.
void RegiaSigla::chiudi() {
    if (m_chiusa) return;
    m_chiusa = true;
    if (!qEnvironmentVariableIsSet("PV_PROVA") && m_preferenze)
        m_preferenze->scrivi(QString::fromLatin1(chiavePreferenza), QByteArrayLiteral("true"));
    pubblica(m_nero, true, &RegiaSigla::neroChanged);
    QTimer::singleShot(int(320 * m_scalaAttese), this, [this] {
        pubblica(m_sfondo, false, &RegiaSigla::sfondoChanged);
        m_scena->nascondiStecca();
        m_scena->togliEffetti();
        if (m_vetrina) m_vetrina();
        pubblica(m_esce, true, &RegiaSigla::esceChanged);
        QTimer::singleShot(int(550 * m_scalaAttese), this, [this] {
            // The end closure may let the director go: it runs last.
            emit finita();
            // The closure is moved into a local variable so that it survives if it destroys the
            // director and its members.
            if (auto fine = std::move(m_fine)) fine();
        });
    });
}
