// Starting every kind of match, settling it when it ends, leaving it, and collecting a
// finished tournament.
#include "Applicazione.h"

#include <algorithm>

#include "EventoSpeciale.h"
#include "Numeri.h"
#include "Testi.h"

// The range is tested on the full 64-bit value before it is narrowed to int, so a huge index
// cannot wrap round into one that looks valid.
int Applicazione::temaValido(int64_t indice) {
    // A theme the table does not have falls back to the first.
    return indice >= 0 && indice < Negozio::numeroPanni ? static_cast<int>(indice) : 0;
}

// Fills in only what comes from the profile: the cue's figures and colours, the names, the face
// and the level. The methods that start a match take this as a base and then set what their kind
// of match needs; a field set in neither place keeps the default of Impostazioni.
Impostazioni Applicazione::impostazioniBase() const {
    Impostazioni i;
    const Stecca& s = m_profilo.stecca();
    i.lunghezzaGuida = s.lunghezzaGuida();
    i.moltForza = s.moltForza();
    i.moltEffetto = s.moltEffetto();
    i.coloriStecca.assign(s.colori.begin(), s.colori.end());
    // Index 0 is the owner of the profile and index 1 the opponent. Most starters replace only
    // index 1, while giocaInDue replaces both.
    i.nomi = {QString::fromStdString(m_profilo.nome), QStringLiteral("Computer")};
    i.voltoProfilo = QString::fromStdString(m_profilo.volto().id);
    i.livelloProfilo = static_cast<int>(m_profilo.livelloGiocatore());
    return i;
}

// Last step shared by the methods that start a new kind of match. The level and the kind are set
// before the match begins because partitaFinita, abbandona and rigioca choose their path from
// them. Passing no level matters as much as passing one: a career level left over from before
// would make a quick match settle as a career match.
void Applicazione::avviaPartita(Impostazioni impostazioni, TipoPartita tipo, std::optional<int64_t> livello) {
    impostaLivelloInCorso(livello);
    impostaTipoPartita(tipo);
    impostaResoconto(std::nullopt);
    impostaSchermo(Schermo::partita);
    m_gioco->nuovaPartita(std::move(impostazioni));
}

// The stake is paid at the start, not at the end, so leaving the match halfway does not give it
// back. The checks come first, so a level that is locked or out of range costs nothing.
void Applicazione::giocaCarriera(qint64 livello) {
    if (livello < 0 || livello >= Carriera::totaleLivelli || !m_profilo.sbloccato(livello)) return;
    const Sala& sala = Carriera::sala(livello);
    const bool pagato = suCopia([&](Profilo& p) { return p.pagaPosta(livello); });
    if (!pagato) {
        impostaAvviso(QStringLiteral("Ti servono ") + Testi::conta(sala.posta, QStringLiteral("moneta"), QStringLiteral("monete")) +
                      QStringLiteral(" per giocare in questa sala. Gira la ruota o gioca nelle sale precedenti."));
        // Refused before avviaPartita, so the screen, the report and the kind of the last match
        // stay as they were.
        return;
    }
    Impostazioni i = impostazioniBase();
    i.livelloComputer = Carriera::bravura(livello);
    i.nomi[1] = QString::fromStdString(Carriera::avversario(livello));
    // A cloth chosen by the player wins over the one of the room; temaValido then catches an index
    // outside the table.
    i.tema = temaValido(m_profilo.pannoScelto.value_or(sala.tema));
    i.sala = QString::fromStdString(sala.nome);
    // The match carries the room's prize here, not the stake that was just paid.
    i.posta = static_cast<int>(sala.premio);
    avviaPartita(std::move(i), TipoPartita::carriera, livello);
}

