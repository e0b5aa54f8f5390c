#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

#include "chart/chart_moves.h"

class QWidget;

namespace ui {
class Label;
}

namespace chart {

// The keys that the chart's picture answers while it has the focus: the arrow keys, Home and
// End walk the cells, Enter and Space open the selected one. Other keys, and keys that reach
// the picture from a control inside it, go on as before. When the picture takes the focus,
// `focused` runs once Qt has told assistive technology of the picture itself.
class PictureKeys : public QObject {
  public:
    PictureKeys(QWidget& picture, std::function<void(ChartKey)> move, std::function<void()> open,
                std::function<void()> focused);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& picture_;
    std::function<void(ChartKey)> move_;
    std::function<void()> open_;
    std::function<void()> focused_;
    QTimer announceFocus_;
};

// Enter and Space on `region`, a label that Tab reaches, click it.
void pressWithKeys(ui::Label& region);

}  // namespace chart
