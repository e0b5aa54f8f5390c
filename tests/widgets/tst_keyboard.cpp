// The chart without a mouse: the arrow keys walk the selection border over the cells, which
// assistive technology finds focused, Enter and Space open the selected cell, Enter searches
// and presses focused buttons.

#include <QAccessible>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <memory>

#include "ui/scrolled_content.h"
#include "widgets/test_support.h"

using app::WindowKind;
using test_support::Program;

namespace {

const QString kNotFound = QStringLiteral("Not found!!! Enter spellings correctly & Try Again!");

// The control that assistive technology finds focused inside the chart's picture.
QString focusedCell(QWidget* picture) {
    QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(picture)->focusChild();
    if (focused == nullptr || focused->object() == nullptr) {
        return QStringLiteral("(none)");
    }
    return focused->state().focused ? focused->object()->objectName()
                                    : QStringLiteral("(not focused)");
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup() { program_.reset(); }

    void arrowKeysMoveTheBorderAndTheFocus_data();
    void arrowKeysMoveTheBorderAndTheFocus();
    void enterAndSpaceOpenTheSelectedCell_data();
    void enterAndSpaceOpenTheSelectedCell();
    void keysOpenNothingBeforeACellIsSelected();
    void keysInTheSearchBoxAreTheBoxs();
    void enterInTheSearchBoxSearches_data();
    void enterInTheSearchBoxSearches();
    void enterPressesTheFocusedButton();
    void afterNotFoundTheFocusIsInTheEmptiedBox();
    void aScrolledChartFollowsTheSelection();

  private:
    [[nodiscard]] QWidget* picture() const {
        return program_->control<QWidget>(WindowKind::Elemra, "Picture1");
    }
    void press(QWidget* widget, Qt::Key key) const { QTest::keyClick(widget, key); }

    std::unique_ptr<Program> program_;
};

void KeyboardTest::init() {
    program_ = std::make_unique<Program>();
    program_->showChart();
    QTRY_COMPARE(QApplication::focusWidget(), picture());
}

void KeyboardTest::arrowKeysMoveTheBorderAndTheFocus_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("focus");  // the focused cell after each key

    using L = QList<int>;
    QTest::newRow("first arrow selects hydrogen") << L{Qt::Key_Down} << QStringList{"Label1"};
    QTest::newRow("over period 1's gap and down") << L{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}
                                                  << QStringList{"Label1", "Label2", "Label10"};
    QTest::newRow("edge keeps the selection")
        << L{Qt::Key_Left, Qt::Key_Left, Qt::Key_Up} << QStringList{"Label1", "Label1", "Label1"};
    QTest::newRow("End and Home along period 3")
        << L{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Home}
        << QStringList{"Label1", "Label3", "Label11", "Label18", "Label11"};
    QTest::newRow("down group 3 into the lanthanides and actinides")
        << L{Qt::Key_Home,  Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right,
             Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}
        << QStringList{"Label1",  "Label3",  "Label11", "Label19", "Label20",
                       "Label21", "Label39", "Label57", "Label89"};
}

void KeyboardTest::arrowKeysMoveTheBorderAndTheFocus() {
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, focus);

    QStringList focused;
    for (const int key : keys) {
        press(picture(), static_cast<Qt::Key>(key));
        focused.append(focusedCell(picture()));
    }

    QCOMPARE(focused, focus);
    QCOMPARE(program_->borderedRegions(), QStringList{focus.last()});
    QCOMPARE(program_->openElementWindows(), QList<int>());
    QCOMPARE(QApplication::focusWidget(), picture());
}

void KeyboardTest::enterAndSpaceOpenTheSelectedCell_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int{Qt::Key_Return};
    QTest::newRow("keypad Enter") << int{Qt::Key_Enter};
    QTest::newRow("Space") << int{Qt::Key_Space};
}

// As a click on the cell does: the element's window opens through the registry, and a second
// press brings the same window forward again.
void KeyboardTest::enterAndSpaceOpenTheSelectedCell() {
    QFETCH(int, key);

    press(picture(), Qt::Key_End);  // hydrogen
    press(picture(), Qt::Key_End);  // helium
    press(picture(), static_cast<Qt::Key>(key));
    const QPointer<ui::FormWindow> helium = program_->registry.window(app::elementWindow(2));
    QVERIFY(helium != nullptr);
    QTRY_COMPARE(QApplication::activeWindow(), helium.data());

    program_->registry.show(WindowKind::Elemra);
    QTRY_COMPARE(QApplication::focusWidget(), picture());
    press(picture(), static_cast<Qt::Key>(key));

    QCOMPARE(program_->openElementWindows(), QList<int>{2});
    QCOMPARE(program_->registry.window(app::elementWindow(2)), helium.data());
    QCOMPARE(test_support::visibleWindowsNamed(QStringLiteral("Form2")), 1);
    QCOMPARE(program_->borderedRegions(), QStringList{"Label2"});
}

