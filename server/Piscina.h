#pragma once
// A bounded pool of database connections shared by the request threads: a free one is
// taken, else a new one opened while fewer than the most are open, else the caller waits.
// A connection that reports itself broken is dropped when handed back; the next caller
// opens a new one.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

template <class C>
class Piscina {
public:
    /// Opens the first connection at once, so that a wrong address fails at start.
    Piscina(std::string indirizzo, int massimo) : indirizzo_(std::move(indirizzo)), massimo_(massimo) {
        libere_.push_back(std::make_unique<C>(indirizzo_));
        aperte_ = 1;
    }

    /// Runs `f` on a connection of the pool, then hands it back.
    void conPresa(const std::function<void(C&)>& f) {
        std::unique_ptr<C> c;
        {
            std::unique_lock l(m_);
            cv_.wait(l, [&] { return !libere_.empty() || aperte_ < massimo_; });
            if (!libere_.empty()) {
                c = std::move(libere_.back());
                libere_.pop_back();
            } else {
                ++aperte_;
            }
        }
        if (!c) {
            try {
                c = std::make_unique<C>(indirizzo_);
            } catch (...) {
                rendi(nullptr);
                throw;
            }
        }
        struct Rendi {
            Piscina* p;
            std::unique_ptr<C>& c;
            ~Rendi() { p->rendi(std::move(c)); }
        } restituzione{this, c};
        f(*c);
    }

private:
    void rendi(std::unique_ptr<C> c) {
        std::lock_guard l(m_);
        if (c && c->sana()) libere_.push_back(std::move(c));
        else --aperte_;
        cv_.notify_one();
    }

    std::string indirizzo_;
    int massimo_;
    int aperte_ = 0;
    std::mutex m_;
    std::condition_variable cv_;
    std::vector<std::unique_ptr<C>> libere_;
};
