#pragma once

#include "ui/colour.h"
#include "ui/twips.h"

namespace element_window {

// Where the controls of an element window stand, in twips. `picture` is in client-area
// coordinates; every other rectangle is relative to the picture box's interior.
struct ElementControlRects {
    ui::TwipRect picture;
    ui::TwipRect symbol;         // Label4
    ui::TwipRect numberCaption;  // Label1
    ui::TwipRect massCaption;    // Label2
    ui::TwipRect stateCaption;   // Label3
    ui::TwipRect numberBox;      // Text1
    ui::TwipRect massBox;        // Text2
    ui::TwipRect stateBox;       // Text3
    ui::TwipRect credit;         // Label5
};

// What varies between the element windows.
struct ElementWindowVariation {
    int clientWidth;            // twips
    int clientHeight;           // twips
    ElementControlRects rects;  // with this element's symbol and value box widths applied
    bool valueBoxesDownward;    // Tab order Text1, Text2, Text3 (else Text3, Text2, Text1)
    bool taskbarButton;
    ui::Colour backColour;
};

// What element `number` (1 to 109) has of its own.
[[nodiscard]] ElementWindowVariation variationOf(int number);

}  // namespace element_window
