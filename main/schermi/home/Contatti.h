#pragma once
// The maker's three contact addresses, constants of the build on the maker's host
// (BRONTAVIA_OSPITE): the web site, the contact mailbox and the site's page that leads to
// the WhatsApp chat. The signature line opens only the web site.
#include "Produttore.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>

class Contatti : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QUrl sito READ sito CONSTANT)
    Q_PROPERTY(QUrl email READ email CONSTANT)
    Q_PROPERTY(QUrl whatsapp READ whatsapp CONSTANT)
    Q_PROPERTY(QString ospite READ ospite CONSTANT)

public:
    using QObject::QObject;

    static QUrl sito() { return QUrl(QStringLiteral("https://www.") + ospiteProduttore() + u'/'); }
    static QUrl email() { return QUrl(QStringLiteral("mailto:contatti@") + ospiteProduttore()); }
    static QUrl whatsapp() { return QUrl(QStringLiteral("https://www.") + ospiteProduttore() + QStringLiteral("/whatsapp")); }
    /// The web site's host name, as the signature line names it.
    static QString ospite();

    /// Opens the web site in the default browser.
    Q_INVOKABLE static void apriSito();

    static QString ospiteProduttore() { return QLatin1String(produttore::ospite); }

    /// Opens an address outside the game; the desktop's by default (tests put theirs in).
    static inline std::function<bool(const QUrl&)> apertura;
};
