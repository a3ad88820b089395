// The update list: its rules, its signature, and fetching it over file URLs and HTTP.
#include "Banco.h"
#include "Crittografia.h"
#include "Elenco.h"
#include "ServerProva.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {
// A list that passes the rules, built afresh on each call so that one case's change cannot reach
// the next. The notes become a JSON array, not an object, because their elements are plain texts
// and not key and value pairs.
nlohmann::json elencoBase() {
    return {{"prodotto", "brontavia"}, {"piattaforma", "linux"}, {"versione", "2.5"}, {"build", 41},
            {"url", "https://brontavia.invalid/p.tar.gz"}, {"sha256", std::string(64, 'a')},
            {"dimensione", 1234}, {"note", {"Uno", "Due"}}, {"data", "2026-12-01"}};
}

// One row of the table: cambia spoils or alters a valid list, and messaggio is the exact refusal
// expected. daFile tells the rules that the list itself came from a file; rows that leave it out
// count as fetched over the network.
struct CasoElenco {
    const char* nome;
    std::function<void(nlohmann::json&)> cambia;
    std::optional<QString> messaggio;  // none: accepted
    bool daFile = false;
};
}  // namespace

TEST(Elenco, RegoleDelleChiavi) {
    Banco b;
    const QString nonLeggibile = messaggi::nonLeggibile;
    // The rules are given glibc 2.36. A minimum of 2.37 is refused, "3" is refused on its major
    // number alone, 2.36 passes as equal, and a text that is no version does not block the list.
    // The row with both a plain http address and glibc 9.0 fixes the order: the glibc message
    // wins, so that rule must be checked before the address.
    const std::vector<CasoElenco> casi = {
        {"valido", [](auto&) {}, std::nullopt},
        {"build come testo", [](auto& j) { j["build"] = "41"; }, nonLeggibile},
        {"build decimale", [](auto& j) { j["build"] = 41.5; }, nonLeggibile},
        {"piattaforma assente", [](auto& j) { j.erase("piattaforma"); }, nonLeggibile},
        {"piattaforma mac", [](auto& j) { j["piattaforma"] = "mac"; }, nonLeggibile},
        {"altro prodotto", [](auto& j) { j["prodotto"] = "altro"; }, nonLeggibile},
        {"sha256 di 63", [](auto& j) { j["sha256"] = std::string(63, 'a'); }, nonLeggibile},
        {"url non url", [](auto& j) { j["url"] = "http://[::1"; }, nonLeggibile},
        {"glibc troppo nuova", [](auto& j) { j["minimoGlibc"] = "2.37"; }, messaggi::richiedeGlibc("2.37")},
        {"glibc solo maggiore", [](auto& j) { j["minimoGlibc"] = "3"; }, messaggi::richiedeGlibc("3")},
        {"glibc uguale", [](auto& j) { j["minimoGlibc"] = "2.36"; }, std::nullopt},
        {"glibc non numero vale 2.36", [](auto& j) { j["minimoGlibc"] = "nuova"; }, std::nullopt},
        {"http in chiaro", [](auto& j) { j["url"] = "http://brontavia.invalid/p.tar.gz"; }, messaggi::nonSicuro},
        {"glibc prima dell'indirizzo", [](auto& j) { j["url"] = "http://x.invalid/p"; j["minimoGlibc"] = "9.0"; },
         messaggi::richiedeGlibc("9.0")},
        {"file da elenco in rete", [](auto& j) { j["url"] = "file:///tmp/p.tar.gz"; }, messaggi::nonSicuro},
        {"file da elenco su file", [](auto& j) { j["url"] = "file:///tmp/p.tar.gz"; }, std::nullopt, true},
        {"non un oggetto", [](auto& j) { j = nlohmann::json::array({1}); }, nonLeggibile},
    };
    for (const auto& c : casi) {
        nlohmann::json j = elencoBase();
        c.cambia(j);
        const QByteArray testo = QByteArray::fromStdString(j.dump());
        const RegoleElenco r{"brontavia", "2.36", c.daFile, b.dominio, {b.chiaviElenco.pubblica}};
        // The signature is made after the change, over the very bytes that are checked, so a
        // refusal comes from the rule under test and not from a broken signature.
        const EsitoElenco e = analizzaElenco(testo, firma(b.dominio, testo, b.chiaviElenco.segreta), r);
        if (c.messaggio) {
            // Must stop the test here, since std::get on the next line throws when the list was
            // accepted.
            ASSERT_TRUE(std::holds_alternative<QString>(e)) << c.nome;
            EXPECT_EQ(std::get<QString>(e), *c.messaggio) << c.nome;
        } else {
            // The streamed text is evaluated only when the expectation fails, so std::get<QString>
            // does not throw for an accepted list.
            EXPECT_TRUE(std::holds_alternative<VTInfoAggiornamento>(e)) << c.nome << " " << std::get<QString>(e).toStdString();
        }
    }
}

