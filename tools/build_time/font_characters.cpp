// Prints every character that the windows' fixed texts can show, once each, in UTF-8: the
// built-in fonts are cut down to these at build time, so a font registered before the first
// frame holds a few hundred glyphs instead of thousands. The texts are the layouts' and their
// translations in the catalogues named on the command line.

#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "about_data/about_data_layout.h"
#include "app/info/application_info.h"
#include "app/windows/farewell_layout.h"
#include "app/windows/splash_layout.h"
#include "app/windows/welcome_layout.h"
#include "chart/chart_layout.h"
#include "chart/legend_layout.h"
#include "element_window/element_window_design.h"
#include "elements/element_catalogue.h"

namespace {

using CodePoints = std::set<std::uint32_t>;

// The texts are UTF-8; a lead byte tells how many continuation bytes follow.
void addText(std::string_view text, CodePoints& points) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        std::uint32_t point = extra == 0 ? lead : lead & (0x3FU >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k) {
            point = (point << 6U) | (static_cast<unsigned char>(text[i + k]) & 0x3FU);
        }
        points.insert(point);
        i += static_cast<std::size_t>(extra) + 1;
    }
}

void addLayout(const ui::WindowLayout& layout, CodePoints& points) {
    for (const ui::ControlDesign& control : layout.controls) {
        addText(control.text, points);
    }
}

// A catalogue's translations: the texts between <translation ...> and </translation>, with
// XML's five entities read back.
void addTranslations(const char* path, CodePoints& points) {
    std::ifstream file(path);
    const std::string xml((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    constexpr std::string_view kOpen = "<translation";
    constexpr std::string_view kClose = "</translation>";
    for (std::size_t at = xml.find(kOpen); at != std::string::npos; at = xml.find(kOpen, at)) {
        const std::size_t start = xml.find('>', at) + 1;
        const std::size_t end = xml.find(kClose, start);
        if (start == 0 || end == std::string::npos) {
            break;
        }
        std::string text = xml.substr(start, end - start);
        for (const auto& [entity, character] : {std::pair{"&lt;", "<"},
                                                {"&gt;", ">"},
                                                {"&quot;", "\""},
                                                {"&apos;", "'"},
                                                {"&amp;", "&"}}) {
            for (std::size_t found = text.find(entity); found != std::string::npos;
                 found = text.find(entity, found + 1)) {
                text.replace(found, std::string_view(entity).size(), character);
            }
        }
        addText(text, points);
        at = end;
    }
}

std::string toUtf8(std::uint32_t point) {
    std::string out;
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0U | (point >> 6U));
        out += static_cast<char>(0x80U | (point & 0x3FU));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0U | (point >> 12U));
        out += static_cast<char>(0x80U | ((point >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (point & 0x3FU));
    } else {
        out += static_cast<char>(0xF0U | (point >> 18U));
        out += static_cast<char>(0x80U | ((point >> 12U) & 0x3FU));
        out += static_cast<char>(0x80U | ((point >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (point & 0x3FU));
    }
    return out;
}

}  // namespace

int main(int argc, char* argv[]) {
    CodePoints points;
    for (int at = 1; at < argc; ++at) {
        addTranslations(argv[at], points);
    }
    for (const ui::WindowLayout& layout :
         {app::kSplashLayout, app::kWelcomeLayout, app::kFarewellLayout, chart::kChartLayout,
          chart::kLegendLayout, about_data::kAboutDataLayout}) {
        addLayout(layout, points);
    }
    for (int number = 1; number <= elements::ElementCatalogue::kCount; ++number) {
        const element_window::ElementWindowDesign design =
            element_window::elementWindowDesign(number);
        addLayout(design.layout(), points);
    }
    // The texts the splash puts together when it loads: its version and the product name.
    addText("Version 0123456789.", points);
    addText(app::ApplicationInfo::title, points);
    for (const std::uint32_t point : points) {
        std::cout << toUtf8(point);
    }
    std::cout << '\n';
    return 0;
}
