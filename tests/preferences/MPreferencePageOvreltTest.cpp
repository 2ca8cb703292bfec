/*
 * Checks a page with two check boxes, each tied to an integer switch in the record. A stored value
 * counts as on when it is not zero, and a click writes plain 1 or 0. The second test reports the
 * same kind of change through form nodes, with no Qt check boxes involved.
 */
#include "preferences/MPreferencePageOvrelt.h"

#include "dialogs/form/VnForm.h"
#include "dialogs/form/VnFormRegistry.h"
#include "dialogs/form/VnWidget.h"
#include "document/MPreferences.h"

#include "dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>

TEST(MPreferencePageOvreltTest, AnyNonZeroSwitchShowsOnAndClicksStoreOneOrZero)
{
    useEmptyTemporarySettings();
    MPreferences preferences;
    preferences.init();
    // Five tells a test for non-zero apart from a comparison with 1. It must also still be 5 once
    // the page is open, since showing a value does not tidy it.
    preferences.m_ovreltRememberEmail = 5;
    preferences.m_ovreltAutoSignOut = 0;
    preferences.m_numChoices = 3;
    MPreferencePageOvrelt page(&preferences, nullptr);
    auto* remember = page.findChild<QCheckBox*>(QStringLiteral("rememberEmail"));
    auto* signOut = page.findChild<QCheckBox*>(QStringLiteral("autoSignOut"));
    ASSERT_TRUE(remember && signOut);
    EXPECT_TRUE(remember->isChecked());
    EXPECT_FALSE(signOut->isChecked());
    EXPECT_EQ(preferences.m_ovreltRememberEmail, 5);

    remember->click();
    EXPECT_EQ(preferences.m_ovreltRememberEmail, 0);
    remember->click();
    EXPECT_EQ(preferences.m_ovreltRememberEmail, 1);
    signOut->click();
    EXPECT_EQ(preferences.m_ovreltAutoSignOut, 1);
    // Leaves the switches at 0 and 1, the reverse of their defaults, so the restore has to change
    // both.
    remember->click();

    page.restoreDefaults();
    EXPECT_EQ(preferences.m_ovreltRememberEmail, 1);
    EXPECT_EQ(preferences.m_ovreltAutoSignOut, 0);
    EXPECT_TRUE(remember->isChecked());
    EXPECT_FALSE(signOut->isChecked());
    EXPECT_EQ(preferences.m_numChoices, 3);
    saveDialogPicture(&page, QStringLiteral("MPreferencePageOvrelt"));
}

TEST(MPreferencePageOvreltTest, NodeNotificationsStoreTheNodesState)
{
    useEmptyTemporarySettings();
    MPreferences preferences;
    preferences.init();
    // Set before the page is built and put back after it is gone, as the mode is shared by the
    // whole program.
    vn_setUiMode(VnUiDescriptionOnly);
    {
        MPreferencePageOvrelt page(&preferences, nullptr);
        VnForm* form = vn_formFor(&page);
        ASSERT_NE(form, nullptr);
        VnWidget* signOut = form->root()->findByName(QStringLiteral("autoSignOut"));
        VnWidget* remember = form->root()->findByName(QStringLiteral("rememberEmail"));
        ASSERT_TRUE(signOut && remember);
        EXPECT_TRUE(remember->isChecked());
        signOut->setChecked(true);
        // The page stores the state the node has at this moment, so the node is changed before the
        // page is told.
        page.vnWidgetChanged(signOut, false);
        remember->setChecked(false);
        page.vnWidgetChanged(remember, true);
    }
    vn_setUiMode(VnUiQtWidgets);
    EXPECT_EQ(preferences.m_ovreltAutoSignOut, 1);
    EXPECT_EQ(preferences.m_ovreltRememberEmail, 0);
}
