#pragma once

// One run of one program under measurement: start it, drive it as a person would, and
// collect its figures by name (times in milliseconds, memory in KiB).

#include <map>
#include <string>

#include "bench/session/x_display.h"

namespace session {

using Figures = std::map<std::string, double>;

// Elemra: the splash, the key that hands over to the chart and welcome windows, a click that
// opens the first element window, a click that brings it back to the front, then a click on
// every other cell; memory with the chart shown and with all element windows open.
[[nodiscard]] Figures runProgram(XDisplay& display, const std::string& path);

// The floor that reacts as Elemra does, with empty windows: a window of the splash's size; a
// key that hides it and shows two windows of the chart's and the welcome window's size; a
// click on the first of them that shows a window of an element window's size, and a second
// click that brings that window back to the front.
[[nodiscard]] Figures runWindowFloor(XDisplay& display, const std::string& path);

// The floor that shows the chart's picture in one window, and its memory.
[[nodiscard]] Figures runPictureFloor(XDisplay& display, const std::string& path);

}  // namespace session
