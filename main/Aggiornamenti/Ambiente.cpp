/*
 * Gathers what the updater needs from the system into one Ambiente. It finds the install folder
 * from the running program, reads info.json there, and uses the name found to build the working
 * folder. The preferences are one static object shared by the Ambiente values it hands out, and
 * settings kept by earlier builds are moved into it on the first call. Text from info.json or a
 * version string is checked before use and gives way to a fixed fallback when it does not fit.
 */
#include "Ambiente.h"

#include "ChiaviAggiornamenti.h"
#include "Crittografia.h"
#include "Pulizia.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QDesktopServices>
#include <QStandardPaths>

#include <nlohmann/json.hpp>

#include <gnu/libc-version.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

// The digits are checked one by one because toLongLong alone would accept blanks around the
// number. "+12" gives 12, while "+", " 12" and "+-5" give none.
std::optional<qint64> interoStretto(const QString& testo) {
    if (testo.isEmpty()) return std::nullopt;
    int i = (testo[0] == u'+' || testo[0] == u'-') ? 1 : 0;
    if (i == testo.size()) return std::nullopt;
    for (int j = i; j < testo.size(); ++j)
        if (testo[j] < u'0' || testo[j] > u'9') return std::nullopt;
    bool ok = false;
    // A minus stays in the converted text, since the lowest 64-bit value has no positive
    // counterpart. Overflow clears `ok`.
    const qint64 v = testo.mid(testo[0] == u'+' ? 1 : 0).toLongLong(&ok, 10);
    if (!ok) return std::nullopt;
    return v;
}

// Forbidden characters are dropped, not replaced: "../1.0 beta" becomes "..1.0beta", then
// "1.0beta". Text with nothing left becomes "versione".
QString sanificaVersione(const QString& versione) {
    QString s;
    for (QChar c : versione) {
        const bool buono = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                           c == u'.' || c == u'_' || c == u'+' || c == u'-';
        if (buono) s.append(c);
    }
    while (s.startsWith(u'.')) s.remove(0, 1);
    // Cut last, so leading dots do not use up the 64 characters.
    s.truncate(64);
    return s.isEmpty() ? QStringLiteral("versione") : s;
}

FattiBuild FattiBuild::leggi(const QString& radice) {
    FattiBuild f;
    QFile file(radice + QStringLiteral("/info.json"));
    if (!file.open(QIODevice::ReadOnly)) return f;
    // With exceptions off, broken JSON gives a discarded value, which is not an object and so
    // leaves the defaults.
    const nlohmann::json j = nlohmann::json::parse(file.readAll().toStdString(), nullptr, false);
    if (!j.is_object()) return f;
    auto testo = [&](const char* k) -> std::optional<QString> {
        auto it = j.find(k);
        if (it == j.end() || !it->is_string()) return std::nullopt;
        return QString::fromStdString(it->get<std::string>());
    };
    if (auto p = testo("prodottoAggiornamenti"); p && !p->isEmpty()) f.prodotto = *p;
    if (auto n = testo("nome")) f.nomeApp = *n;
    if (auto v = testo("versione")) f.versione = *v;
    if (auto i = testo("identificatore")) f.identificatore = *i;
    if (auto it = j.find("build"); it != j.end()) {
        // An unsigned number above INT64_MAX would turn negative in the cast, so it is passed over
        // and build stays 0.
        if (it->is_number_integer() && !(it->is_number_unsigned() && it->get<std::uint64_t>() > INT64_MAX))
            f.build = it->get<std::int64_t>();
        else if (it->is_string())
            f.build = interoStretto(QString::fromStdString(it->get<std::string>())).value_or(0);
    }
    return f;
}

