// The install job on a file system that lets it down: folders that cannot be made or
// written, a disk that fills, a damaged package, a missing helper. Each failure ends with
// its message and step, and the installed build is left exactly as it was.
#include "Banco.h"
#include "Ripristini.h"
#include "Manifesto.h"
#include "VTScaricatore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
using Caso = VTAggiornamento::Stato::Caso;
using Stato = VTAggiornamento::Stato;

// Describes the error through the same strerror call at run time, so an expected message holds
// whatever language the C library answers in.
QString sistema(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

// A tree under test with what must be undone before it goes.
struct Guasto {
    // Members are destroyed in reverse order, so r, declared second, runs its steps while the tree
    // of b still exists. Swapping the two declarations would delete the tree first.
    BancoInstalla b;
    Ripristini r;  // undone before the tree goes

    bool discoPiccolo(const QString& dove, int kib) { return r.discoPiccolo(dove, kib); }
    bool solaLettura(const QString& dove) { return r.solaLettura(dove); }
    void limitaFile(rlim_t byte) { r.limitaFile(byte); }

    // Build 41 again with one more resource of `byte` bytes, random or zero.
    void pacchettoGrande(int byte, bool casuale) {
        // Must run before the list's data is taken from the package, because it builds the package
        // again. Random bytes do not compress, so the archive stays about as large as the
        // resource; zeros shrink to almost nothing. The seed is fixed at 41, so each run packs the
        // same bytes. The fill works in 4-byte words, so a size that is not a multiple of 4 would
        // end in up to three zeros.
        b.ripubblica([&](const QString& albero) {
            QByteArray dati(byte, '\0');
            if (casuale)
                QRandomGenerator(41).fillRange(reinterpret_cast<quint32*>(dati.data()), byte / 4);
            scriviFile(albero + "/share/risorse/grande.bin", dati);
            QFile::setPermissions(albero + "/share/risorse/grande.bin",
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        });
    }

    QString cartella() const { return b.percorso("dati/Brontavia/Aggiornamenti"); }
};

// One failure and the state it must leave. prepara damages the tree before the job exists; fase is
// the step the error must name; the two flags say whether the work folder and the staging copy
// beside the installation remain afterwards.
struct CasoGuasto {
    const char* nome;
    std::function<bool(Guasto&)> prepara;  // false: this system cannot stage it
    std::optional<QString> messaggio;      // none: the system's own description
    int fase;
    bool lavoroResta, stagingResta;
};
}  // namespace

TEST(GuastiDelDisco, OgniGuastoLasciaIntattaLaVersioneInstallata) {
    const std::vector<CasoGuasto> casi = {
        {"cartella di lavoro impossibile",
         [](Guasto& g) {
             // A plain file stands where a parent folder is needed, so making the path below it
             // gives ENOTDIR and there is no work folder to leave.
             scriviFile(g.b.percorso("dati/Brontavia"), "un file dove andrebbe la cartella");
             return true;
         },
         sistema(ENOTDIR), 0, false, false},
        {"blocco occupato da un altro aggiornamento",
         [](Guasto& g) {
             // The lock belongs to this open file description, so the job's own open of the same
             // file conflicts with it even inside one process. The close that frees it is
             // registered before flock is tried, so the descriptor is released even if locking
             // fails.
             QDir().mkpath(g.cartella());
             const int fd = ::open(QFile::encodeName(g.cartella() + "/.blocco"), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
             g.r.passi.push_back([fd] { ::close(fd); });
             return ::flock(fd, LOCK_EX) == 0;
         },
         messaggi::bloccoOccupato, 0, false, false},
        {"cartella di lavoro su un disco in sola lettura",
         [](Guasto& g) {
             QDir().mkpath(g.b.percorso("dati"));
             return g.solaLettura(g.b.percorso("dati"));
         },
         messaggi::solaLettura, 0, false, false},
        {"pacchetto non apribile in scrittura",
         [](Guasto& g) {
             // A name longer than the file system allows.
             scriviFile(g.b.radice + "/info.json",
                        QStringLiteral(R"({"prodottoAggiornamenti":"brontavia","nome":"%1","versione":"2.40",)"
                                       R"("build":40,"identificatore":"it.brontavia.gioco"})")
                            .arg(QString(300, u'B'))
                            .toUtf8());
             // Linux limits one file name to 255 bytes and the product name alone has 300. The
             // work folder has been made by then, so it stays, but the file to download into
             // cannot be opened.
             return true;
         },
         sistema(ENAMETOOLONG), 0, true, false},
        {"disco pieno scaricando",
         [](Guasto& g) {
             // 1 << 20 is 1048576 random bytes, so the package cannot fit on a disk of 256 KiB and
             // the space runs out during step 0.
             g.pacchettoGrande(1 << 20, true);
             return g.discoPiccolo(g.b.percorso("dati"), 256);
         },
         messaggi::discoPieno, 0, true, false},
        {"errore di scrittura scaricando",
         [](Guasto& g) {
             // The package is rebuilt before the limit is set, or building it would meet the limit
             // too. 256 << 10 is 262144 bytes, a quarter of the random resource, so the download
             // crosses it midway.
             g.pacchettoGrande(1 << 20, true);
             g.limitaFile(256 << 10);
             return true;
         },
         messaggi::scaricamentoInterrotto, 0, true, false},
        {"pacchetto troncato",
         [](Guasto& g) {
             // The update data is read from the package after this change, so the halved file
             // passes the comparison with the list and fails on being opened, at step 1.
             const QByteArray tutto = leggiFile(g.b.pacchetto);
             scriviFile(g.b.pacchetto, tutto.left(tutto.size() / 2));  // the list agrees with it
             return true;
         },
         QStringLiteral("Impossibile aprire il file dell'aggiornamento."), 1, true, false},
        {"disco pieno estraendo",
         [](Guasto& g) {
             // 4 MiB of zeros pack into a few KiB, so the download fits in 512 KiB and the space
             // runs out while unpacking. The message is therefore the one for an archive that
             // cannot be opened, not the one for a full disk.
             g.pacchettoGrande(4 << 20, false);  // small packed, large unpacked
             return g.discoPiccolo(g.b.percorso("dati"), 512);
         },
         QStringLiteral("Impossibile aprire il file dell'aggiornamento."), 1, true, false},
        {"copia accanto all'installazione impossibile",
         [](Guasto& g) {
             // Writable when the job looked, read-only by the time it copies.
             g.b.sostituibile = true;
             // The bench answers that the folder can be replaced, which sends the job down the
             // swap path; the read-only parent then stops the copy beside the installation at step
             // 2.
             return g.solaLettura(g.b.percorso("opt"));
         },
         QStringLiteral("Impossibile preparare la nuova versione."), 2, true, false},
        {"manca l'aiutante dello scambio",
         [](Guasto& g) { return QFile::remove(g.b.radice + "/libexec/scambia"); }, std::nullopt, 2, false, true},
        {"script non scrivibile",
         [](Guasto& g) {
             // A folder with a file inside takes the script's path, so no script can be written
             // there. The staging copy was made earlier in step 2 and is left behind, while the
             // work folder is already gone.
             scriviFile(g.cartella() + "/installa.sh/occupato", "una cartella al posto dello script");
             return true;
         },
         std::nullopt, 2, false, true},
        {"copia in Scaricati impossibile",
         [](Guasto& g) {
             // With the swap ruled out, the job must copy the package into Scaricati. A file
             // already has that name, so making the folder gives EEXIST.
             g.b.sostituibile = false;
             scriviFile(g.b.percorso("Scaricati"), "un file dove andrebbe la cartella");
             return true;
         },
         sistema(EEXIST), 1, true, false},
    };
    for (const auto& c : casi) {
        // A new tree for each case, so mounts, limits and locks of one failure are undone before
        // the next is staged.
        Guasto g;
        if (!c.prepara(g)) {
            std::printf("[ SALTATO  ] %s: this process may not mount\n", c.nome);
            continue;
        }
        // Taken after prepara, since some cases change the installation themselves, such as
        // removing scambia; the comparison at the end must show what the job changed, not what the
        // case did.
        const auto prima = descriviAlbero(g.b.radice);
        ASSERT_TRUE(prima.has_value()) << c.nome;
        VTAggiornamento a(g.b.ambiente(g.b.radice));
        ASSERT_TRUE(g.b.installa(a, g.b.info(QUrl::fromLocalFile(g.b.pacchetto)))) << c.nome;

        ASSERT_EQ(a.stato().caso, Caso::errore) << c.nome;
        if (c.messaggio)
            EXPECT_EQ(a.stato().messaggio, *c.messaggio) << c.nome;
        else
            EXPECT_FALSE(a.stato().messaggio.isEmpty()) << c.nome;
        EXPECT_EQ(a.faseErrore(), c.fase) << c.nome;
        EXPECT_TRUE(a.inInstallazione()) << c.nome << ": the card stays until it is closed";
        EXPECT_EQ(QFileInfo::exists(g.b.lavoro()), c.lavoroResta) << c.nome;
        // Checked even for the cases that leave the work folder: its disco subfolder must be gone
        // after a failure.
        EXPECT_FALSE(QFileInfo::exists(g.b.lavoro() + "/disco")) << c.nome;
        EXPECT_EQ(QFileInfo::exists(g.b.radice + ".aggiornamento"), c.stagingResta) << c.nome;
        // A failed job must have started no script, opened no file for the player and not asked
        // the game to quit.
        EXPECT_TRUE(g.b.avviati.isEmpty()) << c.nome;
        EXPECT_TRUE(g.b.aperti.isEmpty()) << c.nome;
        EXPECT_EQ(g.b.uscite, 0) << c.nome;
        EXPECT_EQ(descriviAlbero(g.b.radice), prima) << c.nome << ": the installed build changed";
    }
}

TEST(GuastiDelDisco, InstallazioneInSolaLetturaVaInScaricati) {
    Guasto g;
    if (!g.solaLettura(g.b.radice)) GTEST_SKIP() << "this process may not mount";
    const auto prima = descriviAlbero(g.b.radice);
    Ambiente ambiente = g.b.ambiente(g.b.radice);
    // Puts the real system check in place of the bench's fixed answer, so the read-only mount
    // itself must send the job to Scaricati. The variable reader is copied into the lambda, which
    // then does not depend on ambiente.
    ambiente.sostituibile = [v = ambiente.variabile](const QString& r) { return sostituibileSulSistema(r, v); };
    ambiente.scaricamenti = g.b.percorso("casa/Scaricati");  // not made yet
    VTAggiornamento a(ambiente);
    ASSERT_TRUE(g.b.installa(a, g.b.info(QUrl::fromLocalFile(g.b.pacchetto))));

    const QString copia = g.b.percorso("casa/Scaricati/Brontavia-2.41.tar.gz");
    ASSERT_EQ(a.stato(), Stato::manuale(QUrl::fromLocalFile(copia))) << a.stato().messaggio.toStdString();
    EXPECT_EQ(leggiFile(copia), leggiFile(g.b.pacchetto));
    EXPECT_EQ(g.b.aperti, QList<QUrl>{QUrl::fromLocalFile(copia)});
    EXPECT_FALSE(QFileInfo::exists(g.b.radice + ".aggiornamento"));
    EXPECT_FALSE(QFileInfo::exists(g.b.lavoro()));
    EXPECT_EQ(descriviAlbero(g.b.radice), prima);
}

// Known errors share the program's own wording, with ENOSPC and EDQUOT giving one message and
// EACCES and EPERM another; ENOTDIR has none and falls back to the system's description.
TEST(GuastiDelDisco, ErroriDelSistemaInItaliano) {
    const std::vector<std::pair<int, QString>> casi = {
        {ENOSPC, messaggi::spazioEsaurito}, {EDQUOT, messaggi::spazioEsaurito}, {EACCES, messaggi::permessoNegato},
        {EPERM, messaggi::permessoNegato},  {EROFS, messaggi::solaLettura},     {ENOTDIR, sistema(ENOTDIR)},
    };
    for (const auto& [e, messaggio] : casi) EXPECT_EQ(erroreSistema(e), messaggio) << e;
}
