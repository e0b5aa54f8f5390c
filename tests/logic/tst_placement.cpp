// Where a window goes when it first becomes visible: centred, or at the chart's own place,
// and always whole on the screen, frame included; a window larger than the screen scrolls
// through a client area that the screen leaves room for.

#include <QtTest>

#include "ui/placement.h"

Q_DECLARE_METATYPE(ui::PixelRect)

class PlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void placesWindows_data();
    void placesWindows();
    void placesTipsBesideWhatThePointerRestsOn_data();
    void placesTipsBesideWhatThePointerRestsOn();
};

void PlacementTest::placesWindows_data() {
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("expected");  // the client area

    const QRect wide(0, 0, 1280, 800);
    // The chart's client area at 2325, 435 twips, a frame of 1, 24, 1, 1 around it.
    QTest::newRow("chart at its place")
        << false << QSize(1023, 706) << wide << QRect(155, 29, 1023, 706);
    QTest::newRow("chart on a small screen")
        << false << QSize(1023, 706) << QRect(0, 0, 1024, 600) << QRect(1, 24, 1022, 575);
    QTest::newRow("chart beside a left panel")
        << false << QSize(1023, 706) << QRect(200, 0, 1080, 800) << QRect(256, 29, 1023, 706);
    QTest::newRow("centred") << true << QSize(312, 206) << wide << QRect(484, 308, 312, 206);
    QTest::newRow("centred on a second screen")
        << true << QSize(312, 206) << QRect(1280, 0, 1920, 1080) << QRect(2084, 448, 312, 206);
    QTest::newRow("centred, larger than the screen")
        << true << QSize(900, 700) << QRect(0, 0, 800, 600) << QRect(1, 24, 798, 575);

    // The chart on the screens students have, at their scale factors: the screen's available
    // area in logical pixels. A direction that scrolls takes a 15-pixel scroll bar.
    const QSize chart(1023, 706);
    QTest::newRow("1920 x 1080") << false << chart << QRect(0, 0, 1920, 1080)
                                 << QRect(155, 29, 1023, 706);
    QTest::newRow("1366 x 768") << false << chart << QRect(0, 0, 1366, 768)
                                << QRect(155, 29, 1023, 706);
    QTest::newRow("1280 x 720, scrolls down, wider by the scroll bar")
        << false << chart << QRect(0, 0, 1280, 720) << QRect(155, 24, 1038, 695);
    QTest::newRow("1024 x 768, scrolls across, taller by the scroll bar")
        << false << chart << QRect(0, 0, 1024, 768) << QRect(1, 29, 1022, 721);
    QTest::newRow("800 x 600, scrolls both ways")
        << false << chart << QRect(0, 0, 800, 600) << QRect(1, 24, 798, 575);
    QTest::newRow("1366 x 768 at 125 %, moved left to make room for the scroll bar")
        << false << chart << QRect(0, 0, 1092, 614) << QRect(53, 24, 1038, 589);
    QTest::newRow("1366 x 768 at 150 %")
        << false << chart << QRect(0, 0, 910, 512) << QRect(1, 24, 908, 487);
    QTest::newRow("1280 x 720 under a top panel")
        << false << chart << QRect(0, 32, 1280, 688) << QRect(155, 56, 1038, 663);
    QTest::newRow("element window on 800 x 600 at 150 %")
        << true << QSize(312, 206) << QRect(0, 0, 533, 400) << QRect(110, 108, 312, 206);
}

void PlacementTest::placesWindows() {
    QFETCH(bool, centred);
    QFETCH(QSize, client);
    QFETCH(QRect, screen);
    QFETCH(QRect, expected);
    ui::WindowDesign design{
        .name = "placed",
        .start = centred ? ui::StartPosition::CentreScreen : ui::StartPosition::Manual,
        .left = 2325,
        .top = 435};
    const ui::PixelRect placed = ui::placeWindow(
        design, client.width(), client.height(),
        {screen.x(), screen.y(), screen.width(), screen.height()}, {1, 24, 1, 1}, 15);
    QCOMPARE(QRect(placed.left, placed.top, placed.width, placed.height), expected);
}

// A tip goes below the cell under the pointer, above it where the screen ends below, beside it
// where neither has room; it never covers the cell and never leaves the screen.
void PlacementTest::placesTipsBesideWhatThePointerRestsOn_data() {
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<QSize>("tip");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("expected");

    const QRect small(0, 0, 800, 600);
    const QRect smaller(0, 0, 640, 480);
    const QSize tip(330, 20);
    QTest::newRow("below") << QRect(100, 100, 49, 89) << tip << small << QRect(100, 193, 330, 20);
    QTest::newRow("kept in from the right edge")
        << QRect(760, 100, 40, 89) << tip << small << QRect(470, 193, 330, 20);
    QTest::newRow("above at the bottom edge")
        << QRect(600, 500, 49, 89) << tip << small << QRect(470, 476, 330, 20);
    QTest::newRow("below a cell cut off at the top edge")
        << QRect(0, 0, 49, 30) << tip << smaller << QRect(0, 34, 330, 20);
    QTest::newRow("on a panel's screen, below its top")
        << QRect(300, 30, 49, 89) << tip << QRect(0, 24, 640, 456) << QRect(300, 123, 330, 20);
    // A cell as tall as the screen leaves no room above or below.
    QTest::newRow("right of a tall cell")
        << QRect(100, 0, 49, 480) << tip << smaller << QRect(153, 0, 330, 20);
    QTest::newRow("left of a tall cell at the right edge")
        << QRect(560, 0, 49, 480) << tip << smaller << QRect(226, 0, 330, 20);
    QTest::newRow("a tip as wide as the screen")
        << QRect(300, 200, 49, 89) << QSize(640, 40) << smaller << QRect(0, 293, 640, 40);
}

void PlacementTest::placesTipsBesideWhatThePointerRestsOn() {
    QFETCH(QRect, cell);
    QFETCH(QSize, tip);
    QFETCH(QRect, screen);
    QFETCH(QRect, expected);
    const ui::PixelRect placed =
        ui::placeTip({cell.x(), cell.y(), cell.width(), cell.height()}, tip.width(), tip.height(),
                     {screen.x(), screen.y(), screen.width(), screen.height()});
    QCOMPARE(QRect(placed.left, placed.top, placed.width, placed.height), expected);
}

QTEST_MAIN(PlacementTest)
#include "tst_placement.moc"
