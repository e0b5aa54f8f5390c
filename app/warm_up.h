#pragma once

#include <span>

#include "ui/layout.h"

class QWidget;

namespace app {

// Puts the seconds that the splash stands on screen to use. Once `splash` has been painted,
// it decodes the pictures and loads the fonts of `windows` (the windows that come next, in
// the order the user meets them), one control per idle turn of the event loop so that a key
// press is still answered at once. No window is built ahead of time. The work ends early if
// `splash` is destroyed. The layouts must outlive the splash.
void warmUpBehind(QWidget& splash, std::span<const ui::WindowLayout> windows);

}  // namespace app
