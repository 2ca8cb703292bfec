/*
 * Places characters, numbers, boxes and lines in a grid of equal cells and reads them back.
 * Strings become named groups of labels inside the grid; the name is the key by which later calls
 * read the value or swap the characters for boxes. Reading goes by cell through charsAt, or by
 * group through intValueOf and stringValueOf. Rows may be negative, and a higher row lies higher
 * on the page. The last test sends a grid through an archive and back.
 */
#include "ChartSheet.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "ridoreva/ElementTestSupport.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimpleRoundedRect.h"
#include "statistics/MFixedCharacterGrid.h"
#include "statistics/MLongDivisionHelper.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <memory>

namespace {

// Gives the direct children only, in drawing order, so one comparison checks count, names and
// order together.
QStringList childNames(const MShape& shape)
{
    QStringList names;
    for (int i = 0; i < shape.count(); ++i)
        names << QString(shape.getElement(i)->getName());
    return names;
}

} // namespace

TEST(FixedCharacterGrid, CellPointsAndGeometry)
{
    const MFixedCharacterGrid grid;
    EXPECT_EQ(grid.columnPitch, 151);
    EXPECT_EQ(grid.rowPitch, 258);
    // Column 2 starts at 2 x 151 = 302, and half a cell in whole numbers is 75, giving 377. The
    // baseline lies 40 above the row's bottom: -1 x 258 + 40 = -218.
    EXPECT_EQ(grid.rowColToCenterBaseline(-1, 2), MPoint(377, -218));
    EXPECT_EQ(grid.rowColToBottomLeft(1, 3), MPoint(453, 258));
    EXPECT_EQ(grid.rowColToLeftBaseline(0, 2), MPoint(302, 40));
    EXPECT_EQ(grid.rowColToCenterMiddle(0, 0), MPoint(75, 129));
    const MFixedCharacterGrid symbol(100, 150, 10, 20, 14, 9, "s");
    // The pitch is the character size plus the margin on both sides: 100 + 2 x 10 = 120 and 150 +
    // 2 x 20 = 190. The short code "s" selects the Symbol font.
    EXPECT_EQ(symbol.columnPitch, 120);
    EXPECT_EQ(symbol.rowPitch, 190);
    EXPECT_EQ(QString(symbol.fontFamily), "Symbol");

    // The factory returns a bare CObject that the caller must delete. It has to give the same
    // defaults as the plain constructor.
    std::unique_ptr<CObject> made(MFixedCharacterGrid::CreateObject());
    auto* factory = dynamic_cast<MFixedCharacterGrid*>(made.get());
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory->columnPitch, 151);
    EXPECT_EQ(factory->rowPitch, 258);
    EXPECT_EQ(QString(factory->fontFamily), "Times New Roman");
    EXPECT_EQ(QString(MFixedCharacterGrid::classRecord.GetBaseClassName()), "MShape");
}

TEST(FixedCharacterGrid, StringsReadBackWithAndWithoutBoundaries)
{
    MFixedCharacterGrid grid;
    // With false as the last argument the decimal point takes no cell of its own: it sits on the
    // border before column 1, at x = 151, and the 5 follows in column 1. With true, as further
    // down, the point fills column 1 and the 5 moves to column 2.
    MShape* group = grid.addString(0, 0, "7.5", false);
    EXPECT_EQ(QString(group->getName()), "'7.5' at 0, 0");
    EXPECT_EQ(childNames(*group), QStringList({"Char at 0, 0", "Char before 0, 1", "Char at 0, 1"}));
    auto* point = dynamic_cast<MLabel*>(group->getElement(1));
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->m_anchor, MPoint(151, 40));
    // The third argument counts cells, and the fourth says whether characters on the borders are
    // included. An empty cell reads as a space, as in "75 ", and zero cells give an empty text
    // even with borders on.
    EXPECT_EQ(QString(grid.charsAt(0, 0, 2, 1, 0)), "7.5");
    EXPECT_EQ(QString(grid.charsAt(0, 0, 2, 0, 0)), "75");
    EXPECT_EQ(QString(grid.charsAt(0, 0, 3, 0, 0)), "75 ");
    EXPECT_EQ(QString(grid.charsAt(0, 0, 0, 1, 0)), "");
    EXPECT_TRUE(grid.charAt(5, 5, 0).isNull());

    MFixedCharacterGrid cells;
    MShape* spread = cells.addString(0, 0, "7.5", true);
    EXPECT_EQ(childNames(*spread), QStringList({"Char at 0, 0", "Char at 0, 1", "Char at 0, 2"}));
    EXPECT_EQ(cells.addString(2, 2, "", false)->count(), 0);
}

