#pragma once

#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

#include "app/compose.h"
#include "app/registry/window_registry.h"
#include "ui/form_window.h"

namespace test_support {

// The offscreen platform cannot raise a window or pass size hints on, and says so at every
// call; the notes would bury a warning that matters.
inline void quietOffscreenNotes() {
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith(QLatin1String("This plugin does not support"))) {
                previous(type, context, message);
            }
        });
}

// Closed windows are deleted later; tests that count or follow windows want them gone now.
inline void deleteClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The program's registry with every window kind, except that message boxes and the end of
// the program are written down instead of blocking or quitting the test.
struct Program {
    app::WindowRegistry registry;
    QStringList messages;
    QList<int> endCalls;

    Program() {
        // Hidden windows stay loaded, as in the program itself.
        QApplication::setQuitOnLastWindowClosed(false);
        quietOffscreenNotes();
        app::registerWindows(registry);
        registry.onMessageBox = [this](const QString& text) { messages.append(text); };
        registry.onEnd = [this](int exitCode) { endCalls.append(exitCode); };
    }
    ~Program() { deleteClosedWindows(); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    template <class T>
    [[nodiscard]] T* control(app::WindowKind kind, const char* name) const {
        ui::FormWindow* window = registry.window(kind);
        return window == nullptr ? nullptr : window->findChild<T*>(QString::fromLatin1(name));
    }

    // The names of the windows on screen, in the registry's order of kinds.
    [[nodiscard]] QStringList visibleWindows() const {
        QStringList names;
        for (int k = 0; k < app::kWindowKindCount; ++k) {
            const auto kind = static_cast<app::WindowKind>(k);
            if (registry.state(kind) == app::WindowRegistry::State::Visible) {
                names.append(registry.window(kind)->objectName());
            }
        }
        return names;
    }
};

}  // namespace test_support
