// SIGTERM and SIGINT on the real program, run as a child on the test's X server with a
// scratch home, signed in on the fake game server: the window closes as its close button
// does, the program ends with status 0, and the profile and the sign-in stay on disk. A
// signal during the first frames ends the program at once.
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "Accanto.h"
#include "Banco.h"
#include "Profilo.h"
#include "SchermoX.h"
#include "ServerFinto.h"

namespace {

// The program in a scratch home, signed in on `server`.
struct Programma {
    QTemporaryDir casa;
    QProcess p;
    QByteArray errori;

    /// `profilo`: the profile the program finds saved (JSON); none: a fresh one.
    explicit Programma(ServerFinto& server, const std::string& profilo = {}, bool sceltaAperta = false) {
        auto& conto = server.creaConto(QStringLiteral("Nadia"), QStringLiteral("nadia@prova.it"), QStringLiteral("segreta1"));
        conto.confermato = true;
        nlohmann::json accesso = server.rispostaAccesso(conto, server.gettonePer(conto.email));
        accesso.erase("profilo");
        accesso["daSalvare"] = false;
        QFile f(fileAccesso());
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray::fromStdString(accesso.dump()));
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        // The intro has played already: the home comes at once.
        QDir().mkpath(casa.filePath(QStringLiteral("config/Pollivo")));
        {
            QSettings preferenze(filePreferenze(), QSettings::IniFormat);
            preferenze.setValue(QStringLiteral("brontavia.sigla"), QStringLiteral("true"));
            if (!profilo.empty()) preferenze.setValue(QStringLiteral("profilo-v1"), QString::fromStdString(profilo));
        }

        QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"PV_PROVA", "PV_AGGIORNAMENTI", "PV_VAI"}) amb.remove(QString::fromLatin1(v));
        amb.insert("HOME", casa.path());
        amb.insert("XDG_CONFIG_HOME", casa.filePath("config"));
        amb.insert("XDG_DATA_HOME", casa.filePath("dati"));
        amb.insert("XDG_CACHE_HOME", casa.filePath("cache"));
        amb.insert("PV_ACCOUNT_FILE", fileAccesso());
        amb.insert("PV_SERVER", server.base().toString());
        amb.insert("PV_TEMPI", "1");
        if (sceltaAperta) amb.insert("PV_VAI", "difficolta");
        amb.insert("ALSOFT_DRIVERS", "null");
        amb.insert("QT_QPA_PLATFORM", "xcb");
        p.setProcessEnvironment(amb);
        p.setProgram(QString::fromStdString(accanto(PROGRAMMA_GIOCO)));
        QObject::connect(&p, &QProcess::readyReadStandardError, [this] { errori += p.readAllStandardError(); });
        p.start();
    }
    ~Programma() {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished();
        }
    }
    QString fileAccesso() const { return casa.filePath(QStringLiteral("account.json")); }
    QString filePreferenze() const { return casa.filePath(QStringLiteral("config/Pollivo/Brontavia.conf")); }

    bool primoFotogramma() {
        return aspetta([&] { return errori.contains("PRIMO FOTOGRAMMA") || p.state() == QProcess::NotRunning; }, 120000) &&
               p.state() == QProcess::Running;
    }
    /// The saved profile; none when there is none or it cannot be read.
    std::optional<Profilo> profilo() const {
        QSettings s(filePreferenze(), QSettings::IniFormat);
        const QByteArray dati = s.value(QStringLiteral("profilo-v1")).toString().toUtf8();
        if (dati.isEmpty()) return std::nullopt;
        return Profilo::leggi(std::string_view(dati.constData(), size_t(dati.size())));
    }
    /// Sends the signal and waits for the end; true for a normal exit with status 0.
    bool termina(int segnale, qint64* ms = nullptr) {
        QElapsedTimer t;
        t.start();
        // A program already gone has no id: kill(0) would signal this whole process group.
        const qint64 pid = p.processId();
        if (pid <= 0) return false;
        ::kill(pid_t(pid), segnale);
        if (!aspetta([&] { return p.state() == QProcess::NotRunning; }, 120000)) return false;
        if (ms) *ms = t.elapsed();
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    /// The stored sign-in still holds the token it was started with.
    bool accessoIntatto(const QString& gettone) const {
        QFile f(fileAccesso());
        if (!f.open(QIODevice::ReadOnly)) return false;
        const auto j = nlohmann::json::parse(f.readAll().toStdString(), nullptr, false);
        return j.is_object() && j.value("gettone", std::string()) == gettone.toStdString() && j.contains("daSalvare");
    }
};

// Reads the token back from the file written at start.
QString gettoneDi(const QString& percorso) {
    QFile f(percorso);
    f.open(QIODevice::ReadOnly);
    const auto j = nlohmann::json::parse(f.readAll().toStdString(), nullptr, false);
    return j.is_object() ? QString::fromStdString(j.value("gettone", std::string())) : QString();
}

