#pragma once
// Shared ground of the career screens' window tests: a real application state (engine,
// economy, sound engine on OpenAL's silent output, account service off) with its
// preferences in a folder of the test's own, a clock that stands still until moved, and
// one real window with a QML engine for every case of the program.
#include "SchermiProva.h"

class BancoCarriera : public BancoSchermi {
protected:
    static void SetUpTestSuite() { apriFinestra(QSize(1240, 760)); }
    BancoCarriera() { adesso = Data::daUnix(1767567600.0 + 10 * 172800.0 + 3600); }

    /// Plays the running match to its end as won (or lost) and settles it.
    void finisci(bool vinta) {
        if (vinta)
            app->gioco()->provaVittoria();
        else
            app->gioco()->provaSconfitta();
        aspetta([&] {
            app->gioco()->fotogramma(1.0 / 30);
            return app->resoconto().has_value();
        });
    }
};

/// A profile whose first `vinti` levels have one star each.
inline Profilo conVinti(int64_t vinti, int64_t monete = 300) {
    Profilo p;
    for (int64_t i = 0; i < vinti; ++i) p.stelle[static_cast<size_t>(i)] = 1;
    p.monete = monete;
    return p;
}
