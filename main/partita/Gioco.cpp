// The controller's state, its frame step, the stroke, the balls' motion, the noises,
// the showcase and the one frame driver.
#include "Gioco.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>

#include "Tavolo.h"

// Turns the run into a map QML can read by key; the counts are widened to `qlonglong`, a type
// `QVariant` holds directly.
QVariantMap mappaCorsa(const Corsa& c) {
    return {{QStringLiteral("tempo"), c.tempo},
            {QStringLiteral("punti"), static_cast<qlonglong>(c.punti)},
            {QStringLiteral("palle"), static_cast<qlonglong>(c.palle)},
            {QStringLiteral("serie"), static_cast<qlonglong>(c.serie)},
            {QStringLiteral("tavoli"), static_cast<qlonglong>(c.tavoli)}};
}

Gioco::Gioco(std::unique_ptr<ScenaGioco> scena, std::unique_ptr<SuoniGioco> suoni, QObject* parent)
    : QObject(parent) {
    m_scena = scena ? std::move(scena) : std::make_unique<ScenaMuta>();
    m_orologio = new Orologio(this);
    m_suoni = suoni ? std::move(suoni) : std::make_unique<SuoniMuti>();
    m_ricerca = [](const Partita& p, const Bravura& b, Generatore& g, std::stop_token t) {
        return Computer::scegli(p, b, g, t);
    };
    m_partita = Partita(1, Specialita::palla8);
    m_scena->preparaPalle(m_partita.mondo);
    m_scena->rendiPrincipale();
    // The scene may outlive the controller behind an adapter: hold it weakly.
    QPointer<Gioco> io(this);
    m_scena->impostaAllaBuca([io](int) {
        if (io) io->suona("scintilla", 0.16);
    });
}

Gioco::~Gioco() {
    // Stop is requested before the wait, so that a search heeding its token can end early; the
    // wait keeps the jobs from outliving the members they may use.
    m_arresto.request_stop();
    for (auto& l : m_lavori) l.waitForFinished();
}

// ---- publishing ---------------------------------------------------------------

void Gioco::setFase(Fase f) {
    // Like the setters below, signals real changes only: setting the present value again emits
    // nothing, and the field already holds the new value when the signal goes out.
    if (f == m_fase) return;
    m_fase = f;
    emit faseChanged();
}

void Gioco::setPotenza(double v) {
    if (v == m_potenza) return;
    m_potenza = v;
    emit potenzaChanged();
}

void Gioco::setLato(double v) {
    if (v == m_lato) return;
    m_lato = v;
    emit latoChanged();
}

void Gioco::setAlto(double v) {
    if (v == m_alto) return;
    m_alto = v;
    emit altoChanged();
}

void Gioco::setDirezione(double v) {
    if (v == m_direzione) return;
    m_direzione = v;
    emit direzioneChanged();
}

void Gioco::setVincitore(std::optional<int> v) {
    if (v == m_vincitore) return;
    m_vincitore = v;
    emit vincitoreChanged();
}

void Gioco::setCorsa(std::optional<Corsa> c) {
    if (c == m_corsa) return;
    m_corsa = c;
    emit corsaChanged();
}

void Gioco::setInPausa(bool v) {
    if (v == m_inPausa) return;
    m_inPausa = v;
    emit inPausaChanged();
}

// Without a winner this is an invalid `QVariant`, which QML sees as undefined, so player 0 is not
// mistaken for "nobody".
QVariant Gioco::vincitoreQml() const { return m_vincitore ? QVariant(*m_vincitore) : QVariant(); }

QVariant Gioco::corsaQml() const { return m_corsa ? QVariant(mappaCorsa(*m_corsa)) : QVariant(); }

void Gioco::avvisa(const QString& testo) {
    // The text goes out before its counter, so a view that reacts to the counter finds the new
    // text. The counter grows even when the same text is sent twice, which makes the repeat
    // noticeable.
    m_messaggio = testo;
    emit messaggioChanged();
    ++m_messaggioID;
    emit messaggioIDChanged();
}

void Gioco::lampeggia(const QString& testo) {
    m_fiammata = testo;
    emit fiammataChanged();
    ++m_fiammataID;
    emit fiammataIDChanged();
}

