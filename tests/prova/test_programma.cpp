// The self-test run as the program runs it: a child process on the test's X server in a
// scratch home, in a process group of its own with a time limit. The picture exports
// write their files and end; the account scenario goes round the fake game server on the
// loopback and ends; the lines on standard error are the ones a script reads.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

#include "Accanto.h"
#include "Banco.h"
#include "Esportazioni.h"
#include "Negozio.h"
#include "Profilo.h"
#include "ServerFinto.h"

namespace {

struct Esito {
    bool finito = false;  // ended by itself within its time
    int codice = -1;
    QByteArray errori;
};

// Runs the program with the scenario and these variables; kills its whole group when it
// outlives `secondi`.
Esito esegui(const QString& scenario, const std::map<QString, QString>& variabili, int secondi) {
    QTemporaryDir casa;
    QProcess p;
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    for (const QString& v : amb.keys())
        if (v.startsWith(QStringLiteral("PV_"))) amb.remove(v);
    amb.insert("HOME", casa.path());
    amb.insert("XDG_CONFIG_HOME", casa.filePath("config"));
    amb.insert("XDG_DATA_HOME", casa.filePath("dati"));
    amb.insert("XDG_CACHE_HOME", casa.filePath("cache"));
    amb.insert("PV_ACCOUNT_FILE", casa.filePath("account.json"));
    amb.insert("ALSOFT_DRIVERS", "null");
    amb.insert("QT_QPA_PLATFORM", "xcb");
    amb.insert("PV_PROVA", scenario);
    for (const auto& [k, v] : variabili) amb.insert(k, v);
    p.setProcessEnvironment(amb);
    p.setProgram(QString::fromStdString(accanto(PROGRAMMA_PROVA)));
    // A group of its own: a stuck run is ended with everything it started.
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
    Esito e;
    QObject::connect(&p, &QProcess::readyReadStandardError, [&] { e.errori += p.readAllStandardError(); });
    p.start();
    if (!p.waitForStarted(30000)) return e;
    const qint64 gruppo = p.processId();
    e.finito = aspetta([&] { return p.state() == QProcess::NotRunning; }, secondi * 1000);
    if (!e.finito) {
        if (gruppo > 0) ::kill(-static_cast<pid_t>(gruppo), SIGKILL);
        p.waitForFinished(10000);
    }
    e.errori += p.readAllStandardError();
    if (e.finito) e.codice = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return e;
}

QStringList righeCon(const QByteArray& errori, const char* etichetta) {
    QStringList r;
    for (const QByteArray& riga : errori.split('\n'))
        if (riga.startsWith(etichetta)) r << QString::fromUtf8(riga);
    return r;
}

// The coins of the account's profile when it signs in again: a new player's, the first
// day's prize the home gives at start, the 777 the scenario adds before saving and the
// promotion's coins.
QString rientrato(int64_t promo) {
    Profilo p;
    const int64_t primoGiorno = p.premioGiornaliero(Data::adesso()).value_or(0);
    return QStringLiteral("ACCOUNT rientrato monete=%1 stato=dentro").arg(Profilo().monete + primoGiorno + 777 + promo);
}

// The distinct colours on a grid of every eighth pixel of `zona`: one for a flat picture.
int colori(const QImage& img, const QRect& zona) {
    QSet<QRgb> visti;
    for (int y = zona.top(); y <= zona.bottom(); y += 8)
        for (int x = zona.left(); x <= zona.right(); x += 8) visti.insert(img.pixel(x, y));
    return int(visti.size());
}

// The folder the pictures are left in for people to look at, beside this program.
QString cartellaFoto(const QString& nome) {
    const QString c = QCoreApplication::applicationDirPath() + QLatin1Char('/') + nome;
    QDir(c).removeRecursively();
    QDir().mkpath(c);
    return c;
}

class Programma : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "nessun server X (scripts/test usa xvfb-run)";
    }
};

TEST_F(Programma, fotoWeb) {
    const QString c = cartellaFoto(QStringLiteral("foto-web"));
    const Esito e = esegui(QStringLiteral("foto-web"), {{"PV_CARTELLA", c}}, 240);
    ASSERT_TRUE(e.finito) << e.errori.constData();
    EXPECT_EQ(e.codice, 0) << e.errori.constData();
    const QStringList nomi = Prova::nomiWeb();
    EXPECT_EQ(nomi.size(), 9 + static_cast<int>(Negozio::stecche().size()));
    EXPECT_EQ(nomi.size(), 38);
    for (const QString& n : nomi) {
        const QImage img(c + "/" + n + ".png");
        EXPECT_FALSE(img.isNull()) << n.toStdString();
    }
    EXPECT_EQ(QImage(c + "/diamante.png").size(), QSize(192, 192));
    EXPECT_EQ(QImage(c + "/trofeo-3.png").size(), QSize(252, 252));
    EXPECT_EQ(QImage(c + "/pezzo-bar.png").size(), QSize(285, 186));
    EXPECT_EQ(QImage(c + "/avatar-prova.png").size(), QSize(180, 180));
    EXPECT_EQ(QImage(c + "/palla-grande8.png").size(), QSize(512, 512));
    EXPECT_EQ(QDir(c).entryList(QDir::Files).size(), 38);
}