void Applicazione::giocaVeloce(double livello, const QString& nomeDifficolta, Specialita specialita) {
    Impostazioni i = impostazioniBase();
    i.specialita = specialita;
    i.livelloComputer = livello;
    i.nomi[1] = QStringLiteral("Computer · ") + nomeDifficolta;
    i.tema = temaValido(m_profilo.pannoScelto.value_or(0));
    i.sala = specialita == Specialita::palla9 ? QStringLiteral("Partita veloce · Palla 9") : QStringLiteral("Partita veloce");
    // The same 25 coins that partitaFinita credits for a quick win, so the two numbers have to
    // change together.
    i.posta = 25;
    avviaPartita(std::move(i), TipoPartita::veloce, std::nullopt);
}

// The mode set here is what makes partitaFinita leave the profile untouched: two people on one
// device earn no coins, experience or statistics.
void Applicazione::giocaInDue(Specialita specialita) {
    Impostazioni i = impostazioniBase();
    i.specialita = specialita;
    i.modo = Modo::dueGiocatori;
    i.nomi = {QStringLiteral("Giocatore 1"), QStringLiteral("Giocatore 2")};
    i.tema = temaValido(m_profilo.pannoScelto.value_or(0));
    i.sala = specialita == Specialita::palla9 ? QStringLiteral("Due giocatori · Palla 9") : QStringLiteral("Due giocatori");
    i.posta = 0;
    avviaPartita(std::move(i), TipoPartita::due, std::nullopt);
}

// Entry by name: the id is looked up in the table of tournaments and an unknown one is ignored
// without a notice.
void Applicazione::iscriviTorneo(const QString& id, bool palla9) {
    const auto& tipi = TipoTorneo::tutti();
    const auto it = std::find_if(tipi.begin(), tipi.end(), [&](const TipoTorneo& t) { return t.id == id.toStdString(); });
    if (it == tipi.end()) return;
    iscriviTorneo(*it, palla9 ? Specialita::palla9 : Specialita::palla8);
}

void Applicazione::iscriviTorneo(const TipoTorneo& tipo, Specialita specialita) {
    // One tournament at a time: a new entry would otherwise overwrite the bracket still being
    // played.
    if (m_profilo.torneo) return;
    const QString nome = QString::fromStdString(tipo.nome);
    // The level is checked before the fee, so a player who lacks both is told about the level
    // first.
    if (m_profilo.livelloGiocatore() < tipo.livello) {
        impostaAvviso(QStringLiteral("«") + nome + QStringLiteral("» si apre al livello ") + QString::number(tipo.livello) +
                      QStringLiteral(". Gioca in carriera per salire di livello."));
        return;
    }
    // The entry is tried on a copy that replaces the profile only when iscrivi succeeds, so a
    // refused entry leaves no trace of itself in the profile.
    Profilo copia = m_profilo;
    if (copia.iscrivi(tipo, specialita, m_casuale)) {
        impostaProfilo(std::move(copia));
        suona("moneta", 0.7);
    } else {
        impostaAvviso(QStringLiteral("Ti servono ") + Testi::numero(tipo.quota) + QStringLiteral(" monete per iscriverti a «") +
                      nome + QStringLiteral("»."));
    }
}

void Applicazione::giocaTorneo() {
    if (!m_profilo.torneo) return;
    // This reference points into m_profilo, so everything needed from it is read before the
    // suCopia further down, which may replace the profile underneath it.
    const Torneo& t = *m_profilo.torneo;
    const auto avversario = t.avversario();
    if (!avversario) return;
    // A negative opponent turns into a huge number in this conversion; the test that follows
    // rejects it before k is used as an index.
    const auto k = static_cast<size_t>(*avversario);
    // An opponent the bracket does not list cannot be played.
    if (*avversario < 0 || k >= t.nomi.size() || k >= t.bravure.size() || t.turno() >= 3) return;
    const TipoTorneo& tipo = t.definizione();
    Impostazioni i = impostazioniBase();
    i.specialita = t.specialita;
    i.livelloComputer = t.bravure[k];
    i.nomi[1] = QString::fromStdString(t.nomi[k]);
    i.tema = temaValido(m_profilo.pannoScelto.value_or(tipo.tema));
    i.sala = QString::fromStdString(tipo.nome) + QStringLiteral(" · ") +
             QString::fromStdString(Torneo::nomiTurni()[static_cast<size_t>(t.turno())]);
    i.posta = static_cast<int>(tipo.premio);
    i.tempoTiro = tipo.tempoTiro;
    // Marked before the match begins, so a match never finished counts as lost.
    suCopia([](Profilo& p) { p.torneo->inCorso = true; });
    avviaPartita(std::move(i), TipoPartita::torneo, std::nullopt);
}

