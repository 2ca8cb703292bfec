/*
 * Checks how graph settings and their panel of controls keep each other up to date. Form nodes are
 * created and handed over as a set of links, after which updateControls writes the settings into
 * the panel and handlers bring user changes back. With unbound nodes the tests call those handlers
 * themselves; with nodes bound to Qt widgets the widgets' own signals do it. Binding therefore
 * comes before linkToControls, and linking before updateControls.
 */
#include "customquestions/MGraphSettings.h"
#include "dialogs/form/VnWidget.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtCore/QCoreApplication>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The eighteen controls as unbound form nodes, with the ranges of the utility's panel.
class GraphPanel
{
public:
    GraphPanel()
    {
        // Creates a node, keeps it in m_nodes and hands out a plain pointer. The nodes sit behind
        // unique_ptr, so the pointers in links stay valid while the vector grows.
        auto make = [this](VnWidget::Kind kind, const char* name) {
            m_nodes.push_back(std::make_unique<VnWidget>(kind, QString::fromLatin1(name)));
            return m_nodes.back().get();
        };
        // The list holds addresses of the link members, so one loop body can create a node and
        // store it in either of them.
        for (VnWidget** size : {&links.physicalWidth, &links.physicalHeight}) {
            *size = make(VnWidget::DoubleSpinBox, "size");
            (*size)->setDecimals(2);
            (*size)->setRangeF(0.2, 90);
        }
        links.physicalUnits = make(VnWidget::ComboBox, "physicalUnits");
        links.physicalUnits->addItem("inches");
        links.physicalUnits->addItem("cm");
        links.bigger = make(VnWidget::ToolButton, "bigger");
        links.smaller = make(VnWidget::ToolButton, "smaller");
        links.resetPhysicalSize = make(VnWidget::ToolButton, "resetPhysicalSize");
        for (VnWidget** box : {&links.xMin, &links.xMax, &links.yMin, &links.yMax}) {
            *box = make(VnWidget::SpinBox, "window");
            (*box)->setMinimum(-100000);
            (*box)->setMaximum(100000);
        }
        for (VnWidget** combo : {&links.xUnits, &links.yUnits}) {
            *combo = make(VnWidget::ComboBox, "units");
            // The order matters: the settings count units from 1 and the box from 0, so Degrees is
            // index 1 here and 2 in xAxisUnits.
            for (const char* item : {"Decimal", "Degrees", "Radians"})
                (*combo)->addItem(item);
        }
        links.logicalSizePresets = make(VnWidget::PushButton, "logicalSizePresets");
        for (VnWidget** check : {&links.labelAxes, &links.labelScale, &links.drawGrid,
                                 &links.fractionalGridlines, &links.squareAspectRatio})
            *check = make(VnWidget::CheckBox, "option");
    }

    MGraphSettingsControls links;

private:
    // Owns the nodes that links points to, so the panel must outlive the settings linked to it.
    // The tests declare it first for that reason.
    std::vector<std::unique_ptr<VnWidget>> m_nodes;
};

} // namespace

TEST(MGraphSettingsPanelTest, SizeUnitsAndSteps)
{
    GraphPanel panel;
    MGraphSettings settings;
    settings.linkToControls(panel.links);
    // Sets only the size that the reset button returns to. The width stays at 2880 twips, which
    // the box shows as 2 inches.
    settings.setDefaultPhysicalSize(4, 4);
    settings.updateControls();
    int changes = 0;
    QObject::connect(&settings, &MGraphSettings::changedByUser, [&changes] { ++changes; });
    EXPECT_DOUBLE_EQ(panel.links.physicalWidth->valueF(), 2);
    EXPECT_TRUE(panel.links.fractionalGridlines->isChecked());
    EXPECT_EQ(panel.links.logicalSizePresets->m_menuItems.size(), 6);

    panel.links.physicalUnits->setCurrentIndex(1);
    // The node has no widget to send a signal, so the change is reported by hand. Switching to
    // centimetres rewrites the box as 2 * 2.54 = 5.08 but leaves the twips alone, and does not
    // count as a change by the user.
    EXPECT_TRUE(settings.vnHandleWidgetChanged(panel.links.physicalUnits));
    EXPECT_DOUBLE_EQ(panel.links.physicalWidth->valueF(), 5.08);
    EXPECT_EQ(settings.width, 2880);
    EXPECT_EQ(changes, 0);

    panel.links.physicalUnits->setCurrentIndex(0);
    settings.vnHandleWidgetChanged(panel.links.physicalUnits);
    // One step takes 2 inches to 2.2, and 2.2 * 1440 = 3168. Width and height grow together but
    // are announced by a single signal.
    EXPECT_TRUE(settings.vnHandleWidgetChanged(panel.links.bigger));
    EXPECT_DOUBLE_EQ(panel.links.physicalWidth->valueF(), 2.2);
    EXPECT_NEAR(settings.width, 3168, 1e-9);
    EXPECT_NEAR(settings.height, 3168, 1e-9);
    EXPECT_EQ(changes, 1);

    settings.vnHandleWidgetChanged(panel.links.resetPhysicalSize);
    EXPECT_EQ(settings.width, 4 * 1440);

    // A control that is not part of the panel is reported as not handled, which leaves it free for
    // another handler.
    VnWidget stranger(VnWidget::CheckBox, "stranger");
    EXPECT_FALSE(settings.vnHandleWidgetChanged(&stranger));
    EXPECT_FALSE(settings.vnHandleMenu(&stranger, 0));
}

