#pragma once

class QWidget;

namespace chart {

// Presents the chart window to assistive technology: its picture as a table of the element
// cells, each with its row and column on the chart and a press action that clicks it, and the
// series boxes and legend region as buttons. Call before the chart window is first built, as
// Qt keeps the first description it makes of a widget.
void describeChartForAssistiveTechnology();

// Tells assistive technology that the focus is now on the cell of `region`, an element region
// of the chart, as it is when the arrow keys have moved the selection there.
void announceFocusOn(QWidget& region);

}  // namespace chart
