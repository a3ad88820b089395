/*
 * Runs one account through a chain of requests to the server: every step sends one request and
 * names the next step as its callback, so `avvia` returns at once and the rest follows as answers
 * arrive. Steps that must succeed hand an error to `errore`, which ends the run. The steps that
 * expect a refusal set `m_mancato` when none comes and carry on, so the later steps are still
 * exercised and the status is decided in `eliminato`. Both endings meet in `termina`.
 */
#include "ScenarioAccount.h"

#include <QMetaEnum>
#include <QPointer>
#include <QTimer>
#include <cmath>

#include "Applicazione.h"

namespace Prova {

const QString ScenarioAccount::password = QStringLiteral("Collaudo-Brontavia-7");
const QString ScenarioAccount::passwordSbagliata = QStringLiteral("sbagliata-0000");

namespace {
QString vero(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
}  // namespace

QString ScenarioAccount::indirizzo(qint64 secondi) {
    // example.com is reserved for examples and receives no mail.
    return QStringLiteral("collaudo%1@example.com").arg(secondi);
}

QString ScenarioAccount::codiceSbagliato(const std::optional<QString>& codiceServer) {
    // With no server code the comparison is false and the zeros are used; a server code of 000000
    // gives 111111 instead.
    return codiceServer == QStringLiteral("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
}

// `m_opzioni` is declared before `m_indirizzo`, so it is already filled when the address is built
// from it; the parameter has been moved from by then. The steps call `scrivi` without a check, so
// it must hold a function, while `fine` may be empty.
ScenarioAccount::ScenarioAccount(Applicazione& app, Opzioni opzioni, QObject* parent)
    : QObject(parent), m_app(app), m_opzioni(std::move(opzioni)), m_indirizzo(indirizzo(m_opzioni.secondi)) {}

Account& ScenarioAccount::account() const { return *m_app.account(); }

QString ScenarioAccount::stato() const {
    return QString::fromLatin1(QMetaEnum::fromType<Account::Stato>().valueToKey(static_cast<int>(account().stato())));
}

// The pause is rounded to whole milliseconds: 1.5 s at scale 0.01 gives 15 ms. With `this` as the
// timer's context, a step still waiting is dropped if the scenario is destroyed.
void ScenarioAccount::dopo(double secondi, std::function<void()> passo) {
    const int ms = static_cast<int>(std::lround(secondi * 1000 * m_opzioni.scala));
    QTimer::singleShot(ms, this, std::move(passo));
}

void ScenarioAccount::avvia() {
    account().registra(QStringLiteral("Collaudo"), m_indirizzo, password, m_app.profilo(),
                       [this](const std::optional<ErroreAccount>& e) { registrato(e); });
}

void ScenarioAccount::registrato(const std::optional<ErroreAccount>& e) {
    if (e) return errore(*e);
    m_opzioni.scrivi(QStringLiteral("in attesa del codice=") + vero(account().attesaCodice().has_value()) +
                     QStringLiteral(" stato=") + stato());
    account().conferma(codiceSbagliato(account().codiceCollaudo()),
                       [this](const std::optional<ErroreAccount>& e) { codiceProvato(e); });
}

// Here an error is the good outcome. A new code is asked for either way, and the next step reads
// it only after that answer.
void ScenarioAccount::codiceProvato(const std::optional<ErroreAccount>& e) {
    if (e)
        m_opzioni.scrivi(QStringLiteral("codice sbagliato -> ") + e->codice);
    else
        m_mancato = true;
    account().reinviaCodice([this](const std::optional<ErroreAccount>& e) { codiceReinviato(e); });
}

void ScenarioAccount::codiceReinviato(const std::optional<ErroreAccount>& e) {
    if (e) return errore(*e);
    account().conferma(account().codiceCollaudo().value_or(QString()),
                       [this](const std::optional<ErroreAccount>& e) { confermato(e); });
}

void ScenarioAccount::confermato(const std::optional<ErroreAccount>& e) {
    if (e) return errore(*e);
    m_opzioni.scrivi(QStringLiteral("registrato stato=") + stato());
    // The change is made on a copy and handed back through the application, then the profile is
    // read again for the upload. The 777 coins make it differ from the profile sent at
    // registration, which shows in the coins printed by `rientrato`.
    Profilo p = m_app.profilo();
    p.monete += 777;
    m_app.impostaProfilo(p);
    account().salva(m_app.profilo(), true);
    dopo(1.5, [this] { attendiCaricamento(300); });
}

// Looks every 100 ms, at most 300 times, so about 30 seconds; `scala` does not shorten these
// waits. If the tries run out, `salvato` still writes the flag as it stands, daSalvare=true.
void ScenarioAccount::attendiCaricamento(int resto) {
    if (!account().daSalvare() || resto <= 0) return salvato();
    QTimer::singleShot(100, this, [this, resto] { attendiCaricamento(resto - 1); });
}

void ScenarioAccount::salvato() {
    m_opzioni.scrivi(QStringLiteral("salvato daSalvare=") + vero(account().daSalvare()) + QStringLiteral(" rev=") +
                     QString::number(account().rev()));
    if (!m_opzioni.promo) return esci();
    // Balances are taken just before the redemption, so `promoPrima` can print the profile's real
    // gain beside the amounts in the answer: 1000 coins before and 1500 after print as +500.
    m_monetePrima = m_app.profilo().monete;
    m_diamantiPrima = m_app.profilo().diamanti;
    m_app.usaPromo(*m_opzioni.promo, [this](const Esito<Account::Promo>& esito) { promoPrima(esito); });
}

void ScenarioAccount::promoPrima(const Esito<Account::Promo>& esito) {
    if (!esito.ok()) return errore(esito.errore());
    const auto& promo = esito.valore();
    m_opzioni.scrivi(QStringLiteral("promo +%1 monete +%2 diamanti -> profilo +%3 +%4")
                         .arg(promo.monete)
                         .arg(promo.diamanti)
                         .arg(m_app.profilo().monete - m_monetePrima)
                         .arg(m_app.profilo().diamanti - m_diamantiPrima));
    m_app.usaPromo(*m_opzioni.promo, [this](const Esito<Account::Promo>& esito) { promoSeconda(esito); });
}

// The same code must be refused the second time; a success counts as a missed refusal.
void ScenarioAccount::promoSeconda(const Esito<Account::Promo>& esito) {
    if (!esito.ok())
        m_opzioni.scrivi(QStringLiteral("promo due volte -> ") + esito.errore().codice);
    else
        m_mancato = true;
    dopo(1, [this] { esci(); });
}

void ScenarioAccount::esci() {
    account().esci([this] { uscito(); });
}

void ScenarioAccount::uscito() {
    m_opzioni.scrivi(QStringLiteral("uscito stato=") + stato());
    account().entra(m_indirizzo, passwordSbagliata, [this](const std::optional<ErroreAccount>& e) { passwordProvata(e); });
}

void ScenarioAccount::passwordProvata(const std::optional<ErroreAccount>& e) {
    if (e)
        m_opzioni.scrivi(QStringLiteral("password errata -> ") + e->codice);
    else
        m_mancato = true;
    // Signing in with the right password follows either outcome, because the deletion needs the
    // account open again.
    account().entra(m_indirizzo, password, [this](const std::optional<ErroreAccount>& e) { rientrato(e); });
}

void ScenarioAccount::rientrato(const std::optional<ErroreAccount>& e) {
    if (e) return errore(*e);
    m_opzioni.scrivi(QStringLiteral("rientrato monete=") + QString::number(m_app.profilo().monete) +
                     QStringLiteral(" stato=") + stato());
    account().elimina(password, std::nullopt, [this](const std::optional<ErroreAccount>& e) { eliminato(e); });
}

void ScenarioAccount::eliminato(const std::optional<ErroreAccount>& e) {
    if (e) return errore(*e);
    m_opzioni.scrivi(QStringLiteral("eliminato stato=") + stato());
    // Reaching the end is not enough for status 0: one missed refusal earlier in the run turns it
    // into 1.
    termina(m_mancato ? 1 : 0);
}

// No further step is started after this, the deletion included.
void ScenarioAccount::errore(const ErroreAccount& e) {
    m_opzioni.scrivi(QStringLiteral("ERRORE ") + e.messaggio + QStringLiteral(" (") + e.codice + QStringLiteral(")"));
    termina(1);
}

void ScenarioAccount::termina(int codice) {
    // The flag is set before `fine` is called, so a second ending, even one caused by `fine`
    // itself, reports nothing.
    if (m_finito) return;
    m_finito = true;
    if (m_opzioni.fine) m_opzioni.fine(codice);
}

}  // namespace Prova
