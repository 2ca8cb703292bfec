/*
 * Walks a form's node tree depth first and turns it into nested JSON. vnDumpForm starts at the
 * root; from there dumpNode sends each node to dumpLayout or dumpWidget, and these come back to
 * dumpChildren for the level below. One NameCounter is passed by reference through the whole walk,
 * so repeated names are numbered across the form and not per parent. Values are read through the
 * node's getters, which ask a bound Qt widget first. Many keys are written only when they differ
 * from the plain case, so a reader must treat a missing key as the default.
 */
#include "dialogs/form/VnDumpForm.h"

#include "dialogs/form/VnForm.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtGui/QPixmap>

#include <cmath>

namespace {

using NameCounter = QHash<QString, int>;

// Declared ahead because dumpChildren and dumpNode call each other.
QJsonObject dumpNode(VnWidget const* node, NameCounter& counter);

// Drops every "<...>" tag; a "<" with no later ">" stays, as do character references.
QString vnStripTags(QString const& text)
{
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) == QLatin1Char('<')) {
            // For "a<b>c" the "<" at 1 finds its ">" at 3, so i jumps to 4 and the result is "ac".
            // In "1 < 2" the search gives -1 and the "<" is copied like any other character.
            const qsizetype close = text.indexOf(QLatin1Char('>'), i + 1);
            if (close >= 0) {
                i = close + 1;
                continue;
            }
        }
        result.append(text.at(i));
        ++i;
    }
    return result;
}

QJsonArray dumpChildren(VnWidget const* node, NameCounter& counter)
{
    QJsonArray children;
    for (VnWidget const* child : node->children()) {
        // A command button is left out of the output, yet its name is still counted. Without that,
        // a later node of the same name would get a lower "#k" than the ordinal VnForm::find uses
        // for it.
        if (child->m_commandButton) {
            if (!child->name().isEmpty())
                ++counter[child->name()];
            continue;
        }
        const QJsonObject object = dumpNode(child, counter);
        if (!object.isEmpty())
            children.append(object);
    }
    return children;
}

// Grid coordinates are written only for a direct child of a grid, since the numbers mean nothing
// under another parent. A span below 2 is omitted, so a reader takes a missing "grs" or "gcs" as
// one cell.
void dumpPositionKeys(VnWidget const* node, QJsonObject& object)
{
    if (node->parent() && node->parent()->kind() == VnWidget::Grid) {
        object.insert(QStringLiteral("gr"), node->m_gridRow);
        object.insert(QStringLiteral("gc"), node->m_gridColumn);
        if (node->m_rowSpan >= 2)
            object.insert(QStringLiteral("grs"), node->m_rowSpan);
        if (node->m_columnSpan >= 2)
            object.insert(QStringLiteral("gcs"), node->m_columnSpan);
    }
    if (node->m_grow)
        object.insert(QStringLiteral("grow"), true);
}

// Writes the image and its size together or not at all: an icon that renders to nothing leaves no
// keys behind. The image is requested at twice the icon size while "iconw" and "iconh" hold the
// unscaled size, so a 16 by 16 icon asks for a 32 by 32 pixmap and reports 16.
void dumpIconKeys(VnWidget const* node, QJsonObject& object, bool withHeight)
{
    if (!node->hasIcon())
        return;
    const QString image = node->iconPngBase64();
    if (image.isEmpty())
        return;
    object.insert(QStringLiteral("icon"), image);
    object.insert(QStringLiteral("iconw"), node->iconSize().width());
    if (withHeight)
        object.insert(QStringLiteral("iconh"), node->iconSize().height());
}

// Keeps the order of the entries and recurses into submenus. A separator carries nothing but
// "sep", while another entry has its text and, where present, data, icon and nested items.
QJsonArray dumpMenuItems(QList<VnMenuItem> const& items)
{
    QJsonArray array;
    for (VnMenuItem const& item : items) {
        QJsonObject object;
        if (item.separator) {
            object.insert(QStringLiteral("sep"), true);
            array.append(object);
            continue;
        }
        object.insert(QStringLiteral("text"), item.text);
        if (!item.data.isEmpty())
            object.insert(QStringLiteral("data"), item.data);
        if (!item.icon.isNull()) {
            // An icon can be non-null and still give an empty pixmap, so the encoded result is
            // checked before the key is written.
            const QString image = vnPngBase64(item.icon.pixmap(QSize(80, 80)));
            if (!image.isEmpty())
                object.insert(QStringLiteral("icon"), image);
        }
        if (!item.subItems.isEmpty())
            object.insert(QStringLiteral("sub"), dumpMenuItems(item.subItems));
        array.append(object);
    }
    return array;
}

