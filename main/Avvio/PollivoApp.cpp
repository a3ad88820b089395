#include "PollivoApp.h"

#include <QQuick3D>
#include <QSurfaceFormat>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

#include "AdattatoreScena.h"

Q_IMPORT_QML_PLUGIN(Brontavia_ScenaPlugin)
Q_IMPORT_QML_PLUGIN(Brontavia_VistaGiocoPlugin)
Q_IMPORT_QML_PLUGIN(Brontavia_InterfacciaPlugin)
Q_IMPORT_QML_PLUGIN(Brontavia_AvvioPlugin)

void PollivoApp::preparaGrafica() { QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat()); }

PollivoApp::PollivoApp(std::function<Applicazione::Parti()> parti, QObject* parent)
    : QObject(parent), m_parti(std::move(parti)) {}

PollivoApp::~PollivoApp() { m_motore.reset(); }

bool PollivoApp::apri() {
    Applicazione::Parti parti = m_parti ? m_parti() : Applicazione::Parti{};
    if (!parti.scena) parti.scena = std::make_unique<AdattatoreScena>();
    m_app = std::make_unique<Applicazione>(std::move(parti));

    m_motore = std::make_unique<QQmlApplicationEngine>();
    m_motore->setInitialProperties({{QStringLiteral("app"), QVariant::fromValue<QObject*>(m_app.get())}});
    m_motore->load(QUrl(QStringLiteral("qrc:/qt-project.org/imports/Brontavia/Avvio/Finestra.qml")));
    const auto radici = m_motore->rootObjects();
    m_finestra = radici.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(radici.first());
    if (!m_finestra) {
        std::fprintf(stderr, "Brontavia: la finestra non si può aprire.\n");
        return false;
    }
    return true;
}
