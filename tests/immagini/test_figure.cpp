// The event figures: each rule its own symbol, white over its shadow.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>

#include "FigureGioco.h"

TEST(FigureGioco, EachRuleHasItsOwnWhiteSymbolOverAShadow) {
    using R = EventoSpeciale::Regola;
    std::vector<QImage> viste;
    for (const R r : {R::senzaGuida, R::lampo, R::notte9, R::corsa}) {
        EventoSpeciale e;
        e.regola = r;
        const QImage img = FigureGioco::evento(e);
        const auto nome = std::string(regola::raw(r));
        if (const QByteArray cartella = qgetenv("BRONTAVIA_FOTO"); !cartella.isEmpty())
            img.save(QDir(QString::fromLocal8Bit(cartella)).filePath(QString::fromStdString("evento-" + nome + ".png")));
        ASSERT_EQ(img.size(), QSize(128, 128)) << nome;
        EXPECT_EQ(img.devicePixelRatio(), 2);
        int bianchi = 0, ombra = 0;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.alpha() > 230 && c.red() > 230) ++bianchi;
                if (c.alpha() > 120 && c.alpha() < 150 && c.red() < 10) ++ombra;
            }
        // The symbol covers a good part of its 88-pixel box, and the shadow peeks out below.
        EXPECT_GT(bianchi, 1200) << nome;
        EXPECT_GT(ombra, 60) << nome;
        EXPECT_EQ(img.pixelColor(0, 0).alpha(), 0) << nome;
        for (const QImage& altra : viste) EXPECT_NE(altra, img) << nome;
        viste.push_back(img);
    }
    // For a look by eye: the four figures on a coloured card.
    if (const QByteArray cartella = qgetenv("BRONTAVIA_FOTO"); !cartella.isEmpty()) {
        QImage foglio(4 * 128, 128, QImage::Format_RGBA8888_Premultiplied);
        foglio.fill(QColor(40, 110, 230));
        QPainter p(&foglio);
        for (size_t i = 0; i < viste.size(); ++i) {
            QImage v = viste[i];
            v.setDevicePixelRatio(1);
            p.drawImage(int(i) * 128, 0, v);
        }
        p.end();
        foglio.save(QDir(QString::fromLocal8Bit(cartella)).filePath("eventi.png"));
    }
}
