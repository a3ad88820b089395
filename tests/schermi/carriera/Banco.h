#pragma once
// Shared ground of the career screens' window tests: a real application state (engine,
// economy, sound engine on OpenAL's silent output, account service off) with its
// preferences in a folder of the test's own, a clock that stands still until moved, and
// one real window with a QML engine for every case of the program.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Applicazione.h"
#include "Preferenze.h"
#include "ScenaGioco.h"
#include "Suoni.h"

inline bool aspetta(const std::function<bool()>& condizione, int ms = 20000) {
    QDeadlineTimer limite(ms);
    while (!condizione()) {
        if (limite.hasExpired()) return condizione();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

class BancoCarriera : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) return;
        motore = new QQmlEngine;
        finestra = new QQuickWindow;
        finestra->resize(1240, 760);
        finestra->setColor(QColor(20, 24, 30));
        finestra->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra, 30000));
    }
    static void TearDownTestSuite() {
        delete finestra;
        delete motore;
        finestra = nullptr;
        motore = nullptr;
    }
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "nessun server X (scripts/test usa xvfb-run)";
        for (const char* v : {"PV_PROVA", "PV_VAI", "PV_ACCOUNT"}) qunsetenv(v);
        ASSERT_TRUE(cartella.isValid());
    }
    void TearDown() override {
        togli();
        if (app) {
            aspetta([&] { return app->suoni().motorePronto(); }, 3000);
            app.reset();
        }
    }
    /// A new application state on `profilo`.
    Applicazione& avvia(const Profilo& profilo = Profilo()) {
        togli();
        app.reset();
        PreferenzeQt(cartella.filePath(QStringLiteral("preferenze.ini")))
            .scrivi(Applicazione::chiave, QByteArray::fromStdString(profilo.testoJson()));
        Applicazione::Parti parti;
        parti.scena = std::make_unique<ScenaMuta>();
        parti.preferenze = std::make_unique<PreferenzeQt>(cartella.filePath(QStringLiteral("preferenze.ini")));
        Account::Opzioni o;
        o.attivo = false;
        parti.account = o;
        parti.ora = [this] { return adesso; };
        parti.seme = 42;
        parti.scala = 0.001;
        parti.ascolto = [this](const std::string& nome, double volume) { suonati.push_back({nome, volume}); };
        app = std::make_unique<Applicazione>(std::move(parti));
        return *app;
    }
    void togli() {
        delete scena;
        scena = nullptr;
        delete contesto;
        contesto = nullptr;
    }
    /// Shows `corpo` (QML of an item, which sees the application state as `stato`) filling the window.
    QQuickItem* metti(const QByteArray& corpo) {
        togli();
        contesto = new QQmlContext(motore->rootContext());
        contesto->setContextProperty(QStringLiteral("stato"), app.get());
        QQmlComponent c(motore);
        c.setData("import QtQuick\nimport Brontavia.Interfaccia\nimport Brontavia.Schermi\n" + corpo,
                  QUrl(QStringLiteral("qrc:/prova.qml")));
        scena = qobject_cast<QQuickItem*>(c.create(contesto));
        if (!scena) {
            ADD_FAILURE() << c.errorString().toStdString();
            return nullptr;
        }
        scena->setParentItem(finestra->contentItem());
        if (scena->width() == 0) scena->setSize(finestra->size());
        fotogrammi(2);
        return scena;
    }
    bool fotogrammi(int n) {
        int visti = 0;
        // The frames are counted on a receiver of this call's own: its going takes with it
        // the counts still queued from the render thread, which would otherwise land on a
        // stack that is no longer this call's.
        QObject conta;
        QObject::connect(finestra, &QQuickWindow::frameSwapped, &conta, [&] { ++visti; }, Qt::QueuedConnection);
        return aspetta([&] {
            if (visti < n) finestra->update();
            return visti >= n;
        }, 60000);
    }
    /// The visible item named `nome` under `sotto` (the whole scene when none).
    QQuickItem* trova(const QString& nome, QQuickItem* sotto = nullptr) const {
        QQuickItem* da = sotto ? sotto : scena;
        if (!da) return nullptr;
        std::function<QQuickItem*(QQuickItem*)> giu = [&](QQuickItem* i) -> QQuickItem* {
            for (QQuickItem* c : i->childItems()) {
                if (c->objectName() == nome && c->isVisible()) return c;
                if (QQuickItem* t = giu(c)) return t;
            }
            return nullptr;
        };
        return giu(da);
    }
    bool clicca(QQuickItem* i) {
        if (!i) return false;
        QTest::mouseClick(finestra, Qt::LeftButton, {}, i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint());
        return true;
    }
    QString testo(const QString& nome, QQuickItem* sotto = nullptr) const {
        QQuickItem* i = trova(nome, sotto);
        return i ? i->property("text").toString() : QString();
    }
    void foto(const QString& nome) {
        fotogrammi(3);
        EXPECT_TRUE(finestra->grabWindow().save(QStringLiteral(CARTELLA_FOTO "/%1.png").arg(nome)));
    }
    int quanti(const std::string& nome) const {
        int n = 0;
        for (const auto& s : suonati) n += s.first == nome;
        return n;
    }
    /// Plays the running match to its end as won (or lost) and settles it.
    void finisci(bool vinta) {
        if (vinta)
            app->gioco()->provaVittoria();
        else
            app->gioco()->provaSconfitta();
        aspetta([&] {
            app->gioco()->fotogramma(1.0 / 30);
            return app->resoconto().has_value();
        });
    }

    static inline QQmlEngine* motore = nullptr;
    static inline QQuickWindow* finestra = nullptr;
    QQmlContext* contesto = nullptr;
    QQuickItem* scena = nullptr;
    QTemporaryDir cartella;
    std::unique_ptr<Applicazione> app;
    Data adesso = Data::daUnix(1767567600.0 + 10 * 172800.0 + 3600);
    std::vector<std::pair<std::string, double>> suonati;
};

/// A profile whose first `vinti` levels have one star each.
inline Profilo conVinti(int64_t vinti, int64_t monete = 300) {
    Profilo p;
    for (int64_t i = 0; i < vinti; ++i) p.stelle[static_cast<size_t>(i)] = 1;
    p.monete = monete;
    return p;
}
