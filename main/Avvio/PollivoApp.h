#pragma once
// The application entry: owns the single application state and the one window, whose
// content is the root view over that state. The state is made when the window's content
// is first built, right after the window's first frame, and lives as long as this object.
#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <functional>
#include <memory>

#include "Applicazione.h"
#include "Suoni.h"

class PollivoApp : public QObject {
public:
    /// The surface format of the 3D views; call after the Qt application exists, before
    /// the first window.
    static void preparaGrafica();

    /// `parti` makes what the application state is built on (tests put theirs in); the
    /// table scene, when it leaves it empty, is the real one.
    explicit PollivoApp(std::function<Applicazione::Parti()> parti = {}, QObject* parent = nullptr);
    ~PollivoApp() override;

    /// Shows the window; after its first frame, makes the application state and builds
    /// the content on it. False (with the errors on standard error) when the window cannot
    /// be made, for instance a QML module that is not installed.
    bool apri();

    /// The application state, once the window has shown its first frame.
    Applicazione* app() const { return m_app.get(); }
    QQuickWindow* finestra() const { return m_finestra; }

private:
    void costruisci();

    std::function<Applicazione::Parti()> m_parti;
    // The window goes before the state whose fields and scene it shows.
    std::unique_ptr<Applicazione> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_motore;
    QPointer<QQuickWindow> m_finestra;
};