// Shared by group boxes and generic containers. The "children" key is dropped when nothing was
// dumped, whereas dumpLayout writes the array for its boxes and grids even if it is empty.
void dumpChildrenAndOrder(VnWidget const* node, QJsonObject& object, NameCounter& counter)
{
    const QJsonArray children = dumpChildren(node, counter);
    if (!children.isEmpty())
        object.insert(QStringLiteral("children"), children);
    if (node->m_ordered)
        object.insert(QStringLiteral("ordered"), true);
}

// The caller supplies the kind because checkable push buttons and tool buttons are described with
// the same keys as check boxes.
void dumpCheckKeys(VnWidget const* node, QJsonObject& object, char const* kind)
{
    object.insert(QStringLiteral("kind"), QLatin1String(kind));
    object.insert(QStringLiteral("text"), node->text());
    object.insert(QStringLiteral("checked"), node->isChecked());
}

// Uses the integer getters, so this suits sliders and integer spin boxes; a double spin box has
// its own case, which keeps the fractions.
void dumpRangeKeys(VnWidget const* node, QJsonObject& object, char const* kind)
{
    object.insert(QStringLiteral("kind"), QLatin1String(kind));
    object.insert(QStringLiteral("min"), node->minimum());
    object.insert(QStringLiteral("max"), node->maximum());
    object.insert(QStringLiteral("value"), node->value());
}

