/*
 * Prints entries of the sampler list to PDF files and reads their text back, then checks the page
 * head and the icon colours. An entry is chosen by its position in the combo box, so the table of
 * expected page counts depends on the order of the list. The page title is also what the PDF check
 * looks for on a first page.
 */
#include "views/MPrintableWidgetGroup.h"

#include "output/PdfTextSupport.h"
#include "output/VnPainter.h"
#include "document/shell/MProgramInfo.h"
#include "views/VnPrintSamplers.h"
#include "views/ViewTestSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPdfWriter>
#include <QToolButton>

TEST(MPrintableWidgetGroupPrintTest, TheSampleListAndWhatEachEntryPrints)
{
    MPrintableWidgetGroup group;
    QComboBox* combo = group.printTestCombo();
    ASSERT_EQ(combo->count(), 28);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Current view"));
    // These positions are the numbers passed to printEntry below, so an entry inserted higher up
    // shifts them and the table must follow.
    EXPECT_EQ(combo->itemText(25), QStringLiteral("MMathList size check"));
    EXPECT_EQ(combo->itemText(26), QStringLiteral("All tests above"));
    EXPECT_EQ(combo->itemText(27), QStringLiteral("StyleStrategy sampler"));

    struct Row
    {
        const char* name;
        int index;
        int pages;
        const char* firstTitle;
    };
    // A null title marks an entry that prints no page, so its file is not read back. The 24 pages
    // of entry 26 fit one page for each of entries 1 to 24 and none for 25.
    const Row rows[] = {
        {"all samplers", 26, 24, "Base Font (Times New Roman) Print Test"},
        {"style strategies", 27, 12, "Basic MExpression Print Test"},
        {"math lists", 25, 0, nullptr},
        {"one sampler", 4, 1, "MNumber Print Test"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = viewPicturePath(QStringLiteral("sampler-%1.pdf").arg(row.index));
        int pages = 0;
        {
            // The block closes the PDF before its text is read.
            QPdfWriter pdf(path);
            pdf.setResolution(300);
            pages = group.printEntry(&pdf, row.index);
        }
        EXPECT_EQ(pages, row.pages);
        if (!row.firstTitle)
            continue;
        const QStringList texts = pdfTextPages(path);
        EXPECT_EQ(texts.size(), row.pages);
        // The size check above does not stop the test, and first() must not be called on an empty
        // list.
        if (texts.isEmpty())
            continue;
        EXPECT_TRUE(texts.first().contains(QString::fromUtf8(row.firstTitle))) << texts.first().toStdString();
        EXPECT_TRUE(texts.first().contains(QStringLiteral("Qt %1 (").arg(QStringLiteral(QT_VERSION_STR))));
    }
}

TEST(MPrintableWidgetGroupPrintTest, PagesStartBelowTheirTitle)
{
    QImage image(100, 100, QImage::Format_ARGB32);
    VnPainter painter(&image);
    EXPECT_EQ(printPageHead(&painter, QStringLiteral("Any")), CPoint(0, -1620));
    EXPECT_EQ(printPageTitle(QStringLiteral("MGraph")),
              QStringLiteral("Qt %1 (%2) - MGraph Print Test").arg(QStringLiteral(QT_VERSION_STR),
                                                                   MProgramInfo::platform()));
}

TEST(MPrintableWidgetGroupPrintTest, IconsFollowTheColourScheme)
{
    MPrintableWidgetGroup group;
    auto* print = group.findChild<QToolButton*>(QStringLiteral("printButton"));
    ASSERT_NE(print, nullptr);
    group.applyColorScheme(VnColorScheme::Dark);
    const QImage dark = print->icon().pixmap(24, 24).toImage();
    group.applyColorScheme(VnColorScheme::Unknown);
    const QImage light = print->icon().pixmap(24, 24).toImage();
    // Without this check, a missing dark icon would pass as different from the light one.
    EXPECT_FALSE(dark.isNull());
    EXPECT_NE(dark, light);
}
