#pragma once

#include <cstdint>

namespace app {

// The fixed set of window kinds. Each kind has at most one instance for the whole run.
enum class WindowKind : std::uint8_t {
    Elemra,         // the chart window, the main window
    frmSplash,      // splash window
    Thankyou,       // farewell window
    state11,        // legend of the states of matter
    welcomesplash,  // welcome window
    aboutdata,      // where the data come from
    Form1,          // element windows Form1 to Form109 follow in number order
    Form109 = Form1 + 108,
};

inline constexpr int kWindowKindCount = static_cast<int>(WindowKind::Form109) + 1;

[[nodiscard]] constexpr int indexOf(WindowKind kind) {
    return static_cast<int>(kind);
}

// The element window of element `number` (1 to 109).
[[nodiscard]] constexpr WindowKind elementWindow(int number) {
    return static_cast<WindowKind>(indexOf(WindowKind::Form1) + number - 1);
}

// The element number of an element window's kind, or 0 for the other kinds.
[[nodiscard]] constexpr int elementNumberOf(WindowKind kind) {
    return kind >= WindowKind::Form1 ? indexOf(kind) - indexOf(WindowKind::Form1) + 1 : 0;
}

}  // namespace app
