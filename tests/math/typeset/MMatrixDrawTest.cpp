/*
 * Checks the TeX and AsciiMath text of a matrix, the box it lays out to and the strokes it sends
 * to a recording sink. Matrices are typed as text, and flagged adds the determinant and augmented
 * marks that choose the fences and the divider. Several are also wrapped in an MExpression, so
 * that the leaf has to agree with the matrix it holds. The layout expectations build on the
 * measured box of a bare entry, so only the matrix's own additions appear as numbers.
 */
#include "math/objects/MMatrix.h"

#include "TestSupport.h"
#include "math/typeset/DrawTestSupport.h"
#include "math/typeset/MLayoutMetrics.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>

namespace {

std::string str(const CString& s)
{
    return std::string(static_cast<const char*>(s));
}

MMatrix flagged(const char* typed, bool determinant, bool augmented)
{
    MMatrix m(typed);
    m.setDeterminant(determinant);
    m.setAugmented(augmented);
    return m;
}

} // namespace

TEST(MMatrixDraw, TexAndAsciiMath)
{
    MMathJax::initMathJaxData();
    struct Row
    {
        const char* name;
        MMatrix matrix;
        const char* tex;
        const char* ascii; // null: refused
    };
    // The divider stands before the last column: three columns give {rr:r}, two give {r:r}. A
    // single column has nothing to the left of a divider, so the last row falls back to a plain
    // bmatrix, and AsciiMath, refused for the other augmented rows, is accepted again.
    const Row rows[] = {
        {"plain", flagged("[[1, 2], [3, 4]]", false, false), "\\begin{bmatrix}1&2\\\\3&4\\end{bmatrix}",
         "[[1,2],[3,4]]"},
        {"determinant", flagged("[[1, 2], [3, 4]]", true, false), "\\begin{vmatrix}1&2\\\\3&4\\end{vmatrix}",
         "abs([1,2],[3,4])"},
        {"augmented", flagged("[[1, 2, 5], [3, 4, 6]]", false, true),
         "\\left[\\begin{array}{rr:r}1&2&5\\\\3&4&6\\end{array}\\right]", nullptr},
        {"augmented determinant", flagged("[[1, 2], [3, 4]]", true, true),
         "\\left|\\begin{array}{r:r}1&2\\\\3&4\\end{array}\\right|", nullptr},
        {"augmented single column", flagged("[[x], [y]]", false, true), "\\begin{bmatrix}x\\\\y\\end{bmatrix}",
         "[[x],[y]]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MMatrix m = row.matrix;
        ASSERT_TRUE(m.canGetForMathJax(MMathJax::TeX));
        EXPECT_EQ(str(m.getForMathJaxInsideMathOnly(MMathJax::TeX)), row.tex);
        EXPECT_EQ(m.canGetForMathJax(MMathJax::AsciiMath), row.ascii != nullptr);
        if (row.ascii)
            EXPECT_EQ(str(m.getForMathJaxInsideMathOnly(MMathJax::AsciiMath)), row.ascii);
        // Holds for the rows that refuse AsciiMath too, since TeX alone is enough to serve either
        // syntax.
        EXPECT_TRUE(m.canGetForMathJax(MMathJax::Both));
        // The expression leaf writes what its matrix writes.
        MExpression leaf(m);
        EXPECT_EQ(str(leaf.printToMathJax(MMathJax::TeX, 0, 0, 0, 0, 0)), row.tex);
        EXPECT_EQ(leaf.canGetForMathJax(MMathJax::AsciiMath), row.ascii != nullptr);
    }
    MMatrix empty;
    EXPECT_FALSE(empty.canGetForMathJax(MMathJax::TeX));
    EXPECT_FALSE(MExpression(empty).canGetForMathJax(MMathJax::TeX));
}

TEST(MMatrixDraw, LayoutAtTwelvePoints)
{
    QFont font = draw::twelvePoint();
    ImageDrawing drawing;
    MExpression entry("x");
    const MTextSize entryBox = drawing.measure(entry, font);

    MExpression one{MMatrix("[[x]]")};
    const MTextSize oneBox = drawing.measureAndDraw(one, font);
    // The height grows by 64 and the descent by 32, so the other 32 lie above the entry.
    EXPECT_EQ(oneBox.width(), entryBox.width() + 244);
    EXPECT_EQ(oneBox.height(), entryBox.height() + 64);
    EXPECT_EQ(oneBox.descent(), entryBox.descent() + 32) << "one row: the entry's baseline";

    MExpression two{MMatrix("[[1, 2], [3, 4]]")};
    const MTextSize twoBox = drawing.measureAndDraw(two, font, 1800);
    // The 98 below belongs to a font of this line height; another font ends the test here instead
    // of giving a puzzling descent.
    ASSERT_EQ(getLineHeight(&font), 164);
    EXPECT_EQ(twoBox.descent(), twoBox.height() / 2 - 98);

    // Three rows: the baseline is the middle row's.
    MExpression three{MMatrix("[[1], [x], [3]]")};
    const MTextSize threeBox = drawing.measureAndDraw(three, font, 2800);
    // Counted up from the bottom edge: 20 + 12 = 32 as with one row, the last row's height, 30
    // more, then the descent of the middle row's x.
    EXPECT_EQ(threeBox.descent(), 20 + 12 + entryBox.descent() + drawing.measure(entry, font).height() + 30);

    // An empty matrix lays out as the two-row placeholder.
    MMatrix empty;
    CPoint origin(0, 0);
    const MTextSize emptyBox = empty.PDOutput(drawing.painter.get(), origin, &font, 1);
    MMatrix placeholder("[[Invalid], [Matrix]]");
    EXPECT_EQ(emptyBox, placeholder.PDOutput(drawing.painter.get(), origin, &font, 1));

    MMatrix augmented = flagged("[[1, 2, 3], [4, 5, 6]]", true, true);
    MExpression augmentedLeaf(augmented);
    drawing.measureAndDraw(augmentedLeaf, font, 3800);
    const QString folder = vnArtefactFolder();
    drawing.image.save(folder + QStringLiteral("/matrices.png"));
}

TEST(MMatrixDraw, BracketsAndDividerOnTheSink)
{
    SinkDrawing sink;
    QFont font = builtInSerif();
    MMatrix m = flagged("[[1, 2], [3, 4]]", false, true);
    CPoint point(1000, 5000);
    const MTextSize box = m.PDOutput(&sink.painter, point, &font, 0);
    EXPECT_EQ(point.x, 1000 + box.width());
    // Without these flags a matrix that drew no divider would pass, because the checks in the loop
    // run only for recorded calls.
    bool sawPath = false;
    bool sawDivider = false;
    for (const RecordingSink::Call& call : sink.sink.calls) {
        if (call.name == QStringLiteral("strokePath"))
            sawPath = true;
        if (call.name == QStringLiteral("drawLine")) {
            sawDivider = true;
            ASSERT_EQ(call.points.size(), 2);
            // Here y grows upwards, and the divider stops 40 short of the box at both ends: an
            // ascent of 300 would put its top at 5260.
            EXPECT_EQ(call.points[0].y(), 5000 + box.ascent() - 40);
            EXPECT_EQ(call.points[1].y(), 5000 - box.descent() + 40);
        }
    }
    EXPECT_TRUE(sawPath);
    EXPECT_TRUE(sawDivider);
    EXPECT_EQ(MMatrix::getBracketPen(&sink.painter, &font).width(), 12);
}
