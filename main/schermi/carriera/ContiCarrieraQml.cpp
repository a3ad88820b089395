/*
 * Turns the plain results of ContiCarriera into the maps and lists that QML binds to. A call first
 * casts the object it is given to Applicazione and, if that fails, returns an empty value or does
 * nothing; otherwise it takes the profile, and for events the clock, from there and converts
 * strings and integers to Qt types. The reading calls leave the profile alone. Those that edit it
 * change a copy and hand it back whole through impostaProfilo, while a finished tournament is left
 * to the application's own chiudiTorneo.
 */
#include "ContiCarrieraQml.h"

#include <QColor>

#include "Applicazione.h"
#include "ContiCarriera.h"
#include "Ritratti.h"
#include "Tema.h"
#include "Testi.h"
#include "Negozio.h"

namespace {

QString t(const std::string& s) { return QString::fromStdString(s); }

// Gives null for a null object as well as for one of another class, so callers test the result
// before using it.
Applicazione* comeApp(QObject* o) { return qobject_cast<Applicazione*>(o); }

QColor terna(const Terna& c) { return QColor::fromRgbF(float(c[0]), float(c[1]), float(c[2])); }

// No value becomes an invalid QVariant, which QML sees as undefined; it thus stays distinct from
// player 0, a real index.
QVariant opzionale(const std::optional<int64_t>& v) { return v ? QVariant(qlonglong(*v)) : QVariant(); }

}  // namespace

QVariantMap ContiCarrieraQml::riga(QObject* app, qint64 livello, const QVariant&) const {
    const auto* a = comeApp(app);
    if (!a) return {};
    const auto r = ContiCarriera::riga(a->profilo(), livello);
    // The casts to qlonglong matter where int64_t is a long, a type QVariant has no constructor of
    // its own for.
    return {{"aperto", r.aperto}, {"stelle", qlonglong(r.stelle)}, {"capo", r.capo}, {"attuale", r.attuale},
            {"gioca", r.gioca}, {"pallina", qlonglong(r.pallina)}, {"avversario", t(r.avversario)}};
}

QVariantMap ContiCarrieraQml::sala(QObject* app, qint64 indice, const QVariant&) const {
    const auto* a = comeApp(app);
    if (!a) return {};
    const auto s = ContiCarriera::sala(a->profilo(), indice);
    // The colours are not part of the computed hall: they are looked up from its theme number, the
    // accent being the theme's `metallo`.
    const Tema& tema = Tema::numero(s.tema);
    return {{"aperta", s.aperta}, {"attuale", s.attuale}, {"stelle", qlonglong(s.stelle)}, {"tema", qlonglong(s.tema)},
            {"nome", t(s.nome)}, {"numero", t(s.numero)}, {"posta", t(s.posta)}, {"premio", t(s.premio)},
            {"chiusa", t(s.chiusa)}, {"panno", terna(tema.panno)}, {"accento", terna(tema.metallo)}};
}

int ContiCarrieraQml::numeroSale() const { return int(Carriera::numeroSale); }

int ContiCarrieraQml::salaIniziale(QObject* app) const {
    const auto* a = comeApp(app);
    // Without an application the answer is hall 0, a valid index for the view.
    return a ? int(ContiCarriera::salaIniziale(a->profilo())) : 0;
}

QVariantMap ContiCarrieraQml::eroe(QObject* app, const QVariant&) const {
    const auto* a = comeApp(app);
    if (!a) return {};
    const auto e = ContiCarriera::eroe(a->profilo());
    const Tema& tema = Tema::numero(e.tema);
    QVariantMap m{{"livello", qlonglong(e.livello)}, {"sala", qlonglong(e.sala)}, {"capo", e.capo},
                  {"completa", e.completa}, {"scrigno", tipoScrigno::raw(e.scrigno)},
                  {"stecca", e.stecca ? QVariant(t(*e.stecca)) : QVariant()}, {"nomePremio", t(e.nomePremio)},
                  {"nomeSala", t(e.nomeSala)}, {"conteggioSale", t(e.conteggioSale)}, {"rigaLivello", t(e.rigaLivello)},
                  {"avversario", t(e.avversario)}, {"posta", e.posta}, {"premio", e.premio}, {"tema", qlonglong(e.tema)},
                  {"tinta", terna(tema.metallo)}, {"volto", t(a->profilo().volto().id)},
                  {"voltoAvversario", t(Ritratti::diNome(t(e.avversario)).id)}};
    // The "rarita" key exists only when there is a cue to win; otherwise QML reads it as
    // undefined, just like "stecca".
    if (e.stecca) {
        const Stecca& s = Negozio::stecca(*e.stecca);
        m.insert("rarita", int(s.rarita));
    }
    return m;
}

