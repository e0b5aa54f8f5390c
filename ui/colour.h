#pragma once

// The layouts' colours: 0x00BBGGRR (red in the low byte), or 0x800000nn for the system
// colour number nn. Every named colour of the program is written here once.

#include <cstdint>

namespace ui {

using Colour = std::uint32_t;

inline constexpr Colour kSystemColourBit = 0x80000000U;

// System colours, by the part they play.
inline constexpr Colour kScrollBar = kSystemColourBit;  // system colour 0
inline constexpr Colour kMenuBackground = kSystemColourBit | 4U;
inline constexpr Colour kWindowBackground = kSystemColourBit | 5U;
inline constexpr Colour kWindowText = kSystemColourBit | 8U;
inline constexpr Colour kButtonFace = kSystemColourBit | 15U;
inline constexpr Colour kButtonText = kSystemColourBit | 18U;
inline constexpr Colour kInactiveTitleText = kSystemColourBit | 19U;

inline constexpr Colour kWhite = 0x00FFFFFF;

// Not a colour: the control keeps its own default.
inline constexpr Colour kNoColour = 0xFFFFFFFF;

}  // namespace ui
