/*
 * Builds a JSON description of a folder tree from what is on disk, and decides whether a new build
 * may replace the running one. descriviAlbero() walks the tree through the recursive elenca() and
 * sorts the result; controllaApp() compares that description with the one declared in FIRMA, then
 * checks the signature, the application's identity and build number, and lastly the ELF header of
 * its program. The order matters: info.json is believed because the tree comparison and the
 * signature have already covered it. A check that fails ends the run with a message for the user.
 */
#include "Manifesto.h"

#include "Crittografia.h"
#include "Estrazione.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <elf.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString cartellaFirma = QStringLiteral("FIRMA");

// Appends one record per entry, a folder before its contents, with paths relative to `radice`;
// `relativo` grows by one component per level. FIRMA is skipped at the top level alone, since a
// manifest cannot contain its own hash. A false from any depth ends the whole walk, and `voci` is
// then incomplete.
bool elenca(const QString& radice, const QString& relativo, std::vector<nlohmann::json>& voci) {
    QDir d(relativo.isEmpty() ? radice : radice + u'/' + relativo);
    const QStringList nomi = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                         QDir::Name);
    for (const QString& nome : nomi) {
        const QString rel = relativo.isEmpty() ? nome : relativo + u'/' + nome;
        if (relativo.isEmpty() && nome == cartellaFirma) continue;
        const QByteArray pieno = QFile::encodeName(radice + u'/' + rel);
        struct stat s {};
        // lstat describes a link itself; stat would record its target's type and let a link pass
        // for a file or folder.
        if (lstat(pieno.constData(), &s) != 0) return false;
        nlohmann::json v;
        v["percorso"] = rel.toStdString();
        if (S_ISDIR(s.st_mode)) {
            v["tipo"] = "cartella";
            v["modo"] = s.st_mode & 07777;
            voci.push_back(v);
            if (!elenca(radice, rel, voci)) return false;
        } else if (S_ISREG(s.st_mode)) {
            // Another name for the same inode may lie outside the tree, and writing through it
            // would change content already hashed here.
            if (s.st_nlink > 1) return false;
            QFile f(QString::fromUtf8(pieno));
            if (!f.open(QIODevice::ReadOnly)) return false;
            HashSha256 h;
            while (!f.atEnd()) {
                const QByteArray b = f.read(1 << 16);
                // An empty read with an error must not end as the hash of half a file.
                if (b.isEmpty() && f.error() != QFile::NoError) return false;
                h.aggiungi(b);
            }
            v["tipo"] = "file";
            v["modo"] = s.st_mode & 07777;
            v["dimensione"] = static_cast<std::int64_t>(s.st_size);
            v["sha256"] = h.esadecimale().toStdString();
            voci.push_back(v);
        } else if (S_ISLNK(s.st_mode)) {
            // One byte more than the size lstat gave, to notice a cut target: for size 5 the
            // buffer is 6, so n = 5 is whole, while n = 6 means the link has grown since and is
            // refused.
            std::string destinazione(static_cast<size_t>(s.st_size) + 1, '\0');
            const ssize_t n = readlink(pieno.constData(), destinazione.data(), destinazione.size());
            if (n < 0 || static_cast<size_t>(n) >= destinazione.size()) return false;
            destinazione.resize(static_cast<size_t>(n));
            v["tipo"] = "collegamento";
            v["destinazione"] = destinazione;
            voci.push_back(v);
        } else {
            return false;
        }
    }
    return true;
}

// Modes and links that a signed manifest may hold at all.
bool manifestoAmmesso(const nlohmann::json& m) {
    // Text that failed to parse arrives as a discarded value, which is no object, so it is refused
    // here too.
    if (!m.is_object() || !m.contains("voci") || !m["voci"].is_array()) return false;
    QHash<QString, QString> collegamenti;
    for (const auto& v : m["voci"]) {
        if (!v.is_object() || !v.contains("tipo") || !v["tipo"].is_string() || !v.contains("percorso") ||
            !v["percorso"].is_string())
            return false;
        const std::string tipo = v["tipo"];
        if (tipo == "collegamento") {
            if (!v.contains("destinazione") || !v["destinazione"].is_string()) return false;
            collegamenti.insert(QString::fromStdString(v["percorso"]), QString::fromStdString(v["destinazione"]));
            // Links carry no mode, so the checks below do not apply to them.
            continue;
        }
        if (!v.contains("modo") || !v["modo"].is_number_integer()) return false;
        const int modo = v["modo"];
        // JSON holds modes in decimal: 0755 is 493 and 0644 is 420. The special bits count as
        // well, so a setuid 04755 (2541) is refused.
        if (tipo == "cartella" && modo != 0755) return false;
        if (tipo == "file" && modo != 0755 && modo != 0644) return false;
    }
    return collegamentiInterni(collegamenti);
}

