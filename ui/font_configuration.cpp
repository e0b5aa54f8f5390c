#include "ui/font_configuration.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <cstdlib>
#include <string>

namespace ui {

// Only ever called before the reader's thread starts.
// NOLINTBEGIN(concurrency-mt-unsafe)
void moveToEnvironmentEnd(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return;
    }
    const std::string kept = value;
    unsetenv(name);
    setenv(name, kept.c_str(), 1);  // a name not in the environment is added at its end
}
// NOLINTEND(concurrency-mt-unsafe)

FontConfigurationReader::FontConfigurationReader() {
    // fontconfig reads the environment (HOME, XDG_CONFIG_HOME, FONTCONFIG_FILE, ...) while Qt,
    // on the main thread, removes DESKTOP_STARTUP_ID from it. glibc's unsetenv closes the gap
    // by moving every later entry down one place, which a getenv running through the entries
    // on this thread can step over. Put last, that variable has no entry after it to move.
    moveToEnvironmentEnd("DESKTOP_STARTUP_ID");
    // The thread allocates from the program's one malloc arena: in an arena of its own,
    // fontconfig's configuration, which lasts as long as the program, held 0.2 MiB more. Qt's
    // own threads allocate too little for the choice to show in the program's memory.
    mallopt(M_ARENA_MAX, 1);
    thread_ = std::thread([] { FcInit(); });
}

FontConfigurationReader::~FontConfigurationReader() {
    wait();
}

void FontConfigurationReader::wait() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

}  // namespace ui
