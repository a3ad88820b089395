/*
 * Turns an install folder into something that can be published: key pairs are made, the folder's
 * manifest is signed and stored inside it, the folder is packed, and the package is described in
 * JSON. Signing the build must come before packing, since the archive takes the tree as it stands,
 * FIRMA included. The description must come last, because it hashes the finished package. Failures
 * come back as empty values or false, with no message, so the caller does the reporting.
 */
#include "Pubblica.h"

#include "Crittografia.h"
#include "Manifesto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <archive.h>
#include <archive_entry.h>
#include <nlohmann/json.hpp>
#include <sodium.h>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

CoppiaChiavi generaChiavi() {
    // sodium_init returns 1 when the library is already set up, so only a negative value is a
    // failure and repeated calls are fine.
    if (sodium_init() < 0) return {};
    unsigned char pk[crypto_sign_PUBLICKEYBYTES], sk[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(pk, sk);
    CoppiaChiavi c{QByteArray(reinterpret_cast<char*>(sk), sizeof sk).toBase64(),
                   QByteArray(reinterpret_cast<char*>(pk), sizeof pk).toBase64()};
    // The raw secret is wiped from the stack once its Base64 text exists; that text now belongs to
    // the caller.
    sodium_memzero(sk, sizeof sk);
    return c;
}

QByteArray firma(const QByteArray& contesto, const QByteArray& dati, const QByteArray& segretaBase64) {
    if (sodium_init() < 0) return {};
    // The expected length goes along with the text, and an empty result is treated as an unusable
    // key.
    const QByteArray sk = decodificaBase64(segretaBase64, crypto_sign_SECRETKEYBYTES);
    if (sk.isEmpty()) return {};
    const QByteArray messaggio = contesto + dati;
    unsigned char s[crypto_sign_BYTES];
    // The context is signed in front of the data, so whoever verifies must prepend the same bytes.
    // The signature stands alone and does not contain the message.
    crypto_sign_detached(s, nullptr, reinterpret_cast<const unsigned char*>(messaggio.constData()),
                         static_cast<unsigned long long>(messaggio.size()),
                         reinterpret_cast<const unsigned char*>(sk.constData()));
    return QByteArray(reinterpret_cast<char*>(s), sizeof s).toBase64();
}

namespace {
// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
// leaves the previous file intact.
bool scrivi(const QString& percorso, const QByteArray& dati) {
    QSaveFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write(dati) == dati.size() && f.commit();
}
}  // namespace

// The manifest is taken before FIRMA is created or touched, and the very bytes that were signed
// are the ones written. A key that cannot sign stops the work before anything changes on disk.
bool firmaBuild(const QString& albero, const QByteArray& segretaBase64, const QByteArray& contesto) {
    const auto manifesto = descriviAlbero(albero);
    if (!manifesto) return false;
    const QByteArray testo = testoManifesto(*manifesto);
    const QByteArray f = firma(contesto, testo, segretaBase64);
    if (f.isEmpty() || !QDir().mkpath(albero + QStringLiteral("/FIRMA"))) return false;
    // Sets mode 0755 whatever the umask, because impacchetta copies mode bits into the archive.
    QFile::setPermissions(albero + QStringLiteral("/FIRMA"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                                  QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                                  QFile::ExeOther);
    return scrivi(albero + QStringLiteral("/FIRMA/manifest.json"), testo) &&
           scrivi(albero + QStringLiteral("/FIRMA/manifest.sig"), f + '\n');
}

namespace {
// Appends paths relative to `radice`, each folder ahead of its contents. Links are listed but not
// entered, so a link to a parent folder cannot cause endless recursion. QDir::System keeps broken
// links in the listing.
void elencaTutto(const QString& radice, const QString& rel, QStringList& uscita) {
    const QStringList nomi = QDir(rel.isEmpty() ? radice : radice + u'/' + rel)
                                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                            QDir::Name);
    for (const QString& n : nomi) {
        const QString r = rel.isEmpty() ? n : rel + u'/' + n;
        uscita.append(r);
        const QFileInfo i(radice + u'/' + r);
        if (i.isDir() && !i.isSymLink()) elencaTutto(radice, r, uscita);
    }
}
}  // namespace

bool impacchetta(const QString& albero, const QString& nome, const QString& uscita) {
    std::unique_ptr<archive, int (*)(archive*)> a(archive_write_new(), archive_write_free);
    archive_write_set_format_pax_restricted(a.get());
    archive_write_add_filter_gzip(a.get());
    // Leaves the time out of the gzip header; otherwise two runs over the same tree would differ.
    archive_write_set_filter_option(a.get(), "gzip", "timestamp", nullptr);
    if (archive_write_open_filename(a.get(), QFile::encodeName(uscita).constData()) != ARCHIVE_OK) return false;
    // The empty path stands for the top folder itself and becomes the entry `nome`.
    QStringList voci{QString()};
    elencaTutto(albero, QString(), voci);
    // Plain string order does not depend on the locale, and a folder still precedes its contents
    // because its path is a prefix of theirs.
    voci.sort();
    for (const QString& rel : voci) {
        const QString pieno = rel.isEmpty() ? albero : albero + u'/' + rel;
        struct stat s {};
        // lstat describes a link itself rather than its target, which the S_ISLNK branch relies
        // on.
        if (lstat(QFile::encodeName(pieno).constData(), &s) != 0) return false;
        std::unique_ptr<archive_entry, void (*)(archive_entry*)> e(archive_entry_new(), archive_entry_free);
        const QString nomeVoce = rel.isEmpty() ? nome : nome + u'/' + rel;
        archive_entry_set_pathname(e.get(), QFile::encodeName(nomeVoce).constData());
        archive_entry_set_mode(e.get(), s.st_mode);
        archive_entry_set_uid(e.get(), 0);
        archive_entry_set_gid(e.get(), 0);
        archive_entry_set_mtime(e.get(), 1'700'000'000, 0);
        QByteArray dati;
        if (S_ISREG(s.st_mode)) {
            QFile f(pieno);
            if (!f.open(QIODevice::ReadOnly)) return false;
            dati = f.readAll();
            // The tar header carries the size, so the file is read whole before the header is
            // written.
            archive_entry_set_size(e.get(), dati.size());
        } else if (S_ISLNK(s.st_mode)) {
            char destinazione[4096];
            // readlink adds no terminator, so one byte of the buffer is held back for it.
            const ssize_t n = readlink(QFile::encodeName(pieno).constData(), destinazione, sizeof destinazione - 1);
            if (n < 0) return false;
            destinazione[n] = '\0';
            archive_entry_set_symlink(e.get(), destinazione);
            archive_entry_set_size(e.get(), 0);
        } else {
            archive_entry_set_size(e.get(), 0);
        }
        if (archive_write_header(a.get(), e.get()) != ARCHIVE_OK) return false;
        if (!dati.isEmpty() && archive_write_data(a.get(), dati.constData(), dati.size()) != dati.size()) return false;
    }
    // Closing writes the end of the archive and flushes the compressor, so its result counts as
    // much as the writes before it.
    return archive_write_close(a.get()) == ARCHIVE_OK;
}

std::optional<QByteArray> testoElenco(const Pubblicazione& p) {
    QFile f(p.pacchetto);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    HashSha256 h;
    qint64 dimensione = 0;
    // Reads 65536 bytes at a time; the size is summed from the same blocks that are hashed, so
    // both describe the same content.
    while (!f.atEnd()) {
        const QByteArray b = f.read(1 << 16);
        h.aggiungi(b);
        dimensione += b.size();
    }
    nlohmann::json j;
    j["prodotto"] = p.prodotto.toStdString();
    j["piattaforma"] = "linux";
    j["versione"] = p.versione.toStdString();
    j["build"] = p.build;
    j["url"] = p.url.toStdString();
    j["sha256"] = h.esadecimale().toStdString();
    j["dimensione"] = dimensione;
    // Starting from an array makes a package without notes give [] instead of null.
    j["note"] = nlohmann::json::array();
    for (const QString& n : p.note) j["note"].push_back(n.toStdString());
    j["data"] = p.data.toStdString();
    return QByteArray::fromStdString(j.dump(2)) + '\n';
}
