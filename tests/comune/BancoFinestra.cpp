#include "BancoFinestra.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtTest/QTest>
#include <ctime>

#include <gtest/gtest.h>

namespace {

// How often a wait looks at its condition when no event comes.
constexpr int passo = 5;

// Runs the events once, waiting for one when none is pending; `sveglia` wakes the wait
// after `passo` milliseconds at the latest, so a condition that changes without an event
// (another thread's flag) is still seen soon.
void unGiro() { QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents); }

// The frames a window presents, counted on the receiver itself: when it goes, the counts
// still queued from the render thread go with it instead of landing on a count that no
// longer exists.
class Contatore : public QObject {
public:
    int visti = 0;
};

}  // namespace

bool aspetta(const std::function<bool()>& condizione, int ms) {
    if (condizione()) return true;
    const QDeadlineTimer limite(ms);
    QTimer sveglia;
    sveglia.start(passo);
    do {
        unGiro();
        if (condizione()) return true;
    } while (!limite.hasExpired());
    return condizione();
}

void pausa(int ms) {
    const QDeadlineTimer limite(ms);
    QTimer sveglia;
    sveglia.start(passo);
    while (!limite.hasExpired()) unGiro();
}

bool fotogrammi(QQuickWindow* w, int n, int ms) {
    if (!w) return false;
    Contatore conta;
    QObject::connect(w, &QQuickWindow::frameSwapped, &conta, [c = &conta] { ++c->visti; }, Qt::QueuedConnection);
    return aspetta([&] {
        if (conta.visti < n) w->update();
        return conta.visti >= n;
    }, ms);
}

QList<QQuickItem*> discendenti(QQuickItem* radice) {
    QList<QQuickItem*> tutti;
    if (!radice) return tutti;
    const std::function<void(QQuickItem*)> giu = [&](QQuickItem* i) {
        for (QQuickItem* c : i->childItems()) {
            tutti << c;
            giu(c);
        }
    };
    giu(radice);
    return tutti;
}

QQuickItem* perNome(QQuickItem* radice, const QString& nome) {
    for (QQuickItem* c : discendenti(radice))
        if (c->objectName() == nome && c->isVisible()) return c;
    return nullptr;
}

QQuickItem* conNome(QQuickItem* radice, const QString& nome) {
    if (!radice) return nullptr;
    if (radice->objectName() == nome) return radice;
    for (QQuickItem* c : discendenti(radice))
        if (c->objectName() == nome) return c;
    return nullptr;
}

bool davveroVisibile(const QQuickItem* i) {
    if (!i) return false;
    for (const QQuickItem* p = i; p; p = p->parentItem())
        if (!p->isVisible() || p->opacity() <= 0) return false;
    return true;
}

QPoint centro(const QQuickItem* i) { return i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint(); }

bool clicca(QQuickWindow* w, const QQuickItem* i) {
    if (!w || !i) return false;
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, centro(i));
    return true;
}

bool scatta(QQuickWindow* w, const QString& percorso) { return w && w->grabWindow().save(percorso); }

void FinestraUnica::apriFinestra(QSize misura, QColor fondo) {
    motore = new QQmlEngine;
    finestra = new QQuickWindow;
    if (fondo.isValid()) finestra->setColor(fondo);
    finestra->resize(misura);
    finestra->show();
    finestra->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra, 30000));
}

void FinestraUnica::chiudiFinestra() {
    delete finestra;
    finestra = nullptr;
    delete motore;
    motore = nullptr;
}

int eseguiProve(int argc, char** argv, const ProgrammaProve& programma) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    if (programma.finestre ? qEnvironmentVariableIsEmpty("DISPLAY") : qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ALSOFT_DRIVERS")) qputenv("ALSOFT_DRIVERS", "null");
    if (programma.fusoOrario) {
        qputenv("TZ", programma.fusoOrario);
        tzset();
    }
    if (programma.primaDellApplicazione) programma.primaDellApplicazione();
    QGuiApplication app(argc, argv);
    if (programma.conApplicazione) programma.conApplicazione();
    return RUN_ALL_TESTS();
}
