// The big-ball figure of the home screen.
#include "FigureGioco3D.h"

#include <QPainter>

#include "Palle3D.h"

namespace FigureGioco {

QImage palla(int numero) {
    const QImage sfera = Palle3D::immagine({{numero, 0, 0, 0}}, 512, QStringLiteral("grande") + QString::number(numero), false);
    const int lato = 2 * latoPalla, diametro = 2 * 74;
    const QRect posto((lato - diametro) / 2, (lato - diametro) / 2, diametro, diametro);

    // The shadow: the ball's outline in black, blurred by shrinking and growing again
    // (about 6 points of blur), 5 points lower.
    QImage sagoma(lato, lato, QImage::Format_ARGB32_Premultiplied);
    sagoma.fill(Qt::transparent);
    {
        QPainter p(&sagoma);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(posto.translated(0, 2 * 5), sfera);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(sagoma.rect(), QColor::fromRgbF(0, 0, 0, 0.55f));
    }
    const QImage piccola = sagoma.scaled(lato / 8, lato / 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage ombra = piccola.scaled(lato, lato, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QImage img(lato, lato, QImage::Format_RGBA8888_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(0, 0, ombra);
    p.drawImage(posto, sfera);
    p.end();
    img.setDevicePixelRatio(2);
    return img;
}

}  // namespace FigureGioco
