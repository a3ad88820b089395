/*
 * Takes the wheel from rest through one spin to the credited prize. The application decides the
 * slice in gira, which turns it into a landing angle and schedules fine; fine pins the wheel to
 * that angle and records the win, and prendi credits it. In between, ridisegna derives angle and
 * speed from the start moment and the time it is given, so frames may come at any rate. m_inizio
 * and m_vinto hold the phase: both empty at rest, the first set during the spin, the second after
 * it. No method here clears the win, so a model spins once.
 */
#include "ModelloRuota.h"

#include <QRandomGenerator>
#include <QTimer>
#include <cmath>

#include "Applicazione.h"
#include "Ricompense.h"

ModelloRuota::ModelloRuota(QObject* parent) : QObject(parent) {
    // Clock and random source are called without a check, so a replacement must be callable; only
    // the sound output may stay empty.
    orologio = [] { return Data::adesso().secondi; };
    casuale = [] { return QRandomGenerator::system()->generate64(); };
    m_mega = qgetenv("PV_VAI") == "ruota-mega";
}

void ModelloRuota::impostaApp(QObject* app) {
    auto* a = qobject_cast<Applicazione*>(app);
    if (a == m_app) return;
    if (m_app) disconnect(m_app, nullptr, this, nullptr);
    m_app = a;
    // Relaying the profile's changes refreshes the button, price and status properties, which
    // depend on the profile as well as on the spin.
    if (m_app) connect(m_app, &Applicazione::profiloChanged, this, &ModelloRuota::statoChanged);
    emit appChanged();
    emit statoChanged();
}

QObject* ModelloRuota::appQml() const { return m_app.data(); }

double ModelloRuota::ora() const { return orologio(); }

void ModelloRuota::suona(const QString& nome, double volume) {
    if (suono) suono(nome, volume);
    else if (m_app) m_app->gioco()->suoni().suona(nome.toStdString(), volume, 1);
}

void ModelloRuota::dopo(double secondi, std::function<void()> azione) {
    // The model is the timer's context: a step still waiting when the window goes is dropped.
    QTimer::singleShot(static_cast<int>(std::lround(secondi * scala * 1000.0)), this, std::move(azione));
}

void ModelloRuota::avvia() {
    // The flag is set only once an application is present, so a call made too early can be
    // repeated.
    if (m_avviato || !m_app) return;
    m_avviato = true;
    // The hooks that change the profile act only in a self-test run, which saves nothing.
    if (qEnvironmentVariableIsSet("PV_PROVA") && qgetenv("PV_VAI") == "ruota-pagata") {
        Profilo p = m_app->profilo();
        p.ultimaRuota = m_app->ora();
        m_app->impostaProfilo(p);
        // The profile is read again so that the second store builds on whatever the first one
        // left.
        p = m_app->profilo();
        p.diamanti = 12;
        m_app->impostaProfilo(p);
    }
    if (qgetenv("PV_PROVA") == "ruota-gira") dopo(1.2, [this] { gira(); });
}

void ModelloRuota::gira() {
    if (m_inizio || m_vinto || !m_app) return;
    const QVariant k = m_mega ? m_app->giraRuotaMega() : m_app->giraRuota();
    // An invalid or null answer means no spin was granted; nothing has changed yet, so the wheel
    // simply stays at rest.
    if (!k.isValid() || k.isNull()) return;
    const int indice = k.toInt();
    // The eight prizes appear twice around sixteen segments of 22.5 degrees; this bit picks which
    // of the two copies stops at the pointer, without affecting the prize.
    const bool secondo = (casuale() >> 17) & 1;
    const int s = indice + (secondo ? 8 : 0);
    const double centro = s * 22.5 + 11.25;
    const double base = m_angolo - std::fmod(m_angolo, 360.0);
    m_da = m_angolo;
    constexpr uint64_t tetto = uint64_t{1} << 53;
    const uint64_t r = casuale() % (tetto + 1);
    // The jitter covers -8 to 8 degrees, both ends included. Half a segment is 11.25 degrees, so
    // the wheel stops at least 3.25 degrees from a boundary and cannot show a neighbouring prize.
    const double jitter = r == tetto ? 8.0 : static_cast<double>(r) * 0x1.0p-53 * 16.0 - 8.0;
    // Seven whole turns plus the turn that brings the segment's centre to the pointer. From angle
    // 0, prize 2 in its first copy has its centre at 56.25, giving 303.75 + 2520 = 2823.75 before
    // jitter.
    m_a = (360.0 - centro) + (base + 2520.0) + jitter;
    m_inizio = ora();
    // Without a previous segment, the first redraw only records where the wheel is and does not
    // tick.
    m_nPrec.reset();
    suona(QStringLiteral("giro"), 0.8);
    suona(QStringLiteral("soffio"), 0.35);
    emit statoChanged();
    dopo(tempoFine(), [this, indice] { fine(indice); });
    ridisegna(*m_inizio);
}

