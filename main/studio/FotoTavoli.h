#pragma once
// Photographs of the table in each of the ten themes, for the hall cards, the cloth cards
// of the shop and the career card: from the bundle ("Tavoli/tavolo-<i>.jpg") when it
// ships them, otherwise rendered off screen from a second, hidden table scene that is
// built once, on first need, and kept for the rest of the run.
#include <QImage>
#include <QString>
#include <optional>

namespace FotoTavoli {

/// Side of a table photograph in pixels.
inline constexpr int larghezza = 840, altezza = 500;

/// The theme a picture shows for an index: the index itself for 0…9, theme 0 for any
/// other (a chosen cloth read from damaged data, for one).
int temaValido(int tema);

/// The picture of theme `tema` (840 × 500): a bundle picture is kept in memory; a theme
/// without one is rendered again at every request (drawn flat where nothing renders).
/// Main thread only.
QImage immagine(int tema);

/// The render of theme `tema` from the hidden studio scene; absent when nothing could be
/// rendered here.
std::optional<QImage> fotografa(int tema);

/// Renders every theme and writes it as JPEG (quality 88) "tavolo-<i>.jpg" into
/// `cartella`. A file that cannot be rendered or written is named on standard error and
/// the result is false, so that an export run never reports success for it.
bool salvaTutte(const QString& cartella);

}  // namespace FotoTavoli
