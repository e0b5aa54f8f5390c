#pragma once

#include <array>

#include "app/author.h"
#include "ui/layout.h"

namespace chart {

using ui::Kind;
using ui::Weight;

inline constexpr ui::WindowSpec kChartWindow{
    .name = "Elemra",
    .caption = "Elemra of Elements by Quillmere.",
    .frame = ui::Frame::FixedSingle,
    .clientWidth = 15345,
    .clientHeight = 10590,
    .start = ui::StartPosition::Manual,
    .left = 2325,
    .top = 435,
    .icon = "chart_icon.png",
};

inline constexpr ui::Colour kHintBack = 0x00C0FFFF;
inline constexpr ui::Colour kCreditBack = 0x00E0E0E0;

// The picture box starts above the client area: its first 22 picture rows are never seen.
inline constexpr ui::ControlSpec kChartPicture{.name = "Picture1",
                                               .kind = Kind::PictureBox,
                                               .rect = {0, -360, 15375, 10935},
                                               .picture = "chart.jpg",
                                               .tabIndex = 0};

// The visible controls inside Picture1. The invisible regions (`state`, `Label1` to
// `Label111`) and the stacking of all of them come from the region table.
inline constexpr std::array kChartControls{
    ui::ControlSpec{.name = "detlse",
                    .kind = Kind::Label,
                    .rect = {3360, 2040, 4695, 735},
                    .text = "Type name or symbol of any Element to Search...",
                    .font = {"Palatino Linotype", 14.25, Weight::Bold, true},
                    .backColour = kHintBack,
                    .flags = ui::Opaque,
                    .parent = "Picture1",
                    .tabIndex = 115},
    ui::ControlSpec{.name = "se",
                    .kind = Kind::TextBox,
                    .rect = {3360, 2760, 3255, 495},
                    .font = {"@Arial Unicode MS", 12, Weight::Bold},
                    .parent = "Picture1",
                    .tabIndex = 116,
                    .accessibleName = "Element name or symbol to search for"},
    ui::ControlSpec{.name = "search",
                    .kind = Kind::Button,
                    .rect = {6600, 2760, 1455, 495},
                    .text = "Search",
                    .font = {"Segoe UI", 12, Weight::Bold, true},
                    .backColour = 0x80000000,
                    .flags = ui::Graphical | ui::IconPointer,
                    .parent = "Picture1",
                    .tabIndex = 117},
    ui::ControlSpec{.name = "or",
                    .kind = Kind::Label,
                    .rect = {4800, 3240, 375, 255},
                    .text = "OR",
                    .font = {"Arial", 12, Weight::Bold, true},
                    .parent = "Picture1",
                    .tabIndex = 120},
    ui::ControlSpec{.name = "detlclick",
                    .kind = Kind::Label,
                    .rect = {3360, 3480, 3855, 375},
                    .text = "Click on any Element to view",
                    .font = {"Palatino Linotype", 14.25, Weight::Bold, true},
                    .backColour = kHintBack,
                    .flags = ui::Opaque,
                    .parent = "Picture1",
                    .tabIndex = 119},
    ui::ControlSpec{.name = "site",
                    .kind = Kind::Label,
                    .rect = {5640, 4080, 2415, 255},
                    .text = app::kAuthorSite,
                    .font = {"MS Sans Serif", 8.25, Weight::Normal, false, true},
                    .parent = "Picture1",
                    .tabIndex = 118},
    ui::ControlSpec{.name = "Shape1",
                    .kind = Kind::Shape,
                    .rect = {3360, 2160, 4695, 2175},
                    .backColour = 0x80000004,
                    .parent = "Picture1"},
    ui::ControlSpec{.name = "Label112",
                    .kind = Kind::Label,
                    .rect = {10320, 600, 4095, 375},
                    .text = "Created by- Quillmere",
                    .font = {"Calibri", 14.25, Weight::Bold, true},
                    .backColour = kCreditBack,
                    .flags = ui::Opaque,
                    .parent = "Picture1",
                    .tabIndex = 112},
    ui::ControlSpec{.name = "Label113",
                    .kind = Kind::Label,
                    .rect = {10320, 960, 4095, 255},
                    .text = app::kAuthorEmailCredit,
                    .backColour = kCreditBack,
                    .flags = ui::Opaque,
                    .parent = "Picture1",
                    .tabIndex = 113},
};

}  // namespace chart
