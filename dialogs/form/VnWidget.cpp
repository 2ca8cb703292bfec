/*
 * Implements a form node that works both as a plain description and as a front for a live Qt
 * widget. State setters store the value in the node and, if a widget of a fitting type is bound,
 * forward it; the matching getters ask the widget first, since the user may have changed it, and
 * fall back to the stored value. Calls that concern Qt alone, such as style sheets and focus, are
 * forwarded without being stored. Nodes form an owning tree: parent and form pointers are set on
 * insertion, and destroying a node destroys its subtree.
 */
#include "dialogs/form/VnWidget.h"

#include "dialogs/form/VnForm.h"
#include "document/shell/MColorPickerWidget.h"

#include <QtCore/QBuffer>
#include <QtGui/QIntValidator>
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTextEdit>

#include <algorithm>

namespace {

// qobject_cast gives null both for a null widget and for one of another type, so each caller
// handles "unbound" and "wrong type" with one test.
template <class T>
T* boundAs(QWidget* widget)
{
    return qobject_cast<T*>(widget);
}

} // namespace

VnWidget::VnWidget(Kind kind, QString const& name)
    : m_kind(kind)
    , m_name(name)
{
}

// Children are owned, so a node passed to addChild or insertChild must be heap-allocated and must
// not be deleted elsewhere.
VnWidget::~VnWidget()
{
    qDeleteAll(m_children);
}

VnWidget* VnWidget::addChild(VnWidget* child)
{
    return insertChild(int(m_children.size()), child);
}

VnWidget* VnWidget::insertChild(int index, VnWidget* child)
{
    if (!child)
        return nullptr;
    child->m_parent = this;
    // The child may already carry a subtree, so the form pointer is pushed down through all of it;
    // radio exclusivity depends on that pointer.
    child->setForm(m_form);
    // An index out of range is clamped: with two children, 9 appends and -1 prepends.
    m_children.insert(std::clamp(index, 0, int(m_children.size())), child);
    return child;
}

void VnWidget::setForm(VnForm* form)
{
    m_form = form;
    for (VnWidget* child : std::as_const(m_children))
        child->setForm(form);
}

// Returns the first match in depth-first order. A layout node is not returned even if its name
// fits, but the search continues into its children.
VnWidget* VnWidget::findByName(QString const& name)
{
    if (!isLayout() && m_name == name)
        return this;
    for (VnWidget* child : std::as_const(m_children)) {
        if (VnWidget* found = child->findByName(name))
            return found;
    }
    return nullptr;
}

void VnWidget::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (m_boundWidget)
        m_boundWidget->setEnabled(enabled);
}

bool VnWidget::isEnabled() const
{
    if (m_boundWidget)
        return m_boundWidget->isEnabled();
    // Follows Qt's rule that a disabled parent disables its descendants. A node with m_enabled
    // true therefore still reports false under a disabled ancestor.
    for (VnWidget const* node = this; node; node = node->m_parent) {
        if (!node->m_enabled)
            return false;
    }
    return true;
}

void VnWidget::setVisible(bool visible)
{
    m_visible = visible;
    if (m_boundWidget)
        m_boundWidget->setVisible(visible);
}

bool VnWidget::isVisible() const
{
    // Whether the dialog hid the widget, not whether it is on screen now.
    if (m_boundWidget)
        return !(m_boundWidget->testAttribute(Qt::WA_WState_ExplicitShowHide) && m_boundWidget->isHidden());
    return m_visible;
}

// A bound radio button leaves exclusivity to Qt. Without a widget, checking one clears the others
// in its group through the form; unchecking does not touch them.
void VnWidget::setChecked(bool checked)
{
    m_checked = checked;
    if (auto* button = boundAs<QAbstractButton>(m_boundWidget))
        button->setChecked(checked);
    else if (auto* group = boundAs<QGroupBox>(m_boundWidget))
        group->setChecked(checked);
    else if (!m_boundWidget && checked && m_kind == RadioButton)
        uncheckRadioSiblings();
}

