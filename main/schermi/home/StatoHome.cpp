/*
 * Copies what ContiHome works out into maps and lists that QML can bind to, and passes requests
 * from the home screen back to the application. Setting the application connects its profile
 * signal to rileggiProfilo, which refills the stored maps, announces them and then refreshes the
 * wheel and the event. Those two can also be refreshed alone, as they depend on the clock. Getters
 * return the stored copies, so reading a property computes nothing. The stateless helpers for QML
 * at the end work straight on the canvas figures, fonts and the cue catalogue.
 */
#include "StatoHome.h"

#include <QDesktopServices>

#include "Applicazione.h"
#include "Carriera.h"
#include "ContiHome.h"
#include "Stile.h"

namespace {

QString testo(const std::string& s) { return QString::fromStdString(s); }

// The keys are the names QML reads, so renaming one here breaks its bindings without a compile
// error. The casts to qlonglong give QVariant a type it accepts on platforms where int64_t is a
// long.
QVariantMap carta(const ContiHome::Carta& c) {
    return {{QStringLiteral("targhetta"), testo(c.targhetta)},
            {QStringLiteral("acceso"), c.acceso},
            {QStringLiteral("pallino"), static_cast<qlonglong>(c.pallino)},
            {QStringLiteral("aiuto"), testo(c.aiuto)}};
}

QVariantList colori(const std::array<uint32_t, 3>& c) {
    QVariantList l;
    for (uint32_t v : c) l << static_cast<uint>(v);
    return l;
}

}  // namespace

StatoHome::StatoHome(QObject* parent) : QObject(parent) {}

QObject* StatoHome::app() const { return m_app.data(); }

// An object of another type becomes null in the cast and detaches the state just as null does. The
// maps then keep their last contents, because rileggiProfilo returns at once without an
// application.
void StatoHome::impostaApp(QObject* app) {
    auto* a = qobject_cast<Applicazione*>(app);
    if (a == m_app) return;
    // The old connection goes first, otherwise a change in the former application would still
    // trigger a reread. Disconnecting an empty handle, as on the first call, does nothing harmful.
    QObject::disconnect(m_collegamento);
    m_app = a;
    if (a) m_collegamento = connect(a, &Applicazione::profiloChanged, this, &StatoHome::rileggiProfilo);
    emit appChanged();
    rileggiProfilo();
}

