#include "math/typeset/MMathList.h"

#include "TestSupport.h"
#include "core/CRect.h"
#include "math/engine/MExpression.h"
#include "math/objects/MFancyText.h"
#include "math/objects/MMathSet.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTypesetFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

// Pictures for a person to look at, kept in the run's own folder.
QString mathListFolder()
{
    const QString folder = vnArtefactFolder(QStringLiteral("math-lists"));
    return folder;
}

TEST(MMathListImage, InkedSizeOfALetterWithoutAscender)
{
    MMathList letter(MMathObject("x"));
    const MTextSize typeset = letter.getSize(nullptr);
    const MTextSize inked = letter.getTrueSize();
    EXPECT_GT(inked.ascent(), 0);
    EXPECT_LT(inked.ascent(), typeset.ascent());
    EXPECT_LE(inked.width(), typeset.width());
    EXPECT_GT(inked.width(), typeset.width() / 3);
    const CRect rect = letter.getTrueOutputRect(1.0);
    EXPECT_EQ(rect.top, inked.ascent());
    EXPECT_EQ(rect.right, inked.width());
    EXPECT_GE(rect.left, 0);
}

TEST(MMathListImage, NoInkGivesEmptySizes)
{
    for (const char* blank : {"", "   "}) {
        SCOPED_TRACE(blank);
        MMathList list{MMathObject(blank)};
        EXPECT_EQ(list.getTrueSize(), MTextSize());
        const CRect rect = list.getTrueOutputRect(1.0);
        EXPECT_EQ(rect.left, 0);
        EXPECT_EQ(rect.top, 0);
        EXPECT_EQ(rect.right, 0);
        EXPECT_EQ(rect.bottom, 0);
    }
    MMathList empty;
    EXPECT_EQ(empty.getTrueSize(), MTextSize());
}

