#include "app/compose.h"

#include <array>

#include "about_data/about_data_window.h"
#include "app/registry/window_registry.h"
#include "app/warm_up.h"
#include "app/windows/farewell_window.h"
#include "app/windows/splash_window.h"
#include "app/windows/welcome_layout.h"
#include "app/windows/welcome_window.h"
#include "chart/chart_layout.h"
#include "chart/chart_window.h"
#include "chart/legend_window.h"
#include "element_window/element_window.h"
#include "element_window/element_window_design.h"

namespace app {

namespace {

template <class Window>
WindowRegistry::Factory factory() {
    return [](WindowRegistry& registry, WindowKind kind) {
        return std::make_unique<Window>(registry, kind);
    };
}

// The windows that follow the splash, in the order the user meets them. Every element
// window has the same background and fonts, so one stands for all of them.
void prepareWindowsAfterSplash(QWidget& splash) {
    static const element_window::ElementWindowDesign element =
        element_window::elementWindowDesign(1);
    static const std::array windows{chart::kChartLayout, kWelcomeLayout, element.layout()};
    warmUpBehind(splash, windows);
}

}  // namespace

void registerWindows(WindowRegistry& registry) {
    registry.registerFactory(WindowKind::Elemra, factory<chart::ChartWindow>());
    registry.registerFactory(WindowKind::frmSplash, [](WindowRegistry& r, WindowKind kind) {
        return std::make_unique<SplashWindow>(r, kind, prepareWindowsAfterSplash);
    });
    registry.registerFactory(WindowKind::Thankyou, factory<FarewellWindow>());
    registry.registerFactory(WindowKind::state11, factory<chart::LegendWindow>());
    registry.registerFactory(WindowKind::welcomesplash, factory<WelcomeWindow>());
    registry.registerFactory(WindowKind::aboutdata, factory<about_data::AboutDataWindow>());
    registry.registerFactory(WindowKind::Form1, WindowKind::Form109,
                             factory<element_window::ElementWindow>());
}

}  // namespace app