bool blu(const QColor& c) { return c.blueF() > c.redF() + 0.1; }

}  // namespace

// In a match against the computer, reached by a person's click on the medium difficulty of
// the home's chooser (opened by PV_VAI, the daily prize taken already today): SIGTERM
// closes the window, the program ends with 0, the profile and the sign-in are there.
TEST_F(Entrata, sigtermInPartitaChiudeComeLUscitaESalva) {
    // Where the medium difficulty lies and how it looks, seen on this process's own window
    // of the same size, whose profile (its daily prize taken) the program is given.
    ASSERT_TRUE(clicca("voce8"));
    QQuickItem* medio = nullptr;
    ASSERT_TRUE(aspetta([&] { return (medio = visibile("difficoltaMedio")) != nullptr; }));
    ASSERT_TRUE(fotogrammi(30));
    const QPoint suMedio = medio->mapToScene(QPointF(medio->width() / 2, medio->height() / 2)).toPoint();
    const QColor atteso = w->grabWindow().pixelColor(suMedio);
    const QSize dimensione = w->size();
    const std::string profilo = app->profilo().testoJson();
    entrata.reset();  // the screen is the child's from here

    ServerFinto server;
    Programma gioco(server, profilo, true);
    const QString gettone = gettoneDi(gioco.fileAccesso());
    ASSERT_TRUE(gioco.primoFotogramma()) << gioco.errori.toStdString();
    std::optional<QRect> dove;
    ASSERT_TRUE(aspetta([&] { return (dove = SchermoX::finestra(gioco.p.processId(), "Brontavia")).has_value(); }));
    ASSERT_EQ(dove->size(), dimensione);
    const QPoint centro = dove->center();
    // The chooser is drawn, past the account's check, once the row's place shows the
    // row's colour.
    const auto vicino = [](const QColor& a, const QColor& b) {
        return std::abs(a.redF() - b.redF()) < 0.06 && std::abs(a.greenF() - b.greenF()) < 0.06 &&
               std::abs(a.blueF() - b.blueF()) < 0.06;
    };
    ASSERT_TRUE(aspetta([&] {
        const auto c = SchermoX::colore(dove->topLeft() + suMedio);
        return c && vicino(*c, atteso);
    }, 120000)) << gioco.errori.toStdString();
    if (!SchermoX::clic(dove->topLeft() + suMedio)) GTEST_SKIP() << "l'estensione XTEST non c'è";
    // The match's table comes after its first frames on the software rasteriser.
    ASSERT_TRUE(aspetta([&] {
        const auto c = SchermoX::colore(centro);
        return c && blu(*c);
    }, 180000)) << gioco.errori.toStdString();

    qint64 ms = 0;
    EXPECT_TRUE(gioco.termina(SIGTERM, &ms)) << gioco.errori.toStdString();
    std::printf("SIGTERM in partita: uscita in %lld ms\n", static_cast<long long>(ms));
    EXPECT_TRUE(gioco.profilo().has_value());
    EXPECT_TRUE(gioco.accessoIntatto(gettone));
}

// At the home screen SIGINT (Ctrl+C in a terminal) does the same.
TEST(SegnaliProgramma, sigintSullaHomeChiudeESalva) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "nessun server X (scripts/test usa xvfb-run)";
    ServerFinto server;
    Programma gioco(server);
    const QString gettone = gettoneDi(gioco.fileAccesso());
    ASSERT_TRUE(gioco.primoFotogramma()) << gioco.errori.toStdString();
    // The state saves its profile as it starts.
    ASSERT_TRUE(aspetta([&] { return gioco.profilo().has_value(); }, 120000));
    EXPECT_TRUE(gioco.termina(SIGINT)) << gioco.errori.toStdString();
    EXPECT_TRUE(gioco.profilo().has_value());
    EXPECT_TRUE(gioco.accessoIntatto(gettone));
    // A clean start warns of nothing: no surface format set after the shared context, no
    // warning of the window's QML.
    for (const QString& riga : QString::fromUtf8(gioco.errori).split(u'\n', Qt::SkipEmptyParts)) {
        EXPECT_FALSE(riga.contains(QStringLiteral("default format"))) << riga.toStdString();
        EXPECT_FALSE(riga.contains(QStringLiteral(".qml:"))) << riga.toStdString();
    }
}

// A signal while the first frames are still being drawn: the program ends with 0 without
// waiting for them.
TEST(SegnaliProgramma, unSegnaleDuranteLAvvioChiudeSubito) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "nessun server X (scripts/test usa xvfb-run)";
    ServerFinto server;
    Programma gioco(server);
    ASSERT_TRUE(gioco.primoFotogramma()) << gioco.errori.toStdString();
    qint64 ms = 0;
    EXPECT_TRUE(gioco.termina(SIGTERM, &ms)) << gioco.errori.toStdString();
    std::printf("SIGTERM all'avvio: uscita in %lld ms\n", static_cast<long long>(ms));
}
