#pragma once

#include <QWidget>
#include <functional>

#include "ui/layout.h"

namespace ui {

// A top-level window built from a WindowDesign. Closing it (close box, system close command,
// the window manager) does not destroy it: the owner decides through `onCloseRequested`.
class FormWindow : public QWidget {
    Q_OBJECT

  public:
    explicit FormWindow(const WindowDesign& design);

    [[nodiscard]] const WindowDesign& design() const { return design_; }

    // The widget of a control of the layout, by its name.
    template <class T>
    [[nodiscard]] T* control(std::string_view name) const {
        return findChild<T*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }

    std::function<void()> onCloseRequested;
    std::function<void(QKeyEvent*)> onKeyPreview;  // windows with key preview only

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    WindowDesign design_;
};

}  // namespace ui
