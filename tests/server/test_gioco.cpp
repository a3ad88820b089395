// The game's own account client, and the self-test's account scenario on a real
// application state, against brontavia-server on the loopback, on both engines.
#include "Motori.h"

#include "Account.h"
#include "Applicazione.h"
#include "BancoFinestra.h"
#include "EventoSpeciale.h"
#include "Negozio.h"
#include "Parametri.h"
#include "Preferenze.h"
#include "Prova.h"
#include "Suoni.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <ctime>

using nlohmann::json;

namespace prova {
namespace {

constexpr const char* segreto = "collaudo-server";

// The client's replies arrive through Qt's event loop, so this wait has to run it; a plain sleep
// would keep them from ever being delivered.
bool aspettaQt(const std::function<bool()>& condizione, int ms = 20000) {
    QDeadlineTimer limite(ms);
    while (!condizione()) {
        // One last look after the time is up, since the final round of events may have met the
        // condition.
        if (limite.hasExpired()) return condizione();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Objects given to deleteLater are not deleted by processEvents when no event loop is
        // being executed, so their deletion is asked for explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

Profilo profiloCon(std::int64_t monete) {
    Profilo p;
    p.monete = monete;
    return p;
}

// Collects the outcome of one request at a time. fatto() clears the flag and gives the callback,
// which keeps a pointer to this object, so the object has to outlive the request; the old error
// stays until the new reply overwrites it.
struct Esiti {
    bool finito = false;
    std::optional<ErroreAccount> errore;
    Fatto fatto() {
        finito = false;
        return [this](const std::optional<ErroreAccount>& e) {
            finito = true;
            errore = e;
        };
    }
    bool aspetta() { return aspettaQt([this] { return finito; }); }
};

class ClienteVero : public ConPagamenti {
protected:
    void SetUp() override {
        ConPagamenti::SetUp();
        // Skipping or failing in the base class returns from its SetUp alone, so this one has to
        // stop by itself before relying on the server.
        if (IsSkipped() || HasFatalFailure()) return;
        // Self-test mode: the requests carry the test header, and the server gives codes back.
        qputenv("PV_PROVA", "prova");
        qputenv("PV_COLLAUDO", segreto);
        qputenv("PV_ACCOUNT_FILE", (dati.percorso + "/account.json").c_str());
    }
    void TearDown() override {
        // The variables belong to the whole process and would otherwise reach the next test.
        for (const char* v : {"PV_PROVA", "PV_COLLAUDO", "PV_ACCOUNT_FILE"}) qunsetenv(v);
    }
    // Needs the running server for its address, so it can be called after SetUp. The delays are
    // cut to milliseconds to keep the waits short.
    Account::Opzioni opzioni() const {
        Account::Opzioni o;
        o.attivo = true;
        o.server = QUrl(QString::fromStdString(server->base() + "/"));
        o.tempi.ritardo = Tempi::ms(50);
        o.tempi.subito = Tempi::ms(5);
        o.tempi.riprova = Tempi::ms(200);
        o.applicazioneAttiva = [] { return true; };
        return o;
    }
};

// Follows one account through its life on two clients of the same server. The steps build on each
// other, the revision number above all: 1 after confirmation, 2 after the first save, 3 after the
// contested one.
TEST_P(ClienteVero, unGiocatoreDaDueDispositivi) {
    Account uno(opzioni());
    std::vector<Profilo> arrivatiUno, arrivatiDue;
    uno.alProfilo = [&](const Profilo& p) { arrivatiUno.push_back(p); };
    Esiti e;

    uno.chiediGoogle({});
    // An id that stays empty cannot show whether the reply has come, so the server's log line for
    // that request serves as the other sign.
    ASSERT_TRUE(aspettaQt([&] { return !uno.idGoogle().isEmpty() || server->errori().find("GET /v1/stato 200") != std::string::npos; }));
    EXPECT_EQ(uno.idGoogle(), QString());

    uno.registra(QStringLiteral("Lia"), QStringLiteral("Lia@Example.com"), QStringLiteral("password-di-lia"), profiloCon(500), e.fatto());
    ASSERT_TRUE(e.aspetta());
    ASSERT_FALSE(e.errore) << e.errore->messaggio.toStdString();
    // The address was typed with capitals and is expected back in lower case, the form used to
    // sign in below.
    EXPECT_EQ(uno.attesaCodice(), QStringLiteral("lia@example.com"));
    EXPECT_EQ(uno.minutiCodice(), 15);
    ASSERT_TRUE(uno.codiceCollaudo());
    const QString codice = *uno.codiceCollaudo();

    // Makes sure the code is wrong even in the one case where the server happened to draw 000000.
    uno.conferma(codice == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000"), e.fatto());
    ASSERT_TRUE(e.aspetta());
    ASSERT_TRUE(e.errore);
    EXPECT_EQ(e.errore->codice, QStringLiteral("codice_errato"));
    EXPECT_EQ(e.errore->messaggio, QStringLiteral("Il codice non è giusto."));
    // The earlier mistake must not have used up the right code.
    uno.conferma(codice, e.fatto());
    ASSERT_TRUE(e.aspetta());
    ASSERT_FALSE(e.errore);
    EXPECT_EQ(uno.stato(), Account::Stato::dentro);
    EXPECT_EQ(uno.giocatore()->email, QStringLiteral("lia@example.com"));
    EXPECT_EQ(uno.rev(), 1);
    ASSERT_EQ(arrivatiUno.size(), 1u);
    EXPECT_EQ(arrivatiUno[0].monete, 500);

    // A save from this device.
    uno.salva(profiloCon(600), true);
    // Both conditions are needed: nothing left to save and no request under way.
    ASSERT_TRUE(aspettaQt([&] { return !uno.daSalvare() && !uno.inCorso(); }));
    EXPECT_EQ(uno.rev(), 2);

    // A second device signs in and receives that profile.
    Account due(opzioni());
    due.alProfilo = [&](const Profilo& p) { arrivatiDue.push_back(p); };
    due.entra(QStringLiteral("lia@example.com"), QStringLiteral("sbagliata-000"), e.fatto());
    ASSERT_TRUE(e.aspetta());
    ASSERT_TRUE(e.errore);
    EXPECT_EQ(e.errore->codice, QStringLiteral("credenziali"));
    EXPECT_EQ(e.errore->messaggio, QStringLiteral("Email o password sbagliate."));
    due.entra(QStringLiteral("lia@example.com"), QStringLiteral("password-di-lia"), e.fatto());
    ASSERT_TRUE(e.aspetta());
    ASSERT_FALSE(e.errore);
    ASSERT_EQ(arrivatiDue.size(), 1u);
    EXPECT_EQ(arrivatiDue[0].monete, 600);
    // The second device starts from the same revision as the first, which is what makes the next
    // two saves collide.
    EXPECT_EQ(due.rev(), 2);

    // Both save at once: one wins, the other is handed the winner's profile.
    uno.salva(profiloCon(700), true);
    due.salva(profiloCon(800), true);
    ASSERT_TRUE(aspettaQt([&] { return !uno.daSalvare() && !uno.inCorso() && !due.daSalvare() && !due.inCorso(); }));
    // Asks the server directly rather than either client, so the winner is known independently of
    // what they believe.
    const auto io = Cliente(server->porta).get("v1/io", due.gettone()->toStdString());
    ASSERT_EQ(io.stato, 200);
    EXPECT_EQ(io.oggetto["rev"], 3);
    const std::int64_t vincitore = io.oggetto["profilo"]["monete"];
    ASSERT_TRUE(vincitore == 700 || vincitore == 800);
    // If 700 was kept, the first device won and the second must have been handed 700 in place of
    // its own 800.
    const auto& perdente = vincitore == 700 ? arrivatiDue : arrivatiUno;
    ASSERT_FALSE(perdente.empty());
    EXPECT_EQ(perdente.back().monete, vincitore);
    EXPECT_EQ(uno.rev(), 3);
    EXPECT_EQ(due.rev(), 3);

    // The start-up check of a stored sign-in.
    bool controllato = false;
    uno.controlla(profiloCon(vincitore), [&] { controllato = true; });
    ASSERT_TRUE(aspettaQt([&] { return controllato; }));
    EXPECT_EQ(uno.stato(), Account::Stato::dentro);

    // Promo codes, and a card purchase.
    ASSERT_EQ(amministra({"promo", "aggiungi", "BENVENUTO", "500", "5"}).first, 0);
    std::optional<Esito<Account::Promo>> promo;
    uno.riscattaPromo(QStringLiteral("BENVENUTO"), [&](const Esito<Account::Promo>& r) { promo = r; });
    ASSERT_TRUE(aspettaQt([&] { return promo.has_value(); }));
    ASSERT_TRUE(promo->ok());
    EXPECT_EQ(promo->valore(), (Account::Promo{500, 5}));
    // Emptied first, or the next wait would end at once on the old answer.
    promo.reset();
    // The same code in small letters from the other device is still refused: its use is tied to
    // the account, and its case does not matter.
    due.riscattaPromo(QStringLiteral("benvenuto"), [&](const Esito<Account::Promo>& r) { promo = r; });
    ASSERT_TRUE(aspettaQt([&] { return promo.has_value(); }));
    ASSERT_FALSE(promo->ok());
    EXPECT_EQ(promo->errore().codice, QStringLiteral("promo_usato"));
    const auto& campione = Negozio::paccoCampione;
    std::optional<Esito<QUrl>> pagina;
    uno.compra(campione.id, campione.centesimi, [&](const Esito<QUrl>& r) { pagina = r; });
    ASSERT_TRUE(aspettaQt([&] { return pagina.has_value(); }));
    ASSERT_TRUE(pagina->ok()) << pagina->errore().messaggio.toStdString();
    EXPECT_EQ(pagina->valore().host(), QStringLiteral("checkout.stripe.com"));
    // Asks the server afresh on each call and waits for the answer. It uses EXPECT because ASSERT
    // cannot leave a function that returns a value, and the -1 it gives on failure matches neither
    // expected result below.
    const auto comprati = [&] {
        std::optional<Esito<Account::Comprati>> c;
        uno.comprati([&](const Esito<Account::Comprati>& r) { c = r; });
        EXPECT_TRUE(aspettaQt([&] { return c.has_value(); }));
        EXPECT_TRUE(c && c->ok());
        return c && c->ok() ? c->valore() : Account::Comprati{-1};
    };
    // Opening the checkout page has not granted anything yet.
    EXPECT_EQ(comprati(), (Account::Comprati{0, 0, 0, false, true}));
    // The provider confirms the payment: the goods are the player's.
    const std::string sessione = pagina->valore().path().section(u'/', -1).toStdString();
    // The event is built twice with the same arguments and so has the same bytes, as the signature
    // requires. It is signed with the current time.
    EXPECT_EQ(FornitoreFinto::consegna(server->porta, FornitoreFinto::evento("evt_gioco", "checkout.session.completed", sessione),
                                       FornitoreFinto::firma(FornitoreFinto::evento("evt_gioco", "checkout.session.completed", sessione),
                                                             static_cast<std::int64_t>(std::time(nullptr)))),
              200);
    EXPECT_EQ(comprati(), (Account::Comprati{campione.diamanti, campione.monete, 1, true, false}));

    // Sign-out on one device; deletion on the other revokes everything.
    bool uscito = false;
    due.esci([&] { uscito = true; });
    ASSERT_TRUE(aspettaQt([&] { return uscito; }));
    EXPECT_EQ(due.stato(), Account::Stato::fuori);
    // A wrong password must leave the account and its sign-in as they were.
    uno.elimina(QStringLiteral("sbagliata-000"), std::nullopt, e.fatto());
    ASSERT_TRUE(e.aspetta());
    ASSERT_TRUE(e.errore);
    EXPECT_EQ(e.errore->messaggio, QStringLiteral("La password non è giusta."));
    EXPECT_EQ(uno.stato(), Account::Stato::dentro);
    // Copied before the deletion, because the client is signed out afterwards and the token is
    // needed to show that the server refuses it.
    const std::string gettone = uno.gettone()->toStdString();
    uno.elimina(QStringLiteral("password-di-lia"), std::nullopt, e.fatto());
    ASSERT_TRUE(e.aspetta());
    ASSERT_FALSE(e.errore);
    EXPECT_EQ(uno.stato(), Account::Stato::fuori);
    EXPECT_EQ(Cliente(server->porta).get("v1/io", gettone).stato, 401);
}

// The self-test's account scenario on a real application state, as tests/prova runs it
// against the fake server.
class ScenarioAccount : public ClienteVero {
protected:
    void TearDown() override {
        // Gives the sound engine up to three seconds to be ready before the application is
        // destroyed. The pointer is empty when the test was skipped.
        if (app) aspettaQt([&] { return app->suoni().motorePronto(); }, 3000);
        app.reset();
        // A static value shared by the whole program, so it is cleared before the next test.
        EventoSpeciale::forzato.clear();
        ClienteVero::TearDown();
    }
    // Builds a complete application on the test's own folder and starts the scenario in it. The
    // scenario then advances with the event loop, so the caller has to wait for uscita to be
    // filled.
    void prova(std::map<std::string, std::string> variabili) {
        Applicazione::Parti parti;
        parti.preferenze = std::make_unique<PreferenzeQt>(QString::fromStdString(dati.percorso + "/preferenze.ini"));
        Account::Opzioni o = opzioni();
        // Replaces the 50 ms set by opzioni() for this scenario.
        o.tempi.ritardo = Tempi::ms(100);
        parti.account = o;
        parti.seme = 42;
        parti.scala = 0.001;
        app = std::make_unique<Applicazione>(std::move(parti));
        Prova::Opzioni po;
        variabili["PV_PROVA"] = "account";
        // The parameters come from the map and not from the process's environment. The function
        // keeps its own copy of the map, and a name that is absent counts as unset.
        po.parametri = Prova::Parametri::leggi(
            [variabili](const char* n) -> std::optional<std::string> {
                auto it = variabili.find(n);
                if (it == variabili.end()) return std::nullopt;
                return it->second;
            },
            10);
        po.scala = 1;
        po.scrivi = [this](const std::string& riga) { righe.push_back(riga); };
        // Records the exit code instead of ending the program, so the test can go on to check it.
        po.termina = [this](int codice) { uscita = codice; };
        // A fixed time makes the run independent of the day on which it is made.
        po.secondi = [] { return qint64(1'780'000'000); };
        Prova::avvia(QStringLiteral("account"), *app, std::move(po));
    }
    std::unique_ptr<Applicazione> app;
    std::vector<std::string> righe;
    std::optional<int> uscita;
};

TEST_P(ScenarioAccount, senzaPromo) {
    prova({});
    // If the scenario never ends, this stops the test before the empty result is read.
    ASSERT_TRUE(aspettaQt([&] { return uscita.has_value(); }, 60000));
    EXPECT_EQ(*uscita, 0);
    const std::vector<std::string> attese{
        "ACCOUNT in attesa del codice=true stato=fuori\n",
        "ACCOUNT codice sbagliato -> codice_errato\n",
        "ACCOUNT registrato stato=dentro\n",
        "ACCOUNT salvato daSalvare=false rev=2\n",
        "ACCOUNT uscito stato=fuori\n",
        "ACCOUNT password errata -> credenziali\n",
        "ACCOUNT rientrato monete=1077 stato=dentro\n",
        "ACCOUNT eliminato stato=fuori\n",
    };
    // The whole list is compared, so an extra line, a missing one or a change of order fails as
    // well.
    EXPECT_EQ(righe, attese);
    // The throwaway account is gone from the server.
    EXPECT_EQ(amministra({"giocatori", "elenco"}).second, "");
}

// The promo adds two lines at positions 4 and 5, making ten out of eight and moving the return
// from 6 to 8. The coins at the return are 1077 + 500 = 1577.
TEST_P(ScenarioAccount, conPromo) {
    ASSERT_EQ(amministra({"promo", "aggiungi", "BENVENUTO", "500", "5"}).first, 0);
    prova({{"PV_PROMO", "BENVENUTO"}});
    ASSERT_TRUE(aspettaQt([&] { return uscita.has_value(); }, 60000));
    EXPECT_EQ(*uscita, 0);
    ASSERT_EQ(righe.size(), 10u);
    EXPECT_EQ(righe[4], "ACCOUNT promo +500 monete +5 diamanti -> profilo +500 +5\n");
    EXPECT_EQ(righe[5], "ACCOUNT promo due volte -> promo_usato\n");
    EXPECT_EQ(righe[8], "ACCOUNT rientrato monete=1577 stato=dentro\n");
    EXPECT_EQ(righe[9], "ACCOUNT eliminato stato=fuori\n");
}

// The parameter itself becomes the end of the test's name, so it may hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Motori, ClienteVero, ::testing::Values("sqlite", "postgresql"), [](const auto& i) { return i.param; });
INSTANTIATE_TEST_SUITE_P(Motori, ScenarioAccount, ::testing::Values("sqlite", "postgresql"), [](const auto& i) { return i.param; });

}  // namespace
}  // namespace prova

int main(int argc, char** argv) { return eseguiProve(argc, argv, ProgrammaProve().senzaFinestre()); }