std::optional<QByteArray> leggiTutto(const QString& percorso) {
    QFile f(percorso);
    struct stat s {};
    // A link in place of the file is refused, not followed. An empty file still gives an empty
    // array, distinct from none.
    if (lstat(QFile::encodeName(percorso).constData(), &s) != 0 || !S_ISREG(s.st_mode)) return std::nullopt;
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}
}  // namespace

std::optional<nlohmann::json> descriviAlbero(const QString& radice) {
    std::vector<nlohmann::json> voci;
    if (!elenca(radice, QString(), voci)) return std::nullopt;
    // The walk's order is not the order of whole paths: it can give "a", "a/b", "a-b", while
    // bytewise "a-b" comes before "a/b". Comparing JSON arrays depends on order, so both sides
    // need this one.
    std::sort(voci.begin(), voci.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
        return a["percorso"].get<std::string>() < b["percorso"].get<std::string>();
    });
    nlohmann::json m;
    m["voci"] = voci;
    return m;
}

QByteArray testoManifesto(const nlohmann::json& manifesto) {
    return QByteArray::fromStdString(manifesto.dump(1)) + '\n';
}

bool eseguibileAdatto(const QString& file) {
    struct stat s {};
    const QByteArray p = QFile::encodeName(file);
    if (stat(p.constData(), &s) != 0 || !S_ISREG(s.st_mode) || !(s.st_mode & S_IXUSR)) return false;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray h = f.read(sizeof(Elf64_Ehdr));
    // A shorter file would make the memcpy below read past the buffer.
    if (h.size() != sizeof(Elf64_Ehdr)) return false;
    Elf64_Ehdr e;
    std::memcpy(&e, h.constData(), sizeof e);
    // ET_DYN is accepted beside ET_EXEC because position-independent executables carry that type.
    return std::memcmp(e.e_ident, ELFMAG, SELFMAG) == 0 && e.e_ident[EI_CLASS] == ELFCLASS64 &&
           e.e_ident[EI_DATA] == ELFDATA2LSB && (e.e_type == ET_EXEC || e.e_type == ET_DYN) &&
           e.e_machine == EM_X86_64;
}

std::optional<QString> controllaApp(const QString& app, const FattiBuild& attuale, const QByteArray& dominioBuild,
                                    const QList<QByteArray>& chiaviFirma) {
    // 1. The tree is exactly the one the manifest describes, and FIRMA holds only the two files.
    const auto testo = leggiTutto(app + QStringLiteral("/FIRMA/manifest.json"));
    const auto firma = leggiTutto(app + QStringLiteral("/FIRMA/manifest.sig"));
    // The tree comparison leaves FIRMA out, so this exact list is what keeps extra entries, hidden
    // ones included, out of it. Sorting by name gives the order compared below.
    const QStringList inFirma = QDir(app + QStringLiteral("/FIRMA"))
                                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                               QDir::Name);
    if (!testo || !firma || inFirma != QStringList{QStringLiteral("manifest.json"), QStringLiteral("manifest.sig")})
        return messaggi::firmaNonValida;
    // Parsed without exceptions. The parsed form serves the comparison; the signature is checked
    // over the raw bytes of `testo`.
    const nlohmann::json dichiarato = nlohmann::json::parse(testo->begin(), testo->end(), nullptr, false);
    if (!manifestoAmmesso(dichiarato)) return messaggi::firmaNonValida;
    const auto reale = descriviAlbero(app);
    if (!reale || *reale != dichiarato) return messaggi::firmaNonValida;

    // 2. Signed by one of the maker's build keys.
    if (!verificaFirma(dominioBuild, *testo, *firma, chiaviFirma)) return messaggi::nonFirmata;

    // 3. The same application, a newer build.
    QFile info(app + QStringLiteral("/info.json"));
    if (!info.open(QIODevice::ReadOnly)) return messaggi::nonPiuRecente;
    const nlohmann::json j = nlohmann::json::parse(info.readAll().toStdString(), nullptr, false);
    if (!j.is_object() || !j.contains("identificatore") || !j["identificatore"].is_string() ||
        QString::fromStdString(j["identificatore"]) != attuale.identificatore || !j.contains("build"))
        return messaggi::nonPiuRecente;
    std::optional<qint64> build;
    // An unsigned number above INT64_MAX would turn negative when converted, so it leaves `build`
    // empty and is refused below. A string goes through interoStretto() instead.
    if (j["build"].is_number_integer() && !(j["build"].is_number_unsigned() && j["build"].get<std::uint64_t>() > INT64_MAX))
        build = j["build"].get<std::int64_t>();
    else if (j["build"].is_string())
        build = interoStretto(QString::fromStdString(j["build"]));
    // An equal build is refused as well: with 120 installed, 120 fails and 121 passes.
    if (!build || *build <= attuale.build) return messaggi::nonPiuRecente;

    // 4. The executable is one this system can start.
    if (!eseguibileAdatto(app + QStringLiteral("/bin/brontavia"))) return messaggi::sistemaRifiuta;
    return std::nullopt;
}
