// Start-up: the welcome after an update, the menu's alert, and the clean-up of earlier installs.
#include "Banco.h"
#include "Elenco.h"
#include "Pulizia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <unistd.h>

namespace {
using Caso = VTAggiornamento::Stato::Caso;

// An install of build 40 whose list offers build 40 too, so nothing is on offer until a test
// publishes another. The tests publish and store preferences before they build the updater.
struct BancoAvvio : Banco {
    QString radice = percorso("opt/Brontavia");
    BancoAvvio() {
        creaInstallazione(radice, 40);
        pubblica(40, {});
    }
    // The list is really signed, but its package address names no file the bench makes and its
    // digest is 64 zeros: enough for a check, while an install must fail.
    void pubblica(qint64 build, const std::vector<std::string>& note) {
        nlohmann::json j = {{"prodotto", "brontavia"}, {"piattaforma", "linux"}, {"versione", "2.x"}, {"build", build},
                            {"url", "file:///nessuno.tar.gz"}, {"sha256", std::string(64, '0')}, {"note", note}};
        variabili["VT_AGGIORNAMENTI_MANIFEST"] =
            QUrl::fromLocalFile(scriviElenco("linux.json", QByteArray::fromStdString(j.dump()))).toString().toUtf8();
    }
    // Stores a preference through another settings object, as the previous process did.
    void registra(const QVariant& v) {
        // The bench's object goes first and the other is flushed at the end of its block, so the
        // reopened one finds what was stored. The old pointer dies here: call this before
        // ambiente().
        preferenze.reset();
        {
            QSettings altra(percorso("preferenze.ini"), QSettings::IniFormat);
            altra.setValue("vt.agg.benvenuto", v);
        }
        preferenze = std::make_unique<QSettings>(percorso("preferenze.ini"), QSettings::IniFormat);
    }
};
}  // namespace

TEST(AvvioAggiornamenti, BenvenutoDopoUnAggiornamento) {
    struct CasoBenvenuto {
        const char* nome;
        QVariant record;
        bool saluta;
        bool restaRecord;
    };
    const QVariantMap buono{{"versione", "2.40"}, {"build", qlonglong(40)}, {"note", QStringList{"Tavoli nuovi"}}};
    // 39 is not the running 40: the install did not go through, so there is no greeting, yet the
    // record is dropped and cannot come up later.
    QVariantMap altraBuild = buono;
    altraBuild["build"] = qlonglong(39);
    // A build held as text is not accepted even if it reads 40, and the record is left in place.
    QVariantMap buildTesto = buono;
    buildTesto["build"] = QString("40");
    QVariantMap senzaNote = buono;
    senzaNote["note"] = 5;
    const std::vector<CasoBenvenuto> casi = {
        {"la stessa build", buono, true, false},
        {"l'installazione non è riuscita", altraBuild, false, false},
        {"build scritta come testo", buildTesto, false, true},
        {"non un dizionario", QString("2.40"), false, true},
        {"note non testi", senzaNote, true, false},
    };
    for (const auto& c : casi) {
        BancoAvvio b;
        b.registra(c.record);
        VTAggiornamento a(b.ambiente(b.radice));
        int primoPiano = 0;
        QObject::connect(&a, &VTAggiornamento::primoPiano, [&] { ++primoPiano; });
        a.avvia();
        EXPECT_EQ(a.benvenuto().has_value(), c.saluta) << c.nome;
        EXPECT_EQ(b.preferenze->contains("vt.agg.benvenuto"), c.restaRecord) << c.nome;
        if (c.saluta) {
            EXPECT_EQ(a.benvenuto()->versione, "2.40");
            EXPECT_EQ(a.benvenuto()->note, c.record.toMap()["note"].metaType().id() == QMetaType::QStringList
                                               ? QStringList{"Tavoli nuovi"} : QStringList{}) << c.nome;
            // Some of the four signals may come after avvia() has returned, so the event loop runs
            // until the count is reached.
            EXPECT_TRUE(aspetta([&] { return primoPiano == 4; })) << c.nome;
            a.chiudiBenvenuto();
            EXPECT_FALSE(a.benvenuto().has_value());
        }
        a.avvia();  // a second start does nothing
    }
    // The record matches build 40 and would greet, so the missing product alone must hold it back,
    // and the record has to survive.
    BancoAvvio b;
    b.registra(QVariantMap{{"versione", "2.40"}, {"build", qlonglong(40)}});
    scriviFile(b.radice + "/info.json", R"({"build":40})");  // no product: the updater is off
    VTAggiornamento a(b.ambiente(b.radice));
    a.avvia();
    EXPECT_FALSE(a.benvenuto().has_value());
    EXPECT_TRUE(b.preferenze->contains("vt.agg.benvenuto"));
}

