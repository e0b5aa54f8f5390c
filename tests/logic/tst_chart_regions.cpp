#include <QSet>
#include <QTest>
#include <algorithm>

#include "chart/chart_layout.h"
#include "chart/chart_regions.h"

namespace {

QByteArray nameOf(const chart::ClickTarget* target) {
    if (target == nullptr) {
        return "Picture1";
    }
    return {target->name.data(), static_cast<qsizetype>(target->name.size())};
}

// The pixel that holds a point given in twips of the picture's interior.
int pixelAt(int twips) {
    return twips >= 0 ? twips / ui::kTwipsPerPixel : (twips + 1) / ui::kTwipsPerPixel - 1;
}

}  // namespace

class ChartRegionsTest : public QObject {
    Q_OBJECT

  private slots:
    void rectangles_data();
    void rectangles();
    void everyElementRegionStandsAtItsElementsPlace();
    void everyRegionIsStackedOnce();
    void stackedDirectlyAbove_data();
    void stackedDirectlyAbove();
    void clickRouting_data();
    void clickRouting();
};

void ChartRegionsTest::rectangles_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("region");

    QTest::newRow("Label1") << QByteArray("Label1") << 360 << 480 << 735 << 1335 << 1;
    QTest::newRow("Label6, width 830") << QByteArray("Label6") << 11160 << 1920 << 830 << 1335 << 6;
    QTest::newRow("Label55, tall") << QByteArray("Label55") << 240 << 7320 << 855 << 1455 << 55;
    QTest::newRow("Label76 at 6000") << QByteArray("Label76") << 6000 << 7440 << 855 << 1335 << 76;
    QTest::newRow("Label89, width 530")
        << QByteArray("Label89") << 7800 << 10080 << 530 << 735 << 89;
    QTest::newRow("Label96, width 520")
        << QByteArray("Label96") << 11280 << 10080 << 520 << 735 << 96;
    QTest::newRow("Label97, width 465")
        << QByteArray("Label97") << 11880 << 10080 << 465 << 735 << 97;
    QTest::newRow("Label109") << QByteArray("Label109") << 6960 << 8760 << 855 << 1095 << 109;
    QTest::newRow("Label110") << QByteArray("Label110") << 2040 << 7440 << 735 << 1215 << 110;
    QTest::newRow("Label113") << QByteArray("Label113") << 10320 << 960 << 4095 << 255 << 113;
    QTest::newRow("state") << QByteArray("state") << 1920 << 2160 << 1455 << 2175 << 0;
    QTest::newRow("search") << QByteArray("search") << 6600 << 2760 << 1455 << 495 << 0;
    QTest::newRow("detlse") << QByteArray("detlse") << 3360 << 2040 << 4695 << 735 << 0;
}

void ChartRegionsTest::rectangles() {
    QFETCH(QByteArray, name);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, region);

    const chart::ClickTarget* target = chart::findTarget(name.toStdString());
    QVERIFY(target != nullptr);
    QCOMPARE(nameOf(target), name);
    QCOMPARE(target->rect.left, left);
    QCOMPARE(target->rect.top, top);
    QCOMPARE(target->rect.width, width);
    QCOMPARE(target->rect.height, height);
    QCOMPARE(target->region, region);
}

// Where element `number` stands in the periodic table: rows 1 to 7 are the periods, 8 and 9
// the lanthanide and actinide series; the column is the group, or the place in the series.
QPair<int, int> periodicTablePlace(int number) {
    constexpr int kLanthanides = 8;
    constexpr int kActinides = 9;
    if (number <= 2) {
        return {1, number == 1 ? 1 : 18};
    }
    if (number <= 18) {
        const int period = number <= 10 ? 2 : 3;
        const int inPeriod = number - (period == 2 ? 2 : 10);
        return {period, inPeriod <= 2 ? inPeriod : inPeriod + 10};
    }
    if (number <= 54) {
        return {number <= 36 ? 4 : 5, (number - 19) % 18 + 1};
    }
    if (number <= 56 || (number >= 87 && number <= 88)) {
        return {number <= 56 ? 6 : 7, number <= 56 ? number - 54 : number - 86};
    }
    if (number <= 71) {
        return {kLanthanides, number - 56};
    }
    if (number <= 86) {
        return {6, number - 68};
    }
    if (number <= 103) {
        return {kActinides, number - 88};
    }
    return {7, number - 100};
}

