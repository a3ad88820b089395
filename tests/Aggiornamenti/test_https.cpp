// The update list and the package over HTTPS from a loopback server whose certificate comes
// from an authority made for the test; any other certificate is refused.
#include "Banco.h"
#include "Elenco.h"
#include "ServerProva.h"
#include "VTScaricatore.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {
using Caso = VTAggiornamento::Stato::Caso;
using Stato = VTAggiornamento::Stato;

// Publishes build 41 on `server`: the list, its signature and the package, all over HTTPS.
void pubblica(BancoInstalla& b, ServerProva& server) {
    // The package address is part of the signed text and contains the server's own address, so the
    // list must be made and signed again for each server. The signature covers the exact bytes
    // served: elenco is built once and used for both answers.
    Pubblicazione p;
    p.prodotto = "brontavia";
    p.versione = "2.41";
    p.build = 41;
    p.url = server.url("/Brontavia-2.41-linux-x86_64.tar.gz");
    p.pacchetto = b.pacchetto;
    p.note = {"Tavoli nuovi"};
    const QByteArray elenco = *testoElenco(p);
    server.imposta("/aggiornamenti/brontavia/linux.json", {200, elenco});
    server.imposta("/aggiornamenti/brontavia/linux.json.sig", {200, firma(b.dominio, elenco, b.chiaviElenco.segreta)});
    server.imposta("/Brontavia-2.41-linux-x86_64.tar.gz", {200, leggiFile(b.pacchetto)});
}

// Each name gets its own folder, so one bench can hold several unrelated authorities. nomeServer
// is the name written in the certificate, by default the loopback address the tests connect to. An
// empty result makes the callers skip.
std::optional<CertificatiProva> certificati(Banco& b, const QString& nome, const QString& nomeServer = "IP:127.0.0.1") {
    QDir().mkpath(b.percorso(nome));
    return CertificatiProva::crea(b.percorso(nome), nomeServer);
}
}  // namespace

TEST(Https, ElencoEPacchettoDalServerDellAutoritaDiProva) {
    BancoInstalla b;
    const auto cert = certificati(b, "tls");
    if (!cert) GTEST_SKIP() << "openssl is not available";
    ServerProva server(cert->server, cert->chiave);
    pubblica(b, server);
    b.variabili["VT_AGGIORNAMENTI_MANIFEST"] = server.url("/aggiornamenti/brontavia/linux.json").toUtf8();
    b.variabili["VT_AGGIORNA_AUTO"] = "1";
    // A staging copy an earlier install left behind goes before the new one is made.
    scriviFile(b.radice + ".aggiornamento/avanzo", "vecchio");

    Ambiente ambiente = b.ambiente(b.radice);
    // The job trusts the test's authority through this setting alone; the system knows nothing of
    // it, as the next test shows.
    ambiente.autorita = cert->autorita;
    VTAggiornamento a(ambiente);
    // The quiet check is the single call made here: with VT_AGGIORNA_AUTO set it goes on to
    // download, verify and install by itself.
    a.controlla(true);
    // Waiting for either the quit or an error lets a failure end the wait at once, and the
    // assertion below then prints its message.
    ASSERT_TRUE(aspetta([&] { return b.uscite > 0 || a.stato().caso == Caso::errore; }, 20000));
    ASSERT_EQ(a.stato().caso, Caso::riavvio) << a.stato().messaggio.toStdString();
    EXPECT_EQ(a.byteScaricati(), QFileInfo(b.pacchetto).size());
    EXPECT_EQ(FattiBuild::leggi(b.radice + ".aggiornamento").build, 41);
    EXPECT_FALSE(QFileInfo::exists(b.radice + ".aggiornamento/avanzo"));
    EXPECT_EQ(b.avviati.size(), 1);
}

