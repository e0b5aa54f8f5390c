#include "app/registry/window_registry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "app/info/application_info.h"
#include "ui/convert.h"
#include "ui/layout_builder.h"
#include "ui/message_box.h"
#include "ui/placement.h"
#include "ui/screen_changes.h"
#include "ui/scrolled_content.h"
#include "ui/taskbar.h"

namespace app {

namespace {

// Handlers run one at a time and to completion; the count tells the natural end apart from
// a window closed inside a handler that opens the next one.
class HandlerScope {
  public:
    explicit HandlerScope(int& running) : running_(running) { ++running_; }
    ~HandlerScope() { --running_; }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

  private:
    int& running_;
};

void destroyLater(std::unique_ptr<ui::FormWindow> window) {
    if (!window) {
        return;
    }
    window->onCloseRequested = nullptr;
    window->hide();
    // The window may be unloaded from inside one of its own events.
    window.release()->deleteLater();
}

// The frame that the window manager puts around a decorated window, as seen on a window
// already on screen: one with the same frame style where there is one, since window managers
// draw resizable frames thicker. None is known before the first decorated window is mapped.
std::optional<ui::FrameMargins> frameOf(const QWidget& widget) {
    // The margins the window manager reported, not a difference of two rectangles that may be
    // updated at different moments while a window moves.
    const QWindow* handle = widget.windowHandle();
    if (!widget.isVisible() || widget.windowFlags().testFlag(Qt::FramelessWindowHint) ||
        handle == nullptr || handle->frameMargins().isNull()) {
        return std::nullopt;
    }
    const QMargins margins = handle->frameMargins();
    return ui::FrameMargins{margins.left(), margins.top(), margins.right(), margins.bottom()};
}

std::optional<ui::FrameMargins> knownFrameMargins(ui::Frame style) {
    std::optional<ui::FrameMargins> other;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        const std::optional<ui::FrameMargins> frame = frameOf(*widget);
        if (!frame) {
            continue;
        }
        const auto* form = qobject_cast<const ui::FormWindow*>(widget);
        if (form != nullptr && form->design().frame == style) {
            return *frame;
        }
        other = other.value_or(*frame);
    }
    return other;
}

// Where the window's client area goes on its screen, and how large it is: the layout's place
// or the screen's centre, and the content scrolled where the screen is too small for it.
void fitToScreen(ui::FormWindow& target) {
    const QRect available = target.screen()->availableGeometry();
    const ui::PixelRect screen{available.x(), available.y(), available.width(), available.height()};
    const QSize content = ui::contentSize(target);
    std::optional<ui::FrameMargins> frame = target.design().frame == ui::Frame::FixedDialogBare
                                                ? ui::FrameMargins{}
                                                : knownFrameMargins(target.design().frame);
    if (!frame) {
        // No framed window has been on screen yet to tell the frame. Where the window fits
        // inside a frame as large as window managers draw, it goes where it always went;
        // otherwise that frame is assumed, so that the title bar is not left off the screen.
        constexpr ui::FrameMargins kLargeFrame{8, 40, 8, 8};
        const ui::PixelRect framed = ui::placeWindow(target.design(), content.width(),
                                                     content.height(), screen, kLargeFrame);
        const bool fits = framed.width == content.width() && framed.height == content.height();
        frame = fits ? ui::FrameMargins{} : kLargeFrame;
    }
    const ui::PixelRect client = ui::placeWindow(target.design(), content.width(), content.height(),
                                                 screen, *frame, ui::scrollBarExtent());
    ui::fitContent(target, {client.width, client.height});
    target.setGeometry(client.left, client.top, client.width, client.height);
}

}  // namespace

WindowRegistry::WindowRegistry()
    : onEnd([](int exitCode) { QCoreApplication::exit(exitCode); }),
      onMessageBox([this](const QString& text) {
          ui::showMessageBox(ui::toQString(ApplicationInfo::title), text, messageOwner());
      }),
      screenWatch_(ui::watchScreens([this] { fitToScreens(); })) {}

WindowRegistry::~WindowRegistry() {
    ended_ = true;
    for (Slot& s : slots_) {
        if (s.instance) {
            s.instance->detach().reset();
        }
    }
}

