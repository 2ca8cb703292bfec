/*
 * Checks a page with two groups of radio buttons, one for m_units and one for
 * m_variablePreference. The record may hold numbers for which there is no button, and the page
 * still has to select one without correcting the record. Clicks, node notifications and a restore
 * are what write to it.
 */
#include "preferences/MPreferencePageProblems.h"

#include "dialogs/form/VnForm.h"
#include "dialogs/form/VnFormRegistry.h"
#include "dialogs/form/VnWidget.h"
#include "document/MPreferences.h"

#include "dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QRadioButton>

namespace {

QRadioButton* problemsRadio(QWidget* page, char const* name)
{
    auto* button = page->findChild<QRadioButton*>(QString::fromLatin1(name));
    EXPECT_NE(button, nullptr) << name;
    return button;
}

} // namespace

TEST(MPreferencePageProblemsTest, ShowsEveryStoredValueAndStoresClicks)
{
    useEmptyTemporarySettings();
    struct Row
    {
        int units;
        int variables;
        char const* unitsButton;
        char const* variablesButton;
    };
    // Units 0 and 1 have their own buttons and any other number tried here, 2, 7 or -1, selects
    // Imperial. For the variables 0 selects the default button, while 1, 3 and -4 select the other
    // one.
    const Row rows[] = {
        {0, 0, "radioButtonUnitsEither", "radioButtonDefaultVar"},
        {1, 1, "radioButtonUnitsMetric", "radioButtonPreferX"},
        {2, 0, "radioButtonUnitsImperial", "radioButtonDefaultVar"},
        {7, 3, "radioButtonUnitsImperial", "radioButtonPreferX"},
        {-1, -4, "radioButtonUnitsImperial", "radioButtonPreferX"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.units << " " << row.variables);
        MPreferences preferences;
        preferences.init();
        preferences.m_units = row.units;
        preferences.m_variablePreference = row.variables;
        MPreferencePageProblems page(&preferences, nullptr);
        EXPECT_TRUE(problemsRadio(&page, row.unitsButton)->isChecked());
        EXPECT_TRUE(problemsRadio(&page, row.variablesButton)->isChecked());
        // Showing writes nothing back.
        EXPECT_EQ(preferences.m_units, row.units);
        // With the row {7, 3} the record must still hold 7 and 3, although the selected buttons
        // would store 2 and 1.
        EXPECT_EQ(preferences.m_variablePreference, row.variables);
    }

    MPreferences preferences;
    preferences.init();
    preferences.m_numChoices = 3;
    MPreferencePageProblems page(&preferences, nullptr);
    problemsRadio(&page, "radioButtonUnitsMetric")->click();
    // A second click on a selected radio button leaves it selected, so the stored unit has to stay
    // 1 and not flip back.
    problemsRadio(&page, "radioButtonUnitsMetric")->click();
    problemsRadio(&page, "radioButtonPreferX")->click();
    EXPECT_EQ(preferences.m_units, 1);
    EXPECT_EQ(preferences.m_variablePreference, 1);
    EXPECT_FALSE(problemsRadio(&page, "radioButtonUnitsEither")->isChecked());
    page.restoreDefaults();
    EXPECT_EQ(preferences.m_units, 0);
    EXPECT_EQ(preferences.m_variablePreference, 0);
    EXPECT_TRUE(problemsRadio(&page, "radioButtonUnitsEither")->isChecked());
    EXPECT_TRUE(problemsRadio(&page, "radioButtonDefaultVar")->isChecked());
    EXPECT_EQ(preferences.m_numChoices, 3);
    saveDialogPicture(&page, QStringLiteral("MPreferencePageProblems"));
}

TEST(MPreferencePageProblemsTest, NodeNotificationsStoreWhatClicksStore)
{
    useEmptyTemporarySettings();
    MPreferences preferences;
    preferences.init();
    vn_setUiMode(VnUiDescriptionOnly);
    {
        MPreferencePageProblems page(&preferences, nullptr);
        VnForm* form = vn_formFor(&page);
        ASSERT_NE(form, nullptr);
        // The test does not check the node first: the value 2 follows from which button is
        // reported. The second argument differs between this call and the next, and both are
        // stored.
        page.vnWidgetChanged(form->root()->findByName(QStringLiteral("radioButtonUnitsImperial")), true);
        page.vnWidgetChanged(form->root()->findByName(QStringLiteral("radioButtonPreferX")), false);
        // A group box and a null pointer stand for no choice. Both calls must return quietly and
        // leave the 2 and the 1 from the calls above in place.
        page.vnWidgetChanged(form->root()->findByName(QStringLiteral("groupBoxUnits")), true);
        page.vnWidgetChanged(nullptr, true);
    }
    vn_setUiMode(VnUiQtWidgets);
    EXPECT_EQ(preferences.m_units, 2);
    EXPECT_EQ(preferences.m_variablePreference, 1);
}
