#include <QApplication>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line/command_line.h"
#include "app/compose.h"
#include "app/info/application_info.h"
#include "app/registry/window_registry.h"
#include "ui/convert.h"
#include "ui/platform.h"

int main(int argc, char* argv[]) {
    // The options that only print need no display, so they are answered before one is looked for.
    std::vector<std::string_view> arguments;
    for (int at = 1; at < argc; ++at) {
        arguments.emplace_back(argv[at]);
    }
    if (const auto answer = app::answerCommandLine(arguments)) {
        std::fputs(answer->out.c_str(), stdout);
        std::fputs(answer->err.c_str(), stderr);
        return answer->status;
    }
    if (const std::string noDisplay = ui::prepareDisplay(argc, argv); !noDisplay.empty()) {
        std::fprintf(stderr, "%s\n", noDisplay.c_str());
        return 1;
    }
    // What is left are Qt's own options, which QApplication reads.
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
