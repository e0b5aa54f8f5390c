#pragma once

#include <QObject>

class QWidget;

namespace chart {

// Presents the chart window to assistive technology: its picture as a table of the element
// cells, each with its row and column on the chart and a press action that clicks it, and the
// series boxes and legend region as buttons. Call before the chart window is first built, as
// Qt keeps the first description it makes of a widget.
void describeChartForAssistiveTechnology();

// The chart's selected element, 0 for none. The chart window keeps it on its picture, where
// the picture's description reads it.
class SelectedElement : public QObject {
    Q_OBJECT

  public:
    explicit SelectedElement(QWidget& picture);

    [[nodiscard]] int number() const { return number_; }
    void set(int number) { number_ = number; }

  private:
    int number_ = 0;
};

// Tells assistive technology that the focus is now on the cell of `region`, an element region
// of the chart, as it is when the arrow keys have moved the selection there.
void announceFocusOn(QWidget& region);

}  // namespace chart
