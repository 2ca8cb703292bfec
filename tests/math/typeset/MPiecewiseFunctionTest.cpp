/*
 * Parses typed piecewise functions and checks their pieces, the text they write back and the
 * braced vertical list that shows them when there is no figure. That list is reached in two ways:
 * from a parsed function through getAsList, and from text in which an MMathList finds the
 * bracketed command. Later tests look at widths and at ink in a picture, and the last one at deep
 * nesting.
 */
#include "math/objects/MPiecewiseFunction.h"

#include "../engine/EngineTestSupport.h"
#include "TestSupport.h"
#include "math/engine/MExpression.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QImage>
#include <gtest/gtest.h>

namespace {

TEST(MPiecewiseFunction, ReadsItsTypedFormsAndWritesOneThatReadsBack)
{
    // The outer brackets, the letter case and the word "function" make no difference: each form
    // must give the same two pieces.
    const char* const twoPieces[] = {
        "[piecewise function [x+1] if [x < 0], [xx] if [x >= 0]]",
        "piecewise function [x+1] if [x < 0], [xx] if [x >= 0]",
        "[PIECEWISE FUNCTION [x+1] if [x < 0], [xx] if [x >= 0]]",
        "[piecewise [x+1] if [x < 0], [xx] if [x >= 0]]",
    };
    for (const char* typed : twoPieces) {
        SCOPED_TRACE(typed);
        MPiecewiseFunction f;
        ASSERT_TRUE(f.parse(typed));
        ASSERT_EQ(f.count(), 2);
        EXPECT_TRUE(*f.getFunction(0) == MExpression("x+1"));
        EXPECT_EQ(f.getCondition(1)->count(), 1);
        EXPECT_EQ((*f.getCondition(1))[0]->getType(), MMathObject::inequalityType);
        // The written text may differ from the typed one, but it must parse and then reproduce
        // itself exactly.
        MPiecewiseFunction again;
        ASSERT_TRUE(again.parse(f.getManualEditFormat()));
        EXPECT_EQ(text(again.getManualEditFormat()), text(f.getManualEditFormat()));
    }
    MPiecewiseFunction conditionFirst;
    EXPECT_TRUE(conditionFirst.parse("[piecewise if [x < 0] [x+1]]"));
    EXPECT_EQ(conditionFirst.count(), 1);
    MPiecewiseFunction refused;
    // Without the word "piecewise" the text is refused, and the function stays empty.
    EXPECT_FALSE(refused.parse("[function [x] if [x<0]]"));
    EXPECT_EQ(refused.count(), 0);
    EXPECT_FALSE(refused.parse("[piecewise [x+1] if"));
    EXPECT_EQ(text(conditionFirst.print()), "x < 0 : x + 1    ");
}

TEST(MPiecewiseFunction, ShownBehindABraceWhenNoFigureCanBeMade)
{
    MPiecewiseFunction f;
    ASSERT_TRUE(f.parse("[piecewise [x+1] if [x < 0], [2] if [x >= 0]]"));
    MMathList list = f.getAsList();
    ASSERT_EQ(list.count(), 1);
    ASSERT_NE(list[0]->getVerticalList(), nullptr);
    EXPECT_EQ(list[0]->getVerticalList()->m_surround, MVerticalList::BRACE_LEFT);
    // The brace adds to the width of the lines.
    MVerticalList bare(*list[0]->getVerticalList());
    bare.m_surround = MVerticalList::NO_SURROUND;
    EXPECT_GT(list.getSize(nullptr).width(), MMathList(MMathObject(bare)).getSize(nullptr).width());

    MMathList text;
    text.convertCommandBlocks("Let [piecewise [x] if [x<0], [0] if [x>=0]].");
    // The three objects are the text before the block, the list and the full stop after it.
    ASSERT_EQ(text.count(), 3);
    EXPECT_EQ(text[1]->getType(), MMathObject::verticalListType);
}

TEST(MPiecewiseFunction, DrawnWithItsPiecesWhenNoFigureCanBeMade)
{
    // Counts pixels darker than mid-grey, so the pale edges of smoothed glyphs do not add to the
    // ink.
    const auto inked = [](const QImage& image) {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return dark;
    };
    MMathList block;
    block.parseString("[piecewise function [x+1] if [x < 0], [xx] if [x >= 0]]", 8640, nullptr);
    ASSERT_EQ(block.count(), 1);
    const MVerticalList* lines = block[0]->getVerticalList();
    ASSERT_NE(lines, nullptr);
    // One line a piece: the function, a comma and the condition.
    ASSERT_EQ(lines->count(), 2);
    EXPECT_EQ(text((*lines)[0]->print()), "x + 1, x < 0");
    const QImage picture = block.getAsImage(300, 0);
    const QString folder = vnArtefactFolder(QStringLiteral("piecewise"));
    picture.save(folder + QStringLiteral("/without-figures.png"));
    MMathList onePiece;
    onePiece.parseString("[x+1], [x < 0]", 8640, nullptr);
    EXPECT_GT(inked(picture), inked(onePiece.getAsImage(300, 0)));
    // Integer arithmetic: if one piece is 21 pixels high, 21 * 3 / 2 = 31, and two stacked lines
    // must be higher than that.
    EXPECT_GT(picture.height(), onePiece.getAsImage(300, 0).height() * 3 / 2);
}

TEST(MPiecewiseFunction, NestedBlocksEnd)
{
    // Each block is the condition of the one around it, 300 deep. The test asks that conversion
    // returns with some content, and leaves open what that content is.
    CString typed;
    for (int i = 0; i < 300; ++i)
        typed += "[piecewise [x] if ";
    typed += "[x<0]";
    for (int i = 0; i < 300; ++i)
        typed += "]";
    MMathList list;
    list.convertCommandBlocks(typed);
    EXPECT_GT(list.count(), 0);
}

} // namespace
