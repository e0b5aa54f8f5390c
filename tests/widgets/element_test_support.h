#pragma once

// The shared test program, with what the tests of the chart's regions, the search and the
// element windows ask of it: the chart, its search box and selection border, and the
// element windows on screen.

#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "app/registry/window_kind.h"
#include "chart/chart_window.h"
#include "test_support.h"
#include "ui/twips.h"
#include "ui/widgets.h"

namespace elemra_test {

class Program : public test_support::Program {
  public:
    ~Program() { test_support::deleteClosedWindows(); }

    chart::ChartWindow& showChart() {
        registry.show(app::WindowKind::Elemra);
        return *dynamic_cast<chart::ChartWindow*>(registry.instance(app::WindowKind::Elemra));
    }

    // Shows element `number`'s window and answers its kind.
    app::WindowKind showElement(int number) {
        const app::WindowKind kind = app::elementWindow(number);
        registry.show(kind);
        return kind;
    }

    [[nodiscard]] ui::PictureArea* pictureArea(app::WindowKind kind) const {
        const auto* box = control<ui::PictureBox>(kind, "Picture1");
        return box != nullptr ? box->area() : nullptr;
    }

    [[nodiscard]] QLineEdit* searchBox() const {
        return control<QLineEdit>(app::WindowKind::Elemra, "se");
    }

    void clickSearch() const {
        QTest::mouseClick(control<QPushButton>(app::WindowKind::Elemra, "search"), Qt::LeftButton);
    }

    // Types `text` into the search box, replacing what was there, and clicks Search.
    void search(const QString& text) const {
        QLineEdit* box = searchBox();
        box->clear();
        QTest::keyClicks(box, text);
        clickSearch();
    }

    // The numbers of the element windows on screen.
    [[nodiscard]] QList<int> openElementWindows() const {
        QList<int> numbers;
        for (int n = 1; n <= 109; ++n) {
            if (registry.state(app::elementWindow(n)) == app::WindowRegistry::State::Visible) {
                numbers.append(n);
            }
        }
        return numbers;
    }

    // The chart's labels that carry a border, by name.
    [[nodiscard]] QStringList borderedRegions() const {
        QStringList names;
        if (const ui::FormWindow* chart = registry.window(app::WindowKind::Elemra)) {
            for (const ui::Label* label : chart->findChildren<ui::Label*>()) {
                if (label->borderStyle() != 0) {
                    names.append(label->objectName());
                }
            }
        }
        return names;
    }
};

// The top-level windows on screen called `name` ("Form5", "state11"...), counted among all
// of the application's windows rather than the registry's slots.
[[nodiscard]] inline int visibleWindowsNamed(const QString& name) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return static_cast<int>(std::ranges::count_if(windows, [&name](const QWidget* widget) {
        return widget->isVisible() && widget->objectName() == name;
    }));
}

[[nodiscard]] inline QPoint pixelPoint(int leftTwips, int topTwips) {
    return {ui::twipsToPixels(leftTwips), ui::twipsToPixels(topTwips)};
}

// Clicks `pos` of `widget` as the mouse does: through its window, so that the topmost
// control under the point takes the click, not necessarily `widget` itself.
inline void clickThroughWindow(QWidget* widget, QPoint pos) {
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(top, pos));
}

}  // namespace elemra_test
