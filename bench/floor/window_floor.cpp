// The least that any Qt Widgets program does for what Elemra does, with plain windows: it
// shows a window of the splash's size with the splash's texts in the desktop's font; a
// character key hides it and shows two empty windows of the chart's and the welcome window's
// size; a click on the larger one shows an empty window of an element window's size the first
// time and brings that window to the front after.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <memory>

#include "app/windows/splash_layout.h"
#include "app/windows/welcome_layout.h"
#include "bench/floor/texts.h"
#include "chart/chart_layout.h"

namespace {

constexpr QSize clientSize(const ui::WindowDesign& design) {
    return {ui::twipsToPixels(design.clientWidth), ui::twipsToPixels(design.clientHeight)};
}

// Sodium's element window, the first that the benchmark opens.
constexpr QSize kElementSize{313, 209};

void bringUp(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

class MainWindow : public QWidget {
  public:
    MainWindow() { setFixedSize(clientSize(chart::kChartWindow)); }

  protected:
    void mouseReleaseEvent(QMouseEvent* /*event*/) override {
        if (!element_) {
            element_ = std::make_unique<QWidget>();
            element_->resize(kElementSize);
        }
        bringUp(*element_);
    }

  private:
    std::unique_ptr<QWidget> element_;
};

class FirstWindow : public QWidget {
  public:
    FirstWindow() {
        setFixedSize(clientSize(app::kSplashWindow));
        floor_texts::addTexts(*this, app::kSplashControls);
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->text().isEmpty() || main_.isVisible()) {
            return;
        }
        hide();
        bringUp(main_);
        welcome_.setFixedSize(clientSize(app::kWelcomeWindow));
        bringUp(welcome_);
    }

  private:
    MainWindow main_;
    QWidget welcome_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    FirstWindow first;
    bringUp(first);
    return QApplication::exec();
}
