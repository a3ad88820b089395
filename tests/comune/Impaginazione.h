#pragma once
// The layout check every window test runs on the screen it shows: what a player would see
// as broken, named item by item.
//
// Under `radice`, among the items really on screen (visible, not transparent, not scaled
// to nothing, not wholly scrolled or clipped away and not wholly outside the window):
// - a text is elided, or runs past its own box (wider than its box, or more lines than
//   its box holds);
// - a text or a button pokes outside a card, panel or bar that clips or frames it: an item
//   that clips, or one whose background (a filled or bordered rectangle, a painted figure,
//   a kit background) covers it. A list that scrolls may cut its rows at its edges;
// - two texts overlap (the same text twice is a shadow or an outline, not an overlap);
// - a button lies partly outside its parent (the first item above it of another size).
//
// A button is what takes a click: a mouse area (the item it enlarges when it is larger
// than its parent), a tap handler's item or a Quick Controls button, with the items
// around it of exactly its size.
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class QQuickItem;
class QQuickWindow;

/// The window sizes every screen is checked at: the smallest the game allows and the
/// design canvas.
inline const QSize misureImpaginazione[] = {QSize(1100, 728), QSize(1600, 1000)};

struct OpzioniImpaginazione {
    /// How far, in the window's pixels, an edge may cross another before it counts.
    double tolleranza = 2;
    /// Object names of items the check leaves out, with everything under them (a
    /// decoration meant to overhang its card).
    QStringList ignora;
    /// Object names of further items (not texts or buttons) that must also stay inside the
    /// card, panel or bar that frames them.
    QStringList contenuti;
};

/// Every fault of layout under `radice`, one line each, naming the items (type, object
/// name, text, QML file) and their rectangles in the window; empty when there is none.
QStringList difettiImpaginazione(QQuickItem* radice, const OpzioniImpaginazione& opzioni = {});

/// One item as the check names it: `Text "Tocca a te" 'turno' (BarraGiocatori.qml) @ 12,30 200x18`.
QString descriviElemento(QQuickItem* i);

/// Resizes `w` to `misura` and waits until its content has taken that size and drawn
/// twice; whether it did.
bool ridimensionaFinestra(QQuickWindow* w, QSize misura);

/// Google Test's side: a failure listing every fault, or success.
#define EXPECT_IMPAGINAZIONE_SANA(radice, ...)                                                           \
    do {                                                                                                 \
        const QStringList difetti_ = difettiImpaginazione((radice), ##__VA_ARGS__);                      \
        EXPECT_TRUE(difetti_.isEmpty()) << "impaginazione:\n  " << difetti_.join(QStringLiteral("\n  ")).toStdString(); \
    } while (0)