TEST(MGraphSettingsPanelTest, PresetsAndOptions)
{
    GraphPanel panel;
    MGraphSettings settings;
    settings.linkToControls(panel.links);
    settings.updateControls();

    // Entry 2 sets the window and the units together: x runs over 180 degrees either way in unit
    // 2, while y stays decimal with unit 1.
    EXPECT_TRUE(settings.vnHandleMenu(panel.links.logicalSizePresets, 2));
    EXPECT_EQ(settings.xMin, -180);
    EXPECT_EQ(settings.xMax, 180);
    EXPECT_EQ(settings.xAxisUnits, 2);
    EXPECT_EQ(settings.yMin, -2);
    EXPECT_EQ(settings.yMax, 2);
    EXPECT_EQ(settings.yAxisUnits, 1);
    EXPECT_EQ(panel.links.logicalSizePresets->m_menuItems[2].text, QString::fromUtf8("\u00b1180\u00b0"));

    // An unknown preset number gives the default window of 8 with decimal units instead of keeping
    // the degrees set above.
    settings.applyLogicalPreset(99);
    EXPECT_EQ(settings.xMax, 8);
    EXPECT_EQ(settings.xAxisUnits, 1);

    // The box and the setting are opposites: clearing fractional gridlines sets wholeGridlinesOnly
    // to 1.
    panel.links.fractionalGridlines->setChecked(false);
    settings.vnHandleWidgetChanged(panel.links.fractionalGridlines);
    EXPECT_EQ(settings.wholeGridlinesOnly, 1);

    // A record loaded by assignment keeps the panel linked.
    MGraphSettings loaded;
    loaded.xMin = -3;
    // Assignment brings in the values but leaves the links of the target alone. The loaded record
    // has whole gridlines off, so the box cleared above is ticked again.
    settings = loaded;
    settings.updateControls();
    EXPECT_EQ(panel.links.xMin->value(), -3);
    EXPECT_TRUE(panel.links.fractionalGridlines->isChecked());

    // A panel with a missing control is not linked.
    MGraphSettings partial;
    MGraphSettingsControls missing = panel.links;
    missing.drawGrid = nullptr;
    partial.linkToControls(missing);
    // Linking is all or nothing: xMin was supplied, yet it stays null because drawGrid was
    // missing.
    EXPECT_EQ(partial.controls.xMin, nullptr);
}

TEST(MGraphSettingsPanelTest, QtWidgetsDriveTheSettings)
{
    GraphPanel panel;
    QDoubleSpinBox width;
    width.setRange(0.2, 90);
    QSpinBox xMin;
    xMin.setRange(-100000, 0);
    QComboBox xUnits;
    xUnits.addItems({"Decimal", "Degrees", "Radians"});
    QPushButton presets;
    QCheckBox grid;
    // Just these five nodes get real widgets; the others stay unbound and still count as present
    // when linking.
    panel.links.physicalWidth->bind(&width);
    panel.links.xMin->bind(&xMin);
    panel.links.xUnits->bind(&xUnits);
    panel.links.logicalSizePresets->bind(&presets);
    panel.links.drawGrid->bind(&grid);
    MGraphSettings settings;
    settings.linkToControls(panel.links);
    settings.updateControls();
    EXPECT_DOUBLE_EQ(width.value(), 2);
    EXPECT_EQ(xMin.value(), -8);

    // No handler is called from here on. The widget's own signal has to carry the value into the
    // settings, 3 * 1440 = 4320 twips.
    width.setValue(3);
    EXPECT_EQ(settings.width, 3 * 1440);
    xMin.setValue(-5);
    EXPECT_EQ(settings.xMin, -5);
    // The grid is on by default, so one click turns it off.
    grid.click();
    EXPECT_EQ(settings.drawGrid, 0);
    ASSERT_NE(presets.menu(), nullptr);
    ASSERT_EQ(presets.menu()->actions().size(), 6);
    // Entry 4 selects unit 3, which is index 2 in the box because the box counts from 0.
    presets.menu()->actions().at(4)->trigger();
    EXPECT_EQ(settings.xMin, -4);
    EXPECT_EQ(settings.xAxisUnits, 3);
    EXPECT_EQ(xUnits.currentIndex(), 2);
}

TEST(MGraphSettingsPanelTest, AWindowBoxRefusesANumberItCannotShow)
{
    GraphPanel panel;
    // The panel wires its Qt widgets once the size box is one.
    QDoubleSpinBox width;
    width.setRange(0.2, 90);
    panel.links.physicalWidth->bind(&width);
    QSpinBox yMax;
    yMax.setRange(0, 100000);
    panel.links.yMax->bind(&yMax);
    MGraphSettings settings;
    settings.linkToControls(panel.links);
    settings.updateControls();
    // Sends the text one key at a time and then Return, so that the box judges each key as it
    // would for a user. For the point and the comma the Qt key code equals the character code.
    const auto type = [&yMax](const char* keys) {
        for (const char* key = keys; *key; ++key) {
            const QString text = QString(QLatin1Char(*key));
            const int code = *key >= '0' && *key <= '9' ? Qt::Key_0 + (*key - '0') : text.at(0).unicode();
            QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
            QCoreApplication::sendEvent(&yMax, &press);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&yMax, &enter);
    };
    const struct
    {
        const char* typed;
        // The rows build on each other: a refused entry keeps the number before it, first the
        // default 8 and later 12. A box that merely dropped the mark would turn 0.0002 into 2 and
        // 3.7 into 37.
        int value;
    } rows[] = {{"0.0002", 8}, {"0,5", 8}, {"12", 12}, {"3.7", 12}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        // Selects the old number so that the typed keys replace it instead of being added to it.
        yMax.selectAll();
        type(row.typed);
        EXPECT_EQ(yMax.value(), row.value);
        EXPECT_EQ(settings.yMax, row.value);
    }
}
