// Clicks travel through the window, which hands them to the topmost child under the point,
// as a user's click does; without this, QTest would give them to the widget named.
#define QTEST_QPA_MOUSE_HANDLING

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>

#include "app/registry/window_registry.h"
#include "elements/element_catalogue.h"
#include "model/storm_generator.h"
#include "ui/form_window.h"
#include "ui/widgets.h"
#include "widgets/test_support.h"

namespace {

using model::Action;
using model::Observation;
using model::WindowState;

// The real program on Qt's offscreen platform, driven through its windows as a user would.
class LiveProgram {
  public:
    LiveProgram() { registry_.show(app::WindowKind::frmSplash); }
    LiveProgram(const LiveProgram&) = delete;
    LiveProgram& operator=(const LiveProgram&) = delete;
    LiveProgram(LiveProgram&&) = delete;
    LiveProgram& operator=(LiveProgram&&) = delete;
    ~LiveProgram() = default;

    void perform(const Action& a) {
        using T = Action::Type;
        using K = app::WindowKind;
        // The event loop runs between two things a user does: windows shown by the last step
        // are mapped and painted before anything is clicked.
        QCoreApplication::processEvents();
        switch (a.type) {
            case T::SplashTick:
                QMetaObject::invokeMethod(window(K::frmSplash)->control<QTimer>("tmrSplesh"),
                                          "timeout");
                break;
            case T::SplashKey:
                QTest::keyClick(window(K::frmSplash), a.text.at(0));
                break;
            case T::SplashOtherKey:
                QTest::keyClick(window(K::frmSplash), Qt::Key_Left);
                break;
            case T::ChartClick:
                QTest::mouseClick(pictureOf(K::Elemra), Qt::LeftButton, {}, QPoint(a.x, a.y));
                break;
            case T::TypeOver:
                QTest::keyClick(searchBox(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(searchBox(), Qt::Key_Backspace);
                QTest::keyClicks(searchBox(), QString::fromStdString(a.text));
                break;
            case T::TypeAfter:
                QTest::keyClick(searchBox(), Qt::Key_End);
                QTest::keyClicks(searchBox(), QString::fromStdString(a.text));
                break;
            case T::Close:
                window(a.window)->close();
                break;
            case T::WelcomeButton:
                QTest::mouseClick(window(K::welcomesplash)->control<QPushButton>("Command1"),
                                  Qt::LeftButton);
                break;
            case T::FarewellButton:
                QTest::mouseClick(window(K::Thankyou)->control<QPushButton>("Command1"),
                                  Qt::LeftButton);
                break;
            case T::FarewellPicture:
                QTest::mouseClick(pictureOf(K::Thankyou), Qt::LeftButton, {}, QPoint(a.x, a.y));
                break;
            case T::Restart:
                break;
        }
    }

    Observation observe() {
        Observation seen;
        for (int i = 0; i < app::kWindowKindCount; ++i) {
            seen.windows.at(static_cast<std::size_t>(i)) =
                stateOf(registry_.state(static_cast<app::WindowKind>(i)));
        }
        seen.ended = !program_.endCalls.isEmpty();
        // Each message box was answered with OK as it came.
        for (const QString& text : std::exchange(program_.messages, {})) {
            seen.messages.push_back(text.toStdString());
        }
        if (findChartControls()) {
            seen.border = borderedRegion();
            seen.searchText = searchBox_->text().toStdString();
        }
        return seen;
    }

  private:
    static WindowState stateOf(app::WindowRegistry::State state) {
        switch (state) {
            case app::WindowRegistry::State::Empty:
                return WindowState::Empty;
            case app::WindowRegistry::State::Created:
                return WindowState::Created;
            case app::WindowRegistry::State::Hidden:
                return WindowState::Hidden;
            case app::WindowRegistry::State::Visible:
                return WindowState::Visible;
        }
        return WindowState::Empty;
    }

    [[nodiscard]] ui::FormWindow* window(app::WindowKind kind) const {
        return registry_.window(kind);
    }

    [[nodiscard]] ui::PictureArea* pictureOf(app::WindowKind kind) const {
        return window(kind)->control<ui::PictureBox>("Picture1")->area();
    }

    QLineEdit* searchBox() {
        findChartControls();
        return searchBox_;
    }

    // Looks the chart's controls up once per load of the chart window; false when it is not
    // loaded.
    bool findChartControls() {
        ui::FormWindow* chart = window(app::WindowKind::Elemra);
        if (chart == nullptr) {
            return false;
        }
        if (chart != chart_.data()) {
            chart_ = chart;
            searchBox_ = chart->control<QLineEdit>("se");
            for (std::size_t i = 0; i < elementRegions_.size(); ++i) {
                elementRegions_.at(i) = chart->control<ui::Label>("Label" + std::to_string(i + 1));
            }
            constexpr std::array<std::string_view, 5> kOthers{"Label110", "Label111", "Label112",
                                                              "Label113", "state"};
            std::ranges::transform(kOthers, otherRegions_.begin(), [chart](std::string_view name) {
                return chart->control<ui::Label>(name);
            });
        }
        return true;
    }

    // The element region with the border, 0 for none, -1 when the border is anywhere else
    // or on more than one region.
    [[nodiscard]] int borderedRegion() const {
        int bordered = 0;
        for (std::size_t i = 0; i < elementRegions_.size(); ++i) {
            if (elementRegions_.at(i)->borderStyle() != 0) {
                bordered = bordered == 0 ? static_cast<int>(i) + 1 : -1;
            }
        }
        const bool elsewhere = std::ranges::any_of(
            otherRegions_, [](const ui::Label* region) { return region->borderStyle() != 0; });
        return elsewhere ? -1 : bordered;
    }

    test_support::Program program_;
    app::WindowRegistry& registry_ = program_.registry;
    QPointer<ui::FormWindow> chart_;
    QLineEdit* searchBox_ = nullptr;
    std::array<ui::Label*, elements::ElementCatalogue::kCount> elementRegions_{};
    std::array<ui::Label*, 5> otherRegions_{};  // regions that never take the border
};

const char* stateName(WindowState state) {
    constexpr std::array<const char*, 4> kNames{"empty", "created", "hidden", "visible"};
    return kNames.at(static_cast<std::size_t>(state));
}

std::string quoted(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) {
        joined += " \"" + text + "\"";
    }
    return joined.empty() ? " none" : joined;
}

// Each way in which the program differs from the model, one line each.
std::string differences(const Observation& expected, const Observation& actual) {
    std::string lines;
    auto line = [&lines](const std::string& what, const std::string& want, const std::string& got) {
        lines += "  " + what + ": expected " + want + ", program has " + got + "\n";
    };
    for (int i = 0; i < app::kWindowKindCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (expected.windows.at(at) != actual.windows.at(at)) {
            line(model::kindName(static_cast<app::WindowKind>(i)),
                 stateName(expected.windows.at(at)), stateName(actual.windows.at(at)));
        }
    }
    if (expected.border != actual.border) {
        line("bordered region", std::to_string(expected.border), std::to_string(actual.border));
    }
    if (expected.searchText != actual.searchText) {
        line("search box", '"' + expected.searchText + '"', '"' + actual.searchText + '"');
    }
    if (expected.ended != actual.ended) {
        line("ended", expected.ended ? "yes" : "no", actual.ended ? "yes" : "no");
    }
    if (expected.messages != actual.messages) {
        line("message boxes", quoted(expected.messages), quoted(actual.messages));
    }
    return lines;
}

// The program and its model side by side, from a fresh start.
class Session {
  public:
    Session() : live_(std::make_unique<LiveProgram>()) {}

