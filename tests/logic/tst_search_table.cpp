#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>

#include "search/search_table.h"

namespace {

std::string_view view(const QByteArray& text) {
    return {text.constData(), static_cast<std::size_t>(text.size())};
}

QByteArray bytes(std::string_view text) {
    return {text.data(), static_cast<qsizetype>(text.size())};
}

// The search at its plainest: the table tried entry by entry, in its order.
int linearSearch(std::string_view text) {
    const auto table = search::searchTable();
    const auto found = std::ranges::find(table, text, &search::SearchEntry::text);
    return found != table.end() ? found->element : 0;
}

bool isLowerWord(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= 'a' && c <= 'z'; });
}

bool isCapitalisedWord(std::string_view text) {
    return !text.empty() && text.front() >= 'A' && text.front() <= 'Z' &&
           isLowerWord(text.substr(1));
}

// The order in which the chart is read: main block row by row, then the two series rows.
QList<int> chartReadingOrder() {
    QList<int> order;
    for (const auto& [first, last] :
         {std::pair{1, 56}, {72, 88}, {104, 109}, {57, 71}, {89, 103}}) {
        for (int number = first; number <= last; ++number) {
            order.append(number);
        }
    }
    return order;
}

// The usual spellings accepted besides the chart's own forms of these four names.
const std::map<int, std::pair<QByteArray, QByteArray>> kMendedNames = {
    {9, {"Flourine", "Fluorine"}},
    {17, {"Clorine", "Chlorine"}},
    {39, {"Yitrium", "Yttrium"}},
    {97, {"Barkelium", "Berkelium"}},
};

}  // namespace

class SearchTableTest : public QObject {
    Q_OBJECT

  private slots:
    void everyEntryAndItsNearMissesAgreeWithTheOrderedSearch_data();
    void everyEntryAndItsNearMissesAgreeWithTheOrderedSearch();
    void tableHoldsEachTextOnceInChartOrder();
    void searchBoxTextFindsWhatBytesFind();
    void everyElementHasItsFourForms_data();
    void everyElementHasItsFourForms();
    void lookup_data();
    void lookup();
};

void SearchTableTest::everyEntryAndItsNearMissesAgreeWithTheOrderedSearch_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("element");
    for (const auto& entry : search::searchTable()) {
        const QByteArray text = bytes(entry.text);
        QTest::addRow("%s", text.constData()) << text << entry.element;
    }
}

void SearchTableTest::everyEntryAndItsNearMissesAgreeWithTheOrderedSearch() {
    QFETCH(QByteArray, text);
    QFETCH(int, element);

    QCOMPARE(search::findElement(view(text)), element);

    QByteArray flippedFirst = text;
    flippedFirst[0] = static_cast<char>(std::isupper(static_cast<unsigned char>(text[0])) != 0
                                            ? std::tolower(text[0])
                                            : std::toupper(text[0]));
    const QByteArrayList nearMisses = {
        text + ' ',      text + '\t', ' ' + text,     text + '\0',  QByteArray(1, '\0') + text,
        text.chopped(1), text.mid(1), text.toUpper(), flippedFirst, text + text.back(),
    };
    for (const QByteArray& nearMiss : nearMisses) {
        QVERIFY2(search::findElement(view(nearMiss)) == linearSearch(view(nearMiss)),
                 ("near miss " + nearMiss.toPercentEncoding()).constData());
    }
}

void SearchTableTest::tableHoldsEachTextOnceInChartOrder() {
    const auto table = search::searchTable();
    QCOMPARE(table.size(), std::size_t{444});

    QSet<QByteArray> distinct;
    QList<int> elementsInOrder;
    for (const auto& entry : table) {
        distinct.insert(bytes(entry.text));
        if (elementsInOrder.isEmpty() || elementsInOrder.back() != entry.element) {
            elementsInOrder.append(entry.element);
        }
    }
    QCOMPARE(distinct.size(), 444);
    // Equal lists also mean that the texts of one element stand together.
    QCOMPARE(elementsInOrder, chartReadingOrder());
}

// The search box hands over UTF-16: it must find what the bytes find, and nothing more.
void SearchTableTest::searchBoxTextFindsWhatBytesFind() {
    for (const auto& entry : search::searchTable()) {
        const std::u16string wide(entry.text.begin(), entry.text.end());
        QCOMPARE(search::findElement(wide), entry.element);
    }
    const std::u16string rejected[] = {
        u"Rutherfordiumm",              // one past the longest accepted text
        u"Na\u00EF",                    // beyond ASCII
        u"\u014Ea",                     // "Na" if only the low byte of U+014E were read
        std::u16string(1 << 20, u'x'),  // a pasted mebibyte
    };
    for (const std::u16string& text : rejected) {
        QCOMPARE(search::findElement(text), 0);
    }
}

