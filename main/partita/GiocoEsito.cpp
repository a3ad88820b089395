// The end of a shot: judged by the rules or scored by time attack, with its messages,
// flashes, counters and run; the end of time attack; the self-test's forced results.
#include <QLocale>
#include <cmath>

#include "Gioco.h"
#include "Tavolo.h"

namespace {
// Decoded from UTF-8 before lowering, so accented letters are lowered too.
QString minuscolo(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toLower(); }
// A count grouped the Italian way, in the singular for one: "1 punto", "1.200 punti".
QString conta(int64_t n, const char* uno, const char* molti) {
    // Built on the first call and reused by every later one.
    static const QLocale italiano(QLocale::Italian, QLocale::Italy);
    // Only exactly 1 takes the singular; 0 takes the plural, as in "0 secondi".
    return italiano.toString(static_cast<qlonglong>(n)) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? uno : molti);
}
}  // namespace

// Time attack is scored apart. Otherwise m_partita judges m_esito, and the shot leads on to the
// next turn, to the celebration or straight to consegna.
void Gioco::colpoFinito() {
    m_scena->nascondiStecca();
    if (m_impostazioni.modo == Modo::corsa) {
        colpoFinitoCorsa();
        return;
    }

    // Read before valuta, which can pass the turn: the cambio case below already takes
    // m_partita.turno as the next player.
    const int tiratore = m_partita.turno;
    const bool spaccata = m_partita.spaccata;
    const Risultato r = m_partita.valuta(m_esito);
    m_scena->aggiorna(m_partita.mondo, 0);

    int n = 0;
    // Balls count only when the shooter plays on or wins. After a foul or a change of turn n stays
    // 0, whatever went in.
    if (r.tipo == Risultato::Tipo::continua ||
        (r.tipo == Risultato::Tipo::vince && r.vincitore == tiratore)) {
        // Read after valuta, so a group given by this very shot already applies: with two balls of
        // that group and one of the other potted, n is 2. With no group yet, every ball that
        // comune accepts counts.
        const auto gruppo = m_partita.gruppi[tiratore & 1];
        for (const Imbucata& i : m_esito.imbucate)
            if (m_partita.comune(i.palla) && (!gruppo || gruppo::contiene(*gruppo, i.palla))) ++n;
    }

    // Human shots only. A foul still adds to colpi, and m_potenza still holds a value here because
    // iniziaTurno sets it back to 0 only later.
    if (m_colpoUmano) {
        m_conteggi.colpi += 1;
        m_conteggi.palle += n;
        if (n >= 2) m_conteggi.doppiette += 1;
        if (spaccata && n >= 1) m_conteggi.spaccateConPalla += 1;
        if (m_potenza > 0.9) m_conteggi.colpiForti += 1;
    }

    if (r.tipo == Risultato::Tipo::continua && n >= 1) {
        m_serie += 1;
        if (m_colpoUmano) m_conteggi.serieMassima = std::max<int64_t>(m_conteggi.serieMassima, m_serie);
        // The run grows by one a shot, so each flash comes at most once per run; 4, 6 and anything
        // above 7 pass silently.
        if (m_serie == 3 || m_serie == 5 || m_serie == 7) {
            lampeggia(QStringLiteral("SERIE ×") + QString::number(m_serie));
            suona("stella", 0.5);
        }
    } else {
        m_serie = 0;
    }

    const auto& nomi = m_impostazioni.nomi;
    switch (r.tipo) {
        case Risultato::Tipo::fallo:
            if (m_partita.specialita == Specialita::palla9 && r.quale == Fallo::primaSbagliata)
                avvisa(QStringLiteral("Fallo: si tocca per prima la palla più bassa"));
            else
                avvisa(QStringLiteral("Fallo: ") + minuscolo(fallo::raw(r.quale)));
            suona("boing", 0.8);
            break;
        case Risultato::Tipo::vince: {
            const int w = r.vincitore;
            setVincitore(w);
            avvisa(QString::fromStdString(m_partita.ultimoMessaggio));
            // Winner 1 is the computer unless two people play, so only its win goes without a
            // celebration and is handed on at once.
            const bool festa = w == 0 || m_impostazioni.modo == Modo::dueGiocatori;
            m_suoni->fine(festa);
            pubblicaPartita();
            if (festa) {
                m_scena->festaVittoria();
                m_tempoFase = 0;
                setFase(Fase::festeggia);
            } else {
                consegna(w);
            }
            // No new turn may start after a win, so the common ending below is skipped.
            return;
        }
        case Risultato::Tipo::continua: {
            const std::string& um = m_partita.ultimoMessaggio;
            const int t = m_partita.turno & 1;
            // rfind from position 0 tests only the start of the text. Such a message is replaced
            // by one that names the player or the computer.
            if (!um.empty() && um.rfind("Hai", 0) == 0 && m_partita.gruppi[0] && m_partita.gruppi[1]) {
                if (m_impostazioni.modo == Modo::computer && t == 1)
                    avvisa(QStringLiteral("Il computer ha le ") + minuscolo(gruppo::nome(*m_partita.gruppi[1])));
                else
                    avvisa(nomi[t] + QStringLiteral(": ") + minuscolo(gruppo::nome(*m_partita.gruppi[t])));
            }
            break;
        }
        case Risultato::Tipo::cambio:
            avvisa(QStringLiteral("Tocca a ") + m_impostazioni.aChiTocca(m_partita.turno));
            break;
    }

    // Cleared only after the switch, where `um` still refers to it, so a group message cannot be
    // announced again after a later shot.
    m_partita.ultimoMessaggio.clear();
    m_scena->aggiorna(m_partita.mondo, 0);
    pubblicaPartita();
    iniziaTurno();
}