TEST(FixedCharacterGrid, IntegersNamesAndValues)
{
    MFixedCharacterGrid grid;
    // With an empty name given, the fourth argument picks one: 2 gives Regrouping and 0
    // FirstAddend, while 7 and -1 both end up as Sum.
    EXPECT_EQ(QString(grid.addInt(0, 0, 12, 2, "")->getName()), "Regrouping at 0, 0");
    EXPECT_EQ(QString(grid.addInt(0, 1, 3, 7, "")->getName()), "Sum at 0, 1");
    EXPECT_EQ(QString(grid.addInt(0, 2, 3, -1, "")->getName()), "Sum at 0, 2");
    EXPECT_EQ(QString(grid.addInt(0, 3, 3, 0, "")->getName()), "FirstAddend at 0, 3");
    grid.addString(1, 0, "305", true)->setName("A");
    grid.addString(2, 0, "3.5", false)->setName("B");
    grid.addString(3, 0, "", false)->setName("C");
    MShape* boxed = grid.addString(4, 0, "12", true);
    boxed->setName("D");
    boxed->addElement(grid.boxForCell(4, 0));
    // 99999999999 is larger than an int can hold (2147483647), so it has no int value to return.
    grid.addString(5, 0, "99999999999", true)->setName("E");
    struct Row
    {
        const char* name;
        int value;
    };
    // -99 means "not a whole number": a decimal point, a box among the characters, a number too
    // large or an unknown name. An empty group counts as 0 instead. Names match without regard to
    // case, so "a" finds "A".
    const Row rows[] = {{"A", 305}, {"a", 305}, {"B", -99}, {"C", 0}, {"D", -99}, {"E", -99}, {"none", -99}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(grid.intValueOf(row.name), row.value);
    }
    EXPECT_EQ(QString(grid.stringValueOf("b")), "3.5");
    EXPECT_EQ(QString(grid.stringValueOf("none")), "");
    EXPECT_EQ(QString(concatLabels(nullptr)), "?");
}

TEST(FixedCharacterGrid, BoxesAndReplacement)
{
    MFixedCharacterGrid grid;
    std::unique_ptr<MSimpleRoundedRect> one(grid.boxForCell(2, 3));
    EXPECT_EQ(QString(one->getName()), "Box at 2, 3");
    std::unique_ptr<MSimpleRoundedRect> three(grid.boxForCell(2, 3, 5));
    EXPECT_EQ(QString(three->getName()), "Box in row 2 from col 3 to 5");
    // The columns may come in either order; the name and the box use the smaller one first.
    std::unique_ptr<MSimpleRoundedRect> reversed(grid.boxForCell(2, 5, 3));
    EXPECT_EQ(QString(reversed->getName()), "Box in row 2 from col 3 to 5");
    CRect box;
    ASSERT_TRUE(extentsBox(*three, box));
    // The box covers columns 3 to 5, so it ends where column 6 begins, and it is drawn 12 inside
    // the cells at both ends.
    EXPECT_NEAR(box.left, 3 * 151 + 12, 1);
    EXPECT_NEAR(box.right, 6 * 151 - 12, 1);

    MShape* group = grid.addString(-1, 2, "abc", true);
    group->setName("Answer");
    // Columns 4, 2, 3 in that order.
    group->insertElement(0, group->removeElement(2));
    // The return value is the number of characters replaced. The box must span the lowest to the
    // highest column, not the first to the last child, which here would be 4 to 3. The group is
    // gone afterwards, so a second call finds nothing and returns 0.
    EXPECT_EQ(grid.replaceWithOneBox("Answer"), 3);
    EXPECT_EQ(childNames(grid), QStringList({"Box in row -1 from col 2 to 4"}));
    EXPECT_EQ(grid.replaceWithOneBox("Answer"), 0);

    MFixedCharacterGrid boxes;
    boxes.addString(0, 0, "123", true)->setName("Digits");
    EXPECT_EQ(boxes.replaceWithBoxes("nothing"), 0);
    EXPECT_EQ(boxes.count(), 1);
    // Here the group gives way to one box per character, placed directly in the grid. An unknown
    // name returned 0 and left the grid as it was.
    EXPECT_EQ(boxes.replaceWithBoxes("Digits"), 3);
    EXPECT_EQ(childNames(boxes), QStringList({"Box at 0, 0", "Box at 0, 1", "Box at 0, 2"}));
    boxes.addCharacter(1, 4, QChar('x'), "");
    // A lone character can be replaced by its own name too, without a group around it.
    EXPECT_EQ(boxes.replaceWithBoxes("Char at 1, 4"), 1);
    EXPECT_EQ(QString(boxes.getElement(3)->getName()), "Box at 1, 4");
    EXPECT_EQ(boxes.count(), 4);
    EXPECT_EQ(QString(boxes.addLineBelow(0, 4, 2)->getName()), "Line in row 0 from col 2 to 4");
    EXPECT_EQ(QString(boxes.crossOut(1, 1)->getName()), "Cross out in row 1 and col 1");
    EXPECT_EQ(boxes.addDebugGrid(2, 0, 0, 3)->count(), 3 + 4);
}

TEST(FixedCharacterGrid, ArchiveKeepsElementsAndRefusesNewerVersions)
{
    MFixedCharacterGrid grid(100, 150, 10, 20, 14, 9, "g");
    grid.addString(0, 0, "42", true);
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        grid.Serialize(ar);
    }
    const MFixedCharacterGrid read = readElementBack<MFixedCharacterGrid>(bytes);
    // The grid was built with a pitch of 120, but the one read back has the default 151: the
    // elements come back, the cell sizes do not.
    EXPECT_EQ(read.columnPitch, 151);
    EXPECT_EQ(QString(read.stringValueOf("'42' at 0, 0")), "42");
    // The version word is the record's last four bytes.
    QByteArray newer = bytes;
    // Changing the first of those four bytes to 2 is enough for the loader to meet a version newer
    // than it knows. The change is made on a copy, so the good record stays intact.
    newer[newer.size() - 4] = 2;
    EXPECT_THROW(readElementBack<MFixedCharacterGrid>(newer), MLoadingFutureVersionException);
}
