#include "ui/resident_pages.h"

#include <QDirIterator>
#include <QResource>
#include <algorithm>
#include <cstdint>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace ui {

namespace {

// The whole pages inside [begin, end): the first and last pages may hold other data of the
// image as well, and stay.
void givePagesBack([[maybe_unused]] std::uintptr_t begin, [[maybe_unused]] std::uintptr_t end) {
#if defined(__linux__)
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t last = end / page * page;
    if (first < last) {
        // Read-only pages of the program's file: after this they read from the file again.
        madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
    }
#endif
}

struct Span {
    std::uintptr_t begin;
    std::uintptr_t end;
};

Span spanOf(const QResource& file) {
    const auto begin = reinterpret_cast<std::uintptr_t>(file.data());
    return {begin, begin + static_cast<std::uintptr_t>(file.size())};
}

}  // namespace

void giveFolderPagesBack(const QString& folder) {
    std::vector<Span> files;
    QDirIterator found(folder, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QResource file(found.next());
        if (file.compressionAlgorithm() == QResource::NoCompression) {
            files.push_back(spanOf(file));
        }
    }
    if (files.empty()) {
        return;
    }
    std::ranges::sort(files, {}, &Span::begin);
    // Together, each file starts within a few bytes (its size, its alignment) of the last
    // one's end; anything else between them is not the folder's to give back.
    constexpr std::uintptr_t kBetweenFiles = 16;
    const bool together = std::ranges::adjacent_find(files, [](const Span& a, const Span& b) {
                              return b.begin < a.end || b.begin - a.end > kBetweenFiles;
                          }) == files.end();
    if (together) {
        givePagesBack(files.front().begin, files.back().end);
        return;
    }
    for (const Span& file : files) {
        givePagesBack(file.begin, file.end);
    }
}

}  // namespace ui
