#pragma once
// One release of the update list.
#include <QString>
#include <QStringList>
#include <QUrl>

struct VTInfoAggiornamento {
    QString versione;
    qint64 build = 0;
    QUrl url;
    QString sha256;  // 64 lower-case characters
    qint64 dimensione = 0;  // 0 when the list does not say
    QStringList note;
    QString data;

    bool operator==(const VTInfoAggiornamento&) const = default;
};