// Each certificate is wrong in one respect, and both ways to the network, the check and the
// package download, must refuse it.
TEST(Https, CertificatiNonRiconosciutiRespinti) {
    BancoInstalla b;
    const auto nostro = certificati(b, "tls");
    const auto altraAutorita = certificati(b, "altra");
    const auto altroNome = certificati(b, "nome", "DNS:brontavia.invalid");
    if (!nostro || !altraAutorita || !altroNome) GTEST_SKIP() << "openssl is not available";
    // server is a reference into the optionals above, which outlive the table.
    struct CasoTls {
        const char* nome;
        const CertificatiProva& server;
        QList<QSslCertificate> autorita;
    };
    // An empty list leaves the system's authorities, which did not sign the test's certificate. In
    // the last case the signing authority is trusted, so the wrong name is the one reason left to
    // refuse.
    const std::vector<CasoTls> casi = {
        {"solo le autorità del sistema", *nostro, {}},
        {"firmato da un'altra autorità", *altraAutorita, nostro->autorita},
        {"rilasciato per un altro nome", *altroNome, altroNome->autorita},
    };
    for (const auto& c : casi) {
        ServerProva server(c.server.server, c.server.chiave);
        pubblica(b, server);
        b.variabili["VT_AGGIORNAMENTI_MANIFEST"] = server.url("/aggiornamenti/brontavia/linux.json").toUtf8();
        Ambiente ambiente = b.ambiente(b.radice);
        ambiente.autorita = c.autorita;

        // The menu's check cannot read the list.
        VTAggiornamento a(ambiente);
        bool fatto = false;
        // Passing false makes this the player's own check, which reports its failure as a state;
        // the callback tells when it has finished.
        a.controlla(false, [&] { fatto = true; });
        ASSERT_TRUE(aspetta([&] { return fatto; }, 20000)) << c.nome;
        EXPECT_EQ(a.stato(), Stato::errore(messaggi::connessione)) << c.nome;

        // Nor can the install fetch the package: the download fails, nothing is installed.
        VTAggiornamento d(ambiente);
        // The update data is handed over directly, so the install does not depend on the list that
        // could not be read and its own connection is put to the test.
        ASSERT_TRUE(b.installa(d, b.info(QUrl(server.url("/Brontavia-2.41-linux-x86_64.tar.gz"))))) << c.nome;
        EXPECT_EQ(d.stato(), Stato::errore(messaggi::scaricamentoInterrotto)) << c.nome;
        EXPECT_EQ(d.faseErrore(), 0) << c.nome;
        EXPECT_EQ(d.byteScaricati(), 0) << c.nome;
        EXPECT_FALSE(QFileInfo::exists(b.radice + ".aggiornamento")) << c.nome;
    }
}

TEST(Https, RinviiSoloVersoHttps) {
    BancoInstalla b;
    const auto cert = certificati(b, "tls");
    if (!cert) GTEST_SKIP() << "openssl is not available";
    ServerProva sicuro(cert->server, cert->chiave);
    ServerProva inChiaro;
    // The same package is really there on the plain server, so following the redirection would
    // deliver a good file. The refusal therefore comes from the change of protocol, not from a
    // missing file.
    inChiaro.imposta("/p.tar.gz", {200, leggiFile(b.pacchetto)});
    sicuro.imposta("/p.tar.gz", {200, leggiFile(b.pacchetto)});
    // A 302 answer with no body; the last field is the address it sends the client to.
    sicuro.imposta("/in-chiaro", {302, {}, false, inChiaro.url("/p.tar.gz").toUtf8()});
    sicuro.imposta("/sicuro", {302, {}, false, sicuro.url("/p.tar.gz").toUtf8()});
    Ambiente ambiente = b.ambiente(b.radice);
    ambiente.autorita = cert->autorita;

    // Followed while it stays on HTTPS.
    VTAggiornamento a(ambiente);
    // The 302 leads to /p.tar.gz on the same HTTPS server, and the install must reach the restart
    // as if the address had been direct.
    ASSERT_TRUE(b.installa(a, b.info(QUrl(sicuro.url("/sicuro")))));
    EXPECT_EQ(a.stato().caso, Caso::riavvio) << a.stato().messaggio.toStdString();

    // Not into plain HTTP: the redirection itself is the answer, and it is not the file.
    BancoInstalla c;
    VTAggiornamento d(ambiente);
    ASSERT_TRUE(c.installa(d, c.info(QUrl(sicuro.url("/in-chiaro")))));
    // The same message as for a 404: the unfollowed 302 counts as an answer without the file, so
    // the count of downloaded bytes stays at 0.
    EXPECT_EQ(d.stato(), Stato::errore("Il file dell'aggiornamento non è disponibile sul server."));
    EXPECT_EQ(d.faseErrore(), 0);
    EXPECT_EQ(d.byteScaricati(), 0);
    EXPECT_FALSE(QFileInfo::exists(c.radice + ".aggiornamento"));
}
