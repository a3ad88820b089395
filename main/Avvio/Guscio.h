#pragma once
// The first-match shell: one window titled "Brontavia" with the table view and a match
// against the computer, the match's message on a plain line above the table, and a new
// match a moment after each one ends, with no application state behind it. The table
// view's window tests open it; the program's own window is PollivoApp's.
#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <memory>

#include "Gioco.h"
#include "Impostazioni.h"

class VistaTavolo;

class Guscio : public QObject {
    Q_OBJECT
public:
    /// The surface format of the 3D views; call after the application exists, before the
    /// first window.
    static void preparaGrafica();

    /// A controller on the real table scene and sound engine (needs a running Qt
    /// application). Every match is played with the settings `modello`, each with a fresh
    /// seed.
    explicit Guscio(Impostazioni modello = {}, QObject* parent = nullptr);
    ~Guscio() override;

    /// Loads the window and starts the first match; false (with the errors on standard
    /// error) when the window cannot be made, for instance a QML module that is not
    /// installed.
    bool apri();

    Gioco& gioco() const { return *m_gioco; }
    QQuickWindow* finestra() const { return m_finestra; }
    /// The table view's input item, once the window is open.
    VistaTavolo* tavolo() const;
    /// Milliseconds between the end of a match and the start of the next (the last
    /// message stays readable meanwhile).
    void impostaPausa(int millisecondi) { m_pausa = millisecondi; }
    /// Matches started so far.
    int partite() const { return m_partite; }

signals:
    /// A match ended (after the celebration, if any), with its winner.
    void partitaFinita(int vincitore);

private:
    void nuovaPartita();

    Impostazioni m_modello;
    int m_pausa = 3000;
    int m_partite = 0;
    // The controller outlives the window that shows its scene.
    std::unique_ptr<Gioco> m_gioco;
    std::unique_ptr<QQmlApplicationEngine> m_motore;
    QPointer<QQuickWindow> m_finestra;
};
