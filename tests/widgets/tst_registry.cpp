#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>

#include "app/registry/form.h"
#include "app/registry/window_registry.h"
#include "ui/widgets.h"
#include "widgets/test_support.h"

using app::WindowKind;
using State = app::WindowRegistry::State;

Q_DECLARE_METATYPE(app::WindowKind)

namespace {

constexpr ui::WindowDesign kProbeWindow{
    .name = "probe", .caption = "probe", .clientWidth = 1500, .clientHeight = 1500};
constexpr std::array kProbeControls{ui::ControlDesign{
    .name = "Label1", .kind = ui::Kind::Label, .rect = {0, 0, 1500, 255}, .text = "layout"}};

// A window kind whose handlers only write down that they ran, and whether the window was
// there and on screen at that moment.
class ProbeForm : public app::Form {
  public:
    ProbeForm(app::WindowRegistry& registry, WindowKind kind, QStringList& log)
        : Form(registry, kind, {kProbeWindow, kProbeControls}), log_(log) {}

    void onLoad() override { log_.append(window()->isVisible() ? "load while visible" : "load"); }
    void onUnload() override { log_.append(isLoaded() ? "unload" : "unload without a window"); }

  private:
    QStringList& log_;
};

QString nameOf(State state) {
    switch (state) {
        case State::Empty:
            return QStringLiteral("empty");
        case State::Created:
            return QStringLiteral("created");
        case State::Hidden:
            return QStringLiteral("hidden");
        case State::Visible:
            return QStringLiteral("visible");
    }
    return {};
}

// Every window that exists, loaded or not yet deleted.
qsizetype windowsInExistence() {
    test_support::deleteClosedWindows();
    qsizetype count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        count += qobject_cast<ui::FormWindow*>(widget) != nullptr ? 1 : 0;
    }
    return count;
}

qsizetype loadedKinds(const app::WindowRegistry& registry) {
    qsizetype count = 0;
    for (int k = 0; k < app::kWindowKindCount; ++k) {
        const State state = registry.state(static_cast<WindowKind>(k));
        count += state == State::Hidden || state == State::Visible ? 1 : 0;
    }
    return count;
}

}  // namespace

class RegistryTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        program_.emplace();
        log_.clear();
    }
    void cleanup() { program_.reset(); }

    void transitions_data();
    void transitions();
    void everyKindHasOneInstance();
    void reopening_data();
    void reopening();
    void endProgramClosesEveryWindowWithoutHandlers_data();
    void endProgramClosesEveryWindowWithoutHandlers();
    void messageBoxCarriesTheProgramTitle();

  private:
    // Makes `kind` a probe whose handlers write into log_.
    void probe(WindowKind kind) {
        program_->registry.registerFactory(kind, [this](app::WindowRegistry& r, WindowKind k) {
            return std::make_unique<ProbeForm>(r, k, log_);
        });
    }

    std::optional<test_support::Program> program_;
    QStringList log_;
};

void RegistryTest::transitions_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("handlers");
    // The label's text afterwards: "changed" where the window kept its values.
    QTest::addColumn<QString>("text");

    const auto row = [](const char* from, const char* event, const char* to,
                        const QStringList& handlers, const char* text) {
        QTest::addRow("%s, %s", from, event)
            << QString::fromLatin1(from) << QString::fromLatin1(event) << QString::fromLatin1(to)
            << handlers << QString::fromLatin1(text);
    };
    const QStringList load{"load"};
    const QStringList unload{"unload"};
    row("empty", "show", "visible", load, "layout");
    row("empty", "hide", "hidden", load, "layout");
    row("created", "show", "visible", load, "layout");
    row("created", "hide", "hidden", load, "layout");
    row("hidden", "show", "visible", {}, "changed");
    row("visible", "show", "visible", {}, "changed");
    row("visible", "hide", "hidden", {}, "changed");
    row("hidden", "unload", "created", unload, "");
    row("visible", "unload", "created", unload, "");
    row("visible", "close", "created", unload, "");
}

