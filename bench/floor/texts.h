#pragma once

// The floors show a window's texts as any Qt program would: plain labels in the desktop's
// font, each where the window's layout puts it.

#include <QLabel>
#include <QPoint>
#include <QString>
#include <span>

#include "ui/layout.h"
#include "ui/twips.h"

namespace floor_texts {

inline void addTexts(QWidget& parent, std::span<const ui::ControlDesign> controls,
                     QPoint offset = {}) {
    for (const ui::ControlDesign& control : controls) {
        if (control.text.empty()) {
            continue;
        }
        auto* label = new QLabel(
            QString::fromUtf8(control.text.data(), static_cast<qsizetype>(control.text.size())),
            &parent);
        const ui::PixelRect place = ui::toPixels(control.rect);
        label->move(offset + QPoint(place.left, place.top));
        label->adjustSize();
    }
}

}  // namespace floor_texts
