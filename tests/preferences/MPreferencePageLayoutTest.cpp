/*
 * Checks the page that offers the two layouts as picture radio buttons: a click stores 0 for
 * spacious or 1 for tight in the record. The pictures also have to match the colour scheme, both
 * when the scheme changes under an open page and when the page is opened later. The scheme service
 * is a single shared instance, so the second test puts the earlier preference back at the end.
 */
#include "preferences/MPreferencePageLayout.h"

#include "document/MPreferences.h"
#include "document/shell/MColorSchemeService.h"

#include "dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QRadioButton>

namespace {

QRadioButton* picture(QWidget* page, char const* name)
{
    auto* button = page->findChild<QRadioButton*>(QString::fromLatin1(name));
    EXPECT_NE(button, nullptr) << name;
    return button;
}

bool shows(QRadioButton* button, QString const& resource)
{
    const QImage expected(resource);
    // The icon is asked for at the picture's own size, so that scaling does not alter pixels, and
    // is converted to the same format, because images in different formats may compare as unequal.
    const QImage shown = button->icon().pixmap(expected.size()).toImage().convertToFormat(expected.format());
    // Two null images are equal, so without the null check a mistyped resource path could pass.
    return !expected.isNull() && shown == expected;
}

} // namespace

TEST(MPreferencePageLayoutTest, PicturesChooseTheLayoutAndRestoreDefaultsIsSpacious)
{
    useEmptyTemporarySettings();
    MPreferences preferences;
    preferences.init();
    // Starts at tight because the default is spacious; otherwise the first checks would pass on a
    // page that ignored the record.
    preferences.m_layoutTechnique = 1;
    preferences.m_numChoices = 3;
    MPreferencePageLayout page(&preferences, nullptr);
    EXPECT_TRUE(picture(&page, "tight")->isChecked());
    EXPECT_FALSE(picture(&page, "spacious")->isChecked());
    picture(&page, "spacious")->click();
    EXPECT_EQ(preferences.m_layoutTechnique, 0);
    picture(&page, "tight")->click();
    EXPECT_EQ(preferences.m_layoutTechnique, 1);
    page.restoreDefaults();
    EXPECT_EQ(preferences.m_layoutTechnique, 0);
    EXPECT_TRUE(picture(&page, "spacious")->isChecked());
    EXPECT_EQ(preferences.m_numChoices, 3);
}

TEST(MPreferencePageLayoutTest, PicturesFollowTheColourScheme)
{
    useEmptyTemporarySettings();
    MColorSchemeService& schemes = MColorSchemeService::instance();
    const int before = schemes.preference();
    schemes.applyPreference(MColorSchemePreference::light);
    MPreferences preferences;
    preferences.init();
    {
        MPreferencePageLayout page(&preferences, nullptr);
        EXPECT_TRUE(shows(picture(&page, "spacious"), QStringLiteral(":/res/Images/Layout Spacious.png")));
        EXPECT_TRUE(shows(picture(&page, "tight"), QStringLiteral(":/res/Images/Layout Tight.png")));
        saveDialogPicture(&page, QStringLiteral("MPreferencePageLayout switched light"));
        // The page stays open here, so its existing buttons have to swap their icons.
        schemes.applyPreference(MColorSchemePreference::dark);
        EXPECT_TRUE(shows(picture(&page, "spacious"), QStringLiteral(":/res/Images/Layout Spacious Dark.png")));
        EXPECT_TRUE(shows(picture(&page, "tight"), QStringLiteral(":/res/Images/Layout Tight Dark.png")));
    }
    {
        // Opened in a dark scheme, the page shows the dark pictures from the start.
        MPreferencePageLayout page(&preferences, nullptr);
        EXPECT_TRUE(shows(picture(&page, "tight"), QStringLiteral(":/res/Images/Layout Tight Dark.png")));
        saveDialogPicture(&page, QStringLiteral("MPreferencePageLayout opened dark"));
    }
    schemes.applyPreference(before);
}
