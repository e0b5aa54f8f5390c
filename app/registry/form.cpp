#include "app/registry/form.h"

namespace app {

Form::Form(WindowRegistry& registry, WindowKind kind, const ui::WindowLayout& layout)
    : registry_(registry), kind_(kind), layout_(layout) {}

Form::~Form() = default;

void Form::attach(std::unique_ptr<ui::FormWindow> window) {
    window_ = std::move(window);
}

std::unique_ptr<ui::FormWindow> Form::detach() {
    return std::move(window_);
}

}  // namespace app
