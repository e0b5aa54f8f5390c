#include "element_window/element_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

#include "elements/element_line.h"

namespace element_window {

namespace {

// A value box with nothing selected leaves Ctrl+C to the window; with a selection it copies
// that, as any line edit does.
class CopyWithoutSelection : public QObject {
  public:
    explicit CopyWithoutSelection(QLineEdit& box) : QObject(&box), box_(box) {
        box.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return watched == &box_ && event->type() == QEvent::ShortcutOverride &&
               static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) &&
               !box_.hasSelectedText();
    }

  private:
    QLineEdit& box_;
};

}  // namespace

ElementWindow::ElementWindow(app::WindowRegistry& registry, app::WindowKind kind)
    : ElementWindowDesignHolder{elementWindowDesign(app::elementNumberOf(kind))},
      Form(registry, kind, design.layout()) {}

void ElementWindow::connectHandlers() {
    for (QLineEdit* box : window()->findChildren<QLineEdit*>()) {
        new CopyWithoutSelection(*box);
    }
    const int number = app::elementNumberOf(kind());
    QObject::connect(new QShortcut(QKeySequence::Copy, window()), &QShortcut::activated, [number] {
        QGuiApplication::clipboard()->setText(elements::elementLine(number));
    });
}

}  // namespace element_window
