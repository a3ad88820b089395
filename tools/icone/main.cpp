// vt-icone ICONA.png CARTELLA NOME
// Writes CARTELLA/hicolor/<n>x<n>/apps/NOME.png for the usual sizes of the hicolor icon
// theme, each scaled smoothly from the large icon.
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments().mid(1);
    if (a.size() != 3) {
        std::fprintf(stderr, "uso: vt-icone ICONA.png CARTELLA NOME\n");
        return 2;
    }
    const QImage icona(a[0]);
    if (icona.isNull() || icona.width() != icona.height()) {
        std::fprintf(stderr, "vt-icone: %s non è un'immagine quadrata\n", qPrintable(a[0]));
        return 1;
    }
    for (int lato : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const QString cartella = QStringLiteral("%1/hicolor/%2x%2/apps").arg(a[1]).arg(lato);
        const QString file = cartella + u'/' + a[2] + QStringLiteral(".png");
        // Halving step by step keeps the small sizes sharp and free of aliasing.
        QImage img = icona.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        while (img.width() >= 2 * lato)
            img = img.scaled(img.width() / 2, img.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (img.width() != lato) img = img.scaled(lato, lato, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (!QDir().mkpath(cartella) || !img.save(file, "PNG")) {
            std::fprintf(stderr, "vt-icone: impossibile scrivere %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
