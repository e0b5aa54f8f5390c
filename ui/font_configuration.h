#pragma once

// fontconfig reads its configuration and the cache of every font folder the first time a
// font is looked up, some milliseconds that the splash's first frame used to wait for. Made
// before QApplication, the reader does that work on a thread of its own while Qt opens the
// display. Plain C++, without Qt.

#include <thread>

namespace ui {

class FontConfigurationReader {
  public:
    FontConfigurationReader();
    ~FontConfigurationReader();
    FontConfigurationReader(const FontConfigurationReader&) = delete;
    FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;
    FontConfigurationReader(FontConfigurationReader&&) = delete;
    FontConfigurationReader& operator=(FontConfigurationReader&&) = delete;

    // Returns once fontconfig has read everything; called before any font is registered.
    void wait();

  private:
    std::thread thread_;
};

// Puts the variable NAME, where it is set, last in the environment, with its value kept.
void moveToEnvironmentEnd(const char* name);

}  // namespace ui
