// A cell that the pointer rests on shows its element's facts in a tip beside it, and a screen
// reader reads the same text as the cell's description; the series boxes and the legend have
// tips of their own.
#define QTEST_QPA_MOUSE_HANDLING

#include <QAccessible>
#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QtTest>

#include "widgets/test_support.h"

namespace {

// The tip window on screen, or nullptr.
const QLabel* shownTip() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("tip") && widget->isVisible()) {
            return qobject_cast<const QLabel*>(widget);
        }
    }
    return nullptr;
}

}  // namespace

class TipsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { program_.showChart(); }
    void tipsBesideTheRegions_data();
    void tipsBesideTheRegions();
    void leavingTheRegionPutsTheTipAway();

  private:
    [[nodiscard]] QWidget* region(const QString& name) const {
        return program_.registry.window(app::WindowKind::Elemra)->findChild<QWidget*>(name);
    }

    test_support::Program program_;
};

void TipsTest::tipsBesideTheRegions_data() {
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("described");  // a cell: its tip is its description too
    QTest::newRow("hydrogen, top left")
        << "Label1"
        << "Hydrogen (H): atomic number 1, atomic mass 1.01, gas" << true;
    QTest::newRow("helium, top right")
        << "Label2"
        << "Helium (He): atomic number 2, atomic mass 4.0, gas" << true;
    QTest::newRow("sodium") << "Label11"
                            << "Sodium (Na): atomic number 11, atomic mass 22.99, solid" << true;
    QTest::newRow("bromine, a liquid")
        << "Label35"
        << "Bromine (Br): atomic number 35, atomic mass 79.90, liquid" << true;
    QTest::newRow("lanthanum, in its series")
        << "Label57"
        << "Lanthanum (La): atomic number 57, atomic mass 138.91, solid" << true;
    QTest::newRow("lawrencium, bottom right")
        << "Label103"
        << "Lawrencium (Lr): atomic number 103, atomic mass 266, solid" << true;
    QTest::newRow("meitnerium, a mass number")
        << "Label109"
        << "Meitnerium (Mt): atomic number 109, atomic mass 278, solid" << true;
    QTest::newRow("lanthanide box")
        << "Label110"
        << "The lanthanides, elements 57 to 71: click to see where they stand" << false;
    QTest::newRow("actinide box")
        << "Label111"
        << "The actinides, elements 89 to 103: click to see where they stand" << false;
    QTest::newRow("legend") << "state"
                            << "The states of matter at room temperature: click for their legend"
                            << false;
}

void TipsTest::tipsBesideTheRegions() {
    QFETCH(QString, region);
    QFETCH(QString, tip);
    QFETCH(bool, described);
    QWidget* control = this->region(region);
    QVERIFY(control != nullptr);
    const QPoint middle = control->rect().center();
    QHelpEvent rest(QEvent::ToolTip, middle, control->mapToGlobal(middle));
    QApplication::sendEvent(control, &rest);

    const QLabel* shown = shownTip();
    QVERIFY(shown != nullptr);
    QCOMPARE(shown->text(), tip);
    const QRect under(control->mapToGlobal(QPoint(0, 0)), control->size());
    QVERIFY2(!shown->geometry().intersects(under), "the tip covers the region under the pointer");
    QVERIFY(control->screen()->availableGeometry().contains(shown->geometry()));
    if (described) {
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(control);
        QCOMPARE(cell->text(QAccessible::Description), tip);
    }
}

void TipsTest::leavingTheRegionPutsTheTipAway() {
    QWidget* sodium = region(QStringLiteral("Label11"));
    QHelpEvent rest(QEvent::ToolTip, QPoint(5, 5), sodium->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(sodium, &rest);
    QVERIFY(shownTip() != nullptr);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(sodium, &leave);
    QVERIFY(shownTip() == nullptr);
}

QTEST_MAIN(TipsTest)
#include "tst_tips.moc"
