#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <optional>

#include "ui/widgets.h"
#include "widgets/test_support.h"

using app::WindowKind;
using State = app::WindowRegistry::State;

namespace {

// Centred: the window's middle is the middle of the screen's available area.
bool centredOnScreen(const QWidget& window) {
    const QPoint offset =
        window.geometry().center() - window.screen()->availableGeometry().center();
    return qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1;
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { program_.emplace(); }
    void cleanup() { program_.reset(); }

    void splashIsTheFirstWindow();
    void splashLabels_data();
    void splashLabels();
    void splashHandsOver_data();
    void splashHandsOver();
    void splashHandsOverByItselfAfterItsInterval();
    void hiddenSplashShowsAgainWhole();
    void okkayPutsTheWelcomeAway_data();
    void okkayPutsTheWelcomeAway();

  private:
    [[nodiscard]] app::WindowRegistry& registry() { return program_->registry; }
    [[nodiscard]] QTimer* splashTimer() const {
        return program_->control<QTimer>(WindowKind::frmSplash, "tmrSplesh");
    }
    // What the timer does when its interval is up, without waiting for it.
    void tick() const { QVERIFY(QMetaObject::invokeMethod(splashTimer(), "timeout")); }
    // The program's entry, and the tick that leads on to the chart.
    void startAndHandOver() {
        registry().show(WindowKind::frmSplash);
        tick();
    }

    std::optional<test_support::Program> program_;
};

void StartupTest::splashIsTheFirstWindow() {
    registry().show(WindowKind::frmSplash);

    QCOMPARE(program_->visibleWindows(), QStringList{"frmSplash"});
    const ui::FormWindow* splash = registry().window(WindowKind::frmSplash);
    QVERIFY(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(!splash->design().taskbarButton);
    QCOMPARE(splash->size(), QSize(472, 268));
    QVERIFY(centredOnScreen(*splash));
    QTRY_COMPARE(QApplication::activeWindow(), splash);
    QVERIFY(splashTimer()->isActive());
    QCOMPARE(registry().state(WindowKind::Elemra), State::Empty);
    QCOMPARE(registry().state(WindowKind::welcomesplash), State::Empty);
}

void StartupTest::splashLabels_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    // The edge that stays where the layout puts it, in pixels inside Frame1.
    QTest::addColumn<bool>("rightEdge");
    QTest::addColumn<int>("edge");

    QTest::newRow("version, right-aligned") << "lblVersion"
                                            << "Version 1.2.1" << true << 457;
    QTest::newRow("platform, right-aligned") << "lblPlatform"
                                             << "For windows XP/Vista/7/8" << true << 457;
    QTest::newRow("product name") << "lblProductName"
                                  << "Elemra" << false << 136;
}

void StartupTest::splashLabels() {
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(bool, rightEdge);
    QFETCH(int, edge);

    registry().show(WindowKind::frmSplash);
    const auto* widget = program_->control<ui::Label>(WindowKind::frmSplash, qPrintable(label));

    QCOMPARE(widget->text(), text);
    QCOMPARE(widget->parentWidget()->objectName(), QStringLiteral("Frame1"));
    QCOMPARE(rightEdge ? widget->x() + widget->width() : widget->x(), edge);
    QVERIFY(widget->width() >= widget->fontMetrics().horizontalAdvance(text));
}

void StartupTest::splashHandsOver_data() {
    QTest::addColumn<int>("key");  // 0: the timer's tick
    QTest::addColumn<bool>("handsOver");

    QTest::newRow("tick") << 0 << true;
    QTest::newRow("character key") << int{Qt::Key_A} << true;
    QTest::newRow("shift key alone") << int{Qt::Key_Shift} << false;
}

void StartupTest::splashHandsOver() {
    QFETCH(int, key);
    QFETCH(bool, handsOver);

    registry().show(WindowKind::frmSplash);
    QTRY_COMPARE(QApplication::activeWindow(), registry().window(WindowKind::frmSplash));
    if (key == 0) {
        tick();
    } else {
        QTest::keyClick(static_cast<QWidget*>(nullptr), static_cast<Qt::Key>(key));
    }

    if (!handsOver) {
        QCOMPARE(program_->visibleWindows(), QStringList{"frmSplash"});
        QVERIFY(splashTimer()->isActive());
        return;
    }
    QCOMPARE(registry().state(WindowKind::frmSplash), State::Hidden);
    QCOMPARE(program_->visibleWindows(), QStringList({"Elemra", "welcomesplash"}));
    const ui::FormWindow* welcome = registry().window(WindowKind::welcomesplash);
    QTRY_COMPARE(QApplication::activeWindow(), welcome);
    QVERIFY(centredOnScreen(*welcome));
    QVERIFY(!splashTimer()->isActive());

    // Once only: a stray tick later does not bring the welcome window back.
    registry().hide(WindowKind::welcomesplash);
    tick();
    QCOMPARE(program_->visibleWindows(), QStringList{"Elemra"});
    QVERIFY(program_->endCalls.isEmpty());
}

void StartupTest::splashHandsOverByItselfAfterItsInterval() {
    registry().show(WindowKind::frmSplash);
    QCOMPARE(registry().state(WindowKind::Elemra), State::Empty);

    QTRY_COMPARE(program_->visibleWindows(), QStringList({"Elemra", "welcomesplash"}));
    QCOMPARE(registry().state(WindowKind::frmSplash), State::Hidden);
}

void StartupTest::hiddenSplashShowsAgainWhole() {
    startAndHandOver();
    ui::FormWindow* splash = registry().window(WindowKind::frmSplash);
    QCOMPARE(registry().state(WindowKind::frmSplash), State::Hidden);

    // Still loaded: shown again, it is whole, with its labels.
    registry().show(WindowKind::frmSplash);
    QVERIFY(splash->isVisible());
    QCOMPARE(splash->size(), QSize(472, 268));
    QCOMPARE(program_->control<ui::Label>(WindowKind::frmSplash, "lblProductName")->text(),
             QStringLiteral("Elemra"));
}

void StartupTest::okkayPutsTheWelcomeAway_data() {
    QTest::addColumn<bool>("byEnterKey");
    QTest::addColumn<bool>("chartClosedFirst");

    QTest::newRow("click") << false << false;
    QTest::newRow("Enter key") << true << false;
    QTest::newRow("click after the chart was closed") << false << true;
    QTest::newRow("Enter key after the chart was closed") << true << true;
}

void StartupTest::okkayPutsTheWelcomeAway() {
    QFETCH(bool, byEnterKey);
    QFETCH(bool, chartClosedFirst);

    startAndHandOver();
    program_->control<QLineEdit>(WindowKind::Elemra, "se")->setText("Sodium");
    if (chartClosedFirst) {
        registry().window(WindowKind::Elemra)->close();
        QCOMPARE(registry().state(WindowKind::Elemra), State::Created);
    }
    const ui::FormWindow* welcome = registry().window(WindowKind::welcomesplash);
    registry().show(WindowKind::welcomesplash);
    QTRY_COMPARE(QApplication::activeWindow(), welcome);

    if (byEnterKey) {
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    } else {
        QTest::mouseClick(program_->control<QPushButton>(WindowKind::welcomesplash, "Command1"),
                          Qt::LeftButton);
    }

    QTRY_COMPARE(registry().state(WindowKind::welcomesplash), State::Hidden);
    QVERIFY(program_->endCalls.isEmpty());
    if (chartClosedFirst) {
        // The farewell window that closing the chart brought stays for the user to answer.
        QCOMPARE(program_->visibleWindows(), QStringList{"Thankyou"});
        QCOMPARE(registry().state(WindowKind::Elemra), State::Created);
        return;
    }
    // Brought forward as it was.
    QCOMPARE(registry().state(WindowKind::Elemra), State::Visible);
    QTRY_COMPARE(QApplication::activeWindow(), registry().window(WindowKind::Elemra));
    QCOMPARE(program_->control<QLineEdit>(WindowKind::Elemra, "se")->text(),
             QStringLiteral("Sodium"));
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