TEST_F(Programma, fotoStecche) {
    const QString c = cartellaFoto(QStringLiteral("foto-stecche"));
    const Esito e = esegui(QStringLiteral("foto-stecche"), {{"PV_CARTELLA", c}}, 300);
    ASSERT_TRUE(e.finito) << e.errori.constData();
    EXPECT_EQ(e.codice, 0) << e.errori.constData();
    for (const Stecca& s : Negozio::stecche())
        EXPECT_EQ(QImage(c + "/" + QString::fromStdString(s.id) + ".png").size(), QSize(2900, 180)) << s.id;
    // 1000 by 29 × 62 points, two pixels a point.
    EXPECT_EQ(QImage(c + "/stecche.png").size(), QSize(2000, 2 * 1798));
    EXPECT_EQ(QDir(c).entryList(QDir::Files).size(), 30);
}

TEST_F(Programma, fotoTavoli) {
    const QString c = cartellaFoto(QStringLiteral("foto-tavoli"));
    const Esito e = esegui(QStringLiteral("foto-tavoli"), {{"PV_CARTELLA", c}}, 300);
    ASSERT_TRUE(e.finito) << e.errori.constData();
    EXPECT_EQ(e.codice, 0) << e.errori.constData();
    for (int t = 0; t < 10; ++t) {
        const QImage foto(c + QStringLiteral("/tavolo-%1.jpg").arg(t));
        EXPECT_EQ(foto.size(), QSize(840, 500)) << t;
        EXPECT_GT(colori(foto, foto.rect()), 50) << t;
    }
}

// The icon and the strip are photographed with the window's frames drawn on the main
// thread (the program's own choice) and on a render thread (a user's QSG_RENDER_LOOP):
// the same pictures either way.
class ProgrammaIcona : public Programma, public ::testing::WithParamInterface<const char*> {};

TEST_P(ProgrammaIcona, scriveIconaEStriscia) {
    const QString ciclo = QString::fromLatin1(GetParam());
    const QString c = cartellaFoto(QStringLiteral("icona-") + ciclo);
    const Esito e = esegui(QStringLiteral("icona"), {{"PV_CARTELLA", c}, {"QSG_RENDER_LOOP", ciclo}}, 240);
    ASSERT_TRUE(e.finito) << e.errori.constData();
    EXPECT_EQ(e.codice, 0) << e.errori.constData();
    const QImage icona(c + "/icona-1024.png");
    ASSERT_EQ(icona.size(), QSize(1024, 1024)) << e.errori.constData();
    // Inside the gilt frame a photograph, not one flat colour, with the cloth green at
    // the bottom.
    EXPECT_GT(colori(icona, QRect(200, 200, 624, 624)), 50);
    const QColor panno = icona.pixelColor(300, 850);
    EXPECT_GT(panno.green(), panno.red() + 40) << qPrintable(panno.name());
    EXPECT_GT(panno.green(), panno.blue() + 40) << qPrintable(panno.name());
    const QImage striscia(c + "/striscia-email.png");
    ASSERT_EQ(striscia.size(), QSize(2400, 1008)) << e.errori.constData();
    EXPECT_GT(colori(striscia, striscia.rect()), 50);
}

