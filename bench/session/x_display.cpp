#include "bench/session/x_display.h"

#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xfixes.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace session {

namespace {

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
ReplyPtr<Reply> own(Reply* reply) {
    return {reply, &std::free};
}

constexpr std::uint32_t kClientEvents = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
constexpr std::uint8_t kLeftButton = 1;
constexpr std::uint32_t kFromPager = 2;  // _NET_ACTIVE_WINDOW source: a task bar or pager

}  // namespace

XDisplay::XDisplay() {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_) != 0) {
        xcb_disconnect(connection_);
        throw std::runtime_error("cannot open the X display named by $DISPLAY");
    }
    screen_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const auto* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    const auto* test = xcb_get_extension_data(connection_, &xcb_test_id);
    if (damage == nullptr || damage->present == 0 || test == nullptr || test->present == 0) {
        throw std::runtime_error("the X server lacks the DAMAGE or XTEST extension");
    }
    damageEvent_ = damage->first_event;
    // DAMAGE needs both versions agreed before its first request.
    own(xcb_xfixes_query_version_reply(connection_, xcb_xfixes_query_version(connection_, 5, 0),
                                       nullptr));
    own(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1),
                                       nullptr));
    activeAtom_ = atom("_NET_ACTIVE_WINDOW");
    stackingAtom_ = atom("_NET_CLIENT_LIST_STACKING");
    pidAtom_ = atom("_NET_WM_PID");
    const std::uint32_t rootEvents =
        XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection_, screen_->root, XCB_CW_EVENT_MASK, &rootEvents);
    readRootProperty(activeAtom_);
    readRootProperty(stackingAtom_);
    sync();
}

XDisplay::~XDisplay() {
    xcb_disconnect(connection_);
}

xcb_atom_t XDisplay::atom(const char* name) {
    const auto reply = own(xcb_intern_atom_reply(
        connection_,
        xcb_intern_atom(connection_, 0,
                        static_cast<std::uint16_t>(std::char_traits<char>::length(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

void XDisplay::sync() {
    own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

bool XDisplay::waitUntil(const std::function<bool()>& done, milliseconds timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    std::vector<xcb_generic_event_t*> batch;
    while (!done()) {
        xcb_flush(connection_);
        xcb_generic_event_t* first = xcb_poll_for_event(connection_);
        if (first == nullptr) {
            const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) {
                return done();
            }
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            if (::poll(&fd, 1, static_cast<int>(left.count()) + 1) <= 0) {
                continue;
            }
            first = xcb_poll_for_event(connection_);
            if (first == nullptr) {
                if (xcb_connection_has_error(connection_) != 0) {
                    throw std::runtime_error("lost the X display");
                }
                continue;
            }
        }
        // Every event that came in one read arrived together: they share one time.
        const Clock::time_point at = Clock::now();
        batch.assign(1, first);
        while (xcb_generic_event_t* next = xcb_poll_for_queued_event(connection_)) {
            batch.push_back(next);
        }
        for (xcb_generic_event_t* event : batch) {
            handle(*event, at);
            std::free(event);
        }
    }
    return true;
}

bool XDisplay::waitQuiet(int pid, milliseconds quiet, milliseconds timeout) {
    const auto lastDrawn = [this, pid] {
        Clock::time_point last{};
        for (const TrackedWindow* w : windowsOf(pid)) {
            last = std::max(last, w->lastDrawn);
        }
        return last;
    };
    const Clock::time_point deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        const Clock::time_point quietUntil = std::max(lastDrawn(), Clock::now()) + quiet;
        waitUntil(
            [&] { return Clock::now() >= quietUntil; },
            std::chrono::duration_cast<milliseconds>(quietUntil - Clock::now()) + milliseconds(1));
        if (Clock::now() - lastDrawn() >= quiet) {
            return true;
        }
    }
    return false;
}

void XDisplay::handle(const xcb_generic_event_t& event, Clock::time_point at) {
    const std::uint8_t type = event.response_type & 0x7FU;
    if (type == damageEvent_ + XCB_DAMAGE_NOTIFY) {
        const auto& damage = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
        if (const auto it = windows_.find(damage.drawable); it != windows_.end()) {
            markDrawn(it->second, damage.area, at);
        }
        return;
    }
    switch (type) {
        case XCB_CREATE_NOTIFY: {
            const auto& create = reinterpret_cast<const xcb_create_notify_event_t&>(event);
            if (create.parent == screen_->root && create.override_redirect == 0) {
                track(create.window, create.width, create.height);
            }
            break;
        }
        case XCB_MAP_NOTIFY: {
            const auto& map = reinterpret_cast<const xcb_map_notify_event_t&>(event);
            if (const auto it = windows_.find(map.window);
                it != windows_.end() && map.event == map.window) {
                it->second.mapped = true;
                readOwner(it->second);
            }
            checkViewable(at);
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            const auto& unmap = reinterpret_cast<const xcb_unmap_notify_event_t&>(event);
            if (const auto it = windows_.find(unmap.window);
                it != windows_.end() && unmap.event == unmap.window) {
                it->second.mapped = false;
            }
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto& configure = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
            if (const auto it = windows_.find(configure.window);
                it != windows_.end() && configure.event == configure.window) {
                resize(it->second, configure.width, configure.height);
            }
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            const auto& destroy = reinterpret_cast<const xcb_destroy_notify_event_t&>(event);
            windows_.erase(destroy.window);
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto& property = reinterpret_cast<const xcb_property_notify_event_t&>(event);
            if (property.window == screen_->root) {
                readRootProperty(property.atom);
            }
            break;
        }
        default:
            break;
    }
}

void XDisplay::track(xcb_window_t id, int width, int height) {
    xcb_change_window_attributes(connection_, id, XCB_CW_EVENT_MASK, &kClientEvents);
    xcb_damage_create(connection_, xcb_generate_id(connection_), id,
                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    TrackedWindow& tracked = windows_[id];
    tracked.id = id;
    resize(tracked, width, height);
    // The window may have been mapped before the selection above took effect.
    const auto attributes = own(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, id), nullptr));
    if (attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED) {
        tracked.mapped = true;
        readOwner(tracked);
    }
}

void XDisplay::resize(TrackedWindow& window, int width, int height) {
    if (window.width == width && window.height == height && !window.drawn.empty()) {
        return;
    }
    window.width = width;
    window.height = height;
    window.drawn.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), false);
    window.drawnCount = 0;
    window.onScreenPixels = window.drawn.size();
}

void XDisplay::markDrawn(TrackedWindow& window, const xcb_rectangle_t& area, Clock::time_point at) {
    window.lastDrawn = at;
    const int left = std::max(0, static_cast<int>(area.x));
    const int top = std::max(0, static_cast<int>(area.y));
    const int right = std::min(window.width, area.x + area.width);
    const int bottom = std::min(window.height, area.y + area.height);
    if (left == 0 && top == 0 && right == window.width && bottom == window.height) {
        window.drawnCount = window.drawn.size();  // the usual first paint: all of it at once
    } else {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const auto pixel = static_cast<std::size_t>(y * window.width + x);
                if (!window.drawn[pixel]) {
                    window.drawn[pixel] = true;
                    ++window.drawnCount;
                }
            }
        }
    }
    if (!window.paintedAt && window.viewableAt && window.drawnCount >= window.onScreenPixels) {
        window.paintedAt = at;
    }
}

