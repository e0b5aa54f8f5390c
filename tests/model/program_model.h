#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/registry/window_kind.h"
#include "model/accepted_texts.h"
#include "model/chart_routing.h"

namespace model {

enum class WindowState { Empty, Created, Hidden, Visible };

// Everything of the program that the storm compares after each step.
struct Observation {
    std::array<WindowState, app::kWindowKindCount> windows{};
    int border = 0;          // the element region with the selection border; 0 for none
    std::string searchText;  // the text of `se`; empty while the chart is not loaded
    bool ended = false;
    std::vector<std::string> messages;  // the message boxes of the last step, in order

    friend bool operator==(const Observation&, const Observation&) = default;
};

inline constexpr std::string_view kNotFound = "Not found!!! Enter spellings correctly & Try Again!";
inline constexpr std::string_view kLanthanideHint =
    "Lanthanide Series- go through arrows,given below";
inline constexpr std::string_view kActinideHint = "Actinide Series- go through arrows,given below";

// The program as its users see it: one slot per window kind going through empty, created,
// hidden and visible; the selection border and the search box of the chart; the message boxes
// and the end of the program. Written from how the program should behave, not from its code.
class ProgramModel {
  public:
    using Kind = app::WindowKind;

    ProgramModel() { show(Kind::frmSplash); }

    [[nodiscard]] const Observation& observation() const { return seen_; }
    [[nodiscard]] WindowState state(Kind kind) const { return slot(kind); }
    [[nodiscard]] bool visible(Kind kind) const { return slot(kind) == WindowState::Visible; }
    [[nodiscard]] bool ended() const { return seen_.ended; }
    [[nodiscard]] bool splashWaiting() const { return splashTimer_ && visible(Kind::frmSplash); }

    void beginStep() { seen_.messages.clear(); }

    // The splash's single tick; a character key on the splash leads on the same way.
    void splashTick() {
        if (!splashTimer_) {
            return;
        }
        hide(Kind::frmSplash);
        show(Kind::Elemra);
        show(Kind::welcomesplash);
        splashTimer_ = false;
    }

    void clickChart(int x, int y) {
        const Hit hit = routeClick(x, y);
        switch (hit.target) {
            case ChartTarget::Element:
                selectElement(hit.element);
                break;
            case ChartTarget::Lanthanides:
                messageBox(kLanthanideHint);
                break;
            case ChartTarget::Actinides:
                messageBox(kActinideHint);
                break;
            case ChartTarget::Legend:
                show(Kind::state11);
                break;
            case ChartTarget::SearchButton:
                search();
                break;
            case ChartTarget::Picture:
            case ChartTarget::SearchBox:
            case ChartTarget::Hint:
            case ChartTarget::Credit:
                break;
        }
    }

    // Typing into the search box, either over all of its text or after it.
    void type(std::string_view text, bool replace) {
        if (replace) {
            seen_.searchText.clear();
        }
        seen_.searchText += text;
    }

    // The window's own close command.
    void close(Kind kind) { unload(kind); }

    // Brings the chart to the front only while it is open: once it has been closed, the
    // farewell window waits for the user.
    void clickWelcomeButton() {
        hide(Kind::welcomesplash);
        if (loaded(Kind::Elemra)) {
            show(Kind::Elemra);
        }
    }

    // The farewell window's button or picture.
    void clickFarewell() { endProgram(); }

  private:
    WindowState& slot(Kind kind) {
        return seen_.windows.at(static_cast<std::size_t>(indexOf(kind)));
    }
    [[nodiscard]] WindowState slot(Kind kind) const {
        return seen_.windows.at(static_cast<std::size_t>(indexOf(kind)));
    }
    [[nodiscard]] bool loaded(Kind kind) const {
        return slot(kind) == WindowState::Hidden || slot(kind) == WindowState::Visible;
    }

    // What a window carries lives only while it is loaded, and starts at its layout values:
    // no border and an empty search box on the chart, a running timer on the splash.
    void enter(Kind kind, WindowState state) {
        slot(kind) = state;
        if (kind == Kind::Elemra) {
            seen_.border = 0;
            seen_.searchText.clear();
        }
        if (kind == Kind::frmSplash) {
            splashTimer_ = state != WindowState::Created;
        }
    }

    // Creates the instance if needed and builds its window.
    void load(Kind kind) {
        if (!loaded(kind)) {
            enter(kind, WindowState::Hidden);
        }
    }

    void show(Kind kind) {
        if (seen_.ended) {
            return;
        }
        load(kind);
        slot(kind) = WindowState::Visible;
    }

    void hide(Kind kind) {
        if (seen_.ended) {
            return;
        }
        load(kind);
        slot(kind) = WindowState::Hidden;
    }

    void unload(Kind kind) {
        if (seen_.ended || !loaded(kind)) {
            return;
        }
        ++handlersRunning_;
        if (kind == Kind::Elemra) {
            show(Kind::Thankyou);
        } else if (kind == Kind::Thankyou) {
            endProgram();
        }
        --handlersRunning_;
        if (seen_.ended) {
            return;
        }
        enter(kind, WindowState::Created);
        const bool anyLoaded = std::ranges::any_of(seen_.windows, [](WindowState s) {
            return s == WindowState::Hidden || s == WindowState::Visible;
        });
        if (!anyLoaded && handlersRunning_ == 0) {
            seen_.ended = true;  // the natural end
        }
    }

    void endProgram() {
        if (seen_.ended) {
            return;
        }
        std::ranges::replace_if(
            seen_.windows, [](WindowState s) { return s != WindowState::Empty; },
            WindowState::Created);
        seen_.border = 0;
        seen_.searchText.clear();
        splashTimer_ = false;
        seen_.ended = true;
    }

    void messageBox(std::string_view text) {
        if (!seen_.ended) {
            seen_.messages.emplace_back(text);
        }
    }

    void selectElement(int number) {
        show(app::elementWindow(number));
        seen_.border = number;
    }

    void search() {
        const int element = acceptedTexts().elementFor(seen_.searchText);
        if (element != 0) {
            show(app::elementWindow(element));
            return;
        }
        seen_.searchText.clear();
        messageBox(kNotFound);
    }

    Observation seen_;
    bool splashTimer_ = false;
    int handlersRunning_ = 0;
};

}  // namespace model
