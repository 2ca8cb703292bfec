/*
 * Draws expressions as trees and checks the shapes that come back. Each tree node becomes a shape:
 * a bare term holds just its label, while an operator node holds a label, an ellipse as bubble,
 * one child shape per operand and a line to each. The tests therefore sort a shape's elements by
 * type and descend through the child shapes. The builders are reached directly and also through
 * hooks on the expression class, which are static, so the fixture installs them before each test
 * and clears them afterwards.
 */
#include "ridoreva/elements/MTreeDiagram.h"

#include "TestSupport.h"
#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTableHelper.h"
#include "ridoreva/RecordingViewer.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/elements/MSimpleLineSegment.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The hooks cleared here are static and outlive the fixture object, so a figure factory or builder
// left in place would still act in whatever test runs next in the process.
class TreeDiagram : public ::testing::Test
{
protected:
    void SetUp() override { installRidorevaMathFigures(); }
    void TearDown() override
    {
        MMathFigure::setFactory(nullptr);
        MTableHelper::setShapeBuilder(nullptr);
        MExpression::setTreeDiagramBuilder(nullptr);
    }
};

// Looks at direct elements only and keeps their order, so the n-th line found can be matched with
// the n-th child. The pointers are borrowed and die with the shape. Because dynamic_cast also
// accepts derived classes, asking for MShape yields every element whose class derives from it.
template <class T>
std::vector<T*> elementsOf(const MShape& shape)
{
    std::vector<T*> found;
    for (int i = 0; i < shape.count(); ++i)
        if (auto* e = dynamic_cast<T*>(shape.getElement(i)))
            found.push_back(e);
    return found;
}

// Counts levels including the shape itself: a shape without child shapes gives 1, and the tree of
// x+1 gives 2.
int nestingOf(const MShape& shape)
{
    int deepest = 0;
    for (const MShape* child : elementsOf<const MShape>(shape))
        deepest = std::max(deepest, nestingOf(*child));
    return deepest + 1;
}

TEST_F(TreeDiagram, TermIsOneLabelWithoutBubble)
{
    std::unique_ptr<MShape> shape(buildTreeDiagram(MExpression("3x")));
    // A count of one rules out a bubble and lines as well as a second label.
    ASSERT_EQ(shape->count(), 1);
    EXPECT_NE(dynamic_cast<MLabel*>(shape->getElement(0)), nullptr);
}

TEST_F(TreeDiagram, SumOfThreeTermsHangsThreeChildrenBelowThePlusBubble)
{
    MExpression sum("x+y+z");
    ASSERT_EQ(sum.getType(), ETSUM);
    // The sum must hold its three terms side by side; a nested pair such as (x+y)+z would give two
    // children here and another picture below.
    ASSERT_EQ(sum.children.count(), 3);
    std::unique_ptr<MShape> shape(buildTreeDiagram(sum));
    const auto labels = elementsOf<MLabel>(*shape);
    const auto ellipses = elementsOf<MSimpleEllipse>(*shape);
    const auto children = elementsOf<MShape>(*shape);
    const auto lines = elementsOf<MSimpleLineSegment>(*shape);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->m_content.print(), CString("+"));
    ASSERT_EQ(ellipses.size(), 1u);
    ASSERT_EQ(children.size(), 3u);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(shape->getOutputRect(CPoint(0, 0)).top, 0);

    const MSimpleEllipse& bubble = *ellipses[0];
    // The y axis points up, so the lower edge is the centre minus half the height, and children
    // sit at negative y.
    const double bottom = bubble.getCenter().y - bubble.getHeight() / 2;
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto* childLabel = dynamic_cast<MLabel*>(children[i]->getElement(0));
        ASSERT_NE(childLabel, nullptr);
        // All children share one anchor height, and each line must end exactly on that anchor.
        EXPECT_DOUBLE_EQ(childLabel->m_anchor.y, -800);
        EXPECT_DOUBLE_EQ(lines[i]->m_p1.x, bubble.getCenter().x);
        EXPECT_DOUBLE_EQ(lines[i]->m_p1.y, bottom);
        EXPECT_DOUBLE_EQ(lines[i]->m_p2.x, childLabel->m_anchor.x);
        EXPECT_DOUBLE_EQ(lines[i]->m_p2.y, -800);
        // Neighbouring boxes stand 400 twips apart whatever their widths. The tolerance of 2
        // allows each of the two edges to be rounded by one twip.
        if (i > 0) {
            EXPECT_NEAR(children[i]->getOutputRect(CPoint(0, 0)).left -
                            children[i - 1]->getOutputRect(CPoint(0, 0)).right,
                        400, 2);
        }
    }
    // The row is centred under the bubble.
    const CRect first = children[0]->getOutputRect(CPoint(0, 0));
    const CRect last = children[2]->getOutputRect(CPoint(0, 0));
    // Left and right edges that cancel out, such as -700 and 700, put the middle of the row at x =
    // 0.
    EXPECT_NEAR(first.left + last.right, 0, 2);
}

