#include "Contatti.h"

#include <QDesktopServices>

QUrl Contatti::sito() { return QUrl(QStringLiteral("https://vantello.it")); }
QUrl Contatti::email() { return QUrl(QStringLiteral("mailto:contatti@vantello.it")); }
QUrl Contatti::whatsapp() { return QUrl(QStringLiteral("https://wa.me/390245071938")); }
QString Contatti::ospite() { return sito().host(); }

void Contatti::apriSito() {
    if (apertura)
        apertura(sito());
    else
        QDesktopServices::openUrl(sito());
}
