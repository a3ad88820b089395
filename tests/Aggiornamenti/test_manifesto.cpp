// The checks of a new build against its signed manifest, and the secure extraction.
#include "Banco.h"
#include "Estrazione.h"
#include "Manifesto.h"

#include <QDir>
#include <QFile>

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// Each case starts from a freshly made and signed installation, alters it in one way, and compares
// the verdict of controllaApp with the expected message. Some alterations break the signature,
// while others are signed again so that the rules beyond the signature have to catch them. The
// extraction tests write small tar archives by hand and give them to estraiPacchetto with limits
// on entries and bytes. The last test joins both halves: a build is signed, packed, extracted and
// then checked against its own manifest.
struct CasoBuild {
    const char* nome;
    std::function<void(Banco&, const QString& app)> cambia;  // after signing, unless it re-signs
    // The message controllaApp must answer; nullopt means the build is accepted.
    std::optional<QString> messaggio;
};

// Overwrites the machine field of an ELF header in place and leaves the file's length and mode
// alone. The content no longer matches the manifest afterwards, so the caller has to sign again if
// it wants to get past the signature check.
void patchElf(const QString& file, quint16 macchina) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The field follows the 16 identification bytes and the 2-byte file type, so it starts at 16 +
    // 2 = 18.
    f.seek(18);
    f.write(reinterpret_cast<const char*>(&macchina), 2);
}
}  // namespace

