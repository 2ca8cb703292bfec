// Compiled only into the tooling library that defines VN_DIALOG_PROJECTOR; the dialogs layer, and with it
// the program, gets an empty file.
#ifdef VN_DIALOG_PROJECTOR

#include "dialogs/projector/VnDialogProjector.h"

#include "dialogs/MQueryOptions.h"
#include "dialogs/form/VnForm.h"
#include "dialogs/form/VnFormHost.h"
#include "document/shell/MColorPickerWidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cmath>

namespace {

using Labels = QHash<QWidget const*, QString>;
using Placed = QSet<QWidget const*>;

// Declared ahead because the description is mutually recursive: a widget's kind may describe a
// layout, a layout describes its items, and an item may again be a widget or a nested layout.
QJsonObject describeWidget(QWidget* widget, Labels const& labels);

// Every widget below the object, each before its children, children in order.
void collectDescendants(QObject const* object, QList<QWidget*>& out)
{
    for (QObject* child : object->children()) {
        if (child->isWidgetType())
            out.append(static_cast<QWidget*>(child));
        // The walk also goes through children that are not widgets, so a widget below a plain
        // QObject is still found. dumpDialog and resolveWidget both number widgets by this order,
        // so a change here changes which widget "name#k" means.
        collectDescendants(child, out);
    }
}

// Tells which widgets the description leaves out, together with their subtrees, because the
// callers do not descend into them. They are still collected by collectDescendants and so still
// take part in the numbering of equal names.
bool isSkipped(QWidget const* widget)
{
    static QStringList const names{QStringLiteral("ok"), QStringLiteral("cancel"),
                                   QStringLiteral("addContinue"), QStringLiteral("preview"),
                                   QStringLiteral("moreExamples")};
    // inherits() compares class names through the meta object, so the two preview classes need no
    // header here.
    return names.contains(widget->objectName()) || qobject_cast<QDialogButtonBox const*>(widget) ||
           widget->inherits("MPreviewWidget") || widget->inherits("MPrintableWidget") ||
           qobject_cast<QMenuBar const*>(widget) || qobject_cast<QStatusBar const*>(widget) ||
           qobject_cast<QMenu const*>(widget);
}

// Renders the icon at twice its size, so a 16 by 16 icon is asked for at 32 by 32. A null icon
// gives an empty string, which addIconKeys takes as "no icon".
QString projectorIconPng(QIcon const& icon, QSize const& size)
{
    if (icon.isNull())
        return QString();
    return vnPngBase64(
        icon.pixmap(QSize(int(std::round(size.width() * 2.0)), int(std::round(size.height() * 2.0))),
                    QIcon::Normal, QIcon::Off));
}

void addIconKeys(QAbstractButton const* button, QJsonObject& object, bool withHeight)
{
    const QString image = projectorIconPng(button->icon(), button->iconSize());
    if (image.isEmpty())
        return;
    // The image is rendered at double size, but the width and height keys carry the button's own
    // icon size: 16 goes with an image asked for at 32. Without an image none of the three keys is
    // written.
    object.insert(QStringLiteral("icon"), image);
    object.insert(QStringLiteral("iconw"), button->iconSize().width());
    if (withHeight)
        object.insert(QStringLiteral("iconh"), button->iconSize().height());
}

// Separators keep their place in the array but do not count in a menu index: in "A, separator, B"
// the entry B is third here, yet applyValue reaches it with index 1. Submenus are described by
// recursion.
QJsonArray describeMenu(QMenu const* menu)
{
    QJsonArray items;
    for (QAction* action : menu->actions()) {
        QJsonObject item;
        if (action->isSeparator()) {
            item.insert(QStringLiteral("sep"), true);
            items.append(item);
            continue;
        }
        item.insert(QStringLiteral("text"), action->text());
        // Action data is a QVariant of any type; data that is not a string, or is an empty one,
        // leaves the key out.
        if (action->data().typeId() == QMetaType::QString && !action->data().toString().isEmpty())
            item.insert(QStringLiteral("data"), action->data().toString());
        if (!action->icon().isNull()) {
            const QString image = vnPngBase64(action->icon().pixmap(QSize(80, 80)));
            if (!image.isEmpty())
                item.insert(QStringLiteral("icon"), image);
        }
        if (action->menu())
            item.insert(QStringLiteral("sub"), describeMenu(action->menu()));
        items.append(item);
    }
    return items;
}

// The caller passes the kind because a tool button may be described as a check box or as a button,
// depending on whether it is checkable.
void addCheckKeys(QAbstractButton const* button, QJsonObject& object, char const* kind)
{
    object.insert(QStringLiteral("kind"), QLatin1String(kind));
    object.insert(QStringLiteral("text"), button->text());
    object.insert(QStringLiteral("checked"), button->isChecked());
}

QJsonObject describeLayout(QLayout* layout, QWidget* owner, Labels const& labels, Placed& placed);

// Turns one layout item into a node. An empty object means there is nothing to describe, and
// describeLayout drops it. Widgets that are described are recorded in placed, so that describeKind
// does not add them again as children outside the layout.
QJsonObject describeItem(QLayoutItem* item, QWidget* owner, Labels const& labels, Placed& placed)
{
    if (!item)
        return QJsonObject();
    if (QWidget* widget = item->widget()) {
        // A widget with another parent than the owner is not described here; it appears when its
        // own parent's children are walked. This keeps it from turning up twice.
        if (widget->parentWidget() != owner || isSkipped(widget) || placed.contains(widget))
            return QJsonObject();
        placed.insert(widget);
        return describeWidget(widget, labels);
    }
    if (QLayout* sub = item->layout()) {
        QJsonObject object = describeLayout(sub, owner, labels, placed);
        // A nested layout without describable content vanishes. A spacer counts as content, so a
        // layout holding nothing but a stretch stays.
        return object.value(QStringLiteral("children")).toArray().isEmpty() ? QJsonObject() : object;
    }
    if (QSpacerItem* spacer = item->spacerItem()) {
        QJsonObject object;
        // Expanding in either direction is enough to make a stretch, which carries no size. Other
        // spacers keep their size hint as fixed width and height.
        if (spacer->expandingDirections()) {
            object.insert(QStringLiteral("kind"), QStringLiteral("stretch"));
        } else {
            object.insert(QStringLiteral("kind"), QStringLiteral("space"));
            object.insert(QStringLiteral("w"), spacer->sizeHint().width());
            object.insert(QStringLiteral("h"), spacer->sizeHint().height());
        }
        return object;
    }
    return QJsonObject();
}

// Describes a layout as a grid, a horizontal box or a vertical box. A layout that is neither a
// grid nor a box layout comes out as a vertical box with its items in index order.
QJsonObject describeLayout(QLayout* layout, QWidget* owner, Labels const& labels, Placed& placed)
{
    QJsonObject object;
    QJsonArray children;
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        object.insert(QStringLiteral("kind"), QStringLiteral("grid"));
        object.insert(QStringLiteral("cols"), grid->columnCount());
        struct Cell
        {
            int row, column, rowSpan, columnSpan;
            QLayoutItem* item;
        };
        // Grid items are indexed in the order they were added, not by position, so the cells are
        // gathered and sorted by row, then column. Cells added as (1,0), (0,1), (0,0) come out as
        // (0,0), (0,1), (1,0); the stable sort keeps the order of addition for items that share a
        // cell.
        QList<Cell> cells;
        for (int i = 0; i < grid->count(); ++i) {
            Cell cell{0, 0, 1, 1, grid->itemAt(i)};
            grid->getItemPosition(i, &cell.row, &cell.column, &cell.rowSpan, &cell.columnSpan);
            cells.append(cell);
        }
        std::stable_sort(cells.begin(), cells.end(), [](Cell const& a, Cell const& b) {
            return a.row != b.row ? a.row < b.row : a.column < b.column;
        });
        for (Cell const& cell : cells) {
            QJsonObject item = describeItem(cell.item, owner, labels, placed);
            // This test must come before the position keys are added, as those would make an empty
            // item look like a real one.
            if (item.isEmpty())
                continue;
            item.insert(QStringLiteral("gr"), cell.row);
            item.insert(QStringLiteral("gc"), cell.column);
            // Spans are written only when above 1, so a reader must take a missing span as 1.
            if (cell.rowSpan > 1)
                item.insert(QStringLiteral("grs"), cell.rowSpan);
            if (cell.columnSpan > 1)
                item.insert(QStringLiteral("gcs"), cell.columnSpan);
            children.append(item);
        }
    } else {
        auto* box = qobject_cast<QBoxLayout*>(layout);
        // box is null for layouts that are no box layout, which makes them vertical. Right-to-left
        // boxes count as horizontal, but their items still come in index order.
        const bool horizontal = box && (box->direction() == QBoxLayout::LeftToRight ||
                                        box->direction() == QBoxLayout::RightToLeft);
        const Qt::Orientation along = horizontal ? Qt::Horizontal : Qt::Vertical;
        object.insert(QStringLiteral("kind"), horizontal ? QStringLiteral("hbox") : QStringLiteral("vbox"));
        bool anyExpands = false;
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem* layoutItem = layout->itemAt(i);
            // Only growth along the main direction of the box matters. It is noted before the item
            // is described, so an expanding item that is then left out still prevents "spread"
            // below.
            const bool expands = layoutItem && (layoutItem->expandingDirections() & along);
            anyExpands = anyExpands || expands;
            QJsonObject item = describeItem(layoutItem, owner, labels, placed);
            if (item.isEmpty())
                continue;
            // A spacer already says that it grows through its kind "stretch", so the flag goes on
            // widgets and nested layouts only.
            if (expands && !layoutItem->spacerItem())
                item.insert(QStringLiteral("grow"), true);
            children.append(item);
        }
        // Marks a row where no item claims the spare width: two fixed buttons side by side give
        // "spread", while the same two with a stretch between them do not. A row with a single
        // described child is not marked.
        if (horizontal && !anyExpands && children.size() > 1)
            object.insert(QStringLiteral("spread"), true);
    }
    // A spacing of zero or less leaves the key out. A grid whose horizontal and vertical spacing
    // differ reports -1 and so has no gap either.
    if (layout->spacing() > 0)
        object.insert(QStringLiteral("gap"), layout->spacing());
    object.insert(QStringLiteral("children"), children);
    return object;
}