double ModelloRuota::tempoFine() const {
    // Solves the cubic ease-out for the moment when 0.4 degrees remain, sparing the viewer its
    // nearly still tail. A travel of 2823.75 degrees ends after about 4.74 of the 5 seconds. The
    // floor of 1 keeps the result positive for a tiny travel.
    return (1.0 - std::cbrt(0.4 / std::max(m_a - m_da, 1.0))) * durata;
}

double ModelloRuota::angoloAl(double t) const {
    if (!m_inizio) return m_angolo;
    const double p = std::min((t - *m_inizio) / durata, 1.0);
    const double e = 1.0 - std::pow(1.0 - p, 3);
    // During the first 8% of the spin (0.4 s) a half sine holds the wheel back by up to 6 degrees;
    // it is zero at both ends, so the angle has no jump.
    const double kick = p < 0.08 ? -6.0 * std::sin(M_PI * std::min(p / 0.08, 1.0)) : 0.0;
    return m_da + (m_a - m_da) * e + kick;
}

double ModelloRuota::velocita(double t) const {
    if (!m_inizio) return 0;
    const double p = std::min((t - *m_inizio) / durata, 1.0);
    // This is the derivative of the ease-out, leaving out the kick. A travel of 2823.75 degrees
    // starts at about 1694 degrees a second.
    return 3.0 * (m_a - m_da) * (1.0 - p) * (1.0 - p) / durata;
}

void ModelloRuota::ridisegna(double t) {
    const double theta = angoloAl(t);
    const auto n = static_cast<int64_t>(std::floor(theta / 22.5));
    // Several boundaries crossed between two frames make one tick. The sound has its own time
    // limit, so a silent tick still restarts the flash.
    if (m_nPrec && *m_nPrec != n && n != m_spicchioPrec) {
        m_spicchioPrec = static_cast<int>(n);
        m_ultimoTick = t;
        if (t - m_ultimoSuonoTic > 0.055) {
            m_ultimoSuonoTic = t;
            suona(QStringLiteral("clic"), velocita(t) > 500 ? 0.32 : 0.6);
        }
    }
    m_nPrec = n;
    m_istante = t;
    m_angoloMostrato = theta;
    // Blur reaches its cap of 4 at 1280 degrees a second.
    m_sfocatura = std::min(velocita(t) / 320.0, 4.0);
    // The flash is 1 at a tick and fades to about 0.3 after a tenth of a second; the far-past
    // initial tick makes it 0.
    m_lampo = std::exp(-12.0 * (t - m_ultimoTick));
    emit disegnoChanged();
}

void ModelloRuota::fine(int k) {
    if (!m_inizio) return;
    // The landing angle is stored before the start moment is cleared, because angoloAl returns
    // m_angolo from then on; the redraw below thus shows the exact stop with no blur.
    m_angolo = m_a;
    m_inizio.reset();
    m_vinto = k;
    suona(k < 6 ? QStringLiteral("vinciruota") : QStringLiteral("jackpot"), 0.85);
    emit statoChanged();
    ridisegna(ora());
    dopo(0.25, [this] {
        m_mostraPremio = true;
        emit statoChanged();
    });
}