void RegistryTest::transitions() {
    QFETCH(QString, from);
    QFETCH(QString, event);
    QFETCH(QString, to);
    QFETCH(QStringList, handlers);
    QFETCH(QString, text);

    app::WindowRegistry& registry = program_->registry;
    // The other window keeps the program from its natural end and stands in front of the
    // probe before the event.
    constexpr WindowKind kProbe = WindowKind::state11;
    constexpr WindowKind kOther = WindowKind::Form1;
    probe(kProbe);
    probe(kOther);
    registry.show(kOther);
    if (from == "created") {
        registry.show(kProbe);
        registry.unload(kProbe);
    } else if (from != "empty") {
        if (from == "hidden") {
            registry.hide(kProbe);
        } else {
            registry.show(kProbe);
        }
        registry.window(kProbe)->findChild<ui::Label*>("Label1")->setText("changed");
    }
    registry.show(kOther);
    QTRY_COMPARE(QApplication::activeWindow(), registry.window(kOther));
    QCOMPARE(nameOf(registry.state(kProbe)), from);
    const app::Form* instance = registry.instance(kProbe);
    log_.clear();

    if (event == "show") {
        registry.show(kProbe);
    } else if (event == "hide") {
        registry.hide(kProbe);
    } else if (event == "unload") {
        registry.unload(kProbe);
    } else {
        registry.window(kProbe)->close();
    }

    QCOMPARE(nameOf(registry.state(kProbe)), to);
    QCOMPARE(log_, handlers);
    QVERIFY(registry.instance(kProbe) != nullptr);
    if (instance != nullptr) {
        QCOMPARE(registry.instance(kProbe), instance);
    }
    QCOMPARE(windowsInExistence(), loadedKinds(registry));
    if (to != "created") {
        QCOMPARE(registry.window(kProbe)->findChild<ui::Label*>("Label1")->text(), text);
    }
    if (event == "show") {
        QTRY_COMPARE(QApplication::activeWindow(), registry.window(kProbe));
    }
    QVERIFY(program_->endCalls.isEmpty());
}

void RegistryTest::everyKindHasOneInstance() {
    app::WindowRegistry& registry = program_->registry;
    for (int k = 0; k < app::kWindowKindCount; ++k) {
        const auto kind = static_cast<WindowKind>(k);
        registry.show(kind);
        const app::Form* instance = registry.instance(kind);
        const ui::FormWindow* window = registry.window(kind);
        QVERIFY(instance != nullptr);
        QCOMPARE(instance->kind(), kind);
        registry.show(kind);
        QCOMPARE(registry.instance(kind), instance);
        QCOMPARE(registry.window(kind), window);
    }
    QCOMPARE(windowsInExistence(), qsizetype{app::kWindowKindCount});
    QSet<QString> names;
    for (int k = 0; k < app::kWindowKindCount; ++k) {
        names.insert(registry.window(static_cast<WindowKind>(k))->objectName());
    }
    QCOMPARE(names.size(), app::kWindowKindCount);
}

void RegistryTest::reopening_data() {
    QTest::addColumn<WindowKind>("kind");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("changed");
    // Closed windows come back at their layout values; hidden ones as they were left.
    QTest::addColumn<bool>("closed");

    for (const bool closed : {true, false}) {
        const char* how = closed ? "closed" : "hidden";
        QTest::addRow("chart search box, %s", how)
            << WindowKind::Elemra << "se" << QByteArray("text")
            << QVariant(QStringLiteral("Sodium")) << closed;
        QTest::addRow("chart region border, %s", how)
            << WindowKind::Elemra << "Label11" << QByteArray("borderStyle") << QVariant(1)
            << closed;
        QTest::addRow("splash version from its load handler, %s", how)
            << WindowKind::frmSplash << "lblVersion" << QByteArray("text")
            << QVariant(QStringLiteral("Version 0.0.0")) << closed;
    }
}

