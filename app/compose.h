#pragma once

namespace app {

class WindowRegistry;

// Registers the factory of every window kind: the one place that names the window classes.
// The splash prepares the windows that follow it while it stands on screen.
void registerWindows(WindowRegistry& registry);

}  // namespace app
