#pragma once

#include <memory>

#include "app/registry/window_kind.h"
#include "ui/form_window.h"
#include "ui/layout.h"

namespace app {

class WindowRegistry;

// The instance of one window kind: it holds the kind's fixed layout and its handlers. The
// registry loads it (builds its window from the layout), shows, hides and unloads it. The
// layout's tables must outlive the instance.
class Form {
  public:
    Form(WindowRegistry& registry, WindowKind kind, const ui::WindowLayout& layout);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    [[nodiscard]] WindowKind kind() const { return kind_; }
    [[nodiscard]] ui::FormWindow* window() const { return window_.get(); }
    [[nodiscard]] bool isLoaded() const { return window_ != nullptr; }

    [[nodiscard]] const ui::WindowLayout& layout() const { return layout_; }

    // Called by the registry only.
    void attach(std::unique_ptr<ui::FormWindow> window);
    [[nodiscard]] std::unique_ptr<ui::FormWindow> detach();
    virtual void connectHandlers() {}
    virtual void onLoad() {}
    virtual void onUnload() {}

  protected:
    [[nodiscard]] WindowRegistry& registry() const { return registry_; }

    template <class T>
    [[nodiscard]] T* control(std::string_view name) const {
        return window_ ? window_->control<T>(name) : nullptr;
    }

  private:
    WindowRegistry& registry_;
    WindowKind kind_;
    ui::WindowLayout layout_;
    std::unique_ptr<ui::FormWindow> window_;
};

}  // namespace app
