/*
 * Keeps the graph settings and the panel that shows them in step, in both directions.
 * linkToControls takes the widgets and connectControls wires them to the slots;
 * vnHandleWidgetChanged and vnHandleMenu lead to the same code for widgets without a bound Qt
 * widget. User edits are written into the settings and announced with changedByUser, while a
 * change of physical units just converts the shown numbers. updateControls goes the other way,
 * from settings to widgets. The physical size is stored in twips whatever unit is shown, and
 * numbers set by code go through graphPanelQuietly so they do not return as edits.
 */
#include "customquestions/MGraphSettings.h"

#include "dialogs/MDialogSettings.h"
#include "dialogs/form/VnWidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolTip>

#include <type_traits>

namespace {

// Twips divided by one of the two factors give the shown number. The centimetre factor is 1440 /
// 2.54, so 8640 twips show as 6 inches or 15.24 centimetres.
constexpr double graphPanelTwipsPerInch = 1440;
constexpr double graphPanelTwipsPerCentimetre = 566.9291338582677;
constexpr double graphPanelCentimetresPerInch = 2.54;
constexpr double graphPanelStep = 1.1;

// The window boxes hold whole numbers. The box itself drops a decimal point and takes the digits after it
// into the whole number (0.0002 would read 2): instead the number being typed is refused, the box goes
// back to the value it had before, and says why.
class GraphWholeNumberGuard : public QObject
{
public:
    // The box is the parent, so it deletes the guard along with itself and m_box stays valid while
    // the guard lives.
    explicit GraphWholeNumberGuard(QSpinBox* box)
        : QObject(box)
        , m_box(box)
    {
        box->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Entering or leaving the box ends the current edit, so the next key press takes a new
        // m_before.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            m_typing = false;
            m_refusing = false;
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool digit = text.size() == 1 && text.at(0).isDigit();
        // Enter finishes the number; the key itself still goes on to the box.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            m_typing = false;
            m_refusing = false;
            return false;
        }
        // The filter runs before the box handles the key, so this reads the value from before the
        // edit. With 8 in the box, typing 0.5 saves 8 at the 0, returns to 8 at the point and
        // swallows the 5.
        if (!m_typing) {
            m_typing = true;
            m_before = m_box->value();
        }
        if (m_refusing) {
            if (digit)
                return true; // the rest of the refused number
            // A key that is not a digit, such as Backspace, ends the refusal and is then treated
            // as usual.
            m_refusing = false;
        }
        // Point and comma are refused in every locale, along with the locale's own decimal sign.
        if (text == QLatin1String(".") || text == QLatin1String(",") || text == m_box->locale().decimalPoint()) {
            m_refusing = true;
            // Signals stay on here: digits typed before the point may already have been reported
            // through valueChanged, and going back reports the old value too, so the settings
            // follow the box.
            m_box->setValue(m_before);
            // With the whole text selected, the next digit the box accepts replaces the old number
            // instead of extending it.
            m_box->selectAll();
            QToolTip::showText(m_box->mapToGlobal(QPoint(0, m_box->height())),
                               QCoreApplication::translate("MGraphSettings", "Whole numbers only"), m_box);
            return true;
        }
        return false;
    }

private:
    QSpinBox* m_box;
    // The box's value at the first key press of an edit; it has meaning only while m_typing is
    // true.
    int m_before = 0;
    bool m_typing = false;
    // True from a refused decimal sign until a key that is not a digit or a change of focus.
    bool m_refusing = false;
};

struct MGraphSettingsPreset
{
    const char* text;
    // xUnitIndex is a position in the units combo, counted from 0, not the stored unit number,
    // which counts from 1. The y axis has no such field because applyLogicalPreset sets its combo
    // to 0 for every preset.
    int xMin, xMax, xUnitIndex, yMin, yMax;
};

// "±5", "±8", "±180°", "±360°", "±π", "±2π".
const MGraphSettingsPreset graphPanelPresets[] = {
    {"\u00b15", -5, 5, 0, -5, 5},
    {"\u00b18", -8, 8, 0, -8, 8},
    {"\u00b1180\u00b0", -180, 180, 1, -2, 2},
    {"\u00b1360\u00b0", -360, 360, 1, -2, 2},
    {"\u00b1\u03c0", -4, 4, 2, -2, 2},
    {"\u00b12\u03c0", -7, 7, 2, -2, 2},
};

