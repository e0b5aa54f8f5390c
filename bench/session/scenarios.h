#pragma once

// One run of one program under measurement: start it, drive it as a person would, and
// collect its figures by name (times in milliseconds, memory in KiB).

#include <map>
#include <string>

#include "bench/session/x_display.h"

namespace session {

using Figures = std::map<std::string, double>;

// Elemra, or the window floor that reacts as it does: the splash, the key that hands over to
// the chart and welcome windows, a click on sodium's cell that opens its element window and a
// second click that brings it back to the front; memory with the chart shown. With
// `everyElement`, then a click on every other cell and memory with all element windows open.
[[nodiscard]] Figures runProgram(XDisplay& display, const std::string& path, bool everyElement);

// Any program to its first window painted, and its memory then.
[[nodiscard]] Figures runFirstWindow(XDisplay& display, const std::string& path);

}  // namespace session
