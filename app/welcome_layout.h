#pragma once

#include <array>

#include "app/author.h"
#include "ui/layout.h"

namespace app {

inline constexpr ui::WindowSpec kWelcomeWindow{
    .name = "welcomesplash",
    .caption = "",
    .frame = ui::Frame::FixedDialogBare,
    .clientWidth = 4770,
    .clientHeight = 3300,
    .taskbarButton = false,
    .minimiseBox = false,
    .maximiseBox = false,
    .accessibleName = "Welcome",
};

// Picture1 is a little larger than the client area; the others lie in it, front to back.
inline constexpr std::array kWelcomeControls{
    ui::ControlSpec{.name = "Picture1",
                    .kind = ui::Kind::PictureBox,
                    .rect = {0, 0, 4815, 3375},
                    .picture = "welcome.jpg",
                    .tabIndex = 0},
    ui::ControlSpec{.name = "Command1",
                    .kind = ui::Kind::Button,
                    .rect = {1560, 2745, 1455, 390},
                    .text = "Okkay!!!",
                    .font = {"Calibri", 15.75, ui::Weight::Bold},
                    .flags = ui::DefaultButton,
                    .parent = "Picture1",
                    .tabIndex = 1},
    ui::ControlSpec{.name = "Label113",
                    .kind = ui::Kind::Label,
                    .rect = {2400, 2280, 2175, 255},
                    .text = kAuthorEmail,
                    .parent = "Picture1"},
    ui::ControlSpec{.name = "Label1",
                    .kind = ui::Kind::Label,
                    .rect = {2640, 2040, 1935, 255},
                    .text = kAuthorCredit,
                    .font = {"Comic Sans MS", 9.75, ui::Weight::Bold},
                    .parent = "Picture1"},
};

}  // namespace app
