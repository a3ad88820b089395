// The relaunch script and the exchange helper, run for real in a temporary tree.
#include "Accanto.h"
#include "Banco.h"
#include "Ripristini.h"
#include "Scambio.h"
#include "Script.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// The first test calls scambiaCartelle directly, with the system's rename or with one that fails
// as if exchange were unsupported. The others build a small tree with AlberoScript, run the real
// shell script through nohup, and then look at what lies on disk. An info.json of "40" marks the
// old build and "41" the new one, so its place shows whether the exchange happened, and a marker
// file shows which program was started. Between them they cover a normal exchange, a program that
// doesn't quit, a read-only install, a held lock and a helper that dies midway.
TEST(Scambia, ScambiaOppureRipiega) {
    for (bool senzaScambio : {false, true}) {
        Banco b;
        scriviFile(b.percorso("App/versione"), "40");
        scriviFile(b.percorso("App.aggiornamento/versione"), "41");
        const QByteArray nuova = QFile::encodeName(b.percorso("App.aggiornamento"));
        const QByteArray dest = QFile::encodeName(b.percorso("App"));
        const Rinomina2 rinomina = [&](const char* da, const char* a, unsigned f) {
            if (senzaScambio) {
                errno = EINVAL;  // a file system without exchange support
                return -1;
            }
            return rinomina2Sistema(da, a, f);
        };
        EXPECT_EQ(scambiaCartelle(nuova, dest, rinomina), 0);
        EXPECT_EQ(leggiFile(b.percorso("App/versione")), "41") << senzaScambio;
        EXPECT_EQ(leggiFile(b.percorso("App.aggiornamento/versione")), "40") << "the old build waits at the staging path";
        EXPECT_FALSE(QFileInfo::exists(b.percorso("App.vecchia")));
    }
    // Nothing to exchange with: the install stays as it is.
    Banco b;
    scriviFile(b.percorso("App/versione"), "40");
    const Rinomina2 senza = [](const char*, const char*, unsigned) { errno = EINVAL; return -1; };
    EXPECT_NE(scambiaCartelle(QFile::encodeName(b.percorso("manca")), QFile::encodeName(b.percorso("App")), senza), 0);
    EXPECT_EQ(leggiFile(b.percorso("App/versione")), "40");
    EXPECT_NE(scambiaCartelle(QFile::encodeName(b.percorso("manca")), QFile::encodeName(b.percorso("App")), rinomina2Sistema), 0);
    EXPECT_EQ(leggiFile(b.percorso("App/versione")), "40");
}

namespace {
// A working folder with the script and the helper, an install with a blank in its path whose
// program writes a marker when started, and a staging copy of a newer build.
struct AlberoScript {
    // The paths below are built from this bench and from each other in their initializers, which
    // run in declaration order, so b has to stay first.
    Banco b;
    QString cartella = b.percorso("dati/Aggiornamenti");
    // The blank makes any unquoted path in the script fall apart into two words.
    QString dest = b.percorso("opt/Bronta via");
    // The staging copy lies beside the install, in the same parent folder, so the two can be
    // exchanged by renaming.
    QString nuova = dest + ".aggiornamento";
    QString prec = cartella + "/Versione precedente";
    QString segno = b.percorso("avviato");

