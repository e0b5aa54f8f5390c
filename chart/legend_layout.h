#pragma once

#include <array>

#include "app/author.h"
#include "ui/layout.h"

namespace chart {

inline constexpr ui::WindowSpec kLegendWindow{
    .name = "state11",
    .caption = "State",
    .frame = ui::Frame::Sizable,
    .clientWidth = 6795,
    .clientHeight = 3720,
    .backColour = 0x00E0E0E0,
};

inline constexpr ui::FontSpec kStateFont{"Bookman Old Style", 21.75, ui::Weight::SemiBold, true};

// Front to back: the four state names, then their swatches, then the credit line.
inline constexpr std::array kLegendControls{
    ui::ControlSpec{.name = "Label4",
                    .rect = {2040, 1920, 3495, 615},
                    .text = "Natural Solid",
                    .font = kStateFont,
                    .foreColour = 0x000000FF},
    ui::ControlSpec{.name = "Label3",
                    .rect = {2040, 1080, 3495, 615},
                    .text = "Liquid",
                    .font = kStateFont,
                    .foreColour = 0x00FF0000},
    ui::ControlSpec{.name = "Label2",
                    .rect = {2040, 2760, 3735, 615},
                    .text = "Man-made Solid",
                    .font = kStateFont},
    ui::ControlSpec{.name = "Label1",
                    .rect = {2040, 240, 3495, 615},
                    .text = "Gas",
                    .font = kStateFont,
                    .foreColour = 0x0000FFFF},
    ui::ControlSpec{.name = "Shape4",
                    .kind = ui::Kind::Shape,
                    .rect = {960, 1080, 615, 615},
                    .backColour = 0x00FF0000,
                    .flags = ui::ThickOutline},
    ui::ControlSpec{.name = "Shape3",
                    .kind = ui::Kind::Shape,
                    .rect = {960, 1920, 615, 615},
                    .backColour = 0x000000FF,
                    .flags = ui::ThickOutline},
    ui::ControlSpec{.name = "Shape2",
                    .kind = ui::Kind::Shape,
                    .rect = {960, 2760, 615, 615},
                    .backColour = 0x00000000,
                    .flags = ui::ThickOutline},
    ui::ControlSpec{.name = "Shape1",
                    .kind = ui::Kind::Shape,
                    .rect = {960, 240, 615, 615},
                    .backColour = 0x0080FFFF,
                    .flags = ui::ThickOutline},
    ui::ControlSpec{.name = "Label5",
                    .rect = {5280, 3420, 1455, 255},
                    .text = app::kAuthorCredit,
                    .flags = ui::AlignRight},
};

}  // namespace chart