TEST(Elenco, ValoriLettiEFacoltativi) {
    Banco b;
    nlohmann::json j = elencoBase();
    // Upper-case digits are accepted but come out in lower case, so code that compares the digest
    // needs only one form.
    j["sha256"] = std::string(64, 'F');
    const QByteArray testo = QByteArray::fromStdString(j.dump());
    const RegoleElenco r{"brontavia", "2.36", false, b.dominio, {b.chiaviElenco.pubblica}};
    auto info = std::get<VTInfoAggiornamento>(analizzaElenco(testo, firma(b.dominio, testo, b.chiaviElenco.segreta), r));
    EXPECT_EQ(info.sha256, QString(64, u'f'));
    EXPECT_EQ(info.build, 41);
    EXPECT_EQ(info.dimensione, 1234);
    EXPECT_EQ(info.note, (QStringList{"Uno", "Due"}));

    // All three optional keys go, then note returns with a wrong type. The list must still be
    // accepted, with 0 for the size and empty notes and date.
    for (const char* k : {"dimensione", "note", "data"}) j.erase(k);
    j["note"] = {"Uno", 2};  // one element that is not a text: no notes at all
    const QByteArray t2 = QByteArray::fromStdString(j.dump());
    // The text has changed, so it needs a signature of its own; the first one covers only testo.
    info = std::get<VTInfoAggiornamento>(analizzaElenco(t2, firma(b.dominio, t2, b.chiaviElenco.segreta), r));
    EXPECT_EQ(info.dimensione, 0);
    EXPECT_TRUE(info.note.isEmpty());
    EXPECT_TRUE(info.data.isEmpty());
}

TEST(Elenco, PiuVecchioDiUnoGiaAccettatoRespinto) {
    Banco b;
    struct Caso {
        std::optional<std::string> data;  // none: no "data" key
        QString minima;                   // the newest accepted so far; empty: none yet
        bool accettato;
    };
    // Dates are compared as instants, not as texts: 11:00+02:00 is 09:00Z, before the minimum of
    // 10:00Z, though as text it sorts after it. An equal date passes, so the same list can be read
    // at every check. Once a minimum exists, a list with no date or an unreadable one is refused,
    // since it cannot prove that it is recent.
    const std::vector<Caso> casi = {
        {"2026-12-01", "", true},
        {std::nullopt, "", true},
        {"2026-12-01", "2026-12-01", true},
        {"2026-12-02", "2026-12-01", true},
        {"2026-11-30", "2026-12-01", false},
        {"2026-12-01T09:00:00Z", "2026-12-01T10:00:00Z", false},
        {"2026-12-01T11:00:00+02:00", "2026-12-01T10:00:00Z", false},
        {std::nullopt, "2026-12-01", false},
        {"il primo dicembre", "2026-12-01", false},
    };
    for (const auto& c : casi) {
        nlohmann::json j = elencoBase();
        if (c.data) {
            j["data"] = *c.data;
        } else {
            j.erase("data");
        }
        const QByteArray testo = QByteArray::fromStdString(j.dump());
        RegoleElenco r{"brontavia", "2.36", false, b.dominio, {b.chiaviElenco.pubblica}};
        // The tests that leave dataMinima unset accept the base list whatever its date; only this
        // one sets a limit.
        r.dataMinima = dataElenco(c.minima);
        const EsitoElenco e = analizzaElenco(testo, firma(b.dominio, testo, b.chiaviElenco.segreta), r);
        EXPECT_EQ(std::holds_alternative<VTInfoAggiornamento>(e), c.accettato) << c.data.value_or("-") << " / " << c.minima.toStdString();
        if (!c.accettato) {
            EXPECT_EQ(std::get<QString>(e), messaggi::elencoVecchio);
        }
    }
}

TEST(Elenco, Firma) {
    Banco b;
    const QByteArray testo = QByteArray::fromStdString(elencoBase().dump());
    const QByteArray f = firma(b.dominio, testo, b.chiaviElenco.segreta);
    const RegoleElenco r{"brontavia", "2.36", false, b.dominio, {b.chiaviElenco.pubblica}};
    // Reduces the outcome to accepted or not. The reason for a refusal is compared only once, at
    // the end of the test.
    auto valida = [&](const QByteArray& elenco, const QByteArray& sig, RegoleElenco regole) {
        return std::holds_alternative<VTInfoAggiornamento>(analizzaElenco(elenco, sig, regole));
    };
    // Blanks and a line end around the signature are ignored, as a signature file may carry them.
    // The list gets no such tolerance: one space added to it breaks the signature.
    EXPECT_TRUE(valida(testo, "  " + f + "\r\n", r));
    EXPECT_FALSE(valida(testo + " ", f, r)) << "white space changed after signing";
    // Puts a star in place of the eleventh character and keeps the length: 10 characters, the
    // star, then the rest from index 11.
    EXPECT_FALSE(valida(testo, f.left(10) + "*" + f.mid(11), r));
    EXPECT_FALSE(valida(testo, f + "AAAA", r)) << "more than 64 bytes";
    // Same text and same key, but signed under another context: a signature made for one purpose
    // must not count for another.
    EXPECT_FALSE(valida(testo, firma(contesto("Prova elenco aggiornamenti 2"), testo, b.chiaviElenco.segreta), r));
    RegoleElenco altraChiave = r;
    // The signature itself is still good; it fails because its key is not among those the rules
    // accept.
    altraChiave.chiavi = {generaChiavi().pubblica};
    EXPECT_FALSE(valida(testo, f, altraChiave));
    EXPECT_EQ(std::get<QString>(analizzaElenco(testo, "", r)), messaggi::firmaElenco);
}

