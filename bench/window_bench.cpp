// The windows' own work on the offscreen platform: loading the chart window and an element
// window, decoding their pictures, the selection border pass and bringing an open element
// window to the front.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <memory>

#include "app/compose.h"
#include "app/registry/window_registry.h"
#include "chart/chart_window.h"
#include "element_window/element_window.h"
#include "ui/layout_builder.h"

namespace {

constexpr int kSodium = 11;
constexpr int kMagnesium = 12;

// A registry whose message boxes return at once.
std::unique_ptr<app::WindowRegistry> makeRegistry() {
    auto registry = std::make_unique<app::WindowRegistry>();
    app::registerWindows(*registry);
    registry->onMessageBox = [](const QString&) {};
    registry->onEnd = [](int) {};
    return registry;
}

// What the registry does to load a window: build it from its layout and connect its
// handlers. The pictures are decoded once per process, so this is the cost with them decoded.
template <class Window>
void loadWindow(benchmark::State& state, app::WindowKind kind) {
    const auto registry = makeRegistry();
    for ([[maybe_unused]] const auto& _ : state) {
        Window form(*registry, kind);
        form.attach(ui::buildWindow(form.layout().window, form.layout().controls));
        form.connectHandlers();
        form.onLoad();
        state.PauseTiming();
        form.detach().reset();
        state.ResumeTiming();
    }
}

void loadChartWindow(benchmark::State& state) {
    loadWindow<chart::ChartWindow>(state, app::WindowKind::Elemra);
}

void loadElementWindow(benchmark::State& state) {
    loadWindow<element_window::ElementWindow>(state, app::elementWindow(kSodium));
}

BENCHMARK(loadChartWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(loadElementWindow)->Unit(benchmark::kMillisecond);

// The decoding that the first load of a window adds, once per process.
void decodePicture(benchmark::State& state, const QString& name) {
    const QString path = QStringLiteral(":/assets/") + name;
    if (QImage(path).isNull()) {
        state.SkipWithError("the picture is not built in yet");
        return;
    }
    // Through QImage: QPixmap::load would answer from Qt's pixmap cache after the first time.
    for ([[maybe_unused]] const auto& _ : state) {
        const QPixmap pixmap = QPixmap::fromImage(QImage(path));
        benchmark::DoNotOptimize(pixmap);
    }
}

BENCHMARK_CAPTURE(decodePicture, chart, QStringLiteral("chart.jpg"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodePicture, element_background, QStringLiteral("element_background.jpg"))
    ->Unit(benchmark::kMillisecond);

// The chart shown, with sodium's and magnesium's windows open.
struct OpenChart {
    std::unique_ptr<app::WindowRegistry> registry = makeRegistry();
    chart::ChartWindow* chart = nullptr;

    OpenChart() {
        registry->show(app::WindowKind::Elemra);
        chart = static_cast<chart::ChartWindow*>(registry->instance(app::WindowKind::Elemra));
        chart->selectElement(kSodium);
        chart->selectElement(kMagnesium);
        QApplication::processEvents();
    }
};

// A click on a cell whose window is open: the window to the front and the border moved,
// alternately to sodium and magnesium so that two borders change each time.
void selectElement(benchmark::State& state) {
    OpenChart open;
    int number = kSodium;
    for ([[maybe_unused]] const auto& _ : state) {
        open.chart->selectElement(number);
        number = number == kSodium ? kMagnesium : kSodium;
    }
    state.SetItemsProcessed(state.iterations());
    QApplication::processEvents();
}

BENCHMARK(selectElement)->Unit(benchmark::kMicrosecond);

// The same with the repaint of the two regions whose border changed.
void selectElementAndPaint(benchmark::State& state) {
    OpenChart open;
    int number = kSodium;
    for ([[maybe_unused]] const auto& _ : state) {
        open.chart->selectElement(number);
        QApplication::processEvents();
        number = number == kSodium ? kMagnesium : kSodium;
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(selectElementAndPaint)->Unit(benchmark::kMicrosecond);

// Showing an element window that is already open only brings it to the front.
void showOpenElementWindow(benchmark::State& state) {
    OpenChart open;
    for ([[maybe_unused]] const auto& _ : state) {
        open.registry->show(app::elementWindow(kSodium));
    }
    state.SetItemsProcessed(state.iterations());
    QApplication::processEvents();
}

BENCHMARK(showOpenElementWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[]) {
    // The windows are built and painted without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The offscreen platform has no window stacking and says so on every raise.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
