#pragma once

#include <array>

#include "ui/layout.h"

namespace app {

inline constexpr ui::WindowSpec kFarewellWindow{
    .name = "Thankyou",
    .caption = "Thank You for Using Elemra...",
    .frame = ui::Frame::Sizable,
    .clientWidth = 4650,
    .clientHeight = 3390,
    .taskbarButton = true,
    .minimiseBox = true,
    .maximiseBox = false,
    .backColour = 0x80000013,
    .icon = "farewell_icon_32.png",
};

// The picture box sizes itself to its picture plus border and is cut off by the client area.
inline constexpr std::array kFarewellControls{
    ui::ControlSpec{.name = "Picture1",
                    .kind = ui::Kind::PictureBox,
                    .rect = {0, 0, 4770, 3405},
                    .picture = "thankyou.jpg",
                    .tabIndex = 0},
    ui::ControlSpec{.name = "Command1",
                    .kind = ui::Kind::Button,
                    .rect = {840, 720, 1215, 375},
                    .text = "Close",
                    .font = {"Arial Black", 14.25},
                    .parent = "Picture1",
                    .tabIndex = 1},
};

}  // namespace app