void VnWidget::uncheckRadioSiblings()
{
    if (m_form)
        m_form->exclusiveCheck(this);
}

bool VnWidget::isChecked() const
{
    if (auto* button = boundAs<QAbstractButton>(m_boundWidget))
        return button->isChecked();
    if (auto* group = boundAs<QGroupBox>(m_boundWidget))
        return group->isChecked();
    return m_checked;
}

// The text goes to whichever property the bound type shows, which for a group box is the title. A
// rich editor gets it as plain text, so markup appears literally.
void VnWidget::setText(QString const& text)
{
    m_text = text;
    if (auto* label = boundAs<QLabel>(m_boundWidget))
        label->setText(text);
    else if (auto* edit = boundAs<QLineEdit>(m_boundWidget))
        edit->setText(text);
    else if (auto* button = boundAs<QAbstractButton>(m_boundWidget))
        button->setText(text);
    else if (auto* group = boundAs<QGroupBox>(m_boundWidget))
        group->setTitle(text);
    else if (auto* plain = boundAs<QPlainTextEdit>(m_boundWidget))
        plain->setPlainText(text);
    else if (auto* rich = boundAs<QTextEdit>(m_boundWidget))
        rich->setPlainText(text);
}

QString VnWidget::text() const
{
    if (auto* label = boundAs<QLabel>(m_boundWidget))
        return label->text();
    if (auto* edit = boundAs<QLineEdit>(m_boundWidget))
        return edit->text();
    if (auto* button = boundAs<QAbstractButton>(m_boundWidget))
        return button->text();
    if (auto* group = boundAs<QGroupBox>(m_boundWidget))
        return group->title();
    if (auto* plain = boundAs<QPlainTextEdit>(m_boundWidget))
        return plain->toPlainText();
    if (auto* rich = boundAs<QTextEdit>(m_boundWidget))
        return rich->toPlainText();
    return m_text;
}

void VnWidget::addItem(QString const& text)
{
    m_items.append(text);
    // The first entry becomes current, as it does in a QComboBox, so an unbound combo reports the
    // same selection as a bound one. A list starts with no selection.
    if (m_currentIndex < 0 && m_kind != List)
        m_currentIndex = 0;
    if (auto* combo = boundAs<QComboBox>(m_boundWidget))
        combo->addItem(text);
    else if (auto* list = boundAs<QListWidget>(m_boundWidget))
        list->addItem(text);
}

// The icon reaches only a bound combo box; in the other cases the entry is added by text alone and
// the icon is dropped.
void VnWidget::addItem(QIcon const& icon, QString const& text)
{
    if (auto* combo = boundAs<QComboBox>(m_boundWidget)) {
        m_items.append(text);
        if (m_currentIndex < 0 && m_kind != List)
            m_currentIndex = 0;
        combo->addItem(icon, text);
        return;
    }
    addItem(text);
}

void VnWidget::setItemIcon(int index, QIcon const& icon)
{
    if (auto* combo = boundAs<QComboBox>(m_boundWidget))
        combo->setItemIcon(index, icon);
}

// Resetting the index to -1 lets the next addItem select the first entry again.
void VnWidget::clear()
{
    m_items.clear();
    m_currentIndex = -1;
    m_text.clear();
    if (auto* combo = boundAs<QComboBox>(m_boundWidget))
        combo->clear();
    else if (auto* edit = boundAs<QLineEdit>(m_boundWidget))
        edit->clear();
    else if (auto* plain = boundAs<QPlainTextEdit>(m_boundWidget))
        plain->clear();
}

// Both paths match the whole text with regard to case and give -1 when nothing fits.
int VnWidget::findText(QString const& text) const
{
    if (auto* combo = boundAs<QComboBox>(m_boundWidget))
        return combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return int(m_items.indexOf(text));
}

