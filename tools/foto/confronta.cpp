// Compares two folders of pictures of the same names, pixel by pixel: for each picture the
// largest difference of one channel (0–255) and how many pixels differ by more than the
// tolerance in some channel. Prints one row per name, those that differ first; with
// "--differenze DIR" it writes, for each picture that differs, the second picture with the
// pixels over the tolerance painted magenta. Ends with status 1 when a picture differs, is
// missing on one side or changed size; 0 when all are the same within the tolerance.
#include <QCommandLineParser>
#include <QDir>
#include <QCoreApplication>
#include <QImage>
#include <QSet>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Riga {
    QString nome;
    QString esito;       // "uguale", "diversa", "misura", "solo prima", "solo dopo"
    qint64 oltre = 0;    // pixels over the tolerance
    qint64 pixel = 0;    // pixels in the picture
    int massimo = 0;     // largest channel difference
};

Riga confronta(const QString& nome, const QImage& a, const QImage& b, int tolleranza, QImage* segni) {
    Riga r{nome, QStringLiteral("uguale")};
    if (a.size() != b.size()) {
        r.esito = QStringLiteral("misura");
        return r;
    }
    r.pixel = qint64(a.width()) * a.height();
    if (segni) *segni = b;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        auto* ps = segni ? reinterpret_cast<QRgb*>(segni->scanLine(y)) : nullptr;
        for (int x = 0; x < a.width(); ++x) {
            const int d = std::max({std::abs(qRed(pa[x]) - qRed(pb[x])), std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                                    std::abs(qBlue(pa[x]) - qBlue(pb[x])), std::abs(qAlpha(pa[x]) - qAlpha(pb[x]))});
            r.massimo = std::max(r.massimo, d);
            if (d > tolleranza) {
                ++r.oltre;
                if (ps) ps[x] = qRgb(255, 0, 255);
            }
        }
    }
    if (r.oltre > 0) r.esito = QStringLiteral("diversa");
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser opzioni;
    opzioni.setApplicationDescription(QStringLiteral("Confronta pixel per pixel le immagini di due cartelle."));
    opzioni.addHelpOption();
    opzioni.addPositionalArgument(QStringLiteral("prima"), QStringLiteral("cartella delle immagini di prima"));
    opzioni.addPositionalArgument(QStringLiteral("dopo"), QStringLiteral("cartella delle immagini di dopo"));
    opzioni.addOption({QStringLiteral("tolleranza"), QStringLiteral("differenza di un canale ammessa (8)."), QStringLiteral("n"),
                       QStringLiteral("8")});
    opzioni.addOption({QStringLiteral("differenze"), QStringLiteral("scrive qui le immagini che differiscono, segnate."),
                       QStringLiteral("cartella")});
    opzioni.process(app);
    const QStringList cartelle = opzioni.positionalArguments();
    if (cartelle.size() != 2) opzioni.showHelp(2);
    bool letta = false;
    const int tolleranza = opzioni.value(QStringLiteral("tolleranza")).toInt(&letta);
    if (!letta || tolleranza < 0) {
        std::fprintf(stderr, "confronta: tolleranza non valida\n");
        return 2;
    }
    const QString differenze = opzioni.value(QStringLiteral("differenze"));
    if (!differenze.isEmpty() && !QDir().mkpath(differenze)) {
        std::fprintf(stderr, "confronta: %s non si può creare\n", qPrintable(differenze));
        return 2;
    }

    const QDir prima(cartelle[0]), dopo(cartelle[1]);
    const QStringList filtri{QStringLiteral("*.png")};
    QSet<QString> nomi;
    for (const QString& n : prima.entryList(filtri, QDir::Files)) nomi.insert(n);
    for (const QString& n : dopo.entryList(filtri, QDir::Files)) nomi.insert(n);

    std::vector<Riga> righe;
    for (const QString& n : nomi) {
        const bool inPrima = prima.exists(n), inDopo = dopo.exists(n);
        if (!inPrima || !inDopo) {
            righe.push_back({n, inPrima ? QStringLiteral("solo prima") : QStringLiteral("solo dopo")});
            continue;
        }
        const QImage a = QImage(prima.filePath(n)).convertToFormat(QImage::Format_ARGB32);
        const QImage b = QImage(dopo.filePath(n)).convertToFormat(QImage::Format_ARGB32);
        QImage segni;
        righe.push_back(confronta(n, a, b, tolleranza, differenze.isEmpty() ? nullptr : &segni));
        if (righe.back().oltre > 0) segni.save(QDir(differenze).filePath(n));
    }
    // Those that differ most first, then the rest by name.
    std::sort(righe.begin(), righe.end(), [](const Riga& a, const Riga& b) {
        const bool da = a.esito != QLatin1String("uguale"), db = b.esito != QLatin1String("uguale");
        if (da != db) return da;
        if (a.oltre != b.oltre) return a.oltre > b.oltre;
        return a.nome < b.nome;
    });

    int diverse = 0;
    std::printf("%-52s %-10s %12s %9s %5s\n", "immagine", "esito", "pixel oltre", "quota", "max");
    for (const Riga& r : righe) {
        if (r.esito != QLatin1String("uguale")) ++diverse;
        const double quota = r.pixel > 0 ? 100.0 * double(r.oltre) / double(r.pixel) : 0;
        std::printf("%-52s %-10s %12lld %8.3f%% %5d\n", qPrintable(r.nome), qPrintable(r.esito), r.oltre, quota,
                    r.massimo);
    }
    std::printf("%d immagini, %d diverse (tolleranza %d)\n", int(righe.size()), diverse, tolleranza);
    return diverse > 0 ? 1 : 0;
}