QVariantList ContiCarrieraQml::passi(QObject* app, qint64 sala, qint64 attuale, const QVariant&) const {
    const auto* a = comeApp(app);
    if (!a) return {};
    QVariantList v;
    // The steps leave as words, so the views depend on these spellings and not on the enum's
    // order.
    for (auto p : ContiCarriera::passi(a->profilo(), sala, attuale))
        v << (p == ContiCarriera::Passo::vinto ? QStringLiteral("vinto")
                                               : p == ContiCarriera::Passo::attuale ? QStringLiteral("attuale")
                                                                                   : QStringLiteral("altro"));
    return v;
}

QVariantList ContiCarrieraQml::schedeTornei(QObject* app, const QVariant&) const {
    const auto* a = comeApp(app);
    if (!a) return {};
    QVariantList v;
    // Name, chest kind and theme come straight from the catalogue entry, the rest from the
    // computed card. Upper case is applied after the conversion to QString, so accented letters
    // are raised too.
    for (const TipoTorneo& tipo : TipoTorneo::tutti()) {
        const auto s = ContiCarriera::schedaTorneo(a->profilo(), tipo);
        v << QVariantMap{{"id", t(tipo.id)}, {"nome", t(tipo.nome).toUpper()}, {"bloccata", s.bloccata},
                         {"trofeo", qlonglong(s.trofeo)}, {"quota", s.quota}, {"premio", s.premio},
                         {"secondo", s.secondo}, {"aiuto", s.aiuto}, {"tempo", t(s.tempo)}, {"scrigno", t(s.scrigno)},
                         {"tipoScrigno", tipoScrigno::raw(tipo.scrigno)}, {"livello", t(s.livello)},
                         {"tema", qlonglong(tipo.tema)}};
    }
    return v;
}

QVariantMap ContiCarrieraQml::tabellone(QObject* app, const QVariant&) const {
    const auto* a = comeApp(app);
    if (!a || !a->profilo().torneo) return {};
    const Torneo& tr = *a->profilo().torneo;
    const TipoTorneo& tipo = tr.definizione();
    const QString voltoMio = t(a->profilo().volto().id);
    // Builds one row of a match box. An undecided row carries only "vince", "perde" and an
    // undefined "giocatore"; the name and portrait keys are missing, so a view must check
    // "giocatore" first.
    auto riga = [&](const ContiCarriera::RigaTabellone& r) {
        QVariantMap m{{"vince", r.vince}, {"perde", r.perde}, {"giocatore", opzionale(r.giocatore)}};
        if (r.giocatore) {
            const int64_t i = *r.giocatore;
            // An index outside the list of names gives an empty string instead of a read past its
            // end.
            const QString semplice = i >= 0 && size_t(i) < tr.nomi.size() ? t(tr.nomi[size_t(i)]) : QString();
            m.insert("nome", semplice);
            m.insert("mostrato", t(ContiCarriera::nome(tr, i)));
            // Player 0 is the user and wears the profile's portrait. The others get theirs from
            // the plain name, not from the shown one.
            m.insert("volto", i == 0 ? voltoMio : t(Ritratti::diNome(semplice).id));
        }
        return m;
    };
    QVariantList colonne;
    // One column a round: rounds 0, 1 and 2 bring 4, 2 and 1 boxes, seven in all.
    for (int64_t r = 0; r < 3; ++r) {
        QVariantList incontri;
        for (const auto& m : ContiCarriera::incontri(tr, r))
            incontri << QVariantMap{{"sopra", riga(m.sopra)}, {"sotto", riga(m.sotto)}, {"delGiocatore", m.delGiocatore}};
        colonne << QVariantMap{{"titolo", t(Torneo::nomiTurni()[size_t(r)]).toUpper()},
                               {"acceso", ContiCarriera::turnoAcceso(tr, r)}, {"incontri", incontri}};
    }
    const auto v = tr.vincitore();
    const auto az = ContiCarriera::azione(tr);
    // Indexed by the value of Azione, so the words must keep the enum's order: `gioca` is 5 and
    // picks the sixth. A new enumerator needs its word here, or the lookup below runs past the
    // array.
    static const char* const tipi[] = {"nessuna", "vinto", "secondo", "eliminato", "bloccato", "gioca"};
    // "vincitore" stays undefined until somebody has won. "vincitoreSonoIo" tests the optional
    // before reading it, so an undecided tournament gives false.
    return {{"nome", t(tipo.nome) + QStringLiteral(" · ") + t(std::string(specialita::nome(tr.specialita)))},
            {"pallaFinale", specialita::pallaFinale(tr.specialita)},
            {"premio", Testi::numero(tipo.premio) + QStringLiteral(" al vincitore")},
            {"colonne", colonne},
            {"finito", tr.finito()},
            {"vincitore", v ? QVariant(t(ContiCarriera::nome(tr, *v))) : QVariant()},
            {"vincitoreSonoIo", v && *v == 0},
            {"azione", QString::fromLatin1(tipi[int(az.tipo)])},
            {"testoAzione", t(az.testo)},
            {"pulsante", t(az.pulsante)}};
}