// Adds the kind and the keys that belong to it; the first matching class wins. The leaf kinds
// return early, before the walk over children at the end, so inner parts such as the line edit
// inside a spin box are not described. Whatever matches none of the classes ends up as a
// container.
void describeKind(QWidget* widget, QJsonObject& object, Labels const& labels)
{
    auto* frame = qobject_cast<QFrame*>(widget);
    // QLabel and other classes derive from QFrame too, so the frame shape decides, not the class
    // alone.
    if (frame && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine)) {
        object.insert(QStringLiteral("kind"), frame->frameShape() == QFrame::VLine ? QStringLiteral("vline")
                                                                                   : QStringLiteral("hline"));
        return;
    }
    if (auto* picker = qobject_cast<MColorPickerWidget*>(widget)) {
        object.insert(QStringLiteral("kind"), QStringLiteral("color"));
        object.insert(QStringLiteral("value"), picker->getColor().name(QColor::HexRgb));
        return;
    }
    if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        addCheckKeys(check, object, "checkbox");
        addIconKeys(check, object, true);
        return;
    }
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        addCheckKeys(radio, object, "radio");
        addIconKeys(radio, object, true);
        if (QButtonGroup* group = radio->group()) {
            // Radio buttons with the same value here belong together. A group without a name is
            // identified by its address in hexadecimal, which is good for comparing buttons within
            // one dump but differs from run to run.
            object.insert(QStringLiteral("bgroup"),
                          group->objectName().isEmpty()
                              ? QString::number(reinterpret_cast<quintptr>(group), 16)
                              : group->objectName());
        }
        return;
    }
    if (auto* tool = qobject_cast<QToolButton*>(widget)) {
        // A checkable tool button is described as a check box; the "tool" key still tells it from
        // a real QCheckBox.
        addCheckKeys(tool, object, tool->isCheckable() ? "checkbox" : "button");
        object.insert(QStringLiteral("tool"), true);
        addIconKeys(tool, object, false);
        return;
    }
    if (auto* push = qobject_cast<QPushButton*>(widget)) {
        object.insert(QStringLiteral("kind"),
                      push->menu() ? QStringLiteral("menubutton") : QStringLiteral("button"));
        object.insert(QStringLiteral("text"), push->text());
        if (push->menu())
            object.insert(QStringLiteral("items"), describeMenu(push->menu()));
        // The minimum width is 0 unless something set it, so the key shows an explicitly set
        // width.
        if (push->minimumWidth() >= 1)
            object.insert(QStringLiteral("minw"), push->minimumWidth());
        return;
    }
    // The number parameters are generic, so that sliders and spin boxes pass integers and the
    // double spin box passes doubles through the same code.
    auto addRange = [&object](char const* kind, auto minimum, auto maximum, auto value) {
        object.insert(QStringLiteral("kind"), QLatin1String(kind));
        object.insert(QStringLiteral("min"), minimum);
        object.insert(QStringLiteral("max"), maximum);
        object.insert(QStringLiteral("value"), value);
    };
    if (auto* slider = qobject_cast<QSlider*>(widget))
        return addRange("slider", slider->minimum(), slider->maximum(), slider->value());
    if (auto* spin = qobject_cast<QSpinBox*>(widget))
        return addRange("spin", spin->minimum(), spin->maximum(), spin->value());
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(widget)) {
        addRange("dspin", spin->minimum(), spin->maximum(), spin->value());
        object.insert(QStringLiteral("step"), spin->singleStep());
        return;
    }
    // QDateEdit derives from QDateTimeEdit and is caught here as well; only the date part is
    // written.
    if (auto* date = qobject_cast<QDateTimeEdit*>(widget)) {
        object.insert(QStringLiteral("kind"), QStringLiteral("date"));
        object.insert(QStringLiteral("value"), date->date().toString(Qt::ISODate));
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        object.insert(QStringLiteral("kind"), QStringLiteral("combo"));
        QJsonArray items;
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i));
        object.insert(QStringLiteral("items"), items);
        // The value is the index of the current item, -1 when there is none; applyValue likewise
        // expects an index, not a text.
        object.insert(QStringLiteral("value"), combo->currentIndex());
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        object.insert(QStringLiteral("kind"), QStringLiteral("lineedit"));
        object.insert(QStringLiteral("text"), edit->text());
        // Only a short limit is worth a key: a limit of 4 is written, while Qt's default of 32767
        // is left out.
        if (edit->maxLength() >= 1 && edit->maxLength() <= 99)
            object.insert(QStringLiteral("maxlen"), edit->maxLength());
        // The cast gives null both without a validator and for other validator classes, and then
        // no range is written.
        if (auto* validator = qobject_cast<QIntValidator const*>(edit->validator())) {
            object.insert(QStringLiteral("imin"), validator->bottom());
            object.insert(QStringLiteral("imax"), validator->top());
        }
        // QWIDGETSIZE_MAX is Qt's value for "no maximum width set".
        if (edit->maximumWidth() < QWIDGETSIZE_MAX)
            object.insert(QStringLiteral("maxw"), edit->maximumWidth());
        if (!edit->placeholderText().isEmpty())
            object.insert(QStringLiteral("hint"), edit->placeholderText());
        return;
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        object.insert(QStringLiteral("kind"), QStringLiteral("plaintext"));
        object.insert(QStringLiteral("text"), edit->toPlainText());
        if (!edit->placeholderText().isEmpty())
            object.insert(QStringLiteral("hint"), edit->placeholderText());
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const QString text = label->text();
        // A label whose text holds an anchor tag becomes a link, and its markup is stripped: an
        // anchor around "More" leaves the text "More". Other rich text stays a label and keeps its
        // tags.
        if (text.contains(QLatin1String("<a "))) {
            static QRegularExpression const tags(QStringLiteral("<[^>]*>"));
            object.insert(QStringLiteral("kind"), QStringLiteral("link"));
            object.insert(QStringLiteral("text"), QString(text).remove(tags));
        } else if (text.isEmpty() && !label->pixmap().isNull()) {
            object.insert(QStringLiteral("kind"), QStringLiteral("warn"));
            // A label with a pixmap and no text counts as hidden while it has no tooltip, whether
            // or not the widget itself is shown.
            if (label->toolTip().isEmpty())
                object.insert(QStringLiteral("hidden"), true);
        } else {
            object.insert(QStringLiteral("kind"), QStringLiteral("label"));
            object.insert(QStringLiteral("text"), text);
        }
        return;
    }
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        object.insert(QStringLiteral("kind"), QStringLiteral("group"));
        object.insert(QStringLiteral("text"), group->title());
    } else {
        object.insert(QStringLiteral("kind"), QStringLiteral("container"));
        // The meta object names the most derived class that declares Q_OBJECT; a subclass without
        // that macro shows up under its base class.
        object.insert(QStringLiteral("cls"), QString::fromLatin1(widget->metaObject()->className()));
    }
    QJsonArray children;
    // The set starts empty for each container. That is enough, because describeItem accepts only
    // direct children of the owner.
    Placed placed;
    if (QLayout* layout = widget->layout()) {
        const QJsonObject described = describeLayout(layout, widget, labels, placed);
        if (!described.value(QStringLiteral("children")).toArray().isEmpty())
            children.append(described);
    }
    // Second pass for direct children that the layout did not yield, for instance widgets
    // positioned by hand. Skipped widgets must be tested again, since describeItem drops them
    // without recording them in placed.
    for (QObject* child : widget->children()) {
        if (!child->isWidgetType())
            continue;
        auto* childWidget = static_cast<QWidget*>(child);
        if (isSkipped(childWidget) || placed.contains(childWidget))
            continue;
        children.append(describeWidget(childWidget, labels));
    }
    if (!children.isEmpty())
        object.insert(QStringLiteral("children"), children);
    // Depends on the layout being there, not on its content: the key is also set when the layout
    // gave no children.
    if (widget->layout())
        object.insert(QStringLiteral("ordered"), true);
}

