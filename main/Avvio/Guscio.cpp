/*
 * Plays matches one after another in a single window: the constructor builds the controller,
 * `apri` loads the window and starts the first match, and each end starts a timer for the next.
 */
#include "Guscio.h"

#include <QQuick3D>
#include <QSurfaceFormat>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

#include "AdattatoreScena.h"
#include "AdattatoreSuoni.h"
#include "VistaTavolo.h"

// A statically linked QML plugin must be imported by name, or the engine cannot load its module.
Q_IMPORT_QML_PLUGIN(Brontavia_ScenaPlugin)
Q_IMPORT_QML_PLUGIN(Brontavia_VistaGiocoPlugin)
Q_IMPORT_QML_PLUGIN(Brontavia_AvvioPlugin)

void Guscio::preparaGrafica() { QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat()); }

Guscio::Guscio(Impostazioni modello, QObject* parent) : QObject(parent), m_modello(std::move(modello)) {
    auto suoni = std::make_unique<Suoni>();
    // This window is the match screen: the music steps back and the hall may murmur.
    suoni->setInPartita(true);
    m_gioco = std::make_unique<Gioco>(std::make_unique<AdattatoreScena>(),
                                      std::make_unique<AdattatoreSuoni>(std::move(suoni)));
    m_gioco->impostaAllaFine([this](int vincitore, const Partita&) {
        emit partitaFinita(vincitore);
        // With this object as context, a pending start is dropped if the shell is destroyed during
        // the pause.
        QTimer::singleShot(m_pausa, this, &Guscio::nuovaPartita);
    });
}

Guscio::~Guscio() {
    // The window goes first: its views read the controller's scene to the end.
    m_motore.reset();
}

bool Guscio::apri() {
    m_motore = std::make_unique<QQmlApplicationEngine>();
    // Set before `load`, since the root object receives these values as it is created.
    m_motore->setInitialProperties({{QStringLiteral("gioco"), QVariant::fromValue<QObject*>(m_gioco.get())}});
    m_motore->load(QUrl(QStringLiteral("qrc:/qt-project.org/imports/Brontavia/Avvio/FinestraGuscio.qml")));
    const auto radici = m_motore->rootObjects();
    // A failed load leaves no root object, and a root that is not a window casts to null: both end
    // in the error below.
    m_finestra = radici.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(radici.first());
    if (!m_finestra) {
        std::fprintf(stderr, "Brontavia: la finestra non si può aprire.\n");
        return false;
    }
    nuovaPartita();
    return true;
}

VistaTavolo* Guscio::tavolo() const {
    return m_finestra ? m_finestra->findChild<VistaTavolo*>() : nullptr;
}

void Guscio::nuovaPartita() {
    // The seed changes in a copy, leaving the model as it was given.
    Impostazioni i = m_modello;
    i.seme = semeDiSistema();
    ++m_partite;
    m_gioco->nuovaPartita(std::move(i));
}
