/*
 * Moves a set of small glowing items through the home's background. Creating the specks fixes
 * their number and size; after that a step asks ContiHome::lucciola for each place and brightness
 * and sets position and opacity, without repainting. Steps come from the item's own timer or, in
 * saving mode, from the menu table's signal, and segui picks the source whenever visibility or the
 * mode changes.
 */
#include "LuccioleHome.h"

#include <QPainter>
#include <QQuickPaintedItem>
#include <QRadialGradient>
#include <algorithm>

#include "ContiHome.h"
#include "Particelle.h"
#include "Risparmio.h"
#include "SalaMenu.h"

namespace {

// One speck: a glow of radius half its side, white-gold at the centre and clear at the
// edge; its item's opacity is the firefly's brightness.
class Lucciola : public QQuickPaintedItem {
public:
    explicit Lucciola(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }
    void paint(QPainter* p) override {
        const double r = width() / 2;
        const QPointF c(r, r);
        QRadialGradient g(c, r);
        g.setColorAt(0, QColor::fromRgbF(1, 0.86f, 0.5f, 1));
        g.setColorAt(1, QColor::fromRgbF(1, 0.7f, 0.3f, 0));
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(g);
        p->drawEllipse(c, r, r);
    }
};

}  // namespace

TelaLucciole::TelaLucciole(QQuickItem* parent) : QQuickItem(parent) {
    // 33 ms is about 30 steps a second.
    m_passo.setInterval(33);
    connect(&m_passo, &QTimer::timeout, this, &TelaLucciole::passo);
    connect(Risparmio::condiviso(), &Risparmio::attivoChanged, this, &TelaLucciole::segui);
}

void TelaLucciole::impostaQuante(int quante) {
    quante = std::max(0, quante);
    if (quante == m_quante) return;
    m_quante = quante;
    // Before completion the number is just stored; componentComplete builds the specks once.
    if (isComponentComplete()) crea();
    emit quanteChanged();
}

void TelaLucciole::crea() {
    // The old specks are children of this item and would stay on screen if the list were merely
    // cleared.
    for (QQuickItem* p : m_punti) delete p;
    m_punti.clear();
    for (int i = 0; i < m_quante; ++i) {
        auto* p = new Lucciola(this);
        // The radius depends on the index alone.
        const double r = ContiHome::lucciola(i, 0, 1, 1).raggio;
        p->setSize(QSizeF(2 * r, 2 * r));
        m_punti.push_back(p);
    }
    passo();
}

void TelaLucciole::disponi(double secondi) {
    for (int i = 0; i < int(m_punti.size()); ++i) {
        const ContiHome::Lucciola l = ContiHome::lucciola(i, secondi, width(), height());
        QQuickItem* p = m_punti[size_t(i)];
        p->setVisible(l.alfa > 0);
        p->setOpacity(std::max(l.alfa, 0.0));
        p->setPosition(QPointF(l.x - l.raggio, l.y - l.raggio));
    }
}

void TelaLucciole::passo() { disponi(Particelle::secondiDal2001()); }

void TelaLucciole::segui() {
    // At most one source drives the specks: the timer when visible outside saving mode, the
    // table's signal when visible within it, neither when hidden. Testing m_sala prevents a second
    // connection on repeated calls.
    const bool vivo = isComponentComplete() && isVisible();
    const bool sala = vivo && Risparmio::condiviso()->attivo();
    if (vivo && !sala) m_passo.start();
    else m_passo.stop();
    if (sala && !m_sala) m_sala = connect(SalaMenu::condivisa(), &SalaMenu::giroChanged, this, &TelaLucciole::passo);
    else if (!sala && m_sala) {
        disconnect(m_sala);
        m_sala = {};
    }
    // Steps at once, so specks coming back into view do not show their old places until the next
    // tick.
    if (vivo) passo();
}

void TelaLucciole::itemChange(ItemChange modifica, const ItemChangeData& dato) {
    if (modifica == ItemVisibleHasChanged) segui();
    QQuickItem::itemChange(modifica, dato);
}

void TelaLucciole::geometryChange(const QRectF& nuova, const QRectF& vecchia) {
    QQuickItem::geometryChange(nuova, vecchia);
    // Places scale with the layer, so a new size needs a step; a mere move does not.
    if (isComponentComplete() && nuova.size() != vecchia.size()) passo();
}

void TelaLucciole::componentComplete() {
    QQuickItem::componentComplete();
    // The specks must exist before segui places them.
    crea();
    segui();
}
