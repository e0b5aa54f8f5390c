// What a screen reader finds: the chart's picture as a table of its element cells that can be
// pressed, the series boxes and legend region as buttons, every window named, the element
// window's value boxes named with their values, and the message box's text.

#include <QAccessible>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <memory>

#include "ui/scrolled_content.h"
#include "widgets/test_support.h"

using app::WindowKind;
using test_support::Program;

Q_DECLARE_METATYPE(WindowKind)

namespace {

QAccessibleInterface* describe(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QAccessibleInterface* accessible) {
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QStringLiteral("(none)");
}

// Every description under `root`, each checked to name its parent as the one that lists it.
void walk(QAccessibleInterface* root, QList<QAccessibleInterface*>& found, QStringList& wrong) {
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child == nullptr) {
            wrong.append(QStringLiteral("%1: no child %2").arg(nameOf(root)).arg(i));
            continue;
        }
        if (child->parent() != root || root->indexOfChild(child) != i) {
            wrong.append(QStringLiteral("%1 under %2").arg(nameOf(child), nameOf(root)));
        }
        found.append(child);
        walk(child, found, wrong);
    }
}

}  // namespace

class AssistiveTechnologyTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup() { program_.reset(); }

    void pictureIsATableOfTheCells_data();
    void pictureIsATableOfTheCells();
    void treeListsEveryPartOnceUnderItsParent_data();
    void treeListsEveryPartOnceUnderItsParent();
    void pressActionsDoWhatAClickDoes_data();
    void pressActionsDoWhatAClickDoes();
    void everyWindowIsNamed_data();
    void everyWindowIsNamed();
    void valueBoxesAreNamedAndReadTheirValues();
    void messageBoxReadsItsText();

  private:
    [[nodiscard]] QAccessibleInterface* table() const {
        return describe(program_->control<QWidget>(WindowKind::Elemra, "Picture1"));
    }

    std::unique_ptr<Program> program_;
};

void AssistiveTechnologyTest::init() {
    program_ = std::make_unique<Program>();
    program_->showChart();
}

void AssistiveTechnologyTest::pictureIsATableOfTheCells_data() {
    QTest::addColumn<int>("row");  // counted from 0, as assistive technology counts
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");  // empty: a place without an element

    QTest::newRow("hydrogen") << 0 << 0 << "Hydrogen, 1";
    QTest::newRow("gap in period 1") << 0 << 1 << "";
    QTest::newRow("helium") << 0 << 17 << "Helium, 2";
    QTest::newRow("sodium") << 2 << 0 << "Sodium, 11";
    QTest::newRow("lanthanide box") << 5 << 2 << "";
    QTest::newRow("hafnium") << 5 << 3 << "Hafnium, 72";
    QTest::newRow("meitnerium") << 6 << 8 << "Meitnerium, 109";
    QTest::newRow("after meitnerium") << 6 << 9 << "";
    QTest::newRow("lanthanum") << 7 << 0 << "Lanthanum, 57";
    QTest::newRow("lawrencium") << 8 << 14 << "Lawrencium, 103";
    QTest::newRow("after lawrencium") << 8 << 15 << "";
}

void AssistiveTechnologyTest::pictureIsATableOfTheCells() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, name);

    QAccessibleInterface* chart = table();
    QCOMPARE(chart->role(), QAccessible::Table);
    QCOMPARE(nameOf(chart), QStringLiteral("Chart of the elements"));
    QAccessibleTableInterface* grid = chart->tableInterface();
    QVERIFY(grid != nullptr);
    QCOMPARE(grid->rowCount(), 9);
    QCOMPARE(grid->columnCount(), 18);

    // The bridge to assistive technology finds a cell both ways: by row and column, and as
    // the table's child at row * columns + column.
    QAccessibleInterface* cell = grid->cellAt(row, column);
    QVERIFY(cell != nullptr);
    QCOMPARE(chart->child(row * 18 + column), cell);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(nameOf(cell), name);
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    QVERIFY(place != nullptr);
    QCOMPARE(place->rowIndex(), row);
    QCOMPARE(place->columnIndex(), column);
    QCOMPARE(place->table(), chart);
    const bool element = !name.isEmpty();
    QCOMPARE(cell->actionInterface() != nullptr && cell->actionInterface()->actionNames().contains(
                                                       QAccessibleActionInterface::pressAction()),
             element);
}

void AssistiveTechnologyTest::treeListsEveryPartOnceUnderItsParent_data() {
    QTest::addColumn<bool>("scrolls");

    QTest::newRow("the chart fits the screen") << false;
    QTest::newRow("the chart scrolls") << true;
}

