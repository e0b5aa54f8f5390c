#include "ui/platform_choice.h"

namespace ui {

namespace {

// The first platform of a list such as "wayland;xcb", without its options ("xcb:foo=1").
std::string_view firstPlatform(std::string_view platforms) {
    platforms = platforms.substr(0, platforms.find(';'));
    return platforms.substr(0, platforms.find(':'));
}

PlatformChoice x11(std::string platform, const PlatformEnvironment& environment) {
    PlatformChoice choice{std::move(platform), DisplayServer::X11, {}};
    if (environment.display.empty()) {
        choice.noDisplay = "DISPLAY is not set";
    }
    return choice;
}

}  // namespace

PlatformChoice choosePlatform(const PlatformEnvironment& environment) {
    if (!environment.platform.empty()) {
        // A list is tried in order by Qt itself, which is then left to it.
        const bool list = environment.platform.find(';') != std::string::npos;
        const std::string_view first = firstPlatform(environment.platform);
        if (!list && first == "xcb") {
            return x11({}, environment);
        }
        if (!list && first.starts_with("wayland")) {
            return {{}, DisplayServer::Wayland, {}};
        }
        return {};
    }
    if (!environment.display.empty()) {
        return x11("xcb", environment);
    }
    if (!environment.waylandDisplay.empty() || environment.sessionType == "wayland") {
        return {"wayland", DisplayServer::Wayland, {}};
    }
    return x11("xcb", environment);
}

std::string noDisplayMessage(std::string_view reason) {
    std::string message = "elemra: cannot open a display (";
    message += reason;
    message += "); Elemra is a desktop program: start it in a graphical session";
    return message;
}

}  // namespace ui
