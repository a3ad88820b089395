#pragma once
// The film's darkened edges: a radial gradient from clear at 0.45 of the shorter side to
// black at opacity 0.65 at 0.62 of the longer side, centred. Painted once a size.
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class Vignetta : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit Vignetta(QQuickItem* parent = nullptr);
    void paint(QPainter* p) override;
};
