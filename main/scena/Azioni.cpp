/*
 * Plays trees of actions as flat lists of timed steps. `esegui` flattens a tree into a run that
 * remembers the clock's present time, and `avanza` moves the clock and applies to each target the
 * steps that are due. Stopping only marks a run as dead; dead runs are erased at the end of
 * `avanza`, so a step may start or stop actions while the list is being walked. Targets are not
 * owned: one must stay valid for as long as a live run points to it.
 */
#include "Azioni.h"

#include <algorithm>

namespace {
// Every curve maps 0 to 0 and 1 to 1, so a step ends exactly on its goal. Halfway through,
// `entrata` gives 0.25, `uscita` 0.75 and the linear one 0.5.
double curva(Curva c, double t) {
    switch (c) {
    case Curva::entrata: return t * t;
    case Curva::uscita: return 1 - (1 - t) * (1 - t);
    default: return t;
    }
}
}  // namespace

Azione Azione::attesa(double s) { Azione a; a.tipo = Tipo::attesa; a.durata = s; return a; }
Azione Azione::muoviA(QVector3D p, double s) { Azione a; a.tipo = Tipo::muoviA; a.vettore = p; a.durata = s; return a; }
Azione Azione::muoviDi(QVector3D d, double s) { Azione a; a.tipo = Tipo::muoviDi; a.vettore = d; a.durata = s; return a; }
Azione Azione::scalaA(float k, double s) { Azione a; a.tipo = Tipo::scalaA; a.valore = k; a.durata = s; return a; }
Azione Azione::opacitaA(float o, double s) { Azione a; a.tipo = Tipo::opacitaA; a.valore = o; a.durata = s; return a; }
Azione Azione::giraDi(float r, double s) { Azione a; a.tipo = Tipo::giraDi; a.valore = r; a.durata = s; return a; }
// `f` receives elapsed seconds, not a fraction, and the curve has no effect on it.
Azione Azione::personalizzata(double s, std::function<void(double)> f) {
    Azione a; a.tipo = Tipo::personale; a.durata = s; a.personale = std::move(f); return a;
}
Azione Azione::esegui(std::function<void()> f) { Azione a; a.tipo = Tipo::blocco; a.blocco = std::move(f); return a; }
Azione Azione::rimuovi() { Azione a; a.tipo = Tipo::rimuovi; return a; }
Azione Azione::sequenza(std::vector<Azione> f) { Azione a; a.tipo = Tipo::sequenza; a.figli = std::move(f); return a; }
Azione Azione::gruppo(std::vector<Azione> f) { Azione a; a.tipo = Tipo::gruppo; a.figli = std::move(f); return a; }
// Returns a changed copy. Only single steps use their curve: set on a sequence or a group, it does
// not reach the children.
Azione Azione::con(Curva c) const { Azione a = *this; a.curva = c; return a; }

// A sequence adds its children up and a group lasts as long as its longest: a wait of 0.5 followed
// by a group of 0.3 and 0.2 makes 0.8.
double Azione::totale() const {
    double t = 0;
    switch (tipo) {
    case Tipo::sequenza: for (const Azione& f : figli) t += f.totale(); return t;
    case Tipo::gruppo: for (const Azione& f : figli) t = std::max(t, f.totale()); return t;
    default: return durata;
    }
}

// Containers leave no step of their own, only start times: a wait of 0.5, a group of two moves
// lasting 0.3 and 0.2, then a block start at 0, 0.5, 0.5 and 0.8.
void Regista::appiattisci(const Azione& a, double inizio, std::vector<Passo>& out) {
    if (a.tipo == Azione::Tipo::sequenza) {
        double t = inizio;
        for (const Azione& f : a.figli) {
            appiattisci(f, t, out);
            t += f.totale();
        }
        return;
    }
    if (a.tipo == Azione::Tipo::gruppo) {
        for (const Azione& f : a.figli) appiattisci(f, inizio, out);
        return;
    }
    Passo p{a.tipo, inizio, a.durata, a.vettore, a.valore, a.curva, a.personale, a.blocco};
    out.push_back(std::move(p));
}

void Regista::esegui(Bersaglio* b, const Azione& a, const std::string& chiave, bool sostituisci) {
    if (!b) return;
    if (!chiave.empty() && sostituisci) ferma(b, chiave);
    auto c = std::make_unique<Corsa>();
    c->bersaglio = b;
    c->chiave = chiave;
    c->t0 = m_ora;
    appiattisci(a, 0, c->passi);
    // A group is flattened child by child, so starts can go backwards, as in 0, 1, 0, while
    // `avanza` stops at the first step not yet due. The stable sort keeps steps with equal starts
    // in the order they were written.
    std::stable_sort(c->passi.begin(), c->passi.end(), [](const Passo& x, const Passo& y) { return x.inizio < y.inizio; });
    m_corse.push_back(std::move(c));
}

