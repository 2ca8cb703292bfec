/*
 * Checks the page that picks notation styles with radio buttons. Three style numbers in the
 * MPreferences record each belong to one group of buttons: building the page checks the button for
 * each number, and a click writes the number back. Further tests cover the button pictures, which
 * follow the colour scheme, and the description-only mode, where form nodes stand in for Qt
 * widgets. The colour scheme and the UI mode are shared by the whole process, so the tests that
 * change them set them back at the end.
 */
#include "preferences/MPreferencePageFunctions.h"

#include "dialogs/form/VnForm.h"
#include "dialogs/form/VnFormRegistry.h"
#include "dialogs/form/VnWidget.h"
#include "document/MPreferences.h"
#include "document/shell/MColorSchemeService.h"

#include "dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QRadioButton>

#include <algorithm>

namespace {

QRadioButton* radio(QWidget* page, char const* name)
{
    return page->findChild<QRadioButton*>(QString::fromLatin1(name));
}

// The names form three groups. "floor", "bracket" and "hollow" store 3, 1 and 2 in
// m_greatIntStyle; "combSubscript" and "combFunction" store 0 and 1 in m_combinatoricsStyle;
// "vectBold" and "vectArrow" store 0 and 1 in m_vectorNotationStyle.
char const* const kFunctionsRadios[] = {"floor",        "bracket",  "hollow",   "combSubscript",
                                        "combFunction", "vectBold", "vectArrow"};

} // namespace

// Numbers without a button of their own still check one. In the first group 0 and 5 both show
// "hollow"; in the two-button groups 2, -1 and 9 show the second button, as 1 does.
TEST(MPreferencePageFunctionsTest, EachStoredValueChecksItsButton)
{
    useEmptyTemporarySettings();
    struct Row
    {
        char const* name;
        int greatInt;
        int combinatorics;
        int vector;
        // One name from each group, in the order of the three numbers before it.
        char const* checked[3];
    };
    const Row rows[] = {
        {"defaults", 3, 0, 0, {"floor", "combSubscript", "vectBold"}},
        {"square brackets", 1, 1, 1, {"bracket", "combFunction", "vectArrow"}},
        {"hollow", 2, 0, 0, {"hollow", "combSubscript", "vectBold"}},
        {"out of range below", 0, 2, 2, {"hollow", "combFunction", "vectArrow"}},
        {"out of range above", 5, -1, 9, {"hollow", "combFunction", "vectArrow"}},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        MPreferences preferences;
        preferences.init();
        preferences.m_greatIntStyle = row.greatInt;
        preferences.m_combinatoricsStyle = row.combinatorics;
        preferences.m_vectorNotationStyle = row.vector;
        MPreferencePageFunctions page(&preferences, nullptr);
        for (char const* name : row.checked)
            EXPECT_TRUE(radio(&page, name)->isChecked()) << name;
        // Showing the record writes nothing.
        EXPECT_EQ(preferences.m_greatIntStyle, row.greatInt);
    }
}

TEST(MPreferencePageFunctionsTest, ClicksStoreAndRestoreDefaultsTouchesOnlyTheNotation)
{
    useEmptyTemporarySettings();
    MPreferences preferences;
    preferences.init();
    // A field this page does not own, given a recognisable value so that the test can show
    // restoreDefaults() leaves it alone.
    preferences.m_units = 7;
    MPreferencePageFunctions page(&preferences, nullptr);
    radio(&page, "bracket")->click();
    EXPECT_EQ(preferences.m_greatIntStyle, 1);
    radio(&page, "hollow")->click();
    EXPECT_EQ(preferences.m_greatIntStyle, 2);
    radio(&page, "combFunction")->click();
    EXPECT_EQ(preferences.m_combinatoricsStyle, 1);
    radio(&page, "vectArrow")->click();
    EXPECT_EQ(preferences.m_vectorNotationStyle, 1);
    // "floor" was checked by default. Buttons in a group exclude each other, so the clicks on its
    // neighbours must have cleared it.
    EXPECT_FALSE(radio(&page, "floor")->isChecked());

    page.restoreDefaults();
    EXPECT_EQ(preferences.m_greatIntStyle, 3);
    EXPECT_EQ(preferences.m_combinatoricsStyle, 0);
    EXPECT_EQ(preferences.m_vectorNotationStyle, 0);
    for (char const* name : {"floor", "combSubscript", "vectBold"})
        EXPECT_TRUE(radio(&page, name)->isChecked()) << name;
    EXPECT_EQ(preferences.m_units, 7);
}

TEST(MPreferencePageFunctionsTest, ADarkSchemeSwapsAllSevenPictures)
{
    useEmptyTemporarySettings();
    MPreferences preferences;
    preferences.init();
    MColorSchemeService& schemes = MColorSchemeService::instance();
    // The light scheme is applied before the page is built, so the first measurements do not
    // depend on the system's own scheme.
    schemes.applyPreference(1);
    MPreferencePageFunctions page(&preferences, nullptr);
    for (char const* name : kFunctionsRadios) {
        QRadioButton* button = radio(&page, name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->icon().isNull()) << name;
    }
    // Strokes are black in the light pictures and white in the dark ones.
    auto inkOf = [&page](char const* name) {
        const QImage image = radio(&page, name)->icon().pixmap(QSize(60, 60)).toImage();
        int lightest = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 200)
                    lightest = std::max(lightest, qGray(image.pixel(x, y)));
        return lightest;
    };
    for (char const* name : kFunctionsRadios)
        EXPECT_LT(inkOf(name), 80) << name;
    saveDialogPicture(&page, QStringLiteral("MPreferencePageFunctions light"));
    // The page is already built, so its buttons have to take new icons when the scheme changes.
    // inkOf() fetches the icon again on each call and sees the swap.
    schemes.applyPreference(2);
    for (char const* name : kFunctionsRadios)
        EXPECT_GT(inkOf(name), 200) << name;
    saveDialogPicture(&page, QStringLiteral("MPreferencePageFunctions dark"));
    // Switching back on the same page shows that the swap works in both directions.
    schemes.applyPreference(1);
    for (char const* name : kFunctionsRadios)
        EXPECT_LT(inkOf(name), 80) << name;
    // The service outlives this test, so the preference is put back to 0.
    schemes.applyPreference(0);
}

TEST(MPreferencePageFunctionsTest, NodeNotificationsStoreWhatTheQtSlotsStore)
{
    useEmptyTemporarySettings();
    MPreferences preferences;
    preferences.init();
    // The mode has to be set before the page is built, and the inner block destroys the page
    // before the mode is switched back.
    vn_setUiMode(VnUiDescriptionOnly);
    {
        MPreferencePageFunctions page(&preferences, nullptr);
        VnForm* form = vn_formFor(&page);
        ASSERT_NE(form, nullptr);
        for (char const* name : {"bracket", "combFunction", "vectArrow"}) {
            VnWidget* node = form->root()->findByName(QString::fromLatin1(name));
            ASSERT_NE(node, nullptr) << name;
            node->setChecked(true);
            // The test delivers the notification itself after changing the node. The page must
            // then store the same numbers as a click on the Qt button would.
            page.vnWidgetChanged(node, true);
        }
        EXPECT_TRUE(form->root()->findByName(QStringLiteral("bracket"))->hasIcon());
    }
    vn_setUiMode(VnUiQtWidgets);
    EXPECT_EQ(preferences.m_greatIntStyle, 1);
    EXPECT_EQ(preferences.m_combinatoricsStyle, 1);
    EXPECT_EQ(preferences.m_vectorNotationStyle, 1);
}
