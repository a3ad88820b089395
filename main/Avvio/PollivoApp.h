#pragma once
// The application entry: starts the self-updater, owns the single application state and
// the one window, whose content is the root view over that state, and answers the menu
// commands. The state is made when the window's content is first built, right after the
// window's first frame, and lives as long as this object.
#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <functional>
#include <memory>

#include "Applicazione.h"
#include "Suoni.h"

class Comandi;
class VTAggiornamento;

class PollivoApp : public QObject {
    Q_OBJECT

public:
    /// The surface format of every context, the one the web view's engine shares
    /// included; call before QtWebEngineQuick::initialize() and the application.
    static void formatoPrimaDellApplicazione();
    /// The surface format of the 3D views; call after the Qt application exists, before
    /// the first window. It leaves the format set before the application when a shared
    /// context was made with it.
    static void preparaGrafica();

    /// Whether the entry starts the self-updater: always, except in a self-test run
    /// (`PV_PROVA` present) that does not also ask for it (`PV_AGGIORNAMENTI` present).
    static bool avviaAggiornamenti(bool prova, bool aggiornamenti) { return !prova || aggiornamenti; }

    /// `parti` makes what the application state is built on (tests put theirs in); the
    /// table scene, when it leaves it empty, is the real one. `aggiornamento` is the
    /// updater the window shows and the menu asks (none: the process's own), started here
    /// unless the environment says otherwise.
    explicit PollivoApp(std::function<Applicazione::Parti()> parti = {}, QObject* parent = nullptr,
                        VTAggiornamento* aggiornamento = nullptr);
    ~PollivoApp() override;

    /// Shows the window; after its first frame, makes the application state and builds
    /// the content on it. False (with the errors on standard error) when the window cannot
    /// be made, for instance a QML module that is not installed.
    bool apri();

    /// Ends the program as the window's close button does. A close during start-up, while
    /// the window's first frames are still being drawn, ends the program at once instead
    /// of waiting for them: the profile and the sign-in are on disk whenever they change.
    void chiudi();

    /// Runs the self-test scenario `nome` (the value of `PV_PROVA`) on the application
    /// state; called when the window's content comes on screen.
    void avviaProva(const QString& nome);
    /// What runs a self-test scenario; none: no scenario runs.
    void impostaProva(std::function<void(const QString&, Applicazione&)> prova) { m_prova = std::move(prova); }

    /// The application state, once the window has shown its first frame.
    Applicazione* app() const { return m_app.get(); }
    QQuickWindow* finestra() const { return m_finestra; }
    Comandi* comandi() const { return m_comandi; }
    VTAggiornamento& aggiornamento() const { return *m_aggiornamento; }
    /// The window's content has shown its frames: from here a close waits for the frame
    /// being drawn, as any close does.
    bool avviata() const { return m_avviata; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci();
    /// The window's content could not be made: the program ends, as it does for a window
    /// that cannot be made.
    Q_SLOT void contenutoGuasto();
    void contenutoVisibile();

    std::function<Applicazione::Parti()> m_parti;
    VTAggiornamento* m_aggiornamento = nullptr;
    Comandi* m_comandi = nullptr;
    std::function<void(const QString&, Applicazione&)> m_prova;
    bool m_avviata = false;
    bool m_guasto = false;
    // The window goes before the state whose fields and scene it shows.
    std::unique_ptr<Applicazione> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_motore;
    QPointer<QQuickWindow> m_finestra;
};
