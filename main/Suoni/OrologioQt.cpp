/*
 * Runs delayed and handed-over actions on the event loop of the thread contesto_ belongs to. A
 * waiting action is a QTimer filed in attese_ under its id until it fires, is cancelled or the
 * clock is destroyed.
 */
#include "OrologioQt.h"

#include <QMetaObject>
#include <QTimer>
#include <chrono>
#include <cmath>

namespace audio {

OrologioQt::OrologioQt() = default;

OrologioQt::~OrologioQt() {
    for (auto& [id, t] : attese_) delete t;
}

double OrologioQt::ora() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

uint64_t OrologioQt::dopo(double secondi, std::function<void()> azione) {
    const uint64_t id = ++ultimo_;
    auto* t = new QTimer(&contesto_);
    t->setSingleShot(true);
    t->setTimerType(Qt::PreciseTimer);
    QObject::connect(t, &QTimer::timeout, &contesto_, [this, id, azione = std::move(azione)] {
        auto it = attese_.find(id);
        if (it == attese_.end()) return;
        // The entry goes before the action runs, so the action may itself call dopo or annulla.
        // Deletion is deferred because the timer is still emitting its signal.
        it->second->deleteLater();
        attese_.erase(it);
        azione();
    });
    attese_[id] = t;
    // Negative delays become 0, and 0.0204 s rounds to 20 ms.
    t->start(static_cast<int>(std::lround(std::max(0.0, secondi) * 1000)));
    return id;
}

void OrologioQt::annulla(uint64_t attesa) {
    auto it = attese_.find(attesa);
    if (it == attese_.end()) return;
    it->second->stop();
    it->second->deleteLater();
    attese_.erase(it);
}

void OrologioQt::sulPrincipale(std::function<void()> azione) {
    QMetaObject::invokeMethod(&contesto_, std::move(azione), Qt::QueuedConnection);
}

}  // namespace audio
