#include "ui/resident_pages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace ui {

// The first and last pages of a file may hold other data of the image as well, and stay.
void giveFilePagesBack([[maybe_unused]] const QResource& file) {
#if defined(__linux__)
    if (file.compressionAlgorithm() != QResource::NoCompression) {
        return;
    }
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(file.data());
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t last = (begin + static_cast<std::uintptr_t>(file.size())) / page * page;
    if (first < last) {
        // Read-only pages of the program's file: after this they read from the file again.
        madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
    }
#endif
}

}  // namespace ui
