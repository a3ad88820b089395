// The tournament cards at the smallest window the game allows and at the design canvas's
// own size: every text of every card, locked or open, is shown whole, inside its card and
// over no other text.
#include <QQuickItem>
#include <QQuickWindow>

#include "Banco.h"

namespace {

class SchedeTornei : public BancoCarriera {};

// The texts shown under `radice`, depth first.
QList<QQuickItem*> testi(QQuickItem* radice) {
    QList<QQuickItem*> tutti;
    for (QQuickItem* c : radice->childItems()) {
        if (!c->isVisible()) continue;
        if (c->inherits("QQuickText") && !c->property("text").toString().isEmpty()) tutti << c;
        tutti << testi(c);
    }
    return tutti;
}

}  // namespace

TEST_F(SchedeTornei, OgniTestoSiLeggeInteroAncheNellaFinestraPiuPiccola) {
    // Level 8: three kinds open (the last of them at exactly its level), two locked.
    Profilo p;
    p.esperienza = Profilo::esperienzaPerLivello(8);
    p.monete = 1000;
    avvia(p);
    app->impostaSchermo(Schermo::tornei);
    const QSize primaMisura = finestra->size();
    struct Ripristino {
        QQuickWindow* w;
        QSize misura;
        ~Ripristino() { w->resize(misura); }
    } ripristino{finestra, primaMisura};

    for (const QSize misura : {QSize(1100, 700), QSize(1240, 776)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(misura.width()).arg(misura.height()).toStdString());
        finestra->resize(misura);
        ASSERT_TRUE(metti("SchermoTornei { app: stato }"));
        int aperte = 0;
        for (const char* id : {"napoli", "firenze", "milano", "venezia", "roma"}) {
            SCOPED_TRACE(id);
            QQuickItem* scheda = trova(QStringLiteral("torneo-%1").arg(QLatin1String(id)));
            ASSERT_TRUE(scheda);
            aperte += trova(QStringLiteral("iscriviti"), scheda) != nullptr;
            const QRectF dentro(0, 0, scheda->width(), scheda->height());
            const QList<QQuickItem*> t = testi(scheda);
            ASSERT_GE(t.size(), 12);
            for (int i = 0; i < t.size(); ++i) {
                const QString s = t[i]->property("text").toString();
                EXPECT_FALSE(t[i]->property("truncated").toBool()) << s.toStdString();
                const QRectF r = t[i]->mapRectToItem(scheda, QRectF(0, 0, t[i]->width(), t[i]->height()));
                EXPECT_TRUE(dentro.contains(r)) << s.toStdString();
                // A hard shadow is the same text again, a little lower.
                for (int j = i + 1; j < t.size(); ++j) {
                    if (t[j]->property("text").toString() == s) continue;
                    EXPECT_FALSE(r.intersects(t[j]->mapRectToItem(scheda, QRectF(0, 0, t[j]->width(), t[j]->height()))))
                        << s.toStdString() << " / " << t[j]->property("text").toString().toStdString();
                }
            }
        }
        EXPECT_EQ(aperte, 3);
        foto(QStringLiteral("tornei-%1x%2").arg(misura.width()).arg(misura.height()));
    }
}
