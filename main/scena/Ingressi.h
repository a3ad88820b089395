#pragma once
// How this game's custom materials give their TextureInputs a texture.
//
// Qt Quick 3D 6.4 has a TextureInput hear of its texture's end through a connection that
// belongs to the texture alone and calls straight into the input. It files that
// connection in the material under the input's name, which the input only learns at the
// material's first frame: a texture given before then is filed under no name, and the
// input's own clearing later looks under its real name, finds nothing and leaves the
// connection in place. Then a texture that outlives its input writes into the freed input
// when it goes; and one that goes first, while its material is being torn down, has the
// input call into that half-destroyed material. A view or a delegate set that goes
// promises no order among a material's objects.
//
// So an input takes its texture here, and Qt Quick 3D's connection is cut as soon as the
// input or its material begins to go, before it can run: at tear-down neither the
// texture nor the input calls into anything. A texture that goes first from a whole
// material still clears its input the usual way.
//
//     property Texture texMappa: Texture { ... }
//     property TextureInput mappa: TextureInput {}
//     Component.onCompleted: Ingressi.collega(mappa, texMappa)
#include <QObject>
#include <QtQml/qqmlregistration.h>

class Ingressi : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit Ingressi(QObject* genitore = nullptr) : QObject(genitore) {}

    /// Shows `texture` (a Texture) through `ingresso` (a TextureInput inside a
    /// CustomMaterial or an Effect), once for the pair's life. False, with nothing done,
    /// for anything else or an input that already has a texture.
    Q_INVOKABLE static bool collega(QObject* ingresso, QObject* texture);
};
