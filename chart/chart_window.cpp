#include "chart/chart_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <string>
#include <vector>

#include "app/window_registry.h"
#include "chart/chart_accessibility.h"
#include "chart/chart_keys.h"
#include "chart/chart_layout.h"
#include "chart/chart_regions.h"
#include "elements/element_catalogue.h"
#include "search/search_table.h"
#include "ui/convert.h"
#include "ui/widgets.h"

namespace chart {

namespace {

const ui::ControlSpec* visibleControl(std::string_view name) {
    const auto* found = std::ranges::find(kChartControls, name, &ui::ControlSpec::name);
    return found != kChartControls.end() ? found : nullptr;
}

// What a screen reader says for the invisible regions: "Sodium, 11" for an element cell.
std::string_view regionName(const ClickTarget& target) {
    static const std::vector<std::string> elementNames = [] {
        std::vector<std::string> names;
        for (int n = 1; n <= elements::ElementCatalogue::count(); ++n) {
            const elements::ElementRecord& record = elements::ElementCatalogue::record(n);
            names.push_back(std::string(record.name) + ", " + std::string(record.numberText));
        }
        return names;
    }();
    if (target.region >= 1 && target.region <= elements::ElementCatalogue::count()) {
        return elementNames[static_cast<std::size_t>(target.region - 1)];
    }
    if (target.name == "Label110") {
        return "Lanthanide series, elements 57 to 71: shows where they stand";
    }
    if (target.name == "Label111") {
        return "Actinide series, elements 89 to 103: shows where they stand";
    }
    if (target.name == "state") {
        return "Legend of the states of matter: opens the states legend";
    }
    return {};
}

// The whole layout: the picture box, then every control inside it stacked as the region
// table orders them, with the visible controls' own rows and `Shape1` behind the hint
// labels and above the regions.
std::vector<ui::ControlSpec> makeLayout() {
    std::vector<ui::ControlSpec> layout{kChartPicture};
    for (const ClickTarget& target : stackingOrder()) {
        if (target.name == "state") {
            layout.push_back(*visibleControl("Shape1"));
        }
        if (const ui::ControlSpec* visible = visibleControl(target.name)) {
            layout.push_back(*visible);
        } else {
            layout.push_back({.name = target.name,
                              .kind = ui::Kind::Label,
                              .rect = target.rect,
                              .parent = "Picture1",
                              .tabIndex = target.region > 0 ? target.region : 114,
                              .accessibleName = regionName(target)});
        }
    }
    return layout;
}

constexpr const char* kNotFound = "Not found!!! Enter spellings correctly & Try Again!";
constexpr const char* kLanthanides = "Lanthanide Series- go through arrows,given below";
constexpr const char* kActinides = "Actinide Series- go through arrows,given below";

}  // namespace

ChartWindow::ChartWindow(app::WindowRegistry& registry, app::WindowKind kind)
    : Form(registry, kind) {
    describeChartForAssistiveTechnology();
}

const ui::WindowSpec& ChartWindow::windowSpec() const {
    return kChartWindow;
}

std::span<const ui::ControlSpec> ChartWindow::controls() const {
    static const std::vector<ui::ControlSpec> layout = makeLayout();
    return layout;
}

void ChartWindow::connectHandlers() {
    for (const ClickTarget& target : elementRegions()) {
        auto* region = control<ui::Label>(target.name);
        elementRegions_[static_cast<std::size_t>(target.region - 1)] = region;
        QObject::connect(region, &ui::Label::clicked,
                         [this, number = target.region] { selectElement(number); });
    }
    QObject::connect(control<ui::Label>("Label110"), &ui::Label::clicked,
                     [this] { registry().messageBox(QString::fromLatin1(kLanthanides)); });
    QObject::connect(control<ui::Label>("Label111"), &ui::Label::clicked,
                     [this] { registry().messageBox(QString::fromLatin1(kActinides)); });
    QObject::connect(control<ui::Label>("state"), &ui::Label::clicked,
                     [this] { registry().show(app::WindowKind::state11); });
    QObject::connect(control<QPushButton>("search"), &QPushButton::clicked, [this] { search(); });
    QObject::connect(control<QLineEdit>("se"), &QLineEdit::returnPressed, [this] { search(); });
    new PictureKeys(
        *control<QWidget>("Picture1"), [this](ChartKey key) { moveSelection(key); },
        [this] { openSelected(); });
    control<ui::Label>("site")->setToolTip(ui::toQString(app::kAuthorSite));
}

void ChartWindow::onUnload() {
    registry().show(app::WindowKind::Thankyou);
}

void ChartWindow::selectElement(int number) {
    registry().show(app::elementWindow(number));
    moveBorder(number);
}

void ChartWindow::moveBorder(int number) {
    for (std::size_t k = 0; k < elementRegions_.size(); ++k) {
        elementRegions_[k]->setBorderStyle(static_cast<int>(k) + 1 == number ? 1 : 0);
    }
}

int ChartWindow::selectedElement() const {
    const auto* marked = std::ranges::find_if(
        elementRegions_, [](const ui::Label* region) { return region->borderStyle() != 0; });
    return marked != elementRegions_.end() ? static_cast<int>(marked - elementRegions_.begin()) + 1
                                           : 0;
}

void ChartWindow::moveSelection(ChartKey key) {
    const int number = chart::moveSelection(selectedElement(), key);
    moveBorder(number);
    ui::Label* region = elementRegions_.at(static_cast<std::size_t>(number - 1));
    announceFocusOn(*region);
}

void ChartWindow::openSelected() {
    if (const int number = selectedElement(); number != 0) {
        selectElement(number);
    }
}

void ChartWindow::search() {
    auto* box = control<QLineEdit>("se");
    const QString text = box->text();
    // Anything longer than every accepted text is rejected before it is converted.
    const int element = static_cast<std::size_t>(text.size()) > search::longestAcceptedText()
                            ? 0
                            : search::findElement(text.toStdString());
    if (element != 0) {
        registry().show(app::elementWindow(element));
        return;
    }
    box->clear();
    registry().messageBox(QString::fromLatin1(kNotFound));
    // The next try can be typed straight away.
    box->setFocus(Qt::OtherFocusReason);
}

}  // namespace chart