// Writes the keys common to all widgets, then lets describeKind add the rest. The result is never
// empty, so a described widget is not dropped by the isEmpty checks in describeLayout.
QJsonObject describeWidget(QWidget* widget, Labels const& labels)
{
    QJsonObject object;
    // The dialog itself and widgets without an object name are not in the labels, so they fall
    // back to their plain object name.
    object.insert(QStringLiteral("name"), labels.value(widget, widget->objectName()));
    object.insert(QStringLiteral("enabled"), widget->isEnabled());
    // isVisible() would be false for all children of a dialog that is not on screen. These two
    // attributes pick out just the widgets that were themselves explicitly hidden.
    if (widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->testAttribute(Qt::WA_WState_Hidden))
        object.insert(QStringLiteral("hidden"), true);
    // The position is relative to the parent widget, so nested coordinates have to be added up to
    // get a place in the dialog.
    const QRect geometry = widget->geometry();
    object.insert(QStringLiteral("x"), geometry.x());
    object.insert(QStringLiteral("y"), geometry.y());
    object.insert(QStringLiteral("w"), geometry.width());
    object.insert(QStringLiteral("h"), geometry.height());
    if (!widget->toolTip().isEmpty())
        object.insert(QStringLiteral("tip"), widget->toolTip());
    if (!widget->accessibleName().isEmpty())
        object.insert(QStringLiteral("aname"), widget->accessibleName());
    describeKind(widget, object, labels);
    return object;
}

