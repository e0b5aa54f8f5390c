#include "about_data/about_data_window.h"

#include <QShortcut>

#include "about_data/about_data_layout.h"

namespace about_data {

AboutDataWindow::AboutDataWindow(app::WindowRegistry& registry, app::WindowKind kind)
    : Form(registry, kind, kAboutDataLayout) {}

void AboutDataWindow::connectHandlers() {
    ui::FormWindow* shown = window();
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), shown), &QShortcut::activated,
                     shown, [shown] { shown->close(); });
}

}  // namespace about_data