    [[nodiscard]] const model::ProgramModel& model() const { return model_; }

    // Does `a` to both and compares them; the differences, or nothing when they agree.
    std::optional<std::string> step(const Action& a) {
        if (a.type == Action::Type::Restart) {
            live_.reset();
            flushDeletions();
            live_ = std::make_unique<LiveProgram>();
            model_ = model::ProgramModel();
        } else {
            model_.beginStep();
            model::apply(model_, a);
            live_->perform(a);
        }
        return compare();
    }

    std::optional<std::string> compare() {
        const Observation actual = live_->observe();
        if (actual == model_.observation()) {
            return std::nullopt;
        }
        return differences(model_.observation(), actual);
    }

    static void flushDeletions() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

  private:
    model::ProgramModel model_;
    std::unique_ptr<LiveProgram> live_;
};

// Replays `actions` from a fresh start, passing over those that the state reached makes
// impossible; the number of actions up to the first disagreement, or nothing.
std::optional<std::size_t> replayFails(const std::vector<Action>& actions) {
    Session session;
    std::optional<std::size_t> failedAt;
    if (session.compare()) {
        failedAt = 0;
    }
    for (std::size_t i = 0; i < actions.size() && !failedAt; ++i) {
        if (model::possible(session.model(), actions.at(i)) && session.step(actions.at(i))) {
            failedAt = i + 1;
        }
    }
    Session::flushDeletions();
    return failedAt;
}

// Leaves out chunks of the failing actions, halving the chunk, while the replay still fails.
std::vector<Action> shrink(std::vector<Action> actions) {
    constexpr int kMostReplays = 400;
    int replays = 0;
    for (std::size_t chunk = std::max<std::size_t>(actions.size() / 2, 1); chunk > 0; chunk /= 2) {
        for (std::size_t at = 0; at < actions.size() && replays < kMostReplays;) {
            std::vector<Action> fewer(actions.begin(), actions.begin() + static_cast<long>(at));
            fewer.insert(fewer.end(),
                         actions.begin() + static_cast<long>(std::min(at + chunk, actions.size())),
                         actions.end());
            ++replays;
            if (const auto failedAt = replayFails(fewer)) {
                fewer.resize(*failedAt);
                actions = std::move(fewer);
            } else {
                at += chunk;
            }
        }
    }
    return actions;
}

std::string listing(const std::vector<Action>& actions) {
    std::string text;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        text += "  " + std::to_string(i + 1) + ". " + model::describe(actions.at(i)) + "\n";
    }
    return text;
}

// Where the storm failed, the actions since the program last started, and the fewest of them
// that still fail when replayed.
std::string failureReport(qulonglong seed, int step, const std::string& differences,
                          const std::vector<Action>& run) {
    const std::string report = "seed " + std::to_string(seed) + ", step " + std::to_string(step) +
                               ":\n" + differences +
                               "shortest failing prefix since the program started (" +
                               std::to_string(run.size()) + " actions):\n" + listing(run);
    if (!replayFails(run)) {
        return report + "replayed from a fresh start, these actions agree with the model\n";
    }
    const std::vector<Action> shrunk = shrink(run);
    return report + "shrunk to the " + std::to_string(shrunk.size()) + " actions:\n" +
           listing(shrunk);
}

std::optional<long long> fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::strtoll(value, nullptr, 10);
}

}  // namespace

class EventStormTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void storm_data();
    void storm();
};

void EventStormTest::initTestCase() {
    // The offscreen platform says so for every window brought to the front.
    static QtMessageHandler qtHandler = nullptr;
    qtHandler = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message != QLatin1String("This plugin does not support raise()")) {
                qtHandler(type, context, message);
            }
        });
}

void EventStormTest::storm_data() {
    QTest::addColumn<qulonglong>("seed");
    QTest::addColumn<int>("steps");

    // A longer or other storm by hand: ELEMRA_STORM_SEED and ELEMRA_STORM_STEPS.
    const auto steps = static_cast<int>(fromEnvironment("ELEMRA_STORM_STEPS").value_or(12500));
    if (const auto seed = fromEnvironment("ELEMRA_STORM_SEED")) {
        QTest::addRow("seed %lld", *seed) << static_cast<qulonglong>(*seed) << steps;
        return;
    }
    for (const qulonglong seed : {1ULL, 2ULL, 3ULL, 5ULL, 8ULL, 13ULL, 21ULL, 34ULL}) {
        QTest::addRow("seed %llu", seed) << seed << steps;
    }
}

// Long random sequences of what users do, each step compared with the model.
void EventStormTest::storm() {
    QFETCH(qulonglong, seed);
    QFETCH(int, steps);

    model::StormGenerator generator(seed);
    Session session;
    if (const auto differ = session.compare()) {
        QFAIL(("the fresh program differs from the model:\n" + *differ).c_str());
    }
    std::vector<Action> run;  // since the program last started
    int starts = 1;
    for (int step = 1; step <= steps; ++step) {
        const Action action = generator.next(session.model());
        if (action.type == Action::Type::Restart) {
            run.clear();
            ++starts;
        } else {
            run.push_back(action);
        }
        if (const auto differ = session.step(action)) {
            QFAIL(failureReport(seed, step, *differ, run).c_str());
        }
    }
    Session::flushDeletions();
    qInfo("seed %llu: %d steps, %d program starts", seed, steps, starts);
}

QTEST_MAIN(EventStormTest)
#include "tst_event_storm.moc"