TEST(Manifesto, ControlliDellaBuild) {
    // A case that doesn't call firma leaves a stale manifest and tests that the difference is
    // noticed. A case that does call it has a matching manifest, so a refusal must come from
    // another rule: the setuid bit is refused although the signature covers it.
    const std::vector<CasoBuild> casi = {
        {"valida", [](Banco&, const QString&) {}, std::nullopt},
        {"un byte cambiato", [](Banco&, const QString& a) { scriviFile(a + "/share/risorse/Suoni/colpo.txt", "tic"); },
         messaggi::firmaNonValida},
        {"un file in più", [](Banco&, const QString& a) { scriviFile(a + "/lib/estraneo.so", "x"); }, messaggi::firmaNonValida},
        {"un file in più in FIRMA", [](Banco&, const QString& a) { scriviFile(a + "/FIRMA/altro", "x"); }, messaggi::firmaNonValida},
        {"un file in meno", [](Banco&, const QString& a) { QFile::remove(a + "/lib/libprova.so.6"); }, messaggi::firmaNonValida},
        {"un modo cambiato", [](Banco&, const QString& a) { QFile::setPermissions(a + "/info.json", QFile::ReadOwner); },
         messaggi::firmaNonValida},
        {"collegamento che esce",
         [](Banco& b, const QString& a) { QFile::link("../../../etc/passwd", a + "/lib/fuga"); b.firma(a); },
         messaggi::firmaNonValida},
        {"collegamento assoluto",
         [](Banco& b, const QString& a) { QFile::link("/etc/passwd", a + "/lib/fuga"); b.firma(a); }, messaggi::firmaNonValida},
        {"collegamento che esce attraverso un altro",
         [](Banco& b, const QString& a) {
             // The text "q/.." looks as if it came back to the application folder. Followed on
             // disk, q is that folder itself, and ".." from there is its parent, so p leaves the
             // tree. Links have to be resolved through each other, not judged by their text.
             QFile::link(".", a + "/q");
             QFile::link("q/..", a + "/p");
             b.firma(a);
         },
         messaggi::firmaNonValida},
        {"collegamento fisico",
         [](Banco&, const QString& a) { ::link(QFile::encodeName(a + "/info.json"), QFile::encodeName(a + "/lib/doppio")); },
         messaggi::firmaNonValida},
        {"bit setuid firmato",
         [](Banco& b, const QString& a) { ::chmod(QFile::encodeName(a + "/bin/brontavia"), 04755); b.firma(a); },
         messaggi::firmaNonValida},
        {"manifesto senza firma", [](Banco&, const QString& a) { QFile::remove(a + "/FIRMA/manifest.sig"); },
         messaggi::firmaNonValida},
        {"altra chiave", [](Banco& b, const QString& a) { b.firma(a, generaChiavi().segreta); }, messaggi::nonFirmata},
        {"stessa build", [](Banco& b, const QString& a) { b.creaInstallazione(a, 41); b.firma(a); }, messaggi::nonPiuRecente},
        {"altro identificatore",
         [](Banco& b, const QString& a) { b.creaInstallazione(a, 42, "it.altro"); b.firma(a); }, messaggi::nonPiuRecente},
        {"build 0042 come testo",
         [](Banco& b, const QString& a) {
             // The build number is a JSON string with leading zeros. It must be read as 42, which
             // is above the current 41, so the case expects acceptance.
             scriviFile(a + "/info.json", R"({"identificatore":"it.brontavia.gioco","build":"0042"})");
             // Content first, then the mode (0644), then the signature: both content and mode
             // count in the check, so a change made after firma would be refused as a bad
             // signature.
             QFile::setPermissions(a + "/info.json", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
             b.firma(a);
         },
         std::nullopt},
        {"build con una lettera",
         [](Banco& b, const QString& a) {
             // The number must be digits to its end. Reading only the leading "42" would make this
             // build newer than 41 and let it through; instead it gets the same answer as a build
             // that isn't newer.
             scriviFile(a + "/info.json", R"({"identificatore":"it.brontavia.gioco","build":"42a"})");
             QFile::setPermissions(a + "/info.json", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
             b.firma(a);
         },
         messaggi::nonPiuRecente},
        {"eseguibile ARM", [](Banco& b, const QString& a) { patchElf(a + "/bin/brontavia", 183); b.firma(a); },
         messaggi::sistemaRifiuta},
        {"eseguibile non eseguibile",
         [](Banco& b, const QString& a) {
             // Mode 0644 takes away every execute bit. Since the signature is made afterwards, the
             // refusal comes from the check of the program and not from the manifest.
             QFile::setPermissions(a + "/bin/brontavia", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
             b.firma(a);
         },
         messaggi::sistemaRifiuta},
    };
    for (const auto& c : casi) {
        // A new folder and new keys holder for each case, so no alteration carries over into the
        // next one.
        Banco b;
        const QString app = b.percorso("Brontavia");
        b.creaInstallazione(app, 42);
        b.firma(app);
        // Must come after the signing above, because the cases that don't sign again depend on a
        // manifest describing the unaltered tree.
        c.cambia(b, app);
        FattiBuild attuale;
        // One below the 42 just installed, so the untouched build counts as newer. The case of the
        // same build goes back to 41, and 41 against 41 is refused.
        attuale.build = 41;
        attuale.identificatore = "it.brontavia.gioco";
        // Only this bench's public key is accepted, which is why a signature made with a newly
        // generated key gives nonFirmata.
        EXPECT_EQ(controllaApp(app, attuale, b.dominioBuild, {b.chiaviBuild.pubblica}), c.messaggio) << c.nome;
    }
}

namespace {
// Writes a gzip tar from a list of entries the test describes, including ones no honest
// packer would write.
struct Voce {
    // The cases fill these fields by position, so their order matters: in {"App/l", AE_IFLNK,
    // 0777, {}, "a.txt"} the empty braces skip dati and "a.txt" lands in collegamento. The path is
    // stored as given, including ".." or a leading slash.
    QByteArray percorso;
    int tipo = AE_IFREG;
    int modo = 0644;
    QByteArray dati = {};
    QByteArray collegamento = {};  // symlink target
    QByteArray fisico = {};        // hardlink target
};

// Writes the entries in the order given, which lets a test place a link before or after the one it
// passes through.
void scriviArchivio(const QString& uscita, const std::vector<Voce>& voci) {
    archive* a = archive_write_new();
    archive_write_set_format_pax_restricted(a);
    archive_write_add_filter_gzip(a);
    archive_write_open_filename(a, QFile::encodeName(uscita).constData());
    for (const auto& v : voci) {
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, v.percorso.constData());
        archive_entry_set_filetype(e, v.tipo);
        archive_entry_set_perm(e, v.modo);
        // A tar header carries the length of the data that follows it, so the size has to be set
        // before the header is written.
        archive_entry_set_size(e, v.dati.size());
        if (!v.collegamento.isEmpty()) archive_entry_set_symlink(e, v.collegamento.constData());
        if (!v.fisico.isEmpty()) archive_entry_set_hardlink(e, v.fisico.constData());
        archive_write_header(a, e);
        if (!v.dati.isEmpty()) archive_write_data(a, v.dati.constData(), v.dati.size());
        archive_entry_free(e);
    }
    // Closing writes the end of the archive and finishes the gzip stream; the file can't be read
    // as a whole archive before this.
    archive_write_close(a);
    archive_write_free(a);
}
}  // namespace

TEST(Estrazione, RifiutaCioCheUnaBuildNonContiene) {
    const Voce cartella{"App", AE_IFDIR, 0755};
    const Voce file{"App/a.txt", AE_IFREG, 0644, "a"};
    struct Caso {
        const char* nome;
        std::vector<Voce> voci;
        bool riesce;
    };
    // The limits below are 3 entries and 1000 bytes. The normal case has exactly 3 entries and
    // passes, so the entry limit is inclusive; 4 entries or 2000 bytes are refused. The other
    // refused cases stay within both limits, so the refusal is due to the entries themselves.
    // Links are measured from the extraction folder, one level above App: with q as "." the path
    // q/.. ends at that folder and is allowed, with q as ".." it ends outside.
    const std::vector<Caso> casi = {
        {"normale", {cartella, file, {"App/l", AE_IFLNK, 0777, {}, "a.txt"}}, true},
        {"collegamento fisico", {cartella, file, {"App/h", AE_IFREG, 0644, {}, {}, "App/a.txt"}}, false},
        {"collegamento che esce", {cartella, {"App/l", AE_IFLNK, 0777, {}, "../../fuori"}}, false},
        {"collegamento assoluto", {cartella, {"App/l", AE_IFLNK, 0777, {}, "/etc"}}, false},
        // Each fine on its text; together p leads out of the tree, whichever comes first.
        {"collegamento che esce attraverso un altro",
         {cartella, {"App/q", AE_IFLNK, 0777, {}, ".."}, {"App/p", AE_IFLNK, 0777, {}, "q/.."}}, false},
        {"collegamento che esce attraverso uno che viene dopo",
         {cartella, {"App/p", AE_IFLNK, 0777, {}, "q/.."}, {"App/q", AE_IFLNK, 0777, {}, ".."}}, false},
        {"collegamenti in cerchio", {cartella, {"App/a", AE_IFLNK, 0777, {}, "b"}, {"App/b", AE_IFLNK, 0777, {}, "a"}}, false},
        {"collegamento attraverso un altro che resta dentro",
         {cartella, {"App/q", AE_IFLNK, 0777, {}, "."}, {"App/p", AE_IFLNK, 0777, {}, "q/.."}}, true},
        {"percorso con ..", {cartella, {"App/../../fuori", AE_IFREG, 0644, "x"}}, false},
        {"percorso assoluto", {{"/tmp/fuori-brontavia", AE_IFREG, 0644, "x"}}, false},
        {"fifo", {cartella, {"App/f", AE_IFIFO, 0644}}, false},
        {"dispositivo", {cartella, {"App/d", AE_IFCHR, 0644}}, false},
        {"troppe voci", {cartella, file, {"App/b", AE_IFREG, 0644, "b"}, {"App/c", AE_IFREG, 0644, "c"}}, false},
        {"troppi byte", {cartella, {"App/g", AE_IFREG, 0644, QByteArray(2000, 'g')}}, false},
    };
    for (const auto& c : casi) {
        Banco b;
        scriviArchivio(b.percorso("p.tar.gz"), c.voci);
        // The extraction root sits one level below the bench folder, so "App/../../fuori" would
        // land at the bench's own "fuori", where the loop looks for it.
        QDir().mkpath(b.percorso("disco"));
        EXPECT_EQ(estraiPacchetto(b.percorso("p.tar.gz"), b.percorso("disco"), 3, 1000), c.riesce) << c.nome;
        EXPECT_FALSE(QFile::exists("/tmp/fuori-brontavia")) << c.nome;
        EXPECT_FALSE(QFile::exists(b.percorso("fuori"))) << c.nome;
    }
    Banco b;
    // A file that is missing, or isn't an archive at all, has to give false like any refused
    // entry.
    EXPECT_FALSE(estraiPacchetto(b.percorso("manca.tar.gz"), b.tmp.path(), 10, 1000));
    scriviFile(b.percorso("rotto.tar.gz"), "non un archivio");
    EXPECT_FALSE(estraiPacchetto(b.percorso("rotto.tar.gz"), b.tmp.path(), 10, 1000));
}

TEST(Estrazione, ModiRidottiEBuildFirmataIntatta) {
    Banco b;
    // The modes are wider than what may reach the disk: 0777 must become 0755, 06755 must become
    // 0755 and 0666 must become 0644.
    scriviArchivio(b.percorso("p.tar.gz"), {{"App", AE_IFDIR, 0777}, {"App/s", AE_IFREG, 06755, "s"}, {"App/w", AE_IFREG, 0666, "w"}});
    QDir().mkpath(b.percorso("disco"));
    ASSERT_TRUE(estraiPacchetto(b.percorso("p.tar.gz"), b.percorso("disco"), 100, 1000));
    struct stat s {};
    ::lstat(QFile::encodeName(b.percorso("disco/App/s")), &s);
    // The mask 07777 keeps the setuid, setgid and sticky bits in the comparison; with 0777 a
    // surviving 06000 would go unnoticed.
    EXPECT_EQ(s.st_mode & 07777, 0755u);
    ::lstat(QFile::encodeName(b.percorso("disco/App/w")), &s);
    EXPECT_EQ(s.st_mode & 07777, 0644u);
    ::lstat(QFile::encodeName(b.percorso("disco/App")), &s);
    EXPECT_EQ(s.st_mode & 07777, 0755u);

    // A build packed by the publishing code comes out equal to its manifest.
    const QString app = b.percorso("Brontavia 41");
    b.creaInstallazione(app, 41);
    b.firma(app);
    b.impacchetta(app, "Brontavia", b.percorso("b.tar.gz"));
    QDir().mkpath(b.percorso("disco2"));
    ASSERT_TRUE(estraiPacchetto(b.percorso("b.tar.gz"), b.percorso("disco2"), 100, 1 << 30));
    FattiBuild attuale;
    attuale.build = 40;
    attuale.identificatore = "it.brontavia.gioco";
    // Modes are part of the manifest, so this also shows that the reduction of modes leaves a
    // regularly packed build exactly as it was signed.
    EXPECT_EQ(controllaApp(b.percorso("disco2/Brontavia"), attuale, b.dominioBuild, {b.chiaviBuild.pubblica}), std::nullopt);
}
