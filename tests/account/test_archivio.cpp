// The account's state at start and the stored sign-in file.
#include "ArchivioAccesso.h"
#include "Banco.h"

#include <QDir>
#include <QStandardPaths>

#include <sys/stat.h>

using nlohmann::json;

namespace {
class Archivio : public Banco {
protected:
    void scriviArchivio(const QByteArray& dati) {
        QFile f(archivio());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(dati);
    }
    QByteArray leggiArchivio() const {
        QFile f(archivio());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    unsigned permessi() const {
        struct stat st {};
        return ::stat(QFile::encodeName(archivio()).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
    }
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
    EXPECT_FALSE(a->giocatore()->google.has_value());
    EXPECT_TRUE(a->daSalvare());
    EXPECT_TRUE(server->richieste().empty()) << "nothing is sent before the start-up check";
}

TEST_F(Archivio, IlleggibileVuolDireFuoriESenzaToccarlo) {
    struct Caso {
        const char* nome;
        QByteArray dati;
    };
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
    const Caso casi[] = {
        {nullptr, nullptr, true}, {"conto", nullptr, false}, {"conto", "1", true},
        {"conto", "0", false},    {"conto", "true", false},  {"conto", " 1", false},
        {nullptr, "0", true},
    };
    for (const auto& caso : casi) {
        if (caso.prova) qputenv("PV_PROVA", caso.prova); else qunsetenv("PV_PROVA");
        if (caso.account) qputenv("PV_ACCOUNT", caso.account); else qunsetenv("PV_ACCOUNT");
        EXPECT_EQ(Account::Opzioni::attivoDallAmbiente(), caso.attivo) << (caso.prova ? caso.prova : "-") << " "
                                                                       << (caso.account ? caso.account : "-");
    }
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
    ASSERT_EQ(::chmod(QFile::encodeName(archivio()).constData(), 0644), 0);
    const auto a = nuovoAccount();
    entra(*a, "lia@prova.it", "segreta");
    EXPECT_EQ(permessi(), 0600u);
    const json j = json::parse(leggiArchivio().toStdString());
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
    EXPECT_EQ(dopo->stato(), Account::Stato::controllo);
    EXPECT_EQ(dopo->giocatore(), a->giocatore());
    EXPECT_EQ(dopo->gettone(), a->gettone());
}

TEST_F(Archivio, SenzaPermessiSicuriIlGettoneNonVieneScritto) {
    scriviArchivio("precedente");
    testing::internal::CaptureStderr();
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
    EXPECT_EQ(a->attesaCodice(), "ugo@prova.it");
    EXPECT_TRUE(a->ultimoSalvataggio());
}

TEST_F(Archivio, PercorsoPredefinitoEDaAmbiente) {
    EXPECT_EQ(ArchivioAccesso::percorso(), archivio());
    qunsetenv("PV_ACCOUNT_FILE");
    QStandardPaths::setTestModeEnabled(true);
    const QString p = ArchivioAccesso::percorso();
    QStandardPaths::setTestModeEnabled(false);
    EXPECT_TRUE(p.endsWith("/Pollivo/account.json")) << p.toStdString();
    EXPECT_TRUE(QFileInfo(p).dir().exists());
}
