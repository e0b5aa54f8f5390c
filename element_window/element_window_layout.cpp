#include "element_window/element_window_layout.h"

#include "app/author.h"
#include "element_window/element_placement.h"
#include "elements/element_catalogue.h"

namespace element_window {

namespace {

using ui::Kind;
using ui::Weight;

constexpr ui::FontSpec kSymbolFont{"Arial", 26.25, Weight::Bold};
constexpr ui::FontSpec kCaptionFont{"Trebuchet MS", 14.25, Weight::Bold, true};
constexpr ui::FontSpec kValueFont{"MS Sans Serif", 9.75, Weight::Bold};

constexpr ui::ControlSpec valueBox(std::string_view name, ui::TwipRect rect, std::string_view text,
                                   int tabIndex, std::string_view spokenName) {
    return {.name = name,
            .kind = Kind::TextBox,
            .rect = rect,
            .text = text,
            .font = kValueFont,
            .foreColour = ui::kWindowText,
            .backColour = 0x00FFFFFF,
            .flags = ui::ReadOnly,
            .parent = "Picture1",
            .tabIndex = tabIndex,
            .accessibleName = spokenName};
}

constexpr ui::ControlSpec caption(std::string_view name, ui::TwipRect rect, std::string_view text) {
    return {.name = name, .rect = rect, .text = text, .font = kCaptionFont, .parent = "Picture1"};
}

// "Form1" to "Form109", the element windows' own names.
constexpr auto kFormNames = [] {
    std::array<std::array<char, 8>, 109> names{};
    for (int n = 1; n <= 109; ++n) {
        auto& name = names[static_cast<std::size_t>(n - 1)];
        name = {'F', 'o', 'r', 'm'};
        std::size_t at = 4;
        for (int divisor = 100; divisor > 0; divisor /= 10) {
            if (n >= divisor || divisor == 1) {
                name[at++] = static_cast<char>('0' + (n / divisor) % 10);
            }
        }
    }
    return names;
}();

std::string_view formName(int number) {
    return kFormNames[static_cast<std::size_t>(number - 1)].data();
}

}  // namespace

ElementWindowLayoutTable elementWindowLayout(int number) {
    const elements::ElementRecord& record = elements::ElementCatalogue::record(number);
    const ElementWindowPlacement placement = placementOf(number);
    const ElementWindowLayout& at = placement.layout;
    // Tab positions of the value boxes: downward Text1, Text2, Text3, or upward.
    const int first = placement.valueBoxesDownward ? 1 : 3;
    const int step = placement.valueBoxesDownward ? 1 : -1;
    return {.window = {.name = formName(record.number),
                       .caption = record.name,
                       .frame = ui::Frame::Sizable,
                       .clientWidth = placement.clientWidth,
                       .clientHeight = placement.clientHeight,
                       .taskbarButton = placement.taskbarButton,
                       .backColour = placement.backColour},
            // Front to back: the value boxes over the captions they touch.
            .controls = {
                ui::ControlSpec{.name = "Picture1",
                                .kind = Kind::PictureBox,
                                .rect = at.picture,
                                .picture = "element_background.jpg",
                                .tabIndex = 0},
                valueBox("Text3", at.stateBox, record.stateText, first + 2 * step,
                         "State at room temperature"),
                valueBox("Text2", at.massBox, record.massText, first + step, "Atomic mass"),
                valueBox("Text1", at.numberBox, record.numberText, first, "Atomic number"),
                ui::ControlSpec{.name = "Label4",
                                .rect = at.symbol,
                                .text = record.symbol,
                                .font = kSymbolFont,
                                .parent = "Picture1"},
                caption("Label1", at.numberCaption, "Atomic no.-"),
                caption("Label2", at.massCaption, "Atomic mass-"),
                caption("Label3", at.stateCaption, "State(at room temp.)-"),
                ui::ControlSpec{.name = "Label5",
                                .rect = at.credit,
                                .text = app::kAuthorCredit,
                                .parent = "Picture1"},
            }};
}

}  // namespace element_window
