/*
 * Measures and centres one line of text with the same spaced face, so the reported size matches
 * what is painted.
 */
#include "Scritta.h"

#include <QFontMetricsF>
#include <QPainter>

QFont TelaScritta::faccia() const {
    QFont f = m_carattere;
    f.setLetterSpacing(QFont::AbsoluteSpacing, m_spaziatura);
    return f;
}

void TelaRiga::cambiato() {
    const QFontMetricsF m(faccia());
    const QSizeF nuova(m.horizontalAdvance(m_testo), m.height());
    // An unchanged size emits nothing, which spares the layout a pass when a change leaves the
    // measure alone.
    if (nuova == m_misura) return;
    m_misura = nuova;
    emit misuraChanged();
}

void TelaScritta::disegna(QPainter& p, const QRectF& r) {
    const QFont f = faccia();
    const QFontMetricsF m(f);
    p.setFont(f);
    p.setPen(m_colore);
    p.drawText(QPointF(r.center().x() - m.horizontalAdvance(testo()) / 2, r.center().y() - m.height() / 2 + m.ascent()),
               testo());
}
