/*
 * Builds throwaway installations, signed packages and signed lists on disk, and supplies a faked
 * environment, so that the updater can be tested without the real clock, process launches or exit.
 * Banco makes the trees, keeps the signing contexts and fills an Ambiente whose callbacks record
 * into its own members. BancoInstalla adds an installed build 40 and a packaged build 41, then
 * drives an installation until it ends.
 */
#include "Banco.h"

#include "Accanto.h"
#include "Crittografia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>


// A file that cannot be opened gives the same empty array as an empty file, so callers cannot tell
// the two apart.
QByteArray leggiFile(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void scriviFile(const QString& percorso, const QByteArray& dati) {
    // QFile does not create missing directories, so the parent path has to exist before the open.
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile f(percorso);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(dati);
}

Banco::Banco() {
    // Contexts of the test's own choosing, so nothing depends on the maker's settings.
    dominio = contesto("Prova elenco aggiornamenti 1");
    dominioBuild = contesto("Prova manifesto build numero");
    preferenze = std::make_unique<QSettings>(percorso("preferenze.ini"), QSettings::IniFormat);
}

void Banco::creaInstallazione(const QString& radice, qint64 build, const QString& identificatore) {
    QDir().mkpath(radice + "/bin");
    QDir().mkpath(radice + "/libexec");
    QDir().mkpath(radice + "/lib");
    QDir().mkpath(radice + "/share/risorse/Suoni");
    // arg() replaces both occurrences of %1, so build 41 yields "2.41" as well as the number 41;
    // the second arg() then fills %2.
    scriviFile(radice + "/info.json", QStringLiteral(R"({"prodottoAggiornamenti":"brontavia","nome":"Brontavia",)"
                                                     R"("versione":"2.%1","build":%1,"identificatore":"%2"})")
                                          .arg(build)
                                          .arg(identificatore)
                                          .toUtf8());
    for (const QString& p : {radice + "/bin/brontavia", radice + "/libexec/scambia"}) {
        // QFile::copy refuses to overwrite, so an older copy must go first.
        QFile::remove(p);
        QFile::copy(QString::fromStdString(accanto(PROGRAMMA_SCAMBIA)), p);
        QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                     QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    }
    scriviFile(radice + "/lib/libprova.so.6", "libreria " + QByteArray::number(build));
    // The link target is relative, so it still resolves when the whole tree is moved.
    QFile::link("libprova.so.6", radice + "/lib/libprova.so");
    scriviFile(radice + "/share/risorse/Suoni/colpo.txt", "toc");
    // Modes are set explicitly so that they do not depend on the umask of whoever runs the tests.
    for (const QString& p : {radice + "/info.json", radice + "/lib/libprova.so.6", radice + "/share/risorse/Suoni/colpo.txt"})
        QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

void Banco::firma(const QString& radice, const QByteArray& segreta) {
    // An empty key selects the bench's own build key, whose public half is the only one ambiente()
    // lists in chiaviFirma; passing another key produces a build signed by a stranger to that
    // list.
    firmaBuild(radice, segreta.isEmpty() ? chiaviBuild.segreta : segreta, dominioBuild);
}

void Banco::impacchetta(const QString& radice, const QString& nome, const QString& uscita) {
    ::impacchetta(radice, nome, uscita);
}

QString Banco::scriviElenco(const QString& nome, const QByteArray& testo) {
    const QString p = percorso(nome);
    scriviFile(p, testo);
    // The signature covers exactly the bytes of testo; the newline belongs to the .sig file alone.
    scriviFile(p + ".sig", ::firma(dominio, testo, chiaviElenco.segreta) + '\n');
    return p;
}

// The callbacks capture this and preferenze is passed as a raw pointer, so the bench must outlive
// the result. Limits such as tettoPacchetto are copied here and must be set beforehand, while
// variabili, erroreAvvio and sostituibile are read at each call and may change later.
Ambiente Banco::ambiente(const QString& radice) {
    Ambiente a;
    a.radice = radice;
    a.cartella = percorso("dati/Brontavia/Aggiornamenti");
    a.scaricamenti = percorso("Scaricati");
    a.preferenze = preferenze.get();
    a.variabile = [this](const char* n) -> std::optional<QByteArray> {
        // Keeps an unset variable distinct from one set to an empty value.
        if (!variabili.contains(n)) return std::nullopt;
        return variabili.value(n);
    };
    a.adesso = [] { return QDateTime(QDate(2026, 12, 16), QTime(10, 0), Qt::UTC); };
    a.scalaTempi = 0.001;
    a.versioneGlibc = "2.36";
    a.chiavePubblica = chiaviElenco.pubblica;
    a.dominio = dominio;
    a.chiaviFirma = {chiaviBuild.pubblica};
    a.dominioBuild = dominioBuild;
    a.base = "https://brontavia.invalid/aggiornamenti";
    a.pid = 4242;
    a.tettoPacchetto = tettoPacchetto;
    a.scadenzaBase = scadenzaBase;
    a.avviaStaccato = [this](const QString& p, const QStringList& arg) -> std::optional<QString> {
        // A simulated failure returns before recording, so avviati holds only launches reported as
        // successful.
        if (erroreAvvio) return erroreAvvio;
        avviati.append(QStringList{p} + arg);
        return std::nullopt;
    };
    a.apri = [this](const QUrl& u) { aperti.append(u); };
    a.esci = [this] { ++uscite; };
    a.sostituibile = [this](const QString&) { return sostituibile; };
    return a;
}

BancoInstalla::BancoInstalla() {
    creaInstallazione(radice, 40);
    ripubblica([](const QString&) {});
}

void BancoInstalla::ripubblica(const std::function<void(const QString&)>& cambia) {
    const QString nuova = percorso("costruzione/Brontavia");
    // Starting from an empty tree keeps changes made by an earlier cambia out of the new package.
    QDir(nuova).removeRecursively();
    creaInstallazione(nuova, 41);
    // The change comes before signing, so the signature is made over the altered tree.
    cambia(nuova);
    firma(nuova);
    QDir().mkpath(percorso("rilascio"));
    impacchetta(nuova, "Brontavia", pacchetto);
}

VTInfoAggiornamento BancoInstalla::info(const QUrl& url) const {
    VTInfoAggiornamento i;
    i.versione = "2.41";
    i.build = 41;
    i.url = url;
    // Hash and size are read from the package at this moment; a later ripubblica() calls for a
    // fresh info().
    i.sha256 = QString::fromLatin1(sha256Esadecimale(leggiFile(pacchetto)));
    i.dimensione = QFileInfo(pacchetto).size();
    i.note = QStringList{"Tavoli nuovi"};
    return i;
}

bool BancoInstalla::installa(VTAggiornamento& a, const VTInfoAggiornamento& i) {
    using Caso = VTAggiornamento::Stato::Caso;
    // Sets the available state directly, so no list has to be fetched first.
    AccessoProva::imposta(a, VTAggiornamento::Stato::disponibile(i));
    a.installa();
    return aspetta([&] {
        const auto c = a.stato().caso;
        // uscite is not reset here, so after an earlier exit on the same bench this condition
        // already holds.
        return c == Caso::errore || c == Caso::manuale || uscite > 0;
    });
}
