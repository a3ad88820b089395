#pragma once
// What the window tests share: waiting on a condition or for frames while the events run,
// finding the items a window draws by their names, a person's click on one, pictures of
// the window, and the main of a test program with its one application.
//
// Every wait runs the events until its condition holds and gives up at a deadline; none
// sleeps. The deadlines are generous: a loaded machine draws slowly on a software
// rasteriser, and a deadline only ever ends a wait that has already failed.
#include <QColor>
#include <QCoreApplication>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

/// The deadline of a wait that names none, in milliseconds.
inline constexpr int attesaMassima = 60000;

/// Runs the events until `condizione` holds or `ms` milliseconds have passed; whether it
/// holds. A condition already true returns at once, without running any event.
bool aspetta(const std::function<bool()>& condizione, int ms = attesaMassima);

/// Runs the events for `ms` milliseconds: for what has no condition to wait on, such as
/// an animation let run before a picture.
void pausa(int ms);

/// Waits for `n` more frames of `w` on screen, asking the window for them as it goes;
/// false when they have not come within `ms` milliseconds.
bool fotogrammi(QQuickWindow* w, int n, int ms = attesaMassima);

/// Every item under `radice` (not `radice` itself) by the visual tree, depth first, each
/// before its children: a Repeater's rows and a popup's items have no object parent to
/// find them by. Empty for a null `radice`.
QList<QQuickItem*> discendenti(QQuickItem* radice);

/// The first visible item named `nome` under `radice`, in the order of `discendenti`;
/// null when there is none or `radice` is null.
QQuickItem* perNome(QQuickItem* radice, const QString& nome);
inline QQuickItem* perNome(QQuickItem* radice, const char* nome) { return perNome(radice, QString::fromLatin1(nome)); }

/// The first item named `nome`, `radice` itself or under it, shown or hidden; null when
/// there is none.
QQuickItem* conNome(QQuickItem* radice, const QString& nome);

/// Really on screen: the item and every item above it visible and not fully transparent.
bool davveroVisibile(const QQuickItem* i);

/// The middle of `i` in its window's coordinates.
QPoint centro(const QQuickItem* i);

/// A person's click with the left button on the middle of `i` in `w`; false (and no
/// click) when `i` is null.
bool clicca(QQuickWindow* w, const QQuickItem* i);

/// Writes what `w` shows now to the picture `percorso`; whether it was written.
bool scatta(QQuickWindow* w, const QString& percorso);

/// One QML engine and one window for every case of a program: each new engine and each
/// first frame on a software rasteriser cost seconds. A fixture mixes it in, opens them in
/// its SetUpTestSuite and ends them in its TearDownTestSuite.
class FinestraUnica {
protected:
    /// Makes the engine and shows the window, `misura` points large on `fondo` (the
    /// window's own ground when invalid) and asked to take the keyboard; a failure when
    /// it does not come on screen.
    static void apriFinestra(QSize misura, QColor fondo = QColor());
    /// Ends the window, then the engine.
    static void chiudiFinestra();

    static inline QQmlEngine* motore = nullptr;
    static inline QQuickWindow* finestra = nullptr;
};

#ifdef CARTELLA_FOTO
/// The picture `nome` of a program that keeps its pictures (`CARTELLA_FOTO`), in the folder
/// it runs from: its own build folder.
inline QString foto(const QString& nome) {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/%1.png").arg(nome);
}
#endif

/// How a test program starts its one application, told step by step:
/// `eseguiProve(argc, argv, ProgrammaProve().fuso("Europe/Rome").pronta(Stile::caricaCaratteri))`.
struct ProgrammaProve {
    /// Not a program of windows. A program of windows runs on the offscreen platform when
    /// there is no X server (no DISPLAY), whatever QT_QPA_PLATFORM says, and its window
    /// cases skip; any other program takes the offscreen platform only when
    /// QT_QPA_PLATFORM names none.
    ProgrammaProve& senzaFinestre() {
        finestre = false;
        return *this;
    }
    /// The time zone of the local days (TZ).
    ProgrammaProve& fuso(const char* nome) {
        fusoOrario = nome;
        return *this;
    }
    /// What runs before the application is made (variables read at its start).
    ProgrammaProve& prima(std::function<void()> f) {
        primaDellApplicazione = std::move(f);
        return *this;
    }
    /// What runs once the application exists, before the first case (fonts, surface
    /// format).
    ProgrammaProve& pronta(std::function<void()> f) {
        conApplicazione = std::move(f);
        return *this;
    }

    bool finestre = true;
    const char* fusoOrario = nullptr;
    std::function<void()> primaDellApplicazione;
    std::function<void()> conApplicazione;
};

/// The whole of a test program's main: Google Test takes its options, listing the cases
/// makes no application, and every case runs in one QGuiApplication. Sound goes to
/// OpenAL's silent output unless ALSOFT_DRIVERS says otherwise.
int eseguiProve(int argc, char** argv, const ProgrammaProve& programma = ProgrammaProve());