// Sets a control's value with its signals held back, so no slot runs again.
template <typename Set>
void graphPanelQuietly(VnWidget* control, Set set)
{
    if (!control)
        return;
    // The earlier state is put back afterwards rather than plain false, so a control that was
    // already blocked stays blocked.
    const bool was = control->blockSignals(true);
    set(control);
    control->blockSignals(was);
}

// Stored units 1 to 3 become combo positions 0 to 2; anything else gives -1, which callers take as
// "leave the combo alone". storeLogicalSize does the reverse.
int graphPanelUnitsToIndex(int units)
{
    return units >= 1 && units <= 3 ? units - 1 : -1;
}

} // namespace

QStringList MGraphSettings::logicalPresetTexts()
{
    // The order is that of the table, and a text's position is the index that applyLogicalPreset
    // expects.
    QStringList texts;
    for (const MGraphSettingsPreset& preset : graphPanelPresets)
        texts << QString::fromUtf8(preset.text);
    return texts;
}

void MGraphSettings::linkToControls(const MGraphSettingsControls& links)
{
    // The set is taken whole or not at all: one null link leaves controls as it was and connects
    // nothing. That is why the other methods test a single pointer before using several. Link a
    // set of bound widgets once, since a repeated connect adds a second connection and the slots
    // would run twice.
    for (VnWidget* link : links.all()) {
        if (!link)
            return;
    }
    controls = links;
    connectControls();
}

void MGraphSettings::setDefaultPhysicalSize(double widthInches, double heightInches)
{
    // Kept in inches whatever unit the panel shows; resetPhysicalSize_clicked converts them.
    standardWidth = widthInches;
    standardHeight = heightInches;
}

void MGraphSettings::connectControls()
{
    // The width box stands for the whole form here. When it has no bound Qt widget there are no
    // signals to connect, so the preset texts are handed over as menu items and the choice arrives
    // through vnHandleMenu.
    if (!controls.physicalWidth->boundWidget()) {
        QList<VnMenuItem> items;
        for (const QString& text : logicalPresetTexts()) {
            VnMenuItem item;
            item.text = text;
            items << item;
        }
        controls.logicalSizePresets->m_menuItems = items;
        return;
    }
    // The second argument is a null pointer used just for its type. The cast gives null when the
    // bound widget is absent or of another class, and the helpers below then skip that control.
    const auto bound = [](VnWidget* link, auto* typed) {
        return qobject_cast<std::remove_pointer_t<decltype(typed)>*>(link->boundWidget());
    };
    const auto connectDouble = [&](VnWidget* link, void (MGraphSettings::*slot)(double)) {
        if (auto* box = bound(link, static_cast<QDoubleSpinBox*>(nullptr)))
            connect(box, &QDoubleSpinBox::valueChanged, this, slot);
    };
    const auto connectInt = [&](VnWidget* link, void (MGraphSettings::*slot)(int)) {
        if (auto* box = bound(link, static_cast<QSpinBox*>(nullptr))) {
            // Connected to the same value that the guard restores, so a refused decimal also
            // brings the stored bound back.
            connect(box, &QSpinBox::valueChanged, this, slot);
            new GraphWholeNumberGuard(box);
        }
    };
    const auto connectCombo = [&](VnWidget* link, void (MGraphSettings::*slot)(int)) {
        if (auto* combo = bound(link, static_cast<QComboBox*>(nullptr)))
            connect(combo, &QComboBox::currentIndexChanged, this, slot);
    };
    const auto connectButton = [&](VnWidget* link, void (MGraphSettings::*slot)()) {
        if (auto* button = bound(link, static_cast<QAbstractButton*>(nullptr)))
            connect(button, &QAbstractButton::clicked, this, slot);
    };
    // Uses clicked and not toggled: a QAbstractButton does not emit clicked on setChecked, so
    // ticking a box from code does not count as a user's change.
    const auto connectCheck = [&](VnWidget* link, void (MGraphSettings::*slot)(bool)) {
        if (auto* button = bound(link, static_cast<QAbstractButton*>(nullptr)))
            connect(button, &QAbstractButton::clicked, this, slot);
    };
    connectDouble(controls.physicalWidth, &MGraphSettings::physicalWidth_valueChanged);
    connectDouble(controls.physicalHeight, &MGraphSettings::physicalHeight_valueChanged);
    connectCombo(controls.physicalUnits, &MGraphSettings::physicalUnits_currentIndexChanged);
    connectButton(controls.bigger, &MGraphSettings::bigger_clicked);
    connectButton(controls.smaller, &MGraphSettings::smaller_clicked);
    connectButton(controls.resetPhysicalSize, &MGraphSettings::resetPhysicalSize_clicked);
    connectInt(controls.xMin, &MGraphSettings::xMin_valueChanged);
    connectInt(controls.xMax, &MGraphSettings::xMax_valueChanged);
    connectCombo(controls.xUnits, &MGraphSettings::xUnits_currentIndexChanged);
    connectInt(controls.yMin, &MGraphSettings::yMin_valueChanged);
    connectInt(controls.yMax, &MGraphSettings::yMax_valueChanged);
    connectCombo(controls.yUnits, &MGraphSettings::yUnits_currentIndexChanged);
    connectCheck(controls.labelAxes, &MGraphSettings::labelAxes_clicked);
    connectCheck(controls.labelScale, &MGraphSettings::labelScale_clicked);
    connectCheck(controls.drawGrid, &MGraphSettings::drawGrid_clicked);
    connectCheck(controls.fractionalGridlines, &MGraphSettings::fractionalGridlines_clicked);
    connectCheck(controls.squareAspectRatio, &MGraphSettings::squareAspectRatio_clicked);
    if (auto* button = bound(controls.logicalSizePresets, static_cast<QPushButton*>(nullptr))) {
        // The button is made the parent because setMenu does not take ownership of the menu.
        auto* menu = new QMenu(button);
        // Each action carries its table position as data, which LogicalPresetSize_clicked reads
        // back.
        int index = 0;
        for (const QString& text : logicalPresetTexts())
            menu->addAction(text)->setData(index++);
        button->setMenu(menu);
        connect(menu, &QMenu::triggered, this, &MGraphSettings::LogicalPresetSize_clicked);
    }
}