void Gioco::fiamma(const QString& testo, const QString& suono) {
    lampeggia(testo);
    if (!suono.isEmpty()) m_suoni->suona(suono.toStdString(), 0.5, 1.0);
}

void Gioco::suona(const char* nome, double volume) { m_suoni->suona(std::string(nome), volume, 1.0); }

// ---- derived values -----------------------------------------------------------

V2 Gioco::bianca() const {
    // The cue ball is number 0, looked up by number because its place in `palle` is not fixed;
    // when it is missing a default point is returned.
    if (auto i = m_partita.mondo.indice(0)) return m_partita.mondo.palle[*i].p;
    return {};
}

bool Gioco::turnoUmano() const {
    // Automatic play leaves no human turn. Otherwise only turn 1 against the computer is not
    // human.
    if (m_impostazioni.automatico) return false;
    return !(m_impostazioni.modo == Modo::computer && m_partita.turno == 1);
}

// ---- the one frame driver -----------------------------------------------------

bool Gioco::agganciaPilota(QObject* pilota) {
    if (!pilota) return false;
    // One driver at a time: a second object is refused until the first lets go, while the present
    // driver may attach again and gets true without a new signal.
    if (m_pilota && m_pilota != pilota) return false;
    if (m_pilota != pilota) {
        m_pilota = pilota;
        emit pilotaChanged();
    }
    return true;
}

void Gioco::sganciaPilota(QObject* pilota) {
    if (!pilota || m_pilota != pilota) return;
    m_pilota = nullptr;
    emit pilotaChanged();
}

void Gioco::fotogrammaDi(QObject* pilota, double dt) {
    // Frames from an object that is not the attached driver are dropped; two views feeding the
    // same match would otherwise run its time twice as fast.
    if (pilota && m_pilota == pilota) fotogramma(dt);
}

// ---- the frame step -----------------------------------------------------------

void Gioco::fotogramma(double dt) {
    // A clock that stepped back, or a time that is not a number, runs nothing.
    if (!(dt > 0))
        dt = 0;
    else if (dt > 1.0 / 30)
        dt = 1.0 / 30;
    // The step is at most 1/30 s here, so a 0.2 s hitch slows the match instead of making it jump.
    // Phase time and the cue's fade advance even in pause, which holds back only the two clocks
    // below.
    m_tempoFase += dt;
    passoSfumatura(dt);

    if (!m_inPausa) {
        if (m_impostazioni.modo == Modo::corsa) {
            if (m_fase == Fase::mira || m_fase == Fase::pallaInMano || m_fase == Fase::tiro ||
                m_fase == Fase::movimento) {
                const double prima = m_corsaViva.tempo;
                m_corsaViva.scorre(dt);
                const double ora = m_corsaViva.tempo;
                m_orologio->mostra(ora, Corsa::tempoIniziale);
                // Ticks when the rounded-up second changes within the last ten: from 10.01 to 9.98
                // the ceiling goes from 11 to 10 and it sounds, from 9.98 to 9.95 it stays silent.
                if (ora > 0 && ora <= 10 && std::ceil(ora) != std::ceil(prima)) suona("tocco", 0.5);
                // A shot being struck or rolling is judged first; its judging ends the run.
                if (m_corsaViva.finita() && (m_fase == Fase::mira || m_fase == Fase::pallaInMano)) {
                    fineCorsa();
                    // Leaves before the phase step, which belongs to a run that has just been
                    // closed.
                    return;
                }
            }
        } else if (m_orologio->attivo() && (m_fase == Fase::mira || m_fase == Fase::pallaInMano)) {
            // The shot clock runs only while the player aims or places the cue ball, and ticks
            // like the run's clock but from five seconds down.
            const double prima = m_tempoRimasto;
            m_tempoRimasto -= dt;
            m_orologio->mostra(m_tempoRimasto, m_impostazioni.tempoTiro);
            if (m_tempoRimasto > 0 && m_tempoRimasto <= 5 && std::ceil(m_tempoRimasto) != std::ceil(prima))
                suona("tocco", 0.5);
            if (m_tempoRimasto <= 0) {
                tempoTiroScaduto();
                return;
            }
        }
    }

    switch (m_fase) {
        case Fase::tiro: passoTiro(); break;
        case Fase::movimento: passoMovimento(dt); break;
        case Fase::computerMira: passoComputerMira(); break;
        case Fase::festeggia:
            // The celebration lasts 1.7 s of phase time, then the result is handed over;
            // `concludiFesta` cuts it short.
            if (m_tempoFase > 1.7 && m_vincitore) consegna(*m_vincitore);
            break;
        case Fase::pallaInMano:
        case Fase::mira:
        case Fase::computerPensa:
        case Fase::fine: break;
    }
}

