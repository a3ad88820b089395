// The whole chain with real processes: build 40 finds build 41 in a signed list, installs it
// and quits; the relaunch script swaps the folders and starts build 41, which greets the
// player; the previous version is archived.
#include "Banco.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <csignal>

namespace {
void creaCon(Banco& b, const QString& radice, qint64 build) {
    b.creaInstallazione(radice, build);
    QFile::remove(radice + "/bin/brontavia");
    QFile::copy(PROGRAMMA_FINTO, radice + "/bin/brontavia");
    QFile::setPermissions(radice + "/bin/brontavia", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                         QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}
}  // namespace

TEST(DaCapo, InstallaRiavviaEArchivia) {
    Banco b;
    const QString radice = b.percorso("opt/Brontavia");
    creaCon(b, radice, 40);
    const QString nuova = b.percorso("costruzione/Brontavia");
    creaCon(b, nuova, 41);
    b.firma(nuova);
    const QString pacchetto = b.percorso("rilascio/Brontavia-2.41-linux-x86_64.tar.gz");
    QDir().mkpath(b.percorso("rilascio"));
    b.impacchetta(nuova, "Brontavia", pacchetto);
    Pubblicazione p;
    p.prodotto = "brontavia";
    p.versione = "2.41";
    p.build = 41;
    p.url = QUrl::fromLocalFile(pacchetto).toString();
    p.pacchetto = pacchetto;
    p.note = {"Tavoli nuovi"};
    const QString elenco = b.scriviElenco("rilascio/linux.json", *testoElenco(p));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", b.percorso("casa/dati"));
    env.insert("XDG_CONFIG_HOME", b.percorso("casa/config"));
    env.insert("VT_AGGIORNAMENTI_MANIFEST", QUrl::fromLocalFile(elenco).toString());
    env.insert("VT_AGGIORNA_AUTO", "1");
    for (const char* v : {"APP_SANDBOX_CONTAINER_ID", "FLATPAK_ID", "SNAP"}) env.remove(v);

    QProcess vecchia;
    vecchia.setProcessEnvironment(env);
    scriviFile(b.percorso("opt/prova.txt"), b.chiaviElenco.pubblica + "\n" + b.chiaviBuild.pubblica + "\n0.01\n");
    vecchia.start(radice + "/bin/brontavia", {});
    ASSERT_TRUE(vecchia.waitForStarted());
    // Reaping it matters: a zombie would still answer the script's kill -0.
    ASSERT_TRUE(vecchia.waitForFinished(20000));
    EXPECT_EQ(vecchia.exitCode(), 0);

    const QString segni = b.percorso("opt/segni");
    ASSERT_TRUE(aspetta([&] { return QFileInfo::exists(segni + "/avviato-41"); }, 20000)) << "build 41 was started";
    EXPECT_EQ(FattiBuild::leggi(radice).build, 41);
    ASSERT_TRUE(aspetta([&] { return QFileInfo::exists(segni + "/benvenuto-41"); }, 5000));
    EXPECT_EQ(leggiFile(segni + "/benvenuto-41"), "2.41");

    const QString cartella = b.percorso("casa/dati/Brontavia/Aggiornamenti");
    ASSERT_TRUE(aspetta([&] { return QFileInfo::exists(cartella + "/Versione precedente/Brontavia.tar.gz"); }, 10000));
    QProcess tar;
    tar.start("/usr/bin/tar", {"-xzOf", cartella + "/Versione precedente/Brontavia.tar.gz", "Brontavia/info.json"});
    ASSERT_TRUE(tar.waitForFinished());
    EXPECT_TRUE(tar.readAllStandardOutput().contains("\"build\":40"));
    EXPECT_FALSE(QFileInfo::exists(radice + ".aggiornamento"));
    EXPECT_TRUE(QDir(cartella).entryList({"lavoro-*"}).isEmpty());
    QSettings preferenze(b.percorso("casa/config/Brontavia/Brontavia.conf"), QSettings::NativeFormat);
    EXPECT_FALSE(preferenze.contains("vt.agg.benvenuto")) << "the new build consumed the welcome";

    // The relaunched build quits by itself; make sure of it.
    const qint64 pid = leggiFile(segni + "/avviato-41").toLongLong();
    aspetta([&] { return ::kill(static_cast<pid_t>(pid), 0) != 0; }, 8000);
    if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0) ::kill(static_cast<pid_t>(pid), SIGTERM);
}
