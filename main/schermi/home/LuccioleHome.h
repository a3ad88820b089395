#pragma once
// The home's fireflies as items: each speck is a small glow painted once, and only the
// places and opacities follow the clock, so a step costs no painting and no upload.
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <vector>

/// The fireflies: `quante` glowing specks rising through the layer, each a pure function
/// of its index and the clock (ContiHome::lucciola). While visible they step 30 times a
/// second; on a software rasteriser they step instead with the menus' circling table,
/// in the frames it draws anyway, and hold still while it does.
class TelaLucciole : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int quante READ quante WRITE impostaQuante NOTIFY quanteChanged)

public:
    explicit TelaLucciole(QQuickItem* parent = nullptr);

    int quante() const { return m_quante; }
    void impostaQuante(int quante);
    /// Puts every speck where it is at `secondi` (seconds since 2001).
    void disponi(double secondi);
    /// The specks, in index order (tests).
    const std::vector<QQuickItem*>& punti() const { return m_punti; }
    /// Whether the specks step on their own 30-a-second timer.
    bool passoProprio() const { return m_passo.isActive(); }

signals:
    void quanteChanged();

protected:
    void itemChange(ItemChange modifica, const ItemChangeData& dato) override;
    void geometryChange(const QRectF& nuova, const QRectF& vecchia) override;
    void componentComplete() override;

private:
    void crea();
    void segui();
    void passo();

    int m_quante = 34;
    std::vector<QQuickItem*> m_punti;
    QTimer m_passo;
    QMetaObject::Connection m_sala;
};
