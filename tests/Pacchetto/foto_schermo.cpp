// foto_schermo FILE.png [FINESTRA] [--area X Y L A RRGGBB]: a picture of the whole X screen
// ($DISPLAY), or of the X window FINESTRA (its id, as xdotool prints it), for the package's
// tests to keep what the player saw. It prints how many colours the picture holds (a window
// that has drawn nothing yet is one flat colour); with --area, then the per mille of the
// rectangle X Y L A (in the picture) whose pixels lie within 16 of the colour RRGGBB in each
// channel, so that a test can wait until a panel of that colour shows there.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    QStringList arg = app.arguments().mid(1);
    QRect area;
    QRgb colore = 0;
    if (const qsizetype i = arg.indexOf("--area"); i >= 0) {
        bool ok = arg.size() == i + 6;
        int v[4] = {};
        for (int k = 0; ok && k < 4; ++k) v[k] = arg[i + 1 + k].toInt(&ok);
        if (ok) colore = arg[i + 5].toUInt(&ok, 16);
        if (!ok || v[2] <= 0 || v[3] <= 0) {
            std::fprintf(stderr, "foto_schermo: --area X Y L A RRGGBB\n");
            return 2;
        }
        area = QRect(v[0], v[1], v[2], v[3]);
        arg = arg.mid(0, i);
    }
    if (arg.size() != 1 && arg.size() != 2) {
        std::fprintf(stderr, "uso: foto_schermo FILE.png [FINESTRA] [--area X Y L A RRGGBB]\n");
        return 2;
    }
    QScreen* schermo = QGuiApplication::primaryScreen();
    if (!schermo) return 1;
    const WId finestra = arg.size() == 2 ? WId(arg[1].toULongLong()) : WId(0);
    const QImage foto = schermo->grabWindow(finestra).toImage().convertToFormat(QImage::Format_RGB32);
    if (foto.isNull() || !foto.save(arg[0], "PNG")) return 1;
    QSet<QRgb> colori;
    for (int y = 0; y < foto.height(); ++y) {
        const auto* riga = reinterpret_cast<const QRgb*>(foto.constScanLine(y));
        for (int x = 0; x < foto.width(); ++x) colori.insert(riga[x]);
    }
    if (area.isNull()) {
        std::printf("%lld\n", static_cast<long long>(colori.size()));
        return 0;
    }
    const QRect dentro = area & foto.rect();
    long long simili = 0;
    for (int y = dentro.top(); y <= dentro.bottom(); ++y) {
        const auto* riga = reinterpret_cast<const QRgb*>(foto.constScanLine(y));
        for (int x = dentro.left(); x <= dentro.right(); ++x) {
            const QRgb p = riga[x];
            if (std::abs(qRed(p) - qRed(colore)) <= 16 && std::abs(qGreen(p) - qGreen(colore)) <= 16 &&
                std::abs(qBlue(p) - qBlue(colore)) <= 16)
                ++simili;
        }
    }
    const long long tutti = static_cast<long long>(area.width()) * area.height();
    std::printf("%lld %lld\n", static_cast<long long>(colori.size()), simili * 1000 / tutti);
    return 0;
}
