// The keyboard's walk over the chart's cells, written out by hand from the picture.

#include <QTest>

#include "chart/chart_moves.h"
#include "chart/chart_regions.h"
#include "elements/element_catalogue.h"

using chart::ChartKey;

namespace {
constexpr int kCount = elements::ElementCatalogue::kCount;
}  // namespace

Q_DECLARE_METATYPE(ChartKey)

class ChartMovesTest : public QObject {
    Q_OBJECT

  private slots:
    void moves_data();
    void moves();
    void rowsAndColumnsFollowTheRegionRectangles();
    void everyStepCanBeTakenBack();
};

void ChartMovesTest::moves_data() {
    QTest::addColumn<int>("from");  // 0: nothing selected yet
    QTest::addColumn<ChartKey>("key");
    QTest::addColumn<int>("to");

    QTest::newRow("first arrow selects hydrogen") << 0 << ChartKey::Left << 1;
    QTest::newRow("first End selects hydrogen") << 0 << ChartKey::End << 1;
    QTest::newRow("H right over period 1's gap to He") << 1 << ChartKey::Right << 2;
    QTest::newRow("He right: edge") << 2 << ChartKey::Right << 2;
    QTest::newRow("H left: edge") << 1 << ChartKey::Left << 1;
    QTest::newRow("Be right over groups 3 to 12 to B") << 4 << ChartKey::Right << 5;
    QTest::newRow("Al left to Mg") << 13 << ChartKey::Left << 12;
    QTest::newRow("Ba right over the lanthanide box to Hf") << 56 << ChartKey::Right << 72;
    QTest::newRow("Rf left over the actinide box to Ra") << 104 << ChartKey::Left << 88;
    QTest::newRow("Mt right: end of period 7") << 109 << ChartKey::Right << 109;
    QTest::newRow("H down to Li") << 1 << ChartKey::Down << 3;
    QTest::newRow("He down to Ne") << 2 << ChartKey::Down << 10;
    QTest::newRow("B up: nothing above") << 5 << ChartKey::Up << 5;
    QTest::newRow("Ti up: nothing above") << 22 << ChartKey::Up << 22;
    QTest::newRow("Sc down to Y") << 21 << ChartKey::Down << 39;
    QTest::newRow("Rf up to Hf") << 104 << ChartKey::Up << 72;
    QTest::newRow("Hg down: nothing below in period 7") << 80 << ChartKey::Down << 80;
    QTest::newRow("Ra down: bottom of the main table") << 88 << ChartKey::Down << 88;
    QTest::newRow("Y down past the series boxes to La") << 39 << ChartKey::Down << 57;
    QTest::newRow("La down to Ac") << 57 << ChartKey::Down << 89;
    QTest::newRow("Eu down to Am") << 63 << ChartKey::Down << 95;
    QTest::newRow("Am up to Eu") << 95 << ChartKey::Up << 63;
    QTest::newRow("Eu up back to Y") << 63 << ChartKey::Up << 39;
    QTest::newRow("Lr down: bottom") << 103 << ChartKey::Down << 103;
    QTest::newRow("La left: start of the series") << 57 << ChartKey::Left << 57;
    QTest::newRow("Lu right: end of the series") << 71 << ChartKey::Right << 71;
    QTest::newRow("Zn home to K") << 30 << ChartKey::Home << 19;
    QTest::newRow("Zn end to Kr") << 30 << ChartKey::End << 36;
    QTest::newRow("He home to H") << 2 << ChartKey::Home << 1;
    QTest::newRow("Ra end to Mt") << 88 << ChartKey::End << 109;
    QTest::newRow("Eu home to La") << 63 << ChartKey::Home << 57;
    QTest::newRow("Fm end to Lr") << 100 << ChartKey::End << 103;
}

void ChartMovesTest::moves() {
    QFETCH(int, from);
    QFETCH(ChartKey, key);
    QFETCH(int, to);

    QCOMPARE(chart::moveSelection(from, key), to);
}

// The cells of one chart row stand left to right in column order, and those of one column of
// the main table top to bottom in row order, in the region table that clicks go by.
void ChartMovesTest::rowsAndColumnsFollowTheRegionRectangles() {
    const auto regions = chart::elementTargets();
    for (int a = 1; a <= kCount; ++a) {
        for (int b = 1; b <= kCount; ++b) {
            const chart::ChartCell ca = chart::cellOf(a);
            const chart::ChartCell cb = chart::cellOf(b);
            QVERIFY2(ca.row >= 1 && ca.column >= 1, qPrintable(QString::number(a)));
            const ui::TwipRect& ra = regions[static_cast<std::size_t>(a - 1)].rect;
            const ui::TwipRect& rb = regions[static_cast<std::size_t>(b - 1)].rect;
            if (ca.row == cb.row && ca.column < cb.column) {
                QVERIFY2(ra.left < rb.left, qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
            }
            if (ca.column == cb.column && ca.row < cb.row && cb.row < chart::kLanthanideRow) {
                QVERIFY2(ra.top < rb.top, qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
            }
        }
    }
}

// Left undoes Right, and Up undoes Down everywhere but where the series rows join the main
// table (Up from any lanthanide leads to yttrium).
void ChartMovesTest::everyStepCanBeTakenBack() {
    const std::pair<ChartKey, ChartKey> pairs[] = {{ChartKey::Right, ChartKey::Left},
                                                   {ChartKey::Left, ChartKey::Right},
                                                   {ChartKey::Down, ChartKey::Up},
                                                   {ChartKey::Up, ChartKey::Down}};
    for (int n = 1; n <= kCount; ++n) {
        for (const auto& [there, back] : pairs) {
            const int to = chart::moveSelection(n, there);
            if (to == n || (n == 39 && there == ChartKey::Down) ||
                (chart::cellOf(n).row == chart::kLanthanideRow && there == ChartKey::Up)) {
                continue;
            }
            QVERIFY2(chart::moveSelection(to, back) == n,
                     qPrintable(QStringLiteral("element %1, key %2").arg(n).arg(int(there))));
        }
    }
}

QTEST_APPLESS_MAIN(ChartMovesTest)
#include "tst_chart_moves.moc"