// The k-th widget of the base name for "name#k" ("#" not first), else the first widget of the whole name
// found child by child. An ordinal that is not a whole number, or is negative, finds nothing, as it does
// for form nodes.
QWidget* resolveWidget(QWidget* dialog, QString const& name)
{
    const qsizetype hash = name.indexOf(QLatin1Char('#'));
    if (hash > 0) {
        const QString base = name.left(hash);
        bool isNumber = false;
        int ordinal = name.mid(hash + 1).toInt(&isNumber, 10);
        if (!isNumber || ordinal < 0)
            return nullptr;
        QList<QWidget*> all;
        // The same walk as in dumpDialog, so that the ordinals agree with the names it gave out.
        collectDescendants(dialog, all);
        for (QWidget* widget : all) {
            // The ordinal counts down on name matches only, because the decrement comes after the
            // &&. For "spin#1" the first "spin" lowers 1 to 0 and the second is returned; "spin#0"
            // is the first one.
            if (widget->objectName() == base && ordinal-- == 0)
                return widget;
        }
        return nullptr;
    }
    return dialog->findChild<QWidget*>(name);
}

// Stores the message and returns false, so that a caller can report and leave in a single return
// statement. On success the callers leave error untouched.
bool refuse(QString& error, QString const& text)
{
    error = text;
    return false;
}

