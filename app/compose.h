#pragma once

namespace app {

class WindowRegistry;

// Registers the factory of every window kind: the one place that names the window classes.
void registerWindows(WindowRegistry& registry);

}  // namespace app
