// A window on screen fitted again to a screen that changed: where it no longer fits, its
// content scrolls; where it fits again, the content stands in the window as it was laid out,
// as a screen reader found it before. Either way the controls keep their order, the focus
// chain and the focus.

#include <QAccessible>
#include <QScrollArea>
#include <QTest>

#include "ui/scrolled_content.h"
#include "widgets/test_support.h"

using app::WindowKind;

namespace {

QStringList directChildren(const QWidget& window) {
    QStringList names;
    for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        names.append(child->objectName());
    }
    return names;
}

// The controls that Tab visits, in order.
QStringList focusChain(QWidget& window) {
    QStringList names;
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isVisibleTo(&window)) {
            names.append(w->objectName());
        }
    }
    return names;
}

// What a screen reader finds in the window: each accessible child's role and name.
QStringList accessibleChildren(QWidget& window) {
    QStringList children;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window);
    for (int i = 0; i < accessible->childCount(); ++i) {
        const QAccessibleInterface* child = accessible->child(i);
        children.append(QString::number(child->role()) + u' ' + child->text(QAccessible::Name));
    }
    return children;
}

}  // namespace

class ScreenChangesTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { test_support::deleteClosedWindows(); }

    void contentScrollsOnlyWhileTheScreenIsSmall_data();
    void contentScrollsOnlyWhileTheScreenIsSmall();
};

void ScreenChangesTest::contentScrollsOnlyWhileTheScreenIsSmall_data() {
    QTest::addColumn<int>("element");  // 0: the chart
    QTest::addColumn<QSize>("designed");
    QTest::addColumn<bool>("resizable");
    // The client sizes the window is given in turn as the screen changes.
    QTest::addColumn<QList<QSize>>("sizes");

    const QSize chart(1023, 706);
    QTest::newRow("chart, 800 x 600 and back")
        << 0 << chart << false << QList{QSize(798, 575), chart};
    QTest::newRow("chart, down only, then both ways, then back")
        << 0 << chart << false << QList{QSize(1038, 695), QSize(798, 575), chart};
    QTest::newRow("chart, both ways, then across only, then back")
        << 0 << chart << false << QList{QSize(798, 575), QSize(1022, 721), chart};
    const QSize sodium(312, 206);
    QTest::newRow("sodium's window, smaller and back")
        << 11 << sodium << true << QList{QSize(300, 150), sodium};
}

void ScreenChangesTest::contentScrollsOnlyWhileTheScreenIsSmall() {
    QFETCH(int, element);
    QFETCH(QSize, designed);
    QFETCH(bool, resizable);
    QFETCH(QList<QSize>, sizes);

    test_support::Program program;
    const WindowKind kind = element == 0 ? WindowKind::Elemra : app::elementWindow(element);
    program.registry.show(kind);
    ui::FormWindow& window = *program.registry.window(kind);
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    QWidget* focused = QApplication::focusWidget();
    const QStringList controls = directChildren(window);
    const QStringList chain = focusChain(window);
    const QStringList accessible = accessibleChildren(window);
    QVERIFY(!accessible.isEmpty());
    const QSize minimum = resizable ? QSize(0, 0) : designed;
    const QSize maximum = resizable ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : designed;
    QCOMPARE(window.size(), designed);

    for (const QSize client : sizes) {
        ui::fitContent(window, client);
        const QString at = QStringLiteral("at %1 x %2").arg(client.width()).arg(client.height());
        QCOMPARE(window.size(), client);
        QCOMPARE(ui::contentSize(window), designed);
        const auto* area = window.findChild<QScrollArea*>(QStringLiteral("scrollArea"));
        if (client == designed) {
            QVERIFY2(area == nullptr, qPrintable(at));
            QCOMPARE(directChildren(window), controls);
            QCOMPARE(accessibleChildren(window), accessible);
            QCOMPARE(window.minimumSize(), minimum);
            QCOMPARE(window.maximumSize(), maximum);
        } else {
            QVERIFY2(area != nullptr && area->isVisible(), qPrintable(at));
            QCOMPARE(area->size(), client);
            QCOMPARE(directChildren(*area->widget()), controls);
            QCOMPARE(window.minimumSize(), client);
            QCOMPARE(window.maximumSize(), client);
        }
        QCOMPARE(focusChain(window), chain);
        QCOMPARE(QApplication::focusWidget(), focused);
    }
}

QTEST_MAIN(ScreenChangesTest)
#include "tst_screen_changes.moc"
