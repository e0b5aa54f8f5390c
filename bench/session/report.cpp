#include "bench/session/report.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string_view>

namespace session {

namespace {

enum class Floor : std::uint8_t { Picture, Window, Own };
enum class Unit : std::uint8_t { Ms, MiB, KiB };
enum class Limit : std::uint8_t { None, Ratio, Below };

struct Row {
    std::string_view label;
    std::string_view figure;
    Floor floor;
    std::string_view floorFigure;
    Unit unit;
    Limit limit;
    double bound;
};

constexpr std::array kRows{
    Row{"Exec → splash mapped and painted", "exec_to_first_painted_ms", Floor::Picture,
        "exec_to_first_painted_ms", Unit::Ms, Limit::Ratio, 1.2},
    Row{"Exec → splash mapped and painted (against the empty window)", "exec_to_first_painted_ms",
        Floor::Window, "exec_to_first_painted_ms", Unit::Ms, Limit::Ratio, 1.05},
    Row{"Key on the splash → chart and welcome mapped", "key_to_two_windows_mapped_ms",
        Floor::Window, "key_to_two_windows_mapped_ms", Unit::Ms, Limit::Below, 50},
    Row{"Key on the splash → chart and welcome painted", "key_to_two_windows_painted_ms",
        Floor::Window, "key_to_two_windows_painted_ms", Unit::Ms, Limit::Ratio, 1.3},
    Row{"Click on a cell → element window mapped, first of the run",
        "click_to_first_window_mapped_ms", Floor::Window, "click_to_first_window_mapped_ms",
        Unit::Ms, Limit::Below, 16},
    Row{"Click on a cell → element window mapped, the other 108 (median of each run)",
        "click_to_further_window_mapped_ms", Floor::Window, "click_to_first_window_mapped_ms",
        Unit::Ms, Limit::Below, 16},
    Row{"Click on a cell → its open element window to the front", "click_to_open_window_front_ms",
        Floor::Window, "click_to_open_window_front_ms", Unit::Ms, Limit::Below, 5},
    Row{"RSS, chart and welcome shown", "rss_shown_kib", Floor::Picture, "rss_shown_kib", Unit::MiB,
        Limit::Ratio, 1.15},
    Row{"USS, chart and welcome shown", "uss_shown_kib", Floor::Picture, "uss_shown_kib", Unit::MiB,
        Limit::Ratio, 2},
    Row{"Private dirty, chart and welcome shown", "dirty_shown_kib", Floor::Picture,
        "dirty_shown_kib", Unit::MiB, Limit::None, 0},
    Row{"USS added per further element window", "uss_per_further_window_kib", Floor::Own,
        "window_surface_kib", Unit::KiB, Limit::Ratio, 1},
    Row{"RSS added per further element window", "rss_per_further_window_kib", Floor::Own,
        "window_surface_kib", Unit::KiB, Limit::None, 0},
    Row{"RSS, all 109 element windows open", "rss_all_open_kib", Floor::Picture, "rss_shown_kib",
        Unit::MiB, Limit::None, 0},
    Row{"USS, all 109 element windows open", "uss_all_open_kib", Floor::Picture, "uss_shown_kib",
        Unit::MiB, Limit::None, 0},
};

std::optional<double> median(const std::vector<Round>& rounds, Figures Round::*program,
                             std::string_view figure) {
    std::vector<double> values;
    for (const Round& round : rounds) {
        const Figures& figures = round.*program;
        if (const auto it = figures.find(std::string(figure)); it != figures.end()) {
            values.push_back(it->second);
        }
    }
    if (values.empty()) {
        return std::nullopt;
    }
    std::ranges::sort(values);
    const std::size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

std::string format(std::optional<double> value, Unit unit) {
    if (!value) {
        return "–";
    }
    char text[32];
    switch (unit) {
        case Unit::Ms:
            std::snprintf(text, sizeof text, "%.1f ms", *value);
            break;
        case Unit::MiB:
            std::snprintf(text, sizeof text, "%.1f MiB", *value / 1024);
            break;
        case Unit::KiB:
            std::snprintf(text, sizeof text, "%.0f KiB", *value);
            break;
    }
    return text;
}

std::string floorName(Floor floor) {
    switch (floor) {
        case Floor::Picture:
            return "picture floor";
        case Floor::Window:
            return "window floor";
        case Floor::Own:
            return "window surface";
    }
    return {};
}

std::string target(const Row& row) {
    char text[48];
    switch (row.limit) {
        case Limit::None:
            return "–";
        case Limit::Ratio:
            std::snprintf(text, sizeof text, "≤ %.3g × %s", row.bound,
                          floorName(row.floor).c_str());
            return text;
        case Limit::Below:
            std::snprintf(text, sizeof text, "< %.0f ms", row.bound);
            return text;
    }
    return {};
}

std::string verdict(const Row& row, std::optional<double> value, std::optional<double> ratio) {
    char text[48];
    if (row.limit == Limit::Ratio && ratio) {
        if (*ratio <= row.bound) {
            return "yes";
        }
        std::snprintf(text, sizeof text, "no, %.0f %% over", (*ratio / row.bound - 1) * 100);
        return text;
    }
    if (row.limit == Limit::Below && value) {
        if (*value < row.bound) {
            return "yes";
        }
        std::snprintf(text, sizeof text, "no, %.1f ms over", *value - row.bound);
        return text;
    }
    return "–";
}

}  // namespace

void writeSamples(std::ostream& out, const std::vector<Round>& rounds) {
    out << "round,program,figure,value\n";
    for (std::size_t r = 0; r < rounds.size(); ++r) {
        const std::array<std::pair<const char*, const Figures*>, 3> programs{{
            {"elemra", &rounds[r].program},
            {"window_floor", &rounds[r].windowFloor},
            {"picture_floor", &rounds[r].pictureFloor},
        }};
        for (const auto& [name, figures] : programs) {
            for (const auto& [figure, value] : *figures) {
                out << r + 1 << ',' << name << ',' << figure << ',' << value << '\n';
            }
        }
    }
}

void writeTable(std::ostream& out, const std::vector<Round>& rounds) {
    out << "| Figure | Elemra | Floor | Ratio | Target | Met |\n";
    out << "| --- | ---: | ---: | ---: | --- | --- |\n";
    for (const Row& row : kRows) {
        const auto value = median(rounds, &Round::program, row.figure);
        Figures Round::*floorSource = row.floor == Floor::Picture  ? &Round::pictureFloor
                                      : row.floor == Floor::Window ? &Round::windowFloor
                                                                   : &Round::program;
        const auto floor = median(rounds, floorSource, row.floorFigure);
        const Unit floorUnit = row.floor == Floor::Own ? Unit::KiB : row.unit;
        std::optional<double> ratio;
        if (value && floor && *floor > 0) {
            ratio = *value / *floor;
        }
        char ratioText[16] = "–";
        if (ratio) {
            std::snprintf(ratioText, sizeof ratioText, "%.2f", *ratio);
        }
        out << "| " << row.label << " | " << format(value, row.unit) << " | "
            << format(floor, floorUnit) << " (" << floorName(row.floor) << ") | " << ratioText
            << " | " << target(row) << " | " << verdict(row, value, ratio) << " |\n";
    }
}

}  // namespace session