void VnWidget::setCurrentIndex(int index)
{
    // Combos and lists check the index against m_items, and one out of range means no selection.
    // Other kinds store it as given, because a stack keeps its pages elsewhere and its m_items
    // says nothing about them.
    if ((m_kind == ComboBox || m_kind == List) && (index < 0 || index >= m_items.size()))
        m_currentIndex = -1;
    else
        m_currentIndex = index;
    if (auto* combo = boundAs<QComboBox>(m_boundWidget))
        combo->setCurrentIndex(index);
    else if (auto* list = boundAs<QListWidget>(m_boundWidget))
        list->setCurrentRow(index);
    else if (auto* stack = boundAs<QStackedWidget>(m_boundWidget))
        stack->setCurrentIndex(index);
}

int VnWidget::currentIndex() const
{
    if (auto* combo = boundAs<QComboBox>(m_boundWidget))
        return combo->currentIndex();
    if (auto* list = boundAs<QListWidget>(m_boundWidget))
        return list->currentRow();
    if (auto* stack = boundAs<QStackedWidget>(m_boundWidget))
        return stack->currentIndex();
    return m_currentIndex;
}

int VnWidget::count() const
{
    if (auto* combo = boundAs<QComboBox>(m_boundWidget))
        return combo->count();
    if (auto* list = boundAs<QListWidget>(m_boundWidget))
        return list->count();
    return int(m_items.size());
}

QString VnWidget::currentText() const
{
    if (auto* combo = boundAs<QComboBox>(m_boundWidget))
        return combo->currentText();
    // QList::value returns an empty string for an index out of range, which covers the -1 of "no
    // selection".
    return m_items.value(m_currentIndex);
}

QString VnWidget::itemText(int index) const
{
    if (auto* combo = boundAs<QComboBox>(m_boundWidget))
        return combo->itemText(index);
    if (auto* list = boundAs<QListWidget>(m_boundWidget)) {
        // QListWidget::item returns null for a bad row, which becomes an empty string as in the
        // other two paths.
        QListWidgetItem* item = list->item(index);
        return item ? item->text() : QString();
    }
    return m_items.value(index);
}

// A text that is not among the items leaves the stored selection as it was.
void VnWidget::setCurrentText(QString const& text)
{
    const int index = int(m_items.indexOf(text));
    if (index >= 0)
        m_currentIndex = index;
    if (auto* combo = boundAs<QComboBox>(m_boundWidget))
        combo->setCurrentText(text);
}

void VnWidget::removeItem(int index)
{
    if (index >= 0 && index < m_items.size()) {
        m_items.removeAt(index);
        // Keeps the index inside the shortened list: with three items and the last one current,
        // removing it leaves size 2, so 2 becomes 1. Removing the only item gives -1.
        if (m_currentIndex >= m_items.size())
            m_currentIndex = int(m_items.size()) - 1;
    }
    if (auto* list = boundAs<QListWidget>(m_boundWidget))
        delete list->takeItem(index);
    else if (auto* combo = boundAs<QComboBox>(m_boundWidget))
        combo->removeItem(index);
}

void VnWidget::setDate(QDate const& date)
{
    m_date = date;
    if (auto* edit = boundAs<QDateTimeEdit>(m_boundWidget))
        edit->setDate(date);
}

QDate VnWidget::date() const
{
    if (auto* edit = boundAs<QDateTimeEdit>(m_boundWidget))
        return edit->date();
    return m_date;
}

void VnWidget::setColor(QColor const& color)
{
    m_color = color;
    if (auto* picker = boundAs<MColorPickerWidget>(m_boundWidget))
        picker->setColor(color);
}

QColor VnWidget::color() const
{
    if (auto* picker = boundAs<MColorPickerWidget>(m_boundWidget))
        return picker->getColor();
    return m_color;
}

