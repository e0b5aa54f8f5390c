// The environment as fontconfig's reader thread finds it: the variable that Qt removes while
// it opens the display goes last, so that removing it moves no other entry under a reader.

#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "ui/font_configuration.h"

namespace {

const std::string kPrefix = "ELEMRA_TEST_";

// The test's own variables, in the order the environment holds them.
std::vector<std::string> testEntries() {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (std::string(*entry).starts_with(kPrefix)) {
            entries.emplace_back(*entry);
        }
    }
    return entries;
}

std::string lastEntry() {
    std::string last;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        last = *entry;
    }
    return last;
}

}  // namespace

class FontConfigurationTest : public QObject {
    Q_OBJECT

  private slots:
    void movesVariableToTheEnd_data();
    void movesVariableToTheEnd();
};

void FontConfigurationTest::movesVariableToTheEnd_data() {
    QTest::addColumn<QStringList>("before");  // NAME=VALUE, set in this order
    QTest::addColumn<QString>("moved");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("between others")
        << QStringList{"A=1", "ID=host;pid=7 ==", "B=2"} << "ID"
        << QStringList{"A=1", "B=2", "ID=host;pid=7 =="};
    QTest::newRow("already last") << QStringList{"A=1", "ID=x"} << "ID"
                                  << QStringList{"A=1", "ID=x"};
    QTest::newRow("empty value") << QStringList{"ID=", "A=1"} << "ID"
                                 << QStringList{"A=1", "ID="};
    QTest::newRow("not set") << QStringList{"A=1", "B=2"} << "ID" << QStringList{"A=1", "B=2"};
}

void FontConfigurationTest::movesVariableToTheEnd() {
    QFETCH(QStringList, before);
    QFETCH(QString, moved);
    QFETCH(QStringList, after);

    for (const std::string& entry : testEntries()) {
        unsetenv(entry.substr(0, entry.find('=')).c_str());
    }
    for (const QString& entry : before) {
        const std::string name = kPrefix + entry.section('=', 0, 0).toStdString();
        setenv(name.c_str(), entry.section('=', 1).toStdString().c_str(), 1);
    }

    ui::moveToEnvironmentEnd((kPrefix + moved.toStdString()).c_str());

    std::vector<std::string> expected(static_cast<std::size_t>(after.size()));
    std::ranges::transform(after, expected.begin(),
                           [](const QString& entry) { return kPrefix + entry.toStdString(); });
    QCOMPARE(testEntries(), expected);
    if (after.last().startsWith(moved + '=')) {
        QCOMPARE(lastEntry(), expected.back());
    }
}

QTEST_APPLESS_MAIN(FontConfigurationTest)
#include "tst_font_configuration.moc"
