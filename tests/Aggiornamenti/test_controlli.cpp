// The checks of the update list and the state they leave.
#include "Banco.h"
#include "Elenco.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {
using Caso = VTAggiornamento::Stato::Caso;

// The updater is sometimes built before the first pubblica, so the tests rely on a change to
// variabili being seen at the next check, not only at construction.
struct BancoControlli : Banco {
    // The Banco base is complete before this initializer runs, so percorso can be used here, and
    // the constructor body then finds radice set when it creates build 40.
    QString radice = percorso("opt/Brontavia");
    BancoControlli() { creaInstallazione(radice, 40); }

    // Each call writes linux.json again under the same name and points the variable at it, so the
    // next check reads the new build. Without data the key is left out altogether, which gives an
    // undated list.
    void pubblica(qint64 build, const char* data = nullptr) {
        nlohmann::json j = {{"prodotto", "brontavia"}, {"piattaforma", "linux"}, {"versione", "2.x"}, {"build", build},
                            {"url", "file:///nessuno.tar.gz"}, {"sha256", std::string(64, '0')}};
        if (data) j["data"] = data;
        variabili["VT_AGGIORNAMENTI_MANIFEST"] =
            QUrl::fromLocalFile(scriviElenco("linux.json", QByteArray::fromStdString(j.dump()))).toString().toUtf8();
    }
    // With false the address leads to a file that was never written, which stands for a lost
    // connection. With true nothing changes: only a later pubblica brings a readable list back.
    void rete(bool presente) {
        if (!presente) variabili["VT_AGGIORNAMENTI_MANIFEST"] = QUrl::fromLocalFile(percorso("manca.json")).toString().toUtf8();
    }
    // Turns the asynchronous check into a blocking one. The wait ends on the callback, so it must
    // also come when the check is refused, as in the busy and inactive tests. A failed ASSERT
    // leaves only this helper, and the test goes on.
    void controlla(VTAggiornamento& a, bool silenzioso) {
        bool fatto = false;
        a.controlla(silenzioso, [&] { fatto = true; });
        ASSERT_TRUE(aspetta([&] { return fatto; }));
    }
};
}  // namespace

TEST(Controlli, TrovanoUnaBuildPiuAltaSoltanto) {
    BancoControlli b;
    VTAggiornamento a(b.ambiente(b.radice));
    b.pubblica(40);
    b.controlla(a, true);
    EXPECT_EQ(a.stato().caso, Caso::aggiornato);
    // The installed build is 40: an equal build and a lower one, 39, both count as up to date, and
    // only 41 is an offer.
    b.pubblica(39);
    b.controlla(a, false);
    EXPECT_EQ(a.stato().caso, Caso::aggiornato);
    b.pubblica(41);
    b.controlla(a, true);
    // This stops the test on failure because nuova() is dereferenced just below and holds a
    // release only when one was found.
    ASSERT_EQ(a.stato().caso, Caso::disponibile);
    EXPECT_EQ(a.stato().info.build, 41);
    EXPECT_EQ(a.nuova()->build, 41);
    // The expected time comes from a second environment, so this holds only while adesso() gives
    // the same instant on both.
    EXPECT_EQ(a.ultimoControllo(), b.ambiente(b.radice).adesso());
    EXPECT_EQ(b.preferenze->value("vt.agg.controllo").toDateTime(), a.ultimoControllo());
}

TEST(Controlli, FallimentoSilenziosoOVisibile) {
    BancoControlli b;
    VTAggiornamento a(b.ambiente(b.radice));
    b.pubblica(41);
    b.controlla(a, true);
    // The first check already wrote the date. Removing it proves that the failed quiet check
    // writes it again.
    b.preferenze->remove("vt.agg.controllo");
    b.rete(false);
    b.controlla(a, true);
    EXPECT_EQ(a.stato().caso, Caso::disponibile) << "a quiet check keeps the state";
    EXPECT_TRUE(b.preferenze->contains("vt.agg.controllo")) << "but records the date";
    b.controlla(a, false);
    EXPECT_EQ(a.stato(), VTAggiornamento::Stato::errore(messaggi::connessione));
    a.chiudiErrore();
    EXPECT_EQ(a.stato().caso, Caso::inattivo) << "no install was ever started";
    // With no install to repeat, a retry must leave the state alone.
    a.riprova();
    EXPECT_EQ(a.stato().caso, Caso::inattivo);
}

TEST(Controlli, NienteMentreOccupatoONonAttivo) {
    BancoControlli b;
    b.pubblica(41);
    {
        VTAggiornamento a(b.ambiente(b.radice));
        // The state is forced, so no download really runs. Even a visible check must then leave
        // the progress at 0.5 and write no date, yet still call back.
        AccessoProva::imposta(a, VTAggiornamento::Stato::scarica(0.5));
        b.controlla(a, false);
        EXPECT_EQ(a.stato(), VTAggiornamento::Stato::scarica(0.5));
        EXPECT_FALSE(b.preferenze->contains("vt.agg.controllo"));
    }
    for (const char* v : {"APP_SANDBOX_CONTAINER_ID", "FLATPAK_ID", "SNAP"}) {
        b.variabili[v] = "";
        VTAggiornamento a(b.ambiente(b.radice));
        EXPECT_FALSE(a.attivo()) << v;
        b.controlla(a, false);
        EXPECT_EQ(a.stato().caso, Caso::inattivo) << v;
        // Without this the next turn would run with two variables set and would not show that each
        // one alone is enough.
        b.variabili.remove(v);
    }
    // None of the three variables is set any more, so here attivo() can turn false only because of
    // info.json.
    scriviFile(b.radice + "/info.json", R"({"prodottoAggiornamenti":"","build":40})");
    VTAggiornamento a(b.ambiente(b.radice));
    EXPECT_FALSE(a.attivo());
}

