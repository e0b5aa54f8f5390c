#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "app/registry/form.h"
#include "app/registry/window_kind.h"

namespace app {

// The one way windows are opened, hidden and closed. Every kind has one slot: empty until
// first used, then holding the kind's one instance until the program ends. The registry
// names no window class: it makes instances through factories registered at start-up.
class WindowRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Form>(WindowRegistry&, WindowKind)>;

    enum class State : std::uint8_t { Empty, Created, Hidden, Visible };

    WindowRegistry();
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    // The factory for the kinds `first` to `last`.
    void registerFactory(WindowKind first, WindowKind last, Factory factory);
    void registerFactory(WindowKind kind, Factory factory) {
        registerFactory(kind, kind, std::move(factory));
    }

    // Creates and loads the kind's window if needed, makes it visible (placed by its start
    // position the first time after a load, and again whenever the screens change) and brings
    // it to the front with the focus.
    void show(WindowKind kind);
    // Creates and loads the kind's window if needed and makes it invisible.
    void hide(WindowKind kind);
    // Runs the kind's unload handler and destroys its window; the instance stays.
    void unload(WindowKind kind);
    // Ends the program at once: every window closes and no further handler runs.
    void endProgram();
    // The modal message box: the text, one OK button, no icon, the program's title.
    void messageBox(const QString& text);

    [[nodiscard]] State state(WindowKind kind) const;
    [[nodiscard]] Form* instance(WindowKind kind) const;
    [[nodiscard]] ui::FormWindow* window(WindowKind kind) const;
    [[nodiscard]] bool hasEnded() const { return ended_; }

    // What ending the program does, and how a message box is shown. Tests replace them.
    std::function<void(int exitCode)> onEnd;
    std::function<void(const QString& text)> onMessageBox;

  private:
    struct Slot {
        Factory factory;
        std::unique_ptr<Form> instance;
        bool placed = false;
    };

    Slot& slot(WindowKind kind) { return slots_[static_cast<std::size_t>(indexOf(kind))]; }
    [[nodiscard]] const Slot& slot(WindowKind kind) const {
        return slots_[static_cast<std::size_t>(indexOf(kind))];
    }
    Form& loaded(WindowKind kind);
    void place(Slot& slot);
    // Every loaded window fitted again to its screen, as it was placed when first shown.
    void fitToScreens();
    [[nodiscard]] QWidget* messageOwner() const;
    void endIfNothingLoaded();

    std::array<Slot, kWindowKindCount> slots_;
    int runningHandlers_ = 0;
    bool ended_ = false;
    std::unique_ptr<QObject> screenWatch_;
};

}  // namespace app
