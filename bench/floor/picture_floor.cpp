// The least that any Qt Widgets program does to show the chart's 1024 x 728 JPEG, built in
// as Elemra builds in its pictures.

#include <QApplication>
#include <QLabel>
#include <QPixmap>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel picture;
    picture.setFixedSize(1024, 728);
    picture.setPixmap(QPixmap(QStringLiteral(":/floor/chart.jpg")));
    picture.show();
    return QApplication::exec();
}
