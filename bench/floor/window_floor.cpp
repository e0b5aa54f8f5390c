// The least that any Qt Widgets program does for what Elemra does, with empty windows: it
// shows a window of the splash's size; a character key hides it and shows two windows of the
// chart's and the welcome window's size; a click on the larger one shows a window of an
// element window's size the first time and brings that window to the front after.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

// Sizes in pixels: the splash, the chart, the welcome window and an element window.
constexpr QSize kFirstSize{472, 268};
constexpr QSize kMainSize{1023, 706};
constexpr QSize kSecondSize{318, 220};
constexpr QSize kThirdSize{313, 209};

void bringUp(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

class MainWindow : public QWidget {
  public:
    MainWindow() { setFixedSize(kMainSize); }

  protected:
    void mouseReleaseEvent(QMouseEvent* /*event*/) override {
        if (!third_) {
            third_ = std::make_unique<QWidget>();
            third_->resize(kThirdSize);
        }
        bringUp(*third_);
    }

  private:
    std::unique_ptr<QWidget> third_;
};

class FirstWindow : public QWidget {
  public:
    FirstWindow() { setFixedSize(kFirstSize); }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->text().isEmpty() || main_.isVisible()) {
            return;
        }
        hide();
        bringUp(main_);
        second_.setFixedSize(kSecondSize);
        bringUp(second_);
    }

  private:
    MainWindow main_;
    QWidget second_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    FirstWindow first;
    bringUp(first);
    return QApplication::exec();
}