TEST_F(TreeDiagram, BubbleColourFollowsStatus)
{
    struct Row
    {
        const char* name;
        int status;
        unsigned colour;
    };
    const Row rows[] = {{"factored", ESFACTORED, 0xff0000},
                        {"simplified", ESSIMPLIFIED, 43520},
                        {"unsimplified", ESUNSIMPLIFIED, 0},
                        {"unknown", 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new expression per row keeps the status of one row from reaching the next.
        MExpression e("x+1");
        e.recursiveSetStatus(row.status, 1);
        // The colour is checked twice, as the function returns it and as the bubble and lines
        // carry it, so a drawing step that ignored the function would show.
        EXPECT_EQ(treeDiagramColour(row.status), row.colour);
        std::unique_ptr<MShape> shape(buildTreeDiagram(e));
        EXPECT_EQ(elementsOf<MSimpleEllipse>(*shape)[0]->m_style.getColorRef(), row.colour);
        for (const MSimpleLineSegment* line : elementsOf<MSimpleLineSegment>(*shape))
            EXPECT_EQ(line->m_style.getColorRef(), row.colour);
    }
}

TEST_F(TreeDiagram, RecordOfTheDiagramReadsBackEqual)
{
    // The product sits below the sum, so the record has to carry child shapes inside child shapes.
    MMathObject stored(static_cast<MMathFigure*>(buildTreeDiagram(MExpression("x+y*z"))));
    QByteArray bytes;
    {
        // The inner scope ends the writing archive before the same byte array is opened for
        // loading.
        CArchive ar(&bytes, CArchive::store);
        ar << stored;
        ar.Close();
    }
    MMathObject read;
    {
        CArchive ar(&bytes, CArchive::load);
        ar >> read;
        ar.Close();
    }
    auto* before = dynamic_cast<MShape*>(stored.getFigure());
    auto* after = dynamic_cast<MShape*>(read.getFigure());
    ASSERT_TRUE(before && after);
    EXPECT_TRUE(*before == *after);
    const auto* ellipse = elementsOf<MSimpleEllipse>(*after).at(0);
    // Equality would also hold if both figures were equally empty or transparent, so the size and
    // opacity are checked on their own.
    EXPECT_GT(ellipse->getWidth(), 0);
    EXPECT_EQ(ellipse->m_style.getColor().alpha(), 255);
}

TEST_F(TreeDiagram, QuadrantFourPutsTheDiagramBelowAndRightOfTheOrigin)
{
    std::unique_ptr<MShape> shape(buildTreeDiagram(MExpression("x+y+z")));
    shape->translateToQuadrant(4);
    const CRect r = shape->getOutputRect(CPoint(0, 0));
    // Output rectangles round outward to whole twips.
    EXPECT_NEAR(r.left, 0, 1);
    EXPECT_NEAR(r.top, 0, 1);
    // A shape without elements has no box to move by; the call must simply leave it empty.
    MShape empty("");
    empty.translateToQuadrant(4);
    EXPECT_EQ(empty.count(), 0);
}

TEST_F(TreeDiagram, IllegalAndUnknownNodesGiveDefinedBubbles)
{
    std::unique_ptr<MExpression> illegal(MExpression::invalidExp());
    std::unique_ptr<MShape> shape(buildTreeDiagram(*illegal));
    ASSERT_EQ(shape->count(), 1);
    EXPECT_EQ(dynamic_cast<MLabel*>(shape->getElement(0))->m_content.print(), CString("Error"));

    MExpression unknown("x+1");
    // Overwriting the type leaves the two operands in place, so an unrecognised node still gets a
    // bubble and both of its children.
    unknown.type = 99;
    std::unique_ptr<MShape> empty(buildTreeDiagram(unknown));
    EXPECT_EQ(elementsOf<MSimpleEllipse>(*empty).size(), 1u);
    EXPECT_EQ(elementsOf<MShape>(*empty).size(), 2u);
}

// The depth counts nodes, the leaf included: 1 gives x, and 3 gives abs(abs(x)).
MExpression absChain(int depth)
{
    MExpression deep("x");
    for (int i = 1; i < depth; ++i)
        deep = abs(deep);
    return deep;
}

TEST_F(TreeDiagram, TreesPastTheNestingBoundAreCutOff)
{
    // 256 levels are drawn whole; deeper ones end in one marker bubble.
    std::unique_ptr<MShape> atBound(buildTreeDiagram(absChain(256)));
    EXPECT_EQ(nestingOf(*atBound), 256);
    std::unique_ptr<MShape> past(buildTreeDiagram(absChain(300)));
    // The 256 drawn levels plus the marker make 257, however much deeper the expression goes.
    EXPECT_EQ(nestingOf(*past), 257);
    std::unique_ptr<MShape> withOutput(buildTreeDiagramWithOutputForm(absChain(300)));
    EXPECT_EQ(nestingOf(*withOutput), 257);
}

TEST_F(TreeDiagram, HooksReachTheFigureFromTheExpression)
{
    MExpression e("(x+1)*sin(x)/2");
    std::unique_ptr<MMathFigure> tree(e.getTreeDiagram());
    ASSERT_NE(tree, nullptr);
    MMathList list = e.getTreeDiagramWithOutputFormAsList();
    ASSERT_EQ(list.count(), 1);
    const QString folder = vnArtefactFolder(QStringLiteral("tree-diagrams"));
    list.saveAsImage(folder + "/tree.png", 144, "PNG");
    EXPECT_FALSE(QImage(folder + "/tree.png").isNull());

    RecordingViewer::install();
    // The recorder adds up openings but overwrites its other fields, so the mode and object count
    // below belong to the second call.
    e.displayWithTree(150);
    e.displayTreeOnly(100);
    EXPECT_EQ(RecordingViewer::current().opened, 2);
    EXPECT_TRUE(RecordingViewer::current().modal);
    EXPECT_EQ(RecordingViewer::current().objects, 1);
    // The fixture does not clear the viewer hook, so it is reset here.
    MPrintable::setViewerOpener(nullptr);

    // Without a builder the expression answers with null or an empty list instead of failing.
    MExpression::setTreeDiagramBuilder(nullptr);
    EXPECT_EQ(e.getTreeDiagram(), nullptr);
    EXPECT_EQ(e.getTreeDiagramWithOutputFormAsList().count(), 0);
}

} // namespace
