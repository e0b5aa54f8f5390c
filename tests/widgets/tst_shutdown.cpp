// Closing the chart opens the farewell window; every way out of that ends the program.

#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "widgets/test_support.h"

using app::elementWindow;
using app::WindowKind;
using app::WindowRegistry;
using test_support::Program;

namespace {

// Counts the windows that become visible while it lives.
class ShowCounter : public QObject {
  public:
    ShowCounter() { QCoreApplication::instance()->installEventFilter(this); }
    int shown = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            ++shown;
        }
        return false;
    }
};

}  // namespace

class ShutdownTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { test_support::deleteClosedWindows(); }

    void closingTheChartShowsFarewellAndLeavesTheRest();
    void closingTheChartAgainBringsTheSameFarewell();
    void everyWayOutOfTheFarewellEndsTheProgram_data();
    void everyWayOutOfTheFarewellEndsTheProgram();
    void farewellKeysPressClose_data();
    void farewellKeysPressClose();
};

void ShutdownTest::closingTheChartShowsFarewellAndLeavesTheRest() {
    Program program;
    chart::ChartWindow& chart = program.showChart();
    chart.selectElement(5);
    chart.selectElement(80);
    program.registry.show(WindowKind::state11);

    program.registry.window(WindowKind::Elemra)->close();

    QCOMPARE(program.registry.state(WindowKind::Elemra), WindowRegistry::State::Created);
    QCOMPARE(program.registry.state(WindowKind::Thankyou), WindowRegistry::State::Visible);
    QCOMPARE(program.openElementWindows(), (QList<int>{5, 80}));
    QCOMPARE(program.registry.state(WindowKind::state11), WindowRegistry::State::Visible);
    QCOMPARE(program.endCalls, QList<int>());
    QCOMPARE(program.messages, QStringList());
}

void ShutdownTest::closingTheChartAgainBringsTheSameFarewell() {
    Program program;
    program.showChart();
    program.registry.window(WindowKind::Elemra)->close();
    const QPointer<ui::FormWindow> farewell = program.registry.window(WindowKind::Thankyou);

    program.showChart();
    program.registry.window(WindowKind::Elemra)->close();
    test_support::deleteClosedWindows();

    QVERIFY(farewell);
    QCOMPARE(program.registry.window(WindowKind::Thankyou), farewell.data());
    QCOMPARE(test_support::visibleWindowsNamed(QStringLiteral("Thankyou")), 1);
    QCOMPARE(program.endCalls, QList<int>());
}

void ShutdownTest::everyWayOutOfTheFarewellEndsTheProgram_data() {
    QTest::addColumn<QString>("way");

    QTest::newRow("Close button") << "button";
    QTest::newRow("click on the picture") << "picture";
    QTest::newRow("closing the window") << "close";
}

void ShutdownTest::everyWayOutOfTheFarewellEndsTheProgram() {
    QFETCH(QString, way);

    Program program;
    chart::ChartWindow& chart = program.showChart();
    chart.selectElement(26);
    program.registry.show(WindowKind::state11);
    program.registry.window(WindowKind::Elemra)->close();
    // With the chart open again, its unload handler would show the farewell window anew if
    // ending the program ran it.
    program.showChart().selectElement(11);

    ui::FormWindow* farewell = program.registry.window(WindowKind::Thankyou);
    const ShowCounter counter;
    if (way == QLatin1String("button")) {
        QTest::mouseClick(program.control<QPushButton>(WindowKind::Thankyou, "Command1"),
                          Qt::LeftButton);
    } else if (way == QLatin1String("picture")) {
        test_support::clickThroughWindow(program.pictureArea(WindowKind::Thankyou), QPoint(8, 8));
    } else {
        farewell->close();
    }
    test_support::deleteClosedWindows();

    QCOMPARE(program.endCalls, QList<int>{0});
    QVERIFY(program.registry.hasEnded());
    for (int i = 0; i < app::kWindowKindCount; ++i) {
        const auto kind = static_cast<WindowKind>(i);
        QVERIFY2(program.registry.window(kind) == nullptr, qPrintable(QString::number(i)));
    }
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName()));
    }
    QCOMPARE(program.messages, QStringList());
    QCOMPARE(counter.shown, 0);

    // Nothing opens once the program has ended.
    program.registry.show(WindowKind::Thankyou);
    program.registry.show(elementWindow(26));
    QCOMPARE(program.registry.window(WindowKind::Thankyou), nullptr);
    QCOMPARE(program.endCalls, QList<int>{0});
}

void ShutdownTest::farewellKeysPressClose_data() {
    QTest::addColumn<int>("key");

    QTest::newRow("Return") << int{Qt::Key_Return};
    QTest::newRow("Enter") << int{Qt::Key_Enter};
    QTest::newRow("Space") << int{Qt::Key_Space};
}

// The farewell window comes up active when the chart closes, with the focus on "Close".
void ShutdownTest::farewellKeysPressClose() {
    QFETCH(int, key);

    Program program;
    program.showChart();
    program.registry.window(WindowKind::Elemra)->close();
    const auto* close = program.control<QPushButton>(WindowKind::Thankyou, "Command1");
    QTRY_COMPARE(QApplication::focusWidget(), close);

    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));

    QCOMPARE(program.endCalls, QList<int>{0});
}

QTEST_MAIN(ShutdownTest)
#include "tst_shutdown.moc"