// The event of the moment decides the rules. The base is an ordinary match against the computer
// worth 50 coins, and the switch changes only what the event's rule asks for.
void Applicazione::giocaEvento() {
    // The time is read once, so the refreshed profile and the event looked up belong to the same
    // instant even when a period changes right now.
    const Data adesso = ora();
    suCopia([&](Profilo& p) { p.aggiornaEvento(adesso); });
    const auto attivo = EventoSpeciale::attivo(adesso);
    // Remembered for partitaFinita, which hands it to segnaEvento with the time of the end: a
    // match that runs past a change of period is still reported under the one it began in.
    m_periodoEvento = attivo.periodo;
    Impostazioni i = impostazioniBase();
    i.tema = temaValido(m_profilo.pannoScelto.value_or(0));
    i.sala = QString::fromStdString(attivo.evento.nome);
    i.nomi[1] = QStringLiteral("Computer");
    // The opponent follows the player's career but stays between 0.2 and 0.85: a skill of 0.95
    // becomes 0.85, one of 0.05 becomes 0.2.
    i.livelloComputer = std::min(0.85, std::max(0.2, Carriera::bravura(m_profilo.livelloSbloccato())));
    // Equal to the 50 coins partitaFinita pays for winning an event match.
    i.posta = 50;
    switch (attivo.evento.regola) {
    case EventoSpeciale::Regola::senzaGuida: i.senzaGuida = true; break;
    case EventoSpeciale::Regola::lampo: i.tempoTiro = 10; break;
    case EventoSpeciale::Regola::notte9: i.specialita = Specialita::palla9; break;
    // A run is paid by its points in partitaFinita, so the fixed prize is cleared.
    case EventoSpeciale::Regola::corsa:
        i.modo = Modo::corsa;
        i.posta = 0;
        i.tempoTiro = 0;
        break;
    }
    avviaPartita(std::move(i), TipoPartita::evento, std::nullopt);
}

// Chooses by the kind of the last match. A tournament round cannot be repeated, so the player goes
// back to the tournaments screen. Events, career levels and two-player matches go through their
// own starters; what remains is the quick match, restarted from its own settings.
void Applicazione::rigioca() {
    if (m_tipoPartita == TipoPartita::torneo) {
        impostaResoconto(std::nullopt);
        impostaSchermo(Schermo::tornei);
        return;
    }
    if (m_tipoPartita == TipoPartita::evento) return giocaEvento();
    // Going through giocaCarriera means the stake is paid again; when the coins are short the
    // notice appears and the old report stays on screen.
    if (m_livelloInCorso) return giocaCarriera(*m_livelloInCorso);
    const Impostazioni& attuali = m_gioco->impostazioni();
    if (attuali.modo == Modo::dueGiocatori) return giocaInDue(attuali.specialita);
    // A real copy, since nuovaPartita may overwrite the settings that attuali refers to.
    Impostazioni i = attuali;
    // Without a new seed the rematch would carry the seed of the match just played.
    i.seme = semeDiSistema();
    impostaResoconto(std::nullopt);
    m_gioco->nuovaPartita(std::move(i));
}

Schermo Applicazione::dopoPartita() const {
    switch (m_tipoPartita) {
    case TipoPartita::carriera: return Schermo::carriera;
    case TipoPartita::veloce:
    case TipoPartita::due: return Schermo::home;
    case TipoPartita::torneo: return Schermo::tornei;
    case TipoPartita::evento: return Schermo::eventi;
    }
    // Reached only by a value outside the enumeration; each listed kind has already returned.
    return Schermo::home;
}

