#include <QApplication>
#include <cstdio>
#include <string>

#include "app/compose.h"
#include "app/info/application_info.h"
#include "app/registry/window_registry.h"
#include "ui/convert.h"
#include "ui/platform.h"

int main(int argc, char* argv[]) {
    if (const std::string noDisplay = ui::prepareDisplay(argc, argv); !noDisplay.empty()) {
        std::fprintf(stderr, "%s\n", noDisplay.c_str());
        return 1;
    }
    // The program takes no arguments; any given are left to Qt's own platform options.
    QApplication application(argc, argv);
    QApplication::setApplicationName(ui::toQString(app::ApplicationInfo::title));
    QApplication::setApplicationVersion(QStringLiteral(ELEMRA_VERSION_STRING));
    QApplication::setDesktopFileName(QStringLiteral("org.quillmere.Elemra"));
    // Hidden windows stay loaded: the program ends through its farewell window instead.
    QApplication::setQuitOnLastWindowClosed(false);

    app::WindowRegistry registry;
    app::registerWindows(registry);
    registry.show(app::WindowKind::frmSplash);
    return QApplication::exec();
}
