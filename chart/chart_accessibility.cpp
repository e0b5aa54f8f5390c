#include "chart/chart_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <array>
#include <string_view>

#include "chart/chart_layout.h"
#include "chart/chart_moves.h"
#include "ui/convert.h"
#include "ui/widgets.h"

namespace chart {

namespace {

constexpr int kCellCount = kChartRows * kChartColumns;

// The chart's texts for a screen reader, translated in the chart window's context.
QString tableText(const char* text) {
    return QCoreApplication::translate("Elemra", text);
}

bool named(const QObject* object, std::string_view name) {
    return object != nullptr && object->objectName() == ui::toQString(name);
}

// The chart's own widgets, told apart from those of the other windows by the layout's names.
bool isChartWindow(const QObject* object) {
    return object != nullptr && object->isWidgetType() &&
           static_cast<const QWidget*>(object)->isWindow() && named(object, kChartWindow.name);
}

// The chart's picture, wherever the window holds it: straight inside, or in a scrolled area.
ui::PictureBox* chartPicture(const QObject* object) {
    auto* box = qobject_cast<ui::PictureBox*>(const_cast<QObject*>(object));
    return box != nullptr && named(box, kPicture) && isChartWindow(box->window()) ? box : nullptr;
}

ui::PictureBox* pictureOfWindow(const QWidget& window) {
    return window.findChild<ui::PictureBox*>(ui::toQString(kPicture));
}

// The element whose region `object` is, 0 for any other widget.
int elementOfRegion(const QObject* object) {
    const auto* label = qobject_cast<const ui::Label*>(object);
    if (label == nullptr || label->parentWidget() == nullptr ||
        chartPicture(label->parentWidget()->parentWidget()) == nullptr) {
        return 0;
    }
    return elementNamed(label->objectName().toStdString());
}

// The series boxes and the legend region open something; the credit lines do not.
bool isPressableRegion(const QObject* object) {
    return qobject_cast<const ui::Label*>(object) != nullptr &&
           (named(object, kLanthanideRegion) || named(object, kActinideRegion) ||
            named(object, kLegendRegion));
}

ui::PictureBox* pictureOfRegion(const QWidget& region) {
    return static_cast<ui::PictureBox*>(region.parentWidget()->parentWidget());
}

ui::Label* regionOfElement(const ui::PictureBox& picture, int number) {
    return picture.area()->findChild<ui::Label*>(ui::toQString(regionName(number)),
                                                 Qt::FindDirectChildrenOnly);
}

int selectedElement(const ui::PictureBox& picture) {
    const auto* selection =
        picture.findChild<SelectedElement*>(QString(), Qt::FindDirectChildrenOnly);
    return selection != nullptr ? selection->number() : 0;
}

// The children a widget's description lists, as Qt lists them, without the element regions:
// those are the cells of the picture's table.
QList<QWidget*> areaChildren(const QWidget& area) {
    QList<QWidget*> children;
    for (QObject* child : area.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && !widget->isWindow() && elementOfRegion(widget) == 0) {
            children.append(widget);
        }
    }
    return children;
}

// The chart window: its picture (the table) and, beside it, the area that holds the search
// controls, the series boxes, the legend region and the hint and credit lines. Where the
// window scrolls, the scrolled area between them is left out, so that the chart reads the same
// on every screen.
class ChartWindowDescription : public QAccessibleWidget {
  public:
    explicit ChartWindowDescription(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return picture() != nullptr ? 2 : 0; }
    QAccessibleInterface* child(int index) const override {
        ui::PictureBox* box = picture();
        if (box == nullptr || index < 0 || index > 1) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(index == 0 ? static_cast<QWidget*>(box)
                                                                : box->area());
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (this->child(i) == child) {
                return i;
            }
        }
        return -1;
    }

  private:
    ui::PictureBox* picture() const { return pictureOfWindow(*widget()); }
};

// The picture's inner area, listed beside the table rather than inside it.
class ChartAreaDescription : public QAccessibleWidget {
  public:
    explicit ChartAreaDescription(QWidget* area) : QAccessibleWidget(area, QAccessible::Client) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(widget()->window());
    }
    int childCount() const override { return static_cast<int>(areaChildren(*widget()).size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = areaChildren(*widget());
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children.at(index))
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() != nullptr
                   ? static_cast<int>(
                         areaChildren(*widget()).indexOf(qobject_cast<QWidget*>(child->object())))
                   : -1;
    }
};

// A place of the chart's grid that holds no element: a gap, or a series box. The table lists
// one so that every row and column it reports holds a cell.
class BlankCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    BlankCell(ui::PictureBox* picture, int row, int column)
        : picture_(picture), row_(row), column_(column) {}

    bool isValid() const override { return !picture_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return picture_ ? picture_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(picture_.data());
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QString text(QAccessible::Text /*t*/) const override { return {}; }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    // Nothing is shown there: a screen reader reading a row passes over the place.
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

  private:
    QPointer<ui::PictureBox> picture_;
    int row_;
    int column_;
};

