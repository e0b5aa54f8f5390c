#pragma once

#include <cstdint>
#include <string>

#include "app/registry/window_kind.h"
#include "model/program_model.h"

namespace model {

// One thing a user does. The random parts (the point, the text, the window) are stored in
// the action, so a recorded sequence replays exactly.
struct Action {
    enum class Type {
        SplashTick,       // the splash's timer ticks
        SplashKey,        // a character key on the splash: `text` holds it
        SplashOtherKey,   // a key that types no character (an arrow key) on the splash
        ChartClick,       // a click at (x, y) of the chart picture's interior
        TypeOver,         // select all of the search box and type `text` over it
        TypeAfter,        // move to the end of the search box and type `text`
        Close,            // the close command of `window`
        WelcomeButton,    // "Okkay!!!"
        FarewellButton,   // "Close" on the farewell window
        FarewellPicture,  // a click at (x, y) of the farewell picture's interior
        Restart,          // after the end: the program is started again
    };

    Type type = Type::Restart;
    int x = 0;
    int y = 0;
    std::string text;
    app::WindowKind window = app::WindowKind::Elemra;

    static Action of(Type type) {
        Action a;
        a.type = type;
        return a;
    }
    static Action at(Type type, int x, int y) {
        Action a = of(type);
        a.x = x;
        a.y = y;
        return a;
    }
    static Action typing(Type type, std::string text) {
        Action a = of(type);
        a.text = std::move(text);
        return a;
    }
    static Action closing(app::WindowKind window) {
        Action a = of(Type::Close);
        a.window = window;
        return a;
    }
};

[[nodiscard]] inline std::string kindName(app::WindowKind kind) {
    switch (kind) {
        case app::WindowKind::Elemra:
            return "Elemra";
        case app::WindowKind::frmSplash:
            return "frmSplash";
        case app::WindowKind::Thankyou:
            return "Thankyou";
        case app::WindowKind::state11:
            return "state11";
        case app::WindowKind::welcomesplash:
            return "welcomesplash";
        default:
            return "Form" + std::to_string(app::elementNumberOf(kind));
    }
}

[[nodiscard]] inline std::string describe(const Action& a) {
    using T = Action::Type;
    const std::string at = " at (" + std::to_string(a.x) + ", " + std::to_string(a.y) + ")";
    switch (a.type) {
        case T::SplashTick:
            return "splash timer ticks";
        case T::SplashKey:
            return "key '" + a.text + "' on the splash";
        case T::SplashOtherKey:
            return "arrow key on the splash";
        case T::ChartClick:
            return "click the chart" + at;
        case T::TypeOver:
            return "type \"" + a.text + "\" over the search box";
        case T::TypeAfter:
            return "type \"" + a.text + "\" at the end of the search box";
        case T::Close:
            return "close " + kindName(a.window);
        case T::WelcomeButton:
            return "click Okkay!!!";
        case T::FarewellButton:
            return "click Close on the farewell window";
        case T::FarewellPicture:
            return "click the farewell picture" + at;
        case T::Restart:
            return "start the program again";
    }
    return {};
}

// Whether a user could do `a` with the program in the model's state: only visible windows
// take input, and the splash and welcome windows have no close command.
[[nodiscard]] inline bool possible(const ProgramModel& m, const Action& a) {
    using T = Action::Type;
    using K = app::WindowKind;
    if (a.type == T::Restart) {
        return m.ended();
    }
    if (m.ended()) {
        return false;
    }
    switch (a.type) {
        case T::SplashTick:
        case T::SplashKey:
        case T::SplashOtherKey:
            return m.splashWaiting();
        case T::ChartClick:
        case T::TypeOver:
        case T::TypeAfter:
            return m.visible(K::Elemra);
        case T::Close:
            return m.visible(a.window) && a.window != K::frmSplash && a.window != K::welcomesplash;
        case T::WelcomeButton:
            return m.visible(K::welcomesplash);
        case T::FarewellButton:
        case T::FarewellPicture:
            return m.visible(K::Thankyou);
        case T::Restart:
            break;
    }
    return false;
}

// What `a` does to the model; Restart is the caller's, as it replaces the model.
inline void apply(ProgramModel& m, const Action& a) {
    using T = Action::Type;
    switch (a.type) {
        case T::SplashTick:
        case T::SplashKey:
            m.splashTick();
            break;
        case T::ChartClick:
            m.clickChart(a.x, a.y);
            break;
        case T::TypeOver:
        case T::TypeAfter:
            m.type(a.text, a.type == T::TypeOver);
            break;
        case T::Close:
            m.close(a.window);
            break;
        case T::WelcomeButton:
            m.clickWelcomeButton();
            break;
        case T::FarewellButton:
        case T::FarewellPicture:
            m.clickFarewell();
            break;
        case T::SplashOtherKey:
        case T::Restart:
            break;
    }
}

}  // namespace model
