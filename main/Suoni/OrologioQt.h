#pragma once
// The engine's clock on the Qt event loop: a monotonic clock, single-shot timers on
// the main thread and a queued hand-off from other threads.
#include <QObject>
#include <map>

#include "Uscita.h"

class QTimer;

namespace audio {

class OrologioQt : public Orologio {
public:
    /// Must be made on the main thread, whose event loop runs the timers.
    OrologioQt();
    ~OrologioQt() override;
    double ora() override;
    uint64_t dopo(double secondi, std::function<void()> azione) override;
    void annulla(uint64_t attesa) override;
    void sulPrincipale(std::function<void()> azione) override;

private:
    QObject contesto_;
    std::map<uint64_t, QTimer*> attese_;
    uint64_t ultimo_ = 0;
};

}  // namespace audio
