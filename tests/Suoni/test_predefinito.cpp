// The engine as the game makes it: OpenAL's default device (the silent null output
// here) and the Qt event loop's timers.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <thread>

#include "OrologioQt.h"
#include "Suoni.h"

namespace {

QCoreApplication& applicazione() {
    static int argc = 1;
    static char nome[] = "test_suoni";
    static char* argv[] = {nome, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Runs the event loop until `fatto` or 20 s.
template <typename F>
bool aspetta(F fatto) {
    QElapsedTimer t;
    t.start();
    while (!fatto() && t.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return fatto();
}

}  // namespace

TEST(Predefinito, siAvviaSullUscitaNullaESuona) {
    applicazione();
    Suoni s;
    EXPECT_EQ(Suoni::condiviso(), &s);
    ASSERT_TRUE(aspetta([&] { return s.motorePronto(); }));
    EXPECT_TRUE(s.attivi());
    s.setMusicaAttiva(true);
    s.suona(Rumore{TipoRumore::buca, 1, {}});  // and "rotola" 0.35 s later, on a Qt timer
    Suoni::tasto(Suoni::Tasto::avanti);
    s.fine(true);
    QElapsedTimer t;
    t.start();
    aspetta([&] { return t.elapsed() > 1500; });
}

TEST(Predefinito, timerQtAnnullabili) {
    applicazione();
    audio::OrologioQt o;
    std::vector<int> fatti;
    const double prima = o.ora();  // before the 20 ms timer starts: a busy machine can only add to it
    o.dopo(0.02, [&] { fatti.push_back(2); });
    const auto annullato = o.dopo(0.01, [&] { fatti.push_back(1); });
    o.dopo(0.0, [&] { fatti.push_back(0); });
    o.annulla(annullato);
    o.annulla(12345);
    std::thread([&] { o.sulPrincipale([&] { fatti.push_back(9); }); }).join();
    ASSERT_TRUE(aspetta([&] { return fatti.size() == 3; }));
    // The cancelled one never ran; the timers ran in their order; the hand-off arrived.
    EXPECT_EQ(std::count(fatti.begin(), fatti.end(), 9), 1);
    std::erase(fatti, 9);
    EXPECT_EQ(fatti, (std::vector<int>{0, 2}));
    EXPECT_GE(o.ora() - prima, 0.015);
}