// The chart's picture: a table of kChartRows by kChartColumns places, row by row.
class ChartTable : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit ChartTable(QWidget* picture) : QAccessibleWidget(picture, QAccessible::Table) {}
    ~ChartTable() override {
        for (const QAccessible::Id id : blanks_) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }
    ChartTable(const ChartTable&) = delete;
    ChartTable& operator=(const ChartTable&) = delete;

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name
                   ? tableText(QT_TRANSLATE_NOOP("Elemra", "Chart of the elements"))
                   : QAccessibleWidget::text(t);
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(widget()->window());
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }
    int childCount() const override { return kCellCount; }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < kCellCount
                   ? cellAt(index / kChartColumns, index % kChartColumns)
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QAccessibleTableCellInterface* cell =
            child != nullptr ? const_cast<QAccessibleInterface*>(child)->tableCellInterface()
                             : nullptr;
        return cell != nullptr && cell->table() == this
                   ? cell->rowIndex() * kChartColumns + cell->columnIndex()
                   : -1;
    }
    QAccessibleInterface* focusChild() const override {
        const int selected = selectedElement(picture());
        return widget()->hasFocus() && selected != 0 ? element(selected) : nullptr;
    }

    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= kChartRows || column < 0 || column >= kChartColumns) {
            return nullptr;
        }
        if (const int number = elementAt(row + 1, column + 1); number != 0) {
            return element(number);
        }
        const auto at = static_cast<std::size_t>(row * kChartColumns + column);
        if (blanks_[at] == 0) {
            // Qt's register owns the place from here; the table deletes it with itself.
            blanks_[at] = QAccessible::registerAccessibleInterface(
                new BlankCell(static_cast<ui::PictureBox*>(widget()), row, column));
        }
        return QAccessible::accessibleInterface(blanks_[at]);
    }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int column) const override {
        return tableText(QT_TRANSLATE_NOOP("Elemra", "Group %1")).arg(column + 1);
    }
    QString rowDescription(int row) const override {
        if (row + 1 == kLanthanideRow) {
            return tableText(QT_TRANSLATE_NOOP("Elemra", "Lanthanides"));
        }
        if (row + 1 == kActinideRow) {
            return tableText(QT_TRANSLATE_NOOP("Elemra", "Actinides"));
        }
        return tableText(QT_TRANSLATE_NOOP("Elemra", "Period %1")).arg(row + 1);
    }
    int columnCount() const override { return kChartColumns; }
    int rowCount() const override { return kChartRows; }
    int selectedCellCount() const override { return selectedElement(picture()) != 0 ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        const int selected = selectedElement(picture());
        return selected != 0 ? QList<QAccessibleInterface*>{element(selected)}
                             : QList<QAccessibleInterface*>{};
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int /*column*/) const override { return false; }
    bool isRowSelected(int /*row*/) const override { return false; }
    bool selectRow(int /*row*/) override { return false; }
    bool selectColumn(int /*column*/) override { return false; }
    bool unselectRow(int /*row*/) override { return false; }
    bool unselectColumn(int /*column*/) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override {}

  private:
    const ui::PictureBox& picture() const { return *static_cast<ui::PictureBox*>(widget()); }
    QAccessibleInterface* element(int number) const {
        return QAccessible::queryAccessibleInterface(regionOfElement(picture(), number));
    }

    mutable std::array<QAccessible::Id, kCellCount> blanks_{};
};

// A label inside the chart's picture. Qt may describe a label while it is being built, before
// it has its name, so what the label is comes from its name at each question.
class ChartLabel : public QAccessibleWidget, public QAccessibleTableCellInterface {
  public:
    explicit ChartLabel(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override {
        if (element() != 0) {
            return QAccessible::Cell;
        }
        return pressable() ? QAccessible::Button : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        const QString text = QAccessibleWidget::text(t);
        return t == QAccessible::Name && text.isEmpty() ? label().text() : text;
    }
    QAccessibleInterface* parent() const override {
        return element() != 0 ? table() : QAccessibleWidget::parent();
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            return element() != 0 ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (element() != 0) {
            s.selectable = true;
            s.focusable = true;
            s.selected = isSelected();
            s.focused = s.selected && pictureOfRegion(*widget())->hasFocus();
        }
        return s;
    }

    // A press is the click that a user gives the region.
    QStringList actionNames() const override {
        return element() != 0 || pressable() ? QStringList{pressAction()} : QStringList{};
    }
    // The press returns at once; what it opens comes after, as a click's does.
    void doAction(const QString& action) override {
        if (action == pressAction() && (element() != 0 || pressable())) {
            QMetaObject::invokeMethod(
                &label(), [region = QPointer<ui::Label>(&label())] { emit region->clicked(); },
                Qt::QueuedConnection);
        }
    }
    QStringList keyBindingsForAction(const QString& /*action*/) const override { return {}; }

    bool isSelected() const override {
        return element() != 0 && selectedElement(*pictureOfRegion(*widget())) == element();
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return cellOf(element()).column - 1; }
    int rowIndex() const override { return cellOf(element()).row - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override {
        return QAccessible::queryAccessibleInterface(pictureOfRegion(*widget()));
    }

  private:
    ui::Label& label() const { return *static_cast<ui::Label*>(widget()); }
    int element() const { return elementOfRegion(widget()); }
    bool pressable() const { return isPressableRegion(widget()); }
};

QAccessibleInterface* describe(const QString& /*className*/, QObject* object) {
    if (isChartWindow(object)) {
        return new ChartWindowDescription(static_cast<QWidget*>(object));
    }
    if (chartPicture(object) != nullptr) {
        return new ChartTable(static_cast<QWidget*>(object));
    }
    if (qobject_cast<ui::PictureArea*>(object) != nullptr &&
        chartPicture(object->parent()) != nullptr) {
        return new ChartAreaDescription(static_cast<QWidget*>(object));
    }
    if (qobject_cast<ui::Label*>(object) != nullptr && object->parent() != nullptr &&
        chartPicture(object->parent()->parent()) != nullptr) {
        return new ChartLabel(static_cast<QWidget*>(object));
    }
    return nullptr;
}

}  // namespace

void describeChartForAssistiveTechnology() {
    static const bool installed = [] {
        QAccessible::installFactory(describe);
        return true;
    }();
    static_cast<void>(installed);
}

SelectedElement::SelectedElement(QWidget& picture) : QObject(&picture) {}

void announceFocusOn(QWidget& region) {
    QAccessibleEvent event(&region, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

}  // namespace chart