// The same tree whether or not the chart's content lies in a scrolled area.
void AssistiveTechnologyTest::treeListsEveryPartOnceUnderItsParent() {
    QFETCH(bool, scrolls);
    if (scrolls) {
        ui::scrollContent(*program_->registry.window(WindowKind::Elemra), QSize(400, 300));
    }
    QList<QAccessibleInterface*> found;
    QStringList wrong;
    walk(describe(program_->registry.window(WindowKind::Elemra)), found, wrong);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));

    QStringList names;
    for (QAccessibleInterface* accessible : found) {
        names.append(nameOf(accessible));
    }
    for (const QString& part :
         {QStringLiteral("Sodium, 11"), QStringLiteral("Meitnerium, 109"), QStringLiteral("Search"),
          QStringLiteral("Element name or symbol to search for"),
          QStringLiteral("Legend of the states of matter: opens the states legend"),
          QStringLiteral("Click on any Element to view")}) {
        QVERIFY2(names.count(part) == 1, qPrintable(part));
    }
    QCOMPARE(names.filter(QRegularExpression(QStringLiteral("^[A-Z][a-z]+, \\d+$"))).size(), 109);
    QCOMPARE(names.count(QStringLiteral("Chart of the elements")), 1);
}

void AssistiveTechnologyTest::pressActionsDoWhatAClickDoes_data() {
    QTest::addColumn<QString>("region");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QStringList>("windows");  // on screen afterwards
    QTest::addColumn<QStringList>("border");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("sodium's cell")
        << "Label11" << QAccessible::Cell << QStringList{"Elemra", "Form11"}
        << QStringList{"Label11"} << QStringList();
    QTest::newRow("lanthanide box")
        << "Label110" << QAccessible::Button << QStringList{"Elemra"} << QStringList()
        << QStringList{"Lanthanide Series- go through arrows,given below"};
    QTest::newRow("actinide box") << "Label111" << QAccessible::Button << QStringList{"Elemra"}
                                  << QStringList()
                                  << QStringList{"Actinide Series- go through arrows,given below"};
    QTest::newRow("legend") << "state" << QAccessible::Button << QStringList{"Elemra", "state11"}
                            << QStringList() << QStringList();
}

void AssistiveTechnologyTest::pressActionsDoWhatAClickDoes() {
    QFETCH(QString, region);
    QFETCH(QAccessible::Role, role);
    QFETCH(QStringList, windows);
    QFETCH(QStringList, border);
    QFETCH(QStringList, messages);

    QAccessibleInterface* accessible =
        describe(program_->control<QWidget>(WindowKind::Elemra, region.toLatin1().constData()));
    QCOMPARE(accessible->role(), role);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    // The press has returned before what it opens: a message box would hold it otherwise.
    QCOMPARE(program_->visibleWindows(), QStringList{"Elemra"});
    QVERIFY(program_->messages.isEmpty());
    QTRY_COMPARE(program_->visibleWindows(), windows);
    QTRY_COMPARE(program_->messages, messages);
    QCOMPARE(program_->borderedRegions(), border);
}

void AssistiveTechnologyTest::everyWindowIsNamed_data() {
    QTest::addColumn<WindowKind>("kind");
    QTest::addColumn<QString>("name");

    QTest::newRow("splash, no caption") << WindowKind::frmSplash << "Elemra is starting";
    QTest::newRow("welcome, no caption") << WindowKind::welcomesplash << "Welcome";
    QTest::newRow("chart") << WindowKind::Elemra << "Elemra of Elements by Quillmere.";
    QTest::newRow("legend") << WindowKind::state11 << "State";
    QTest::newRow("farewell") << WindowKind::Thankyou << "Thank You for Using Elemra...";
    QTest::newRow("sodium") << app::elementWindow(11) << "Sodium";
}

void AssistiveTechnologyTest::everyWindowIsNamed() {
    QFETCH(WindowKind, kind);
    QFETCH(QString, name);

    program_->registry.hide(kind);  // loaded, off screen: no timer or hand-over runs
    QCOMPARE(nameOf(describe(program_->registry.window(kind))), name);
}

void AssistiveTechnologyTest::valueBoxesAreNamedAndReadTheirValues() {
    const WindowKind sodium = program_->showElement(11);
    const QList<std::pair<const char*, QStringList>> boxes{
        {"Text1", {"Atomic number", "11"}},
        {"Text2", {"Atomic mass", "22.99"}},
        {"Text3", {"State at room temperature", "Solid"}},
    };
    for (const auto& [box, expected] : boxes) {
        QAccessibleInterface* accessible = describe(program_->control<QWidget>(sodium, box));
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QCOMPARE((QStringList{nameOf(accessible), accessible->text(QAccessible::Value)}), expected);
    }
}

// The program's own message box, not the test's stand-in.
void AssistiveTechnologyTest::messageBoxReadsItsText() {
    const QString text = QStringLiteral("Lanthanide Series- go through arrows,given below");
    app::WindowRegistry registry;
    QStringList heard;
    QTimer::singleShot(0, [&heard] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box != nullptr);
        QAccessibleInterface* accessible = describe(box);
        heard << nameOf(accessible) << accessible->text(QAccessible::Value);
        static_cast<QMessageBox*>(box)->accept();
    });
    registry.messageBox(text);
    QCOMPARE(heard, (QStringList{QStringLiteral("Elemra"), text}));
}

QTEST_MAIN(AssistiveTechnologyTest)
#include "tst_assistive_technology.moc"