QString requestName(QJsonObject const& request)
{
    return request.value(QStringLiteral("name")).toString();
}

QString requestAction(QJsonObject const& request)
{
    // A missing or non-string action reads as an empty string, which matches neither "click" nor
    // "menu", so the request is taken as setting a value.
    return request.value(QStringLiteral("action")).toString();
}

// Sets a node's value by its kind; false when the kind takes no value. changed tells whether it changed;
// enabledOnly makes check boxes, tool buttons and radio buttons count as changed only when enabled.
bool setNodeValue(VnWidget* node, QJsonValue const& value, bool enabledOnly, bool withDatesAndColours,
                  bool& changed)
{
    switch (node->kind()) {
    case VnWidget::CheckBox:
    case VnWidget::ToolButton: {
        const bool wanted = value.toBool();
        // The old state has to be compared before the setter below replaces it.
        changed = wanted != node->isChecked() && (!enabledOnly || node->isEnabled());
        node->setChecked(wanted);
        return true;
    }
    case VnWidget::RadioButton:
        // The request's value is ignored: naming a radio button selects it, and there is no way to
        // clear it through a request.
        changed = !node->isChecked() && (!enabledOnly || node->isEnabled());
        node->setChecked(true);
        return true;
    case VnWidget::ComboBox: {
        const int index = value.toInt();
        changed = index != node->currentIndex();
        node->setCurrentIndex(index);
        return true;
    }
    case VnWidget::Slider:
    case VnWidget::SpinBox:
    case VnWidget::DoubleSpinBox: {
        const double before = node->valueF();
        node->setValueF(node->kind() == VnWidget::DoubleSpinBox ? value.toDouble() : double(value.toInt()));
        // The value is read back instead of being compared with the request, because the node may
        // limit or round it. If it reads 99 before and still 99 after a request for 150, nothing
        // has changed.
        changed = node->valueF() != before;
        return true;
    }
    case VnWidget::LineEdit:
    case VnWidget::PlainTextEdit:
    case VnWidget::TextEdit: {
        const QString text = value.toString();
        changed = text != node->text();
        node->setText(text);
        return true;
    }
    case VnWidget::DateEdit:
        // Callers that pass false, as applyValueVn does, get a refusal for dates and colours
        // before anything is stored.
        if (!withDatesAndColours)
            return false;
        changed = value.toString() != node->date().toString(Qt::ISODate);
        node->setDateIso(value.toString());
        return true;
    case VnWidget::ColorPicker:
        if (!withDatesAndColours)
            return false;
        // Both sides are compared as "#rrggbb", so "red" and "#ff0000" count as the same colour.
        changed = node->colorName() != QColor::fromString(value.toString()).name(QColor::HexRgb);
        node->setColorName(value.toString());
        return true;
    default:
        return false;
    }
}

} // namespace

