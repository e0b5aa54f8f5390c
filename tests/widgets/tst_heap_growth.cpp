#include <malloc.h>

#include <QTest>
#include <vector>

#include "app/registry/window_kind.h"
#include "elements/element_catalogue.h"
#include "widgets/test_support.h"

using app::WindowKind;

namespace {

// AddressSanitizer replaces malloc, so the heap's own figures say nothing under it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMallocReplaced = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMallocReplaced = true;
#else
constexpr bool kMallocReplaced = false;
#endif
#else
constexpr bool kMallocReplaced = false;
#endif

constexpr int kRounds = 20;

// Had every close kept even the smallest heap block (32 bytes), the 110 windows would leave
// 110 x 19 x 32 bytes, about 65 KiB, behind over the rounds after the first. Half of that
// leaves room for the freed blocks that malloc keeps in its per-thread cache and still counts
// as in use: 4 to 12 KiB over the 19 rounds when nothing leaks.
constexpr long long kAllowedGrowth = 32 * 1024;

// Bytes that malloc has handed out and not had back: blocks from the arenas and blocks
// mapped on their own (a window's backing store is large enough to be one of those).
long long heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

std::vector<WindowKind> everyWindowTheUserOpensAndCloses() {
    std::vector<WindowKind> kinds{WindowKind::state11};
    for (int number = 1; number <= elements::ElementCatalogue::kCount; ++number) {
        kinds.push_back(app::elementWindow(number));
    }
    return kinds;
}

}  // namespace

class HeapGrowthTest : public QObject {
    Q_OBJECT

  private slots:
    void closingEveryWindowGivesItsMemoryBack();
};

void HeapGrowthTest::closingEveryWindowGivesItsMemoryBack() {
    if (kMallocReplaced) {
        QSKIP("AddressSanitizer replaces malloc: the heap's figures are not malloc's");
    }
    test_support::Program program;
    // A loaded, hidden window keeps the program from its natural end while the others close.
    program.registry.hide(WindowKind::welcomesplash);
    const std::vector<WindowKind> kinds = everyWindowTheUserOpensAndCloses();
    // One window at a time: with all 110 open at once, Qt's accessibility cache spreads over
    // so many hash buckets that its storage keeps growing for dozens of rounds.
    const auto openAndCloseAll = [&] {
        for (const WindowKind kind : kinds) {
            program.registry.show(kind);
            QCoreApplication::processEvents();       // painted, as on screen
            program.registry.window(kind)->close();  // the user's close command
            test_support::deleteClosedWindows();
            QCoreApplication::processEvents();  // what the close left queued
        }
    };

    // Not counted: the built-in fonts are registered on first use, and every registration
    // empties Qt's font cache, so the font faces loaded settle only after a first pass.
    openAndCloseAll();

    openAndCloseAll();
    const long long afterFirstRound = heapInUse();
    for (int round = 1; round < kRounds; ++round) {
        openAndCloseAll();
    }
    const long long growth = heapInUse() - afterFirstRound;

    QVERIFY(program.endCalls.isEmpty());
    QVERIFY2(growth <= kAllowedGrowth,
             qPrintable(QStringLiteral("the heap grew by %1 bytes over %2 more rounds")
                            .arg(growth)
                            .arg(kRounds - 1)));
}

QTEST_MAIN(HeapGrowthTest)
#include "tst_heap_growth.moc"
