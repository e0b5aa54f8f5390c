#include "app/compose.h"

#include "app/farewell_window.h"
#include "app/splash_window.h"
#include "app/welcome_window.h"
#include "app/window_registry.h"
#include "chart/chart_window.h"
#include "chart/legend_window.h"
#include "element_window/element_window.h"

namespace app {

namespace {

template <class Window>
WindowRegistry::Factory factory() {
    return [](WindowRegistry& registry, WindowKind kind) {
        return std::make_unique<Window>(registry, kind);
    };
}

}  // namespace

void registerWindows(WindowRegistry& registry) {
    registry.registerFactory(WindowKind::Elemra, factory<chart::ChartWindow>());
    registry.registerFactory(WindowKind::frmSplash, factory<SplashWindow>());
    registry.registerFactory(WindowKind::Thankyou, factory<FarewellWindow>());
    registry.registerFactory(WindowKind::state11, factory<chart::LegendWindow>());
    registry.registerFactory(WindowKind::welcomesplash, factory<WelcomeWindow>());
    registry.registerFactory(WindowKind::Form1, WindowKind::Form109,
                             factory<element_window::ElementWindow>());
}

}  // namespace app
