/*
 * Builds the program's entry over parts made for the test, then waits in three steps: the window
 * opens, it is exposed, and its intro or content appears. A step that fails adds a Google Test
 * failure and returns null, and the local owner destroys the entry on the way out.
 */
#include "EntrataProva.h"

#include <QQuickItem>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "Preferenze.h"

std::unique_ptr<PollivoApp> apriEntrata(const QString& preferenze, std::function<void(Applicazione::Parti&)> altro,
                                        VTAggiornamento* aggiornamento) {
    auto entrata = std::make_unique<PollivoApp>(
        [preferenze, altro = std::move(altro)] {
            Applicazione::Parti p;
            p.preferenze = std::make_unique<PreferenzeQt>(preferenze);
            Account::Opzioni o;
            o.attivo = false;
            p.account = o;
            // Runs last, so `altro` finds the preferences and the switched-off account already in
            // place and may replace them.
            if (altro) altro(p);
            return p;
        },
        nullptr, aggiornamento);
    if (!entrata->apri()) {
        ADD_FAILURE() << "la finestra del gioco non si apre";
        return nullptr;
    }
    if (!QTest::qWaitForWindowExposed(entrata->finestra())) {
        ADD_FAILURE() << "la finestra del gioco non si mostra";
        return nullptr;
    }
    // The state and the content come after the first frame (the content after the intro,
    // when one plays).
    PollivoApp* e = entrata.get();
    if (!aspetta([e] {
            return e->app() && (e->app()->sigla() || e->finestra()->findChild<QQuickItem*>(QStringLiteral("principale")));
        })) {
        ADD_FAILURE() << "la finestra del gioco resta senza contenuto";
        return nullptr;
    }
    return entrata;
}
