// The computer's turn: the search off the main thread on copies, its hand-back, and
// the cue turning to the chosen shot and loading its power.
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Gioco.h"
#include "V2.h"

void Gioco::fermaRicerca() { m_arresto.request_stop(); }

void Gioco::pensaComputer() {
    Partita copia = m_partita;
    const Bravura bravura(m_impostazioni.livelloComputer);
    const Generatore generatore = m_casuale;
    m_casuale.prossimo();  // so the controller's later draws never repeat the search's
    m_tempoFase = 0;

    // Each search gets its own number and stop token: a result is applied only while
    // its number is the latest, and a replaced match stops its search early.
    m_arresto.request_stop();
    m_arresto = std::stop_source();
    const std::stop_token arresto = m_arresto.get_token();
    const quint64 numero = ++m_ricerche;
    m_inizioRicerca.start();

    std::erase_if(m_lavori, [](const QFuture<void>& l) { return l.isFinished(); });
    m_lavori.push_back(QtConcurrent::run(
        [this, ricerca = m_ricerca, copia = std::move(copia), bravura, gen = generatore, arresto, numero]() mutable {
            auto colpo = ricerca(copia, bravura, gen, arresto);
            if (!colpo) return;
            // The destructor waits for this task, so `this` outlives the posting.
            QMetaObject::invokeMethod(
                this, [this, numero, c = *colpo] { ricevi(numero, c); }, Qt::QueuedConnection);
        }));
}

void Gioco::ricevi(quint64 numero, Colpo colpo) {
    if (numero != m_ricerche) return;  // a search of a replaced match or an older turn
    // The computer thinks at least the minimum, counted from the start of its search.
    const double resto = m_pensieroMinimo - static_cast<double>(m_inizioRicerca.elapsed()) / 1000.0;
    if (resto > 0) {
        QTimer::singleShot(static_cast<int>(std::ceil(resto * 1000)), Qt::PreciseTimer, this,
                           [this, numero, colpo] {
                               if (numero == m_ricerche) computerHaScelto(colpo);
                           });
        return;
    }
    computerHaScelto(colpo);
}

void Gioco::computerHaScelto(const Colpo& colpo) {
    if (m_fase != Fase::computerPensa) return;
    if (colpo.posizioneBianca) {
        m_partita.mettiBianca(*colpo.posizioneBianca);
        m_scena->aggiorna(m_partita.mondo, 0);
        pubblicaPartita();
    }
    m_colpoComputer = colpo;
    m_direzionePartenza = m_direzione;
    m_tempoFase = 0;
    setFase(Fase::computerMira);
}

void Gioco::passoComputerMira() {
    if (!m_colpoComputer) return;
    const Colpo c = *m_colpoComputer;
    const double t = m_tempoFase;
    if (t < 0.8) {
        // Eased turn the shorter way round.
        const double s = std::clamp(t / 0.8, 0.0, 1.0);
        const double e = (3 - 2 * s) * s * s;
        const double delta = avvolgi(c.direzione - m_direzionePartenza);
        setDirezione(m_direzionePartenza + delta * e);
        mostraMira();
    } else if (t < 1.5) {
        setDirezione(c.direzione);
        setLato(c.lato);
        setAlto(c.alto);
        if (m_partita.bucaChiamata != c.buca) {
            m_partita.bucaChiamata = c.buca;
            pubblicaPartita();
        }
        const double s = std::clamp((t - 0.8) / 0.7, 0.0, 1.0);
        setPotenza(c.forza * (3 - 2 * s) * s * s);
        mostraMira();
    } else {
        setPotenza(c.forza);
        // Aimed and loaded, the computer strikes only once the pause is over: a match
        // does not go on behind the pause menu.
        if (m_inPausa) return;
        m_tempoFase = 0;
        setFase(Fase::tiro);
    }
}