TEST(Controlli, InstallazioneAutomaticaSoloConUno) {
    for (const char* valore : {"1", "01", "yes", ""}) {
        BancoControlli b;
        b.pubblica(41);
        b.variabili["VT_AGGIORNA_AUTO"] = valore;
        VTAggiornamento a(b.ambiente(b.radice));
        b.controlla(a, true);
        // The QByteArray compares the text, where two const char* would compare addresses. The
        // match is exact: "01" is the same number as "1" but only offers the release.
        if (QByteArray(valore) == "1") {
            EXPECT_TRUE(a.inInstallazione());
            EXPECT_EQ(a.infoInCorso()->build, 41);
            // The package does not exist: the job ends in the download step.
            ASSERT_TRUE(aspetta([&] { return a.stato().caso == Caso::errore; }));
            EXPECT_EQ(a.faseErrore(), 0);
            // The views: the error card is up with the release still in hand.
            EXPECT_TRUE(a.attivaScheda());
            EXPECT_EQ(a.titoloScheda(), "Aggiornamento non riuscito");
            EXPECT_EQ(a.nuovaMappa().value("build").toLongLong(), 41);
            a.chiudiErrore();
            EXPECT_EQ(a.stato().caso, Caso::disponibile) << "the release that failed is offered again";
            // Reads through Qt's property system, by name, so a renamed or missing property fails
            // here even if the C++ getters still work.
            EXPECT_EQ(a.property("caso").toString(), "disponibile") << "so the banner shows it again";
            EXPECT_EQ(a.property("nuova").toMap().value("versione").toString(), "2.x");
            EXPECT_FALSE(a.attivaScheda());
            EXPECT_FALSE(a.inInstallazione());
        } else {
            EXPECT_EQ(a.stato().caso, Caso::disponibile) << valore;
            EXPECT_FALSE(a.inInstallazione()) << valore;
        }
    }
}

TEST(Controlli, UnElencoPiuVecchioNonTornaMai) {
    BancoControlli b;
    {
        VTAggiornamento a(b.ambiente(b.radice));
        // Build 40 is nothing new, but the list itself is accepted, and that is enough to store
        // its date as the minimum for later ones.
        b.pubblica(40, "2026-12-10");
        b.controlla(a, true);
        EXPECT_EQ(a.stato().caso, Caso::aggiornato);
        EXPECT_EQ(b.preferenze->value("vt.agg.dataElenco").toString(), "2026-12-10");
    }
    // Another run: an older signed list offering a build would freeze the player on it.
    VTAggiornamento a(b.ambiente(b.radice));
    // The build is higher than the installed one, but the date is nine days before the stored
    // 2026-12-10, and the date decides.
    b.pubblica(41, "2026-12-01");
    b.controlla(a, true);
    EXPECT_EQ(a.stato().caso, Caso::inattivo) << "a quiet check leaves the state";
    b.controlla(a, false);
    EXPECT_EQ(a.stato(), VTAggiornamento::Stato::errore(messaggi::elencoVecchio));
    // A refused list must not move the stored date back, or the next old list would pass.
    EXPECT_EQ(b.preferenze->value("vt.agg.dataElenco").toString(), "2026-12-10");
    b.pubblica(42, "2026-12-12");
    b.controlla(a, false);
    ASSERT_EQ(a.stato().caso, Caso::disponibile);
    EXPECT_EQ(b.preferenze->value("vt.agg.dataElenco").toString(), "2026-12-12");
}

TEST(Controlli, UnControlloSilenziosoLasciaLaSchedaDiUnInstallazioneFallita) {
    // With 41 the quiet check finds the release that failed; with 40 it finds nothing new. Neither
    // may replace the error card.
    for (qint64 build : {41, 40}) {
        BancoControlli b;
        VTAggiornamento a(b.ambiente(b.radice));
        b.pubblica(41);
        b.controlla(a, true);
        ASSERT_EQ(a.stato().caso, Caso::disponibile);
        const VTInfoAggiornamento offerta = a.stato().info;
        // The install failed: its card is up.
        AccessoProva::inCorso(a, offerta);
        AccessoProva::inInstallazione(a, true);
        AccessoProva::imposta(a, VTAggiornamento::Stato::errore("Impossibile preparare la nuova versione."));

        b.pubblica(build);
        b.controlla(a, true);
        EXPECT_EQ(a.stato(), VTAggiornamento::Stato::errore("Impossibile preparare la nuova versione.")) << build;
        EXPECT_TRUE(a.inInstallazione()) << build;
        a.chiudiErrore();
        EXPECT_FALSE(a.inInstallazione());
        // The offer returns from what the updater kept, not from the list: it is build 41 even in
        // the turn where the list now says 40.
        EXPECT_EQ(a.stato(), VTAggiornamento::Stato::disponibile(offerta));
        // The menu's command works again.
        bool avviso = false;
        // Connected before the command is given, so a signal sent at once is not missed.
        QObject::connect(&a, &VTAggiornamento::avvisoMenu, [&] { avviso = true; });
        a.verificaDalMenu();
        ASSERT_TRUE(aspetta([&] { return avviso; })) << build;
    }
}
