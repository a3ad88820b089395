#pragma once
// How this game's custom materials give their TextureInputs a texture.
//
// Qt Quick 3D 6.4 has a TextureInput hear of its texture's end through a connection that
// belongs to the texture alone and calls straight into the input. It files that
// connection in the material under the input's name, which the input only learns at the
// material's first frame: given before then, the textures of two inputs are filed under
// the same empty name and the first one's connection is lost, and the input's own
// clearing later looks under its real name and finds nothing. A lost connection is never
// cut: when a view or a delegate set goes, the input may go before its texture (no order
// among a material's objects is promised), and the texture then writes into the freed
// input as it goes.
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
