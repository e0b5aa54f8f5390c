#pragma once

#include <QFont>
#include <QString>

namespace artwork {

// The faces the pictures are drawn with. Each is loaded from a file of a Debian font package
// (fonts-liberation, fonts-urw-base35, fonts-comic-neue, fonts-crosextra-carlito) so that the
// output does not depend on whatever else the machine has installed.
enum class Face {
    Sans,     // Liberation Sans
    Serif,    // C059
    Bookman,  // URW Bookman
    Comic,    // Comic Neue
    Carlito,  // Carlito
};

// Loads every face; on failure `error` names the missing file and false is returned.
bool loadFonts(QString* error);

// A font of `face` at a size in pixels of the picture's own (unscaled) coordinates.
QFont font(Face face, qreal pixelSize, bool bold = false, bool italic = false);

}  // namespace artwork
