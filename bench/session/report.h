#pragma once

// The whole-process figures of every round, and the table of their medians with each
// figure's ratio to the floor measured in the same rounds.

#include <ostream>
#include <string>
#include <vector>

#include "bench/session/scenarios.h"

namespace session {

struct Round {
    Figures program;
    Figures windowFloor;
    Figures pictureFloor;
};

// Writes one line per round and figure: round,program,figure,value.
void writeSamples(std::ostream& out, const std::vector<Round>& rounds);

// Writes the Markdown table of medians, ratios and targets.
void writeTable(std::ostream& out, const std::vector<Round>& rounds);

}  // namespace session
