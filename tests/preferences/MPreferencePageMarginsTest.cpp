/*
 * Exercises the margins page: the unit, the orientation, the paper size and the four margin boxes.
 * The record holds margins as whole twips, 1440 to the inch, while the boxes show rounded inches
 * or centimetres. What a box shows after rounding or clipping must not flow back into the record;
 * an edit, a turned page or a restore changes it. The chosen unit lives in the settings under
 * Defaults/MarginUnits and is separate from the record's m_units.
 */
#include "preferences/MPreferencePageMargins.h"

#include "document/MPreferences.h"

#include "dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtGui/QPageSize>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>

#include <array>

namespace {

// The default margins are 972, 576, 720 and 432 twips for left, top, right and bottom. Most
// expected numbers below are derived from them.
MPreferences marginsRecord()
{
    MPreferences preferences;
    preferences.init();
    return preferences;
}

QDoubleSpinBox* marginBox(QWidget* page, char const* name)
{
    auto* box = page->findChild<QDoubleSpinBox*>(QString::fromLatin1(name));
    EXPECT_NE(box, nullptr) << name;
    return box;
}

QComboBox* combo(QWidget* page, char const* name)
{
    auto* box = page->findChild<QComboBox*>(QString::fromLatin1(name));
    EXPECT_NE(box, nullptr) << name;
    return box;
}

// Left, top, right, bottom as the boxes show them.
std::array<double, 4> shown(QWidget* page)
{
    return {marginBox(page, "leftMargin")->value(), marginBox(page, "topMargin")->value(),
            marginBox(page, "rightMargin")->value(), marginBox(page, "bottomMargin")->value()};
}

// Takes the sides in the same order as shown(), but in twips.
void expectMargins(CRect const& margins, int left, int top, int right, int bottom)
{
    EXPECT_EQ(margins.left, left);
    EXPECT_EQ(margins.top, top);
    EXPECT_EQ(margins.right, right);
    EXPECT_EQ(margins.bottom, bottom);
}

} // namespace

TEST(MPreferencePageMarginsTest, ShowsAndTakesMarginsInEitherUnit)
{
    struct Row
    {
        char const* name;
        int units;
        std::array<double, 4> defaults;
        double typed;
        int twips;
    };
    // In inches 972 / 1440 gives 0.675, and 0.675 * 2.54 is 1.7145 cm, shown as 1.714. Typing goes
    // the other way: 1.25 inches * 1440 is 1800 twips, and 2.54 cm is one inch, so 1440.
    const Row rows[] = {
        {"inches", 0, {0.675, 0.4, 0.5, 0.3}, 1.25, 1800},
        {"centimetres", 1, {1.714, 1.016, 1.27, 0.762}, 2.54, 1440},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        useEmptyTemporarySettings();
        // Must be stored before the page is built, because the page opens in the unit it finds in
        // the settings.
        QSettings().setValue(QStringLiteral("Defaults/MarginUnits"), row.units);
        MPreferences preferences = marginsRecord();
        MPreferencePageMargins page(&preferences, nullptr);
        const std::array<double, 4> values = shown(&page);
        for (int i = 0; i < 4; ++i)
            EXPECT_DOUBLE_EQ(values[i], row.defaults[i]) << i;
        // Showing never writes back: the rounded centimetres would turn 972 into 971.
        expectMargins(preferences.m_defaultMargins, 972, 576, 720, 432);
        marginBox(&page, "leftMargin")->setValue(row.typed);
        EXPECT_EQ(preferences.m_defaultMargins.left, row.twips);
    }
}

TEST(MPreferencePageMarginsTest, TurningThePageTurnsTheRecordExactly)
{
    // Centimetres are the hard case: turning the rounded values from the boxes would lose a twip,
    // so the page has to turn the record's own numbers.
    for (int units : {0, 1}) {
        SCOPED_TRACE(units);
        useEmptyTemporarySettings();
        QSettings().setValue(QStringLiteral("Defaults/MarginUnits"), units);
        MPreferences preferences = marginsRecord();
        MPreferencePageMargins page(&preferences, nullptr);
        combo(&page, "pageOrientation")->setCurrentIndex(1);
        EXPECT_EQ(preferences.m_defaultPageOrientation, 1);
        // The margins move round clockwise with the sheet: the old bottom 432 becomes the left,
        // the old left 972 the top, the old top 576 the right and the old right 720 the bottom.
        expectMargins(preferences.m_defaultMargins, 432, 972, 576, 720);
        if (units == 0) {
            const std::array<double, 4> expected{0.3, 0.675, 0.4, 0.5};
            const std::array<double, 4> values = shown(&page);
            for (int i = 0; i < 4; ++i)
                EXPECT_DOUBLE_EQ(values[i], expected[i]) << i;
        }
        // Turning back moves them the opposite way and has to give the first four numbers again,
        // with no drift.
        combo(&page, "pageOrientation")->setCurrentIndex(0);
        EXPECT_EQ(preferences.m_defaultPageOrientation, 0);
        expectMargins(preferences.m_defaultMargins, 972, 576, 720, 432);
    }

    // A nine-inch bottom margin turns into a nine-inch left one, shown at the box's maximum.
    useEmptyTemporarySettings();
    MPreferences preferences = marginsRecord();
    preferences.m_defaultMargins.bottom = 12960;
    MPreferencePageMargins page(&preferences, nullptr);
    combo(&page, "pageOrientation")->setCurrentIndex(1);
    // The box stops at 8.0 inches, which would be 11520 twips, yet the record keeps the full
    // 12960.
    EXPECT_EQ(preferences.m_defaultMargins.left, 12960);
    EXPECT_DOUBLE_EQ(marginBox(&page, "leftMargin")->value(), 8.0);
}

