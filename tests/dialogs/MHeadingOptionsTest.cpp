/*
 * Tests the heading options dialog, the function that opens it for a document, and the widget that
 * previews a heading. A helper puts the global document into a known Letter state before each
 * test, because the page size and margins decide the preview's geometry. The dialog edits its own
 * copy of the heading, so the tests compare that copy with the document's heading before and after
 * the dialog closes. The widget tests grab the preview as an image and examine its pixels.
 */
#include "dialogs/MHeadingOptions.h"

#include "TestSupport.h"
#include "dialogs/MHeadingWidget.h"
#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"
#include "output/VnPainter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>

#include <functional>

namespace {

// Empties and initialises the shared document, then sets page and heading. The order matters,
// because init() would overwrite a heading set before it.
MDocument& letterDocument()
{
    MDocument& document = *g.document();
    document.removeAll();
    document.init();
    document.setPageSizeId(QPageSize::Letter);
    document.setPageOrientation(QPageLayout::Portrait);
    // init() takes the heading from the preferences, which other tests may have loaded.
    document.heading() = MHeading();
    return document;
}

// Closes the next modal dialog with the result after letting the test change it.
void closeNextDialog(int result, std::function<void(MHeadingOptions*)> change = {})
{
    // Must be called before the dialog opens: the timer fires once exec() runs its event loop,
    // while the dialog is the active modal widget.
    QTimer::singleShot(0, [result, change] {
        auto* dialog = qobject_cast<MHeadingOptions*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Calling an empty std::function throws, and the default argument is empty.
        if (change)
            change(dialog);
        dialog->done(result);
    });
}

} // namespace

TEST(MHeadingOptionsTest, StartsFromTheDocumentsHeadingAndClampsTheVersion)
{
    MDocument& document = letterDocument();
    document.heading().m_title = CString("Fractions");
    document.heading().m_version = 150;
    MHeadingOptions dialog(&document);
    // A version of 150 is cut to 99, in the spin box and in the dialog's heading alike.
    EXPECT_EQ(dialog.findChild<QSpinBox*>(QStringLiteral("version"))->value(), 99);
    EXPECT_EQ(dialog.m_heading.m_version, 99);
    EXPECT_EQ(QString(dialog.m_heading.m_title), QStringLiteral("Fractions"));
    // The preview points at the dialog's own heading, not at a copy of it.
    EXPECT_EQ(dialog.vnPreview()->heading(), &dialog.m_heading);

    // The field named title1 feeds the subtitle; the title itself is typed into title2, as the
    // next test does.
    dialog.findChild<QLineEdit*>(QStringLiteral("title1"))->setText(QStringLiteral("Unit 3"));
    EXPECT_EQ(QString(dialog.m_heading.m_subtitle), QStringLiteral("Unit 3"));
    // Typing reaches only the dialog's copy, so the document's subtitle is still empty.
    EXPECT_EQ(QString(document.heading().m_subtitle), QString());
    // The dialog is never shown here, so isVisible() would be false in any case; isVisibleTo()
    // tells whether the warning would appear along with the dialog.
    EXPECT_FALSE(dialog.copyrightWarning()->isVisibleTo(&dialog));
    dialog.findChild<QLineEdit*>(QStringLiteral("nameLabel"))->setText(QStringLiteral("Name (c) 2012"));
    EXPECT_TRUE(dialog.copyrightWarning()->isVisibleTo(&dialog));
    document.heading() = MHeading();
}

