// Card payments against a fake provider on the loopback, on both engines: the provider
// opens checkout sessions as Stripe's API does and sends webhooks signed as Stripe signs
// them. Only a verified delivery credits, and a repeated one credits nothing more.
#include "Motori.h"

#include "Negozio.h"
#include "Produttore.h"

#include <cstdlib>
#include <ctime>

using nlohmann::json;

namespace prova {
namespace {

std::int64_t ora() { return static_cast<std::int64_t>(std::time(nullptr)); }
const std::string chiave = FornitoreFinto::chiave, segreto = FornitoreFinto::segreto;

class Pagamenti : public ConPagamenti {
protected:
    /// Opens a checkout for a pack; its session id.
    std::string apri(const std::string& g, std::int64_t pacco, std::int64_t centesimi) {
        const auto r = cliente->post("v1/acquisto", json{{"pacco", pacco}, {"centesimi", centesimi}, {"accetto", true}}, g);
        EXPECT_EQ(r.stato, 200) << r.corpo;
        const std::string url = r.oggetto.value("url", "");
        EXPECT_EQ(url.rfind("https://checkout.stripe.com/c/pay/", 0), 0u) << url;
        return url.substr(url.rfind('/') + 1);
    }
    int consegna(const std::string& corpo, std::int64_t t = ora()) {
        return FornitoreFinto::consegna(server->porta, corpo, FornitoreFinto::firma(corpo, t));
    }
    json acquisti(const std::string& g) { return cliente->get("v1/acquisti", g).oggetto; }
};

TEST_P(Pagamenti, pagatoAccreditatoUnaVolta) {
    const json io = cliente->nuovoGiocatore("paga@example.com");
    const std::string g = io["gettone"];
    const auto& pacco = Negozio::pacchiDiamanti().at(1);
    const std::string s = apri(g, pacco.id, pacco.centesimi);

    // The provider was asked for the catalogue's price, returning to the maker's site.
    const auto campi = fornitore.sessione(s);
    const std::string ritorno = std::string("https://") + produttore::ospite + "/gioco/";
    EXPECT_EQ(campi.at("mode"), "payment");
    EXPECT_EQ(campi.at("line_items[0][price_data][unit_amount]"), std::to_string(pacco.centesimi));
    EXPECT_EQ(campi.at("line_items[0][price_data][currency]"), "eur");
    EXPECT_EQ(campi.at("line_items[0][quantity]"), "1");
    EXPECT_EQ(campi.at("success_url"), ritorno + "pagato?sessione={CHECKOUT_SESSION_ID}");
    EXPECT_EQ(campi.at("cancel_url").rfind(ritorno, 0), 0u);
    EXPECT_EQ(campi.at("client_reference_id"), std::to_string(io["giocatore"]["id"].get<std::int64_t>()));
    EXPECT_EQ(acquisti(g)["attesa"], true);
    EXPECT_EQ(acquisti(g)["comprati"], 0);

    const std::string pagato = FornitoreFinto::evento("evt_1", "checkout.session.completed", s);
    EXPECT_EQ(consegna(pagato), 200);
    const json dopo = json{{"comprati", pacco.diamanti}, {"monete", 0}, {"scrigni", 0}, {"unici", json::array()}, {"attesa", false}};
    EXPECT_EQ(acquisti(g), dopo);
    // The same event again (the provider retries), and another event about the same
    // session: nothing more.
    EXPECT_EQ(consegna(pagato), 200);
    EXPECT_EQ(consegna(pagato, ora() - 60), 200);
    EXPECT_EQ(consegna(FornitoreFinto::evento("evt_2", "checkout.session.async_payment_succeeded", s)), 200);
    EXPECT_EQ(acquisti(g), dopo);

    // The champion pack: diamonds, coins, a chest and the one-off mark; then never again.
    const auto& c = Negozio::paccoCampione;
    const std::string s2 = apri(g, c.id, c.centesimi);
    EXPECT_EQ(consegna(FornitoreFinto::evento("evt_3", "checkout.session.completed", s2)), 200);
    EXPECT_EQ(acquisti(g), (json{{"comprati", pacco.diamanti + c.diamanti}, {"monete", c.monete}, {"scrigni", 1},
                                 {"unici", json::array({c.id})}, {"attesa", false}}));
    const auto r = cliente->post("v1/acquisto", json{{"pacco", c.id}, {"centesimi", c.centesimi}, {"accetto", true}}, g);
    EXPECT_EQ(r.stato, 409);
    EXPECT_EQ(r.oggetto["errore"], "offerta_presa");
}

TEST_P(Pagamenti, consegneNonVerificateNonAccreditano) {
    const std::string g = cliente->nuovoGiocatore("falso@example.com")["gettone"];
    const auto& pacco = Negozio::pacchiDiamanti().at(0);
    const std::string s = apri(g, pacco.id, pacco.centesimi);
    const std::string corpo = FornitoreFinto::evento("evt_1", "checkout.session.completed", s);
    const std::string firmaBuona = FornitoreFinto::firma(corpo, ora());
    const std::string sig = firmaBuona.substr(firmaBuona.find("v1=") + 3);
    struct Caso {
        const char* nome;
        std::string corpo, intestazione;
        int stato;
    };
    const std::vector<Caso> casi{
        {"senza firma", corpo, "", 400},
        {"firma con un altro segreto", corpo, FornitoreFinto::firma(corpo, ora(), "whsec_altro"), 400},
        {"firma di un altro corpo", corpo, FornitoreFinto::firma(corpo + " ", ora()), 400},
        {"firma troncata", corpo, firmaBuona.substr(0, firmaBuona.size() - 2), 400},
        {"solo v0", corpo, "t=" + std::to_string(ora()) + ",v0=" + sig, 400},
        {"tempo cambiato", corpo, "t=" + std::to_string(ora() - 1) + ",v1=" + sig, 400},
        {"vecchia", corpo, FornitoreFinto::firma(corpo, ora() - 301), 400},
        {"dal futuro", corpo, FornitoreFinto::firma(corpo, ora() + 3600), 400},
        {"sessione sconosciuta", FornitoreFinto::evento("evt_1", "checkout.session.completed", "cs_altra"),
         FornitoreFinto::firma(FornitoreFinto::evento("evt_1", "checkout.session.completed", "cs_altra"), ora()), 404},
        {"firmato ma non JSON", "{\"id\":", FornitoreFinto::firma("{\"id\":", ora()), 400},
    };
    for (const auto& k : casi) {
        EXPECT_EQ(FornitoreFinto::consegna(server->porta, k.corpo, k.intestazione), k.stato) << k.nome;
        EXPECT_EQ(acquisti(g)["comprati"], 0) << k.nome;
    }
    EXPECT_EQ(acquisti(g)["attesa"], true);
    // None of them used up the event: the genuine delivery of evt_1 still credits.
    EXPECT_EQ(FornitoreFinto::consegna(server->porta, corpo, firmaBuona), 200);
    EXPECT_EQ(acquisti(g)["comprati"], pacco.diamanti);
}

TEST_P(Pagamenti, pagamentoDifferitoScadutoEFornitoreGuasto) {
    const std::string g = cliente->nuovoGiocatore("dopo@example.com")["gettone"];
    const auto& pacco = Negozio::pacchiDiamanti().at(0);
    // A bank debit: the checkout completes unpaid, the money arrives later.
    const std::string s = apri(g, pacco.id, pacco.centesimi);
    EXPECT_EQ(consegna(FornitoreFinto::evento("evt_1", "checkout.session.completed", s, "unpaid")), 200);
    EXPECT_EQ(acquisti(g)["comprati"], 0);
    EXPECT_EQ(acquisti(g)["attesa"], true);
    EXPECT_EQ(consegna(FornitoreFinto::evento("evt_2", "checkout.session.async_payment_succeeded", s)), 200);
    EXPECT_EQ(acquisti(g)["comprati"], pacco.diamanti);
    EXPECT_EQ(acquisti(g)["attesa"], false);
    // An abandoned checkout expires: no longer waited for, nothing credited, and a late
    // failure of the paid one changes nothing.
    const std::string s2 = apri(g, pacco.id, pacco.centesimi);
    EXPECT_EQ(acquisti(g)["attesa"], true);
    EXPECT_EQ(consegna(FornitoreFinto::evento("evt_3", "checkout.session.expired", s2, "unpaid")), 200);
    EXPECT_EQ(consegna(FornitoreFinto::evento("evt_4", "checkout.session.async_payment_failed", s)), 200);
    EXPECT_EQ(acquisti(g), (json{{"comprati", pacco.diamanti}, {"monete", 0}, {"scrigni", 0}, {"unici", json::array()}, {"attesa", false}}));
    // Events of other kinds are taken and ignored.
    EXPECT_EQ(consegna(json{{"id", "evt_5"}, {"type", "customer.created"}, {"data", {{"object", json::object()}}}}.dump()), 200);

    // The provider fails: a clear refusal, nothing waits.
    fornitore.guasto = true;
    const auto r = cliente->post("v1/acquisto", json{{"pacco", pacco.id}, {"centesimi", pacco.centesimi}, {"accetto", true}}, g);
    EXPECT_EQ(r.stato, 502);
    EXPECT_EQ(r.oggetto, (json{{"errore", "pagamenti"}, {"messaggio", "Il servizio di pagamento non risponde. Riprova tra poco."}}));
    EXPECT_EQ(acquisti(g)["attesa"], false);

    // The secrets never reach the output or the log.
    const std::string tutto = server->uscita() + server->errori();
    EXPECT_EQ(tutto.find(chiave), std::string::npos);
    EXPECT_EQ(tutto.find(segreto), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Motori, Pagamenti, ::testing::Values("sqlite", "postgresql"), [](const auto& i) { return i.param; });

}  // namespace
}  // namespace prova
