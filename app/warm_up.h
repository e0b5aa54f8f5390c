#pragma once

class QWidget;

namespace app {

// Puts the seconds that the splash stands on screen to use. Once `splash` has been painted,
// it decodes the pictures and loads the fonts of the windows that come next (the chart and
// welcome windows, then an element window), one control per idle turn of the event loop so
// that a key press is still answered at once. No window is built ahead of time. The work
// ends early if `splash` is destroyed.
void warmUpBehind(QWidget& splash);

}  // namespace app