double MGraphSettings::getPhysicalSizeToTWIPSFactor() const
{
    // Without a units combo the shown numbers are taken as twips already.
    if (!controls.physicalUnits)
        return 1;
    return controls.physicalUnits->currentIndex() == 0 ? graphPanelTwipsPerInch
                                                       : graphPanelTwipsPerCentimetre;
}

void MGraphSettings::updateControls()
{
    if (!controls.physicalWidth)
        return;
    // Twips per shown unit, used as a divisor here and as a multiplier in storePhysicalSize.
    const double factor =
        controls.physicalUnits->currentIndex() == 1 ? graphPanelTwipsPerCentimetre : graphPanelTwipsPerInch;
    // Set quietly, so a number rounded for display is not written back over the exact twips.
    setDisplayedSize(width / factor, height / factor);
    const auto setValue = [](VnWidget* box, int value) {
        graphPanelQuietly(box, [value](VnWidget* control) { control->setValueF(value); });
    };
    setValue(controls.xMin, xMin);
    setValue(controls.xMax, xMax);
    setValue(controls.yMin, yMin);
    setValue(controls.yMax, yMax);
    const auto setUnits = [](VnWidget* combo, int units) {
        const int index = graphPanelUnitsToIndex(units);
        // An unknown stored unit leaves the combo at its present entry.
        if (index >= 0)
            graphPanelQuietly(combo, [index](VnWidget* control) { control->setCurrentIndex(index); });
    };
    setUnits(controls.xUnits, xAxisUnits);
    setUnits(controls.yUnits, yAxisUnits);
    controls.labelAxes->setChecked(labelAxes != 0);
    controls.labelScale->setChecked(labelScale != 0);
    controls.drawGrid->setChecked(drawGrid != 0);
    controls.squareAspectRatio->setChecked(squareAspectRatio != 0);
    // The setting has the opposite sense to the check box: wholeGridlinesOnly 0 means fractional
    // gridlines are ticked.
    controls.fractionalGridlines->setChecked(wholeGridlinesOnly == 0);
}

void MGraphSettings::setDisplayedSize(double widthShown, double heightShown)
{
    // The value slots do not run for these numbers, so a caller that means to change the settings
    // must call storePhysicalSize afterwards.
    graphPanelQuietly(controls.physicalWidth, [widthShown](VnWidget* box) { box->setValueF(widthShown); });
    graphPanelQuietly(controls.physicalHeight, [heightShown](VnWidget* box) { box->setValueF(heightShown); });
}

void MGraphSettings::scaleDisplayedSize(double factor)
{
    // Both boxes are read before either is written, and the controls must already be linked.
    setDisplayedSize(controls.physicalWidth->valueF() * factor, controls.physicalHeight->valueF() * factor);
}

void MGraphSettings::storePhysicalSize()
{
    if (!controls.physicalWidth)
        return;
    // The unit combo must already match the numbers in the boxes: 4 shown as inches is stored as
    // 5760 twips.
    const double factor = getPhysicalSizeToTWIPSFactor();
    width = controls.physicalWidth->valueF() * factor;
    height = controls.physicalHeight->valueF() * factor;
}

