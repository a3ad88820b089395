#pragma once
// The screens' window tests: one real window and one QML engine for every case of the
// program, where each case puts the QML it looks at over a real application state
// (`BancoStato`), which that QML sees as `stato`. Pictures go into the program's own
// folder (`CARTELLA_FOTO`): its build folder.
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest/QTest>

#include "StatoProva.h"

#ifndef CARTELLA_FOTO
#error "the screens' window tests write their pictures into CARTELLA_FOTO"
#endif

class BancoSchermi : public BancoStato, protected FinestraUnica {
protected:
    /// Opens the window of the program's cases, `misura` points large; a program's
    /// fixture calls it from its own SetUpTestSuite. Without an X server nothing opens and
    /// every case skips.
    static void apriFinestra(QSize misura) {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) return;
        FinestraUnica::apriFinestra(misura, QColor(20, 24, 30));
    }
    static void TearDownTestSuite() { chiudiFinestra(); }
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "nessun server X (scripts/test usa xvfb-run)";
        BancoStato::SetUp();
    }
    void TearDown() override {
        togli();
        BancoStato::TearDown();
    }

    /// A new application state on `profilo`; what the window showed goes first.
    Applicazione& avvia(const Profilo& profilo = Profilo()) {
        togli();
        return BancoStato::avvia(profilo);
    }
    /// Takes what the window shows away (before the application state it shows goes).
    void togli() {
        delete scena;
        scena = nullptr;
        delete contesto;
        contesto = nullptr;
    }
    /// Shows `corpo` (QML of an item, which sees the application state as `stato`),
    /// filling the window unless it has a width of its own, and lets it draw.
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
    /// Waits for `n` more frames of the window.
    bool fotogrammi(int n) { return ::fotogrammi(finestra, n); }
    /// The visible item named `nome` under `sotto` (the whole scene when none).
    QQuickItem* trova(const QString& nome, QQuickItem* sotto = nullptr) const { return perNome(sotto ? sotto : scena, nome); }
    /// A person's click on the middle of `i`; false when there is no item.
    bool clicca(QQuickItem* i) { return ::clicca(finestra, i); }
    bool clicca(const QString& nome) { return clicca(trova(nome)); }
    /// The text of the visible item named `nome` under `sotto`; empty when there is none.
    QString testo(const QString& nome, QQuickItem* sotto = nullptr) const {
        QQuickItem* i = trova(nome, sotto);
        return i ? i->property("text").toString() : QString();
    }
    /// The picture `nome` of the window, after `fotogrammiPrimaDellaFoto` more frames.
    void foto(const QString& nome) {
        fotogrammi(fotogrammiPrimaDellaFoto);
        EXPECT_TRUE(scatta(finestra, ::foto(nome)));
    }

    QQmlContext* contesto = nullptr;
    QQuickItem* scena = nullptr;
    int fotogrammiPrimaDellaFoto = 3;
};