TEST(MHeadingOptionsTest, TheOpenerMarksTheDocumentOnlyForARealChange)
{
    MDocument& document = letterDocument();
    document.heading().m_title = CString("Old");
    document.setModifiedFlag(false);
    struct Row
    {
        const char* name;
        int result;
        const char* typed;
        bool modified;
        const char* title;
    };
    // The heading is set up once, before the loop, so the row that really changes the title comes
    // last; the two before it still expect "Old".
    const Row rows[] = {
        {"OK without a change", 1, nullptr, false, "Old"},
        {"Cancel after typing", 0, "Typed", false, "Old"},
        {"OK after typing", 1, "New", true, "New"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        document.setModifiedFlag(false);
        const char* typed = row.typed;
        // A result of 0 rejects the dialog and 1 accepts it. The pointer is captured by value and
        // refers to a string literal, so it stays valid until the timer fires.
        closeNextDialog(row.result, [typed](MHeadingOptions* dialog) {
            if (typed)
                dialog->findChild<QLineEdit*>(QStringLiteral("title2"))->setText(QString::fromUtf8(typed));
        });
        EXPECT_EQ(vnEditHeading(&document, nullptr), row.modified);
        EXPECT_EQ(document.isModified(), row.modified);
        EXPECT_EQ(QString(document.heading().m_title), QString::fromUtf8(row.title));
    }
    document.heading() = MHeading();
    document.setModifiedFlag(false);
}

TEST(MHeadingWidgetTest, StripIsThePageWidthAndTwoAndAHalfInchesHigh)
{
    letterDocument();
    MHeading heading;
    heading.m_title = CString("Preview");
    MHeadingWidget widget;
    // At 15 twips a pixel a Letter page of 12240 twips is 816 pixels wide, and 24 pixels of
    // backdrop on either side make 864. An inch is 96 pixels, so 240 is two and a half inches.
    EXPECT_EQ(widget.sizeHint(), QSize(864, 240));
    EXPECT_EQ(widget.minimumSizeHint(), widget.sizeHint());
    widget.setHeading(&heading);
    widget.resize(widget.sizeHint());
    const QImage image = widget.grab().toImage();
    // Backdrop at the edge, paper inside the strip.
    EXPECT_NE(image.pixelColor(2, 120), QColor(Qt::white));
    // Halfway across and near the bottom, where this short heading leaves the paper blank.
    EXPECT_EQ(image.pixelColor(432, 230), QColor(Qt::white));
    QDir dir(vnArtefactFolder());
    dir.mkpath(QStringLiteral("dialogs-pictures"));
    image.save(dir.filePath(QStringLiteral("dialogs-pictures/heading-widget.png")));
}

TEST(MHeadingWidgetTest, PreviewKeepsLongHeadingTextsInsideTheMargins)
{
    const MDocument& document = letterDocument();
    MHeading heading = document.getHeading();
    // Sixteen characters repeated 625 times give 10000 with spaces to break at; the name label
    // below has the same length without a single space.
    heading.m_title = CString(QString(QStringLiteral("Right Triangles ")).repeated(625).toUtf8().constData());
    heading.m_nameLabel = CString(QString(10000, QLatin1Char('N')).toUtf8().constData());
    heading.m_includeName = heading.m_includeDate = heading.m_includePeriod = true;
    MHeadingWidget widget;
    widget.setHeading(&heading);
    widget.resize(widget.sizeHint());
    const QImage image = widget.grab().toImage();
    image.save(QDir(vnArtefactFolder()).filePath(QStringLiteral("dialogs-pictures/heading-long.png")));
    // The paper starts 24 pixels in, at 15 twips a pixel; its margins hold no ink.
    const CRect margins = document.getMargins();
    const int paperLeft = 24;
    // For Letter this is 24 + 12240 / 15 = 840.
    const int paperRight = 24 + document.getPhysicalPageSize().cx / 15;
    int inkInMargins = 0;
    int inkInside = 0;
    for (int y = 25; y < image.height(); ++y) {
        // Starts and ends a pixel inside the paper, so that its edges are not counted as ink.
        for (int x = paperLeft + 1; x < paperRight - 1; ++x) {
            // Light pixels count as paper; only those darker than grey level 200 are ink.
            if (qGray(image.pixel(x, y)) >= 200)
                continue;
            // One pixel of tolerance at each margin allows for rounding. With margins of 720
            // twips, 48 pixels, the left margin would be x below 71 and the right one x above 793.
            const bool inMargin =
                x < paperLeft + margins.left / 15 - 1 || x > paperRight - margins.right / 15 + 1;
            (inMargin ? inkInMargins : inkInside) += 1;
        }
    }
    EXPECT_EQ(inkInMargins, 0);
    // Without ink inside, a blank preview would pass the margin check too.
    EXPECT_GT(inkInside, 0);
}
