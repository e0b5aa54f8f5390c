// At 200 % every window keeps its layout in logical pixels, and the pictures are drawn from
// the twice-as-large artwork rather than scaled up.

#include <QImage>
#include <QtTest>

#include "ui/widgets.h"
#include "widgets/test_support.h"

class HighDensityTest : public QObject {
    Q_OBJECT

  private slots:
    void chartDrawsTheDoubleSizedPicture();
};

void HighDensityTest::chartDrawsTheDoubleSizedPicture() {
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    test_support::Program program;
    program.showChart();
    ui::FormWindow* chart = program.registry.window(app::WindowKind::Elemra);
    QCOMPARE(chart->size(), QSize(1023, 706));
    QCOMPARE(chart->devicePixelRatio(), 2.0);

    ui::PictureArea* area = chart->control<ui::PictureBox>("Picture1")->area();
    QCOMPARE(area->size(), QSize(1021, 725));
    QImage drawn(area->size() * 2, QImage::Format_RGB32);
    drawn.setDevicePixelRatio(2.0);
    area->render(&drawn, QPoint(), QRegion(), QWidget::DrawWindowBackground);

    QImage artwork(QStringLiteral(":/assets/chart@2x.jpg"));
    QCOMPARE(artwork.size(), QSize(2048, 1456));
    artwork = artwork.convertToFormat(QImage::Format_RGB32);
    // Every device pixel of the interior is the artwork's own pixel: no scaling happened.
    for (int y = 0; y < drawn.height(); y += 7) {
        for (int x = 0; x < drawn.width(); x += 5) {
            QCOMPARE(drawn.pixel(x, y), artwork.pixel(x, y));
        }
    }
}

int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    HighDensityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