namespace {
// Starts the read and runs the event loop until the answer arrives. Without an answer it returns a
// text that none of the expected messages uses, so the caller's comparison fails too. The default
// cap is 1 << 20, that is 1048576 bytes.
EsitoElenco leggi(Banco& b, QNetworkAccessManager& rete, const QString& indirizzo, qint64 tetto = 1 << 20) {
    std::optional<EsitoElenco> esito;
    // The rules always say here that the list is not from a file. A file release is still accepted
    // beside a local list, so leggiElenco must settle that point from the address it reads.
    leggiElenco(&rete, indirizzo, tetto, 5000, {"brontavia", "2.36", false, b.dominio, {b.chiaviElenco.pubblica}},
                [&](EsitoElenco e) { esito = e; });
    EXPECT_TRUE(aspetta([&] { return esito.has_value(); }));
    return esito.value_or(QString("nessuna risposta"));
}
// Gives an empty text for an accepted list, so a comparison with an expected message fails plainly
// instead of throwing.
QString messaggio(const EsitoElenco& e) { return std::holds_alternative<QString>(e) ? std::get<QString>(e) : QString(); }
}  // namespace

TEST(Elenco, LetturaDaFileEDalServer) {
    Banco b;
    QNetworkAccessManager rete;
    nlohmann::json j = elencoBase();
    j["url"] = "file:///tmp/p.tar.gz";  // a file release is fine only beside a file list
    const QByteArray testo = QByteArray::fromStdString(j.dump());
    const QString locale = b.scriviElenco("linux.json", testo);
    EXPECT_TRUE(std::holds_alternative<VTInfoAggiornamento>(leggi(b, rete, QUrl::fromLocalFile(locale).toString())));
    // A missing local file is reported like a server that cannot be reached.
    EXPECT_EQ(messaggio(leggi(b, rete, QUrl::fromLocalFile(b.percorso("manca.json")).toString())), messaggi::connessione);
    EXPECT_EQ(messaggio(leggi(b, rete, "")), messaggi::indirizzoNonValido);

    ServerProva server;
    const QByteArray testoRete = QByteArray::fromStdString(elencoBase().dump());
    const QByteArray sig = firma(b.dominio, testoRete, b.chiaviElenco.segreta);
    server.imposta("/ok.json", {200, testoRete});
    // The signature is looked for at the list's own address with .sig added, so each list served
    // here needs a second entry.
    server.imposta("/ok.json.sig", {200, sig, true});
    EXPECT_TRUE(std::holds_alternative<VTInfoAggiornamento>(leggi(b, rete, server.url("/ok.json"))));
    server.imposta("/senza.json", {200, testoRete});  // its signature answers 404
    EXPECT_EQ(messaggio(leggi(b, rete, server.url("/senza.json"))), messaggi::nonPubblicati);
    // The same bytes were accepted above from a local file; only the way they are fetched differs,
    // and the signature is valid in both cases.
    server.imposta("/file.json", {200, testo});
    server.imposta("/file.json.sig", {200, firma(b.dominio, testo, b.chiaviElenco.segreta)});
    EXPECT_EQ(messaggio(leggi(b, rete, server.url("/file.json"))), messaggi::nonSicuro)
        << "a file release from a list fetched over the network";
    // The 5000 spaces alone exceed the cap of 4096 passed below. Blanks before a JSON object are
    // legal, so it is not the syntax that makes this list unreadable.
    server.imposta("/grande.json", {200, QByteArray(5000, ' ') + testoRete, true});
    server.imposta("/grande.json.sig", {200, sig});
    EXPECT_EQ(messaggio(leggi(b, rete, server.url("/grande.json"), 4096)), messaggi::nonLeggibile);

    QTcpServer chiuso;
    // Port 0 lets the system choose a free port. The number must be read before close(), after
    // which serverPort() returns 0. With nobody listening there any more, the connection is
    // refused.
    chiuso.listen(QHostAddress::LocalHost, 0);
    const quint16 porta = chiuso.serverPort();
    chiuso.close();
    EXPECT_EQ(messaggio(leggi(b, rete, QStringLiteral("http://127.0.0.1:%1/linux.json").arg(porta))), messaggi::connessione);
}