TEST(AvvioAggiornamenti, ControlloSilenziosoDopoLAvvio) {
    BancoAvvio b;
    b.pubblica(41, {});
    VTAggiornamento a(b.ambiente(b.radice));
    a.avvia();
    EXPECT_EQ(a.stato().caso, Caso::inattivo);
    EXPECT_TRUE(aspetta([&] { return a.stato().caso == Caso::disponibile; }, 5000)) << "15 s, scaled";
}

TEST(AvvioAggiornamenti, AvvisoDelMenu) {
    struct CasoMenu {
        const char* nome;
        std::function<void(BancoAvvio&)> prepara;
        std::optional<VTAggiornamento::Avviso> avviso;
    };
    const std::vector<CasoMenu> casi = {
        {"due note", [](auto& b) { b.pubblica(41, {"Uno", "Due"}); },
         VTAggiornamento::Avviso{"È disponibile la versione 2.x",
                                 "• Uno\n• Due\n\nVuoi installarla ora? Brontavia si riaprirà da solo.", true}},
        {"senza note", [](auto& b) { b.pubblica(41, {}); },
         VTAggiornamento::Avviso{"È disponibile la versione 2.x", "Vuoi installarla ora? Brontavia si riaprirà da solo.", true}},
        {"aggiornato", [](auto& b) { b.pubblica(40, {}); },
         VTAggiornamento::Avviso{"Brontavia è aggiornato", "Stai usando la versione 2.40, la più recente."}},
        {"rete assente",
         [](auto& b) { b.variabili["VT_AGGIORNAMENTI_MANIFEST"] = QUrl::fromLocalFile(b.percorso("manca")).toString().toUtf8(); },
         VTAggiornamento::Avviso{"Controllo non riuscito", messaggi::connessione}},
        {"installazione automatica",
         [](auto& b) {
             // The switch installs without asking; the package cannot be fetched, so the case ends
             // in the error state instead of a notice.
             b.pubblica(41, {});
             b.variabili["VT_AGGIORNA_AUTO"] = "1";
         },
         std::nullopt},
    };
    for (const auto& c : casi) {
        BancoAvvio b;
        c.prepara(b);
        VTAggiornamento a(b.ambiente(b.radice));
        std::vector<VTAggiornamento::Avviso> avvisi;
        QObject::connect(&a, &VTAggiornamento::avvisoMenu, [&](const QString& t, const QString& x, bool i) {
            avvisi.push_back({t, x, i});
        });
        a.verificaDalMenu();
        // The updater is also "not busy" before it begins, so the state must have moved on too
        // before the check counts as over.
        ASSERT_TRUE(aspetta([&] { return !a.occupato() && a.stato().caso != Caso::inattivo; })) << c.nome;
        // The notice may come after the check has ended. The answer is not tested here because the
        // expectations below tell the two outcomes apart.
        aspetta([&] { return a.stato().caso == Caso::errore || !avvisi.empty(); }, 2000);
        if (c.avviso) {
            ASSERT_EQ(avvisi.size(), 1u) << c.nome;
            EXPECT_EQ(avvisi[0], *c.avviso) << c.nome;
        } else {
            EXPECT_TRUE(avvisi.empty()) << c.nome;
            EXPECT_EQ(a.stato().caso, Caso::errore) << "the failed install's card stays";
            a.verificaDalMenu();  // while the card is up, the command does nothing
            EXPECT_EQ(a.stato().caso, Caso::errore);
        }
    }
}

