#pragma once
// The looping ornaments' switch (singleton Ornamenti): on a software rasteriser every
// frame of the whole window costs the processor, so a glint, a pulse, a breath or a slow
// turn that loops for ever holds still there, and a screen with nothing else moving
// stops drawing. On a graphics card they run.
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

class Ornamenti : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool fermi READ fermi NOTIFY fermiChanged)

public:
    static Ornamenti* create(QQmlEngine*, QJSEngine*);
    bool fermi() const;

signals:
    void fermiChanged();

private:
    Ornamenti();
};