void Gioco::tempoTiroScaduto() {
    m_orologio->setAttivo(false);
    setPotenza(0);
    m_serie = 0;
    m_scena->nascondiGuida();
    m_scena->nascondiStecca();
    m_scena->nascondiManoBianca();
    // The rules handle the timeout before the message is built, because the message names the
    // player from `turno` as it stands afterwards.
    m_partita.tempoScaduto();
    m_partita.ultimoMessaggio.clear();
    avvisa(QStringLiteral("Tempo scaduto: tocca a ") + m_impostazioni.aChiTocca(m_partita.turno));
    suona("boing", 0.8);
    m_scena->aggiorna(m_partita.mondo, 0);
    pubblicaPartita();
    iniziaTurno();
}

void Gioco::concludiFesta() {
    if (m_fase == Fase::festeggia && m_vincitore) consegna(*m_vincitore);
}

void Gioco::consegna(int vincitore) {
    // The phase changes before the callback runs: a match started inside it keeps its own phase,
    // and a later frame or `concludiFesta` cannot deliver this result again.
    setFase(Fase::fine);
    if (!m_allaFine) return;
    // The callback may start the next match at once: hand it a copy of this one.
    const AllaFine f = m_allaFine;
    const Partita finale = m_partita;
    // Calls the local copy, so a callback that replaces `m_allaFine` does not destroy the function
    // being run.
    f(vincitore, finale);
}

// ---- stroke, strike and motion ------------------------------------------------

void Gioco::mostraSteccaA(V2 bianca, double direzione, double arretra) {
    // A cue shown again must not vanish under the fade of the previous shot.
    if (m_sfumatura) {
        m_sfumatura.reset();
        m_scena->opacitaStecca(1);
    }
    m_scena->mostraStecca(bianca, direzione, arretra, 0.1);
}

void Gioco::passoSfumatura(double dt) {
    if (!m_sfumatura) return;
    // The cue goes with its stroke: left standing where it struck, it looked stuck there
    // while the cue ball ran away from it.
    const double t = (*m_sfumatura += dt);
    // The optional holds the seconds since the strike and is empty when no fade runs. Opacity
    // falls in a straight line, 0.5 at half of `durataSfumatura`; at the end the cue is hidden
    // first and then made opaque again, ready for its next showing.
    if (t >= durataSfumatura) {
        m_sfumatura.reset();
        m_scena->nascondiStecca();
        m_scena->opacitaStecca(1);
    } else {
        m_scena->opacitaStecca(1 - t / durataSfumatura);
    }
}

void Gioco::passoTiro() {
    // The cue closes its draw-back over 0.07 s: at 0.035 s `k` is 0.5 and half of the distance
    // remains. At 1 it has reached the striking position and the shot starts in the same frame.
    const double k = std::min(m_tempoFase / 0.07, 1.0);
    mostraSteccaA(bianca(), m_direzione, arretramento(m_potenza) * (1 - k));
    if (k >= 1) tira();
}

void Gioco::tira() {
    m_scena->nascondiGuida();
    // The outcome and the noises of the previous shot are emptied before the strike, or its
    // pocketed balls and contacts would count for this one.
    m_esito = EsitoColpo{};
    m_partita.mondo.rumori.clear();
    const bool umano = turnoUmano();
    // The power and spin factors from the settings apply to human strokes only; other strokes pass
    // through unscaled.
    const double moltForza = umano ? m_impostazioni.moltForza : 1.0;
    const double moltEffetto = umano ? m_impostazioni.moltEffetto : 1.0;
    m_imbucateViste = 0;
    m_spaccataFatta = false;
    m_colpoUmano = umano && m_impostazioni.modo == Modo::computer;
    const V2 b = bianca();
    m_scena->effettoColpo(b, m_direzione, m_potenza);
    if (m_potenza > 0.9) m_scena->scossa(0.35);
    m_partita.mondo.colpisci(m_direzione, m_potenza * moltForza, m_lato * moltEffetto, m_alto * moltEffetto);
    suonaRumori();
    // The shot clock stops with the strike, while in a run the clock keeps going as the balls
    // roll.
    if (m_impostazioni.modo != Modo::corsa) m_orologio->setAttivo(false);
    setFase(Fase::movimento);
    m_sfumatura = 0.0;  // fade at once, then hide at full opacity
    pubblicaPartita();
}