void StatoHome::rileggiProfilo() {
    // The QPointer turns null when the application is destroyed, so this also covers a late call.
    if (!m_app) return;
    const Profilo& p = m_app->profilo();

    const ContiHome::Targa t = ContiHome::targa(p);
    m_targa = {{QStringLiteral("livello"), static_cast<qlonglong>(t.livello)},
               {QStringLiteral("progresso"), t.progresso},
               {QStringLiteral("anello"), t.anello},
               {QStringLiteral("riga"), testo(t.riga)},
               {QStringLiteral("nome"), testo(p.nome)},
               {QStringLiteral("grado"), testo(p.gradoGiocatore()).toUpper()},
               {QStringLiteral("volto"), testo(p.volto().id)}};

    const ContiHome::SchedaStecca s = ContiHome::stecca(p);
    m_stecca = {{QStringLiteral("nome"), testo(s.nome)},
                {QStringLiteral("rarita"), testo(s.rarita)},
                {QStringLiteral("raritaIndice"), s.rarita_indice},
                {QStringLiteral("mira"), s.mira},
                {QStringLiteral("forza"), s.forza},
                {QStringLiteral("effetto"), s.effetto},
                {QStringLiteral("colori"), colori(s.colori)},
                {QStringLiteral("bonusMonete"), static_cast<qlonglong>(s.bonusMonete)}};

    const ContiHome::SchedaStrada r = ContiHome::strada(p);
    // The progress is read from the profile, since SchedaStrada does not carry it; it is the same
    // unclamped figure the player plate gets.
    m_strada = {{QStringLiteral("livello"), static_cast<qlonglong>(r.livello)},
                {QStringLiteral("daRitirare"), static_cast<qlonglong>(r.daRitirare)},
                {QStringLiteral("mostrato"), static_cast<qlonglong>(r.mostrato)},
                {QStringLiteral("progresso"), p.progressoLivello()},
                {QStringLiteral("stato"), testo(r.stato)},
                {QStringLiteral("etichetta"), r.etichetta},
                {QStringLiteral("didascalia"), testo(r.didascalia)},
                {QStringLiteral("premio"), Applicazione::mappa(r.premio)}};

    const ContiHome::SchedaCollezione c = ContiHome::collezione(p);
    // A missing target means that no cue is left to build: "completa" is true, and id, name and
    // rarity are empty texts.
    m_collezione = {{QStringLiteral("conto"), QStringLiteral("%1 di %2").arg(c.montate).arg(c.totale)},
                    {QStringLiteral("completa"), !c.bersaglio.has_value()},
                    {QStringLiteral("id"), testo(c.bersaglio.value_or(std::string()))},
                    {QStringLiteral("nome"), testo(c.nome)},
                    {QStringLiteral("rarita"), testo(c.rarita)},
                    {QStringLiteral("raritaIndice"), c.rarita_indice},
                    {QStringLiteral("pezzi"), static_cast<qlonglong>(c.pezzi)},
                    {QStringLiteral("suggerimento"), testo(c.suggerimento)}};

    m_missioni = carta(ContiHome::missioni(p));
    m_trofei = carta(ContiHome::trofei(p));
    m_serie = carta(ContiHome::serie(p));
    // The card's text stops growing at five wins, so the true length of the streak is added beside
    // it.
    m_serie.insert(QStringLiteral("fila"), static_cast<qlonglong>(p.vittorieDiFila));
    const ContiHome::Tornei to = ContiHome::tornei(p);
    m_tornei = {{QStringLiteral("sotto"), testo(to.sotto)}, {QStringLiteral("evidenzia"), to.evidenzia}};

    const int64_t livello = p.livelloSbloccato();
    const Sala& sala = Carriera::sala(livello);
    // Room index and step are the quotient and remainder of one level number, both counted from 0:
    // if a room had 10 levels, level 23 would be room 2, step 3. A stake of 0 is shown as
    // "Gratis".
    m_carriera = {{QStringLiteral("livello"), static_cast<qlonglong>(livello)},
                  {QStringLiteral("sala"), testo(sala.nome)},
                  {QStringLiteral("indiceSala"), static_cast<qlonglong>(livello / Carriera::livelliPerSala)},
                  {QStringLiteral("passo"), static_cast<qlonglong>(livello % Carriera::livelliPerSala)},
                  {QStringLiteral("avversario"), testo(Carriera::avversario(livello))},
                  {QStringLiteral("tema"), static_cast<qlonglong>(sala.tema)},
                  {QStringLiteral("posta"), sala.posta > 0 ? Stile::numero(sala.posta) : QStringLiteral("Gratis")},
                  {QStringLiteral("premio"), Stile::numero(sala.premio)}};

    // The list is refilled by appending, so without the clear its entries would double at each
    // reread.
    m_barraBassa.clear();
    for (const ContiHome::Numero& n : ContiHome::barraBassa(p))
        m_barraBassa << QVariantMap{{QStringLiteral("simbolo"), testo(n.simbolo)},
                                    {QStringLiteral("valore"), testo(n.valore)},
                                    {QStringLiteral("nome"), testo(n.nome)}};
    // Sent after the maps above are filled, so bindings that react to it see values from the same
    // profile. The wheel and the event follow with signals of their own.
    emit profiloChanged();
    rileggiRuota();
    rileggiEvento();
}

void StatoHome::rileggiRuota() {
    if (!m_app) return;
    // The moment comes from the application, not from the system clock directly, so the card
    // agrees with the rest of the state.
    m_ruota = carta(ContiHome::ruota(m_app->profilo(), m_app->ora()));
    emit ruotaChanged();
}