// Adds the keys that depend on the control's kind. dumpWidget calls it after it has counted the
// node's own name, so descendants with the same name are numbered after their ancestor, as in the
// walk of vn_findOrdinal.
void dumpWidgetKindKeys(VnWidget const* node, QJsonObject& object, NameCounter& counter)
{
    switch (node->kind()) {
    case VnWidget::GroupBox:
        object.insert(QStringLiteral("kind"), QStringLiteral("group"));
        object.insert(QStringLiteral("text"), node->text());
        dumpChildrenAndOrder(node, object, counter);
        return;
    case VnWidget::Label: {
        const QString text = node->text();
        // An anchor tag turns a label into a link, whose text is then stripped: "See <a
        // href='x'>help</a>" becomes "See help". The space in "<a " keeps tags such as "<abbr>"
        // from matching. Other labels keep their markup.
        const bool link = text.contains(QLatin1String("<a "));
        object.insert(QStringLiteral("kind"), link ? QStringLiteral("link") : QStringLiteral("label"));
        object.insert(QStringLiteral("text"), link ? vnStripTags(text) : text);
        return;
    }
    case VnWidget::CheckBox:
        dumpCheckKeys(node, object, "checkbox");
        dumpIconKeys(node, object, true);
        return;
    case VnWidget::RadioButton:
        dumpCheckKeys(node, object, "radio");
        dumpIconKeys(node, object, true);
        if (node->m_inRadioGroup)
            object.insert(QStringLiteral("bgroup"), node->m_radioGroupName);
        return;
    case VnWidget::PushButton:
        // A menu takes precedence over the checkable flag, so a checkable button with menu entries
        // is still a "menubutton" and reports no checked state.
        if (!node->m_menuItems.isEmpty()) {
            object.insert(QStringLiteral("kind"), QStringLiteral("menubutton"));
            object.insert(QStringLiteral("text"), node->text());
            object.insert(QStringLiteral("items"), dumpMenuItems(node->m_menuItems));
        } else if (node->m_checkable) {
            dumpCheckKeys(node, object, "checkbox");
        } else {
            object.insert(QStringLiteral("kind"), QStringLiteral("button"));
            object.insert(QStringLiteral("text"), node->text());
        }
        return;
    case VnWidget::ToolButton:
        // A plain tool button also gets a "checked" key here, unlike a plain push button. The
        // extra "tool" key is what tells it from the other buttons and check boxes.
        dumpCheckKeys(node, object, node->m_checkable ? "checkbox" : "button");
        object.insert(QStringLiteral("tool"), true);
        dumpIconKeys(node, object, false);
        return;
    case VnWidget::ComboBox: {
        object.insert(QStringLiteral("kind"), QStringLiteral("combo"));
        QJsonArray items;
        for (int i = 0; i < node->count(); ++i)
            items.append(node->itemText(i));
        object.insert(QStringLiteral("items"), items);
        // The value is an index into "items", and -1 when nothing is selected.
        object.insert(QStringLiteral("value"), node->currentIndex());
        return;
    }
    case VnWidget::Slider:
        dumpRangeKeys(node, object, "slider");
        return;
    case VnWidget::SpinBox:
        dumpRangeKeys(node, object, "spin");
        return;
    case VnWidget::DoubleSpinBox:
        object.insert(QStringLiteral("kind"), QStringLiteral("dspin"));
        object.insert(QStringLiteral("min"), node->minimumF());
        object.insert(QStringLiteral("max"), node->maximumF());
        object.insert(QStringLiteral("value"), node->valueF());
        object.insert(QStringLiteral("step"), node->singleStepF());
        return;
    case VnWidget::LineEdit:
        object.insert(QStringLiteral("kind"), QStringLiteral("lineedit"));
        object.insert(QStringLiteral("text"), node->text());
        // Lengths outside 1 to 99 are left out, so a missing "maxlen" covers both an unset limit
        // and a large one.
        if (node->m_maxLength >= 1 && node->m_maxLength <= 99)
            object.insert(QStringLiteral("maxlen"), node->m_maxLength);
        // The bounds are present once setValidator has seen an integer validator.
        if (node->m_intRangeSet) {
            object.insert(QStringLiteral("imin"), node->m_intRangeBottom);
            object.insert(QStringLiteral("imax"), node->m_intRangeTop);
        }
        if (!node->placeholderText().isEmpty())
            object.insert(QStringLiteral("hint"), node->placeholderText());
        return;
    // Both editors share one kind, because text() of a bound rich editor also returns plain text.
    case VnWidget::PlainTextEdit:
    case VnWidget::TextEdit:
        object.insert(QStringLiteral("kind"), QStringLiteral("plaintext"));
        object.insert(QStringLiteral("text"), node->text());
        if (!node->placeholderText().isEmpty())
            object.insert(QStringLiteral("hint"), node->placeholderText());
        return;
    case VnWidget::HLine:
        object.insert(QStringLiteral("kind"), QStringLiteral("hline"));
        return;
    case VnWidget::VLine:
        object.insert(QStringLiteral("kind"), QStringLiteral("vline"));
        return;
    case VnWidget::DateEdit:
        object.insert(QStringLiteral("kind"), QStringLiteral("date"));
        // An invalid date gives an empty string, so the "value" key is there in either case.
        object.insert(QStringLiteral("value"),
                      node->date().isValid() ? node->date().toString(Qt::ISODate) : QString());
        return;
    case VnWidget::ColorPicker:
        object.insert(QStringLiteral("kind"), QStringLiteral("color"));
        // The "#rrggbb" form carries no alpha, so a translucent colour is reported by its red,
        // green and blue alone.
        object.insert(QStringLiteral("value"), node->color().name(QColor::HexRgb));
        return;
    case VnWidget::WarningLabel:
        // The warning's text is its tooltip, which dumpWidget has already written as "tip".
        // Without one, the node becomes an empty label and so keeps its place among its siblings.
        if (!node->m_tooltip.isEmpty()) {
            object.insert(QStringLiteral("kind"), QStringLiteral("warn"));
        } else {
            object.insert(QStringLiteral("kind"), QStringLiteral("label"));
            object.insert(QStringLiteral("text"), QString());
        }
        return;
    default:
        // Takes the kinds with no case above, among them the dialog root, whose "kind" and "cls"
        // vnDumpForm then replaces.
        object.insert(QStringLiteral("kind"), QStringLiteral("container"));
        object.insert(QStringLiteral("cls"),
                      node->m_className.isEmpty() ? QStringLiteral("QWidget") : node->m_className);
        dumpChildrenAndOrder(node, object, counter);
        return;
    }
}