// Settles a finished match in the profile and builds its report. The branches are tried in order:
// tournament, event, career level, a match not against the computer, and last the quick match.
// Each one updates the profile first and then compares the player's level with the one read
// beforehand, so the order of these reads must be kept.
void Applicazione::partitaFinita(int vincitore, const Partita& partita) {
    const bool vinta = vincitore == 0;
    const Impostazioni& imp = m_gioco->impostazioni();
    // Automatic play and matches without a computer opponent stay out of the statistics. This flag
    // holds back only registra: coins and experience are settled regardless of it.
    const bool contaStatistiche = imp.modo == Modo::computer && !imp.automatico;
    const int64_t falli = partita.falli[0];
    const int64_t colpi = partita.colpi[0];
    const Conteggi conteggi = m_gioco->conteggi();
    const Data adesso = ora();
    Profilo::Resoconto r;

    if (m_tipoPartita == TipoPartita::torneo) {
        // Read before the profile changes; read later, it would already include the new experience
        // and no rise in level would show.
        const int64_t prima = m_profilo.livelloGiocatore();
        Profilo p = m_profilo;
        const int64_t esperienza = p.partitaTorneo(vinta, m_casuale);
        if (contaStatistiche) p.registra(conteggi, vinta, falli, 0, adesso);
        impostaProfilo(std::move(p));
        r.vinta = vinta;
        r.esperienza = esperienza;
        r.livelloSalito = m_profilo.livelloGiocatore() > prima;
    } else if (m_tipoPartita == TipoPartita::evento) {
        const int64_t prima = m_profilo.livelloGiocatore();
        Profilo p = m_profilo;
        int64_t esperienza = 0, monete = 0;
        if (imp.modo == Modo::corsa) {
            const int64_t punti = m_gioco->corsa() ? m_gioco->corsa()->punti : 0;
            // Whole-number division drops the remainder: 410 points give 16 + 10 = 26 experience
            // and 102 coins. A run with no points still earns 10 experience.
            esperienza = punti / 25 + 10;
            monete = punti / 4;
            p.segnaEvento(false, punti, m_periodoEvento, adesso);
        } else {
            if (vinta) {
                numeri::aggiungi(p.vinte, 1);
                // Only a win is marked for the event. A lost match adds to the losses and gives 8
                // experience, but segnaEvento is not called.
                p.segnaEvento(true, std::nullopt, m_periodoEvento, adesso);
                esperienza = 30;
                monete = 50;
            } else {
                numeri::aggiungi(p.perse, 1);
                esperienza = 8;
            }
            if (contaStatistiche) p.registra(conteggi, vinta, falli, 0, adesso);
        }
        p.guadagna(monete);
        numeri::aggiungi(p.esperienza, esperienza);
        impostaProfilo(std::move(p));
        // A run has no opponent to lose to, so its report counts as won whatever the points.
        r.vinta = imp.modo == Modo::corsa ? true : vinta;
        r.monete = monete;
        r.esperienza = esperienza;
        r.livelloSalito = m_profilo.livelloGiocatore() > prima;
    } else if (m_livelloInCorso) {
        // fineCarriera has to come before registra, because the stars it awards are one of the
        // figures registra takes.
        r = suCopia([&](Profilo& p) { return p.fineCarriera(*m_livelloInCorso, vinta, falli, colpi); });
        // Read after fineCarriera, so the comparison below catches only a level gained through
        // registra. It can set livelloSalito but does not clear it, which keeps a rise that
        // fineCarriera has already reported.
        const int64_t prima = m_profilo.livelloGiocatore();
        if (contaStatistiche) suCopia([&](Profilo& p) { p.registra(conteggi, vinta, falli, r.stelle, adesso); });
        if (m_profilo.livelloGiocatore() > prima) r.livelloSalito = true;
    } else if (imp.modo != Modo::computer) {
        r.vinta = true;
    } else {
        const int64_t prima = m_profilo.livelloGiocatore();
        int64_t esperienza = 0;
        if (vinta) {
            suCopia([](Profilo& p) { p.guadagna(25); });
            suCopia([](Profilo& p) { numeri::aggiungi(p.vinte, 1); });
            suCopia([](Profilo& p) { numeri::aggiungi(p.vittorieDiFila, 1); });
            esperienza = 30;
        } else {
            suCopia([](Profilo& p) { numeri::aggiungi(p.perse, 1); });
            suCopia([](Profilo& p) { p.vittorieDiFila = 0; });
            esperienza = 8;
        }
        suCopia([&](Profilo& p) { numeri::aggiungi(p.esperienza, esperienza); });
        if (contaStatistiche) suCopia([&](Profilo& p) { p.registra(conteggi, vinta, falli, 0, adesso); });
        // The generator is asked only after a win, because the test stops at vinta; a lost match
        // leaves the random sequence where it was.
        if (vinta && m_casuale.uniforme() < 0.35) r.scrigno = TipoScrigno::legno;
        r.vinta = vinta;
        r.monete = vinta ? 25 : 0;
        r.esperienza = esperienza;
        r.livelloSalito = m_profilo.livelloGiocatore() > prima;
        // Taken from the updated profile, so it includes the win just added, or is 0 after a loss.
        r.fila = m_profilo.vittorieDiFila;
    }

    // The chest of a report waits in the profile until the end-of-match panel opens it.
    if (r.scrigno) suCopia([&](Profilo& p) { p.scrigniDaAprire.push_back(*r.scrigno); });
    // Published last, when the profile already holds everything the report tells, chest included.
    impostaResoconto(r);
}

