// Prepared pictures: memory, bundle, generator; in the export run also written to disk.
#include "ImmaginiPronte.h"

#include <QDir>
#include <QHash>
#include <cstdio>

#include "Ambiente.h"

namespace ImmaginiPronte {

namespace {
int falliti = 0;
}

int scrittureFallite() { return falliti; }

const std::optional<QString>& uscita() {
    static const std::optional<QString> cartella = []() -> std::optional<QString> {
        if (Ambiente::testo("PV_PROVA").value_or("") != "foto-immagini") return std::nullopt;
        const auto c = Ambiente::testo("PV_CARTELLA");
        if (!c) return std::nullopt;
        return QString::fromUtf8(c->data(), qsizetype(c->size()));
    }();
    return cartella;
}

QImage prendi(const QString& nome, const std::function<QImage()>& genera) {
    static QHash<QString, QImage> cache;
    if (auto it = cache.constFind(nome); it != cache.constEnd()) return it.value();
    if (!uscita()) {
        const QImage pronta(QStringLiteral(":/Immagini/") + nome + QStringLiteral(".png"));
        if (!pronta.isNull()) {
            cache.insert(nome, pronta);
            return pronta;
        }
    }
    const QImage fatta = genera ? genera() : QImage();
    cache.insert(nome, fatta);
    if (uscita()) {
        // A failed write loses only the exported file: the picture is still handed out,
        // but the run learns of it so that it never reports success.
        const QString file = QDir(*uscita()).filePath(nome + QStringLiteral(".png"));
        if (fatta.isNull() || !fatta.save(file, "PNG")) {
            ++falliti;
            std::fprintf(stderr, "immagine non scritta: %s\n", qPrintable(file));
        }
    }
    return fatta;
}

}  // namespace ImmaginiPronte
