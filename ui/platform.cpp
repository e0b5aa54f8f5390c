#include "ui/platform.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>
#include <vector>

#include "ui/platform_choice.h"

namespace ui {

namespace {

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): before any thread
    return value != nullptr ? value : "";
}

// Qt's own -platform and -display options come before the environment, as in Qt.
std::string optionValue(int argc, char** argv, std::string_view option, std::string fallback) {
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with("--")) {
            argument.remove_prefix(1);
        }
        if (argument == option) {
            return argv[i + 1];
        }
    }
    return fallback;
}

QString qtPlatformPlugins() {
    return QLibraryInfo::path(QLibraryInfo::PluginsPath) + QLatin1String("/platforms");
}

// Qt's own plugins are mostly named after their platform ("xcb": libqxcb.so): finding one so
// named spares reading the metadata of every plugin at each start.
bool hasNamedPlugin(const std::string& platform) {
    return QFileInfo::exists(qtPlatformPlugins() + QLatin1String("/libq") +
                             QString::fromStdString(platform) + QLatin1String(".so"));
}

// The platforms whose plugins Qt can find, in lower case, from each plugin's metadata, which
// is read without loading the plugin.
std::vector<std::string> installedPlatforms() {
    std::vector<std::string> platforms;
    auto addKeys = [&platforms](const QJsonObject& metaData) {
        if (!metaData.value(QLatin1String("IID"))
                 .toString()
                 .contains(QLatin1String("QPlatformIntegrationFactoryInterface"))) {
            return;
        }
        const QJsonArray keys = metaData.value(QLatin1String("MetaData"))
                                    .toObject()
                                    .value(QLatin1String("Keys"))
                                    .toArray();
        std::transform(keys.begin(), keys.end(), std::back_inserter(platforms),
                       [](const auto& key) { return key.toString().toLower().toStdString(); });
    };
    for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins()) {
        addKeys(plugin.metaData());
    }
    // Where Qt looks: its own plugin directory, those listed in QT_PLUGIN_PATH and the
    // program's own directory, each with its platforms subdirectory, and the directory that
    // QT_QPA_PLATFORM_PLUGIN_PATH names.
    QStringList directories =
        qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    directories.append(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
    std::ranges::transform(directories, directories.begin(), [](const QString& directory) {
        return directory + QLatin1String("/platforms");
    });
    directories.prepend(qtPlatformPlugins());
    if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty()) {
        directories.append(own);
    }
    for (const QString& directory : directories) {
        const QDir dir(directory);
        for (const QString& file : dir.entryList(QDir::Files)) {
            addKeys(QPluginLoader(dir.filePath(file)).metaData());
        }
    }
    return platforms;
}

bool x11Answers(const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// Where libwayland looks for the compositor's socket.
std::string waylandSocket(const std::string& name) {
    if (name.starts_with('/')) {
        return name;
    }
    const std::string runtime = environmentValue("XDG_RUNTIME_DIR");
    return runtime.empty() ? std::string() : runtime + '/' + name;
}

bool waylandAnswers(const std::string& path) {
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the sockets API's own type
    const bool answers =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return answers;
}

}  // namespace

std::string prepareDisplay(int argc, char** argv) {
    const PlatformEnvironment environment{
        optionValue(argc, argv, "-platform", environmentValue("QT_QPA_PLATFORM")),
        optionValue(argc, argv, "-display", environmentValue("DISPLAY")),
        environmentValue("WAYLAND_DISPLAY"), environmentValue("XDG_SESSION_TYPE")};
    const PlatformChoice choice = choosePlatform(environment);
    if (!choice.noDisplay.empty()) {
        return noDisplayMessage(choice.noDisplay);
    }
    if (!std::ranges::any_of(platformsToTry(environment, choice), hasNamedPlugin)) {
        if (std::string missing = missingPluginMessage(environment, choice, installedPlatforms());
            !missing.empty()) {
            return missing;
        }
    }
    if (!choice.platform.empty()) {
        setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);  // NOLINT(concurrency-mt-unsafe)
    }
    if (choice.server == DisplayServer::X11 && !x11Answers(environment.display)) {
        return noDisplayMessage("no X server answers on DISPLAY=" + environment.display);
    }
    if (choice.server == DisplayServer::Wayland) {
        const std::string name =
            environment.waylandDisplay.empty() ? "wayland-0" : environment.waylandDisplay;
        if (!waylandAnswers(waylandSocket(name))) {
            return noDisplayMessage("no Wayland compositor answers on WAYLAND_DISPLAY=" + name);
        }
    }
    return {};
}

}  // namespace ui
