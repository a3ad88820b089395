// Starting a match from its settings, and starting every turn.
#include <cstdlib>

#include "Ambiente.h"
#include "Gioco.h"

// Works in any phase. The settings are replaced first because all later steps read them, and
// iniziaTurno comes last because it needs the finished table and turn.
void Gioco::nuovaPartita(Impostazioni impostazioni) {
    // The replaced match's search is of no use any more.
    fermaRicerca();

    m_impostazioni = std::move(impostazioni);
    // Only the presence of the two variables counts, not their values. Without a usable PV_TEMPO
    // the limit becomes 0, which iniziaTurno takes as no shot clock.
    if (std::getenv("PV_PROVA") && !std::getenv("PV_TEMPO_VERO"))
        m_impostazioni.tempoTiro = Ambiente::numeroDa("PV_TEMPO").value_or(0);
    emit impostazioniChanged();

    // Seeded afresh, so the same settings repeat the same draws. The rack takes the seed directly
    // and does not depend on them.
    m_casuale = Generatore(m_impostazioni.seme);
    m_partita = Partita(m_impostazioni.seme, m_impostazioni.specialita);
    m_partita.mondo.registraRumori = true;

    if (m_impostazioni.modo == Modo::computer) {
        const double u = m_casuale.uniforme();
        // A draw of 0.73 gives the break to the computer (1), one of 0.2 to the human (0).
        m_partita.turno = u >= 0.5 ? 1 : 0;
    } else {
        m_partita.turno = 0;
    }

    m_scena->cambiaTema(m_impostazioni.tema);
    m_scena->coloraStecca(m_impostazioni.coloriStecca);
    m_scena->preparaPalle(m_partita.mondo);

    setVincitore(std::nullopt);
    m_conteggi = Conteggi{};
    m_serie = 0;
    setLato(0);
    setAlto(0);
    setPotenza(0);
    setDirezione(0);
    // Clears what the replaced match may have left running or published; time attack switches both
    // on again below.
    m_orologio->setAttivo(false);
    setCorsa(std::nullopt);

    QString testo;
    if (m_impostazioni.modo == Modo::corsa) {
        m_partita.turno = 0;
        m_corsaViva = Corsa();
        setCorsa(m_corsaViva);
        // A start time from the environment must be a finite number of seconds, not
        // below 0; anything else keeps the usual start.
        if (const auto t = Ambiente::numeroDa("PV_TEMPO"); t && *t >= 0) m_corsaViva.tempo = *t;
        m_orologio->mostra(m_corsaViva.tempo, Corsa::tempoIniziale);
        m_orologio->setAttivo(true);
        testo = QStringLiteral("Via! Imbuca più palle che puoi");
    } else {
        const int chi = m_partita.turno;
        if (m_impostazioni.modo == Modo::dueGiocatori || chi == 0)
            testo = QStringLiteral("Spacca ") + m_impostazioni.nomi[chi];
        else
            testo = QStringLiteral("Spacca il computer");
        if (m_impostazioni.specialita == Specialita::palla9) testo = QStringLiteral("Palla 9 · ") + testo;
    }
    pubblicaPartita();
    avvisa(testo);
    iniziaTurno();
}

// Power and spin start from zero each turn, while the aiming direction is kept. The turn then
// opens in placement, aiming or the computer's thinking.
void Gioco::iniziaTurno() {
    setPotenza(0);
    setLato(0);
    setAlto(0);

    const bool umano = turnoUmano();
    // Time attack keeps one clock running across turns, so it is left alone here. Otherwise the
    // full shot time is restored, and the clock runs only for a human with a limit above 0.
    if (m_impostazioni.modo != Modo::corsa) {
        m_tempoRimasto = m_impostazioni.tempoTiro;
        const bool corre = umano && m_impostazioni.tempoTiro > 0;
        m_orologio->setAttivo(corre);
        if (corre) m_orologio->mostra(m_tempoRimasto, m_impostazioni.tempoTiro);
    }

    if (umano) {
        // Every human turn after the break is announced, also a player shooting again.
        if (m_partita.colpi[0] + m_partita.colpi[1] > 0) suona("turno", 0.35);
        if (m_partita.pallaInMano) {
            setFase(Fase::pallaInMano);
            m_scena->nascondiGuida();
            m_scena->nascondiStecca();
        } else {
            setFase(Fase::mira);
            // Comes after the phase change, since aiming acts only in its own phase.
            mostraMira();
        }
    } else {
        // computerHaScelto drops a choice that arrives in any other phase. pensaComputer returns
        // at once, and the turn goes on when the search's result comes back.
        setFase(Fase::computerPensa);
        m_scena->nascondiGuida();
        pensaComputer();
    }
}
