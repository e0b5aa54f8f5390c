#pragma once

#include <array>

#include "ui/layout.h"

namespace app {

using ui::Kind;
using ui::Weight;

inline constexpr ui::WindowSpec kSplashWindow{
    .name = "frmSplash",
    .caption = "",
    .frame = ui::Frame::FixedDialogBare,
    .clientWidth = 7080,
    .clientHeight = 4020,
    .taskbarButton = false,
    .minimiseBox = false,
    .maximiseBox = false,
    .backColour = ui::kWindowBackground,
    .keyPreview = true,
    .accessibleName = "Elemra is starting",
};

// Front to back. Everything but the timer lies in Frame1, which is larger than the client
// area and so is cut off at the right and bottom.
inline constexpr std::array kSplashControls{
    ui::ControlSpec{.name = "Frame1", .kind = Kind::Frame, .rect = {0, 0, 7200, 4050}},
    ui::ControlSpec{
        .name = "tmrSplesh", .kind = Kind::Timer, .flags = ui::Enabled, .interval = 3000},
    ui::ControlSpec{.name = "imgLogo",
                    .kind = Kind::Image,
                    .rect = {360, 1560, 2775, 1905},
                    .picture = "splash_logo.jpg",
                    .parent = "Frame1"},
    ui::ControlSpec{.name = "lblCompany",
                    .kind = Kind::Label,
                    .rect = {5040, 3360, 1935, 255},
                    .text = "Quillmere",
                    .font = {"Arial", 8.25},
                    .parent = "Frame1"},
    ui::ControlSpec{.name = "lblVersion",
                    .kind = Kind::Label,
                    .rect = {5385, 2760, 1470, 285},
                    .text = "Version 1.2.1",
                    .font = {"Arial", 12, Weight::Bold},
                    .flags = ui::AlignRight | ui::AutoSize,
                    .parent = "Frame1"},
    ui::ControlSpec{.name = "lblPlatform",
                    .kind = Kind::Label,
                    .rect = {3945, 2520, 2910, 330},
                    .text = "For windows XP/Vista/7/8",
                    .font = {"Trebuchet MS", 12, Weight::Bold, true},
                    .flags = ui::AlignRight | ui::AutoSize,
                    .parent = "Frame1"},
    ui::ControlSpec{.name = "lblProductName",
                    .kind = Kind::Label,
                    .rect = {2040, 840, 4425, 765},
                    .text = "Elemra",
                    .font = {"Arial", 32.25, Weight::Bold},
                    .flags = ui::AutoSize,
                    .parent = "Frame1"},
    ui::ControlSpec{.name = "lblCompanyProduct",
                    .kind = Kind::Label,
                    .rect = {240, 360, 4260, 360},
                    .text = "Quillmere Presents...",
                    .font = {"Arial", 15.75, Weight::Bold},
                    .flags = ui::AutoSize,
                    .parent = "Frame1"},
    ui::ControlSpec{.name = "Image1",
                    .kind = Kind::Image,
                    .rect = {0, -360, 7080, 4800},
                    .picture = "splash_background.jpg",
                    .parent = "Frame1"},
};

}  // namespace app
