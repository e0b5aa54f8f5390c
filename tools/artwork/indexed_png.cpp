#include "indexed_png.h"

#include <QList>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

namespace artwork {
namespace {

constexpr int kMostColours = 256;

struct Entry {
    QRgb colour;  // not premultiplied; every fully transparent pixel is 0
    std::int64_t count;
};

int channel(QRgb colour, int which) {
    switch (which) {
        case 0:
            return qAlpha(colour);
        case 1:
            return qRed(colour);
        case 2:
            return qGreen(colour);
        default:
            return qBlue(colour);
    }
}

struct Box {
    std::vector<Entry> entries;

    [[nodiscard]] std::int64_t count() const {
        return std::accumulate(entries.begin(), entries.end(), std::int64_t{0},
                               [](std::int64_t sum, const Entry& e) { return sum + e.count; });
    }

    // The channel with the widest spread and that spread.
    [[nodiscard]] std::pair<int, int> widest() const {
        std::pair<int, int> best{0, -1};
        for (int which = 0; which < 4; ++which) {
            int lowest = 255;
            int highest = 0;
            for (const Entry& e : entries) {
                lowest = std::min(lowest, channel(e.colour, which));
                highest = std::max(highest, channel(e.colour, which));
            }
            if (highest - lowest > best.second) {
                best = {which, highest - lowest};
            }
        }
        return best;
    }

    [[nodiscard]] double priority() const {
        return entries.size() < 2 ? -1.0
                                  : widest().second * std::sqrt(static_cast<double>(count()));
    }

    // Splits at the weighted median of the widest channel; both halves keep an entry.
    Box split() {
        const int which = widest().first;
        std::ranges::sort(entries, [which](const Entry& a, const Entry& b) {
            const int ca = channel(a.colour, which);
            const int cb = channel(b.colour, which);
            return ca != cb ? ca < cb : a.colour < b.colour;
        });
        const std::int64_t half = count() / 2;
        std::int64_t seen = 0;
        std::size_t at = 1;
        for (; at < entries.size() - 1; ++at) {
            seen += entries[at - 1].count;
            if (seen >= half) {
                break;
            }
        }
        const auto middle = entries.begin() + static_cast<std::ptrdiff_t>(at);
        std::vector<Entry> upper(middle, entries.end());
        entries.erase(middle, entries.end());
        return Box{std::move(upper)};
    }

    // The mean colour, its colour channels weighted by opacity so that edges do not darken.
    [[nodiscard]] QRgb mean() const {
        double alpha = 0;
        double weight = 0;
        std::array<double, 3> rgb{};
        for (const Entry& e : entries) {
            const auto n = static_cast<double>(e.count);
            const double opacity = n * qAlpha(e.colour);
            alpha += n * qAlpha(e.colour);
            weight += opacity;
            rgb[0] += opacity * qRed(e.colour);
            rgb[1] += opacity * qGreen(e.colour);
            rgb[2] += opacity * qBlue(e.colour);
        }
        const double total = static_cast<double>(count());
        if (weight <= 0) {
            return 0;
        }
        return qRgba(qRound(rgb[0] / weight), qRound(rgb[1] / weight), qRound(rgb[2] / weight),
                     qRound(alpha / total));
    }
};

// Distance of two colours as they look over any background: premultiplied channels and alpha.
std::int64_t distance(QRgb a, QRgb b) {
    const QRgb pa = qPremultiply(a);
    const QRgb pb = qPremultiply(b);
    std::int64_t sum = 0;
    for (int which = 0; which < 4; ++which) {
        const std::int64_t d = channel(pa, which) - channel(pb, which);
        sum += d * d;
    }
    return sum;
}

}  // namespace

QImage toIndexed(const QImage& image) {
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    std::map<QRgb, std::int64_t> histogram;
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            ++histogram[qAlpha(line[x]) == 0 ? 0 : line[x]];
        }
    }

    std::vector<Box> boxes(1);
    for (const auto& [colour, count] : histogram) {
        boxes.front().entries.push_back({colour, count});
    }
    while (static_cast<int>(boxes.size()) < kMostColours) {
        const auto next =
            std::ranges::max_element(boxes, {}, [](const Box& box) { return box.priority(); });
        if (next->priority() < 0) {
            break;
        }
        boxes.push_back(next->split());
    }

    QList<QRgb> palette;
    for (const Box& box : boxes) {
        palette.append(box.mean());
    }
    std::map<QRgb, int> index;
    for (const auto& [colour, count] : histogram) {
        int best = 0;
        for (int i = 1; i < palette.size(); ++i) {
            if (distance(colour, palette[i]) < distance(colour, palette[best])) {
                best = i;
            }
        }
        index[colour] = best;
    }

    QImage indexed(source.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            out[x] = static_cast<uchar>(index.at(qAlpha(line[x]) == 0 ? 0 : line[x]));
        }
    }
    return indexed;
}

}  // namespace artwork
