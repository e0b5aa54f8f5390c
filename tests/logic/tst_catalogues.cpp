// Each catalogue writes the element names as its language's textbooks do, and the search
// accepts them as written and in lower case, beside everything it accepts in English.

#include <QLocale>
#include <QString>
#include <QtTest>
#include <string>

#include "app/language/catalogue.h"
#include "elements/element_catalogue.h"
#include "logic/textbook_names.h"
#include "search/search_table.h"

class CataloguesTest : public QObject {
    Q_OBJECT

  private slots:
    void textbookNames_data();
    void textbookNames();
    void everyNameOpensItsElement_data();
    void everyNameOpensItsElement();
};

namespace {

std::string_view englishName(int element) {
    return elements::ElementCatalogue::record(element).name;
}

void addRowPerLanguage() {
    QTest::addColumn<QString>("language");
    for (const textbook::Language& language : textbook::kLanguages) {
        const QString code =
            QString::fromUtf8(language.code.data(), static_cast<qsizetype>(language.code.size()));
        QTest::newRow(qPrintable(code)) << code;
    }
}

}  // namespace

void CataloguesTest::textbookNames_data() {
    addRowPerLanguage();
}

void CataloguesTest::textbookNames() {
    QFETCH(QString, language);
    const app::Catalogue catalogue(language.toStdString());
    const search::SearchTable table({}, catalogue.localElementNames());
    const QLocale locale(language);
    const auto* const textbook =
        std::ranges::find(textbook::kLanguages, language.toStdString(), &textbook::Language::code);
    QVERIFY(!textbook->names.empty());
    for (const textbook::Name& name : textbook->names) {
        const std::string lower =
            locale
                .toLower(
                    QString::fromUtf8(name.name.data(), static_cast<qsizetype>(name.name.size())))
                .toStdString();
        const QByteArray row =
            QByteArray::number(name.element) + " " +
            QByteArray(name.name.data(), static_cast<qsizetype>(name.name.size()));
        QVERIFY2(catalogue.translate("Element", englishName(name.element)) == name.name,
                 row.constData());
        QVERIFY2(table.find(name.name) == name.element, row.constData());
        QVERIFY2(table.find(lower) == name.element, row.constData());
        QVERIFY2(table.find(englishName(name.element)) == name.element, row.constData());
    }
}

void CataloguesTest::everyNameOpensItsElement_data() {
    addRowPerLanguage();
}

// No name of the language is another element's name, symbol or spelling in any case.
void CataloguesTest::everyNameOpensItsElement() {
    QFETCH(QString, language);
    const app::Catalogue catalogue(language.toStdString());
    const std::vector<search::LocalName> names = catalogue.localElementNames();
    QVERIFY(!names.empty());
    const search::SearchTable table({}, names);
    for (const search::LocalName& name : names) {
        QVERIFY2(table.find(name.asWritten) == name.element, name.asWritten.c_str());
        QVERIFY2(table.find(name.lowerCase) == name.element, name.lowerCase.c_str());
    }
    for (int element = 1; element <= elements::ElementCatalogue::kCount; ++element) {
        QVERIFY2(table.find(elements::ElementCatalogue::record(element).symbol) == element,
                 elements::ElementCatalogue::record(element).symbol.data());
    }
}

QTEST_GUILESS_MAIN(CataloguesTest)
#include "tst_catalogues.moc"
