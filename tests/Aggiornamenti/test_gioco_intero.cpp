// The game itself updating itself under the X server: builds 40 and 41 of the program (with
// keys made for the test) published by vt-pubblica; build 40, started in self-test mode with
// the updater on and the automatic install, finds build 41 in the quiet check 15 s after
// start, installs it and quits; the relaunch script swaps the folders and starts build 41,
// which takes the welcome; the previous version is archived.
#include "Accanto.h"
#include "Banco.h"

#include <QDir>
#include <QDirIterator>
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
    QFile::copy(QString::fromStdString(accanto(PROGRAMMA_GIOCO)), radice + "/bin/brontavia");
    QFile::setPermissions(radice + "/bin/brontavia", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                         QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

bool pubblica(const QStringList& argomenti) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(QString::fromStdString(accanto(PROGRAMMA_PUBBLICA)), argomenti);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The processes running the program at `eseguibile`, found by what /proc says they run.
QList<qint64> processiDi(const QString& eseguibile) {
    QList<qint64> pid;
    for (const QString& voce : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numero = false;
        const qint64 p = voce.toLongLong(&numero);
        if (numero && QFileInfo("/proc/" + voce + "/exe").symLinkTarget() == eseguibile) pid.append(p);
    }
    return pid;
}

// The preference files the program wrote under `cartella`.
QStringList filePreferenze(const QString& cartella) {
    QStringList trovati;
    QDirIterator it(cartella, {"*.conf"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) trovati.append(it.next());
    return trovati;
}
}  // namespace

TEST(GiocoIntero, Da40A41ConLaFinestraVera) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "no X server (run under xvfb-run)";
    Banco b;
    const QString radice = b.percorso("opt/Brontavia");
    creaCon(b, radice, 40);
    const QString nuova = b.percorso("costruzione/Brontavia");
    creaCon(b, nuova, 41);
    const QString rilascio = b.percorso("rilascio");
    QDir().mkpath(rilascio);
    const QString pacchetto = rilascio + "/Brontavia-2.41-linux-x86_64.tar.gz";
    ASSERT_TRUE(pubblica({"firma-build", nuova, QString::fromStdString(accanto(CHIAVI_PROVA "/build.seg"))}));
    ASSERT_TRUE(pubblica({"pacchetto", nuova, "Brontavia", pacchetto}));
    ASSERT_TRUE(pubblica({"elenco", QString::fromStdString(accanto(CHIAVI_PROVA "/elenco.seg")), rilascio + "/linux.json", "brontavia", "2.41", "41",
                          QUrl::fromLocalFile(pacchetto).toString(), pacchetto, "2026-12-16", "Tavoli nuovi"}));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", b.percorso("casa/dati"));
    env.insert("XDG_CONFIG_HOME", b.percorso("casa/config"));
    env.insert("XDG_CACHE_HOME", b.percorso("casa/cache"));
    QDir().mkpath(b.percorso("casa/cache"));
    env.insert("PV_PROVA", "");  // self-test mode with no scenario: nothing saved, no sound
    env.insert("PV_AGGIORNAMENTI", "1");
    env.insert("VT_AGGIORNAMENTI_MANIFEST", QUrl::fromLocalFile(rilascio + "/linux.json").toString());
    env.insert("VT_AGGIORNA_AUTO", "1");
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("ALSOFT_DRIVERS", "null");
    for (const char* v : {"APP_SANDBOX_CONTAINER_ID", "FLATPAK_ID", "SNAP"}) env.remove(v);

    QProcess vecchia;
    vecchia.setProcessEnvironment(env);
    vecchia.setProcessChannelMode(QProcess::ForwardedChannels);
    vecchia.start(radice + "/bin/brontavia", {});
    ASSERT_TRUE(vecchia.waitForStarted());
    // 15 s to the quiet check, then the install and its 3.1 s of pauses. Reaped here, for a
    // zombie would still answer the script's kill -0.
    ASSERT_TRUE(aspetta([&] { return vecchia.state() == QProcess::NotRunning; }, 60000)) << "build 40 did not quit";
    EXPECT_EQ(vecchia.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(vecchia.exitCode(), 0);

    const QString eseguibile = radice + "/bin/brontavia";
    ASSERT_TRUE(aspetta([&] { return !processiDi(eseguibile).isEmpty(); }, 20000)) << "build 41 was not started";
    const QList<qint64> nuovi = processiDi(eseguibile);
    EXPECT_EQ(FattiBuild::leggi(radice).build, 41);
    // The new build takes the welcome (and removes it) as it starts: the preferences that
    // hold the updater's keys no longer hold it.
    EXPECT_TRUE(aspetta([&] {
        for (const QString& f : filePreferenze(b.percorso("casa/config"))) {
            const QByteArray testo = leggiFile(f);
            if (testo.contains("vt.agg.")) return !testo.contains("vt.agg.benvenuto");
        }
        return false;
    }, 20000)) << filePreferenze(b.percorso("casa/config")).join(' ').toStdString();
    // Beside the game's own settings, never in a folder of no maker.
    EXPECT_TRUE(leggiFile(b.percorso("casa/config/Pollivo/Brontavia.conf")).contains("vt.agg."));
    EXPECT_FALSE(QFileInfo::exists(b.percorso("casa/config/Unknown Organization")));

    const QString cartella = b.percorso("casa/dati/Brontavia/Aggiornamenti");
    ASSERT_TRUE(aspetta([&] { return QFileInfo::exists(cartella + "/Versione precedente/Brontavia.tar.gz"); }, 20000));
    QProcess tar;
    tar.start("/usr/bin/tar", {"-xzOf", cartella + "/Versione precedente/Brontavia.tar.gz", "Brontavia/info.json"});
    ASSERT_TRUE(tar.waitForFinished());
    EXPECT_TRUE(tar.readAllStandardOutput().contains("\"build\":40"));
    EXPECT_FALSE(QFileInfo::exists(radice + ".aggiornamento"));
    EXPECT_TRUE(QDir(cartella).entryList({"lavoro-*"}).isEmpty());

    // Build 41 was started by the script in a session of its own: end it by its id.
    for (qint64 pid : nuovi)
        if (pid > 0) ::kill(static_cast<pid_t>(pid), SIGTERM);
    aspetta([&] { return processiDi(eseguibile).isEmpty(); }, 10000);
    for (qint64 pid : processiDi(eseguibile))
        if (pid > 0) ::kill(static_cast<pid_t>(pid), SIGKILL);
}
