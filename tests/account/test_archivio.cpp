// The account's state at start and the stored sign-in file.
#include "ArchivioAccesso.h"
#include "Banco.h"

#include <QDir>
#include <QStandardPaths>

#include <sys/stat.h>

using nlohmann::json;

namespace {
// Reads and writes the stored file as raw bytes, without going through ArchivioAccesso, so that
// damaged contents can be set up and compared exactly.
class Archivio : public Banco {
protected:
    // The file is closed, and so flushed, when f goes out of scope, before an account reads it. A
    // failed ASSERT leaves this helper only, not the calling test.
    void scriviArchivio(const QByteArray& dati) {
        QFile f(archivio());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(dati);
    }
    // A file that cannot be opened and an empty one look the same here; where existence matters,
    // the tests ask separately.
    QByteArray leggiArchivio() const {
        QFile f(archivio());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The mask drops the file type bits: 0100600 becomes 0600. A failed stat gives 0, which cannot
    // be mistaken for the expected mode.
    unsigned permessi() const {
        struct stat st {};
        return ::stat(QFile::encodeName(archivio()).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
    }
    // Returns a new object at each call, so a test can spoil its copy without touching the others.
    static json valido() {
        return {{"gettone", "tok-9"},
                {"rev", 4},
                {"giocatore", {{"id", 7}, {"nome", "Lia"}, {"email", "lia@prova.it"}, {"creato", 1700000000}}},
                {"daSalvare", true}};
    }
};
}  // namespace

TEST_F(Archivio, LettoAllAvvio) {
    scriviArchivio(QByteArray::fromStdString(valido().dump()));
    const auto a = nuovoAccount();
    EXPECT_EQ(a->stato(), Account::Stato::controllo);
    EXPECT_EQ(a->gettone(), "tok-9");
    EXPECT_EQ(a->rev(), 4);
    ASSERT_TRUE(a->giocatore());
    EXPECT_EQ(a->giocatore()->nome, "Lia");
    // The stored player has no "google" key: that is accepted and leaves the optional empty,
    // unlike a missing "creato", which makes the file unreadable.
    EXPECT_FALSE(a->giocatore()->google.has_value());
    EXPECT_TRUE(a->daSalvare());
    EXPECT_TRUE(server->richieste().empty()) << "nothing is sent before the start-up check";
}

TEST_F(Archivio, IlleggibileVuolDireFuoriESenzaToccarlo) {
    struct Caso {
        const char* nome;
        QByteArray dati;
    };
    // Removes a top-level key only; a key inside "giocatore" has to be erased by hand, as done
    // below for "creato".
    auto senza = [](const char* chiave) {
        json j = valido();
        j.erase(chiave);
        return QByteArray::fromStdString(j.dump());
    };
    auto con = [](const char* chiave, json v) {
        json j = valido();
        j[chiave] = std::move(v);
        return QByteArray::fromStdString(j.dump());
    };
    json senzaCreato = valido();
    senzaCreato["giocatore"].erase("creato");
    // The first eight rows differ from a valid file in one point, so each shows that this point
    // alone is enough to refuse it. Types are not converted: the text "4" is no revision.
    const Caso casi[] = {
        {"senza daSalvare", senza("daSalvare")},
        {"senza gettone", senza("gettone")},
        {"senza rev", senza("rev")},
        {"senza giocatore", senza("giocatore")},
        {"giocatore senza creato", QByteArray::fromStdString(senzaCreato.dump())},
        {"rev come testo", con("rev", "4")},
        {"rev negativa", con("rev", -1)},
        {"gettone numero", con("gettone", 5)},
        {"non JSON", "gettone=tok"},
        {"vuoto", ""},
        {"lista", "[]"},
    };
    for (const auto& caso : casi) {
        scriviArchivio(caso.dati);
        const auto a = nuovoAccount();
        EXPECT_EQ(a->stato(), Account::Stato::fuori) << caso.nome;
        EXPECT_FALSE(a->gettone()) << caso.nome;
        // Compared byte by byte: a file that cannot be understood is neither deleted nor rewritten
        // at start.
        EXPECT_EQ(leggiArchivio(), caso.dati) << caso.nome;
    }
    QFile::remove(archivio());
    EXPECT_EQ(nuovoAccount()->stato(), Account::Stato::fuori);
}

TEST_F(Archivio, ServizioSpentoNelCollaudo) {
    struct Caso {
        const char* prova;
        const char* account;
        bool attivo;
    };
    // Without PV_PROVA the service is on, whatever PV_ACCOUNT says. With it, PV_ACCOUNT must be
    // exactly "1": "true" and " 1" leave it off.
    const Caso casi[] = {
        {nullptr, nullptr, true}, {"conto", nullptr, false}, {"conto", "1", true},
        {"conto", "0", false},    {"conto", "true", false},  {"conto", " 1", false},
        {nullptr, "0", true},
    };
    for (const auto& caso : casi) {
        // A null means unset, not empty, and the variable must be removed explicitly or the value
        // of the previous row would still count.
        if (caso.prova) qputenv("PV_PROVA", caso.prova); else qunsetenv("PV_PROVA");
        if (caso.account) qputenv("PV_ACCOUNT", caso.account); else qunsetenv("PV_ACCOUNT");
        EXPECT_EQ(Account::Opzioni::attivoDallAmbiente(), caso.attivo) << (caso.prova ? caso.prova : "-") << " "
                                                                       << (caso.account ? caso.account : "-");
    }
    // The environment belongs to the whole process, so these would otherwise reach the tests that
    // run later.
    qunsetenv("PV_PROVA");
    qunsetenv("PV_ACCOUNT");

    // Off: "spento" for the whole run, and a valid stored file stays as it is.
    const QByteArray dati = QByteArray::fromStdString(valido().dump());
    scriviArchivio(dati);
    auto o = opzioni();
    o.attivo = false;
    const auto a = nuovoAccount(o);
    EXPECT_EQ(a->stato(), Account::Stato::spento);
    EXPECT_FALSE(a->gettone());
    EXPECT_EQ(leggiArchivio(), dati);
}

TEST_F(Archivio, ScrittoSoloPerIlProprietarioConLeQuattroChiavi) {
    server->creaConto("Lia", "lia@prova.it", "segreta");
    // An old file readable by everybody is replaced, not rewritten in place.
    scriviArchivio("vecchio");
    // Starts from open permissions on purpose: writing into the existing file would keep 0644, so
    // finding 0600 afterwards shows that it was replaced.
    ASSERT_EQ(::chmod(QFile::encodeName(archivio()).constData(), 0644), 0);
    const auto a = nuovoAccount();
    entra(*a, "lia@prova.it", "segreta");
    EXPECT_EQ(permessi(), 0600u);
    const json j = json::parse(leggiArchivio().toStdString());
    // Comparing whole sets catches an extra key as well as a missing one.
    std::set<std::string> chiavi;
    for (const auto& [k, v] : j.items()) chiavi.insert(k);
    EXPECT_EQ(chiavi, (std::set<std::string>{"gettone", "rev", "giocatore", "daSalvare"}));
    EXPECT_EQ(QString::fromStdString(j["gettone"].get<std::string>()), *a->gettone());
    EXPECT_EQ(j["giocatore"], a->giocatore()->inJson());
    EXPECT_EQ(j["daSalvare"], false);
    // Nothing is left beside it.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files), QStringList{"account.json"});

    // A fresh start reads back what was written.
    const auto dopo = nuovoAccount();
    // Reading the file is not yet a confirmed sign-in: the token and player are there, but the
    // state waits for the check with the server.
    EXPECT_EQ(dopo->stato(), Account::Stato::controllo);
    EXPECT_EQ(dopo->giocatore(), a->giocatore());
    EXPECT_EQ(dopo->gettone(), a->gettone());
}

TEST_F(Archivio, SenzaPermessiSicuriIlGettoneNonVieneScritto) {
    scriviArchivio("precedente");
    testing::internal::CaptureStderr();
    // The third argument stands in for the step that secures the permissions, and here reports
    // failure. The write must then give up before touching the old file, say so in one line and
    // leave no temporary file behind.
    const bool scritto = ArchivioAccesso::scrivi(archivio(), R"({"gettone":"tok"})", [](int) { return false; });
    const std::string errore = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(scritto);
    EXPECT_EQ(leggiArchivio(), "precedente");
    EXPECT_EQ(std::count(errore.begin(), errore.end(), '\n'), 1) << errore;
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files), QStringList{"account.json"});