// Names come first, description second: the ordinal of a repeated name depends on all widgets of
// the dialog, so the labels must be complete before describeWidget uses them. A null dialog gives
// an empty object.
QJsonObject VnDialogProjector::dumpDialog(QWidget* dialog)
{
    if (!dialog)
        return QJsonObject();
    QList<QWidget*> all;
    collectDescendants(dialog, all);
    Labels labels;
    QHash<QString, int> seen;
    for (QWidget* widget : all) {
        const QString name = widget->objectName();
        if (name.isEmpty())
            continue;
        // A name not seen yet reads as 0. Three widgets called "spin" become "spin", "spin#1" and
        // "spin#2", the form resolveWidget takes apart again.
        const int k = seen.value(name);
        seen.insert(name, k + 1);
        labels.insert(widget, k == 0 ? name : name + QLatin1Char('#') + QString::number(k));
    }
    QJsonObject object = describeWidget(dialog, labels);
    // Replaces the kind that describeKind set for the dialog. Its own "hidden" key is removed
    // below, while those of its children stay.
    object.insert(QStringLiteral("kind"), QStringLiteral("dialog"));
    object.insert(QStringLiteral("title"), dialog->windowTitle());
    object.remove(QStringLiteral("hidden"));
    return object;
}

// Finds the widget, then either clicks it, triggers a menu entry or sets its value. Without quiet,
// buttons and line edits are driven as if by the user, so that handlers for user input run too.
// True means that the request was delivered, not that something changed: click() on a disabled
// button does nothing.
bool VnDialogProjector::applyValue(QWidget* dialog, QJsonObject const& request, bool quiet, QString& error)
{
    const QString name = requestName(request);
    QWidget* target = dialog ? resolveWidget(dialog, name) : nullptr;
    if (!target)
        return refuse(error, QStringLiteral("no widget named '%1'").arg(name));
    const QString action = requestAction(request);
    const QJsonValue value = request.value(QStringLiteral("value"));
    if (action == QLatin1String("click")) {
        if (qobject_cast<QLabel*>(target)) {
            // A label has no click(), so it gets a Return key press, the key that activates a
            // focused link. sendEvent handles the event before it returns, so an event on the
            // stack is enough.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &press);
        } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
            button->click();
        } else {
            return refuse(error, QStringLiteral("widget is not a button"));
        }
        return true;
    }
    if (action == QLatin1String("menu")) {
        auto* button = qobject_cast<QPushButton*>(target);
        if (!button || !button->menu())
            return refuse(error, QStringLiteral("widget has no menu"));
        // Separators are left out so that the index counts real entries only: in "Open, separator,
        // Close" index 1 is Close. Entries of submenus cannot be reached this way.
        QList<QAction*> entries;
        for (QAction* entry : button->menu()->actions()) {
            if (!entry->isSeparator())
                entries.append(entry);
        }
        // The default of -1 makes a missing or non-numeric value fail the range check instead of
        // choosing the first entry.
        const int index = value.toInt(-1);
        if (index < 0 || index >= entries.size())
            return refuse(error, QStringLiteral("menu index out of range"));
        entries.at(index)->activate(QAction::Trigger);
        return true;
    }
    if (auto* picker = qobject_cast<MColorPickerWidget*>(target)) {
        const QColor colour = QColor::fromString(value.toString());
        picker->setColor(colour);
        // Emitted by hand after the colour is set, so listeners run when the picker has already
        // been given the new colour.
        Q_EMIT picker->changedByUser(colour);
    } else if (auto* check = qobject_cast<QCheckBox*>(target)) {
        // click() also emits clicked(), which setChecked() does not, but it toggles: on a box that
        // is already checked, a request for true would switch it off. It also does nothing on a
        // disabled box. Hence it is used only for a real change on an enabled box.
        if (!quiet && check->isEnabled() && check->isChecked() != value.toBool())
            check->click();
        else
            check->setChecked(value.toBool());
    } else if (auto* radio = qobject_cast<QRadioButton*>(target)) {
        if (quiet || !radio->isEnabled() || radio->isChecked())
            radio->setChecked(true);
        else
            radio->click();
    } else if (auto* tool = qobject_cast<QToolButton*>(target)) {
        // A tool button that is not checkable must not be clicked here, as that would run its
        // action; setChecked() has no effect on it.
        if (!quiet && tool->isEnabled() && tool->isCheckable() && tool->isChecked() != value.toBool())
            tool->click();
        else
            tool->setChecked(value.toBool());
    } else if (auto* slider = qobject_cast<QSlider*>(target)) {
        slider->setValue(value.toInt());
    } else if (auto* spin = qobject_cast<QSpinBox*>(target)) {
        spin->setValue(value.toInt());
    } else if (auto* spin = qobject_cast<QDoubleSpinBox*>(target)) {
        spin->setValue(value.toDouble());
    } else if (auto* date = qobject_cast<QDateTimeEdit*>(target)) {
        date->setDate(QDate::fromString(value.toString(), Qt::ISODate));
    } else if (auto* combo = qobject_cast<QComboBox*>(target)) {
        // blockSignals returns the earlier state, and that is what gets restored, so a combo box
        // already blocked by someone else stays blocked.
        const bool wasBlocked = quiet ? combo->blockSignals(true) : false;
        combo->setCurrentIndex(value.toInt());
        if (quiet)
            combo->blockSignals(wasBlocked);
    } else if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        const QString text = value.toString();
        // Compared before setText replaces the old text. setText emits textChanged but not
        // textEdited, so the latter is sent by hand for handlers that wait for typing.
        const bool same = text == edit->text();
        edit->setText(text);
        if (!quiet && !same)
            Q_EMIT edit->textEdited(text);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(target)) {
        const bool wasBlocked = quiet ? edit->blockSignals(true) : false;
        edit->setPlainText(value.toString());
        if (quiet)
            edit->blockSignals(wasBlocked);
    } else {
        return refuse(error, QStringLiteral("unsupported widget type for '%1'").arg(name));
    }
    return true;
}

