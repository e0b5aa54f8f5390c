#include "element_window/element_window.h"

#include <QLineEdit>

#include "elements/element_catalogue.h"
#include "ui/convert.h"
#include "ui/widgets.h"

namespace element_window {

ElementWindow::ElementWindow(app::WindowRegistry& registry, app::WindowKind kind)
    : ElementWindowDesignHolder{elementWindowDesign(app::elementNumberOf(kind))},
      Form(registry, kind, design.layout()) {}

void ElementWindow::connectHandlers() {
    const int number = app::elementNumberOf(kind());
    const elements::ElementRecord& record = elements::ElementCatalogue::record(number);
    window()->setWindowTitle(ui::translated("Element", record.name));
    control<QLineEdit>("Text3")->setText(ui::translated("State", record.stateText));
    control<QWidget>("Picture1")
        ->setAccessibleName(ui::toQString(spokenValues(number, ui::translatedUtf8)));
}

}  // namespace element_window
