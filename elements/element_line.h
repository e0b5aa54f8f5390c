#pragma once

#include <string>

#include "elements/element_catalogue.h"

namespace elements {

// Element `number`'s facts in one line of the language `translate` gives, as the chart's tip,
// a screen reader and the clipboard give them:
// "Sodium (Na): atomic number 11, atomic mass 22.99, solid".
[[nodiscard]] std::string elementLine(int number, const Translate& translate);

}  // namespace elements
