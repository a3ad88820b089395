// The kit's gallery: every widget of the interface kit in one 1600 × 1000 window. With
// "--uscita <file.png>" the window is written to that file once its pictures are drawn,
// and the program ends; a picture that comes out blank ends it with status 2.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSet>
#include <QSurfaceFormat>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

#include "Stile.h"

Q_IMPORT_QML_PLUGIN(Brontavia_InterfacciaPlugin)

namespace {

// A picture of fewer than 64 colours is taken for blank (or nearly so).
int colori(const QImage& img) {
    QSet<QRgb> visti;
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3) {
            visti.insert(img.pixel(x, y));
            if (visti.size() >= 64) return 64;
        }
    return int(visti.size());
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Brontavia"));
    QCommandLineParser opzioni;
    opzioni.addHelpOption();
    opzioni.addOption({QStringLiteral("uscita"), QStringLiteral("Scrive la galleria in questo file PNG ed esce."),
                       QStringLiteral("file")});
    opzioni.process(app);
    Stile::caricaCaratteri();

    QQmlApplicationEngine motore;
    motore.load(QUrl(QStringLiteral("qrc:/qt-project.org/imports/Brontavia/Galleria/Galleria.qml")));
    const auto radici = motore.rootObjects();
    auto* finestra = radici.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(radici.first());
    if (!finestra) {
        std::fprintf(stderr, "galleria: la finestra non si può aprire.\n");
        return 1;
    }
    if (!opzioni.isSet(QStringLiteral("uscita"))) return QGuiApplication::exec();

    // The stills are drawn on the first frames; a few frames later the window is grabbed.
    // A window with nothing moving draws no more frames by itself, so each one asks for the next.
    const QString file = opzioni.value(QStringLiteral("uscita"));
    int fotogrammi = 0;
    QObject::connect(finestra, &QQuickWindow::frameSwapped, finestra, [&] {
        if (++fotogrammi < 4) return finestra->update();
        if (fotogrammi != 4) return;
        QTimer::singleShot(0, finestra, [&] {
            const QImage img = finestra->grabWindow();
            if (img.isNull() || !img.save(file)) {
                std::fprintf(stderr, "galleria: %s non si può scrivere.\n", qPrintable(file));
                QCoreApplication::exit(1);
                return;
            }
            const int n = colori(img);
            std::printf("galleria: %s, %d × %d, %s\n", qPrintable(file), img.width(), img.height(),
                        n >= 64 ? "disegnata" : "vuota");
            QCoreApplication::exit(n >= 64 ? 0 : 2);
        });
    });
    finestra->update();
    return QGuiApplication::exec();
}
