// The least that any Qt Widgets program does to show the chart: its 1024 x 728 JPEG, built
// in as Elemra builds in its pictures, with the chart's texts over it in the desktop's font.

#include <QApplication>
#include <QLabel>
#include <QPixmap>

#include "bench/floor/texts.h"
#include "chart/chart_layout.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel picture;
    picture.setFixedSize(1024, 728);
    picture.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture.setPixmap(QPixmap(QStringLiteral(":/floor/chart.jpg")));
    // The chart's controls are placed inside its picture box, which starts above the window.
    const ui::PixelRect box = ui::toPixels(chart::kChartPicture.rect);
    floor_texts::addTexts(picture, chart::kChartControls, QPoint(box.left, box.top));
    picture.show();
    return QApplication::exec();
}