void ChartRegionsTest::everyElementRegionStandsAtItsElementsPlace() {
    const auto targets = chart::elementTargets();
    QCOMPARE(targets.size(), std::size_t{109});
    for (int number = 1; number <= 109; ++number) {
        const auto index = static_cast<std::size_t>(number - 1);
        QCOMPARE(targets[index].region, number);
        QCOMPARE(nameOf(&targets[index]), "Label" + QByteArray::number(number));
        const chart::ElementRegion& region = chart::kElementRegionLayout.at(index);
        QCOMPARE(qMakePair(region.chartRow, region.column), periodicTablePlace(number));
    }
}

void ChartRegionsTest::everyRegionIsStackedOnce() {
    QSet<QByteArray> names;
    QList<int> regionCounts(114, 0);
    for (const chart::ClickTarget& target : chart::stackingOrder()) {
        names.insert(nameOf(&target));
        QVERIFY(target.region >= 0 && target.region <= 113);
        ++regionCounts[target.region];
    }
    QCOMPARE(names.size(), 120);
    QCOMPARE(chart::stackingOrder().size(), std::size_t{120});
    QCOMPARE(regionCounts.first(), 7);  // search, se, the four hint labels and state
    QCOMPARE(regionCounts.count(1), 113);
    QVERIFY(!names.contains("Shape1"));
}

void ChartRegionsTest::stackedDirectlyAbove_data() {
    QTest::addColumn<QByteArray>("upper");
    QTest::addColumn<QByteArray>("lower");

    const QList<QPair<const char*, const char*>> pairs = {
        {"search", "se"},         {"se", "or"},
        {"detlse", "state"},      {"state", "Label113"},
        {"Label110", "Label109"}, {"Label89", "Label6"},
        {"Label6", "Label88"},    {"Label72", "Label1"},
        {"Label5", "Label7"},     {"Label40", "Label38"},
        {"Label38", "Label41"},   {"Label69", "Label60"},
        {"Label60", "Label70"},
    };
    for (const auto& [upper, lower] : pairs) {
        QTest::addRow("%s over %s", upper, lower) << QByteArray(upper) << QByteArray(lower);
    }
}

void ChartRegionsTest::stackedDirectlyAbove() {
    QFETCH(QByteArray, upper);
    QFETCH(QByteArray, lower);

    QByteArrayList names;
    for (const chart::ClickTarget& target : chart::stackingOrder()) {
        names.append(nameOf(&target));
    }
    const qsizetype upperIndex = names.indexOf(upper);
    QVERIFY(upperIndex >= 0);
    QCOMPARE(names.indexOf(lower), upperIndex + 1);
}

void ChartRegionsTest::clickRouting_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QByteArray>("expected");

    // Points are twips of the picture's interior; each lands on the pixel that holds it.
    const auto row = [](const char* tag, int x, int y, const char* expected) {
        QTest::newRow(tag) << x << y << QByteArray(expected);
    };
    row("inside Label1's left edge", 360, 480, "Label1");
    row("one pixel left of Label1", 345, 480, "Picture1");
    row("Label76 over Label75, first pixel", 6000, 7440, "Label76");
    row("Label76 over Label75, last column", 6134, 8759, "Label76");
    row("Label108 over the strip's bottom corner", 6134, 8774, "Label108");
    row("Label75 beside the overlap", 5985, 8000, "Label75");
    row("Label57 over Label58, first pixel", 8280, 9240, "Label57");
    row("Label57 over Label58, last pixel", 8414, 9974, "Label57");
    row("Label58 beside the overlap", 8415, 9240, "Label58");
    row("Label3 over Label4 on their shared edge", 1080, 2500, "Label3");
    row("Label4 past the shared edge", 1095, 2500, "Label4");
    row("Label111 over Label88", 1920, 9000, "Label111");
    row("Label110 over Label72", 2760, 7500, "Label110");
    row("Label61 over Label60", 9840, 9300, "Label61");
    row("gap between Label64 and Label65", 11775, 9300, "Picture1");
    row("gap between Label64 and Label65, far edge", 11879, 9974, "Picture1");
    row("Shape1 below the hint labels", 4500, 3960, "Picture1");
    row("search", 7200, 3000, "search");
    row("search over se on their shared edge", 6600, 3000, "search");
    row("se", 4500, 3000, "se");
    row("se over state", 3360, 2800, "se");
    row("detlse over state", 3360, 2200, "detlse");
    row("state", 2500, 3000, "state");
    row("Label112", 12000, 700, "Label112");
    row("Label113 over Label112", 12000, 960, "Label113");
    row("left of the picture", -15, 480, "Picture1");
}

void ChartRegionsTest::clickRouting() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QByteArray, expected);

    QCOMPARE(nameOf(chart::hitTest(pixelAt(x), pixelAt(y))), expected);
}

QTEST_MAIN(ChartRegionsTest)
#include "tst_chart_regions.moc"
