// Whole-process benchmarks: Elemra and the two floor programs started in turn, rounds
// interleaved, on the display named by $DISPLAY (an X server with a window manager).
//
//   elemra_session_bench --program PATH --window-floor PATH --picture-floor PATH
//                        [--rounds N] [--samples FILE]

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>

#include "bench/session/report.h"

namespace {

constexpr int kDefaultRounds = 11;

std::string loadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one;
    std::string five;
    file >> one >> five;
    return one + " (1 min), " + five + " (5 min)";
}

// Runs one program once; a run that fails leaves its figures out and says why.
session::Figures attempt(const char* name, const std::function<session::Figures()>& run) {
    try {
        return run();
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return {};
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::map<std::string, std::string> options{{"--rounds", std::to_string(kDefaultRounds)}};
    for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) {
        options[arguments[i]] = arguments[i + 1];
    }
    for (const char* required : {"--program", "--window-floor", "--picture-floor"}) {
        if (!options.contains(required)) {
            std::cerr << "missing " << required << " PATH\n";
            return 2;
        }
    }
    const int rounds = std::stoi(options["--rounds"]);
    session::XDisplay display;
    const auto settle = [&display] {
        // Lets the window manager finish with the windows of the process just ended.
        display.waitUntil([] { return false; }, std::chrono::milliseconds(300));
    };
    const std::array<std::function<void(session::Round&)>, 3> programs{
        [&](session::Round& round) {
            round.program = attempt(
                "elemra", [&] { return session::runProgram(display, options["--program"]); });
        },
        [&](session::Round& round) {
            round.windowFloor = attempt("window floor", [&] {
                return session::runWindowFloor(display, options["--window-floor"]);
            });
        },
        [&](session::Round& round) {
            round.pictureFloor = attempt("picture floor", [&] {
                return session::runPictureFloor(display, options["--picture-floor"]);
            });
        },
    };

    std::cerr << "load average before: " << loadAverage() << '\n';
    std::vector<session::Round> results;
    // Round 0 warms the caches and is not counted; each round starts with the next program.
    for (int r = 0; r <= rounds; ++r) {
        session::Round round;
        for (std::size_t i = 0; i < programs.size(); ++i) {
            programs[(static_cast<std::size_t>(r) + i) % programs.size()](round);
            settle();
        }
        if (r > 0) {
            results.push_back(std::move(round));
        }
        std::cerr << "round " << r << " of " << rounds << " done\n";
    }
    std::cerr << "load average after: " << loadAverage() << '\n';

    if (options.contains("--samples")) {
        std::ofstream samples(options["--samples"]);
        session::writeSamples(samples, results);
    }
    std::cout << "Whole-process figures, medians of " << rounds << " interleaved rounds:\n\n";
    session::writeTable(std::cout, results);
    return 0;
}
