/*
 * Holds the decisions and texts behind the sign-in screens and the personal area. The `Accesso`
 * functions work on plain values: they check and clean what is typed, choose the screen to show
 * and build the statistics tiles. The `RegoleAccesso` methods wrap them for QML, unpacking
 * QVariants and the application object first, and most answer with an empty value when given
 * something of another type. Nothing here keeps state; changes go to the application object.
 */
#include "RegoleAccesso.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QLocale>
#include <QTextBoundaryFinder>
#include <QTimeZone>
#include <QUrl>

#include <cmath>
#include <numeric>

#include "Account.h"
#include "Applicazione.h"
#include "Contatti.h"
#include "ErroreAccount.h"
#include "Profilo.h"
#include "Stile.h"

namespace Accesso {

namespace {
// Space and tab only: a line break or a no-break space counts as text for `spogliato`.
bool vuoto(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

QColor rgb(double r, double g, double b) { return QColor::fromRgbF(float(r), float(g), float(b)); }

// Plain digits, no grouping: what "%lld" writes.
QString cifre(std::int64_t n) { return QString::number(static_cast<qlonglong>(n)); }

// Capitals of the labels as Italian writes them (accents included).
QString maiuscolo(const QString& s) { return QLocale(QLocale::Italian).toUpper(s); }
}  // namespace

// Moves an index in from each end. On a string of blanks alone the first loop reaches the end, the
// second has nothing left to do, and the result is empty.
QString spogliato(const QString& s) {
    qsizetype inizio = 0;
    qsizetype fine = s.size();
    while (inizio < fine && vuoto(s[inizio])) ++inizio;
    while (fine > inizio && vuoto(s[fine - 1])) --fine;
    return s.mid(inizio, fine - inizio);
}

// Counts characters as a reader sees them, by grapheme boundaries, not UTF-16 units: an "e"
// followed by a combining accent is 1, though `size()` says 2. The minimum lengths in `pronto` and
// `prontoNome` rest on this count.
int caratteri(const QString& s) {
    if (s.isEmpty()) return 0;
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, s);
    int n = 0;
    while (f.toNextBoundary() != -1) ++n;
    return n;
}

// Only asks that both characters be present once the outer blanks are gone; it does not look at
// their order or number.
bool emailAccettabile(const QString& email) {
    const QString e = spogliato(email);
    return e.contains(QLatin1Char('@')) && e.contains(QLatin1Char('.'));
}

// Tells whether the form can be sent. A returning player needs only email and password; the name
// and the privacy consent matter when `nuovo` is true. The password is counted with its blanks,
// which belong to it, while the name is trimmed first, so two spaces do not make a name.
bool pronto(bool nuovo, const QString& nome, const QString& email, const QString& password, bool privacy) {
    if (!emailAccettabile(email)) return false;
    if (caratteri(password) < 8) return false;
    if (!nuovo) return true;
    return caratteri(spogliato(nome)) >= 2 && privacy;
}

bool prontoNome(const QString& nome, bool privacy) { return caratteri(spogliato(nome)) >= 2 && privacy; }

// Trims exactly as `emailAccettabile` does, so the address that passed the check is the one sent,
// in lower case.
QString emailDaInviare(const QString& email) { return spogliato(email).toLower(); }

QString codicePulito(const QString& testo) {
    // Only decimal digits (category Nd) count, each read for its value: "٣" is a 3.
    // Other characters with a numeric value ("①", "½", "²") would reach the server as
    // something no code can hold.
    QString pulito;
    // Goes by code points, so a digit outside the basic plane arrives whole and not as two
    // surrogates. Separators are skipped and digits past the sixth dropped: "12 34-567" gives
    // "123456".
    for (const char32_t c : testo.toUcs4()) {
        if (pulito.size() >= 6) break;
        if (QChar::category(c) != QChar::Number_DecimalDigit) continue;
        const int v = QChar::digitValue(c);
        if (v < 0 || v > 9) continue;
        pulito += QLatin1Char(static_cast<char>('0' + v));
    }
    return pulito;
}

// Names the screen that stands in front of the game, or returns an empty string when there is
// none. Without a network the screen appears only if a player is known and has not yet entered;
// one already inside is left alone. A number outside the enumeration matches no case and also
// gives an empty string.
QString porta(int stato, bool conGiocatore, bool giaDentro) {
    switch (static_cast<Account::Stato>(stato)) {
    case Account::Stato::controllo: return QStringLiteral("attesa");
    case Account::Stato::senzaRete: return conGiocatore && !giaDentro ? QStringLiteral("senzaRete") : QString();
    case Account::Stato::fuori: return QStringLiteral("accesso");
    case Account::Stato::spento:
    case Account::Stato::dentro: break;
    }
    return {};
}

// Two wins and one loss give 66.67, shown as "67%"; halves round up, so 1 win in 8 gives "13%".
// With no games played a dash avoids the division by zero.
QString percentualeVittorie(std::int64_t vinte, std::int64_t perse) {
    const std::int64_t totale = vinte + perse;
    if (totale <= 0) return QStringLiteral("–");
    const double quota = static_cast<double>(vinte) / static_cast<double>(totale) * 100;
    return cifre(static_cast<std::int64_t>(std::round(quota))) + QLatin1Char('%');
}

// `creato` is in seconds since the epoch. The day is the one in the system's time zone, while the
// month name is Italian whatever the system language.
QString dataIscrizione(std::int64_t creato) {
    const QDateTime t = QDateTime::fromSecsSinceEpoch(creato, QTimeZone::systemTimeZone());
    return QStringLiteral("Giocatore dal ") + QLocale(QLocale::Italian, QLocale::Italy).toString(t.date(), QStringLiteral("d MMMM yyyy"));
}

double riempimentoBarra(double progresso, double larghezza, double altezza) {
    double f = progresso;
    if (!(f >= 0)) f = 0;  // below 0, and a value that is not a number
    if (f >= 1) f = 1;
    // The filled part is never narrower than it is tall: on a bar 200 by 10, progress 0.02 would
    // give 4 and becomes 10, while 0.5 gives 100.
    return std::max(larghezza * f, altezza);
}

std::vector<Casella> storia(const Profilo& p) {
    // The 64-bit starting value makes the whole sum 64-bit, since `accumulate` adds in the type of
    // its initial value.
    const std::int64_t stelle = std::accumulate(p.stelle.begin(), p.stelle.end(), std::int64_t{0});
    return {
        {QStringLiteral("trophy.fill"), cifre(p.vinte), maiuscolo(QStringLiteral("Partite vinte")), rgb(0.98, 0.78, 0.25)},
        {QStringLiteral("xmark.seal.fill"), cifre(p.perse), maiuscolo(QStringLiteral("Partite perse")), rgb(0.90, 0.40, 0.34)},
        {QStringLiteral("chart.line.uptrend.xyaxis"), percentualeVittorie(p.vinte, p.perse),
         maiuscolo(QStringLiteral("Vittorie")), rgb(0.35, 0.85, 0.55)},
        {QStringLiteral("flame.fill"), cifre(p.vittorieDiFila), maiuscolo(QStringLiteral("Vittorie di fila")),
         rgb(1.00, 0.55, 0.20)},
        {QStringLiteral("circle.inset.filled"), Stile::numero(p.statistiche.palle),
         maiuscolo(QStringLiteral("Palle imbucate")), rgb(0.35, 0.75, 1.00)},
        {QStringLiteral("bolt.fill"), cifre(p.statistiche.serieMassima), maiuscolo(QStringLiteral("Serie più lunga")),
         rgb(1.00, 0.85, 0.30)},
        {QStringLiteral("star.fill"), cifre(stelle), maiuscolo(QStringLiteral("Stelle in carriera")), rgb(1.00, 0.85, 0.30)},
        {QStringLiteral("line.diagonal"), cifre(static_cast<std::int64_t>(p.stecche.size())),
         maiuscolo(QStringLiteral("Stecche")), rgb(0.95, 0.80, 0.55)},
        {QStringLiteral("shippingbox.fill"), cifre(p.statistiche.scrigniAperti), maiuscolo(QStringLiteral("Scrigni aperti")),
         rgb(0.85, 0.62, 0.35)},
    };
}

std::vector<Casella> tesori(const Profilo& p) {
    return {
        {QStringLiteral("circle.fill"), Stile::numero(p.monete), maiuscolo(QStringLiteral("Monete")), rgb(0.98, 0.78, 0.25)},
        {QStringLiteral("diamond.fill"), Stile::numero(p.diamanti), maiuscolo(QStringLiteral("Diamanti")),
         rgb(0.35, 0.85, 1.00)},
    };
}

// Anything that is not exactly an `ErroreAccount`, an empty QVariant included, is reported with
// the network error's message, so the view always has a text to ask for.
QString messaggio(const QVariant& errore) {
    if (errore.metaType() == QMetaType::fromType<ErroreAccount>()) return errore.value<ErroreAccount>().messaggio;
    return ErroreAccount::rete().messaggio;
}

QString codice(const QVariant& errore) {
    if (errore.metaType() == QMetaType::fromType<ErroreAccount>()) return errore.value<ErroreAccount>().codice;
    return {};
}

// Here the code "google" gets its own text, because the player must go back and repeat the Google
// step; other errors keep their usual message.
QString messaggioNome(const QVariant& errore) {
    if (codice(errore) == QLatin1String("google"))
        return QStringLiteral("È passato troppo tempo: torna indietro ed entra di nuovo con Google.");
    return messaggio(errore);
}

}  // namespace Accesso

