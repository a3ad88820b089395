// foto_schermo FILE.png: a picture of the whole X screen ($DISPLAY), for the package's
// whole-chain test to keep what the player saw.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: foto_schermo FILE.png\n");
        return 2;
    }
    QScreen* schermo = QGuiApplication::primaryScreen();
    if (!schermo) return 1;
    return schermo->grabWindow(0).save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