void MGraphSettings::storeLogicalSize()
{
    if (!controls.xMin)
        return;
    xMin = controls.xMin->value();
    xMax = controls.xMax->value();
    yMin = controls.yMin->value();
    yMax = controls.yMax->value();
    // Positions 0 to 2 are stored as units 1 to 3. With no entry selected the index is -1 and the
    // earlier unit is kept.
    const int xIndex = controls.xUnits->currentIndex();
    if (xIndex >= 0 && xIndex <= 2)
        xAxisUnits = xIndex + 1;
    const int yIndex = controls.yUnits->currentIndex();
    if (yIndex >= 0 && yIndex <= 2)
        yAxisUnits = yIndex + 1;
}

void MGraphSettings::applyLogicalPreset(int index)
{
    if (!controls.xMin)
        return;
    // Used when the index is outside the table: both axes from -8 to 8, with the first unit.
    MGraphSettingsPreset preset{"", -8, 8, 0, -8, 8};
    if (index >= 0 && index < int(std::size(graphPanelPresets)))
        preset = graphPanelPresets[index];
    const auto setValue = [](VnWidget* box, int value) {
        graphPanelQuietly(box, [value](VnWidget* control) { control->setValueF(value); });
    };
    // The controls are filled first and the settings then read from them in one go. Since the
    // slots are held back, listeners get one changedByUser for the complete preset and not one per
    // half-changed window. Index 4 gives x from -4 to 4 with xAxisUnits 3, and y from -2 to 2 with
    // yAxisUnits 1.
    setValue(controls.xMin, preset.xMin);
    setValue(controls.xMax, preset.xMax);
    setValue(controls.yMin, preset.yMin);
    setValue(controls.yMax, preset.yMax);
    graphPanelQuietly(controls.xUnits, [&](VnWidget* combo) { combo->setCurrentIndex(preset.xUnitIndex); });
    graphPanelQuietly(controls.yUnits, [](VnWidget* combo) { combo->setCurrentIndex(0); });
    storeLogicalSize();
    Q_EMIT changedByUser();
}

bool MGraphSettings::vnHandleWidgetChanged(VnWidget* widget)
{
    // Nothing can match before linkToControls has succeeded, so the change is reported as not
    // handled.
    if (!widget || !controls.physicalWidth)
        return false;
    if (widget == controls.physicalWidth)
        physicalWidth_valueChanged(widget->valueF());
    else if (widget == controls.physicalHeight)
        physicalHeight_valueChanged(widget->valueF());
    else if (widget == controls.physicalUnits)
        physicalUnits_currentIndexChanged(widget->currentIndex());
    else if (widget == controls.bigger)
        bigger_clicked();
    else if (widget == controls.smaller)
        smaller_clicked();
    else if (widget == controls.resetPhysicalSize)
        resetPhysicalSize_clicked();
    else if (widget == controls.xMin)
        xMin_valueChanged(widget->value());
    else if (widget == controls.xMax)
        xMax_valueChanged(widget->value());
    else if (widget == controls.xUnits)
        xUnits_currentIndexChanged(widget->currentIndex());
    else if (widget == controls.yMin)
        yMin_valueChanged(widget->value());
    else if (widget == controls.yMax)
        yMax_valueChanged(widget->value());
    else if (widget == controls.yUnits)
        yUnits_currentIndexChanged(widget->currentIndex());
    else if (widget == controls.labelAxes)
        labelAxes_clicked(widget->isChecked());
    else if (widget == controls.labelScale)
        labelScale_clicked(widget->isChecked());
    else if (widget == controls.drawGrid)
        drawGrid_clicked(widget->isChecked());
    else if (widget == controls.fractionalGridlines)
        fractionalGridlines_clicked(widget->isChecked());
    else if (widget == controls.squareAspectRatio)
        squareAspectRatio_clicked(widget->isChecked());
    else
        return widget == controls.logicalSizePresets;
    // True tells the caller that the widget belongs to this panel. The preset button also counts
    // as handled, though nothing is done for it above, because its choice comes through
    // vnHandleMenu.
    return true;
}

bool MGraphSettings::vnHandleMenu(VnWidget* widget, int index)
{
    if (!widget || widget != controls.logicalSizePresets)
        return false;
    // The index is the menu position, which equals the table position because connectControls adds
    // the items in table order.
    applyLogicalPreset(index);
    return true;
}

