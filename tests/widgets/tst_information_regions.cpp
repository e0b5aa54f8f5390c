// The chart's regions that explain rather than select: the two series hints, the legend
// region with its legend window, and the hint and credit texts that take clicks silently.

#include <QPointer>
#include <QTest>

#include "chart/chart_regions.h"
#include "ui/convert.h"
#include "widgets/test_support.h"

using app::WindowKind;
using test_support::Program;

namespace {

// The centre of a chart control, in the picture's interior.
QPoint centreOf(const char* name) {
    const ui::TwipRect& rect = chart::findTarget(name)->rect;
    return test_support::pixelPoint(rect.left + rect.width / 2, rect.top + rect.height / 2);
}

QString controlAt(const Program& program, QPoint point) {
    const QWidget* area = program.pictureArea(WindowKind::Elemra);
    const QWidget* hit = area->childAt(point);
    return hit != nullptr ? hit->objectName() : QString();
}

QList<app::WindowRegistry::State> windowStates(const Program& program) {
    QList<app::WindowRegistry::State> states;
    for (int i = 0; i < app::kWindowKindCount; ++i) {
        states.append(program.registry.state(static_cast<WindowKind>(i)));
    }
    return states;
}

}  // namespace

class InformationRegionsTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { test_support::deleteClosedWindows(); }

    void seriesRegionsShowTheirHint_data();
    void seriesRegionsShowTheirHint();
    void legendRegionShowsOneLegendWindow();
    void hintAndCreditTextsDoNothing_data();
    void hintAndCreditTextsDoNothing();
    void legendRows_data();
    void legendRows();
    void legendWindow();
};

void InformationRegionsTest::seriesRegionsShowTheirHint_data() {
    QTest::addColumn<QString>("region");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("message");

    const QString lanthanides = QStringLiteral("Lanthanide Series- go through arrows,given below");
    const QString actinides = QStringLiteral("Actinide Series- go through arrows,given below");
    QTest::newRow("lanthanide box") << "Label110" << centreOf("Label110") << lanthanides;
    QTest::newRow("actinide box") << "Label111" << centreOf("Label111") << actinides;
    // The one-pixel columns that the series boxes share with the cells beside them.
    QTest::newRow("lanthanide column over Label72")
        << "Label110" << test_support::pixelPoint(2760, 8000) << lanthanides;
    QTest::newRow("actinide column over Label88")
        << "Label111" << test_support::pixelPoint(1920, 9400) << actinides;
}

void InformationRegionsTest::seriesRegionsShowTheirHint() {
    QFETCH(QString, region);
    QFETCH(QPoint, point);
    QFETCH(QString, message);

    Program program;
    chart::ChartWindow& chart = program.showChart();
    chart.selectElement(26);
    QCOMPARE(controlAt(program, point), region);

    ui::PictureArea* area = program.pictureArea(WindowKind::Elemra);
    test_support::clickThroughWindow(area, point);
    QCOMPARE(program.messages, QStringList{message});
    test_support::clickThroughWindow(area, point);
    QCOMPARE(program.messages, (QStringList{message, message}));

    QCOMPARE(program.openElementWindows(), QList<int>{26});
    QCOMPARE(program.borderedRegions(), QStringList{QStringLiteral("Label26")});
}

void InformationRegionsTest::legendRegionShowsOneLegendWindow() {
    Program program;
    chart::ChartWindow& chart = program.showChart();
    chart.selectElement(80);
    ui::PictureArea* area = program.pictureArea(WindowKind::Elemra);
    QCOMPARE(controlAt(program, centreOf("state")), QStringLiteral("state"));

    test_support::clickThroughWindow(area, centreOf("state"));
    const QPointer<ui::FormWindow> legend = program.registry.window(WindowKind::state11);
    QVERIFY(legend);
    test_support::clickThroughWindow(area, centreOf("state"));
    test_support::clickThroughWindow(area, centreOf("state"));

    QCOMPARE(program.registry.window(WindowKind::state11), legend.data());
    QCOMPARE(program.registry.state(WindowKind::state11), app::WindowRegistry::State::Visible);
    QCOMPARE(test_support::visibleWindowsNamed(QStringLiteral("state11")), 1);
    QCOMPARE(program.openElementWindows(), QList<int>{80});
    QCOMPARE(program.borderedRegions(), QStringList{QStringLiteral("Label80")});
    QCOMPARE(program.messages, QStringList());
}

