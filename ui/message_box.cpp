#include "ui/message_box.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

#include "ui/look.h"

namespace ui {

void showMessageBox(const QString& title, const QString& text, QWidget* owner) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // a plain OK, as the box has no icon
    // A window takes neither its owner's palette nor the application's font per widget
    // class from a theme: both are set here.
    box.setPalette(ownPalette());
    box.setFont(ownMessageFont());
    adoptOwnStyle(box);
    box.exec();
}

}  // namespace ui