TEST(AvvioAggiornamenti, PreferenzeAccantoAQuelleDelGiocoELeVecchieLetteUnaVolta) {
    Banco b;
    // Both files hold the check time, a month apart so that the one that wins can be told; the
    // welcome is in the old file alone.
    const QDateTime vecchia(QDate(2026, 11, 1), QTime(9, 0), Qt::UTC);
    const QDateTime nuova(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC);
    const QVariantMap benvenuto{{"versione", "2.41"}, {"build", qlonglong{41}}, {"note", QStringList{"Tavoli nuovi"}}};
    {
        QSettings v(b.percorso("vecchie.ini"), QSettings::IniFormat);
        v.setValue("vt.agg.controllo", vecchia);
        v.setValue("vt.agg.benvenuto", benvenuto);
        v.setValue("altro", "resta");
        QSettings n(b.percorso("nuove.ini"), QSettings::IniFormat);
        n.setValue("vt.agg.controllo", nuova);
    }
    // Two passes, as at two starts: the second finds nothing left to take and must not disturb the
    // first one's result.
    for (int volta = 0; volta < 2; ++volta) {
        QSettings n(b.percorso("nuove.ini"), QSettings::IniFormat);
        QSettings v(b.percorso("vecchie.ini"), QSettings::IniFormat);
        prendiPreferenzeVecchie(n, v);
    }
    QSettings n(b.percorso("nuove.ini"), QSettings::IniFormat);
    EXPECT_EQ(n.value("vt.agg.controllo").toDateTime(), nuova) << "the newer place's own value wins";
    EXPECT_EQ(n.value("vt.agg.benvenuto").toMap(), benvenuto);
    // The type matters, not just the number: a build that came across as text would not greet, as
    // the first test shows.
    EXPECT_EQ(n.value("vt.agg.benvenuto").toMap().value("build").metaType().id(), QMetaType::LongLong);
    QSettings v(b.percorso("vecchie.ini"), QSettings::IniFormat);
    EXPECT_EQ(v.allKeys(), QStringList{"altro"}) << "only the updater's settings move";

    // The program's own: the game's place, and the place of earlier builds read once.
    const QString config = b.percorso("config");
    // Set before predefinito() is called, so that its settings land in the temporary tree; test
    // mode is turned off because it would make Qt ignore this variable.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    QStandardPaths::setTestModeEnabled(false);
    {
        QSettings primo(config + "/Unknown Organization/Brontavia.conf", QSettings::IniFormat);
        primo.setValue("vt.agg.benvenuto", benvenuto);
    }
    const Ambiente a = Ambiente::predefinito();
    ASSERT_NE(a.preferenze, nullptr);
    EXPECT_EQ(a.preferenze->fileName(), config + "/Pollivo/Brontavia.conf");
    EXPECT_EQ(a.preferenze->value("vt.agg.benvenuto").toMap(), benvenuto);
    EXPECT_FALSE(QFileInfo::exists(config + "/Unknown Organization/Brontavia.conf"));
}

namespace {
// Members are initialised in this order and build on one another: b first, then cartella, then
// prec. The files hold a build number or a few words, enough to tell which copy is found
// afterwards, and the space in the folder's name reaches tar's arguments.
struct AlberoPulizia {
    Banco b;
    QString cartella = b.percorso("dati/Aggiornamenti");
    QString prec = cartella + "/Versione precedente";
    QString radice = b.percorso("opt/Bronta via");
    AlberoPulizia() {
        scriviFile(prec + "/Bronta via/info.json", "40");
        scriviFile(prec + "/Bronta via.tar.gz", "resto di un tentativo");
        scriviFile(prec + "/Bronta via.tar.gz.tmp", "resto");
        scriviFile(prec + "/leggimi.txt", "resta");
        scriviFile(cartella + "/lavoro-41/disco/Brontavia/info.json", "41");
        // A plain file with a work folder's name has to go as well.
        scriviFile(cartella + "/lavoro-7", "un file");
        scriviFile(cartella + "/installa.sh", "#!/bin/sh\n");
        scriviFile(radice + "/info.json", "41");
        scriviFile(radice + ".vecchia/info.json", "40");
        // A failed verification's package, and a staging copy left by a kill.
        scriviFile(cartella + "/lavoro-42/Brontavia-2.42.tar.gz", "pacchetto");
        scriviFile(radice + ".aggiornamento/info.json", "41");
    }
};
}  // namespace

