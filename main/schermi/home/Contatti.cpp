/*
 * Hands the web site to `apertura` when set, otherwise to the desktop.
 */
#include "Contatti.h"

#include <QDesktopServices>

QString Contatti::ospite() { return sito().host(); }

void Contatti::apriSito() {
    if (apertura)
        apertura(sito());
    else
        QDesktopServices::openUrl(sito());
}