QJsonObject dumpWidget(VnWidget const* node, NameCounter& counter)
{
    QJsonObject object;
    QString name = node->name();
    if (!name.isEmpty()) {
        // The first node keeps its bare name and later ones get the number of earlier matches:
        // three nodes named "size" become "size", "size#1" and "size#2". VnForm::find accepts
        // these same keys, so the two depth-first orders must stay in step. Unnamed nodes are not
        // counted and report an empty name.
        const int seen = counter.value(name);
        counter.insert(name, seen + 1);
        if (seen > 0)
            name += QLatin1Char('#') + QString::number(seen);
    }
    object.insert(QStringLiteral("name"), name);
    object.insert(QStringLiteral("enabled"), node->isEnabled());
    if (!node->isVisible())
        object.insert(QStringLiteral("hidden"), true);
    if (!node->m_tooltip.isEmpty())
        object.insert(QStringLiteral("tip"), node->m_tooltip);
    if (!node->m_accessibleName.isEmpty())
        object.insert(QStringLiteral("aname"), node->m_accessibleName);
    // Runs after the name has been counted, because it may descend into children that use the same
    // counter.
    dumpWidgetKindKeys(node, object, counter);
    dumpPositionKeys(node, object);
    return object;
}

// Describes nodes that arrange others or fill room. They have no name or enabled state in the
// output and leave the name counter alone, just as the name searches pass over layout nodes.
QJsonObject dumpLayout(VnWidget const* node, NameCounter& counter)
{
    QJsonObject object;
    switch (node->kind()) {
    case VnWidget::HBox:
        object.insert(QStringLiteral("kind"), QStringLiteral("hbox"));
        if (node->m_spread)
            object.insert(QStringLiteral("spread"), true);
        break;
    case VnWidget::VBox:
        object.insert(QStringLiteral("kind"), QStringLiteral("vbox"));
        break;
    case VnWidget::Grid:
        object.insert(QStringLiteral("kind"), QStringLiteral("grid"));
        object.insert(QStringLiteral("cols"), node->m_gridColumns);
        break;
    case VnWidget::Stretch:
        object.insert(QStringLiteral("kind"), QStringLiteral("stretch"));
        break;
    // A layout kind without a case above is described as a fixed space.
    default:
        object.insert(QStringLiteral("kind"), QStringLiteral("space"));
        object.insert(QStringLiteral("w"), node->m_spaceWidth);
        object.insert(QStringLiteral("h"), node->m_spaceHeight);
        break;
    }
    // Stretches and spaces stop here; boxes and grids go on to their children. A gap of zero or
    // less is omitted.
    if (node->kind() == VnWidget::HBox || node->kind() == VnWidget::VBox || node->kind() == VnWidget::Grid) {
        if (node->m_gap > 0)
            object.insert(QStringLiteral("gap"), node->m_gap);
        object.insert(QStringLiteral("children"), dumpChildren(node, counter));
    }
    dumpPositionKeys(node, object);
    if (!node->isVisible())
        object.insert(QStringLiteral("hidden"), true);
    return object;
}

QJsonObject dumpNode(VnWidget const* node, NameCounter& counter)
{
    return node->isLayout() ? dumpLayout(node, counter) : dumpWidget(node, counter);
}

} // namespace

// Dumps the root as an ordinary container and then corrects it. QJsonObject::insert replaces an
// existing key, so these inserts must follow dumpWidget. The "hidden" key is removed because the
// dialog's own visibility is not part of the description, and a dialog dumped before it is shown
// should read the same as one on screen.
QJsonObject vnDumpForm(VnForm const& form)
{
    NameCounter counter;
    QJsonObject object = dumpWidget(form.root(), counter);
    object.insert(QStringLiteral("kind"), QStringLiteral("dialog"));
    object.insert(QStringLiteral("name"), form.root()->name());
    object.insert(QStringLiteral("title"), form.m_title);
    object.insert(QStringLiteral("cls"), form.m_className);
    object.remove(QStringLiteral("hidden"));
    return object;
}