TEST(MPreferencePageMarginsTest, AMarginAboveTheMaximumShowsClippedAndIsKept)
{
    useEmptyTemporarySettings();
    MPreferences preferences = marginsRecord();
    preferences.m_defaultMargins.left = 12960;
    MPreferencePageMargins page(&preferences, nullptr);
    EXPECT_DOUBLE_EQ(marginBox(&page, "leftMargin")->value(), 8.0);
    EXPECT_EQ(preferences.m_defaultMargins.left, 12960);

    // Nine inches are 22.86 cm, above the centimetres' maximum of 20; switching units writes nothing.
    combo(&page, "unitsCombo")->setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(marginBox(&page, "leftMargin")->value(), 20.0);
    // The limits differ by side: in centimetres the left box ends at 20 and the top box at 25.
    EXPECT_DOUBLE_EQ(marginBox(&page, "topMargin")->maximum(), 25.0);
    combo(&page, "unitsCombo")->setCurrentIndex(0);
    EXPECT_EQ(preferences.m_defaultMargins.left, 12960);

    // 5102 twips are 3.54306 inches, shown as 3.543, or 8.99936 cm, shown as 8.999. Writing either
    // back and cutting off the fraction would give 5101. The value is set behind the open page,
    // which picks it up from the record when the unit changes.
    preferences.m_defaultMargins.left = 5102;
    combo(&page, "unitsCombo")->setCurrentIndex(1);
    combo(&page, "unitsCombo")->setCurrentIndex(0);
    EXPECT_DOUBLE_EQ(marginBox(&page, "leftMargin")->value(), 3.543);
    EXPECT_EQ(preferences.m_defaultMargins.left, 5102);
}

TEST(MPreferencePageMarginsTest, PaperSizesAreQtIdsAndSurviveTheStore)
{
    useEmptyTemporarySettings();
    MPreferences preferences = marginsRecord();
    {
        MPreferencePageMargins page(&preferences, nullptr);
        EXPECT_EQ(combo(&page, "paperSize")->currentIndex(), 0);
        combo(&page, "paperSize")->setCurrentText(QStringLiteral("A4 (210mm - 297mm)"));
        // The record holds Qt's page size id and not the row of the combo box.
        EXPECT_EQ(preferences.m_defaultPageSize, QPageSize::A4);
        combo(&page, "paperSize")->setCurrentIndex(2);
        EXPECT_EQ(preferences.m_defaultPageSize, QPageSize::Legal);
        // Row 1 is A4 again, so that is the size the record carries into the store.
        combo(&page, "paperSize")->setCurrentIndex(1);
    }
    QSettings settings;
    preferences.store(settings);
    // The store holds 1003 for A4, and load() has to turn that number back into the Qt id.
    EXPECT_EQ(settings.value(QStringLiteral("Defaults/DefaultPageSize2")).toInt(), 1003);
    MPreferences loaded;
    loaded.load(settings);
    EXPECT_EQ(loaded.m_defaultPageSize, QPageSize::A4);
    MPreferencePageMargins page(&loaded, nullptr);
    EXPECT_EQ(combo(&page, "paperSize")->currentIndex(), 1);
}

TEST(MPreferencePageMarginsTest, TheUnitOutlivesTheDialogAndRestoreDefaultsKeepsIt)
{
    useEmptyTemporarySettings();
    MPreferences preferences = marginsRecord();
    // Set to a value other than its default of 0, to show that neither the margin unit nor this
    // page's restore touches it.
    preferences.m_units = 1;
    {
        MPreferencePageMargins page(&preferences, nullptr);
        // From here each kind of control is moved off its default, so the restore has something to
        // undo for all but the unit.
        combo(&page, "unitsCombo")->setCurrentIndex(1);
        combo(&page, "pageOrientation")->setCurrentIndex(1);
        combo(&page, "paperSize")->setCurrentIndex(2);
        marginBox(&page, "topMargin")->setValue(5);
        page.restoreDefaults();
        EXPECT_EQ(combo(&page, "unitsCombo")->currentIndex(), 1);
        EXPECT_EQ(combo(&page, "pageOrientation")->currentIndex(), 0);
        EXPECT_EQ(combo(&page, "paperSize")->currentIndex(), 0);
        saveDialogPicture(&page, QStringLiteral("MPreferencePageMargins"));
    }
    // The restore ran while the boxes showed centimetres, yet the twips are exact, so they did not
    // pass through the rounded display.
    expectMargins(preferences.m_defaultMargins, 972, 576, 720, 432);
    EXPECT_EQ(preferences.m_defaultPageSize, QPageSize::Letter);
    EXPECT_EQ(preferences.m_defaultPageOrientation, 0);
    EXPECT_EQ(preferences.m_units, 1);
    EXPECT_EQ(QSettings().value(QStringLiteral("Defaults/MarginUnits")).toInt(), 1);

    // A unit an altered store cannot mean reads as inches.
    QSettings().setValue(QStringLiteral("Defaults/MarginUnits"), 7);
    MPreferencePageMargins page(&preferences, nullptr);
    EXPECT_EQ(combo(&page, "unitsCombo")->currentIndex(), 0);
}
