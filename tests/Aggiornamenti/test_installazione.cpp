// The install job end to end on a temporary tree, and each way it can fail.
#include "Banco.h"
#include "Elenco.h"
#include "Manifesto.h"
#include "Script.h"
#include "Sovrapposizione.h"
#include "ServerProva.h"
#include "VTScaricatore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/file.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
using Caso = VTAggiornamento::Stato::Caso;
using Stato = VTAggiornamento::Stato;
}  // namespace

// Follows the whole path with no network: the signed list is read from a file, the quiet check
// starts the install, and the job stops at the point where the script would take over.
TEST(Installazione, DalListinoSuFileFinoAlRiavvio) {
    BancoInstalla b;
    Pubblicazione p;
    p.prodotto = "brontavia";
    p.versione = "2.41";
    p.build = 41;
    p.url = QUrl::fromLocalFile(b.pacchetto).toString();
    p.pacchetto = b.pacchetto;
    p.note = {"Tavoli nuovi", "Stecche nuove"};
    b.variabili["VT_AGGIORNAMENTI_MANIFEST"] = QUrl::fromLocalFile(b.scriviElenco("linux.json", *testoElenco(p))).toString().toUtf8();
    b.variabili["VT_AGGIORNA_AUTO"] = "1";

    VTAggiornamento a(b.ambiente(b.radice));
    std::vector<Stato> visti;
    // Connected before the check starts, so that the first change of state is recorded too.
    QObject::connect(&a, &VTAggiornamento::statoChanged, [&] { visti.push_back(a.stato()); });
    a.controlla(true);
    ASSERT_TRUE(aspetta([&] { return b.uscite > 0 || a.stato().caso == Caso::errore; }));
    ASSERT_EQ(a.stato().caso, Caso::riavvio) << a.stato().messaggio.toStdString();

    // Progress reports repeat the download state with new fractions, so neighbours of the same
    // kind are merged: scarica(0), scarica(0.5), scarica(1) count as one scarica. The order of the
    // kinds is then exact, however many reports arrived.
    std::vector<Caso> casi;
    for (const auto& s : visti)
        if (casi.empty() || casi.back() != s.caso) casi.push_back(s.caso);
    EXPECT_EQ(casi, (std::vector<Caso>{Caso::disponibile, Caso::scarica, Caso::verifica, Caso::installa, Caso::riavvio}));
    EXPECT_EQ(a.byteScaricati(), QFileInfo(b.pacchetto).size());

    const QString cartella = b.percorso("dati/Brontavia/Aggiornamenti");
    const QString staging = b.radice + ".aggiornamento";
    ASSERT_EQ(b.avviati.size(), 1);
    // The script takes its arguments by position, so their order is part of the agreement with it:
    // after the process id come the staging copy, the installed folder and the folder for the
    // previous version. nohup keeps it running when the game's session hangs up.
    EXPECT_EQ(b.avviati[0], (QStringList{"/usr/bin/nohup", "/bin/sh", cartella + "/installa.sh", "4242", staging, b.radice,
                                         cartella + "/Versione precedente"}));
    EXPECT_EQ(leggiFile(cartella + "/installa.sh"), testoScript());
    // In Qt's flags 0x7000 is the owner, 0x0070 the group and 0x0007 the others; 0x0700 repeats
    // the rights of the current user and is masked out. What is left must be 0x7000, that is mode
    // 0700: nobody else may read or change the script.
    EXPECT_EQ(QFileInfo(cartella + "/installa.sh").permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The helper is copied out of the installed build, so the script can run it from outside the
    // folder that is being swapped.
    EXPECT_EQ(leggiFile(cartella + "/scambia"), leggiFile(b.radice + "/libexec/scambia"));
    // Archiving the old build is left to the script, so at this point nothing may be in there.
    EXPECT_TRUE(QDir(cartella + "/Versione precedente").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(b.lavoro()));
    // The installation is still build 40 here. The staging copy is judged against it as the job
    // does: an empty result means that it is accepted as a newer build signed with the key of the
    // builds.
    FattiBuild attuale = FattiBuild::leggi(b.radice);
    EXPECT_EQ(controllaApp(staging, attuale, b.dominioBuild, {b.chiaviBuild.pubblica}), std::nullopt);
    EXPECT_EQ(FattiBuild::leggi(staging).build, 41);

    // The welcome is stored before the game quits, for the new build to find when it starts.
    const QVariantMap benvenuto = b.preferenze->value("vt.agg.benvenuto").toMap();
    EXPECT_EQ(benvenuto.value("versione").toString(), "2.41");
    EXPECT_EQ(benvenuto.value("build").toLongLong(), 41);
    EXPECT_EQ(benvenuto.value("note").toStringList(), (QStringList{"Tavoli nuovi", "Stecche nuove"}));

    // The lock is free again for the script.
    const int fd = ::open(QFile::encodeName(cartella + "/.blocco"), O_RDWR | O_CLOEXEC);
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    ::close(fd);
}

TEST(Installazione, OgniFallimentoConLaSuaFase) {
    // prepara may change the bench, the server or both, and returns the update data the job will
    // be given. lavoroResta tells whether the work folder is still there after the failure.
    struct CasoFallimento {
        const char* nome;
        std::function<VTInfoAggiornamento(BancoInstalla&, ServerProva&)> prepara;
        QString messaggio;
        int fase;
        bool lavoroResta;
    };
    const std::vector<CasoFallimento> casi = {
        {"stato 404", [](auto& b, auto& s) { return b.info(QUrl(s.url("/manca"))); },
         QStringLiteral("Il file dell'aggiornamento non è disponibile sul server."), 0, true},
        {"trasferimento fallito", [](auto& b, auto&) { return b.info(QUrl("http://127.0.0.1:1/p.tar.gz")); },
         messaggi::scaricamentoInterrotto, 0, true},
        {"oltre la dimensione",
         [](auto& b, auto& s) {
             // /p serves the whole package, which is larger than the 100 bytes promised, so the
             // transfer is cut off instead of being taken in full.
             auto i = b.info(QUrl(s.url("/p")));
             i.dimensione = 100;
             return i;
         },
         messaggi::scaricamentoInterrotto, 0, true},
        {"oltre il tetto senza dimensione",
         [](auto& b, auto& s) {
             // A size of 0 means that the list gave none, and the general ceiling applies in its
             // place. It is lowered to 1000 bytes, which the package exceeds.
             auto i = b.info(QUrl(s.url("/p")));
             i.dimensione = 0;
             b.tettoPacchetto = 1000;
             return i;
         },
         messaggi::scaricamentoInterrotto, 0, true},
        {"un byte e poi più nulla, oltre la scadenza",
         [](auto& b, auto& s) {
             // The server announces 1000 bytes, sends one and keeps the connection open. The
             // list's size agrees with the announcement, so neither the size check nor a closed
             // connection can end the transfer: the shortened deadline must.
             ServerProva::Risposta goccia{200, "x"};
             goccia.annunciata = 1000;
             goccia.aperta = true;
             s.imposta("/goccia", goccia);
             auto i = b.info(QUrl(s.url("/goccia")));
             i.dimensione = 1000;
             b.scadenzaBase = 300;
             return i;
         },
         messaggi::scaricamentoInterrotto, 0, true},
        {"impronta diversa",
         [](auto& b, auto&) {
             // Sixty-four zeros have the right form for a SHA-256 but do not match the package.
             // Unlike the other failures of step 1, this one removes the work folder with the file
             // in it.
             auto i = b.info(QUrl::fromLocalFile(b.pacchetto));
             i.sha256 = QString(64, u'0');
             return i;
         },
         QStringLiteral("Il file scaricato non corrisponde a quello pubblicato (impronta diversa): non è stato installato."), 1,
         false},
        {"non un archivio",
         [](auto& b, auto&) {
             // The package is overwritten before info reads it, so size and digest agree with the
             // bad file and the failure comes from opening it.
             scriviFile(b.pacchetto, "non un archivio");
             return b.info(QUrl::fromLocalFile(b.pacchetto));
         },
         QStringLiteral("Impossibile aprire il file dell'aggiornamento."), 1, true},
        {"nessuna app",
         [](auto& b, auto&) {
             // A sound archive that holds one text file: it unpacks without error, and the search
             // for an app inside finds none.
             const QString vuoto = b.percorso("vuoto/Cosa");
             scriviFile(vuoto + "/leggimi.txt", "niente");
             b.impacchetta(vuoto, "Cosa", b.pacchetto);
             return b.info(QUrl::fromLocalFile(b.pacchetto));
         },
         QStringLiteral("Nel file scaricato non c'è nessuna app."), 1, true},
        {"app respinta",
         [](auto& b, auto&) {
             // Correctly signed, but build 40 over an installed build 40: an equal number is not
             // newer, so it is refused although nothing else is wrong with it.
             const QString stessa = b.percorso("stessa/Brontavia");
             b.creaInstallazione(stessa, 40);
             b.firma(stessa);
             b.impacchetta(stessa, "Brontavia", b.pacchetto);
             return b.info(QUrl::fromLocalFile(b.pacchetto));
         },
         messaggi::nonPiuRecente, 1, true},
        {"lo script non parte",
         [](auto& b, auto&) {
             // The launcher's own message must reach the player unchanged. It fails last, at step
             // 2, when the work folder has already been removed.
             b.erroreAvvio = QStringLiteral("Programma non trovato");
             return b.info(QUrl::fromLocalFile(b.pacchetto));
         },
         QStringLiteral("Programma non trovato"), 2, false},
    };
    for (const auto& c : casi) {
        BancoInstalla b;
        ServerProva server;
        server.imposta("/p", {200, leggiFile(b.pacchetto)});
        // Runs before the environment is built, so that the ceiling, deadline or launch error set
        // by the case are in place when the job is created.
        const VTInfoAggiornamento i = c.prepara(b, server);
        VTAggiornamento a(b.ambiente(b.radice));
        ASSERT_TRUE(b.installa(a, i));
        EXPECT_EQ(a.stato(), Stato::errore(c.messaggio)) << c.nome << ": " << a.stato().messaggio.toStdString();
        EXPECT_EQ(a.faseErrore(), c.fase) << c.nome;
        // The failed job still counts as in progress until chiudiErrore is called below.
        EXPECT_TRUE(a.inInstallazione()) << c.nome;
        EXPECT_EQ(QFileInfo::exists(b.lavoro()), c.lavoroResta) << c.nome;
        EXPECT_FALSE(QFileInfo::exists(b.lavoro() + "/disco")) << c.nome;
        EXPECT_EQ(b.uscite, 0) << c.nome;
        // Retrying starts the same release again from the download.
        a.chiudiErrore();
        EXPECT_EQ(a.stato(), Stato::disponibile(i)) << c.nome;
    }
}

TEST(Installazione, CartellaNonSostituibileVaInScaricati) {
    BancoInstalla b;
    b.sostituibile = false;
    scriviFile(b.percorso("Scaricati/Brontavia-2.41.tar.gz"), "vecchio");
    VTAggiornamento a(b.ambiente(b.radice));
    VTInfoAggiornamento i = b.info(QUrl::fromLocalFile(b.pacchetto));
    i.versione = "../../2.41 beta";  // from the network: it must not steer the file name
    ASSERT_TRUE(b.installa(a, i));
    // The slashes and the space are dropped, which leaves "....2.41beta", and then the leading
    // dots go: the name ends in 2.41beta and stays inside Scaricati.
    const QString copia = b.percorso("Scaricati/Brontavia-2.41beta.tar.gz");
    ASSERT_EQ(a.stato(), Stato::manuale(QUrl::fromLocalFile(copia))) << a.stato().messaggio.toStdString();
    EXPECT_EQ(leggiFile(copia), leggiFile(b.pacchetto));
    EXPECT_EQ(b.aperti, QList<QUrl>{QUrl::fromLocalFile(copia)});
    EXPECT_FALSE(a.inInstallazione());
    EXPECT_FALSE(QFileInfo::exists(b.lavoro()));
    // The window says why and what to do, until the player closes it.
    EXPECT_EQ(a.testoManuale(), sovrapposizione::testoManuale("Brontavia", i.versione, QUrl::fromLocalFile(copia)));
    a.chiudiManuale();
    EXPECT_EQ(a.stato().caso, Caso::inattivo);
    EXPECT_TRUE(a.testoManuale().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(b.radice + ".aggiornamento"));

    // A file of the same name is replaced.
    BancoInstalla b2;
    b2.sostituibile = false;
    scriviFile(b2.percorso("Scaricati/Brontavia-2.41.tar.gz"), "vecchio");
    VTAggiornamento a2(b2.ambiente(b2.radice));
    ASSERT_TRUE(b2.installa(a2, b2.info(QUrl::fromLocalFile(b2.pacchetto))));
    EXPECT_EQ(leggiFile(b2.percorso("Scaricati/Brontavia-2.41.tar.gz")), leggiFile(b2.pacchetto));
}

TEST(Installazione, ProgressoSoloDuranteLoScaricamento) {
    BancoInstalla b;
    VTAggiornamento a(b.ambiente(b.radice));
    // AccessoProva puts the object straight into a state and feeds it reports by hand, so the
    // arithmetic is checked without a transfer. The three numbers of progresso are the bytes
    // received, the server's total and the list's size.
    AccessoProva::imposta(a, Stato::scarica(0));
    AccessoProva::progresso(a, 500, 0, 0);
    // With both sizes at 0 the total becomes 1, which avoids a division by zero; 500 / 1 is then
    // capped at a fraction of 1.
    EXPECT_EQ(a.byteTotali(), 1) << "neither the list nor the server gave a size";
    EXPECT_EQ(a.stato(), Stato::scarica(1));
    AccessoProva::imposta(a, Stato::di(Caso::verifica));
    AccessoProva::progresso(a, 600, 0, 1000);
    EXPECT_EQ(a.stato().caso, Caso::verifica) << "a late report does not go back to the download";
    // The late report of 600 bytes is dropped as a whole: neither the state nor the count moves.
    EXPECT_EQ(a.byteScaricati(), 500);

    VTAggiornamento c(b.ambiente(b.radice));
    AccessoProva::imposta(c, Stato::scarica(0));
    AccessoProva::progresso(c, 250, 2000, 1000);
    EXPECT_EQ(c.byteTotali(), 1000) << "the list's size wins over the server's";
    // 250 of the list's 1000 bytes is 0.25; the server's 2000 would have given 0.125.
    EXPECT_EQ(c.stato(), Stato::scarica(0.25));
}

// Letters, digits and . + - _ are kept, and leading dots are removed so that no hidden file or
// parent path can result: "a/b\\c;$(rm)" becomes "abcrm". If nothing is left the name falls back
// to "versione", and 100 characters are cut to 64.
TEST(Installazione, VersioneSanificata) {
    const std::vector<std::pair<QString, QString>> casi = {
        {"2.41", "2.41"}, {"../../x y", "xy"}, {".nascosta", "nascosta"}, {"a/b\\c;$(rm)", "abcrm"},
        {"", "versione"}, {"...", "versione"}, {QString(100, u'9'), QString(64, u'9')}, {"1.0+rc-2_b", "1.0+rc-2_b"},
    };
    for (const auto& [dentro, fuori] : casi) EXPECT_EQ(sanificaVersione(dentro), fuori) << dentro.toStdString();
}

TEST(Installazione, QuandoLaCartellaSiPuoSostituire) {
    Banco b;
    const QString radice = b.percorso("opt/Brontavia");
    QDir().mkpath(radice);
    QMap<QByteArray, QByteArray> variabili;
    // Tells a variable that is absent from one that is set but empty, a difference the sandbox
    // checks below rely on.
    const auto leggi = [&](const char* n) -> std::optional<QByteArray> {
        if (!variabili.contains(n)) return std::nullopt;
        return variabili.value(n);
    };
    EXPECT_TRUE(sostituibileSulSistema(radice, leggi));
    for (const char* v : {"FLATPAK_ID", "SNAP"}) {
        // An empty value is enough: it is the presence of the variable that marks the sandbox. It
        // is removed again so that the second name is tried alone.
        variabili[v] = "";
        EXPECT_FALSE(sostituibileSulSistema(radice, leggi)) << v;
        variabili.remove(v);
    }
    EXPECT_FALSE(sostituibileSulSistema("/tmp/.mount_BrontaXYZ/usr", leggi)) << "an AppImage mount";
    EXPECT_FALSE(sostituibileSulSistema(b.percorso("manca"), leggi));
    // Another user's install folder is not ours to swap, whatever the permissions say.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(radice).constData(), 12345, 12345), 0);
        EXPECT_FALSE(sostituibileSulSistema(radice, leggi));
    } else {
        // Swapping folders renames entries in their parent, so it is the write permission of opt
        // that counts, not that of the installation. It is given back afterwards so that the
        // temporary tree can be deleted.
        QFile::setPermissions(b.percorso("opt"), QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_FALSE(sostituibileSulSistema(radice, leggi)) << "the parent folder cannot be written";
        QFile::setPermissions(b.percorso("opt"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST(Installazione, AnnullaDuranteLoScaricamento) {
    // Before the job has started, while the transfer runs, and in the pause after it.
    enum Quando { subito, durante, dopo };
    for (Quando quando : {subito, durante, dopo}) {
        BancoInstalla b;
        ServerProva server;
        ServerProva::Risposta goccia{200, "x"};
        // One byte out of 1000 and a connection kept open hold the transfer in progress for as
        // long as the test needs.
        goccia.annunciata = 1000;
        goccia.aperta = true;
        server.imposta("/goccia", goccia);
        server.imposta("/p", {200, leggiFile(b.pacchetto)});
        VTInfoAggiornamento i = b.info(QUrl(server.url(quando == dopo ? "/p" : "/goccia")));
        if (quando != dopo) i.dimensione = 1000;
        Ambiente ambiente = b.ambiente(b.radice);
        if (quando == dopo) ambiente.scalaTempi = 1;  // a pause of 0.45 s to press the button in
        VTAggiornamento a(ambiente);
        // Sets the offer directly instead of running a check, so the job starts from a known state
        // to which the cancellation must return.
        AccessoProva::imposta(a, Stato::disponibile(i));
        a.installa();
        // The work folder shows that the job is really running, and scarica(1) that the transfer
        // has ended. For subito there is no wait at all: the cancellation comes before the event
        // loop has turned.
        if (quando == durante) {
            ASSERT_TRUE(aspetta([&] { return QFileInfo::exists(b.lavoro()); }));
        } else if (quando == dopo) {
            ASSERT_TRUE(aspetta([&] { return a.stato() == Stato::scarica(1); }));
        }
        ASSERT_EQ(a.stato().caso, Caso::scarica) << quando;
        a.annullaScaricamento();
        ASSERT_TRUE(aspetta([&] { return a.stato().caso != Caso::scarica; })) << quando;
        EXPECT_EQ(a.stato(), Stato::disponibile(i)) << quando;
        EXPECT_FALSE(a.inInstallazione()) << quando;
        EXPECT_FALSE(QFileInfo::exists(b.lavoro())) << quando;
        EXPECT_EQ(FattiBuild::leggi(b.radice).build, 40) << quando;
        EXPECT_FALSE(QFileInfo::exists(b.radice + ".aggiornamento")) << quando;
        // When the cancellation came first the job may not have made the lock file, so there is
        // nothing to open in that case.
        if (quando != subito) {
            const int fd = ::open(QFile::encodeName(b.percorso("dati/Brontavia/Aggiornamenti/.blocco")), O_RDWR | O_CLOEXEC);
            EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0) << "the lock is free again";
            ::close(fd);
        }
        // Nothing of the stopped job comes back later, and the release can be installed again.
        for (int k = 0; k < 20; ++k) QCoreApplication::processEvents();
        EXPECT_EQ(a.stato(), Stato::disponibile(i)) << quando;
    }
}

TEST(Installazione, QualunqueUmaskDelGiocatore) {
    // A file created as 0644 comes out as 0640 under 027 and as 0600 under 077, yet the staging
    // copy must pass the same check as under an ordinary mask.
    for (mode_t maschera : {mode_t{027}, mode_t{077}}) {
        BancoInstalla b;
        VTAggiornamento a(b.ambiente(b.radice));
        // The mask belongs to the whole process. It is set after the bench has built its tree, so
        // that it acts on the job, and put back before the assertion, which would leave the
        // function early on failure and keep it in force.
        const mode_t prima = ::umask(maschera);
        const bool finito = b.installa(a, b.info(QUrl::fromLocalFile(b.pacchetto)));
        ::umask(prima);
        ASSERT_TRUE(finito) << maschera;
        EXPECT_EQ(a.stato().caso, Caso::riavvio) << maschera << ": " << a.stato().messaggio.toStdString();
        EXPECT_EQ(controllaApp(b.radice + ".aggiornamento", FattiBuild::leggi(b.radice), b.dominioBuild, {b.chiaviBuild.pubblica}),
                  std::nullopt) << maschera;
    }
}