// The rules' valuta is not called here, so this method counts the balls and resets the match flags
// itself.
void Gioco::colpoFinitoCorsa() {
    int64_t n = 0;
    bool bianca = false;
    for (const Imbucata& i : m_esito.imbucate) {
        if (i.palla == 0)
            bianca = true;
        else
            ++n;
    }
    const Corsa::Esito e = m_corsaViva.colpo(n, bianca);
    m_partita.spaccata = false;
    m_partita.soloZonaTesta = false;
    m_partita.pallaInMano = false;

    if (!bianca) {
        if (n > 0) {
            // The seconds are cut, not rounded: a gain of 7.9 is shown as 7.
            avvisa(QStringLiteral("+") + conta(e.punti, "punto", "punti") + QStringLiteral(" · +") +
                   conta(static_cast<int64_t>(std::trunc(e.secondi)), "secondo", "secondi"));
        }
        if (m_corsaViva.serie > 1) {
            // The flash stops at ×5: a run of 7 still shows ×5.
            lampeggia(QStringLiteral("×") + QString::number(std::min<int64_t>(m_corsaViva.serie, 5)));
            suona("stella", 0.5);
        }
    } else {
        m_partita.mettiBianca(Tavolo::puntoTesta());
        // Set after the reset above, so that iniziaTurno opens the placement phase instead of
        // aiming.
        m_partita.pallaInMano = true;
        avvisa(QStringLiteral("Bianca in buca: −") +
               conta(static_cast<int64_t>(Corsa::penaleBianca), "secondo", "secondi"));
        suona("boing", 0.8);
    }

    bool pulito = true;
    for (const Palla& p : m_partita.mondo.palle)
        if (p.numero != 0 && !p.inBuca) pulito = false;
    // The new rack's seed comes from the match's own generator. Replacing m_partita also drops its
    // world, so noise recording must be switched on again, and a cue ball potted with the last
    // ball is no longer in hand from the lines above.
    if (pulito) {
        m_corsaViva.tavoli += 1;
        const uint64_t seme = m_casuale.prossimo();
        m_partita = Partita(seme, Specialita::palla8);
        m_partita.mondo.registraRumori = true;
        m_scena->preparaPalle(m_partita.mondo);
        fiamma(QStringLiteral("TAVOLO PULITO!"));
    }

    // Views read a published copy, so it is set only once the score and the table count are both
    // up to date.
    setCorsa(m_corsaViva);
    m_scena->aggiorna(m_partita.mondo, 0);
    m_orologio->mostra(m_corsaViva.tempo, Corsa::tempoIniziale);
    pubblicaPartita();
    if (m_corsaViva.finita())
        fineCorsa();
    else
        iniziaTurno();
}

// Time attack has a single player, so the winner is 0 whatever the score, and the match is handed
// on without the celebration phase.
void Gioco::fineCorsa() {
    m_orologio->setAttivo(false);
    setCorsa(m_corsaViva);
    m_scena->nascondiGuida();
    m_scena->nascondiStecca();
    m_scena->nascondiManoBianca();
    setVincitore(0);
    avvisa(QStringLiteral("Tempo scaduto!"));
    m_suoni->fine(true);
    consegna(0);
}

// Takes the same steps as a celebrated win in colpoFinito, but judges no shot and leaves the
// counters alone.
void Gioco::provaVittoria() {
    setVincitore(0);
    m_suoni->fine(true);
    m_scena->festaVittoria();
    m_tempoFase = 0;
    setFase(Fase::festeggia);
}

// Mirrors a win by the computer: no celebration phase, straight to consegna.
void Gioco::provaSconfitta() {
    setVincitore(1);
    m_suoni->fine(false);
    consegna(1);
}