namespace {
// Null for a null pointer or an object of another class, so every caller tests the result before
// using it.
Applicazione* applicazione(QObject* o) { return qobject_cast<Applicazione*>(o); }

// The map keys are the names by which QML reads each tile.
QVariantList inLista(const std::vector<Accesso::Casella>& caselle) {
    QVariantList l;
    for (const auto& c : caselle)
        l << QVariantMap{{QStringLiteral("simbolo"), c.simbolo},
                         {QStringLiteral("valore"), c.valore},
                         {QStringLiteral("etichetta"), c.etichetta},
                         {QStringLiteral("colore"), c.colore}};
    return l;
}
}  // namespace

// A state that does not convert to a number opens no screen. The player counts as known when the
// QVariant is valid and not null.
QString RegoleAccesso::porta(const QVariant& stato, const QVariant& giocatore, bool giaDentro) {
    bool ok = false;
    const int s = stato.toInt(&ok);
    if (!ok) return {};
    return Accesso::porta(s, giocatore.isValid() && !giocatore.isNull(), giaDentro);
}

bool RegoleAccesso::dentro(const QVariant& stato) {
    bool ok = false;
    const int s = stato.toInt(&ok);
    // `ok` is tested first because a failed conversion returns 0, which could be mistaken for a
    // real state.
    return ok && static_cast<Account::Stato>(s) == Account::Stato::dentro;
}