void prendiPreferenzeVecchie(QSettings& nuove, QSettings& vecchie) {
    // Without the old file there is nothing to move, as on later runs once it has been deleted.
    if (!QFileInfo::exists(vecchie.fileName())) return;
    bool prese = false;
    for (const QString& chiave : vecchie.allKeys()) {
        if (!chiave.startsWith(QStringLiteral("vt.agg."))) continue;
        if (!nuove.contains(chiave)) nuove.setValue(chiave, vecchie.value(chiave));
        vecchie.remove(chiave);
        prese = true;
    }
    if (!prese) return;
    // The new file is written before the old one loses its keys, so an interruption between the
    // two leaves the values in at least one of them.
    nuove.sync();
    vecchie.sync();
    if (vecchie.allKeys().isEmpty()) QFile::remove(vecchie.fileName());
}

bool sostituibileSulSistema(const QString& radice,
                            const std::function<std::optional<QByteArray>(const char*)>& variabile) {
    // Inside these two packagings the variable's presence is enough, whatever its value.
    if (variabile("FLATPAK_ID") || variabile("SNAP")) return false;
    // The prefix under which an AppImage mounts itself, a folder that is gone once the program
    // ends.
    if (radice.startsWith(QStringLiteral("/tmp/.mount_"))) return false;
    const QByteArray r = QFile::encodeName(radice);
    const QByteArray padre = QFile::encodeName(QFileInfo(radice).absolutePath());
    // Renaming a folder into another parent needs write permission on the folder itself too.
    if (access(r.constData(), W_OK) != 0 || access(padre.constData(), W_OK) != 0) return false;
    struct statvfs v {};
    // A failed statvfs does not refuse by itself; the checks around it still decide.
    if (statvfs(r.constData(), &v) == 0 && (v.f_flag & ST_RDONLY)) return false;
    struct stat s {};
    // Write permission through a group is not enough: the folder must belong to the user running
    // the program.
    if (stat(r.constData(), &s) != 0 || s.st_uid != getuid()) return false;
    return true;
}

Ambiente Ambiente::predefinito() {
    Ambiente a;
    a.radice = QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).canonicalFilePath();
    const FattiBuild f = FattiBuild::leggi(a.radice);
    a.cartella = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' + f.nomeApp +
                 QStringLiteral("/Aggiornamenti");
    a.scaricamenti = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // Beside the game's own settings (see PreferenzeQt). Earlier builds used the default
    // QSettings before any organisation was set: "Unknown Organization".
    static QSettings preferenze(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pollivo"),
                                QStringLiteral("Brontavia"));
    // A static initialiser runs once per process, so later calls do not look for the old file
    // again.
    static const bool prese = [] {
        QSettings vecchie(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Unknown Organization"),
                          QStringLiteral("Brontavia"));
        prendiPreferenzeVecchie(preferenze, vecchie);
        return true;
    }();
    Q_UNUSED(prese);
    a.preferenze = &preferenze;
    a.variabile = [](const char* nome) -> std::optional<QByteArray> {
        if (!qEnvironmentVariableIsSet(nome)) return std::nullopt;
        return qgetenv(nome);
    };
    a.adesso = [] { return QDateTime::currentDateTimeUtc(); };
    a.versioneGlibc = QString::fromLatin1(gnu_get_libc_version());
    a.chiavePubblica = chiavi_aggiornamenti::chiavePubblica;
    for (const QByteArray& k : QByteArray(chiavi_aggiornamenti::chiaviFirma).split(';'))
        if (!k.trimmed().isEmpty()) a.chiaviFirma.append(k.trimmed());
    a.dominio = contesto(chiavi_aggiornamenti::dominio);
    a.dominioBuild = contesto(chiavi_aggiornamenti::dominioBuild);
    a.base = QString::fromLatin1(chiavi_aggiornamenti::base);
    a.pid = QCoreApplication::applicationPid();
    a.avviaStaccato = avviaSistemaStaccato;
    a.apri = [](const QUrl& u) { QDesktopServices::openUrl(u); };
    a.esci = [] { QCoreApplication::quit(); };
    // Captures a copy of `variabile`, because the local `a` is gone when this is called.
    a.sostituibile = [v = a.variabile](const QString& r) { return sostituibileSulSistema(r, v); };
    return a;
}
