#pragma once
// SIGTERM and SIGINT as a normal quit: the handlers only write the signal's number into a
// socket pair, and its reading end, watched on the main thread, emits `termina`. After the
// first signal the default actions come back, so that a second one still ends a program
// that cannot close.
#include <QObject>

class QSocketNotifier;

class Segnali : public QObject {
    Q_OBJECT
public:
    /// Installs the handlers (one object per process).
    explicit Segnali(QObject* parent = nullptr);
    ~Segnali() override;

signals:
    /// A termination signal arrived (its number).
    void termina(int segnale);

private:
    void leggi();

    QSocketNotifier* m_notificatore = nullptr;
};
