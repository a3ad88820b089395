#pragma once
// A line of text painted with a soft shadow, which a plain Text cannot cast.
#include <QFont>

#include "Tela.h"

class TelaScritta : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(QString, testo, Testo, QString())
    TELA_PROPRIETA(QFont, carattere, Carattere, QFont())
    TELA_PROPRIETA(QColor, colore, Colore, QColor(Qt::white))
    TELA_PROPRIETA(qreal, spaziatura, Spaziatura, 0)
    Q_PROPERTY(QSizeF misura READ misura NOTIFY misuraChanged)
public:
    using Tela::Tela;
    /// Width and height of the line.
    QSizeF misura() const { return m_misura; }
    Q_SIGNAL void misuraChanged();
protected:
    void disegna(QPainter& p, const QRectF& r) override;
    void cambiato() override;
private:
    QFont faccia() const;
    QSizeF m_misura;
};