// Works on the form's node instead of a widget and calls the dialog's handlers directly, so it
// does not depend on Qt signals.
bool VnDialogProjector::applyValueVn(MQueryOptions* dialog, VnForm* form, QJsonObject const& request,
                                     QString& error)
{
    const QString name = requestName(request);
    VnWidget* node = form ? form->find(name) : nullptr;
    if (!node)
        return refuse(error, QStringLiteral("no Vn node named '%1'").arg(name));
    // Null when there is no dialog or when it is not also a form host; the code below then sends
    // no general notification.
    auto* host = dynamic_cast<VnFormHost*>(dialog);
    if (requestAction(request) == QLatin1String("click")) {
        // These names go straight to the dialog's own methods and do not reach vnWidgetChanged;
        // other clicks go to the host, or are refused without one.
        if (dialog && name == QLatin1String("easy"))
            dialog->onEasyClicked();
        else if (dialog && name == QLatin1String("medium"))
            dialog->onMediumClicked();
        else if (dialog && name == QLatin1String("hard"))
            dialog->onHardClicked();
        else if (dialog && name == QLatin1String("moreExamples"))
            dialog->updateExamples();
        else if (host)
            host->vnWidgetChanged(node, true);
        else
            return refuse(error, QStringLiteral("no native click handler for '%1'").arg(name));
        return true;
    }
    bool changed = false;
    // With these flags a disabled node can count as changed too, and dates and colours are
    // refused.
    if (!setNodeValue(node, request.value(QStringLiteral("value")), false, false, changed))
        return refuse(error, QStringLiteral("unsupported Vn node kind for '%1'").arg(name));
    // These two handlers run after the value is stored, even when it stayed the same. The host
    // notification below is sent in addition, but only on a change.
    if (dialog && name == QLatin1String("quantity"))
        dialog->onQuantityChanged();
    else if (dialog && name == QLatin1String("directions"))
        dialog->onDirectionsChanged(node->text());
    if (changed && host)
        host->vnWidgetChanged(node, false);
    return true;
}

