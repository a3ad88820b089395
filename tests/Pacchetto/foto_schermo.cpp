// foto_schermo FILE.png [FINESTRA]: a picture of the whole X screen ($DISPLAY), or of the
// X window FINESTRA (its id, as xdotool prints it), for the package's tests to keep what
// the player saw. It prints how many colours the picture holds (a window that has drawn
// nothing yet is one flat colour).
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>

#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "uso: foto_schermo FILE.png [FINESTRA]\n");
        return 2;
    }
    QScreen* schermo = QGuiApplication::primaryScreen();
    if (!schermo) return 1;
    const WId finestra = argc == 3 ? WId(QByteArray(argv[2]).toULongLong()) : WId(0);
    const QImage foto = schermo->grabWindow(finestra).toImage().convertToFormat(QImage::Format_RGB32);
    if (foto.isNull() || !foto.save(QString::fromLocal8Bit(argv[1]), "PNG")) return 1;
    QSet<QRgb> colori;
    for (int y = 0; y < foto.height(); ++y) {
        const auto* riga = reinterpret_cast<const QRgb*>(foto.constScanLine(y));
        for (int x = 0; x < foto.width(); ++x) colori.insert(riga[x]);
    }
    std::printf("%lld\n", static_cast<long long>(colori.size()));
    return 0;
}
