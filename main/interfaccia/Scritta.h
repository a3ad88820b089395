#pragma once
// A line of text as a painted figure: `TelaRiga` keeps the line's measured size (for the
// view's layout) in step with the text and the face; `TelaScritta` paints it with a soft
// shadow, which a plain Text cannot cast.
#include <QFont>

#include "Tela.h"

class TelaRiga : public Tela {
    Q_OBJECT
    QML_ANONYMOUS
    TELA_PROPRIETA(QString, testo, Testo, QString())
    Q_PROPERTY(QSizeF misura READ misura NOTIFY misuraChanged)
public:
    using Tela::Tela;
    /// Width and height of the line.
    QSizeF misura() const { return m_misura; }
    Q_SIGNAL void misuraChanged();
protected:
    /// The face the line is set in.
    virtual QFont faccia() const = 0;
    void cambiato() override;
private:
    QSizeF m_misura;
};

class TelaScritta : public TelaRiga {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(QFont, carattere, Carattere, QFont())
    TELA_PROPRIETA(QColor, colore, Colore, QColor(Qt::white))
    TELA_PROPRIETA(qreal, spaziatura, Spaziatura, 0)
public:
    using TelaRiga::TelaRiga;
protected:
    void disegna(QPainter& p, const QRectF& r) override;
    QFont faccia() const override;
};
