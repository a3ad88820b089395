// Rewards outside a match, the shop's coin and diamond operations, the wheel, chests,
// missions, road, trophies and event milestones, and the sound preferences.
#include "Applicazione.h"

#include <algorithm>
#include <set>

#include "EventoSpeciale.h"
#include "Suoni.h"
#include "Testi.h"

namespace {
/// Takes one chest of kind `tipo` off the queue of chests to open, if one waits.
void togliDallaCoda(Profilo& p, TipoScrigno tipo) {
    // Only the first match is erased: with two chests of the same kind waiting, one stays in the
    // queue.
    const auto it = std::find(p.scrigniDaAprire.begin(), p.scrigniDaAprire.end(), tipo);
    if (it != p.scrigniDaAprire.end()) p.scrigniDaAprire.erase(it);
}

/// A chest prize waits in the profile's queue until the chest window opens it.
void accoda(Profilo& p, const std::optional<Premio>& premio) {
    // Prizes of other kinds, or no prize at all, leave the queue as it is.
    if (premio && premio->tipo == Premio::Tipo::scrigno) p.scrigniDaAprire.push_back(premio->tipoScrigno);
}
}  // namespace

// Brings missions and event up to date before the daily bonus is asked for, all with the same
// reading of the clock. The bonus panel and its sound appear only when premioGiornaliero returns
// an amount.
void Applicazione::controllaPremioGiorno() {
    const Data adesso = ora();
    suCopia([&](Profilo& p) { p.aggiornaMissioni(adesso); });
    // The event is refreshed only when its period differs from the stored one, which spares a
    // change of the profile on the other calls.
    if (EventoSpeciale::attivo(adesso).periodo != m_profilo.eventoPeriodo)
        suCopia([&](Profilo& p) { p.aggiornaEvento(adesso); });
    const auto monete = suCopia([&](Profilo& p) { return p.premioGiornaliero(adesso); });
    if (monete) {
        impostaPremioGiorno(*monete);
        suona("bonus", 0.8);
    }
}

// Entry by number: the position in tipoScrigno::tutti is checked here, and one outside the list is
// ignored.
void Applicazione::compraScrigno(int tipo) {
    if (tipo < 0 || tipo >= static_cast<int>(tipoScrigno::tutti.size())) return;
    compraScrigno(tipoScrigno::tutti[static_cast<size_t>(tipo)]);
}

void Applicazione::compraScrigno(TipoScrigno tipo) {
    // A chest is already waiting to be shown; a second purchase would take its place in
    // m_scrignoDaAprire.
    if (m_scrignoDaAprire) return;
    const auto prezzo = Negozio::prezzoScrigno(tipo);
    const bool pagato = suCopia([&](Profilo& p) {
        // Payment and queue change together, so a chest that has been paid for is already recorded
        // before its window opens.
        const bool ok = p.compraScrigno(tipo);
        if (ok) p.scrigniDaAprire.push_back(tipo);
        return ok;
    });
    if (pagato) {
        suona("moneta", 0.7);
        impostaScrignoDaAprire(tipo);
    } else {
        impostaAvviso(QStringLiteral("Non hai abbastanza ") +
                      (prezzo.diamanti ? QStringLiteral("diamanti") : QStringLiteral("monete")) + QStringLiteral(" per lo ") +
                      QString::fromStdString(std::string(tipoScrigno::nome(tipo))).toLower() + QStringLiteral("."));
    }
}

// Looks the pack up by its id in the shop's list; an id that is not there does nothing, not even a
// notice.
void Applicazione::compraPacco(qint64 id) {
    const auto& pacchi = Negozio::pacchiMonete();
    const auto it = std::find_if(pacchi.begin(), pacchi.end(), [&](const auto& p) { return p.id == id; });
    if (it != pacchi.end()) compraPacco(*it);
}

void Applicazione::compraPacco(const Negozio::PaccoMonete& pacco) {
    if (suCopia([&](Profilo& p) { return p.compraPacco(pacco); })) {
        suona("pioggiamonete", 0.8);
        impostaPremioMostrato(Premio::monete(pacco.monete));
    } else {
        impostaAvviso(QStringLiteral("Non hai abbastanza diamanti per ") + Testi::numero(pacco.monete) +
                      QStringLiteral(" monete."));
    }
}

void Applicazione::prendiRegaloNegozio() {
    const auto monete = suCopia([&](Profilo& p) { return p.prendiRegalo(ora(), m_casuale); });
    // No amount means no gift was given this time, so there is neither sound nor panel.
    if (!monete) return;
    suona("regalo", 0.8);
    impostaPremioMostrato(Premio::monete(*monete));
}

