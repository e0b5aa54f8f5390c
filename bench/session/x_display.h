#pragma once

// The benchmarks' view of the X display: which top-level windows each process maps, when
// they become viewable, when their whole surface has been drawn, what the window manager
// says is active and topmost, and real input sent through the XTEST extension, as a person's
// mouse and keyboard would send it.

#include <xcb/xcb.h>

#include <chrono>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace session {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

struct TrackedWindow {
    xcb_window_t id = 0;
    int pid = 0;  // the owner's _NET_WM_PID, known once the window was mapped
    int width = 0;
    int height = 0;
    bool mapped = false;
    std::optional<Clock::time_point> viewableAt;  // mapped, and so is the frame around it
    std::optional<Clock::time_point> paintedAt;   // every pixel on screen drawn at least once
    Clock::time_point lastDrawn{};
    std::vector<bool> drawn;  // per pixel since the window last changed size
    std::size_t drawnCount = 0;
    std::size_t onScreenPixels = 0;
};

class XDisplay {
  public:
    XDisplay();  // the display named by $DISPLAY; throws std::runtime_error without one
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // Handles events until `done` holds or `timeout` passes; returns whether it holds.
    bool waitUntil(const std::function<bool()>& done, milliseconds timeout);
    // Waits until no window of `pid` has been drawn for `quiet`.
    bool waitQuiet(int pid, milliseconds quiet, milliseconds timeout);

    [[nodiscard]] std::vector<const TrackedWindow*> windowsOf(int pid) const;
    [[nodiscard]] xcb_window_t activeWindow() const { return active_; }
    [[nodiscard]] xcb_window_t topmostWindow() const { return topmost_; }
    // The root position of a window's top-left client pixel.
    [[nodiscard]] std::pair<int, int> rootPosition(xcb_window_t id);

    // Asks the window manager to activate `id`, as a task bar would, and waits until it is
    // active (which openbox says once the keyboard focus is there) and topmost.
    bool activate(xcb_window_t id, milliseconds timeout);
    void movePointer(int x, int y);
    // A left click at the pointer: press and release. Returns when the press was sent.
    Clock::time_point click();
    // A press and release of the character key `key` (a lower-case letter).
    Clock::time_point typeKey(char key);

  private:
    void handle(const xcb_generic_event_t& event, Clock::time_point at);
    void track(xcb_window_t id, int width, int height);
    void resize(TrackedWindow& window, int width, int height);
    void markDrawn(TrackedWindow& window, const xcb_rectangle_t& area, Clock::time_point at);
    void checkViewable(Clock::time_point at);
    void readOwner(TrackedWindow& window);
    void readRootProperty(xcb_atom_t property);
    void sync();
    xcb_atom_t atom(const char* name);

    xcb_connection_t* connection_ = nullptr;
    xcb_screen_t* screen_ = nullptr;
    std::uint8_t damageEvent_ = 0;
    xcb_atom_t activeAtom_ = 0;
    xcb_atom_t stackingAtom_ = 0;
    xcb_atom_t pidAtom_ = 0;
    xcb_window_t active_ = 0;
    xcb_window_t topmost_ = 0;
    std::unordered_map<xcb_window_t, TrackedWindow> windows_;
};

}  // namespace session
