#include "app/warm_up.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <span>
#include <vector>

#include "app/welcome_layout.h"
#include "chart/chart_layout.h"
#include "element_window/element_window_layout.h"
#include "ui/layout_builder.h"

namespace app {

namespace {

using Steps = std::vector<std::function<void()>>;

void addControls(Steps& steps, std::span<const ui::ControlSpec> controls) {
    std::ranges::transform(controls, std::back_inserter(steps), [](const ui::ControlSpec& control) {
        return std::function<void()>([&control] { ui::prepareControl(control); });
    });
}

// The windows after the splash, in the order the user meets them.
Steps windowsAfterTheSplash() {
    // The invisible regions over the chart's cells have the default font and no text.
    static constexpr std::array kRegion{ui::ControlSpec{.name = "Label1", .kind = ui::Kind::Label}};
    // Every element window has the same background and fonts: one stands for all of them.
    static const element_window::ElementWindowLayoutTable element =
        element_window::elementWindowLayout(1);
    Steps steps;
    steps.emplace_back([] { ui::prepareWindow(chart::kChartWindow); });
    addControls(steps, std::span(&chart::kChartPicture, 1));
    addControls(steps, chart::kChartControls);
    addControls(steps, kRegion);
    steps.emplace_back([] { ui::prepareWindow(kWelcomeWindow); });
    addControls(steps, kWelcomeControls);
    steps.emplace_back([] { ui::prepareWindow(element.window); });
    addControls(steps, element.controls);
    return steps;
}

class WarmUp : public QObject {
  public:
    explicit WarmUp(QWidget& splash) : QObject(&splash), steps_(windowsAfterTheSplash()) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { step(); });
        splash.installEventFilter(this);
    }

  protected:
    // The splash is painted first: the work starts once its first paint is done.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            timer_.start();
        }
        return false;
    }

  private:
    void step() {
        if (next_ == steps_.size()) {
            timer_.stop();
            return;
        }
        steps_[next_++]();
    }

    Steps steps_;
    std::size_t next_ = 0;
    QTimer timer_;
};

}  // namespace

void warmUpBehind(QWidget& splash) {
    new WarmUp(splash);  // owned by the splash
}

}  // namespace app
