#include "Ingressi.h"

#include <QVariant>

namespace {
// The material or effect an input shows its texture in, as Qt Quick 3D looks for it.
QObject* proprietario(QObject* ingresso) {
    for (QObject* p = ingresso->parent(); p; p = p->parent())
        if (p->inherits("QQuick3DCustomMaterial") || p->inherits("QQuick3DEffect")) return p;
    return nullptr;
}
}  // namespace

bool Ingressi::collega(QObject* ingresso, QObject* texture) {
    if (!ingresso || !texture || !ingresso->inherits("QQuick3DShaderUtilsTextureInput") ||
        !texture->inherits("QQuick3DTexture") || ingresso->property("texture").value<QObject*>())
        return false;
    // Qt Quick 3D's connection has the texture for its receiver as well as its sender. It
    // is cut when the input goes, or when its material begins to go (the texture and the
    // input go after it, in either order); a texture that goes first from a whole
    // material still clears its input through it. Both hooks go with the texture.
    const auto taglia = [texture] { QObject::disconnect(texture, &QObject::destroyed, texture, nullptr); };
    connect(ingresso, &QObject::destroyed, texture, taglia);
    if (QObject* m = proprietario(ingresso)) connect(m, &QObject::destroyed, texture, taglia);
    return ingresso->setProperty("texture", QVariant::fromValue(texture));
}