    // Takes the script's text as a parameter so that a test can run a changed one, such as a
    // shorter wait.
    explicit AlberoScript(const QByteArray& testo = testoScript()) {
        for (const QString& d : {dest, nuova}) {
            // The program writes its own path ($0) to the marker, which tells the install's copy
            // from the staging copy. The newline echo adds at the end shows that the line is
            // complete.
            const QByteArray programma = "#!/bin/sh\necho \"$0\" > '" + QFile::encodeName(segno) + "'\n";
            scriviFile(d + "/bin/brontavia", programma);
            QFile::setPermissions(d + "/bin/brontavia", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        scriviFile(dest + "/info.json", "40");
        scriviFile(nuova + "/info.json", "41");
        QDir().mkpath(prec);
        scriviFile(cartella + "/installa.sh", testo);
        // The helper goes into the working folder next to the script, under the name scambia.
        QFile::copy(QString::fromStdString(accanto(PROGRAMMA_SCAMBIA)), cartella + "/scambia");
    }

    // Runs the script the way the program starts it, and answers its exit status.
    int esegui(qint64 pid, int attesaMs = 20000, const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment()) {
        QProcess p;
        p.setProcessEnvironment(ambiente);
        p.start("/usr/bin/nohup", {"/bin/sh", cartella + "/installa.sh", QString::number(pid), nuova, dest, prec});
        // On a timeout the process is killed and waited for, and -1 is returned, a value none of
        // the tests expects as an exit status.
        if (!p.waitForFinished(attesaMs)) {
            p.kill();
            p.waitForFinished();
            return -1;
        }
        return p.exitCode();
    }
};

// Gives the script a process number to wait for that should no longer be running. QProcess answers
// 0 once its program has ended, and then 999999 is used.
qint64 pidFinito() {
    QProcess p;
    p.start("/bin/true");
    p.waitForFinished();
    return p.processId() > 0 ? p.processId() : 999999;
}
}  // namespace

TEST(ScriptRiavvio, ScambiaRilanciaEArchivia) {
    AlberoScript t;
    // The quitting program, gone after a moment. A shell is its parent and reaps it, as the
    // desktop does for the real program; a zombie of ours would still answer kill -0.
    QProcess genitore;
    genitore.start("/bin/sh", {"-c", "sleep 0.3 & echo $!; wait"});
    ASSERT_TRUE(genitore.waitForReadyRead(5000));
    const qint64 vecchio = genitore.readLine().trimmed().toLongLong();
    ASSERT_GT(vecchio, 0);
    EXPECT_EQ(t.esegui(vecchio), 0);
    genitore.waitForFinished();

    EXPECT_EQ(leggiFile(t.dest + "/info.json"), "41");
    // After an exchange the old build sits at the staging path; it must be gone from there too
    // once it is archived.
    EXPECT_FALSE(QFileInfo::exists(t.nuova));
    EXPECT_FALSE(QFileInfo::exists(t.prec + "/Bronta via")) << "kept only as an archive";
    // The exit status doesn't prove that the new program has already written its marker, so the
    // test polls for the closing newline before comparing.
    ASSERT_TRUE(aspetta([&] { return leggiFile(t.segno).endsWith('\n'); }, 5000)) << "the program was started again";
    EXPECT_EQ(leggiFile(t.segno).trimmed(), QFile::encodeName(t.dest + "/bin/brontavia"));

    QProcess tar;
    tar.start("/usr/bin/tar", {"-tzf", t.prec + "/Bronta via.tar.gz"});
    ASSERT_TRUE(tar.waitForFinished());
    const QStringList voci = QString::fromUtf8(tar.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(voci.isEmpty());
    // The folder itself is the first entry, so the archive unpacks into a single folder with the
    // install's name.
    EXPECT_EQ(voci.first(), "Bronta via/");
    EXPECT_TRUE(voci.contains("Bronta via/info.json"));
    QProcess estrai;
    // -O writes the file to standard output, so the content "40" can be compared without
    // unpacking; it proves that the archive holds the old build.
    estrai.start("/usr/bin/tar", {"-xzOf", t.prec + "/Bronta via.tar.gz", "Bronta via/info.json"});
    ASSERT_TRUE(estrai.waitForFinished());
    EXPECT_EQ(estrai.readAllStandardOutput(), "40");
}

TEST(ScriptRiavvio, NienteScambioMentreIlProgrammaVive) {
    // The fixed text with its wait shortened from 240 to 2 rounds.
    QByteArray testo = testoScript();
    // If the script's text changed, replace would silently do nothing and the test would run the
    // full wait; this stops it first.
    ASSERT_TRUE(testo.contains("-lt 240 ]"));
    testo.replace("-lt 240 ]", "-lt 2 ]");
    AlberoScript t(testo);
    QProcess vivo;
    // Sleeps for 30 seconds, far beyond the shortened wait, so the script gives up while the
    // process is still alive and must answer 1.
    vivo.start("/bin/sleep", {"30"});
    ASSERT_TRUE(vivo.waitForStarted());
    EXPECT_EQ(t.esegui(vivo.processId()), 1);
    vivo.kill();
    vivo.waitForFinished();
    EXPECT_EQ(leggiFile(t.dest + "/info.json"), "40");
    EXPECT_EQ(leggiFile(t.nuova + "/info.json"), "41");
    EXPECT_FALSE(QFileInfo::exists(t.segno));
    EXPECT_TRUE(QDir(t.prec).isEmpty());
}

TEST(ScriptRiavvio, InstallazioneImmobileRiapreLaVecchia) {
    AlberoScript t;
    // Declared after t and therefore destroyed before it, while the temporary tree still exists.
    Ripristini r;
    if (!r.solaLettura(t.b.percorso("opt"))) GTEST_SKIP() << "this process may not mount";
    // The exit status is 0 although nothing was exchanged: reopening the old build counts as a
    // regular end.
    EXPECT_EQ(t.esegui(pidFinito()), 0);
    EXPECT_EQ(leggiFile(t.dest + "/info.json"), "40");
    EXPECT_EQ(leggiFile(t.nuova + "/info.json"), "41") << "the staging copy stays beside it";
    ASSERT_TRUE(aspetta([&] { return leggiFile(t.segno).endsWith('\n'); }, 5000)) << "the old build was started again";
    EXPECT_EQ(leggiFile(t.segno).trimmed(), QFile::encodeName(t.dest + "/bin/brontavia"));
    EXPECT_TRUE(QDir(t.prec).isEmpty()) << "nothing to archive";
}

TEST(ScriptRiavvio, AspettaIlBloccoDellaCartella) {
    AlberoScript t;
    // O_CLOEXEC matters here: a flock belongs to the open file, so a copy inherited by the
    // script's process would keep the lock held after this test closes its own.
    const int fd = ::open(QFile::encodeName(t.cartella + "/.blocco"), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    QProcess p;
    p.start("/usr/bin/nohup", {"/bin/sh", t.cartella + "/installa.sh", QString::number(pidFinito()), t.nuova, t.dest, t.prec});
    ASSERT_TRUE(p.waitForStarted());
    // Still running after 400 ms, with the old build in place, means that the script takes the
    // lock before it touches the install. Closing fd then releases it.
    EXPECT_FALSE(p.waitForFinished(400)) << "the clean-up holds the lock";
    EXPECT_EQ(leggiFile(t.dest + "/info.json"), "40");
    ::close(fd);
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(leggiFile(t.dest + "/info.json"), "41");
    EXPECT_TRUE(QFileInfo::exists(t.prec + "/Bronta via.tar.gz"));
}

TEST(ScriptRiavvio, AiutanteUccisoTraLeDueRinomineRimetteLInstallazione) {
    // No exchange on this file system, and the helper dies after moving the install aside.
    AlberoScript t;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // The preloaded library is set only in the child's environment, so this test process keeps the
    // ordinary calls.
    ambiente.insert("LD_PRELOAD", QString::fromStdString(accanto(SPESSORE_SCAMBIA)));
    EXPECT_EQ(t.esegui(pidFinito(), 20000, ambiente), 0);
    EXPECT_EQ(leggiFile(t.dest + "/info.json"), "40") << "the old install is back in its place";
    // The install must not be left under the name it was moved to; the script has to put it back
    // before starting it.
    EXPECT_FALSE(QFileInfo::exists(t.dest + ".vecchia"));
    EXPECT_EQ(leggiFile(t.nuova + "/info.json"), "41") << "the staging copy waits for the clean-up";
    ASSERT_TRUE(aspetta([&] { return leggiFile(t.segno).endsWith('\n'); }, 5000)) << "the old build was started again";
    EXPECT_EQ(leggiFile(t.segno).trimmed(), QFile::encodeName(t.dest + "/bin/brontavia"));
    EXPECT_TRUE(QDir(t.prec).isEmpty());
}