INSTANTIATE_TEST_SUITE_P(CicliDiDisegno, ProgrammaIcona, ::testing::Values("basic", "threaded"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

TEST_F(Programma, fotoImmagini) {
    const QString c = cartellaFoto(QStringLiteral("foto-immagini"));
    const Esito e = esegui(QStringLiteral("foto-immagini"), {{"PV_CARTELLA", c}}, 300);
    ASSERT_TRUE(e.finito) << e.errori.constData();
    EXPECT_EQ(e.codice, 0) << e.errori.constData();
    EXPECT_EQ(QDir(c).entryList({QStringLiteral("*.png")}, QDir::Files).size(), 25);
}

TEST_F(Programma, fotoScrignoApertura) {
    const QString c = cartellaFoto(QStringLiteral("foto-scrigno-apertura"));
    const Esito e = esegui(QStringLiteral("foto-scrigno-apertura"), {{"PV_CARTELLA", c}}, 540);
    ASSERT_TRUE(e.finito) << e.errori.constData();
    EXPECT_EQ(e.codice, 0) << e.errori.constData();
    // Every kind at 24 frames a second over 1.9 s: frames 0 to 45.
    EXPECT_EQ(QDir(c).entryList({QStringLiteral("scrigno-*.png")}, QDir::Files).size(), 3 * 46);
    EXPECT_EQ(QImage(c + "/scrigno-2-45.png").size(), QSize(700, 500));
}

TEST_F(Programma, esportazioneSenzaCartellaOCartellaMancante) {
    // Without a folder: nothing written, the program ends at once with success.
    Esito e = esegui(QStringLiteral("foto-web"), {}, 120);
    ASSERT_TRUE(e.finito) << e.errori.constData();
    EXPECT_EQ(e.codice, 0);
    // A folder that does not exist: each file is named, and the run fails.
    e = esegui(QStringLiteral("icona"), {{"PV_CARTELLA", QStringLiteral("/nonesiste/prova")}}, 240);
    ASSERT_TRUE(e.finito) << e.errori.constData();
    EXPECT_EQ(e.codice, 1);
    EXPECT_TRUE(e.errori.contains("/nonesiste/prova/icona-1024.png")) << e.errori.constData();
    EXPECT_TRUE(e.errori.contains("/nonesiste/prova/striscia-email.png")) << e.errori.constData();
}

class ProgrammaAccount : public Programma {
protected:
    void SetUp() override {
        Programma::SetUp();
        if (IsSkipped()) return;
        server = std::make_unique<ServerFinto>();
        server->segretoCollaudo = QStringLiteral("segreto-programma");
        server->aggiungiPromo(QStringLiteral("BENVENUTO"), 500, 5);
    }
    std::map<QString, QString> variabili() const {
        return {{"PV_ACCOUNT", "1"}, {"PV_SERVER", server->base().toString()}, {"PV_COLLAUDO", "segreto-programma"}};
    }
    std::unique_ptr<ServerFinto> server;
};

TEST_F(ProgrammaAccount, senzaPromo) {
    const Esito e = esegui(QStringLiteral("account"), variabili(), 180);
    ASSERT_TRUE(e.finito) << e.errori.constData();
    EXPECT_EQ(e.codice, 0) << e.errori.constData();
    const QStringList attese{
        "ACCOUNT in attesa del codice=true stato=fuori",
        "ACCOUNT codice sbagliato -> codice_errato",
        "ACCOUNT registrato stato=dentro",
        "ACCOUNT salvato daSalvare=false rev=2",
        "ACCOUNT uscito stato=fuori",
        "ACCOUNT password errata -> credenziali",
        rientrato(0),
        "ACCOUNT eliminato stato=fuori",
    };
    EXPECT_EQ(righeCon(e.errori, "ACCOUNT "), attese) << e.errori.constData();
}

TEST_F(ProgrammaAccount, conPromo) {
    auto v = variabili();
    v[QStringLiteral("PV_PROMO")] = QStringLiteral("BENVENUTO");
    const Esito e = esegui(QStringLiteral("account"), v, 180);
    ASSERT_TRUE(e.finito) << e.errori.constData();
    EXPECT_EQ(e.codice, 0) << e.errori.constData();
    const QStringList righe = righeCon(e.errori, "ACCOUNT ");
    ASSERT_EQ(righe.size(), 10) << e.errori.constData();
    EXPECT_EQ(righe[4], QStringLiteral("ACCOUNT promo +500 monete +5 diamanti -> profilo +500 +5"));
    EXPECT_EQ(righe[5], QStringLiteral("ACCOUNT promo due volte -> promo_usato"));
    EXPECT_EQ(righe[8], rientrato(500));
}

TEST_F(ProgrammaAccount, serverAssenteFinisceConErrore) {
    // Nothing listens on port 9 of the loopback: one ERRORE line, status 1.
    auto v = variabili();
    v[QStringLiteral("PV_SERVER")] = QStringLiteral("http://127.0.0.1:9/");
    const Esito e = esegui(QStringLiteral("account"), v, 180);
    ASSERT_TRUE(e.finito) << e.errori.constData();
    EXPECT_EQ(e.codice, 1);
    const QStringList righe = righeCon(e.errori, "ACCOUNT ");
    ASSERT_EQ(righe.size(), 1) << e.errori.constData();
    EXPECT_TRUE(righe[0].startsWith(QStringLiteral("ACCOUNT ERRORE "))) << righe[0].toStdString();
}

}  // namespace
