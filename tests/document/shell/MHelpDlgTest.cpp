/*
 * Checks which address a help topic sends to the browser, by putting a recording function in place
 * of the real URL opener. launchHelp ends in that function, which appends the address to a list
 * the tests read back. The fixture installs it before a test body and removes it afterwards, since
 * it writes into the fixture itself.
 */
#include "document/shell/MHelpDlg.h"
#include "document/shell/VnOpenUrl.h"

#include <QtCore/QSettings>
#include <QtCore/QUrl>
#include <gtest/gtest.h>

namespace {

// Captures what would reach the browser and restores it afterwards.
class HelpOpening : public testing::Test
{
protected:
    void SetUp() override
    {
        vnSetUrlOpener([this](const QUrl& url) { opened.append(url); });
    }
    void TearDown() override
    {
        // The installed lambda holds this, so it has to be gone before the fixture is destroyed.
        vnSetUrlOpener(nullptr);
        // QSettings outlives the fixture, so a site set by one test would still be there for the
        // next.
        QSettings().remove(QStringLiteral("Defaults/HelpSite"));
    }

    QList<QUrl> opened;
};

} // namespace

TEST_F(HelpOpening, TopicsOpenTheirPages)
{
    const char* const paths[] = {"#/home", "#/features/custom-question", "#/features/configure-question-graph",
                                 "#/features/configure-choice-graph", "#/features/graph"};
    for (int topic = 0; topic <= 4; ++topic) {
        SCOPED_TRACE(topic);
        launchHelp(MHelpDlg::Type(topic));
        // Stops the test on a wrong count, because last() needs a list that is not empty.
        ASSERT_EQ(opened.size(), topic + 1);
        EXPECT_EQ(opened.last().scheme(), QStringLiteral("https"));
        EXPECT_TRUE(opened.last().toString().endsWith(QString::fromLatin1(paths[topic])));
    }
    // 5 and -1 lie just outside the topics 0 to 4, and neither may add to the five addresses
    // already recorded.
    launchHelp(MHelpDlg::Type(5));
    launchHelp(MHelpDlg::Type(-1));
    EXPECT_EQ(opened.size(), 5);
}

TEST_F(HelpOpening, TheSiteIsASettingAndOnlyHttpsLeaves)
{
    QSettings().setValue(QStringLiteral("Defaults/HelpSite"), QStringLiteral("https://docs.example.org/help"));
    launchHelp(MHelpDlg::customQuestion);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.last().toString(), QStringLiteral("https://docs.example.org/help/#/features/custom-question"));

    // A site that is not https falls back to the standard one; nothing local is ever opened.
    QSettings().setValue(QStringLiteral("Defaults/HelpSite"), QStringLiteral("file:///etc"));
    launchHelp(MHelpDlg::home);
    EXPECT_EQ(opened.last().scheme(), QStringLiteral("https"));
    EXPECT_FALSE(vnOpenUrl(QUrl(QStringLiteral("file:///etc/passwd"))));
    EXPECT_FALSE(vnOpenUrl(QUrl(QStringLiteral("http://example.org/"))));
    // The two launches account for both entries; the refused addresses added none.
    EXPECT_EQ(opened.size(), 2);
}
