#include "Tela.h"

#include <QDateTime>
#include <QPainter>

#include "Particelle.h"
#include "Pittura.h"

Tela::Tela(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    m_inizio = Particelle::secondiDal2001();
}

QRectF Tela::area() const { return QRectF(m_margine, m_margine, width() - 2 * m_margine, height() - 2 * m_margine); }

void Tela::paint(QPainter* p) {
    p->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    const QRectF r = area();
    auto figura = [&](QPainter& q) {
        Pittura::inGrigio(q, boundingRect(), m_grigio, [&](QPainter& g) { disegna(g, r); });
    };
    if (m_coloreOmbra.alpha() > 0)
        Pittura::conOmbra(*p, boundingRect(), m_coloreOmbra, m_raggioOmbra, m_spostamentoOmbra, figura);
    else
        figura(*p);
    // The next frame is asked for from the GUI thread: paint may run on the render thread.
    if (m_animato && !m_fermo) QMetaObject::invokeMethod(this, "update", Qt::QueuedConnection);
}

void Tela::impostaAnimato(bool animato) {
    m_animato = animato;
    update();
}

double Tela::trascorso() const { return m_fermo ? m_istante : Particelle::secondiDal2001() - m_inizio; }

double Tela::orologio() const { return m_fermo ? m_istante : Particelle::secondiDal2001(); }

void Tela::itemChange(ItemChange modifica, const ItemChangeData& dato) {
    // A burst starts again each time its view comes on screen.
    if (modifica == ItemVisibleHasChanged && dato.boolValue) {
        m_inizio = Particelle::secondiDal2001();
        update();
    }
    QQuickPaintedItem::itemChange(modifica, dato);
}

void Tela::componentComplete() {
    QQuickPaintedItem::componentComplete();
    m_inizio = Particelle::secondiDal2001();
    // What waits for the whole component (pictures, sizes) is made now.
    cambiato();
    update();
}
