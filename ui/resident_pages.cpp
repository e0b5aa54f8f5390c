#include "ui/resident_pages.h"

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

// A resource that says whether it is a folder and what it holds, which QResource keeps to
// itself and its subclasses.
class ResourceEntry : public QResource {
  public:
    using QResource::children;
    using QResource::isDir;
    using QResource::QResource;
};

// The uncompressed files under `folder`, read from the resource tree alone: listing the
// folder through the file system's classes would cost a file information for each.
void addFiles(const QString& folder, std::vector<Span>& files) {
    for (const QString& name : ResourceEntry(folder).children()) {
        const QString path = folder + QLatin1Char('/') + name;
        const ResourceEntry entry(path);
        if (entry.isDir()) {
            addFiles(path, files);
        } else if (entry.compressionAlgorithm() == QResource::NoCompression) {
            files.push_back(spanOf(entry));
        }
    }
}

}  // namespace

void giveFolderPagesBack(const QString& folder) {
    std::vector<Span> files;
    addFiles(folder, files);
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