// The variant for any form host: unlike applyValueVn it has no special names, handles menu
// entries, accepts dates and colours, and reports check boxes, tool buttons and radio buttons as
// changed only when they are enabled.
bool VnDialogProjector::applyValueVnHost(VnFormHost* host, VnForm* form, QJsonObject const& request,
                                         QString& error)
{
    const QString name = requestName(request);
    VnWidget* node = form ? form->find(name) : nullptr;
    if (!node)
        return refuse(error, QStringLiteral("no Vn node named '%1'").arg(name));
    const QString action = requestAction(request);
    if (action == QLatin1String("click")) {
        if (!host)
            return refuse(error, QStringLiteral("no native click handler for '%1'").arg(name));
        host->vnWidgetChanged(node, true);
        return true;
    }
    if (action == QLatin1String("menu")) {
        // Counts the entries without separators, since the index passed on to vnMenuTriggered
        // leaves them out as well. With "A, separator, B" the valid indexes are 0 and 1.
        int entries = 0;
        for (VnMenuItem const& item : node->m_menuItems)
            entries += item.separator ? 0 : 1;
        const int index = request.value(QStringLiteral("value")).toInt(-1);
        if (index < 0 || index >= entries)
            return refuse(error, QStringLiteral("menu index out of range"));
        if (!host)
            return refuse(error, QStringLiteral("no native menu handler for '%1'").arg(name));
        host->vnMenuTriggered(node, index);
        return true;
    }
    bool changed = false;
    if (!setNodeValue(node, request.value(QStringLiteral("value")), true, true, changed))
        return refuse(error, QStringLiteral("unsupported Vn node kind for '%1'").arg(name));
    // Without a host the value is still stored and the request succeeds; only the notification is
    // left out.
    if (host && changed)
        host->vnWidgetChanged(node, false);
    return true;
}

#endif
