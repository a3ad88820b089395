#pragma once
// The frames a window swaps onto the screen and the processor time the whole process
// (every thread, the software rasteriser's among them) spends meanwhile: the game's own
// frame counter, read by the measuring tools and printed with PV_TEMPI.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class QQuickWindow;

class ContaFotogrammi : public QObject {
    Q_OBJECT

public:
    /// What happened between two marks.
    struct Tratto {
        int fotogrammi = 0;
        double secondi = 0;     // wall time
        double processore = 0;  // processor seconds of the whole process
        double alSecondo() const { return secondi > 0 ? fotogrammi / secondi : 0; }
        /// Processor cores kept busy on average.
        double nuclei() const { return secondi > 0 ? processore / secondi : 0; }
        double msPerFotogramma() const { return fotogrammi > 0 ? 1000 * processore / fotogrammi : 0; }
    };

    /// Counts from now; the window's frames come from its swap, on whatever thread it
    /// draws.
    explicit ContaFotogrammi(QQuickWindow* finestra, QObject* parent = nullptr);

    /// Frames swapped since this counter was made.
    int totale() const { return m_totale; }
    /// Sets the mark from which `tratto` counts.
    void segna();
    /// Since the last mark (or the counter's making).
    Tratto tratto() const;

    /// Processor seconds the process has used so far, all threads.
    static double processoreUsato();

    /// With PV_TEMPI set, a line "FOTOGRAMMI <seconds since start> <frames> <processor
    /// seconds>" on standard error every period (PV_TEMPI's value in seconds between 0.05
    /// and 10, else one second) with the frames and the processor time of that period,
    /// for as long as the window lives. Nothing otherwise.
    static void stampa(QQuickWindow* finestra);

signals:
    /// Every swapped frame, on the thread that swapped it.
    void fotogramma();

private:
    QPointer<QQuickWindow> m_finestra;
    int m_totale = 0;
    int m_segno = 0;
    double m_processoreSegno = 0;
    QElapsedTimer m_orologio;
};