void KeyboardTest::keysOpenNothingBeforeACellIsSelected() {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        press(picture(), key);
    }
    QCOMPARE(program_->openElementWindows(), QList<int>());
    QCOMPARE(program_->borderedRegions(), QStringList());
    QCOMPARE(focusedCell(picture()), QStringLiteral("(none)"));
}

// The picture answers its keys only while it has the focus: in the search box they edit.
void KeyboardTest::keysInTheSearchBoxAreTheBoxs() {
    QLineEdit* box = program_->searchBox();
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("Fe"));
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Home, Qt::Key_Down, Qt::Key_Space}) {
        press(box, key);
    }
    QCOMPARE(box->text(), QStringLiteral(" Fe"));
    QCOMPARE(program_->borderedRegions(), QStringList());
}

void KeyboardTest::enterInTheSearchBoxSearches_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<int>>("opens");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("boxAfter");

    QTest::newRow("found, Return")
        << "Fe" << int{Qt::Key_Return} << QList<int>{26} << QStringList() << "Fe";
    QTest::newRow("found, keypad Enter")
        << "sodium" << int{Qt::Key_Enter} << QList<int>{11} << QStringList() << "sodium";
    QTest::newRow("not found") << "Chlorin" << int{Qt::Key_Return} << QList<int>()
                               << QStringList{kNotFound} << "";
}

void KeyboardTest::enterInTheSearchBoxSearches() {
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(QList<int>, opens);
    QFETCH(QStringList, messages);
    QFETCH(QString, boxAfter);

    QLineEdit* box = program_->searchBox();
    box->setFocus();
    QTest::keyClicks(box, text);
    press(box, static_cast<Qt::Key>(key));

    QCOMPARE(program_->openElementWindows(), opens);
    QCOMPARE(program_->messages, messages);
    QCOMPARE(box->text(), boxAfter);
    QCOMPARE(program_->borderedRegions(), QStringList());
}

void KeyboardTest::enterPressesTheFocusedButton() {
    auto* search = program_->control<QPushButton>(WindowKind::Elemra, "search");
    program_->searchBox()->setText(QStringLiteral("Na"));
    search->setFocus();
    press(search, Qt::Key_Return);
    QCOMPARE(program_->openElementWindows(), QList<int>{11});

    program_->registry.show(WindowKind::Thankyou);
    auto* close = program_->control<QPushButton>(WindowKind::Thankyou, "Command1");
    QTRY_COMPARE(QApplication::activeWindow(), close->window());
    close->setFocus();
    press(close, Qt::Key_Enter);
    QCOMPARE(program_->endCalls, QList<int>{0});
}

// Whether the search ran from a click or from Enter, the box is ready for the next try.
void KeyboardTest::afterNotFoundTheFocusIsInTheEmptiedBox() {
    program_->search(QStringLiteral("Chlorin"));

    QCOMPARE(program_->messages, QStringList{kNotFound});
    QCOMPARE(QApplication::focusWidget(), program_->searchBox());
    QCOMPARE(program_->searchBox()->text(), QString());
}

// On a screen smaller than the chart, the selection that the keys move stays in view.
void KeyboardTest::aScrolledChartFollowsTheSelection() {
    ui::FormWindow* chart = program_->registry.window(WindowKind::Elemra);
    ui::scrollContent(*chart, QSize(400, 300));
    auto* area = chart->findChild<QScrollArea*>(QStringLiteral("scrollArea"));
    QVERIFY(area != nullptr);
    area->show();  // made after its window was shown: on a small screen it comes before
    picture()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), picture());

    // Hydrogen at the top left, then End along period 1 to helium at the top right, then
    // down the last column to radon.
    const QList<QPair<Qt::Key, QString>> walk{
        {Qt::Key_Down, "Label1"},  {Qt::Key_End, "Label2"},   {Qt::Key_Down, "Label10"},
        {Qt::Key_Down, "Label18"}, {Qt::Key_Down, "Label36"}, {Qt::Key_Down, "Label54"},
        {Qt::Key_Down, "Label86"},
    };
    for (const auto& [key, region] : walk) {
        press(picture(), key);
        const auto* cell = program_->control<QWidget>(WindowKind::Elemra, qPrintable(region));
        // The part of the cell that the window shows at all: some cells reach past its edge.
        const QWidget* content = area->widget();
        const QRect shown =
            QRect(cell->mapTo(content, QPoint(0, 0)), cell->size()).intersected(content->rect());
        const QRect inView = shown.translated(content->mapTo(area->viewport(), QPoint(0, 0)));
        QVERIFY2(area->viewport()->rect().contains(inView), qPrintable(region));
    }
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
