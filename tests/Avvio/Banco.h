#pragma once
// What the window's tests share: a self-updater over a scratch install folder, and the
// application's real window over a temporary profile (fixture `Entrata`).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <functional>
#include <memory>

#include "BancoFinestra.h"
#include "EntrataProva.h"
#include "PollivoApp.h"
#include "Preferenze.h"
#include "VTAggiornamento.h"

/// A self-updater over a scratch install folder whose info.json names (or not) the update
/// product; its update list lies at an address where nothing answers.
struct AggiornamentoProva {
    QTemporaryDir cartella;
    std::unique_ptr<QSettings> preferenze;
    std::unique_ptr<VTAggiornamento> ag;

    explicit AggiornamentoProva(bool attivo = true) {
        preferenze = std::make_unique<QSettings>(cartella.filePath(QStringLiteral("vt.ini")), QSettings::IniFormat);
        QDir().mkpath(radice());
        info(attivo);
        Ambiente a;
        a.radice = radice();
        a.cartella = cartella.filePath(QStringLiteral("dati/Aggiornamenti"));
        a.scaricamenti = cartella.filePath(QStringLiteral("Scaricati"));
        a.preferenze = preferenze.get();
        a.variabile = [](const char* n) -> std::optional<QByteArray> {
            // Port 9 of the loopback: nothing listens there, so every check fails at once.
            if (QByteArray(n) == "VT_AGGIORNAMENTI_MANIFEST") return QByteArray("https://127.0.0.1:9/linux.json");
            return std::nullopt;
        };
        a.adesso = [] { return QDateTime::currentDateTimeUtc(); };
        a.versioneGlibc = QStringLiteral("2.36");
        a.chiavePubblica = QByteArray(44, 'A');
        a.dominio = QByteArray("Brontavia elenco aggiorn. v1") + '\0';
        a.dominioBuild = QByteArray("Brontavia manifesto build v1") + '\0';
        a.base = QStringLiteral("https://brontavia.invalid/aggiornamenti");
        a.pid = QCoreApplication::applicationPid();
        a.avviaStaccato = [](const QString&, const QStringList&) -> std::optional<QString> { return QStringLiteral("no"); };
        a.apri = [](const QUrl&) {};
        a.esci = [] {};
        a.sostituibile = [](const QString&) { return false; };
        ag = std::make_unique<VTAggiornamento>(std::move(a));
    }
    QString radice() const { return cartella.filePath(QStringLiteral("opt/Brontavia")); }
    /// Rewrites info.json: with the product the updater is enabled, without it it is not.
    void info(bool attivo) {
        QFile f(radice() + QStringLiteral("/info.json"));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(attivo ? R"({"prodottoAggiornamenti":"brontavia","nome":"Brontavia","versione":"2.4","build":40})"
                       : R"({"nome":"Brontavia","versione":"2.4","build":40})");
    }
};

/// The application's window on the X server of scripts/test (xvfb-run), over a temporary
/// profile, no game server and a scratch updater. Skips without an X server.
struct Entrata : ::testing::Test {
    QTemporaryDir cartella;
    AggiornamentoProva aggiornamento;
    std::unique_ptr<PollivoApp> entrata;
    QQuickWindow* w = nullptr;
    Applicazione* app = nullptr;
    /// The home asked for the daily prize as it first came (a fresh profile is due one).
    bool premioAllAvvio = false;

    /// What the test adds to the application state's parts.
    virtual void parti(Applicazione::Parti&) {}

    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "nessun server X (scripts/test usa xvfb-run)";
        ASSERT_TRUE(cartella.isValid());
        // The player's own preferences stay untouched, and no game server is asked.
        entrata = apriEntrata(
            cartella.filePath(QStringLiteral("preferenze.ini")), [this](Applicazione::Parti& p) { parti(p); },
            aggiornamento.ag.get());
        ASSERT_TRUE(entrata);
        w = entrata->finestra();
        app = entrata->app();
        w->requestActivate();
        // Under an intro the root view is not made yet.
        if (app->sigla()) return;
        // Past start-up, a close is an ordinary one.
        ASSERT_TRUE(aspetta([&] { return entrata->avviata(); }));
        // The daily prize is taken out of the way: the cases ask for it where they want it.
        premioAllAvvio = app->premioGiorno().has_value();
        app->impostaPremioGiorno(std::nullopt);
        ASSERT_TRUE(aspetta([&] { return !elemento("premioGiorno")->property("active").toBool(); }));
        ASSERT_TRUE(fotogrammi(2));
    }
    void TearDown() override { entrata.reset(); }

    /// Waits for `n` more frames on screen (however slowly a loaded machine draws them).
    bool fotogrammi(int n) { return ::fotogrammi(w, n); }
    QQuickItem* elemento(const char* nome) const { return w->findChild<QQuickItem*>(QString::fromLatin1(nome)); }
    /// A visible item named `nome` anywhere in the window, popups included.
    QQuickItem* visibile(const char* nome) const { return perNome(w->contentItem(), QString::fromLatin1(nome)); }
    /// A layer of the root view is present: its condition holds, its window is loaded and
    /// its transition is over.
    bool presente(const char* strato) const {
        auto* s = elemento(strato);
        return s && s->property("voluto").toBool() && s->property("item").value<QObject*>() != nullptr &&
               s->property("fase").toDouble() >= 1;
    }
    /// A person's click on the middle of a visible item named `nome` inside `dentro`
    /// (anywhere in the window when null).
    bool clicca(const char* nome, QQuickItem* dentro = nullptr) {
        return ::clicca(w, perNome(dentro ? dentro : w->contentItem(), nome));
    }
    /// A quick match from the home as a player starts it: eight-ball, then the medium
    /// difficulty. False when a click finds nothing to click on.
    bool giocaVeloce(QQuickItem* dentro = nullptr) {
        if (!clicca("voce8", dentro)) return false;
        QQuickItem* scelta = nullptr;
        if (!aspetta([&] { return (scelta = visibile("difficoltaMedio")) != nullptr; }, 10000)) return false;
        // The chooser's entrance is over before the click.
        return fotogrammi(2) && clicca("difficoltaMedio");
    }
    /// The loaded window of a layer.
    QQuickItem* finestraDi(const char* strato) const {
        auto* s = elemento(strato);
        return s ? s->property("item").value<QQuickItem*>() : nullptr;
    }
};