    // And a folder that cannot be written is not an error either.
    EXPECT_FALSE(ArchivioAccesso::scrivi(cartella.filePath("manca/account.json"), "{}"));
}

TEST_F(Archivio, DimenticaTogliIlFileMaNonIlCodiceAtteso) {
    server->creaConto("Lia", "lia@prova.it", "segreta");
    const auto a = nuovoAccount();
    Esiti registrazione;
    // Ugo's registration is left waiting for its code while Lia signs in, so two separate things
    // are remembered when dimentica is called.
    a->registra("Ugo", "ugo@prova.it", "pw", Profilo(), registrazione.fatto());
    ASSERT_TRUE(registrazione.aspettaFine());
    entra(*a, "lia@prova.it", "segreta");
    ASSERT_TRUE(archivioEsiste());
    a->dimentica();
    EXPECT_FALSE(archivioEsiste());
    EXPECT_EQ(a->stato(), Account::Stato::fuori);
    EXPECT_FALSE(a->gettone());
    EXPECT_FALSE(a->giocatore());
    EXPECT_EQ(a->rev(), 0);
    // The awaited code belongs to Ugo's registration, not to the sign-in being forgotten, so it
    // outlives the token, the player and the revision.
    EXPECT_EQ(a->attesaCodice(), "ugo@prova.it");
    EXPECT_TRUE(a->ultimoSalvataggio());
}