void Regista::ferma(Bersaglio* b, const std::string& chiave) {
    // Nothing is erased here, since the caller may be a step running inside `avanza`. Until the
    // next erasure `attive` still counts the run, but `conta` does not.
    for (auto& c : m_corse)
        if (c->bersaglio == b && c->chiave == chiave) c->viva = false;
}

void Regista::fermaTutto(Bersaglio* b) {
    for (auto& c : m_corse)
        if (c->bersaglio == b) c->viva = false;
}

int Regista::conta(const Bersaglio* b, const std::string& chiave) const {
    int n = 0;
    for (const auto& c : m_corse)
        if (c->viva && c->bersaglio == b && c->chiave == chiave) ++n;
    return n;
}

void Regista::avanza(double dt) {
    m_ora += std::max(dt, 0.0);
    // Steps may start new actions (appended, run from this very moment) or stop others.
    for (size_t k = 0; k < m_corse.size(); ++k) {
        Corsa* c = m_corse[k].get();
        bool tutto = true;
        for (Passo& p : c->passi) {
            // Checked before every step, as the one before may have stopped this run or removed
            // its target.
            if (!c->viva || c->bersaglio->rimosso()) {
                c->viva = false;
                break;
            }
            if (p.finito) continue;
            // Counted from the planned start, so a late frame adds no delay: with steps at 0 and
            // 0.5, a frame at 0.6 completes the first and finds the second 0.1 in.
            const double locale = m_ora - c->t0 - p.inizio;
            if (locale < 0) {
                tutto = false;
                break;  // steps are ordered by start
            }
            Bersaglio* b = c->bersaglio;
            if (!p.iniziato) {
                // Starting values are read when the step begins, not when the action was launched,
                // so it continues from wherever earlier steps left the target.
                p.iniziato = true;
                p.da = b->posizioneAz();
                switch (p.tipo) {
                case Azione::Tipo::scalaA: p.daF = b->scalaAz(); break;
                case Azione::Tipo::opacitaA: p.daF = b->opacitaAz(); break;
                default: break;
                }
            }
            // A step without duration is complete at once, which also avoids dividing by zero.
            const double f = p.durata > 0 ? std::min(locale / p.durata, 1.0) : 1.0;
            const double e = curva(p.curva, f);
            switch (p.tipo) {
            case Azione::Tipo::attesa: break;
            case Azione::Tipo::muoviA: b->posizioneAz(p.da + (p.vettore - p.da) * float(e)); break;
            case Azione::Tipo::muoviDi:
                // Adds only the share gained since the last frame, so the move combines with
                // others on the same target: progress of 0.25 and then 0.6 adds 0.25 and 0.35 of
                // the vector.
                b->posizioneAz(b->posizioneAz() + p.vettore * float(e - p.fatto));
                p.fatto = e;
                break;
            case Azione::Tipo::scalaA: b->scalaAz(float(p.daF + (p.valore - p.daF) * e)); break;
            case Azione::Tipo::opacitaA: b->opacitaAz(float(p.daF + (p.valore - p.daF) * e)); break;
            case Azione::Tipo::giraDi:
                b->giroAz(float(b->giroAz() + p.valore * (e - p.fatto)));
                p.fatto = e;
                break;
            case Azione::Tipo::personale:
                // The time is capped, so the last call receives exactly the duration.
                if (p.personale) p.personale(std::min(locale, p.durata));
                break;
            case Azione::Tipo::blocco:
                if (p.blocco) {
                    auto f2 = p.blocco;  // the step may stop this very action
                    p.finito = true;
                    f2();
                }
                break;
            case Azione::Tipo::rimuovi: b->rimuoviAz(); break;
            default: break;
            }
            if (f >= 1.0) p.finito = true;
            else tutto = false;
            c = m_corse[k].get();
        }
        // Steps of a group may overlap, so the run ends only when no step is pending or under way.
        if (tutto) c->viva = false;
    }
    // A stopped run is dropped without asking its target anything.
    m_corse.erase(std::remove_if(m_corse.begin(), m_corse.end(),
                                 [](const std::unique_ptr<Corsa>& c) { return !c->viva || c->bersaglio->rimosso(); }),
                  m_corse.end());
}
