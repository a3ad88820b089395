// The whole chain with real processes: builds 40 and 41 of a stand-in program published with
// the publishing command and served over HTTPS on loopback; build 40 finds build 41 in the
// signed list, installs it and quits; the relaunch script swaps the folders and starts build
// 41, which greets the player; the previous version is archived.
#include "Accanto.h"
#include "Banco.h"
#include "ServerProva.h"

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
    QFile::copy(QString::fromStdString(accanto(PROGRAMMA_FINTO)), radice + "/bin/brontavia");
    QFile::setPermissions(radice + "/bin/brontavia", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                         QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

// Runs the publishing command; its standard output, or none when it fails.
std::optional<QByteArray> pubblica(const QStringList& argomenti) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QString::fromStdString(accanto(PROGRAMMA_PUBBLICA)), argomenti);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return std::nullopt;
    return p.readAllStandardOutput();
}
}  // namespace

TEST(DaCapo, InstallaRiavviaEArchivia) {
    Banco b;
    QDir().mkpath(b.percorso("tls"));
    const auto cert = CertificatiProva::crea(b.percorso("tls"));
    if (!cert) GTEST_SKIP() << "openssl is not available";
    ServerProva server(cert->server, cert->chiave);

    // The maker's side: keys, the signed build, the package and the signed list, all by the
    // publishing command, into a folder the loopback server publishes.
    const QString chiavi = b.percorso("chiavi");
    QDir().mkpath(chiavi);
    const auto pubElenco = pubblica({"chiavi", chiavi + "/elenco.seg", chiavi + "/elenco.pub"});
    const auto pubBuild = pubblica({"chiavi", chiavi + "/build.seg", chiavi + "/build.pub"});
    ASSERT_TRUE(pubElenco && pubBuild);
    const QString radice = b.percorso("opt/Brontavia");
    creaCon(b, radice, 40);
    const QString nuova = b.percorso("costruzione/Brontavia");
    creaCon(b, nuova, 41);
    const QString rilascio = b.percorso("rilascio");
    QDir().mkpath(rilascio);
    const QString nomePacchetto = "Brontavia-2.41-linux-x86_64.tar.gz";
    ASSERT_TRUE(pubblica({"firma-build", nuova, chiavi + "/build.seg"}));
    ASSERT_TRUE(pubblica({"pacchetto", nuova, "Brontavia", rilascio + "/" + nomePacchetto}));
    ASSERT_TRUE(pubblica({"elenco", chiavi + "/elenco.seg", rilascio + "/linux.json", "brontavia", "2.41", "41",
                          server.url("/" + nomePacchetto), rilascio + "/" + nomePacchetto, "2026-12-16", "Tavoli nuovi"}));
    for (const QString& nome : QDir(rilascio).entryList(QDir::Files))
        server.imposta("/aggiornamenti/brontavia/" + nome, {200, leggiFile(rilascio + "/" + nome)});
    server.imposta("/" + nomePacchetto, {200, leggiFile(rilascio + "/" + nomePacchetto)});

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", b.percorso("casa/dati"));
    env.insert("XDG_CONFIG_HOME", b.percorso("casa/config"));
    env.insert("VT_AGGIORNAMENTI_MANIFEST", server.url("/aggiornamenti/brontavia/linux.json"));
    env.insert("VT_AGGIORNA_AUTO", "1");
    for (const char* v : {"APP_SANDBOX_CONTAINER_ID", "FLATPAK_ID", "SNAP"}) env.remove(v);

    QProcess vecchia;
    vecchia.setProcessEnvironment(env);
    scriviFile(b.percorso("opt/prova.txt"), pubElenco->trimmed() + "\n" + pubBuild->trimmed() + "\n0.01\n" +
                                                 QFile::encodeName(b.percorso("tls/ca.pem")) + "\n");
    vecchia.start(radice + "/bin/brontavia", {});
    ASSERT_TRUE(vecchia.waitForStarted());
    // The server answers from this thread's event loop while build 40 runs. Reaping it
    // matters too: a zombie would still answer the script's kill -0.
    ASSERT_TRUE(aspetta([&] { return vecchia.state() == QProcess::NotRunning; }, 20000));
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
    const QString filePreferenze = b.percorso("casa/config/Pollivo/Brontavia.conf");
    ASSERT_TRUE(QFileInfo::exists(filePreferenze)) << "beside the game's settings";
    QSettings preferenze(filePreferenze, QSettings::NativeFormat);
    EXPECT_TRUE(preferenze.contains("vt.agg.controllo"));
    EXPECT_FALSE(preferenze.contains("vt.agg.benvenuto")) << "the new build consumed the welcome";

    // The relaunched build quits by itself; make sure of it.
    const qint64 pid = leggiFile(segni + "/avviato-41").toLongLong();
    aspetta([&] { return ::kill(static_cast<pid_t>(pid), 0) != 0; }, 8000);
    if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0) ::kill(static_cast<pid_t>(pid), SIGTERM);
}
