#include <QByteArray>
#include <QList>
#include <QtTest>
#include <string>
#include <vector>

#include "app/language/language_choice.h"

using Languages = QList<QByteArray>;

// Which catalogue a desktop's languages, best first as Qt lists them, choose.
class LanguageChoiceTest : public QObject {
    Q_OBJECT

  private slots:
    void desktopLanguages_data();
    void desktopLanguages();
};

// Each row: the desktop's languages and the catalogue chosen, empty for English.
void LanguageChoiceTest::desktopLanguages_data() {
    QTest::addColumn<Languages>("languages");
    QTest::addColumn<QByteArray>("chosen");
    QTest::newRow("language") << Languages{"de-DE", "de"} << QByteArray("de");
    QTest::newRow("region falls back to the language") << Languages{"de-AT"} << QByteArray("de");
    QTest::newRow("to the one region that has a catalogue")
        << Languages{"pt-PT", "pt"} << QByteArray("pt_BR");
    QTest::newRow("that region") << Languages{"pt-BR"} << QByteArray("pt_BR");
    QTest::newRow("with a script") << Languages{"uk-Cyrl-UA"} << QByteArray("uk");
    QTest::newRow("as a locale variable writes it")
        << Languages{"el_GR.UTF-8@euro"} << QByteArray("el");
    QTest::newRow("English first wins") << Languages{"en-US", "de"} << QByteArray("");
    QTest::newRow("English of any region") << Languages{"en-IN", "ru"} << QByteArray("");
    QTest::newRow("first language without a catalogue is passed over")
        << Languages{"ja-JP", "fi", "tr-TR"} << QByteArray("tr");
    QTest::newRow("none with a catalogue") << Languages{"ja-JP", "fi"} << QByteArray("");
    QTest::newRow("C") << Languages{"C"} << QByteArray("");
    QTest::newRow("POSIX") << Languages{"POSIX"} << QByteArray("");
    QTest::newRow("nothing") << Languages{} << QByteArray("");
    QTest::newRow("broken, then a good one")
        << Languages{"", "-", "d3-DE", "_de", "cs-CZ"} << QByteArray("cs");
}

void LanguageChoiceTest::desktopLanguages() {
    QFETCH(Languages, languages);
    QFETCH(QByteArray, chosen);
    std::vector<std::string> names;
    for (const QByteArray& name : languages) {
        names.emplace_back(name.toStdString());
    }
    const std::string_view choice = app::chooseLanguage(names);
    QCOMPARE(QByteArray(choice.data(), static_cast<qsizetype>(choice.size())), chosen);
}

QTEST_GUILESS_MAIN(LanguageChoiceTest)
#include "tst_language_choice.moc"