QString RegoleAccesso::emailGoogle(const QVariant& attesa) {
    return attesa.metaType() == QMetaType::fromType<AttesaGoogleAccount>() ? attesa.value<AttesaGoogleAccount>().email
                                                                            : QString();
}

QString RegoleAccesso::credenzialeGoogle(const QVariant& attesa) {
    return attesa.metaType() == QMetaType::fromType<AttesaGoogleAccount>()
               ? attesa.value<AttesaGoogleAccount>().credenziale
               : QString();
}

// Returns an empty map when no player's record is given. `creato` is passed as a double, QML's own
// number type, which holds whole seconds exactly up to 2^53.
QVariantMap RegoleAccesso::scheda(const QVariant& giocatore) {
    if (giocatore.metaType() != QMetaType::fromType<SchedaAccount>()) return {};
    const auto s = giocatore.value<SchedaAccount>();
    return {{QStringLiteral("nome"), s.nome},
            {QStringLiteral("email"), s.email},
            {QStringLiteral("creato"), static_cast<double>(s.creato)},
            {QStringLiteral("senzaPassword"), s.soloGoogle()}};
}

QString RegoleAccesso::suggerimentoCodice(double minuti) {
    return QStringLiteral("Non la trovi? Controlla anche nella cartella dello spam (posta indesiderata). Il codice vale ") +
           QString::number(static_cast<qlonglong>(minuti)) + QStringLiteral(" minuti.");
}

