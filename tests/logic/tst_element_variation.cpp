#include <QList>
#include <QRect>
#include <QSize>
#include <QTest>

#include "element_window/element_variation.h"

using element_window::ElementControlRects;
using element_window::variationOf;

namespace {

QRect rect(const ui::TwipRect& r) {
    return {r.left, r.top, r.width, r.height};
}

// Picture1, then Label4, Label1, Label2, Label3, Text1, Text2, Text3, Label5.
QList<QRect> rectsOf(const ElementControlRects& layout) {
    return {rect(layout.picture),     rect(layout.symbol),       rect(layout.numberCaption),
            rect(layout.massCaption), rect(layout.stateCaption), rect(layout.numberBox),
            rect(layout.massBox),     rect(layout.stateBox),     rect(layout.credit)};
}

// The standard layout as lithium has it, the narrowest of all.
const QList<QRect> kLithiumRects{
    {0, 0, 4695, 3135},     {1920, 120, 735, 615},  {120, 720, 2175, 375},
    {120, 1080, 2175, 375}, {120, 1440, 3135, 375}, {3240, 720, 615, 405},
    {3240, 1080, 615, 405}, {3240, 1440, 615, 405}, {1920, 2640, 1455, 255}};

QSize clientSizeOf(int number) {
    const auto variation = variationOf(number);
    return {variation.clientWidth, variation.clientHeight};
}

}  // namespace

class ElementVariationTest : public QObject {
    Q_OBJECT

  private slots:
    void layouts_data();
    void layouts();
    void widths_data();
    void widths();
    void windowSettings_data();
    void windowSettings();
};

void ElementVariationTest::layouts_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QList<QRect>>("rects");

    QTest::newRow("hydrogen") << 1 << QSize(4545, 2625)
                              << QList<QRect>{{-120, -480, 4695, 3135}, {2040, 600, 735, 615},
                                              {240, 960, 2175, 375},    {240, 1320, 2175, 375},
                                              {120, 1680, 3135, 375},   {3240, 960, 615, 405},
                                              {3240, 1320, 615, 405},   {3240, 1680, 615, 405},
                                              {1920, 2640, 1455, 255}};
    QTest::newRow("lithium") << 3 << QSize(4680, 3090) << kLithiumRects;
}

void ElementVariationTest::layouts() {
    QFETCH(int, number);
    QFETCH(QSize, clientSize);
    QFETCH(QList<QRect>, rects);

    QCOMPARE(clientSizeOf(number), clientSize);
    QCOMPARE(rectsOf(variationOf(number).rects), rects);
}

// Across elements 2 to 109 only the client width, the symbol width and the value box width
// change; every other number of the layout is lithium's.
void ElementVariationTest::widths_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<int>("symbolWidth");
    QTest::addColumn<int>("valueBoxWidth");

    QTest::newRow("2") << 2 << QSize(4650, 3090) << 735 << 615;
    QTest::newRow("43") << 43 << QSize(4680, 3090) << 735 << 615;
    QTest::newRow("44") << 44 << QSize(4680, 3090) << 735 << 735;
    QTest::newRow("60") << 60 << QSize(4680, 3090) << 735 << 735;
    QTest::newRow("61") << 61 << QSize(4680, 3090) << 855 << 735;
    QTest::newRow("62") << 62 << QSize(4680, 3090) << 855 << 735;
    QTest::newRow("63") << 63 << QSize(4680, 3090) << 735 << 735;
    QTest::newRow("69") << 69 << QSize(4680, 3090) << 855 << 735;
    QTest::newRow("96") << 96 << QSize(4680, 3090) << 855 << 735;
    QTest::newRow("100") << 100 << QSize(4680, 3090) << 855 << 735;
    QTest::newRow("109") << 109 << QSize(4680, 3090) << 735 << 735;
    // Widened so that the whole text shows in the built-in fonts.
    QTest::newRow("12 Mg") << 12 << QSize(4680, 3090) << 855 << 615;
    QTest::newRow("101 Md") << 101 << QSize(4680, 3090) << 855 << 735;
    QTest::newRow("35 Liquid") << 35 << QSize(4680, 3090) << 735 << 735;
    QTest::newRow("50 118.71") << 50 << QSize(4680, 3090) << 735 << 735;
}

void ElementVariationTest::widths() {
    QFETCH(int, number);
    QFETCH(QSize, clientSize);
    QFETCH(int, symbolWidth);
    QFETCH(int, valueBoxWidth);

    const ElementControlRects& layout = variationOf(number).rects;
    QCOMPARE(clientSizeOf(number), clientSize);
    QCOMPARE(layout.symbol.width, symbolWidth);
    QCOMPARE(layout.numberBox.width, valueBoxWidth);
    QCOMPARE(layout.massBox.width, valueBoxWidth);
    QCOMPARE(layout.stateBox.width, valueBoxWidth);

    QList<QRect> expected = kLithiumRects;
    expected[1].setWidth(symbolWidth);
    for (const int box : {5, 6, 7}) {
        expected[box].setWidth(valueBoxWidth);
    }
    QCOMPARE(rectsOf(layout), expected);
}

void ElementVariationTest::windowSettings_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("downward");
    QTest::addColumn<bool>("taskbarButton");
    QTest::addColumn<uint>("background");

    constexpr uint buttonFace = 0x8000000F;
    QTest::newRow("1") << 1 << true << false << buttonFace;
    QTest::newRow("2") << 2 << false << false << buttonFace;
    QTest::newRow("3") << 3 << true << false << buttonFace;
    QTest::newRow("4") << 4 << true << true << buttonFace;
    QTest::newRow("9") << 9 << true << true << buttonFace;
    QTest::newRow("10") << 10 << true << false << buttonFace;
    QTest::newRow("12") << 12 << true << false << buttonFace;
    QTest::newRow("13") << 13 << false << false << buttonFace;
    QTest::newRow("24") << 24 << true << false << buttonFace;
    QTest::newRow("25") << 25 << false << false << buttonFace;
    QTest::newRow("30") << 30 << false << false << buttonFace;
    QTest::newRow("31") << 31 << false << true << buttonFace;
    QTest::newRow("37") << 37 << true << true << buttonFace;
    QTest::newRow("44") << 44 << true << true << buttonFace;
    QTest::newRow("45") << 45 << false << true << buttonFace;
    QTest::newRow("55") << 55 << true << true << buttonFace;
    QTest::newRow("58") << 58 << true << true << buttonFace;
    QTest::newRow("59") << 59 << false << true << buttonFace;
    QTest::newRow("87") << 87 << true << true << buttonFace;
    QTest::newRow("90") << 90 << true << true << buttonFace;
    QTest::newRow("91") << 91 << false << true << buttonFace;
    QTest::newRow("99") << 99 << false << true << buttonFace;
    QTest::newRow("100") << 100 << false << false << buttonFace;
    QTest::newRow("101") << 101 << false << false << 0x00FFFFFFu;
    QTest::newRow("102") << 102 << false << false << buttonFace;
    QTest::newRow("109") << 109 << false << false << buttonFace;
}

void ElementVariationTest::windowSettings() {
    QFETCH(int, number);
    QFETCH(bool, downward);
    QFETCH(bool, taskbarButton);
    QFETCH(uint, background);

    const auto variation = variationOf(number);
    QCOMPARE(variation.valueBoxesDownward, downward);
    QCOMPARE(variation.taskbarButton, taskbarButton);
    QCOMPARE(uint{variation.backColour}, background);
}

QTEST_MAIN(ElementVariationTest)
#include "tst_element_variation.moc"
