/*
 * Keeps a stored sign-in in one JSON file. codifica and decodifica turn the record into bytes and
 * back, and leggi accepts only a regular file of bounded size, answering std::nullopt for whatever
 * it cannot use, so a damaged file counts as signed out. scrivi fills a temporary file beside the
 * target, passed through the given protection before the first byte, and then renames it, so a
 * reader finds either the old content or the new. Temporary files left by an interrupted write are
 * cleared by rimuoviAvanzi, which rimuovi also calls. No state is kept between calls.
 */
#include "ArchivioAccesso.h"

#include "LetturaJson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ArchivioAccesso {

QString percorso() {
    // The variable gives the whole path, file name included, and its folder is not created here,
    // unlike the default one.
    if (qEnvironmentVariableIsSet("PV_ACCOUNT_FILE")) return qEnvironmentVariable("PV_ACCOUNT_FILE");
    const QString cartella =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Pollivo");
    QDir().mkpath(cartella);
    return cartella + QStringLiteral("/account.json");
}

QByteArray codifica(const Salvato& s) {
    const nlohmann::json o = {{"gettone", s.gettone.toStdString()},
                              {"rev", s.rev},
                              {"giocatore", s.giocatore.inJson()},
                              {"daSalvare", s.daSalvare}};
    // A failed encoding shows only as an empty array.
    return Json::compatto(o).value_or(QByteArray());
}

std::optional<Salvato> decodifica(const QByteArray& dati) {
    const auto o = Json::oggetto(dati);
    if (!o) return std::nullopt;
    LetturaJson l(*o);
    const auto gettone = l.testo("gettone");
    const auto rev = l.intero("rev");
    const auto daSalvare = l.booleano("daSalvare");
    const auto* g = l.valore("giocatore");
    // All or nothing: no default stands in for a missing field. An invented revision, for one,
    // could make the wrong copy of the profile win in Account::controlla.
    if (!gettone || !rev || !daSalvare || !g || l.guasta()) return std::nullopt;
    auto giocatore = SchedaAccount::daJson(*g);
    if (!giocatore) return std::nullopt;
    return Salvato{*gettone, *rev, *giocatore, *daSalvare};
}

std::optional<Salvato> leggi(const QString& percorso) {
    const QByteArray nome = QFile::encodeName(percorso);
    // Without waiting: a pipe at this path must not hold the start until someone writes to it.
    const int fd = ::open(nome.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;  // absent or out of reach: simply signed out
    struct stat st {};
    // The open descriptor is examined, not the path, so the file checked is the file read even if
    // the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    const auto troppo = [&] {
        std::fprintf(stderr, "account: %s supera %lld byte: nessun accesso salvato letto\n", nome.constData(),
                     static_cast<long long>(dimensioneMassima));
        return std::nullopt;
    };
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        std::fprintf(stderr, "account: %s non è un file normale: nessun accesso salvato letto\n", nome.constData());
        return std::nullopt;
    }
    if (st.st_size > dimensioneMassima) {
        ::close(fd);
        return troppo();
    }
    // Up to one byte beyond the ceiling, which tells a file that grew since it was measured.
    QByteArray dati(static_cast<qsizetype>(dimensioneMassima + 1), Qt::Uninitialized);
    qsizetype letti = 0;
    // read may return less than asked, so it is repeated until the end of the file or a full
    // buffer; an interrupted call is simply tried again.
    while (letti < dati.size()) {
        const ssize_t n = ::read(fd, dati.data() + letti, static_cast<size_t>(dati.size() - letti));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        letti += n;
    }
    ::close(fd);
    // With a ceiling of 100 the buffer holds 101: 100 bytes read are accepted, 101 mean that the
    // file is too long.
    if (letti > dimensioneMassima) return troppo();
    dati.truncate(letti);
    return decodifica(dati);
}

// Sets the permissions and then reads them back, since a successful fchmod alone does not prove
// that they were kept. The mask 07777 takes in the setuid, setgid and sticky bits, which must be
// clear too, and the owner must be the effective user.
bool proteggi0600(int fd) {
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    return (st.st_mode & 07777) == (S_IRUSR | S_IWUSR) && st.st_uid == ::geteuid();
}

namespace {
// write may take only a part: if 60 of 100 bytes go, p moves on by 60 and the loop continues with
// the other 40.
bool scriviTutto(int fd, const QByteArray& dati) {
    const char* p = dati.constData();
    qsizetype resto = dati.size();
    while (resto > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(resto));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        resto -= n;
    }
    return true;
}
}  // namespace

bool scrivi(const QString& percorso, const QByteArray& dati, const Protezione& proteggi) {
    // The temporary name is built on the full target path, which keeps both in one folder: rename
    // cannot cross file systems.
    const QByteArray finale = QFile::encodeName(QFileInfo(percorso).absoluteFilePath());
    // mkstemp creates the file with 0600 from the first moment; the check below covers
    // file systems that do not keep permissions.
    QByteArray modello = finale + ".XXXXXX";
    const int fd = ::mkstemp(modello.data());
    if (fd < 0) return false;
    if (!proteggi(fd)) {
        ::close(fd);
        ::unlink(modello.constData());
        std::fprintf(stderr, "account: impossibile proteggere %s con i permessi 0600, accesso non salvato\n",
                     finale.constData());
        return false;
    }
    // The data must reach the disk before the rename, or a power cut could leave the final name on
    // a file without its content.
    const bool scritto = scriviTutto(fd, dati) && ::fsync(fd) == 0;
    // The order counts: close comes first so that the descriptor is released even after a failed
    // write, and rename comes last so that the old file is replaced only when everything before it
    // succeeded.
    if (::close(fd) != 0 || !scritto || ::rename(modello.constData(), finale.constData()) != 0) {
        ::unlink(modello.constData());
        return false;
    }
    // The rename lives in the folder: synced too, or a power cut may bring back the old file.
    const QByteArray cartella = QFile::encodeName(QFileInfo(percorso).absolutePath());
    const int dfd = ::open(cartella.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened or synced does not change the result: the new file is already
    // in place.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

void rimuovi(const QString& percorso) {
    QFile::remove(percorso);
    rimuoviAvanzi(percorso);
}

// A process stopped between mkstemp and rename leaves its temporary file behind. For account.json,
// "account.json.a1B2c3" matches and goes, while "account.json.old" is too short and stays.
void rimuoviAvanzi(const QString& percorso) {
    const QFileInfo info(percorso);
    const QString prefisso = info.fileName() + QLatin1Char('.');
    const QDir cartella = info.absoluteDir();
    const auto nomi = cartella.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& n : nomi) {
        // The six characters that mkstemp puts in place of "XXXXXX": letters and digits.
        if (n.size() != prefisso.size() + 6 || !n.startsWith(prefisso)) continue;
        // isLetterOrNumber also accepts letters outside ASCII, hence the limit of 128.
        const bool suoi = std::all_of(n.begin() + prefisso.size(), n.end(), [](QChar c) {
            return c.unicode() < 128 && c.isLetterOrNumber();
        });
        if (!suoi) continue;
        const QByteArray completo = QFile::encodeName(cartella.filePath(n));
        struct stat st {};
        // lstat does not follow links, so a symbolic link with a matching name is not a regular
        // file and stays, as do files of other users.
        if (::lstat(completo.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        ::unlink(completo.constData());
    }
}

}  // namespace ArchivioAccesso
