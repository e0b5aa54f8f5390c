// Where a window goes when it first becomes visible: centred, or at the chart's own place,
// and always whole on the screen when it fits, title bar on the screen when it does not.

#include <QtTest>

#include "ui/placement.h"

Q_DECLARE_METATYPE(ui::PixelRect)

class PlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void placesWindows_data();
    void placesWindows();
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
        << false << QSize(1023, 706) << QRect(0, 0, 1024, 600) << QRect(1, 24, 1023, 706);
    QTest::newRow("chart beside a left panel")
        << false << QSize(1023, 706) << QRect(200, 0, 1080, 800) << QRect(256, 29, 1023, 706);
    QTest::newRow("centred") << true << QSize(312, 206) << wide << QRect(484, 308, 312, 206);
    QTest::newRow("centred on a second screen")
        << true << QSize(312, 206) << QRect(1280, 0, 1920, 1080) << QRect(2084, 448, 312, 206);
    QTest::newRow("centred, larger than the screen")
        << true << QSize(900, 700) << QRect(0, 0, 800, 600) << QRect(1, 24, 900, 700);
}

void PlacementTest::placesWindows() {
    QFETCH(bool, centred);
    QFETCH(QSize, client);
    QFETCH(QRect, screen);
    QFETCH(QRect, expected);
    ui::WindowDesign design{
        .start = centred ? ui::StartPosition::CentreScreen : ui::StartPosition::Manual,
        .left = 2325,
        .top = 435};
    const ui::PixelRect placed =
        ui::placeWindow(design, client.width(), client.height(),
                        {screen.x(), screen.y(), screen.width(), screen.height()}, {1, 24, 1, 1});
    QCOMPARE(QRect(placed.left, placed.top, placed.width, placed.height), expected);
}

QTEST_MAIN(PlacementTest)
#include "tst_placement.moc"
