#pragma once
// The clock the match screens draw: the shot clock of a human turn, or the clock of
// the whole time-attack run. It holds no time of its own; the match controller feeds
// it the seconds left every frame and it publishes only visible changes.
#include <QObject>

class Orologio : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool attivo READ attivo WRITE setAttivo NOTIFY attivoChanged)
    Q_PROPERTY(double frazione READ frazione NOTIFY frazioneChanged)
    Q_PROPERTY(int secondi READ secondi NOTIFY secondiChanged)

public:
    explicit Orologio(QObject* parent = nullptr);

    /// The clock runs and is shown.
    bool attivo() const { return m_attivo; }
    void setAttivo(bool v);
    /// Fraction of the total still left, 0 to 1.
    double frazione() const { return m_frazione; }
    /// Whole seconds left: the ceiling of the seconds left.
    int secondi() const { return m_secondi; }

    /// Shows `restante` seconds left out of `totale`. The fraction moves only by more
    /// than 0.003 or to exactly 0; the seconds only when the whole second changes. A
    /// remainder that is not a number shows 0; one beyond the integer range is held at
    /// its edge.
    Q_INVOKABLE void mostra(double restante, double totale);

signals:
    void attivoChanged();
    void frazioneChanged();
    void secondiChanged();

private:
    bool m_attivo = false;
    double m_frazione = 1.0;
    int m_secondi = 0;
};