void InformationRegionsTest::hintAndCreditTextsDoNothing_data() {
    QTest::addColumn<QString>("control");

    for (const char* name : {"detlse", "detlclick", "or", "site", "Label112", "Label113"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void InformationRegionsTest::hintAndCreditTextsDoNothing() {
    QFETCH(QString, control);

    Program program;
    chart::ChartWindow& chart = program.showChart();
    chart.selectElement(11);
    const auto states = windowStates(program);
    const QPoint point = centreOf(qPrintable(control));
    QCOMPARE(controlAt(program, point), control);

    test_support::clickThroughWindow(program.pictureArea(WindowKind::Elemra), point);

    QCOMPARE(windowStates(program), states);
    QCOMPARE(program.messages, QStringList());
    QCOMPARE(program.endCalls, QList<int>());
    QCOMPARE(program.borderedRegions(), QStringList{QStringLiteral("Label11")});
}

void InformationRegionsTest::legendRows_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("textColour");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<int>("top");  // shared by the swatch and its text

    QTest::newRow("gas") << "Label1"
                         << "Shape1"
                         << "Gas" << QColor(255, 255, 0) << QColor(255, 255, 128) << 16;
    QTest::newRow("liquid") << "Label3"
                            << "Shape4"
                            << "Liquid" << QColor(0, 0, 255) << QColor(0, 0, 255) << 72;
    QTest::newRow("natural solid")
        << "Label4"
        << "Shape3"
        << "Natural Solid" << QColor(255, 0, 0) << QColor(255, 0, 0) << 128;
    QTest::newRow("man-made solid")
        << "Label2"
        << "Shape2"
        << "Man-made Solid" << ui::toQColor(ui::kButtonText) << QColor(0, 0, 0) << 184;
}

void InformationRegionsTest::legendRows() {
    QFETCH(QString, label);
    QFETCH(QString, swatch);
    QFETCH(QString, text);
    QFETCH(QColor, textColour);
    QFETCH(QColor, fill);
    QFETCH(int, top);

    Program program;
    program.registry.show(WindowKind::state11);
    const auto* name = program.control<QLabel>(WindowKind::state11, qPrintable(label));
    auto* shape = program.control<QWidget>(WindowKind::state11, qPrintable(swatch));

    QCOMPARE(name->geometry().topLeft(), QPoint(136, top));
    QCOMPARE(shape->geometry(), QRect(64, top, 41, 41));
    QCOMPARE(name->text(), text);
    QCOMPARE(name->palette().color(QPalette::WindowText), textColour);

    // A solid fill inside a five-pixel outline in the window text colour.
    const QImage image = shape->grab().toImage();
    const QColor outline = ui::toQColor(ui::kWindowText);
    QCOMPARE(image.pixelColor(20, 20), fill);
    QCOMPARE(image.pixelColor(5, 20), fill);
    QCOMPARE(image.pixelColor(4, 20), outline);
    QCOMPARE(image.pixelColor(0, 0), outline);
    QCOMPARE(image.pixelColor(36, 36), outline);
    QCOMPARE(image.pixelColor(35, 35), fill);
}

void InformationRegionsTest::legendWindow() {
    Program program;
    program.registry.show(WindowKind::state11);
    const ui::FormWindow* legend = program.registry.window(WindowKind::state11);

    QCOMPARE(legend->windowTitle(), QStringLiteral("State"));
    QCOMPARE(legend->size(), QSize(453, 248));
    QCOMPARE(legend->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    QCOMPARE(program.control<QLabel>(WindowKind::state11, "Label5")->text(),
             QStringLiteral("@ Quillmere"));
}

QTEST_MAIN(InformationRegionsTest)
#include "tst_information_regions.moc"