void Gioco::passoMovimento(double dt) {
    // Moves the balls, adds to `m_esito` what the shot has done so far and tells whether all is at
    // rest. The noises it records are read by the loop below before `suonaRumori` reorders and
    // empties them.
    const bool fermo = m_partita.mondo.avanza(dt, m_esito);

    int scintille = 0;
    for (const Rumore& r : m_partita.mondo.rumori) {
        if (r.tipo != TipoRumore::palle) continue;
        if (m_partita.spaccata && !m_spaccataFatta) {
            // Only the first contact of the break counts, whatever its strength.
            m_spaccataFatta = true;
            if (r.forza > 2.5) {
                // Maps forces from 2.5 to 8 onto 0 to 1: a force of 5.25 gives 0.5 and volume 0.6,
                // without the shout, which needs a force above 5.8.
                const double f = std::clamp((r.forza - 2.5) / 5.5, 0.0, 1.0);
                m_scena->effettoSpaccata(r.punto, f);
                suona("spaccata", f * 0.4 + 0.4);
                if (f > 0.6) lampeggia(QStringLiteral("CHE SPACCATA!"));
            }
        } else if (scintille < 3 && r.forza > 2.8) {
            // Other contacts spark above 2.8, at full strength from 7.3 on, and at most three in a
            // frame.
            m_scena->scintillaUrto(r.punto, std::min((r.forza - 2.8) / 4.5, 1.0));
            ++scintille;
        }
    }

    // Counts afresh over the whole shot, not just this frame. `m_imbucateViste` keeps the highest
    // count seen, so each call is made once; going from 1 to 3 within a frame shouts only the
    // triple.
    int d = 0;
    for (const Imbucata& i : m_esito.imbucate)
        if (m_partita.comune(i.palla)) ++d;
    if (d > m_imbucateViste) {
        m_imbucateViste = d;
        if (d == 2)
            fiamma(QStringLiteral("DOPPIETTA!"));
        else if (d == 3)
            fiamma(QStringLiteral("TRIPLETTA!"));
        else if (d >= 4)
            fiamma(QStringLiteral("POKER!"));
    }

    suonaRumori();
    m_scena->aggiorna(m_partita.mondo, dt);
    pubblicaPartita();
    // Comes last, so the resting positions are drawn and published before the shot is judged.
    if (fermo) colpoFinito();
}

void Gioco::suonaRumori() {
    auto& r = m_partita.mondo.rumori;
    // Strongest first, equal strengths in recorded order. An insertion sort keeps it
    // stable without the buffer a library stable sort would allocate every frame.
    for (size_t i = 1; i < r.size(); ++i) {
        Rumore x = r[i];
        size_t j = i;
        // The strict comparison keeps equal strengths in order: forces 2, 5, 5 become 5, 5, 2 with
        // the two fives as recorded.
        for (; j > 0 && r[j - 1].forza < x.forza; --j) r[j] = r[j - 1];
        r[j] = x;
    }
    for (const Rumore& x : r) m_suoni->suona(x);
    // Emptied once played, so that the next frame neither repeats these noises nor takes them for
    // new contacts.
    r.clear();
}

// ---- the showcase -------------------------------------------------------------

void Gioco::vetrina() {
    fermaRicerca();
    // In this phase `fotogramma` has no step to run, so the showcase stays still.
    setFase(Fase::fine);
    m_colpoComputer.reset();
    m_scena->togliEffetti();
    Generatore g(semeDiSistema());
    // The rack is a local world given to the scene alone; `m_partita` keeps its own balls.
    const Mondo m = Mondo::rastrelliera(g);
    m_scena->preparaPalle(m);
    m_scena->nascondiGuida();
    m_scena->nascondiStecca();
    m_scena->nascondiManoBianca();
}