void XDisplay::checkViewable(Clock::time_point at) {
    for (auto& [id, tracked] : windows_) {
        if (!tracked.mapped || tracked.viewableAt || tracked.pid == 0) {
            continue;
        }
        const auto attributes = own(xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, id), nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) {
            continue;
        }
        tracked.viewableAt = at;
        // Pixels off the screen are never drawn: count them as done.
        const auto [x, y] = rootPosition(id);
        const int left = std::max(0, x);
        const int top = std::max(0, y);
        const int right = std::min<int>(screen_->width_in_pixels, x + tracked.width);
        const int bottom = std::min<int>(screen_->height_in_pixels, y + tracked.height);
        tracked.onScreenPixels =
            right > left && bottom > top
                ? static_cast<std::size_t>(right - left) * static_cast<std::size_t>(bottom - top)
                : 0;
    }
}

void XDisplay::readOwner(TrackedWindow& window) {
    if (window.pid != 0) {
        return;
    }
    const auto pid = own(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window.id, pidAtom_, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    if (pid && xcb_get_property_value_length(pid.get()) == 4) {
        window.pid =
            static_cast<int>(*static_cast<const std::uint32_t*>(xcb_get_property_value(pid.get())));
    }
}

void XDisplay::readRootProperty(xcb_atom_t property) {
    if (property != activeAtom_ && property != stackingAtom_) {
        return;
    }
    const auto reply = own(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, screen_->root, property, XCB_ATOM_WINDOW, 0, 4096),
        nullptr));
    const int count = reply ? xcb_get_property_value_length(reply.get()) / 4 : 0;
    // The stacking list runs bottom to top: its last window is the topmost.
    const xcb_window_t last =
        count > 0 ? static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()))[count - 1]
                  : 0;
    (property == activeAtom_ ? active_ : topmost_) = last;
}

std::vector<const TrackedWindow*> XDisplay::windowsOf(int pid) const {
    std::vector<const TrackedWindow*> found;
    for (const auto& [id, tracked] : windows_) {
        if (tracked.pid == pid) {
            found.push_back(&tracked);
        }
    }
    return found;
}

std::pair<int, int> XDisplay::rootPosition(xcb_window_t id) {
    const auto reply = own(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, id, screen_->root, 0, 0), nullptr));
    return reply ? std::pair<int, int>{reply->dst_x, reply->dst_y} : std::pair<int, int>{0, 0};
}

bool XDisplay::activate(xcb_window_t id, milliseconds timeout) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = activeAtom_;
    message.data.data32[0] = kFromPager;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection_, 0, screen_->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    return waitUntil([this, id] { return active_ == id && topmost_ == id; }, timeout);
}

void XDisplay::movePointer(int x, int y) {
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, screen_->root,
                        static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 0);
    sync();
}

Clock::time_point XDisplay::click() {
    const Clock::time_point sent = Clock::now();
    xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, kLeftButton, XCB_CURRENT_TIME, XCB_NONE, 0,
                        0, 0);
    xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, kLeftButton, XCB_CURRENT_TIME, XCB_NONE, 0,
                        0, 0);
    xcb_flush(connection_);
    return sent;
}

Clock::time_point XDisplay::typeKey(char key) {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    const auto mapping = own(xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count), nullptr));
    if (!mapping) {
        throw std::runtime_error("no keyboard mapping");
    }
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perCode = mapping->keysyms_per_keycode;
    std::uint8_t keycode = 0;
    for (int code = 0; code < count && keycode == 0; ++code) {
        // Latin-1 letters are their own key symbols.
        if (symbols[code * perCode] == static_cast<xcb_keysym_t>(key)) {
            keycode = static_cast<std::uint8_t>(setup->min_keycode + code);
        }
    }
    if (keycode == 0) {
        throw std::runtime_error("no key for the character");
    }
    const Clock::time_point sent = Clock::now();
    xcb_test_fake_input(connection_, XCB_KEY_PRESS, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_KEY_RELEASE, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection_);
    return sent;
}

}  // namespace session
