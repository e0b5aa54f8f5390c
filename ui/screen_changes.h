#pragma once

// Screens change while the program runs: a laptop is plugged into a projector, a resolution
// or scale is changed, a screen is added or taken away.

#include <QObject>
#include <functional>
#include <memory>

namespace ui {

// Calls `changed` after the screens changed: a screen's size, its available area or its
// logical dots per inch, a screen added or removed, or another screen made primary. Changes
// that arrive together are answered once. The watch lasts as long as the object returned.
[[nodiscard]] std::unique_ptr<QObject> watchScreens(std::function<void()> changed);

}  // namespace ui