TEST_F(Archivio, PercorsoPredefinitoEDaAmbiente) {
    // While PV_ACCOUNT_FILE is set it decides the path; the default location is used once it is
    // unset.
    EXPECT_EQ(ArchivioAccesso::percorso(), archivio());
    qunsetenv("PV_ACCOUNT_FILE");
    // Moves Qt's standard folders to their test location, so the default path does not land among
    // the user's real data. The switch is global, hence turned off straight after.
    QStandardPaths::setTestModeEnabled(true);
    const QString p = ArchivioAccesso::percorso();
    QStandardPaths::setTestModeEnabled(false);
    EXPECT_TRUE(p.endsWith("/Pollivo/account.json")) << p.toStdString();
    EXPECT_TRUE(QFileInfo(p).dir().exists());
}

TEST_F(Archivio, SoloUnFileNormaleEPiccoloEAprirloNonAspetta) {
    // A device without end, a pipe nobody writes into, a folder, a file beyond the ceiling:
    // each is no stored sign-in, said in one line, and the start goes on at once.
    const QString pipa = cartella.filePath("pipa");
    // Opening a pipe for reading normally blocks until somebody opens it for writing. Here nobody
    // does, so a plain open would hang the start of the account.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipa).constData(), 0600), 0);
    const QString sottocartella = cartella.filePath("cartella");
    ASSERT_TRUE(QDir(cartella.path()).mkdir("cartella"));
    json grande = valido();
    // The name alone fills the allowed size, so the file as a whole exceeds it. It is otherwise
    // valid, which leaves the size as the one reason to refuse it.
    grande["giocatore"]["nome"] = std::string(ArchivioAccesso::dimensioneMassima, 'a');
    const QString troppo = cartella.filePath("grande.json");
    {
        QFile f(troppo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(grande.dump()));
    }
    for (const QString& percorso : {QStringLiteral("/dev/zero"), pipa, sottocartella, troppo}) {
        // Set before the account is created, since the path is needed at start.
        qputenv("PV_ACCOUNT_FILE", QFile::encodeName(percorso));
        testing::internal::CaptureStderr();
        const auto a = nuovoAccount();
        const std::string righe = testing::internal::GetCapturedStderr();
        EXPECT_EQ(a->stato(), Account::Stato::fuori) << percorso.toStdString();
        EXPECT_FALSE(a->gettone());
        EXPECT_EQ(std::count(righe.begin(), righe.end(), '\n'), 1) << righe;
        EXPECT_NE(righe.find(QFile::encodeName(percorso).toStdString()), std::string::npos) << righe;
    }
    EXPECT_TRUE(QFileInfo::exists(pipa)) << "the pipe is left as it was";
    EXPECT_TRUE(QFileInfo::exists(troppo));

    // Up to the ceiling a file is read as before; a missing one says nothing.
    json alLimite = valido();
    const std::string corto = QByteArray::fromStdString(valido().dump()).toStdString();
    // The name is sized to land exactly on the ceiling. The 3 is the length of "Lia", which the
    // filler replaces: if the short file were 120 bytes and the ceiling 1000, 117 bytes would
    // remain around the name and 883 letters would be added. Each 'a' takes one byte and needs no
    // escaping.
    alLimite["giocatore"]["nome"] = std::string(ArchivioAccesso::dimensioneMassima - (corto.size() - 3), 'a');
    const QByteArray esatto = QByteArray::fromStdString(alLimite.dump());
    ASSERT_EQ(esatto.size(), ArchivioAccesso::dimensioneMassima);
    // The loop left the variable on the oversized file; the usual path has to return before the
    // next account starts.
    qputenv("PV_ACCOUNT_FILE", archivio().toUtf8());
    scriviArchivio(esatto);
    EXPECT_EQ(nuovoAccount()->stato(), Account::Stato::controllo);
    QFile::remove(archivio());
    testing::internal::CaptureStderr();
    EXPECT_EQ(nuovoAccount()->stato(), Account::Stato::fuori);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Archivio, AvanziDiScrittureInterrotteRimossiAllAvvioEAllUscita) {
    const auto crea = [&](const QString& nome) {
        QFile f(cartella.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"gettone":"tok-rimasto"})");
    };
    // What a write cut short leaves, beside names that only look alike.
    const QStringList avanzi = {"account.json.Ab12Cd", "account.json.zzzzzz", "account.json.000000"};
    const QStringList estranei = {"account.json.bak", "account.json.Ab12C", "account.json.Ab12Cde",
                                  "account.json.Ab-2Cd", "altro.json.Ab12Cd", "account.jsonXAb12Cd"};
    for (const auto& n : avanzi + estranei) crea(n);
    // "Dir123" fits the pattern too, but it is a folder, and those are left alone.
    ASSERT_TRUE(QDir(cartella.path()).mkdir("account.json.Dir123"));
    scriviArchivio(QByteArray::fromStdString(valido().dump()));

    // Built on a copy, so that estranei stays as it is for the last comparison.
    const QStringList restano = QStringList(estranei) << "account.json" << "account.json.Dir123";
    // Sorted with the same function as the expected list, because the order given by the folder
    // listing may differ.
    auto presenti = [&] {
        QStringList v = QDir(cartella.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        v.sort();
        return v;
    };
    auto attesi = [](QStringList v) {
        v.sort();
        return v;
    };

    const auto a = nuovoAccount();
    EXPECT_EQ(a->stato(), Account::Stato::controllo) << "the stored sign-in itself is read as usual";
    EXPECT_EQ(presenti(), attesi(restano));

    // Service off: nothing is touched.
    crea("account.json.Ab12Cd");
    auto o = opzioni();
    o.attivo = false;
    // The account is destroyed at once, so neither its start nor its end may remove the leftover.
    nuovoAccount(o);
    EXPECT_TRUE(QFile::exists(cartella.filePath("account.json.Ab12Cd")));

    // Signing out takes the leftovers with the file.
    server->creaConto("Lia", "lia@prova.it", "segreta");
    const auto b = nuovoAccount();
    entra(*b, "lia@prova.it", "segreta");
    // Created after the sign-in, past the cleaning done at start, so only signing out can account
    // for its removal.
    crea("account.json.Xy98Zw");
    bool fatto = false;
    b->esci([&] { fatto = true; });
    ASSERT_TRUE(aspetta([&] { return fatto; }));
    // The stored file itself is missing from this list: signing out must remove it, yet still
    // spare the look-alikes and the folder.
    EXPECT_EQ(presenti(), attesi(QStringList(estranei) << "account.json.Dir123"));
}
