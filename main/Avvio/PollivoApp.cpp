#include "PollivoApp.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQuick3D>
#include <QQuickGraphicsConfiguration>
#include <QStyleHints>
#include <QSurfaceFormat>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "AdattatoreScena.h"
#include "Comandi.h"
#include "PrimoFotogramma.h"
#include "Risparmio.h"
#include "VTAggiornamento.h"

Q_IMPORT_QML_PLUGIN(Brontavia_ScenaPlugin)
Q_IMPORT_QML_PLUGIN(Brontavia_VistaGiocoPlugin)
Q_IMPORT_QML_PLUGIN(Brontavia_InterfacciaPlugin)
Q_IMPORT_QML_PLUGIN(Brontavia_SchermiPlugin)
Q_IMPORT_QML_PLUGIN(Brontavia_AccessoPlugin)
Q_IMPORT_QML_PLUGIN(Brontavia_AggiornamentiPlugin)
Q_IMPORT_QML_PLUGIN(Brontavia_SiglaPlugin)
Q_IMPORT_QML_PLUGIN(Brontavia_AvvioPlugin)

namespace {
// Frames the content shows before a close waits for the frame being drawn.
constexpr int fotogrammiAvvio = 3;
}  // namespace

void PollivoApp::formatoPrimaDellApplicazione() {
    // What the 3D views need: depth, stencil and a core profile (the driver gives its
    // newest at or above 3.3). Qt Quick 3D's own choice needs a running application to
    // probe with, and by then the shared context exists.
    QSurfaceFormat f;
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setVersion(3, 3);
    f.setProfile(QSurfaceFormat::CoreProfile);
    f.setDepthBufferSize(24);
    f.setStencilBufferSize(8);
    QSurfaceFormat::setDefaultFormat(f);
}

void PollivoApp::preparaGrafica() {
    // A shared context already made with the format set before the application keeps it:
    // another format now would not share with it. Without one (or when the driver could
    // not make it) Qt Quick 3D's own choice holds.
    if (const QOpenGLContext* comune = QOpenGLContext::globalShareContext(); comune && comune->isValid()) return;
    QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat());
}

PollivoApp::PollivoApp(std::function<Applicazione::Parti()> parti, QObject* parent, VTAggiornamento* aggiornamento)
    : QObject(parent), m_parti(std::move(parti)),
      m_aggiornamento(aggiornamento ? aggiornamento : &VTAggiornamento::shared()) {
    m_comandi = new Comandi(*m_aggiornamento, {}, this);
    connect(m_comandi, &Comandi::uscita, this, &PollivoApp::chiudi);
    connect(m_comandi, &Comandi::primoPiano, this, [this] {
        if (!m_finestra) return;
        if (m_finestra->visibility() == QWindow::Minimized) m_finestra->showNormal();
        m_finestra->raise();
        m_finestra->requestActivate();
    });
    // Only whether the two variables are there counts, not what they hold.
    if (avviaAggiornamenti(qEnvironmentVariableIsSet("PV_PROVA"), qEnvironmentVariableIsSet("PV_AGGIORNAMENTI")))
        m_aggiornamento->avvia();
}

PollivoApp::~PollivoApp() {
    // Taking the window down is no close by the player.
    if (m_finestra) m_finestra->removeEventFilter(this);
    m_motore.reset();
}

bool PollivoApp::apri() {
    // On a software rasteriser each blink of a text cursor costs the whole window's frame:
    // there the cursor stays lit, and a screen at rest draws nothing.
    if (Risparmio::condiviso()->attivo()) QGuiApplication::styleHints()->setCursorFlashTime(0);
    m_motore = std::make_unique<QQmlApplicationEngine>();
    m_motore->setInitialProperties({{QStringLiteral("aggiornamento"), QVariant::fromValue<QObject*>(m_aggiornamento)},
                                    {QStringLiteral("comandi"), QVariant::fromValue<QObject*>(m_comandi)}});
    m_motore->load(QUrl(QStringLiteral("qrc:/qt-project.org/imports/Brontavia/Avvio/Finestra.qml")));
    const auto radici = m_motore->rootObjects();
    m_finestra = radici.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(radici.first());
    if (!m_finestra) {
        std::fprintf(stderr, "Brontavia: la finestra non si può aprire.\n");
        return false;
    }
    // The table may be drawn straight onto the window under the screens (a software
    // rasteriser does so); without a depth test of their own the screens' controls always
    // lie over it, instead of under whatever of the table (the cue) stands nearer the
    // camera. Set before the window's first frame, which the events bring.
    QQuickGraphicsConfiguration grafica = m_finestra->graphicsConfiguration();
    grafica.setDepthBufferFor2D(false);
    m_finestra->setGraphicsConfiguration(grafica);
    m_finestra->installEventFilter(this);
    // The root view comes with the state, or after the intro when one plays.
    connect(m_finestra, SIGNAL(contenutoGuasto()), this, SLOT(contenutoGuasto()));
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
    if (m_guasto) return;
    auto visti = std::make_shared<int>(0);
    auto legame = std::make_shared<QMetaObject::Connection>();
    *legame = connect(
        m_finestra, &QQuickWindow::frameSwapped, this,
        [this, visti, legame] {
            if (++*visti == 1) contenutoVisibile();
            if (*visti < fotogrammiAvvio) return;
            m_avviata = true;
            disconnect(*legame);
        },
        Qt::QueuedConnection);
}

void PollivoApp::contenutoGuasto() {
    if (m_guasto) return;
    m_guasto = true;
    std::fprintf(stderr, "Brontavia: il contenuto della finestra non si può costruire.\n");
    QCoreApplication::exit(1);
}

void PollivoApp::contenutoVisibile() {
    // The measuring tools time the scenarios from here.
    if (std::getenv("PV_TEMPI")) {
        std::fprintf(stderr, "CONTENUTO %.3f\n", PrimoFotogramma::secondiDallAvvio());
        std::fflush(stderr);
    }
    if (qEnvironmentVariableIsSet("PV_PROVA")) avviaProva(qEnvironmentVariable("PV_PROVA"));
}

void PollivoApp::avviaProva(const QString& nome) {
    if (m_prova && m_app) m_prova(nome, *m_app);
}

void PollivoApp::chiudi() {
    if (!m_finestra) {
        QCoreApplication::quit();
        return;
    }
    m_finestra->close();
}

bool PollivoApp::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == m_finestra && evento->type() == QEvent::Close && !m_avviata) {
        // Hiding the window now would wait for the frame the software rasteriser is still
        // drawing, many seconds on a slow machine. Nothing is left to save: the profile,
        // the sign-in and the preferences are written whenever they change.
        std::fflush(nullptr);
        ::_exit(0);
    }
    return QObject::eventFilter(oggetto, evento);
}
