#pragma once

#include <functional>

#include "app/registry/form.h"

class QWidget;

namespace app {

// The first window: product name and version over a picture for three seconds, then it
// hands over to the chart and welcome windows.
class SplashWindow : public Form {
  public:
    // `afterLoad` runs once the splash's window is built, with that window; the program
    // uses it to prepare the next windows while the splash stands on screen.
    using AfterLoad = std::function<void(QWidget& window)>;

    SplashWindow(WindowRegistry& registry, WindowKind kind, AfterLoad afterLoad = {});

    void connectHandlers() override;
    void onLoad() override;

  private:
    void handOver();

    AfterLoad afterLoad_;
};

}  // namespace app