void Applicazione::abbandona() {
    // A match left during its celebration is decided already: it is settled as it would
    // have been at the celebration's end (its coins, streak, chest, stars or tournament
    // round), and only then left.
    m_gioco->concludiFesta();
    // Read only after concludiFesta, which can bring the match to its end; read earlier, a match
    // already won could be settled a second time as a loss.
    const bool finita = m_gioco->fase() == Fase::fine;
    // A career match left halfway is closed as lost, with no fouls or shots. Quick and event
    // matches left halfway change nothing in the profile.
    if (m_livelloInCorso && !finita) suCopia([&](Profilo& p) { p.fineCarriera(*m_livelloInCorso, false, 0, 0); });
    if (m_tipoPartita == TipoPartita::torneo && !finita) suCopia([&](Profilo& p) { p.partitaTorneo(false, m_casuale); });
    impostaResoconto(std::nullopt);
    impostaSchermo(dopoPartita());
}

// Moves the chest from the report to the opening window. The report is put back without it, so a
// second call finds nothing and returns. The profile's queue is not touched here: partitaFinita
// has already placed the chest there, and apriScrigno takes it out.
void Applicazione::apriScrignoResoconto() {
    if (!m_resoconto || !m_resoconto->scrigno) return;
    const TipoScrigno tipo = *m_resoconto->scrigno;
    Profilo::Resoconto r = *m_resoconto;
    r.scrigno.reset();
    impostaResoconto(std::move(r));
    impostaScrignoDaAprire(tipo);
}

void Applicazione::chiudiTorneo() {
    // Closing the tournament and queuing its chest happen in one change of the profile, so there
    // is no moment at which the tournament is gone and the chest not yet recorded.
    const auto c = suCopia([](Profilo& p) {
        auto chiusura = p.chiudiTorneo();
        if (chiusura.scrigno) p.scrigniDaAprire.push_back(*chiusura.scrigno);
        return chiusura;
    });
    if (c.monete > 0) {
        impostaPremioMostrato(Premio::monete(c.monete));
        suona("pioggiamonete", 0.8);
    }
    if (c.scrigno) impostaScrignoDaAprire(*c.scrigno);
}
