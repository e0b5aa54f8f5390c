#include "element_window/element_window.h"

namespace element_window {

ElementWindow::ElementWindow(app::WindowRegistry& registry, app::WindowKind kind)
    : ElementWindowDesignHolder{elementWindowDesign(app::elementNumberOf(kind))},
      Form(registry, kind, design.layout()) {}

}  // namespace element_window
