#include "ArchivioAccesso.h"

#include "LetturaJson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ArchivioAccesso {

QString percorso() {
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
    if (!gettone || !rev || !daSalvare || !g || l.guasta()) return std::nullopt;
    auto giocatore = SchedaAccount::daJson(*g);
    if (!giocatore) return std::nullopt;
    return Salvato{*gettone, *rev, *giocatore, *daSalvare};
}

std::optional<Salvato> leggi(const QString& percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return decodifica(f.readAll());
}

bool proteggi0600(int fd) {
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    return (st.st_mode & 07777) == (S_IRUSR | S_IWUSR) && st.st_uid == ::geteuid();
}

namespace {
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
    const bool scritto = scriviTutto(fd, dati) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !scritto || ::rename(modello.constData(), finale.constData()) != 0) {
        ::unlink(modello.constData());
        return false;
    }
    return true;
}

void rimuovi(const QString& percorso) { QFile::remove(percorso); }

}  // namespace ArchivioAccesso
