/*
 * Turns the profile, a tournament bracket or a timed event into records of ready-made texts and
 * flags for the career screens. The functions take their sources by const reference and keep no
 * state between calls, so a record describes the moment it was built and must be asked for again
 * after a change. Small helpers at the top absorb missing entries, so the builders can ask about
 * levels and participants without checking ranges first. Times are passed in by the caller as
 * `ora`.
 */
#include "ContiCarriera.h"

#include <algorithm>
#include <cmath>

#include "Negozio.h"
#include "Partita.h"
#include "Testi.h"

namespace ContiCarriera {

namespace {

// Every number the player reads takes the Italian grouping ("12.000").
std::string cifre(int64_t n) { return Testi::numero(n).toStdString(); }

// A level outside the stored list counts as having no stars, so a short list reads as levels not
// yet won.
int64_t stelleDi(const Profilo& p, int64_t livello) {
    if (livello < 0 || static_cast<size_t>(livello) >= p.stelle.size()) return 0;
    return p.stelle[static_cast<size_t>(livello)];
}

bool contiene(const std::vector<int64_t>& v, int64_t x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// The static empty string gives the returned reference something lasting to point at when the
// index is out of range.
const std::string& nomeDi(const Torneo& t, int64_t i) {
    static const std::string vuoto;
    return i >= 0 && static_cast<size_t>(i) < t.nomi.size() ? t.nomi[static_cast<size_t>(i)] : vuoto;
}

// The winners of round r once it has been played, else empty.
std::vector<int64_t> risultati(const Torneo& t, int64_t r) {
    return r >= 0 && r < t.turno() ? t.turni[static_cast<size_t>(r)] : std::vector<int64_t>{};
}

}  // namespace

// ---- Career ----

Riga riga(const Profilo& p, int64_t livello) {
    // `gioca` needs a current level without stars, so a current level already won is still marked
    // `attuale` but not as the one to play. The ball number cycles from 1 to 15: level 14 gives
    // 15, level 15 gives 1 again.
    Riga r;
    r.aperto = p.sbloccato(livello);
    r.stelle = stelleDi(p, livello);
    r.capo = livello % Carriera::livelliPerSala == Carriera::livelliPerSala - 1;
    r.attuale = livello == p.livelloSbloccato();
    r.gioca = r.attuale && r.stelle == 0;
    r.pallina = livello % 15 + 1;
    r.avversario = Carriera::avversario(livello);
    return r;
}

Sala sala(const Profilo& p, int64_t indice) {
    // The leading `::` picks the game's own room definition, since plain `Sala` here is the record
    // being built.
    const ::Sala& s = Carriera::sale()[static_cast<size_t>(std::clamp<int64_t>(indice, 0, Carriera::numeroSale - 1))];
    const int64_t primo = indice * Carriera::livelliPerSala;
    Sala r;
    r.aperta = p.sbloccato(primo);
    // The current room is open while the first level of the following one is still locked.
    r.attuale = r.aperta && !p.sbloccato(primo + Carriera::livelliPerSala);
    for (int64_t l = primo; l < primo + Carriera::livelliPerSala; ++l) r.stelle += stelleDi(p, l);
    r.tema = s.tema;
    r.nome = s.nome;
    r.numero = "SALA " + cifre(indice + 1);
    r.posta = s.posta == 0 ? "Gratis" : cifre(s.posta);
    r.premio = cifre(s.premio);
    // `indice` counts from 0, so unshifted it is the displayed number of the room before: index 2
    // shows "SALA 3" and asks for "Vinci la sala 2".
    r.chiusa = "Vinci la sala " + cifre(indice);
    return r;
}

int64_t salaIniziale(const Profilo& p) { return p.livelloSbloccato() / Carriera::livelliPerSala; }

Eroe eroe(const Profilo& p) {
    Eroe e;
    e.livello = p.livelloSbloccato();
    e.sala = e.livello / Carriera::livelliPerSala;
    const ::Sala& s = Carriera::sale()[static_cast<size_t>(e.sala)];
    e.capo = e.livello % Carriera::livelliPerSala == Carriera::livelliPerSala - 1;
    e.completa = std::all_of(p.stelle.begin(), p.stelle.end(), [](int64_t x) { return x > 0; });
    // The room's last level gives gold wherever it is. Otherwise room indices 0 and 1 give wood, 2
    // to 5 silver, and 6 onwards gold.
    if (e.capo || e.sala >= 6)
        e.scrigno = TipoScrigno::oro;
    else
        e.scrigno = e.sala >= 2 ? TipoScrigno::argento : TipoScrigno::legno;
    if (e.capo) {
        // The cue is offered only on the room's last level, and only if the room has one the
        // player does not own yet. Otherwise `stecca` stays unset and the prize name below falls
        // back to the chest alone.
        const Stecca* st = Negozio::steccaDellaSala(e.sala);
        if (st && std::find(p.stecche.begin(), p.stecche.end(), st->id) == p.stecche.end()) e.stecca = st->id;
    }
    e.nomePremio = e.stecca ? "Scrigno e stecca " + Negozio::stecca(*e.stecca).nome : std::string(tipoScrigno::nome(e.scrigno));
    e.nomeSala = s.nome;
    e.conteggioSale = "SALA " + cifre(e.sala + 1) + " DI " + cifre(Carriera::numeroSale);
    e.rigaLivello = e.completa ? "Carriera completata: rigioca per le stelle"
                               : "Livello " + cifre(e.livello + 1) + " di " + cifre(Carriera::totaleLivelli);
    e.avversario = Carriera::avversario(e.livello);
    e.posta = s.posta == 0 ? QStringLiteral("Gratis") : Testi::numero(s.posta);
    e.premio = Testi::numero(s.premio);
    e.tema = s.tema;
    return e;
}

std::vector<Passo> passi(const Profilo& p, int64_t sala, int64_t attuale) {
    std::vector<Passo> v;
    for (int64_t i = 0; i < Carriera::livelliPerSala; ++i) {
        const int64_t l = sala * Carriera::livelliPerSala + i;
        // Stars are tested before the current level, so replaying a level already won keeps its
        // step shown as won.
        if (stelleDi(p, l) > 0)
            v.push_back(Passo::vinto);
        else
            v.push_back(l == attuale ? Passo::attuale : Passo::altro);
    }
    return v;
}

// ---- Tournaments ----

SchedaTorneo schedaTorneo(const Profilo& p, const TipoTorneo& tipo) {
    SchedaTorneo s;
    s.bloccata = p.livelloGiocatore() < tipo.livello;
    s.trofeo = tipoScrigno::raw(tipo.scrigno) + 1;
    s.quota = Testi::numero(tipo.quota);
    s.premio = Testi::numero(tipo.premio);
    s.secondo = Testi::numero(tipo.secondo);
    // Eight fees make the pool; a fee too large to multiply is shown as the largest sum.
    const int64_t monte = tipo.quota > INT64_MAX / 8 ? INT64_MAX : tipo.quota * 8;
    // `s.quota` must already be filled in, as its formatted text is reused here.
    s.aiuto = QStringLiteral("Montepremi: ") + Testi::numero(monte) + QStringLiteral(" monete (otto puntate da ") + s.quota +
              QStringLiteral(")");
    // The clamp comes before the cast because converting a double too large for the integer type
    // is undefined. Fractions are cut, not rounded: 29.9 shows as 29.
    s.tempo = cifre(static_cast<int64_t>(std::trunc(std::clamp(tipo.tempoTiro, 0.0, 1e9)))) + " secondi";
    s.scrigno = std::string(tipoScrigno::nome(tipo.scrigno));
    s.livello = "Dal livello " + cifre(tipo.livello);
    return s;
}

// Participant 0 is the player. The "(tu)" mark is left off when the name is already "Tu", which
// would say it twice.
std::string nome(const Torneo& t, int64_t i) {
    const std::string& n = nomeDi(t, i);
    if (i != 0 || n == "Tu") return n;
    return n + " (tu)";
}

// An unfinished bracket with no opponent for the player cannot go on. `azione` reaches its last
// case under the same condition.
bool bloccato(const Torneo& t) { return !t.finito() && !t.avversario(); }

std::vector<Incontro> incontri(const Torneo& t, int64_t r) {
    const std::vector<int64_t> chi = t.partecipanti(r);
    const std::vector<int64_t> vinti = risultati(t, r);
    const size_t quanti = r <= 0 ? 4 : (r == 1 ? 2 : 1);
    auto rigaDi = [&](size_t pos) {
        RigaTabellone g;
        if (pos >= chi.size()) return g;
        g.giocatore = chi[pos];
        g.vince = contiene(vinti, chi[pos]);
        // Nobody is marked as a loser until the round has results; before that both flags stay
        // false.
        g.perde = !vinti.empty() && !g.vince;
        return g;
    };
    std::vector<Incontro> v;
    // Match k takes places 2k and 2k + 1, so match 1 pairs places 2 and 3. The number of matches
    // depends on the round alone: with two semifinalists known, the first match is filled and the
    // second is still returned, empty.
    for (size_t k = 0; k < quanti; ++k) {
        Incontro m;
        // A match has its players only when both are known.
        if (2 * k + 1 < chi.size()) {
            m.sopra = rigaDi(2 * k);
            m.sotto = rigaDi(2 * k + 1);
            m.delGiocatore = chi[2 * k] == 0 && t.turno() == r && !t.finito();
        }
        v.push_back(m);
    }
    return v;
}

bool turnoAcceso(const Torneo& t, int64_t r) { return t.turno() == r && !t.finito(); }

// The order of the tests matters: victory and second place come before the general finished case,
// which would otherwise present them as an elimination. An opponent is looked for only once the
// bracket is known to be unfinished.
AzioneTabellone azione(const Torneo& t) {
    const TipoTorneo& tipo = t.definizione();
    if (t.vinto()) return {Azione::vinto, "Hai vinto il torneo!", "RITIRA " + Testi::numero(tipo.premio).toStdString() + " MONETE E LO SCRIGNO"};
    if (t.secondo())
        return {Azione::secondo, "Secondo posto: hai perso solo la finale", "RITIRA " + Testi::numero(tipo.secondo).toStdString() + " MONETE"};
    if (t.finito()) {
        // A last round that names nobody leaves the winner unknown: no name is made up.
        const auto v = t.vincitore();
        return {Azione::eliminato, v ? "Eliminato: il torneo l'ha vinto " + nomeDi(t, *v) : std::string("Eliminato"),
                "CHIUDI IL TABELLONE"};
    }
    if (const auto a = t.avversario()) {
        static const char* const pulsanti[3] = {"GIOCA I QUARTI", "GIOCA LA SEMIFINALE", "GIOCA LA FINALE"};
        // Clamped because it indexes the three button labels as well as the round names.
        const auto r = static_cast<size_t>(std::clamp<int64_t>(t.turno(), 0, 2));
        const int64_t secondi = static_cast<int64_t>(std::trunc(std::clamp(tipo.tempoTiro, 0.0, 1e9)));
        return {Azione::gioca,
                Torneo::nomiTurni()[r] + ": giochi contro " + nomeDi(t, *a) + " · " + cifre(secondi) + " secondi per tirare",
                pulsanti[r]};
    }
    // A bracket that can never end (the player out with rounds missing, or damaged) can
    // still be closed, so a new tournament can be entered.
    return {Azione::bloccato, "Questo torneo non può andare avanti", "CHIUDI IL TABELLONE"};
}

// ---- Timed events ----

std::string simbolo(EventoSpeciale::Regola r) {
    switch (r) {
    case EventoSpeciale::Regola::senzaGuida: return "eye.slash.fill";
    case EventoSpeciale::Regola::lampo: return "bolt.fill";
    case EventoSpeciale::Regola::notte9: return "moon.stars.fill";
    case EventoSpeciale::Regola::corsa: return "stopwatch.fill";
    }
    return "stopwatch.fill";
}

SchedaEvento schedaEvento(const Profilo& p, const EventoSpeciale::Attivo& a, Data ora) {
    SchedaEvento s;
    // Saved points and claimed prizes count only for the period they were earned in. With a
    // different period the card starts from zero and nothing claimed, while the all-time record is
    // shown regardless.
    const bool stesso = p.eventoPeriodo == a.periodo;
    s.corsa = a.evento.regola == EventoSpeciale::Regola::corsa;
    s.punti = stesso ? p.eventoPunti : 0;
    const std::vector<int64_t> ritirati = stesso ? p.eventoRitirati : std::vector<int64_t>{};
    s.fine = "Finisce tra " + EventoSpeciale::manca(a.fine, ora);
    if (s.corsa) {
        s.risultato = "Il tuo miglior punteggio: " + cifre(s.punti);
        s.sotto = "Record di sempre: " + cifre(p.recordCorsa);
    } else {
        s.risultato = s.punti == 1 ? "1 vittoria in questo evento" : cifre(s.punti) + " vittorie in questo evento";
        s.sotto = "Contro il computer · 50 monete a vittoria";
    }
    for (size_t i = 0; i < a.evento.traguardi.size(); ++i) {
        const auto& g = a.evento.traguardi[i];
        Traguardo t;
        t.obiettivo = s.corsa ? cifre(g.punti) + " punti" : (g.punti == 1 ? "1 vittoria" : cifre(g.punti) + " vittorie");
        t.raggiunto = s.punti >= g.punti;
        // The bar stays within 0 and 1, empty for points below 0 and full once reached.
        if (g.punti > 0)
            t.valore = std::clamp(static_cast<double>(s.punti) / static_cast<double>(g.punti), 0.0, 1.0);
        else
            t.valore = t.raggiunto ? 1 : 0;
        // Claimed prizes are stored by the goal's position in the list, so reordering an event's
        // goals would shift which ones read as claimed.
        t.ritirato = contiene(ritirati, static_cast<int64_t>(i));
        t.ritirabile = t.raggiunto && !t.ritirato;
        t.premio = g.premio;
        s.traguardi.push_back(t);
    }
    return s;
}

std::vector<Prossimo> calendario(const EventoSpeciale::Attivo& a, Data ora) {
    const auto& giro = EventoSpeciale::giro();
    const size_t n = giro.size();
    std::vector<Prossimo> v;
    if (n == 0) return v;
    const auto it = std::find(giro.begin(), giro.end(), a.evento);
    // An event not found in the rotation is treated as standing at its start, so the list then
    // begins with the second entry.
    const size_t posto = it == giro.end() ? 0 : static_cast<size_t>(it - giro.begin());
    for (size_t k = 1; k < n; ++k) {
        Prossimo t;
        // The index wraps round: from place 3 of 4, k = 1 gives place 0. Stopping before n leaves
        // the running event out.
        t.evento = giro[(posto + k) % n];
        // The next event starts exactly when the running one ends, hence k - 1; the one after it
        // starts `giorni` days later, at 86400 seconds a day.
        t.inizio = a.fine.piu(static_cast<double>(k - 1) * static_cast<double>(EventoSpeciale::giorni) * 86400.0);
        t.manca = "tra " + EventoSpeciale::manca(t.inizio, ora);
        v.push_back(std::move(t));
    }
    return v;
}

std::string etichettaCalendario() {
    return "I PROSSIMI EVENTI · UNO NUOVO OGNI " + cifre(EventoSpeciale::giorni) + " GIORNI";
}

// True when the profile's event data belongs to a period other than the one active at `ora`. The
// profile itself is left untouched.
bool eventoDaAggiornare(const Profilo& p, Data ora) { return EventoSpeciale::attivo(ora).periodo != p.eventoPeriodo; }

}  // namespace ContiCarriera