void WindowRegistry::registerFactory(WindowKind first, WindowKind last, Factory factory) {
    for (int i = indexOf(first); i <= indexOf(last); ++i) {
        slots_[static_cast<std::size_t>(i)].factory = factory;
    }
}

Form& WindowRegistry::loaded(WindowKind kind) {
    Slot& s = slot(kind);
    if (!s.instance) {
        s.instance = s.factory(*this, kind);
    }
    Form& form = *s.instance;
    if (!form.isLoaded()) {
        auto built = ui::buildWindow(form.layout().window, form.layout().controls);
        built->onCloseRequested = [this, kind] { unload(kind); };
        form.attach(std::move(built));
        s.placed = false;
        form.connectHandlers();
        const HandlerScope scope(runningHandlers_);
        form.onLoad();
    }
    return form;
}

void WindowRegistry::place(Slot& s) {
    ui::FormWindow& target = *s.instance->window();
    fitToScreen(target);
    // Only now is the native window made, where it is to stand: a window manager that
    // places a window by where it was mapped then sees the place asked for.
    if (!target.design().taskbarButton) {
        ui::keepOffTaskbar(target);
    }
    s.placed = true;
}

// Hidden windows too, so that they stand right when they are shown again.
void WindowRegistry::fitToScreens() {
    for (const Slot& s : slots_) {
        if (s.instance && s.instance->isLoaded()) {
            fitToScreen(*s.instance->window());
        }
    }
}

void WindowRegistry::show(WindowKind kind) {
    if (ended_) {
        return;
    }
    const Form& form = loaded(kind);
    if (ended_ || !form.isLoaded()) {
        return;  // the load handler ended the program or closed the window
    }
    Slot& s = slot(kind);
    ui::FormWindow& target = *form.window();
    if (!s.placed) {
        place(s);
    }
    if (target.isMinimized()) {
        target.setWindowState(target.windowState() & ~Qt::WindowMinimized);
    }
    target.show();
    target.raise();
    target.activateWindow();
}

void WindowRegistry::hide(WindowKind kind) {
    if (ended_) {
        return;
    }
    const Form& form = loaded(kind);
    if (form.isLoaded()) {
        form.window()->hide();
    }
}

void WindowRegistry::unload(WindowKind kind) {
    Slot& s = slot(kind);
    if (ended_ || !s.instance || !s.instance->isLoaded()) {
        return;
    }
    {
        const HandlerScope scope(runningHandlers_);
        s.instance->onUnload();
    }
    // The unload handler may have ended the program (the farewell window's does).
    if (hasEnded()) {
        return;
    }
    destroyLater(s.instance->detach());
    endIfNothingLoaded();
}

void WindowRegistry::endProgram() {
    if (ended_) {
        return;
    }
    ended_ = true;
    for (Slot& s : slots_) {
        if (s.instance) {
            destroyLater(s.instance->detach());
        }
    }
    onEnd(0);
}

void WindowRegistry::messageBox(const QString& text) {
    if (!ended_) {
        onMessageBox(text);
    }
}

// A message box answers what the user just did in the active window; the chart shows every
// message box there is, so it owns one shown while no window of the program is active.
QWidget* WindowRegistry::messageOwner() const {
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    ui::FormWindow* chart = window(WindowKind::Elemra);
    return chart != nullptr && chart->isVisible() ? chart : nullptr;
}

void WindowRegistry::endIfNothingLoaded() {
    if (runningHandlers_ > 0) {
        return;
    }
    if (std::ranges::any_of(slots_,
                            [](const Slot& s) { return s.instance && s.instance->isLoaded(); })) {
        return;
    }
    ended_ = true;
    onEnd(0);
}

WindowRegistry::State WindowRegistry::state(WindowKind kind) const {
    const Slot& s = slot(kind);
    if (!s.instance) {
        return State::Empty;
    }
    if (!s.instance->isLoaded()) {
        return State::Created;
    }
    return s.instance->window()->isVisible() ? State::Visible : State::Hidden;
}

Form* WindowRegistry::instance(WindowKind kind) const {
    return slot(kind).instance.get();
}

ui::FormWindow* WindowRegistry::window(WindowKind kind) const {
    const Slot& s = slot(kind);
    return s.instance ? s.instance->window() : nullptr;
}

}  // namespace app