void SearchTableTest::everyElementHasItsFourForms_data() {
    QTest::addColumn<int>("element");
    QTest::addColumn<QByteArrayList>("texts");
    std::map<int, QByteArrayList> textsOf;
    for (const auto& entry : search::searchTable()) {
        textsOf[entry.element].append(bytes(entry.text));
    }
    for (const auto& [element, texts] : textsOf) {
        QTest::addRow("%d", element) << element << texts;
    }
}

void SearchTableTest::everyElementHasItsFourForms() {
    QFETCH(int, element);
    QFETCH(QByteArrayList, texts);
    const auto mended = kMendedNames.find(element);
    const bool isMended = mended != kMendedNames.end();
    QCOMPARE(texts.size(), isMended ? 6 : 4);

    // The element's own four forms come first; the usual spellings are tried after them.
    const QByteArrayList ownForms = texts.first(4);
    QByteArrayList symbols;
    QByteArrayList names;
    for (const QByteArray& text : ownForms) {
        (text.size() <= 2 ? symbols : names).append(text);
    }
    QCOMPARE(symbols.size(), 2);
    QCOMPARE(names.size(), 2);
    for (const QByteArrayList& forms : {symbols, names}) {
        const auto capitalised = std::ranges::find_if(
            forms, [](const QByteArray& form) { return isCapitalisedWord(view(form)); });
        QVERIFY2(capitalised != forms.end(), forms.join(' ').constData());
        QVERIFY2(forms.contains(capitalised->toLower()), forms.join(' ').constData());
    }
    if (isMended) {
        const auto& [ownName, usualName] = mended->second;
        QVERIFY(ownForms.contains(ownName));
        QCOMPARE(texts.sliced(4), (QByteArrayList{usualName, usualName.toLower()}));
    }
}

void SearchTableTest::lookup_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("element");

    const QList<std::pair<int, QByteArrayList>> accepted = {
        {1, {"H", "h"}},
        {2, {"He", "he", "Helium", "helium"}},
        {9, {"Flourine", "flourine", "Fluorine", "fluorine"}},
        {11, {"Na"}},
        {13, {"Aluminium"}},
        {16, {"Sulphur"}},
        {17, {"Clorine", "Chlorine"}},
        {26, {"Fe"}},
        {39, {"Yitrium", "Yttrium"}},
        {50, {"Tin"}},
        {55, {"Caesium"}},
        {71, {"Lu"}},
        {87, {"Fr", "fr", "Francium", "francium"}},
        {88, {"Ra", "radium"}},
        {97, {"Barkelium", "barkelium", "Berkelium", "berkelium"}},
        {103, {"Lr"}},
        {104, {"Rutherfordium"}},
        {106, {"Seaborgium", "seaborgium"}},
        {109, {"Mt", "Meitnerium"}},
    };
    for (const auto& [element, texts] : accepted) {
        for (const QByteArray& text : texts) {
            QTest::addRow("accepted %s", text.constData()) << text << element;
        }
    }

    const QList<std::pair<const char*, QByteArray>> rejected = {
        {"empty", ""},
        {"symbol in capitals", "NA"},
        {"symbol with capital second letter", "nA"},
        {"leading space", " Na"},
        {"trailing space", "Na "},
        {"name in capitals", "HYDROGEN"},
        {"capital inside name", "HydroGen"},
        {"usual spelling with trailing space", "Berkelium "},
        {"trailing newline", "Fe\n"},
        {"leading tab", "\tFe"},
        {"prefix of a name", "Hydroge"},
        {"name with a letter more", "Hydrogens"},
        {"longest name with a letter more", "Rutherfordiums"},
        {"American spelling of aluminium", "Aluminum"},
        {"American spelling of sulphur", "Sulfur"},
        {"American spelling of caesium", "Cesium"},
        {"symbol of an element past the chart", "Ds"},
        {"non-ASCII letter", "Na\xc3\xafve"},
        {"lone non-ASCII letter", "\xc3\x96"},
        {"embedded NUL", QByteArray("N\0a", 3)},
        {"trailing NUL", QByteArray("Na\0", 3)},
        {"lone NUL", QByteArray(1, '\0')},
        {"control character", "\x01"},
        {"delete character", "Na\x7f"},
        {"100000 letters", QByteArray(100000, 'a')},
        {"accepted name padded to 100000", "Hydrogen" + QByteArray(100000 - 8, ' ')},
    };
    for (const auto& [name, text] : rejected) {
        QTest::addRow("rejected %s", name) << text << 0;
    }
}

void SearchTableTest::lookup() {
    QFETCH(QByteArray, text);
    QFETCH(int, element);

    QCOMPARE(search::findElement(view(text)), element);
    QCOMPARE(linearSearch(view(text)), element);
}

QTEST_MAIN(SearchTableTest)
#include "tst_search_table.moc"