bool sameRect(const CRect& a, const CRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Labels are tested for ink at every place a figure tries them, so the list keeps the ink it measured; any
// change to what it draws must measure again, as a list that never measured does.
TEST(MMathListImage, KeptInkFollowsEveryChangeToTheList)
{
    struct Row
    {
        const char* name;
        std::function<void(MMathList&)> change;
    };
    const Row rows[] = {
        {"text appended", [](MMathList& l) { l.append(MMathObject("yg")); }},
        {"text replaced", [](MMathList& l) { l = CString("Wq"); }},
        {"larger font", [](MMathList& l) { l.setBaseFontSize(600); }},
        {"bold", [](MMathList& l) { l.setTextBoldness(900); }},
        {"italic", [](MMathList& l) { l.makeTextItalic(1); }},
        {"underlined", [](MMathList& l) { l.makeTextUnderlined(1); }},
        {"white", [](MMathList& l) { l.setTextColor(0xFFFFFF); }},
        {"text changed in place", [](MMathList& l) { *static_cast<CString*>(l[0]->getObject()) = "W"; }},
        {"size data reset", [](MMathList& l) { l.resetSizeData(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MMathList measured(MMathObject("x"));
        const CRect before = measured.getTrueOutputRect(1.0);
        row.change(measured);
        // Measured as far as its box, as a list changed in place without a reset still holds the old box.
        MMathList fresh(MMathObject("x"));
        fresh.getSize(nullptr);
        row.change(fresh);
        const CRect expected = fresh.getTrueOutputRect(1.0);
        EXPECT_TRUE(sameRect(measured.getTrueOutputRect(1.0), expected));
        if (std::string(row.name) != "size data reset")
            EXPECT_FALSE(sameRect(before, expected)) << "the change must move the ink for the row to test it";
    }

    // A copy keeps what its original measured; changing it leaves the original's alone.
    MMathList original(MMathObject("x"));
    const CRect ink = original.getTrueOutputRect(1.0);
    MMathList copy(original);
    EXPECT_TRUE(sameRect(copy.getTrueOutputRect(1.0), ink));
    copy.setBaseFontSize(600);
    EXPECT_FALSE(sameRect(copy.getTrueOutputRect(1.0), ink));
    EXPECT_TRUE(sameRect(original.getTrueOutputRect(1.0), ink));
    // Other scales are measured each time and leave the kept ink as it was.
    original.getTrueOutputRect(3.5);
    EXPECT_TRUE(sameRect(original.getTrueOutputRect(1.0), ink));
}

// The ink a copy of the list finds on a thread of its own, where nothing was measured before.
CRect listImageInkOnAFreshThread(const MMathList& list)
{
    CRect ink;
    std::thread([&] {
        MMathList own(list);
        own.resetSizeData();
        ink = own.getTrueOutputRect(1.0);
    }).join();
    return ink;
}

// Letters made anew for each drawing of a figure share what an equal list measured before, on the same
// thread; a list differing in anything that changes its drawing must not.
TEST(MMathListImage, TextListsShareInkOnlyWithListsThatDrawAlike)
{
    const auto styled = [](const char* text, unsigned flags, int points, const char* family,
                           unsigned colour) {
        return MMathList(MMathObject(MFancyText(text, flags, points, family, colour)));
    };
    MMathList reference = styled("Am", 0, 12, "Times New Roman", 0);
    const CRect referenceInk = reference.getTrueOutputRect(1.0);
    struct Row
    {
        const char* name;
        MMathList list;
    };
    Row rows[] = {
        {"same", styled("Am", 0, 12, "Times New Roman", 0)},
        {"text", styled("W", 0, 12, "Times New Roman", 0)},
        {"italic", styled("Am", MFancyText::italic, 12, "Times New Roman", 0)},
        {"bold", styled("Am", MFancyText::bold, 12, "Times New Roman", 0)},
        {"underline", styled("Am", MFancyText::underline, 12, "Times New Roman", 0)},
        {"overline", styled("Am", MFancyText::overline, 12, "Times New Roman", 0)},
        {"size", styled("Am", 0, 20, "Times New Roman", 0)},
        {"family", styled("Am", 0, 12, "DejaVu Sans Mono", 0)},
        {"white", styled("Am", 0, 12, "Times New Roman", 0xFFFFFF)},
        {"two objects", styled("Am", 0, 12, "Times New Roman", 0)},
    };
    rows[9].list.append(MMathObject("'"));
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CRect ink = row.list.getTrueOutputRect(1.0);
        EXPECT_TRUE(sameRect(ink, listImageInkOnAFreshThread(row.list)));
        EXPECT_EQ(sameRect(ink, referenceInk), std::string(row.name) == "same");
    }

    // Plain text draws in the thread's base font.
    MMathList plain(MMathObject("x"));
    const CRect plainInk = plain.getTrueOutputRect(1.0);
    QFont* base = setBaseFont();
    const QFont kept = *base;
    base->setPixelSize(480);
    MMathList larger(MMathObject("x"));
    const CRect largerInk = larger.getTrueOutputRect(1.0);
    *base = kept;
    EXPECT_GT(largerInk.top, plainInk.top);
}

// Numbers and measures made anew for each drawing of a figure (a plane's ticks) share what an equal list
// measured before on the same thread, like text; a list that draws otherwise must find its own ink.
TEST(MMathListImage, ExpressionListsShareInkOnlyWithListsThatDrawAlike)
{
    const auto number = [](int value, int size = -140) {
        MMathList list{MMathObject(MExpression(value), 0)};
        list.setBaseFontSize(size);
        return list;
    };
    MMathList reference = number(1);
    const CRect referenceInk = reference.getTrueOutputRect(1.0);
    struct Row
    {
        const char* name;
        MMathList list;
    };
    Row rows[] = {
        {"same", number(1)},
        {"other digit", number(4)},
        {"negative", number(-1)},
        {"size", number(1, -240)},
        {"bold", number(1)},
        {"white", number(1)},
        {"with a degree sign", number(1)},
    };
    rows[4].list.setTextBoldness(700);
    rows[5].list.setTextColor(0xFFFFFF);
    rows[6].list.append(MMathObject("°"));
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CRect ink = row.list.getTrueOutputRect(1.0);
        EXPECT_TRUE(sameRect(ink, listImageInkOnAFreshThread(row.list)));
        EXPECT_EQ(sameRect(ink, referenceInk), std::string(row.name) == "same");
    }
}

TEST(MMathListImage, ImagesAtAResolutionWithBoundsAndOnWorkerThreads)
{
    MMathList list;
    list.parseString("Solve [x^2-5x+6=0] for [x].", 100000, nullptr);
    const QImage image = list.getAsImage(144, 0.1);
    ASSERT_FALSE(image.isNull());
    // The resolution scales the device's own.
    const QImage twice = list.getAsImage(288, 0.1);
    EXPECT_NEAR(twice.width(), 2 * image.width(), 2);
    EXPECT_NEAR(twice.height(), 2 * image.height(), 2);
    EXPECT_TRUE(list.getAsImage(0, 0.1).isNull());
    EXPECT_TRUE(list.getAsImage(-72, 0.1).isNull());
    EXPECT_TRUE(list.getAsImage(2000000, 0.1).isNull());

    QImage fromWorker;
    std::thread worker([&fromWorker] {
        MMathList own;
        own.parseString("Solve [x^2-5x+6=0] for [x].", 100000, nullptr);
        fromWorker = own.getAsImage(144, 0.1);
    });
    worker.join();
    EXPECT_EQ(fromWorker.size(), image.size());

    MMathList huge(MMathObject("x"));
    huge.setBaseFontSize(2000000);
    EXPECT_EQ(huge.getTrueSize(), huge.getSize(nullptr));
}

TEST(MMathListImage, SavesPicturesOfWrappedTextAndSets)
{
    const QString folder = mathListFolder();
    MMathList wrapped;
    wrapped.parseString("A rectangle is [2x+3] units long and [x-1] units wide. Its area is [A=(2x+3)(x-1)]. "
                        "Find [x] when [A=24], and check [(2, 7)] on [y>3x+1].\nThen [1<x<=4].",
                        5000, nullptr);
    wrapped.saveAsImage(folder + "/wrapped-text.png", 144, "PNG");
    MMathSet set;
    for (const char* member : {"x+1", "x", "sqrt(5)"})
        set.addObject(MMathObject(MExpression(member), 0));
    MMathList inline_(set, 2);
    inline_.saveAsImage(folder + "/set-inline.png", 144, "PNG");
    MMathList column(set, 3);
    column.saveAsImage(folder + "/set-column.png", 144, "PNG");
    for (const char* name : {"/wrapped-text.png", "/set-inline.png", "/set-column.png"}) {
        SCOPED_TRACE(name);
        const QImage saved(folder + name);
        ASSERT_FALSE(saved.isNull());
        EXPECT_GT(saved.height(), 20);
    }
    EXPECT_GT(QImage(folder + "/wrapped-text.png").height(), QImage(folder + "/set-inline.png").height() * 2);
    EXPECT_GT(QImage(folder + "/set-column.png").height() * 2,
              QImage(folder + "/set-inline.png").height() * 3);
}

} // namespace
