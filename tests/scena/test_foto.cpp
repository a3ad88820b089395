// Renders the scene with the scena_foto tool (under the X server that scripts/test
// starts) and checks the pictures: none is blank, and at the projected centre of the
// balls the pixels carry each ball's colour.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <cmath>

#include "Accanto.h"
#include "Disegni.h"

namespace {

struct Centro { QString foto; int numero; double x, y, r; };

// Does the lit pixel look like the ball's colour? Hue for the coloured balls, lightness
// for the cue ball and the black.
bool somiglia(const QColor& pixel, int numero) {
    if (numero == 0) return pixel.valueF() > 0.55 && pixel.hsvSaturationF() < 0.3;
    if (numero == 8) return pixel.valueF() < 0.3;
    const QColor palla = Disegni::colorePalla(numero);
    if (pixel.hsvSaturationF() < 0.35 || pixel.valueF() < 0.15) return false;
    double d = std::abs(pixel.hsvHueF() - palla.hsvHueF());
    d = std::min(d, 1 - d);
    return d < 0.07;
}

}  // namespace

TEST(Foto, scenaDisegnata) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "nessun server X (scripts/test usa xvfb-run)";
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    QProcess strumento;
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    amb.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    strumento.setProcessEnvironment(amb);
    strumento.start(QString::fromStdString(accanto(SCENA_FOTO)), {cartella.path()});
    ASSERT_TRUE(strumento.waitForFinished(600000));
    ASSERT_EQ(strumento.exitCode(), 0) << strumento.readAllStandardError().toStdString();

    const QStringList attese = {"tema-0", "tema-1", "tema-2", "tema-3", "tema-4", "tema-5", "tema-6", "tema-7",
                                "tema-8", "tema-9", "spaccata-0-stecca", "spaccata-1", "spaccata-2", "spaccata-3",
                                "spaccata-4", "guida", "mano", "festa-buca", "vittoria-1", "vittoria-2",
                                "primo-piano"};
    for (const QString& nome : attese) {
        const QImage img(cartella.path() + "/" + nome + ".png");
        ASSERT_FALSE(img.isNull()) << nome.toStdString();
        EXPECT_EQ(img.size(), QSize(1100, 700)) << nome.toStdString();
        // Not blank: a good spread of brightness over the picture.
        double somma = 0, quadrati = 0;
        int n = 0;
        for (int y = 0; y < img.height(); y += 7)
            for (int x = 0; x < img.width(); x += 7) {
                const double v = qGray(img.pixel(x, y)) / 255.0;
                somma += v;
                quadrati += v * v;
                ++n;
            }
        const double media = somma / n, varianza = quadrati / n - media * media;
        EXPECT_GT(media, 0.08) << nome.toStdString();
        EXPECT_GT(varianza, 0.005) << nome.toStdString();
    }

    // The cue pictures: the cue across a clear background.
    for (const char* id : {"bar", "vesuvio", "leggenda"}) {
        const QImage img(cartella.path() + QStringLiteral("/stecca-%1.png").arg(id));
        ASSERT_EQ(img.size(), QSize(2900, 180)) << id;
        EXPECT_EQ(qAlpha(img.pixel(10, 5)), 0) << id;        // background
        EXPECT_EQ(qAlpha(img.pixel(1450, 90)), 255) << id;   // the shaft across the middle
        EXPECT_GT(qAlpha(img.pixel(2600, 90)), 200) << id;   // the butt
    }

    QFile f(cartella.path() + "/centri.tsv");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QTextStream righe(&f);
    int controllate = 0;
    while (!righe.atEnd()) {
        const QStringList c = righe.readLine().split('\t');
        if (c.size() != 5) continue;
        const Centro k{c[0], c[1].toInt(), c[2].toDouble(), c[3].toDouble(), c[4].toDouble()};
        // Solids, the black and the cue ball, in the racked themes and the break.
        if (!(k.foto.startsWith("tema-") || k.foto.startsWith("spaccata-"))) continue;
        if (k.numero > 8) continue;
        const QImage img(cartella.path() + "/" + k.foto + ".png");
        ASSERT_GT(k.r, 5) << "ball radius in pixels";
        // Around the centre, outside the number disc: most samples in the ball's colour.
        int buoni = 0, tutti = 0;
        for (int a = 0; a < 16; ++a) {
            const double ang = a * M_PI / 8;
            const int x = int(std::lround(k.x + 0.72 * k.r * std::cos(ang)));
            const int y = int(std::lround(k.y + 0.72 * k.r * std::sin(ang)));
            if (!img.rect().contains(x, y)) continue;
            ++tutti;
            buoni += somiglia(img.pixelColor(x, y), k.numero);
        }
        EXPECT_GE(buoni, tutti / 2) << k.foto.toStdString() << " palla " << k.numero << " a " << k.x << "," << k.y;
        ++controllate;
    }
    EXPECT_GT(controllate, 80);
}

// Where a software rasteriser draws the table with the cheap materials (and the camera's
// finish worked into them), the pictures must match those of the full materials and the
// post-processing effect: averaged over 8 × 8 blocks, no part of a table may change its
// look. On a GPU both runs draw the same.
TEST(Foto, materialiLeggeriComeIPieni) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "nessun server X (scripts/test usa xvfb-run)";
    QTemporaryDir leggera, piena;
    ASSERT_TRUE(leggera.isValid() && piena.isValid());
    // The two runs side by side: the full materials' light probe keeps a software
    // rasteriser busy for a long while.
    QProcess strumenti[2];
    const QStringList argomenti[2] = {{leggera.path()}, {"--pieno", piena.path()}};
    for (int i = 0; i < 2; ++i) {
        QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
        amb.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        strumenti[i].setProcessEnvironment(amb);
        strumenti[i].start(QString::fromStdString(accanto(SCENA_FOTO)), argomenti[i]);
    }
    for (QProcess& strumento : strumenti) {
        ASSERT_TRUE(strumento.waitForFinished(1200000));
        ASSERT_EQ(strumento.exitCode(), 0) << strumento.readAllStandardError().toStdString();
    }
    for (const char* nome : {"tema-0", "tema-1", "tema-2", "tema-3", "tema-4", "tema-5", "tema-6", "tema-7",
                             "tema-8", "tema-9", "guida", "primo-piano"}) {
        const QImage a = QImage(leggera.path() + "/" + nome + ".png").convertToFormat(QImage::Format_RGB32);
        const QImage b = QImage(piena.path() + "/" + nome + ".png").convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(a.size(), b.size()) << nome;
        double somma = 0, peggiore = 0;
        int blocchi = 0;
        for (int by = 0; by + 8 <= a.height(); by += 8)
            for (int bx = 0; bx + 8 <= a.width(); bx += 8) {
                double d = 0;
                for (int y = by; y < by + 8; y += 2)
                    for (int x = bx; x < bx + 8; x += 2) {
                        const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                        d += qRed(p) - qRed(q) + qGreen(p) - qGreen(q) + qBlue(p) - qBlue(q);
                    }
                d = std::abs(d) / 48;
                somma += d;
                peggiore = std::max(peggiore, d);
                ++blocchi;
            }
        EXPECT_LT(somma / blocchi, 3.0) << nome;
        EXPECT_LT(peggiore, 30.0) << nome;
    }
}