void MGraphSettings::physicalWidth_valueChanged(double value)
{
    // The value is in the shown unit; the product is in twips.
    width = value * getPhysicalSizeToTWIPSFactor();
    Q_EMIT changedByUser();
}

void MGraphSettings::physicalHeight_valueChanged(double value)
{
    height = value * getPhysicalSizeToTWIPSFactor();
    Q_EMIT changedByUser();
}

// The factor takes the shown numbers to be in the other unit, so this must run once per switch.
// Going to centimetres turns 6 into 15.24, which is the same 8640 twips, hence no store and no
// changedByUser.
void MGraphSettings::physicalUnits_currentIndexChanged(int index)
{
    // Only the shown numbers change; the stored twips stay.
    scaleDisplayedSize(index != 0 ? graphPanelCentimetresPerInch : 1 / graphPanelCentimetresPerInch);
}

void MGraphSettings::bigger_clicked()
{
    // The boxes are changed quietly, so the store has to follow. One signal then covers width and
    // height together.
    scaleDisplayedSize(graphPanelStep);
    storePhysicalSize();
    Q_EMIT changedByUser();
}

void MGraphSettings::smaller_clicked()
{
    // Dividing by the same step undoes one press of bigger, apart from rounding in the boxes: 4
    // goes to 4.4 and back to 4.
    scaleDisplayedSize(1 / graphPanelStep);
    storePhysicalSize();
    Q_EMIT changedByUser();
}

void MGraphSettings::resetPhysicalSize_clicked()
{
    // A standard width of 4 inches shows as 10.16 when centimetres are chosen and is stored as
    // 5760 twips either way.
    const double scale = controls.physicalUnits->currentIndex() == 1 ? graphPanelCentimetresPerInch : 1;
    setDisplayedSize(standardWidth * scale, standardHeight * scale);
    storePhysicalSize();
    Q_EMIT changedByUser();
}

void MGraphSettings::xMin_valueChanged(int value)
{
    xMin = value;
    Q_EMIT changedByUser();
}

void MGraphSettings::xMax_valueChanged(int value)
{
    xMax = value;
    Q_EMIT changedByUser();
}

void MGraphSettings::xUnits_currentIndexChanged(int)
{
    // The slot's index is not needed, as the combo is read again here together with the window's
    // four bounds.
    storeLogicalSize();
    Q_EMIT changedByUser();
}

void MGraphSettings::yMin_valueChanged(int value)
{
    yMin = value;
    Q_EMIT changedByUser();
}

void MGraphSettings::yMax_valueChanged(int value)
{
    yMax = value;
    Q_EMIT changedByUser();
}

void MGraphSettings::yUnits_currentIndexChanged(int)
{
    // As for the x axis, the unit is taken from the combo itself.
    storeLogicalSize();
    Q_EMIT changedByUser();
}

void MGraphSettings::labelAxes_clicked(bool on)
{
    labelAxes = on ? 1 : 0;
    Q_EMIT changedByUser();
}

void MGraphSettings::labelScale_clicked(bool on)
{
    labelScale = on ? 1 : 0;
    Q_EMIT changedByUser();
}

void MGraphSettings::drawGrid_clicked(bool on)
{
    drawGrid = on ? 1 : 0;
    Q_EMIT changedByUser();
}

void MGraphSettings::fractionalGridlines_clicked(bool on)
{
    // Inverted, to match the reading in updateControls.
    wholeGridlinesOnly = on ? 0 : 1;
    Q_EMIT changedByUser();
}

void MGraphSettings::squareAspectRatio_clicked(bool on)
{
    squareAspectRatio = on ? 1 : 0;
    Q_EMIT changedByUser();
}

void MGraphSettings::LogicalPresetSize_clicked(QAction* action)
{
    // Actions without data would give 0, the first preset, so the data set in connectControls is
    // needed.
    if (action)
        applyLogicalPreset(action->data().toInt());
}

void MGraphSettings::loadStoredSizeUnits(VnWidget* physicalUnits)
{
    // The key must stay the same as in storeSizeUnits, or a saved choice is not found again.
    vnLoadComboIndex(QSettings(), QStringLiteral("Defaults/MarginUnits"), physicalUnits, 0);
}

void MGraphSettings::storeSizeUnits(const VnWidget* physicalUnits)
{
    // Anything but entry 1 is saved as 0, including the -1 of a combo with no selection.
    if (physicalUnits)
        QSettings().setValue(QStringLiteral("Defaults/MarginUnits"),
                             physicalUnits->currentIndex() == 1 ? 1 : 0);
}
