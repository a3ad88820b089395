#pragma once
// What the audio choice panel shows: the music tracks' titles, and which row carries the
// check mark.
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class Brani : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList titoli READ titoli CONSTANT)
public:
    using QObject::QObject;

    /// The tracks' titles, in the sound engine's order.
    static QStringList titoli();
    /// The track whose row is marked: the chosen one while music is on; -1 while it is
    /// off or when the chosen index lies outside the table ("Nessuna musica" is marked
    /// exactly while music is off).
    Q_INVOKABLE static int segnato(bool musica, qint64 brano);
};
