#pragma once

#include <QString>

namespace elements {

// Element `number`'s facts in one line of the current language, as the chart's tip, a screen
// reader and the clipboard give them: "Sodium (Na): atomic number 11, atomic mass 22.99, solid".
[[nodiscard]] QString elementLine(int number);

}  // namespace elements
