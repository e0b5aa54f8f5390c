#pragma once

#include <QImage>

namespace artwork {

// The image in at most 256 colours (alpha included), chosen by median cut over its own
// pixels so that small flat-coloured icons keep their exact colours and their antialiased
// edges. Deterministic: the same image always gives the same palette and indices.
QImage toIndexed(const QImage& image);

}  // namespace artwork
