/*
 * Turns the state of a match into the values its screens show: help text, power readout, spin,
 * rail layout, clock looks, end-panel texts and buttons, and digit-roll positions. The functions
 * hold no state between calls, so a view may ask for them in whatever order it likes. The
 * end-panel functions read one shared Fine, and a line that has nothing to say comes back as
 * nullopt rather than as an empty text. The rolling digits take two steps: caselle pairs the old
 * and new characters, then rullo places each pair along the curve of uscitaMorbida.
 */
#include "ContiPartita.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Carriera.h"
#include "Testi.h"

namespace ContiPartita {

namespace {
// Sums of keyboard steps of 0.05 land a hair above or below the round value.
constexpr double rumore = 1e-9;
}  // namespace

bool pausaIniziale(const std::optional<QByteArray>& vai) { return vai && *vai == "menu-pausa"; }

QString aiuto(Fase fase, const QString& avversario) {
    switch (fase) {
    case Fase::pallaInMano: return QStringLiteral("Palla in mano: sposta la bianca e clicca per posarla");
    case Fase::mira:
        return QStringLiteral("Trascina sul tavolo per mirare (piano per i ritocchi fini). Poi tira giù la stecca "
                              "nella barra a sinistra e lascia per tirare");
    case Fase::computerPensa:
    case Fase::computerMira: return QStringLiteral("Gioca ") + avversario + QChar(0x2026);
    // The remaining phases have no help, so the line is an empty string.
    default: return {};
    }
}

int percentuale(double potenza) {
    // Converting NaN or an infinity to int is undefined, so such a power reads 0.
    if (!std::isfinite(potenza)) return 0;
    // 0.29 * 100 gives 28.999999999999996 in binary, which floor alone would show as 28; the added
    // noise makes it 29, while 0.295 still reads 29.
    return static_cast<int>(std::floor(potenza * 100 + rumore));
}

int tonoPotenza(double potenza) {
    // The limits move up by the same noise, so a sum of steps landing a hair above 0.8 stays gold
    // while the readout says 80.
    if (potenza > 0.8 + rumore) return 2;
    if (potenza > 0.01 + rumore) return 1;
    return 0;
}

bool potenzaAccesa(Fase fase) { return fase == Fase::mira || fase == Fase::computerMira || fase == Fase::tiro; }

QPointF effettoDa(QPointF puntatore) {
    // The middle of the 114 disc, 57.
    const double c = (10.0 + 104.0) / 2;
    // Full spin is reached at 41.6 from the centre, before the ball's edge at 52.
    const double r = 0.4 * 104;
    double x = (puntatore.x() - c) / r;
    // The sign flips because the pointer's y grows downwards while top spin is positive: a pointer
    // at (57, 15.4) gives (0, 1).
    double y = -(puntatore.y() - c) / r;
    const double d = std::sqrt(x * x + y * y);
    // Past the full-spin circle only the direction counts: a pointer at (140.2, 57) gives x = 2,
    // cut back to 1. Dividing both parts by the length keeps the angle, which clamping each one
    // separately would not.
    if (d > 1) {
        x /= d;
        y /= d;
    }
    return {x, y};
}

bool effettoModificabile(Fase fase) { return fase == Fase::mira || fase == Fase::pallaInMano; }

// Wider than effettoModificabile: while the computer is still thinking a reset is accepted
// although a drag is not.
bool effettoAzzerabile(Fase fase) { return fase != Fase::computerMira && fase != Fase::tiro; }

QList<int> ordineBinario(const QList<int>& ordine, const QList<int>& imbucate) {
    QList<int> nuovo;
    // The first pass keeps the order already shown and drops balls no longer potted; the second
    // appends the newcomers. With ordine {3, 1, 5} and imbucate {1, 2, 3} the result is {3, 1, 2}.
    // The checks on nuovo also remove duplicates.
    for (int n : ordine)
        if (imbucate.contains(n) && !nuovo.contains(n)) nuovo << n;
    for (int n : imbucate)
        if (!nuovo.contains(n)) nuovo << n;
    return nuovo;
}

double passoBinario(double altezza, int palle) {
    // An empty rail counts as one ball, and one ball has no gap to divide by, hence the separate
    // case below.
    const int n = std::max(palle, 1);
    const double s = n == 1 ? altezza - 36 : (altezza - 36) / (n - 1);
    // The step shrinks only when the balls would not fit: for a height of 400, 15 balls give 364 /
    // 14 = 26, while 10 balls would give about 40 and are held at 27.
    return std::min(s, 27.0);
}

QString testoAbbandona(bool carriera, bool torneo) {
    return carriera || torneo ? QStringLiteral("ABBANDONA (PERSA)") : QStringLiteral("ESCI DALLA PARTITA");
}

int tonoAnello(double frazione) {
    if (frazione > 0.5) return 0;
    if (frazione > 0.2) return 1;
    return 2;
}

int livelloScheda(int indice, bool dueGiocatori, int livelloProfilo, double livelloComputer) {
    if (indice == 0) return std::max(livelloProfilo, 1);
    if (dueGiocatori) return 0;
    // A skill of 0.5 gives level 20; 0.01 gives 0.4, which rounds to 0 and is raised to 1, since 0
    // means that no level is shown.
    return std::max(static_cast<int>(std::round(livelloComputer * 40)), 1);
}

QString tempoCorsa(int secondi) {
    // The seconds are padded to two digits: 125 gives 2:05.
    return QStringLiteral("%1:%2").arg(secondi / 60).arg(secondi % 60, 2, 10, QLatin1Char('0'));
}

bool tempoCritico(int secondi) { return secondi <= 10; }

QStringList valoriCorsa(const std::optional<Corsa>& corsa, int64_t record) {
    const Corsa c = corsa.value_or(Corsa{});
    // The bar receives these by position, so the order must stay that of the labels listed in the
    // header. The last value is the larger of the stored record and the current points, so it
    // climbs with the score once the record is passed.
    return {Testi::numero(c.punti),
            Testi::numero(c.palle),
            QString(QChar(0x00D7)) + Testi::numero(c.moltiplicatore()),
            QStringLiteral("+") + Testi::numero(static_cast<int64_t>(c.secondiPerPalla())) + QStringLiteral(" s"),
            Testi::numero(c.tavoli),
            Testi::numero(std::max(record, c.punti))};
}

QString titoloFine(const Fine& f) {
    // Time attack is tested first because its title is the score, whatever the winner fields say;
    // without a state it counts 0 points.
    if (f.corsa) return Testi::conta(f.statoCorsa ? f.statoCorsa->punti : 0, QStringLiteral("punto"), QStringLiteral("punti"));
    if (f.dueGiocatori) {
        const int i = f.vincitore.value_or(0);
        // An index outside the list leaves the name empty instead of reading past its end.
        const QString nome = i >= 0 && i < f.nomi.size() ? f.nomi[i] : QString();
        return QStringLiteral("Vince ") + nome + QStringLiteral("!");
    }
    return f.vinta ? QStringLiteral("Hai vinto!") : QStringLiteral("Hai perso");
}

QString messaggioFine(const Fine& f) {
    QString m = f.ultimoMessaggio.isEmpty() ? f.messaggio : f.ultimoMessaggio;
    // Only a defeat by the computer is reworded, with the opponent's name in place of the phrase;
    // a message without that phrase passes unchanged. value(1) yields an empty string when the
    // list has no second name.
    if (!f.vinta && !f.dueGiocatori)
        m.replace(QStringLiteral("partita vinta!"), QStringLiteral("vince ") + f.nomi.value(1));
    return m;
}

std::optional<QString> rigaCorsa(const Fine& f) {
    if (!f.corsa || !f.statoCorsa) return std::nullopt;
    return QStringLiteral("Tempo scaduto · ") +
           Testi::conta(f.statoCorsa->palle, QStringLiteral("palla in buca"), QStringLiteral("palle in buca")) +
           QStringLiteral(" · ") +
           Testi::conta(f.statoCorsa->tavoli, QStringLiteral("tavolo svuotato"), QStringLiteral("tavoli svuotati"));
}

std::optional<QString> rigaRecord(const Fine& f) {
    if (!f.corsa || !f.statoCorsa || f.recordCorsa < 1) return std::nullopt;
    // Equality counts as a record: with 120 stored, 120 points announce it and 119 show the stored
    // figure.
    if (f.statoCorsa->punti >= f.recordCorsa) return QStringLiteral("È il tuo record!");
    return QStringLiteral("Il tuo record: ") + Testi::conta(f.recordCorsa, QStringLiteral("punto"), QStringLiteral("punti"));
}

std::optional<QString> rigaTorneo(const Fine& f) {
    if (!f.torneo || !f.statoTorneo) return std::nullopt;
    const Torneo& t = *f.statoTorneo;
    // Victory is asked before the general end, so a finished tournament that gets past this line
    // is either a second place or an elimination.
    if (t.vinto()) return QStringLiteral("Hai vinto il torneo!");
    if (t.finito()) return t.secondo() ? QStringLiteral("Secondo posto nel torneo") : QStringLiteral("Sei fuori dal torneo");
    const auto& nomi = Torneo::nomiTurni();
    const int64_t k = t.turno();
    // A round outside the table gives an empty name rather than a read out of bounds.
    const QString turno = k >= 0 && k < static_cast<int64_t>(nomi.size()) ? QString::fromStdString(nomi[k]) : QString();
    return QStringLiteral("Passi il turno: ti aspetta la ") + turno.toLower();
}

std::optional<QString> rigaPremi(int64_t daRitirare) {
    if (daRitirare < 1) return std::nullopt;
    if (daRitirare == 1) return QStringLiteral("Hai un premio da ritirare nel menu");
    return QStringLiteral("Hai ") + Testi::numero(daRitirare) + QStringLiteral(" premi da ritirare nel menu");
}

std::vector<Bottone> bottoniFine(const Fine& f) {
    using T = Bottone::Tipo;
    std::vector<Bottone> b;
    // A chest takes the lead: it comes first, takes the gold look away from the replay button and
    // holds back the next-level button.
    if (f.scrigno) b.push_back({T::scrigno, QStringLiteral("Apri lo scrigno"), true});
    if (f.torneo) {
        b.push_back({T::tabellone, QStringLiteral("Vai al tabellone"), true});
        // A tournament match leads back to its bracket, so replay, next level and menu are not
        // offered.
        return b;
    }
    b.push_back({T::ancora, QStringLiteral("Gioca ancora"), !f.scrigno});
    // The last level has no successor: with a total of 100, level 98 offers the button and 99 does
    // not.
    if (f.vinta && f.livelloCarriera && !f.scrigno && *f.livelloCarriera + 1 < Carriera::totaleLivelli)
        b.push_back({T::successivo, QStringLiteral("Livello successivo"), true});
    b.push_back({T::menu, QStringLiteral("Menu"), false});
    return b;
}

QString nomeBottone(Bottone::Tipo t) {
    switch (t) {
    case Bottone::Tipo::scrigno: return QStringLiteral("scrigno");
    case Bottone::Tipo::tabellone: return QStringLiteral("tabellone");
    case Bottone::Tipo::ancora: return QStringLiteral("ancora");
    case Bottone::Tipo::successivo: return QStringLiteral("successivo");
    case Bottone::Tipo::menu: return QStringLiteral("menu");
    }
    return {};
}

// ---- movements ----

double uscitaMorbida(double p) {
    // Written as a negation so that NaN also gives 0.
    if (!(p > 0)) return 0;
    if (p >= 1) return 1;
    // x(s) = 3(1 − s)s² · 0.58 + s³ grows with s: halve the interval to find x(s) = p.
    const auto x = [](double s) { return 3 * (1 - s) * s * s * 0.58 + s * s * s; };
    double da = 0, a = 1;
    // Fifty halvings narrow the interval to 2^-50. For p = 0.5 they settle near s = 0.626, and the
    // curve returns about 0.68.
    for (int i = 0; i < 50; ++i) {
        const double m = (da + a) / 2;
        (x(m) < p ? da : a) = m;
    }
    const double s = (da + a) / 2;
    // y(s) = 3(1 − s)s² · 1 + s³.
    return 3 * (1 - s) * s * s + s * s * s;
}

QList<Casella> caselle(const QString& prima, const QString& dopo) {
    const qsizetype n = std::max(prima.size(), dopo.size());
    QList<Casella> c;
    c.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        // Each index is shifted by the missing length, so the shorter text gets negative indices,
        // and thus empty places, on its left. From 99 to 100 the pairs are empty and 1, 9 and 0, 9
        // and 0.
        const qsizetype p = i - (n - prima.size()), d = i - (n - dopo.size());
        c.append({p >= 0 ? QString(prima[p]) : QString(), d >= 0 ? QString(dopo[d]) : QString()});
    }
    return c;
}

QPointF rullo(double p, double altezza) {
    const double e = uscitaMorbida(p);
    // The two characters stay exactly one line height apart, so they never overlap: with a height
    // of 20 and e = 0.5 they stand at -10 and 10.
    return {-altezza * e, altezza * (1 - e)};
}

}  // namespace ContiPartita
