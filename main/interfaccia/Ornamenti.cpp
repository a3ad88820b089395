/*
 * Hands QML one shared object, created on first request, whose fermi is read from Risparmio and
 * whose change signal follows Risparmio's.
 */
#include "Ornamenti.h"

#include <QJSEngine>

#include "Risparmio.h"

Ornamenti::Ornamenti() { connect(Risparmio::condiviso(), &Risparmio::attivoChanged, this, &Ornamenti::fermiChanged); }

Ornamenti* Ornamenti::create(QQmlEngine*, QJSEngine*) {
    static Ornamenti* o = new Ornamenti;
    QJSEngine::setObjectOwnership(o, QJSEngine::CppOwnership);
    return o;
}

bool Ornamenti::fermi() const { return Risparmio::condiviso()->attivo(); }