QVariantList Applicazione::apriScrigno(int tipo) {
    QVariantList lista;
    if (tipo < 0 || tipo >= static_cast<int>(tipoScrigno::tutti.size())) return lista;
    for (const auto& p : apriScrigno(tipoScrigno::tutti[static_cast<size_t>(tipo)])) lista.push_back(mappa(p));
    return lista;
}

// Draws all the prizes at once, credits them one by one, and then looks for a cue that the prizes
// have completed. A chest comes either from the profile's queue or, when m_scrignoComprato is set,
// from the count of bought chests; each is removed only from the place it came from.
std::vector<Premio> Applicazione::apriScrigno(TipoScrigno tipo) {
    bool comprato = false;
    if (m_scrignoComprato) {
        m_scrignoComprato = false;
        comprato = true;
        // Kept at zero or above, so a count that is already empty does not turn negative.
        suCopia([](Profilo& p) { p.scrigniInSospeso = std::max<int64_t>(0, p.scrigniInSospeso - 1); });
    }
    m_scrignoAperto = true;
    const std::vector<Premio> premi = m_profilo.apri(tipo, m_casuale);
    // The cues owned before any prize is credited. Taken later, the set would already contain the
    // new cue and the search below would find nothing.
    const std::set<std::string> prima(m_profilo.stecche.begin(), m_profilo.stecche.end());
    // The chest leaves the queue together with its first prize, so that it is neither
    // lost nor opened twice whenever the program stops.
    bool inCoda = !comprato;
    for (const auto& premio : premi) {
        suCopia([&](Profilo& p) {
            if (inCoda) togliDallaCoda(p, tipo);
            p.incassa(premio);
        });
        inCoda = false;
    }
    // With no prizes the loop above never ran and the chest is still in the queue, so it is
    // removed here. Otherwise inCoda is already false and only the opening is recorded.
    suCopia([&](Profilo& p) {
        if (inCoda) togliDallaCoda(p, tipo);
        p.registraScrigno(ora());
    });
    // A piece completes a cue when its id is in the profile's list now but was not before. Only
    // the first such cue is announced, even if the chest completed two.
    std::optional<std::string> montata;
    for (const auto& premio : premi) {
        if (premio.tipo != Premio::Tipo::pezzo || prima.count(premio.id)) continue;
        if (std::find(m_profilo.stecche.begin(), m_profilo.stecche.end(), premio.id) != m_profilo.stecche.end()) {
            montata = premio.id;
            break;
        }
    }
    // Set even when empty, which clears the cue announced by an earlier chest.
    impostaSteccaMontata(montata);
    return premi;
}

QVariant Applicazione::giraRuota() { return giro(false); }
QVariant Applicazione::giraRuotaMega() { return giro(true); }

// Takes one turn of the wheel, draws a slice and stores it in the profile, without crediting it:
// that is left to incassaRuota. An invalid QVariant tells the caller that no turn was available.
QVariant Applicazione::giro(bool mega) {
    // A slice still waiting from an earlier spin is credited before a new one is drawn.
    if (const auto sp = m_profilo.spicchioInSospeso) incassaRuota(sp->indice, sp->mega);
    const Data adesso = ora();
    std::optional<int64_t> indice;
    // Leaving the lambda early keeps indice empty and draws nothing from the generator, so a
    // refused spin does not move the random sequence.
    suCopia([&](Profilo& p) {
        if (!(mega ? p.prendiGiroMega() : p.prendiGiroRuota(adesso))) return;
        p.registraRuota(adesso);
        indice = mega ? Profilo::giraRuotaMega(m_casuale) : Profilo::giraRuota(m_casuale);
        // The slice is paid for: it waits in the profile until it is credited.
        p.spicchioInSospeso = Profilo::Spicchio{*indice, mega};
    });
    return indice ? QVariant(static_cast<qlonglong>(*indice)) : QVariant();
}

