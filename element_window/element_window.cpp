#include "element_window/element_window.h"

#include "element_window/element_window_layout.h"

namespace element_window {

ElementWindow::ElementWindow(app::WindowRegistry& registry, app::WindowKind kind)
    : Form(registry, kind) {
    const ElementWindowLayoutTable table = elementWindowLayout(app::elementNumberOf(kind));
    design_ = table.window;
    controls_ = table.controls;
}

}  // namespace element_window