void VnWidget::setIcon(QString const& path)
{
    m_iconPath = path;
    // Here the flag follows the path, not whether an image could be loaded from it; iconPngBase64
    // still returns an empty string for an icon that renders to nothing.
    m_hasIcon = !path.isEmpty();
    m_icon = QIcon(path);
    if (auto* button = boundAs<QAbstractButton>(m_boundWidget))
        button->setIcon(m_icon);
}

void VnWidget::setIcon(QIcon const& icon)
{
    m_icon = icon;
    // An icon given directly has no path, so the old one is cleared to keep the two from
    // disagreeing.
    m_iconPath.clear();
    m_hasIcon = !icon.isNull();
    if (auto* button = boundAs<QAbstractButton>(m_boundWidget))
        button->setIcon(icon);
}

void VnWidget::setIconSize(int width, int height)
{
    m_iconSize = QSize(width, height);
    if (auto* button = boundAs<QAbstractButton>(m_boundWidget))
        button->setIconSize(m_iconSize);
}

QSize VnWidget::iconSize() const
{
    if (auto* button = boundAs<QAbstractButton>(m_boundWidget))
        return button->iconSize();
    return m_iconSize;
}

bool VnWidget::hasIcon() const
{
    if (auto* button = boundAs<QAbstractButton>(m_boundWidget))
        return !button->icon().isNull();
    return m_hasIcon;
}

QString VnWidget::iconPngBase64() const
{
    QIcon icon = m_icon;
    QSize size = m_iconSize;
    // For a bound button both icon and size come from the widget, so the picture and the size
    // reported by iconSize belong together.
    if (auto* button = boundAs<QAbstractButton>(m_boundWidget)) {
        icon = button->icon();
        size = button->iconSize();
    }
    if (icon.isNull())
        return QString();
    // The pixmap is requested at twice the icon size, in the normal, unchecked state whatever the
    // button's current state is. QIcon may return a smaller one if its source is smaller.
    return vnPngBase64(icon.pixmap(size * 2, QIcon::Normal, QIcon::Off));
}

void VnWidget::setDateIso(QString const& text)
{
    // Text that is not an ISO date gives an invalid QDate, which is stored like any other.
    setDate(QDate::fromString(text, Qt::ISODate));
}

QString VnWidget::colorName() const
{
    return color().name(QColor::HexRgb);
}

void VnWidget::setColorName(QString const& name)
{
    setColor(QColor::fromString(name));
}

