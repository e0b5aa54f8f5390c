#include "ui/look.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <array>

namespace ui {

namespace {

struct RoleColours {
    QPalette::ColorRole role;
    QRgb active;  // also the inactive group's: the windows look the same in front or not
    QRgb disabled;
};

// The light grey desktop the layouts were drawn on, as Qt renders it without a theme.
constexpr std::array kRoles{
    RoleColours{QPalette::WindowText, 0xff000000, 0xffbebebe},
    RoleColours{QPalette::Button, 0xffefefef, 0xffefefef},
    RoleColours{QPalette::Light, 0xffffffff, 0xffffffff},
    RoleColours{QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    RoleColours{QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    RoleColours{QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    RoleColours{QPalette::Text, 0xff000000, 0xffbebebe},
    RoleColours{QPalette::BrightText, 0xffffffff, 0xffffffff},
    RoleColours{QPalette::ButtonText, 0xff000000, 0xffbebebe},
    RoleColours{QPalette::Base, 0xffffffff, 0xffefefef},
    RoleColours{QPalette::Window, 0xffefefef, 0xffefefef},
    RoleColours{QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    RoleColours{QPalette::Highlight, 0xff308cc6, 0xff919191},
    RoleColours{QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    RoleColours{QPalette::Link, 0xff0000ff, 0xff0000ff},
    RoleColours{QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    RoleColours{QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    RoleColours{QPalette::NoRole, 0xff000000, 0xff000000},
    RoleColours{QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    RoleColours{QPalette::ToolTipText, 0xff000000, 0xff000000},
    RoleColours{QPalette::PlaceholderText, 0x80000000, 0x80000000},
};

QPalette makePalette() {
    QPalette palette;
    for (const RoleColours& colours : kRoles) {
        const QColor active = QColor::fromRgba(colours.active);
        palette.setColor(QPalette::Active, colours.role, active);
        palette.setColor(QPalette::Inactive, colours.role, active);
        palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
    }
    return palette;
}

}  // namespace

const QPalette& ownPalette() {
    static const QPalette palette = makePalette();
    return palette;
}

QStyle* ownStyle() {
    // Owned by the application, so that it outlives every widget drawn with it.
    static QStyle* const style = [] {
        QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        fusion->setParent(qApp);
        return fusion;
    }();
    return style;
}

QFont ownMessageFont() {
    return {QStringLiteral("Sans Serif"), 9};
}

void adoptOwnStyle(QWidget& window) {
    window.setStyle(ownStyle());
    for (QWidget* child : window.findChildren<QWidget*>()) {
        child->setStyle(ownStyle());
    }
}

}  // namespace ui