void ModelloRuota::cambiaRuota() {
    if (!fermo()) return;
    m_angolo = 0;
    m_spicchioPrec = 0;
    m_mega = !m_mega;
    // Forgetting the previous segment keeps the jump back to angle 0 from sounding as a tick.
    m_nPrec.reset();
    emit statoChanged();
    ridisegna(ora());
}

void ModelloRuota::chiudi() {
    if (!fermo() || !m_app) return;
    m_app->impostaMostraRuota(false);
}

void ModelloRuota::prendi() {
    if (!m_vinto || !m_app) return;
    // Application, prize and wheel kind are copied to locals, and no member is read after the
    // close, so the credit still goes through if closing destroys this model.
    QPointer<Applicazione> app = m_app;
    const int k = *m_vinto;
    const bool mega = m_mega;
    // The window goes first; the slice drawn by the spin is credited after.
    app->impostaMostraRuota(false);
    if (app) app->incassaRuota(k, mega);
}

bool ModelloRuota::giroPossibile() const {
    if (!m_app) return false;
    const Profilo& p = m_app->profilo();
    return m_mega ? p.diamanti >= Profilo::prezzoRuotaMega : p.giroRuotaPossibile(m_app->ora());
}

bool ModelloRuota::prezzoMostrato() const {
    if (!fermo() || !m_app) return false;
    return m_mega || !m_app->profilo().ruotaDisponibile(m_app->ora());
}

int ModelloRuota::prezzo() const {
    return static_cast<int>(m_mega ? Profilo::prezzoRuotaMega : Profilo::prezzoGiroRuota);
}

QVariantMap ModelloRuota::riga(double t) const {
    QVariantMap r;
    // The order of the cases matters: a win or a running spin hides the offers, and the
    // application is tested before the profile is read. Only the cases with a paid spin carry a
    // price.
    if (m_vinto && !m_inizio) {
        r[QStringLiteral("caso")] = QStringLiteral("vinto");
        r[QStringLiteral("testo")] = QStringLiteral("Premio vinto!");
    } else if (m_inizio) {
        r[QStringLiteral("caso")] = QStringLiteral("gira");
        r[QStringLiteral("testo")] = QStringLiteral("Gira…");
    } else if (!m_app) {
        r[QStringLiteral("caso")] = QStringLiteral("gira");
        r[QStringLiteral("testo")] = QString();
    } else if (m_mega) {
        const bool poco = m_app->profilo().diamanti < Profilo::prezzoRuotaMega;
        r[QStringLiteral("caso")] = QStringLiteral("mega");
        r[QStringLiteral("testo")] = poco ? QStringLiteral("Per un giro servono") : QStringLiteral("Premi giganti: un giro");
        r[QStringLiteral("prezzo")] = static_cast<int>(Profilo::prezzoRuotaMega);
    } else if (m_app->profilo().ruotaDisponibile(m_app->ora())) {
        r[QStringLiteral("caso")] = QStringLiteral("gratis");
        r[QStringLiteral("testo")] = QStringLiteral("1 giro gratis: premi GIRA");
    } else {
        const bool poco = m_app->profilo().diamanti < Profilo::prezzoGiroRuota;
        r[QStringLiteral("caso")] = QStringLiteral("attesa");
        r[QStringLiteral("attesa")] = QStringLiteral("Giro gratis tra ") + attesa(t);
        r[QStringLiteral("testo")] = poco ? QStringLiteral("Per un altro giro servono") : QStringLiteral("Un altro giro");
        r[QStringLiteral("prezzo")] = static_cast<int>(Profilo::prezzoGiroRuota);
    }
    return r;
}

QVariantMap ModelloRuota::premio(int k) const {
    const auto& tabella = m_mega ? Profilo::spicchiMega() : Profilo::spicchiRuota();
    // The double remainder wraps any index onto the eight prizes: 9 gives 1 and -1 gives 7.
    return Applicazione::mappa(tabella[static_cast<size_t>(((k % 8) + 8) % 8)]);
}

QString ModelloRuota::attesa(double t) { return ricompense::attesa(Data{t}); }
