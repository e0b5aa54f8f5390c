// Every text of every window fits its control with the font actually used: one line each,
// except the search hint, which takes two, and the paragraphs of the data's sources, which
// take the lines their rectangles hold; nothing clipped.

#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "ui/widgets.h"
#include "widgets/test_support.h"

namespace {

// Lines the label needs at its width, or 0 when a single word is already too wide.
int linesNeeded(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    const QRect bound = metrics.boundingRect(QRect(0, 0, label.width(), 100000),
                                             Qt::TextWordWrap | Qt::AlignLeft, label.text());
    if (bound.width() > label.width()) {
        return 0;
    }
    return (bound.height() + metrics.leading()) / metrics.lineSpacing();
}

// The part of a control that its window shows, in the window's coordinates.
QRect visiblePart(const QWidget& control) {
    QRect visible(control.mapTo(control.window(), QPoint(0, 0)), control.size());
    for (const QWidget* parent = control.parentWidget(); parent != nullptr;
         parent = parent->parentWidget()) {
        visible &= QRect(parent->mapTo(control.window(), QPoint(0, 0)), parent->size());
    }
    return visible;
}

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT

  private slots:
    void everyTextFits_data();
    void everyTextFits();
};

void TextFitTest::everyTextFits_data() {
    test_support::addRowPerWindowKind();
}

void TextFitTest::everyTextFits() {
    QFETCH(int, kind);
    test_support::Program program;
    program.registry.hide(static_cast<app::WindowKind>(kind));
    ui::FormWindow* window = program.registry.window(static_cast<app::WindowKind>(kind));
    QVERIFY(window != nullptr);

    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty()) {
            continue;
        }
        if (window->objectName() == QLatin1String("aboutdata") &&
            label->objectName() != QLatin1String("heading")) {
            const int lines = linesNeeded(*label);
            QVERIFY2(lines > 0 && lines * QFontMetrics(label->font()).lineSpacing() <=
                                      label->contentsRect().height(),
                     qPrintable(label->objectName()));
            continue;
        }
        const int expected = label->objectName() == QLatin1String("detlse") ? 2 : 1;
        QVERIFY2(linesNeeded(*label) == expected, qPrintable(label->objectName()));
        if (expected == 1) {
            // The ink of the text, where the label draws it from its top-left corner.
            const QFontMetrics metrics(label->font());
            const QRect ink = metrics.tightBoundingRect(label->text());
            const QPoint origin = label->contentsRect().topLeft();
            const QRect needed(
                label->mapTo(window, origin + QPoint(ink.left(), metrics.ascent() + ink.top())),
                ink.size());
            QVERIFY2(visiblePart(*label).contains(needed), qPrintable(label->objectName()));
        }
    }
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        const QFontMetrics metrics(button->font());
        QVERIFY2(metrics.horizontalAdvance(button->text()) + 8 <= button->width(),
                 qPrintable(button->objectName()));
        QVERIFY2(metrics.tightBoundingRect(button->text()).height() + 4 <= button->height(),
                 qPrintable(button->objectName()));
    }
    for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
        const QFontMetrics metrics(box->font());
        const QRect inner = box->contentsRect() - box->textMargins();
        // Two pixels each side are the line edit's own inner margin.
        QVERIFY2(metrics.horizontalAdvance(box->text()) + 4 <= inner.width(),
                 qPrintable(box->objectName()));
        QVERIFY2(metrics.height() <= inner.height(), qPrintable(box->objectName()));
    }
}

QTEST_MAIN(TextFitTest)
#include "tst_text_fit.moc"