void StatoHome::rileggiEvento() {
    if (!m_app) return;
    // Reads the profile again as well as the moment: the highlight depends on goals ready to
    // collect, while the remaining time depends on the clock.
    const ContiHome::TesseraEvento e = ContiHome::evento(m_app->profilo(), m_app->ora());
    m_evento = {{QStringLiteral("nome"), testo(e.nome)},
                {QStringLiteral("sotto"), testo(e.sotto)},
                {QStringLiteral("colore"), static_cast<uint>(e.colore)},
                {QStringLiteral("evidenzia"), e.evidenzia},
                {QStringLiteral("regola"), testo(std::string(regola::raw(e.regola)))}};
    emit eventoChanged();
}

// An unset variable gives an empty string. The property is declared constant, so QML does not
// expect it to change during the run.
QString StatoHome::vai() const { return qEnvironmentVariable("PV_VAI"); }
bool StatoHome::vaiPalla9() const { return qEnvironmentVariable("PV_SPECIALITA") == QLatin1String("9"); }

qreal ContiHomeQml::scala(qreal larghezza, qreal altezza) { return ContiHome::tela(larghezza, altezza).scala; }

// Works from the same calculation as scala, so size times scale gives back the window.
QSizeF ContiHomeQml::tela(qreal larghezza, qreal altezza) {
    const ContiHome::Tela t = ContiHome::tela(larghezza, altezza);
    return {t.larghezza, t.altezza};
}

void StatoHome::mostra(const QString& schermo) {
    // Does nothing without an application, and an unknown name leaves the current screen as it is.
    if (!m_app) return;
    if (schermo == QLatin1String("carriera")) m_app->impostaSchermo(Schermo::carriera);
    else if (schermo == QLatin1String("negozio")) m_app->impostaSchermo(Schermo::negozio);
    else if (schermo == QLatin1String("tornei")) m_app->impostaSchermo(Schermo::tornei);
    else if (schermo == QLatin1String("eventi")) m_app->impostaSchermo(Schermo::eventi);
}

void StatoHome::apriPannello(const QString& pannello) {
    // Names are matched exactly, including case; an unknown one opens nothing.
    if (!m_app) return;
    if (pannello == QLatin1String("missioni")) m_app->impostaPannello(Pannello::missioni);
    else if (pannello == QLatin1String("strada")) m_app->impostaPannello(Pannello::strada);
    else if (pannello == QLatin1String("trofei")) m_app->impostaPannello(Pannello::trofei);
    else if (pannello == QLatin1String("area")) m_app->impostaPannello(Pannello::area);
}

// The checks run left to right, so a missing application or account answers false before anything
// is called on it.
bool StatoHome::accountAttivo() const { return m_app && m_app->account() && m_app->account()->attivo(); }

QVariantList ContiHomeQml::coloriCatalogo(int indice) {
    const auto& tutte = Negozio::stecche();
    const int n = static_cast<int>(tutte.size());
    // Negative positions count back from the end: with 5 cues, -1 becomes 4, while -6 becomes -1
    // and, like 5, yields an empty list.
    const int i = indice < 0 ? n + indice : indice;
    if (i < 0 || i >= n) return {};
    return colori(tutte[static_cast<size_t>(i)].colori);
}

QFont ContiHomeQml::spaziato(const QFont& carattere, qreal spazio) {
    // The change is made on a copy, so the caller's font stays as it was. Absolute spacing adds a
    // fixed amount, not a percentage of the letter width.
    QFont f(carattere);
    f.setLetterSpacing(QFont::AbsoluteSpacing, spazio);
    return f;
}

QVariantList ContiHomeQml::coloriStecca(const QString& id) { return colori(Negozio::stecca(id.toStdString()).colori); }

int ContiHomeQml::raritaStecca(const QString& id) { return rarita::raw(Negozio::stecca(id.toStdString()).rarita); }