// `attesa` is the number of seconds left; at zero or below the text becomes the plain invitation
// to send again.
QString RegoleAccesso::testoReinvio(int attesa) {
    if (attesa <= 0) return QStringLiteral("Invia di nuovo il codice");
    return QStringLiteral("Invia di nuovo tra ") + QString::number(attesa) + QStringLiteral(" s");
}

QString RegoleAccesso::volto(QObject* app) {
    auto* a = applicazione(app);
    return a ? QString::fromStdString(a->profilo().volto().id) : QString();
}

// The signed-in account's name comes before the one stored in the local profile, which is used
// when there is no account player.
QString RegoleAccesso::nome(QObject* app) {
    auto* a = applicazione(app);
    if (!a) return {};
    if (const auto& g = a->account()->giocatore()) return g->nome;
    return QString::fromStdString(a->profilo().nome);
}

QString RegoleAccesso::livello(QObject* app) {
    auto* a = applicazione(app);
    if (!a) return {};
    const Profilo& p = a->profilo();
    return QStringLiteral("Livello %1 · %2")
        .arg(static_cast<qlonglong>(p.livelloGiocatore()))
        .arg(QString::fromStdString(p.gradoGiocatore()));
}

QVariantList RegoleAccesso::storia(QObject* app) {
    auto* a = applicazione(app);
    return a ? inLista(Accesso::storia(a->profilo())) : QVariantList();
}

QVariantList RegoleAccesso::tesori(QObject* app) {
    auto* a = applicazione(app);
    return a ? inLista(Accesso::tesori(a->profilo())) : QVariantList();
}

// Closes the panel and selects the faces department before switching screen, so that the shop
// finds its department already set when it opens.
void RegoleAccesso::cambiaVolto(QObject* app) {
    auto* a = applicazione(app);
    if (!a) return;
    a->impostaPannello(std::nullopt);
    a->repartoNegozio = Reparto::volti;
    a->impostaSchermo(Schermo::negozio);
}

// An unrecognised name does nothing, leaving the current panel as it is.
void RegoleAccesso::apriPannello(QObject* app, const QString& nome) {
    auto* a = applicazione(app);
    if (!a) return;
    if (nome == QLatin1String("trofei")) a->impostaPannello(Pannello::trofei);
    else if (nome == QLatin1String("strada")) a->impostaPannello(Pannello::strada);
}

QFont RegoleAccesso::carattere(const QFont& f, double spaziatura, bool sottolineato) {
    QFont c = f;
    // A spacing of 0 leaves whatever letter spacing `f` already carries, instead of resetting it.
    if (spaziatura != 0) c.setLetterSpacing(QFont::AbsoluteSpacing, spaziatura);
    c.setUnderline(sottolineato);
    return c;
}

QFont RegoleAccesso::cifre(double punti, double spaziatura) {
    QFont f(QStringLiteral("monospace"));
    f.setStyleHint(QFont::Monospace);
    // The size is applied in pixels and loses its fraction: 13.7 becomes 13.
    f.setPixelSize(static_cast<int>(punti));
    f.setBold(true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, spaziatura);
    return f;
}

QString RegoleAccesso::indirizzoPrivacy() {
    // A page of the maker's web site, whose address stands with the other contacts.
    return Contatti::sito().resolved(QUrl(QStringLiteral("privacy/"))).toString();
}

void RegoleAccesso::apriPrivacy() {
    const QUrl indirizzo(indirizzoPrivacy());
    // When `Contatti::apertura` is set it receives the address in place of the desktop's browser.
    if (Contatti::apertura)
        Contatti::apertura(indirizzo);
    else
        QDesktopServices::openUrl(indirizzo);
}