void RegistryTest::reopening() {
    QFETCH(WindowKind, kind);
    QFETCH(QString, control);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, changed);
    QFETCH(bool, closed);

    app::WindowRegistry& registry = program_->registry;
    registry.hide(WindowKind::state11);  // keeps the program from its natural end
    registry.show(kind);
    const ui::FormWindow* window = registry.window(kind);
    auto* widget = program_->control<QObject>(kind, qPrintable(control));
    const QVariant layoutValue = widget->property(property);
    QVERIFY(layoutValue != changed);
    QVERIFY(widget->setProperty(property, changed));

    if (closed) {
        registry.window(kind)->close();
        QCOMPARE(registry.state(kind), State::Created);
    } else {
        registry.hide(kind);
        QCOMPARE(registry.state(kind), State::Hidden);
    }
    registry.show(kind);

    QCOMPARE(registry.window(kind) == window, !closed);
    QCOMPARE(program_->control<QObject>(kind, qPrintable(control))->property(property),
             closed ? layoutValue : changed);
}

void RegistryTest::endProgramClosesEveryWindowWithoutHandlers_data() {
    QTest::addColumn<QList<WindowKind>>("shown");
    QTest::addColumn<QList<WindowKind>>("hidden");

    QTest::newRow("chart, element windows and legend")
        << QList{WindowKind::Elemra, app::elementWindow(11), WindowKind::Form109,
                 WindowKind::state11}
        << QList{WindowKind::frmSplash, WindowKind::welcomesplash};
    QTest::newRow("farewell window too")
        << QList{WindowKind::Elemra, WindowKind::Form1, WindowKind::state11, WindowKind::Thankyou}
        << QList<WindowKind>();
}

void RegistryTest::endProgramClosesEveryWindowWithoutHandlers() {
    QFETCH(QList<WindowKind>, shown);
    QFETCH(QList<WindowKind>, hidden);

    app::WindowRegistry& registry = program_->registry;
    // The program's own unload handlers could not show that they ran: once the end has
    // begun, nothing opens. The probe's handler writes it down.
    constexpr WindowKind kProbe = app::elementWindow(2);
    probe(kProbe);
    registry.show(kProbe);
    QList<QPointer<QWidget>> windows{registry.window(kProbe)};
    for (const WindowKind kind : hidden) {
        registry.hide(kind);
        windows.append(registry.window(kind));
    }
    for (const WindowKind kind : shown) {
        registry.show(kind);
        windows.append(registry.window(kind));
    }
    const State farewell = registry.state(WindowKind::Thankyou);

    registry.endProgram();

    QCOMPARE(program_->endCalls, QList<int>{0});
    QCOMPARE(log_, QStringList{"load"});
    QVERIFY(program_->visibleWindows().isEmpty());
    // Nor did the farewell window open, as the chart's unload handler would have it.
    QCOMPARE(registry.state(WindowKind::Thankyou) == State::Empty, farewell == State::Empty);
    test_support::deleteClosedWindows();
    for (const QPointer<QWidget>& window : windows) {
        QVERIFY(window.isNull());
    }
    QVERIFY(program_->messages.isEmpty());
}

void RegistryTest::messageBoxCarriesTheProgramTitle() {
    app::WindowRegistry registry;  // with its own modal message box
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Warning;
    QList<QMessageBox::StandardButton> buttons;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        answer.stop();
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        for (QAbstractButton* button : box->buttons()) {
            buttons.append(box->standardButton(button));
        }
        box->done(QMessageBox::Ok);
    });
    answer.start(0);

    registry.messageBox(QStringLiteral("Not found!!!"));

    QCOMPARE(title, QStringLiteral("Elemra"));
    QCOMPARE(text, QStringLiteral("Not found!!!"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, QList{QMessageBox::Ok});
}

QTEST_MAIN(RegistryTest)
#include "tst_registry.moc"