// The buffer must be open for writing before the pixmap is saved into it. Base64 is pure ASCII, so
// the Latin-1 conversion loses nothing.
QString vnPngBase64(QPixmap const& pixmap)
{
    if (pixmap.isNull())
        return QString();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pixmap.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// Rounds by printing and parsing again: with two decimals 1.239 becomes "1.24" and then 1.24. This
// gives an unbound node the precision a double spin box would show. Other kinds pass the value
// through, and negative decimals count as 0.
double VnWidget::roundToDecimals(double value) const
{
    if (m_kind != DoubleSpinBox)
        return value;
    return QString::number(value, 'f', std::max(0, m_decimals)).toDouble();
}

void VnWidget::setRangeF(double minimum, double maximum)
{
    m_minimum = roundToDecimals(minimum);
    m_maximum = roundToDecimals(maximum);
    // The stored value is pulled into the new range: 15 becomes 10 in 0 to 10. The limits can be
    // crossed for a moment while they are set one at a time, and then the maximum wins; std::clamp
    // would be undefined for such a range.
    m_value = std::min(m_maximum, std::max(m_minimum, m_value));
    if (auto* spin = boundAs<QDoubleSpinBox>(m_boundWidget))
        spin->setRange(m_minimum, m_maximum);
    else if (auto* slider = boundAs<QAbstractSlider>(m_boundWidget))
        slider->setRange(int(m_minimum), int(m_maximum));
    else if (auto* intSpin = boundAs<QSpinBox>(m_boundWidget))
        intSpin->setRange(int(m_minimum), int(m_maximum));
}

// Passes the stored maximum along unchanged, so the new range and the value's adjustment go
// through setRangeF; setMaximum mirrors this.
void VnWidget::setMinimum(int minimum)
{
    setRangeF(minimum, m_maximum);
}

void VnWidget::setMaximum(int maximum)
{
    setRangeF(m_minimum, maximum);
}

void VnWidget::setValueF(double value)
{
    value = roundToDecimals(value);
    // The node clamps its own copy, while the widget receives the rounded value before clamping
    // and applies its own range. Here a crossed range yields the minimum.
    m_value = std::max(m_minimum, std::min(value, m_maximum));
    if (auto* spin = boundAs<QDoubleSpinBox>(m_boundWidget))
        spin->setValue(value);
    else if (auto* slider = boundAs<QAbstractSlider>(m_boundWidget))
        slider->setValue(int(value));
    else if (auto* intSpin = boundAs<QSpinBox>(m_boundWidget))
        intSpin->setValue(int(value));
}

// One getter serves all numeric kinds; integer widgets convert to double without loss.
double VnWidget::valueF() const
{
    if (auto* spin = boundAs<QDoubleSpinBox>(m_boundWidget))
        return spin->value();
    if (auto* slider = boundAs<QAbstractSlider>(m_boundWidget))
        return slider->value();
    if (auto* intSpin = boundAs<QSpinBox>(m_boundWidget))
        return intSpin->value();
    return m_value;
}

int VnWidget::value() const
{
    // The fraction is cut towards zero, so 2.9 reads as 2 and -2.9 as -2.
    return int(valueF());
}

// A double spin box is not asked here: its stored limit is returned, cut to an integer. minimumF
// is the getter that reads it from the widget.
int VnWidget::minimum() const
{
    if (auto* slider = boundAs<QAbstractSlider>(m_boundWidget))
        return slider->minimum();
    if (auto* spin = boundAs<QSpinBox>(m_boundWidget))
        return spin->minimum();
    return int(m_minimum);
}

int VnWidget::maximum() const
{
    if (auto* slider = boundAs<QAbstractSlider>(m_boundWidget))
        return slider->maximum();
    if (auto* spin = boundAs<QSpinBox>(m_boundWidget))
        return spin->maximum();
    return int(m_maximum);
}

// The opposite split from minimum(): a double spin box answers for itself, and other kinds return
// the stored limit.
double VnWidget::minimumF() const
{
    if (auto* spin = boundAs<QDoubleSpinBox>(m_boundWidget))
        return spin->minimum();
    return m_minimum;
}

double VnWidget::maximumF() const
{
    if (auto* spin = boundAs<QDoubleSpinBox>(m_boundWidget))
        return spin->maximum();
    return m_maximum;
}

double VnWidget::singleStepF() const
{
    if (auto* spin = boundAs<QDoubleSpinBox>(m_boundWidget))
        return spin->singleStep();
    return m_singleStep;
}

// Affects later rounding only; limits and a value already stored are not rounded again. Set the
// decimals before the range and the value.
void VnWidget::setDecimals(int decimals)
{
    m_decimals = decimals;
    if (auto* spin = boundAs<QDoubleSpinBox>(m_boundWidget))
        spin->setDecimals(decimals);
}

void VnWidget::setSingleStep(double step)
{
    m_singleStep = step;
    if (auto* spin = boundAs<QDoubleSpinBox>(m_boundWidget))
        spin->setSingleStep(step);
}

void VnWidget::setPlaceholderText(QString const& text)
{
    m_placeholderText = text;
    if (auto* edit = boundAs<QLineEdit>(m_boundWidget))
        edit->setPlaceholderText(text);
    else if (auto* plain = boundAs<QPlainTextEdit>(m_boundWidget))
        plain->setPlaceholderText(text);
}

QString VnWidget::placeholderText() const
{
    if (auto* edit = boundAs<QLineEdit>(m_boundWidget))
        return edit->placeholderText();
    if (auto* plain = boundAs<QPlainTextEdit>(m_boundWidget))
        return plain->placeholderText();
    return m_placeholderText;
}

void VnWidget::setWordWrap(bool wrap)
{
    m_wordWrap = wrap;
    if (auto* label = boundAs<QLabel>(m_boundWidget))
        label->setWordWrap(wrap);
}

void VnWidget::setValidator(QValidator const* validator)
{
    // Only an integer validator has its bounds recorded, and vnDumpForm writes them as "imin" and
    // "imax". The line edit accepts a validator of any kind.
    if (auto* intValidator = qobject_cast<QIntValidator const*>(validator)) {
        m_intRangeBottom = intValidator->bottom();
        m_intRangeTop = intValidator->top();
        m_intRangeSet = true;
    }
    if (auto* edit = boundAs<QLineEdit>(m_boundWidget))
        edit->setValidator(validator);
}

void VnWidget::setAccessibleName(QString const& name)
{
    m_accessibleName = name;
    if (m_boundWidget)
        m_boundWidget->setAccessibleName(name);
}

void VnWidget::setMaxLength(int length)
{
    m_maxLength = length;
    if (auto* edit = boundAs<QLineEdit>(m_boundWidget))
        edit->setMaxLength(length);
}

// Returns the previous blocking state, as QObject does, so a caller can restore it afterwards. An
// unbound node has no Qt signals to block and reports false.
bool VnWidget::blockSignals(bool block)
{
    return m_boundWidget ? m_boundWidget->blockSignals(block) : false;
}

// Nothing is stored by this or the size and focus calls below, so on an unbound node they have no
// effect.
void VnWidget::setStyleSheet(QString const& sheet)
{
    if (m_boundWidget)
        m_boundWidget->setStyleSheet(sheet);
}

void VnWidget::setFocus()
{
    if (m_boundWidget)
        m_boundWidget->setFocus(Qt::OtherFocusReason);
}

void VnWidget::setMinimumSize(int width, int height)
{
    if (m_boundWidget)
        m_boundWidget->setMinimumSize(width, height);
}

void VnWidget::setMinimumWidth(int width)
{
    if (m_boundWidget)
        m_boundWidget->setMinimumWidth(width);
}

void VnWidget::setMaximumSize(int width, int height)
{
    if (m_boundWidget)
        m_boundWidget->setMaximumSize(width, height);
}

void VnWidget::selectAll()
{
    if (auto* edit = boundAs<QLineEdit>(m_boundWidget))
        edit->selectAll();
}

// An unbound node has no measured size and answers zero by zero.
QSize VnWidget::sizeHint() const
{
    return m_boundWidget ? m_boundWidget->sizeHint() : QSize(0, 0);
}

QFont VnWidget::font() const
{
    return m_boundWidget ? m_boundWidget->font() : QFont();
}

// The page is kept in m_pages whether or not a stack is bound. The pointer must have been a
// QWidget* when it was converted to void*, since the cast back cannot adjust or check it.
void VnStackedWidget::addWidget(void* page)
{
    m_pages.append(page);
    if (auto* stack = boundAs<QStackedWidget>(boundWidget()))
        stack->addWidget(static_cast<QWidget*>(page));
    else if (currentIndex() < 0)
        VnWidget::setCurrentIndex(0);
}

void* VnStackedWidget::widget(int index) const
{
    if (auto* stack = boundAs<QStackedWidget>(boundWidget()))
        return stack->widget(index);
    // An index out of range gives null, as QStackedWidget::widget does.
    return m_pages.value(index, nullptr);
}

// Counts pages, because VnWidget::count falls back to the text items, which addWidget does not
// fill.
int VnStackedWidget::count() const
{
    if (auto* stack = boundAs<QStackedWidget>(boundWidget()))
        return stack->count();
    return int(m_pages.size());
}