void Applicazione::incassaRuota(qint64 indice, bool mega) {
    // Only the slice the last spin drew, and only once.
    if (m_profilo.spicchioInSospeso != Profilo::Spicchio{indice, mega}) return;
    // The two wheels have separate tables and the same index means a different prize in each,
    // which is why the waiting slice stores mega beside the index.
    const Premio premio = (mega ? Profilo::spicchiMega() : Profilo::spicchiRuota())[static_cast<size_t>(indice)];
    // A chest is not credited here: it moves from the waiting slice to the queue in a single
    // change, and its prizes come when it is opened.
    if (premio.tipo == Premio::Tipo::scrigno) {
        suCopia([&](Profilo& p) {
            p.spicchioInSospeso.reset();
            p.scrigniDaAprire.push_back(premio.tipoScrigno);
        });
        impostaScrignoDaAprire(premio.tipoScrigno);
        return;
    }
    const std::set<std::string> prima(m_profilo.stecche.begin(), m_profilo.stecche.end());
    suCopia([&](Profilo& p) {
        p.spicchioInSospeso.reset();
        p.incassa(premio);
    });
    suona("moneta", 0.7);
    // The same before-and-after comparison as in apriScrigno: a piece that does not complete a cue
    // gets the coin sound and no panel.
    if (premio.tipo == Premio::Tipo::pezzo && !prima.count(premio.id) &&
        std::find(m_profilo.stecche.begin(), m_profilo.stecche.end(), premio.id) != m_profilo.stecche.end()) {
        impostaPremioMostrato(Premio::stecca(premio.id));
        suona("livello", 0.7);
    }
}

void Applicazione::ritiraMissione(const QString& id) {
    if (suCopia([&](Profilo& p) { return p.ritiraMissione(id.toStdString()); })) suona("tintinnio", 0.8);
}

void Applicazione::ritiraBonusMissioni() {
    // Claiming the bonus and queuing its chest are one change of the profile; the panel is closed
    // only if a chest was really given.
    const auto tipo = suCopia([](Profilo& p) {
        const auto t = p.ritiraBonusMissioni();
        if (t) p.scrigniDaAprire.push_back(*t);
        return t;
    });
    if (!tipo) return;
    impostaPannello(std::nullopt);
    impostaScrignoDaAprire(*tipo);
}

void Applicazione::ritiraStrada(qint64 livello) {
    // The claim and the queuing share one change, so when consegna opens the window a chest prize
    // is already in the profile.
    const auto premio = suCopia([&](Profilo& p) {
        const auto r = p.ritiraStrada(livello);
        accoda(p, r);
        return r;
    });
    if (premio) consegna(*premio);
}

void Applicazione::ritiraTrofeo(const QString& id) {
    const auto premio = suCopia([&](Profilo& p) {
        const auto r = p.ritiraTrofeo(id.toStdString());
        accoda(p, r);
        return r;
    });
    if (premio) consegna(*premio);
}

void Applicazione::ritiraEvento(qint64 indice) {
    // Works on a copy by hand: a refused claim returns before impostaProfilo and the current
    // profile stays as it was.
    Profilo p = m_profilo;
    const auto premio = p.ritiraEvento(indice, ora());
    if (!premio) return;
    accoda(p, premio);
    impostaProfilo(std::move(p));
    consegna(*premio);
}

// Only presents the prize, since the callers have already updated the profile. A chest closes the
// side panel and opens its own window; other prizes go to the prize panel.
void Applicazione::consegna(const Premio& premio) {
    if (premio.tipo == Premio::Tipo::scrigno) {
        impostaPannello(std::nullopt);
        impostaScrignoDaAprire(premio.tipoScrigno);
        return;
    }
    impostaPremioMostrato(premio);
    suona("tintinnio", 0.7);
}

int Applicazione::daRitirare() const {
    const int64_t n = m_profilo.missioniDaRitirare() + static_cast<int64_t>(m_profilo.premiStradaDaRitirare().size()) +
                      m_profilo.trofeiDaRitirare() + static_cast<int64_t>(m_profilo.traguardiEventoPronti(ora()).size());
    // The sum is made in 64 bits and capped at a million before the conversion, so it always fits
    // an int.
    return static_cast<int>(std::min<int64_t>(n, 1'000'000));
}

// ---- sound preferences ----------------------------------------------------------

void Applicazione::cambiaSuoni(bool v) {
    // The choice goes both to the profile, which remembers it, and to the running sound; with only
    // one of the two they would disagree. The switches below follow the same pattern.
    suCopia([&](Profilo& p) { p.suoni = v; });
    m_suoni->setAttivi(v);
}

void Applicazione::cambiaMusica(bool v) {
    suCopia([&](Profilo& p) { p.musica = v; });
    m_suoni->setMusicaAttiva(v);
}

void Applicazione::cambiaBrusio(bool v) {
    suCopia([&](Profilo& p) { p.brusio = v; });
    m_suoni->setBrusioAttivo(v);
}

// Picking a track also turns the music on, in the profile and in the player, so the choice is
// heard even if the music had been switched off.
void Applicazione::cambiaBrano(int brano) {
    suCopia([&](Profilo& p) { p.brano = brano; });
    suCopia([](Profilo& p) { p.musica = true; });
    m_suoni->setBrano(brano);
    m_suoni->setMusicaAttiva(true);
}