// A tournament that is neither finished nor stuck is left as it is, so calling this while a match
// is still to be played loses nothing.
void ContiCarrieraQml::chiudiTorneo(QObject* app) const {
    auto* a = comeApp(app);
    if (!a || !a->profilo().torneo) return;
    const Torneo& tr = *a->profilo().torneo;
    if (tr.finito()) {
        a->chiudiTorneo();
    } else if (ContiCarriera::bloccato(tr)) {
        Profilo p = a->profilo();
        p.torneo.reset();
        a->impostaProfilo(std::move(p));
    }
}

QVariantMap ContiCarrieraQml::evento(QObject* app, const QVariant&) const {
    const auto* a = comeApp(app);
    if (!a) return {};
    // One reading of the clock serves the running event, its card and the calendar, so they agree
    // even when a period ends during the call.
    const Data ora = a->ora();
    const auto at = EventoSpeciale::attivo(ora);
    const auto s = ContiCarriera::schedaEvento(a->profilo(), at, ora);
    QVariantList traguardi;
    for (const auto& g : s.traguardi)
        traguardi << QVariantMap{{"obiettivo", t(g.obiettivo)}, {"valore", g.valore}, {"raggiunto", g.raggiunto},
                                 {"ritirato", g.ritirato}, {"ritirabile", g.ritirabile},
                                 {"premio", Applicazione::mappa(g.premio)}};
    QVariantList calendario;
    for (const auto& p : ContiCarriera::calendario(at, ora))
        calendario << QVariantMap{{"id", t(p.evento.id)}, {"nome", t(p.evento.nome)},
                                  {"simbolo", t(ContiCarriera::simbolo(p.evento.regola))},
                                  {"colore", double(p.evento.colore)}, {"manca", t(p.manca)}};
    return {{"id", t(at.evento.id)}, {"periodo", qlonglong(at.periodo)}, {"nome", t(at.evento.nome)},
            {"motto", t(at.evento.motto)}, {"descrizione", t(at.evento.descrizione)},
            {"simbolo", t(ContiCarriera::simbolo(at.evento.regola))}, {"colore", double(at.evento.colore)},
            {"corsa", s.corsa}, {"fine", t(s.fine)}, {"risultato", t(s.risultato)}, {"sotto", t(s.sotto)},
            {"traguardi", traguardi}, {"calendario", calendario},
            {"etichettaCalendario", t(ContiCarriera::etichettaCalendario())}};
}

void ContiCarrieraQml::aggiornaEvento(QObject* app, bool sempre) const {
    auto* a = comeApp(app);
    if (!a) return;
    // The clock is read afresh: the moment of the change, not of the last tick.
    const Data ora = a->ora();
    // With `sempre` the check is skipped. Without it, a record already on the running period
    // returns here and the profile is not set again, so repeated calls cost no change.
    if (!sempre && !ContiCarriera::eventoDaAggiornare(a->profilo(), ora)) return;
    Profilo p = a->profilo();
    p.aggiornaEvento(ora);
    a->impostaProfilo(std::move(p));
}

// Works on a copy, leaving the caller's font as it was. Absolute spacing adds the same amount
// after each letter whatever the font size, unlike percentage spacing.
QFont ContiCarrieraQml::spaziato(const QFont& carattere, qreal spazio) {
    QFont f = carattere;
    f.setLetterSpacing(QFont::AbsoluteSpacing, spazio);
    return f;
}

void ContiCarrieraQml::vai(QObject* app, const QString& schermo) const {
    auto* a = comeApp(app);
    if (!a) return;
    static const std::pair<const char*, Schermo> schermi[] = {
        {"home", Schermo::home}, {"carriera", Schermo::carriera}, {"tornei", Schermo::tornei}, {"eventi", Schermo::eventi}};
    // Names are compared exactly, case included; one that is not in the table leaves the current
    // screen in place.
    for (const auto& [nome, s] : schermi)
        if (schermo == QLatin1String(nome)) a->impostaSchermo(s);
}