TEST(Pulizia, ArchiviaERimuove) {
    AlberoPulizia t;
    pulisciLavori(t.cartella, t.radice);
    EXPECT_FALSE(QFileInfo::exists(t.prec + "/Bronta via"));
    EXPECT_FALSE(QFileInfo::exists(t.prec + "/Bronta via.tar.gz.tmp"));
    QProcess tar;
    // -O prints the member instead of unpacking it. The old archive was plain text, so reading 40
    // from it proves that a new one took its place.
    tar.start("/usr/bin/tar", {"-xzOf", t.prec + "/Bronta via.tar.gz", "Bronta via/info.json"});
    ASSERT_TRUE(tar.waitForFinished());
    EXPECT_EQ(tar.readAllStandardOutput(), "40");
    EXPECT_TRUE(QFileInfo::exists(t.prec + "/leggimi.txt"));
    EXPECT_FALSE(QFileInfo::exists(t.cartella + "/lavoro-41"));
    EXPECT_FALSE(QFileInfo::exists(t.cartella + "/lavoro-7"));
    EXPECT_TRUE(QFileInfo::exists(t.cartella + "/installa.sh"));
    EXPECT_FALSE(QFileInfo::exists(t.radice + ".vecchia"));
    EXPECT_TRUE(QFileInfo::exists(t.radice + "/info.json"));
    EXPECT_FALSE(QFileInfo::exists(t.cartella + "/lavoro-42"));
    EXPECT_FALSE(QFileInfo::exists(t.radice + ".aggiornamento"));

    // The helper died between its renames and nothing put the install back: it comes back
    // from beside it rather than going.
    AlberoPulizia senza;
    QDir(senza.radice).removeRecursively();
    pulisciLavori(senza.cartella, senza.radice);
    // 40 and not 41 shows that it came from .vecchia and not from the staging copy.
    EXPECT_EQ(leggiFile(senza.radice + "/info.json"), "40");
    EXPECT_FALSE(QFileInfo::exists(senza.radice + ".vecchia"));

    // A missing folder is no error, and the clean-up does not create it.
    Banco vuoto;
    pulisciLavori(vuoto.percorso("manca"), vuoto.percorso("opt/x"));
    EXPECT_FALSE(QFileInfo::exists(vuoto.percorso("manca")));
}

TEST(Pulizia, ArchivioFallitoOBloccoOccupato) {
    AlberoPulizia t;
    pulisciLavori(t.cartella, t.radice, [](const QString&, const QStringList&) { return 2; });
    EXPECT_TRUE(QFileInfo::exists(t.prec + "/Bronta via/info.json")) << "kept until it is archived";
    // The remnant of an earlier attempt goes even so, and cannot pass for a finished archive.
    EXPECT_FALSE(QFileInfo::exists(t.prec + "/Bronta via.tar.gz"));

    AlberoPulizia u;
    // flock ties the lock to the opened file, not to the process, so a second open of .blocco
    // meets it even in this thread. Waiting for it would hang the test: the clean-up has to give
    // up and leave the tree as it was.
    const int fd = ::open(QFile::encodeName(u.cartella + "/.blocco"), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);  // a relaunch script at work
    pulisciLavori(u.cartella, u.radice);
    ::close(fd);
    EXPECT_TRUE(QFileInfo::exists(u.prec + "/Bronta via/info.json"));
    EXPECT_EQ(leggiFile(u.prec + "/Bronta via.tar.gz"), "resto di un tentativo");
    EXPECT_TRUE(QFileInfo::exists(u.cartella + "/lavoro-41"));
}
