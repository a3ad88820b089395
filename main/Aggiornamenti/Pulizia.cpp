/*
 * Runs system programs and tidies what earlier installs left behind. pulisciLavori() takes the
 * lock on .blocco without waiting, then packs old builds through the `lancia` it is given, removes
 * work folders and settles the copies beside the install folder. The lock is held until the last
 * step, because a relaunch script takes the same one before it touches these folders.
 */
#include "Pulizia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// The program with its arguments, its standard streams on the null device.
void prepara(QProcess& p, const QString& programma, const QStringList& argomenti) {
    p.setProgram(programma);
    p.setArguments(argomenti);
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
}
}  // namespace

int lanciaSistema(const QString& programma, const QStringList& argomenti) {
    QProcess p;
    prepara(p, programma, argomenti);
    p.start();
    // -1 lifts Qt's default limit of 30 seconds, which packing a large build could exceed.
    if (!p.waitForStarted(-1) || !p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit) return -1;
    return p.exitCode();
}

std::optional<QString> avviaSistemaStaccato(const QString& programma, const QStringList& argomenti) {
    QProcess p;
    prepara(p, programma, argomenti);
    if (p.startDetached()) return std::nullopt;
    return p.errorString();
}

void rimuoviTutto(const QString& percorso) {
    std::error_code ec;
    // The error_code overload reports failure without throwing. Links are removed themselves, not
    // followed.
    fs::remove_all(fs::path(QFile::encodeName(percorso).toStdString()), ec);
}

void pulisciLavori(const QString& cartella, const QString& radice, const Lancia& lancia) {
    if (!QFileInfo(cartella).isDir()) return;
    // O_CLOEXEC keeps the descriptor from the tar started below: a child that inherited it would
    // hold the lock after this function closed its own.
    const int blocco = ::open(QFile::encodeName(cartella + QStringLiteral("/.blocco")).constData(),
                              O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (blocco < 0) return;
    if (flock(blocco, LOCK_EX | LOCK_NB) != 0) {
        ::close(blocco);
        return;
    }
    const QDir dir(cartella);
    const QStringList voci = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

    // A build the relaunch script could not archive (the program quit before it was done).
    const QString prec = cartella + QStringLiteral("/Versione precedente");
    for (const QString& nome : QDir(prec).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        // tar writes to a .tmp name that is renamed after exit status 0, so a run cut short never
        // leaves half an archive under the final name. The folder goes last; if packing fails it
        // stays for the next run.
        const QString archivio = prec + u'/' + nome + QStringLiteral(".tar.gz");
        QFile::remove(archivio + QStringLiteral(".tmp"));
        // QFile::rename does not overwrite, so an archive of the same name must go first.
        QFile::remove(archivio);
        if (lancia(QStringLiteral("/usr/bin/tar"), {QStringLiteral("-C"), prec, QStringLiteral("-czf"),
                                                    archivio + QStringLiteral(".tmp"), nome}) != 0)
            continue;
        if (QFile::rename(archivio + QStringLiteral(".tmp"), archivio)) rimuoviTutto(prec + u'/' + nome);
    }

    for (const QString& nome : voci)
        if (nome.startsWith(QStringLiteral("lavoro-"))) rimuoviTutto(cartella + u'/' + nome);
    if (!radice.isEmpty() && !radice.endsWith(QStringLiteral(".vecchia")) &&
        !radice.endsWith(QStringLiteral(".aggiornamento"))) {
        // exists() follows links and is false for a dangling one, hence the separate isSymLink()
        // test: such a link still occupies the name.
        const QString vecchia = radice + QStringLiteral(".vecchia");
        // The helper died between its two renames: the install is only there.
        if (!QFileInfo::exists(radice) && !QFileInfo(radice).isSymLink() && QFileInfo(vecchia).isDir() &&
            !QFileInfo(vecchia).isSymLink())
            QFile::rename(vecchia, radice);
        else
            rimuoviTutto(vecchia);
        // A staging copy that a kill or a failed check left: a whole build in size.
        rimuoviTutto(radice + QStringLiteral(".aggiornamento"));
    }
    ::close(blocco);
}
