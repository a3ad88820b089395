#include "Estrazione.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace {
QStringList pezzi(const QString& percorso) {
    QStringList p = percorso.split(u'/', Qt::SkipEmptyParts);
    p.removeAll(QStringLiteral("."));
    return p;
}

// Follows `destinazione` from the folder `cartella` as the system would, through the tree's
// links; false when it leaves the tree, is absolute or goes round for ever.
bool risolveDentro(QStringList cartella, const QString& destinazione, const QHash<QString, QString>& collegamenti) {
    if (destinazione.isEmpty() || destinazione.startsWith(u'/')) return false;
    QStringList resto = pezzi(destinazione);
    int salti = 0;
    while (!resto.isEmpty()) {
        const QString pezzo = resto.takeFirst();
        if (pezzo == QStringLiteral("..")) {
            if (cartella.isEmpty()) return false;
            cartella.removeLast();
            continue;
        }
        const auto link = collegamenti.constFind((cartella + QStringList{pezzo}).join(u'/'));
        if (link == collegamenti.constEnd()) {
            cartella.append(pezzo);
            continue;
        }
        // A link in the way: its target is read from the folder that holds it.
        if (++salti > 40 || link->isEmpty() || link->startsWith(u'/')) return false;
        resto = pezzi(*link) + resto;
    }
    return true;
}
}  // namespace

bool collegamentiInterni(const QHash<QString, QString>& collegamenti) {
    QHash<QString, QString> normali;
    for (auto it = collegamenti.constBegin(); it != collegamenti.constEnd(); ++it) normali.insert(pezzi(it.key()).join(u'/'), it.value());
    for (auto it = normali.constBegin(); it != normali.constEnd(); ++it) {
        QStringList cartella = pezzi(it.key());
        if (cartella.isEmpty() || cartella.contains(QStringLiteral(".."))) return false;
        cartella.removeLast();
        if (!risolveDentro(cartella, it.value(), normali)) return false;
    }
    return true;
}

namespace {
// A relative path with no ".." component.
bool percorsoSano(const QString& p) {
    if (p.isEmpty() || p.startsWith(u'/')) return false;
    for (const QString& pezzo : p.split(u'/', Qt::SkipEmptyParts))
        if (pezzo == QStringLiteral("..")) return false;
    return true;
}
}  // namespace

bool estraiPacchetto(const QString& archivio, const QString& destinazione, qint64 tettoVoci, qint64 tettoByte) {
    std::unique_ptr<archive, int (*)(archive*)> in(archive_read_new(), archive_read_free);
    std::unique_ptr<archive, int (*)(archive*)> out(archive_write_disk_new(), archive_write_free);
    archive_read_support_filter_gzip(in.get());
    archive_read_support_filter_xz(in.get());
    archive_read_support_format_tar(in.get());
    archive_write_disk_set_options(out.get(), ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                                                  ARCHIVE_EXTRACT_TIME |
                                                  ARCHIVE_EXTRACT_PERM);
    if (archive_read_open_filename(in.get(), QFile::encodeName(archivio).constData(), 65536) != ARCHIVE_OK)
        return false;
    // Entries are written at absolute paths under the canonical destination (no link in the
    // prefix, which the link check would refuse); every entry's own path is checked above
    // for being relative and free of "..", in place of the absolute-path flag.
    const QString canonica = QFileInfo(destinazione).canonicalFilePath();
    if (canonica.isEmpty()) return false;
    const QString base = canonica + u'/';
    qint64 voci = 0, totale = 0;
    QHash<QString, QString> collegamenti;
    archive_entry* e = nullptr;
    for (;;) {
        const int r = archive_read_next_header(in.get(), &e);
        if (r == ARCHIVE_EOF) break;
        if (r != ARCHIVE_OK) return false;
        if (++voci > tettoVoci) return false;
        QString percorso = QString::fromUtf8(archive_entry_pathname(e));
        while (percorso.startsWith(QStringLiteral("./"))) percorso.remove(0, 2);
        if (percorso.endsWith(u'/')) percorso.chop(1);
        if (percorso.isEmpty() && archive_entry_filetype(e) == AE_IFDIR) continue;  // the "./" entry
        if (!percorsoSano(percorso) || archive_entry_hardlink(e) != nullptr) return false;
        const auto tipo = archive_entry_filetype(e);
        if (tipo == AE_IFREG) {
            totale += archive_entry_size(e);
            if (archive_entry_size(e) < 0 || totale > tettoByte) return false;
            archive_entry_set_perm(e, (archive_entry_perm(e) & 0100) ? 0755 : 0644);
        } else if (tipo == AE_IFDIR) {
            archive_entry_set_perm(e, 0755);
        } else if (tipo == AE_IFLNK) {
            // Judged with every link seen so far, and once more with all of them at the end:
            // a later link can turn an earlier one outwards.
            const char* d = archive_entry_symlink(e);
            if (!d) return false;
            collegamenti.insert(percorso, QString::fromUtf8(d));
            if (!collegamentiInterni(collegamenti)) return false;
        } else {
            return false;  // devices, fifos, sockets
        }
        archive_entry_set_pathname(e, QFile::encodeName(base + percorso).constData());
        if (archive_write_header(out.get(), e) != ARCHIVE_OK) return false;
        if (tipo == AE_IFREG) {
            const void* blocco = nullptr;
            size_t n = 0;
            la_int64_t posizione = 0;
            for (;;) {
                const int b = archive_read_data_block(in.get(), &blocco, &n, &posizione);
                if (b == ARCHIVE_EOF) break;
                if (b != ARCHIVE_OK) return false;
                if (archive_write_data_block(out.get(), blocco, n, posizione) != ARCHIVE_OK) return false;
            }
        }
        if (archive_write_finish_entry(out.get()) != ARCHIVE_OK) return false;
    }
    return archive_write_close(out.get()) == ARCHIVE_OK && collegamentiInterni(collegamenti);
}
