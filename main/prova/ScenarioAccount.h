#pragma once
// The account scenario: the whole life of a throwaway account on the game server in one
// unattended run (registration, a wrong and then the right code, an upload, a promotion
// code redeemed twice, sign-out, a wrong and then the right password, deletion), one
// line on standard error per step. The run ends with a non-zero status after an "ERRORE"
// line, and also when a refusal it expected did not come, so a failing run never passes.
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "Account.h"

class Applicazione;

namespace Prova {

class ScenarioAccount : public QObject {
public:
    /// The self-test account's password and the wrong one it must be refused with.
    static const QString password;
    static const QString passwordSbagliata;

    struct Opzioni {
        /// `PV_PROMO`: the code redeemed twice; none skips the promotion steps.
        std::optional<QString> promo;
        /// Every pause is multiplied by this (tests shorten them).
        double scala = 1;
        /// Whole seconds since 1970 at the start, which make the address new every run.
        qint64 secondi = 0;
        /// Writes one report line (the text after the tag).
        std::function<void(const QString&)> scrivi;
        /// Called once at the end with the exit status: 0 when every step went as
        /// expected, 1 after an error or a refusal that did not come.
        std::function<void(int)> fine;
    };

    /// The throwaway address of a run started at `secondi`.
    static QString indirizzo(qint64 secondi);
    /// The wrong code for the code the server sent: never equal to it.
    static QString codiceSbagliato(const std::optional<QString>& codiceServer);

    ScenarioAccount(Applicazione& app, Opzioni opzioni, QObject* parent = nullptr);

    /// Starts the run; the steps follow one another as the server answers.
    void avvia();

private:
    Account& account() const;
    QString stato() const;
    void errore(const ErroreAccount& e);
    void dopo(double secondi, std::function<void()> passo);

    void registrato(const std::optional<ErroreAccount>& e);
    void codiceProvato(const std::optional<ErroreAccount>& e);
    void codiceReinviato(const std::optional<ErroreAccount>& e);
    void confermato(const std::optional<ErroreAccount>& e);
    /// The line of the upload is written once the upload has landed: on a slow machine it
    /// may still be under way after the pause. `resto` tenths of a second are left.
    void attendiCaricamento(int resto);
    void salvato();
    void promoPrima(const Esito<Account::Promo>& esito);
    void promoSeconda(const Esito<Account::Promo>& esito);
    void esci();
    void uscito();
    void passwordProvata(const std::optional<ErroreAccount>& e);
    void rientrato(const std::optional<ErroreAccount>& e);
    void eliminato(const std::optional<ErroreAccount>& e);
    void termina(int codice);

    Applicazione& m_app;
    Opzioni m_opzioni;
    QString m_indirizzo;
    qint64 m_monetePrima = 0;
    qint64 m_diamantiPrima = 0;
    // A refusal that the run expected did not come.
    bool m_mancato = false;
    bool m_finito = false;
};

}  // namespace Prova
