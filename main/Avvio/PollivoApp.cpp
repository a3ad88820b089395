#include "PollivoApp.h"

#include <QCoreApplication>
#include <QQuick3D>
#include <QSurfaceFormat>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

#include "AdattatoreScena.h"

Q_IMPORT_QML_PLUGIN(Brontavia_ScenaPlugin)
Q_IMPORT_QML_PLUGIN(Brontavia_VistaGiocoPlugin)
Q_IMPORT_QML_PLUGIN(Brontavia_InterfacciaPlugin)
Q_IMPORT_QML_PLUGIN(Brontavia_SchermiPlugin)
Q_IMPORT_QML_PLUGIN(Brontavia_AvvioPlugin)

void PollivoApp::preparaGrafica() { QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat()); }

PollivoApp::PollivoApp(std::function<Applicazione::Parti()> parti, QObject* parent)
    : QObject(parent), m_parti(std::move(parti)) {}

PollivoApp::~PollivoApp() { m_motore.reset(); }

bool PollivoApp::apri() {
    m_motore = std::make_unique<QQmlApplicationEngine>();
    m_motore->load(QUrl(QStringLiteral("qrc:/qt-project.org/imports/Brontavia/Avvio/Finestra.qml")));
    const auto radici = m_motore->rootObjects();
    m_finestra = radici.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(radici.first());
    if (!m_finestra) {
        std::fprintf(stderr, "Brontavia: la finestra non si può aprire.\n");
        return false;
    }
    // The state builds the table scene and the sound engine, which takes a while: the
    // window shows its first frame before, and the content comes right after it.
    auto fatto = std::make_shared<bool>(false);
    connect(
        m_finestra, &QQuickWindow::frameSwapped, this,
        [this, fatto] {
            if (*fatto) return;
            *fatto = true;
            costruisci();
        },
        Qt::QueuedConnection);
    return true;
}

void PollivoApp::costruisci() {
    Applicazione::Parti parti = m_parti ? m_parti() : Applicazione::Parti{};
    if (!parti.scena) parti.scena = std::make_unique<AdattatoreScena>();
    m_app = std::make_unique<Applicazione>(std::move(parti));
    m_finestra->setProperty("app", QVariant::fromValue<QObject*>(m_app.get()));
    // Content that cannot be built ends the program, as a window that cannot be made does.
    if (!m_finestra->findChild<QObject*>(QStringLiteral("principale"))) {
        std::fprintf(stderr, "Brontavia: il contenuto della finestra non si può costruire.\n");
        QCoreApplication::exit(1);
    }
}
