/*
 * Compares, searches and prunes shapes by their leaves, the elements that are not groups.
 * Equality, subset tests and deletion by value look through nested groups and ignore names, while
 * deletion leaves emptied groups standing until they are cleared separately. Further tests cover
 * signatures, removal by colour or style, questions asked of labels, and notation typed into a
 * shape's name. The helpers build figures from heap elements that are handed to a shape, and
 * recordBytes turns a plane into bytes where the exact stored result matters.
 */
#include "ridoreva/elements/MShape.h"

#include "core/CSize.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/ElementTestSupport.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleArc.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolyLine.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <gtest/gtest.h>

namespace {

// The caller receives a new element and must hand it to a shape. The fixed name does not matter,
// since comparisons ignore names.
MSimpleLineSegment* segment(double x1, double y1, double x2, double y2)
{
    return new MSimpleLineSegment(x1, y1, x2, y2, "s");
}

// A leaf whose signature is given.
class SignedLeaf : public MPointElement
{
public:
    explicit SignedLeaf(unsigned int signature)
        : m_signature(signature)
    {
    }
    // A chosen signature replaces the one a point would have, so the tests can check with small
    // numbers how a shape combines its leaves.
    unsigned int getSignature() const override { return m_signature; }
    unsigned int m_signature;
};

// The returned shape holds the children given, and is itself to be added to a parent by the
// caller.
MShape* shapeWith(std::initializer_list<MRidorevaElement*> children, const char* name = "G")
{
    auto* shape = new MShape(name);
    for (MRidorevaElement* child : children)
        shape->addElement(child);
    return shape;
}

TEST(ShapeComparison, LeavesDecideWhateverTheStructure)
{
    MShape first("A");
    first.addElement(segment(0, 0, 100, 0));
    first.addElement(new MSimpleArc(MPoint(0, 0), 50, 0, 90, "arc", 0));
    MShape second("B");
    // The same segment is given with its ends swapped and one group deeper, and neither difference
    // may count.
    second.addElement(shapeWith({segment(100, 0, 0, 0)}));
    second.addElement(new MSimpleArc(MPoint(0, 0), 50, 0, 90, "other name", 0));
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(second == first);
    second.addElement(new MPointElement(5, 5, "dot"));
    // The leaf counts now differ, 2 against 3, which breaks equality but not the subset relation.
    EXPECT_FALSE(first == second);
    EXPECT_TRUE(first.isSubsetOf(second));

    // {a, a, b} and {a, b, b}: the same count and each a subset of the other.
    MShape aab;
    aab.addElement(segment(0, 0, 1, 0));
    aab.addElement(segment(0, 0, 1, 0));
    aab.addElement(new MPointElement(3, 3, ""));
    MShape abb;
    abb.addElement(segment(0, 0, 1, 0));
    abb.addElement(new MPointElement(3, 3, ""));
    abb.addElement(new MPointElement(3, 3, ""));
    // Equality does not count repeats, so it cannot be used to conclude that two shapes hold the
    // same number of copies of a leaf.
    EXPECT_TRUE(aab == abb);

    // Leaves are matched wherever they stand: at the same place, elsewhere, or nowhere.
    const auto ordered = [](std::initializer_list<double> ends) {
        MShape shape;
        for (double end : ends)
            shape.addElement(segment(0, 0, end, 0));
        // The dot is common to all the shapes built here, so the segments decide the result.
        shape.addElement(new MPointElement(3, 3, ""));
        return shape;
    };
    MShape inOrder = ordered({1, 2, 3});
    MShape turned = ordered({3, 1, 2});
    MShape oneMoved = ordered({1, 2, 4});
    EXPECT_TRUE(inOrder == turned);
    EXPECT_TRUE(turned == inOrder);
    EXPECT_FALSE(inOrder == oneMoved);
    EXPECT_FALSE(oneMoved == inOrder);

    MShape lines;
    lines.addElement(new MSimplePolyLine({MPoint(0, 0), MPoint(1, 1)}, "l"));
    // A polyline equals its reverse, as a segment does.
    EXPECT_TRUE(lines.hasElement(MSimplePolyLine({MPoint(1, 1), MPoint(0, 0)}, "")));
    EXPECT_FALSE(lines.hasElement(MSimpleArc(MPoint(0, 0), 1, 0, 1, "", 0)));
}

TEST(ShapeComparison, DeletingByValueAndEmptyGroups)
{
    MShape shape;
    shape.addElement(segment(0, 0, 10, 0));
    shape.addElement(shapeWith({segment(10, 0, 0, 0), new MPointElement(1, 1, "")}));
    shape.addElement(shapeWith({shapeWith({segment(0, 0, 10, 0)})}));
    // One call takes all three equal segments: the one at the top, the reversed one in a group and
    // the one two groups down. The dot is the leaf that remains.
    EXPECT_TRUE(shape.deleteElementSafe(MSimpleLineSegment(0, 0, 10, 0, "")));
    EXPECT_EQ(shape.countSimpleElements(), 1);
    EXPECT_EQ(shape.count(), 2) << "emptied groups stay";
    EXPECT_FALSE(shape.deleteElementSafe(MSimpleLineSegment(0, 0, 5, 0, "")));
    // Groups are cleared from the inside out: removing the innermost empty group empties its
    // parent, which then goes too, making 2.
    EXPECT_EQ(shape.deleteEmptySubshapes(), 2);
    EXPECT_EQ(shape.count(), 1);

    MShape empty;
    EXPECT_TRUE(shape.deleteElementsSafe(&empty));
    MShape dots;
    dots.addElement(new MPointElement(1, 1, ""));
    dots.addElement(new MPointElement(9, 9, ""));
    // The result is false because (9, 9) has no match, yet the dot at (1, 1) is still taken. A
    // false result therefore does not mean that the shape is unchanged.
    EXPECT_FALSE(shape.deleteElementsSafe(&dots));
    EXPECT_EQ(shape.countSimpleElements(), 0);
    // A shape may take its own leaves away.
    MShape self;
    self.addElement(segment(0, 0, 1, 1));
    self.addElement(shapeWith({segment(2, 2, 3, 3)}));
    // Source and target are one object here, so the deletion must cope with its list of leaves
    // shrinking under it.
    EXPECT_TRUE(self.deleteElementsSafe(&self));
    EXPECT_EQ(self.countSimpleElements(), 0);
    // The emptied group is still there, so this passes a child of the shape as the source. With no
    // leaves to look for, the answer is true.
    EXPECT_TRUE(
        self.deleteElementsSafe(self.count() > 0 ? dynamic_cast<MShape*>(self.getElement(0)) : &self));
}

// A plotted answer is its plane's copy with the plane taken away again. Every leaf equal to a leaf of the
// plane goes, as deleting the plane's leaves one by one takes them; the plane itself, whose labels a
// comparison would leave with simplified forms that are stored, keeps its record.
TEST(ShapeComparison, DeletingAPlaneFromItsLetteredCopyAsLeafByLeaf)
{
    struct Row
    {
        const char* name;
        bool repeatedLeafInPlane;
        int leavesLeft;
    };
    const Row rows[] = {{"plane", false, 4}, {"plane with a leaf twice", true, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MRidorevaGraph plane(-5, 5, -5, 5, 3168, 3168, 1, 1, 1, 1, CString(), 1, 1, 1);
        // The extra leaves go in before the plane is copied, so the copy holds them twice as well.
        if (row.repeatedLeafInPlane) {
            plane.addElement(segment(0, 0, 100, 100));
            plane.addElement(segment(0, 0, 100, 100));
        }
        const QByteArray planeRecord = recordBytes(plane);
        MRidorevaGraph lettered(plane);
        lettered.addElement(new MPointElement(720, 1440, ""));
        lettered.addElement(new MLabel(MMathObject("A"), MPoint(800, 1500), 68, CString()));
        // In a group of its own; where the plane has an equal leaf it goes as well, and the group stays.
        lettered.addElement(shapeWith({segment(0, 0, 100, 100), new MPointElement(-720, 0, "")}));
        // This copy is pruned leaf by leaf and serves as the expected result for the single call
        // below.
        MRidorevaGraph byLeaf(lettered);
        // The walk reads a copy because comparing labels can store simplified forms in them, which
        // would alter the plane's record.
        const MShape leaves(plane);
        // Turns false once a leaf is not found. With the repeated segment, the first deletion
        // takes every equal leaf, so the second finds none. In the update below the deletion
        // stands before the && so that it still runs after a miss.
        bool allFound = true;
        // A lambda cannot refer to itself by name, so it receives itself as a parameter in order
        // to recurse into groups.
        const auto deleteLeaves = [&](const MShape& from, const auto& self) -> void {
            for (int i = 0; i < from.count(); ++i) {
                const MRidorevaElement* leaf = from.getElement(i);
                if (const auto* group = dynamic_cast<const MShape*>(leaf))
                    self(*group, self);
                else
                    allFound = byLeaf.deleteElementSafe(*leaf) && allFound;
            }
        };
        deleteLeaves(leaves, deleteLeaves);

        EXPECT_EQ(lettered.deleteElementsSafe(&plane), allFound);
        EXPECT_EQ(recordBytes(lettered), recordBytes(byLeaf));
        // Four leaves were added to the copy: a dot, a label, and a segment and dot in a group.
        // Where the plane has the same segment, that one goes too and 3 are left.
        EXPECT_EQ(lettered.countSimpleElements(), row.leavesLeft);
        EXPECT_EQ(recordBytes(plane), planeRecord);
    }
}

TEST(ShapeComparison, Signatures)
{
    MShape shape;
    EXPECT_EQ(shape.getSignature(), 0u);
    shape.addElement(new SignedLeaf(5));
    shape.addElement(shapeWith({new SignedLeaf(7)}));
    EXPECT_EQ(shape.getSignature(), 254u);
    // This is 5 + 7: the nested leaf counts like the one at the top.
    EXPECT_EQ(shape.getModerateSignature(0), 12u);

    MShape figure;
    figure.addElement(segment(0, 0, 3000, 0));
    figure.addElement(segment(0, 0, 1000, 2000));
    figure.addElement(new MPointElement(3000, 0, ""));
    MShape moved(figure);
    moved.translate(-5000, 777);
    // The simple signature depends on position, whereas the moderate one with argument 1 is
    // expected to survive a move.
    EXPECT_NE(moved.getSimpleSignature(), figure.getSimpleSignature());
    EXPECT_EQ(moved.getModerateSignature(1), figure.getModerateSignature(1));
    // A tall figure is normalised by its width (101 here), not by its longer side: the rule is stored.
    MShape tall;
    tall.addElement(segment(0, 0, 100, 5000));
    MShape byWidth(tall);
    // The width counts both edge units, 100 + 1, so this factor brings it to 10000. Dividing by
    // the height instead would give another size and another signature.
    byWidth.scale(10000.0 / 101);
    EXPECT_EQ(tall.getModerateSignature(1), byWidth.getModerateSignature(0));
    // An empty shape has no width to normalise by, and the call must still return.
    EXPECT_NO_FATAL_FAILURE(MShape().getModerateSignature(1));
}

TEST(ShapeComparison, RemovingByColourAndStyle)
{
    MShape shape;
    auto* arcOnTop = new MSimpleArc(MPoint(0, 0), 100, 0, 20, "c1", 1);
    arcOnTop->m_style = MElementStyle::arcElement();
    shape.addElement(arcOnTop);
    auto* deepArc = new MSimpleArc(MPoint(0, 0), 200, 0, 20, "c2", 1);
    deepArc->m_style = MElementStyle::arcElement();
    // The pointer stays usable after the removal because the group keeps its black segment and
    // remains in the shape.
    MShape* mixed = shapeWith({segment(0, 0, 1, 0), deepArc});
    shape.addElement(mixed);
    shape.addElement(segment(5, 5, 6, 6));
    MShape target;
    // Both arcs move into the target, including the one inside the group, and the two black
    // segments stay behind.
    shape.removeElementsByColor(0xFF3232, &target);
    EXPECT_EQ(target.count(), 2);
    EXPECT_EQ(shape.countSimpleElements(), 2);
    EXPECT_EQ(mixed->count(), 1) << "the black part of the mixed group stays";

    MShape styled;
    styled.addElement(segment(0, 0, 1, 0));
    auto* work = segment(0, 0, 2, 0);
    work->m_style = MElementStyle::workElement();
    styled.addElement(shapeWith({work}));
    EXPECT_FALSE(styled.childrenAllShareStyle());
    // Without a target the matching leaf is simply taken out, at any depth.
    styled.removeElementsByStyle(MElementStyle::workElement(), nullptr);
    EXPECT_EQ(styled.countSimpleElements(), 1);
}

TEST(ShapeComparison, ExpressionsInLabels)
{
    MShape shape;
    shape.addElement(new MLabel(MMathObject(MExpression(3), 0), MPoint(0, 0), 68, "a"));
    shape.addElement(shapeWith({new MLabel(MMathObject(MExpression(12.5), 0), MPoint(0, 0), 68, "b")}));
    shape.addElement(new MLabel(MMathObject(MExpression(7), 0), MPoint(0, 0), 68, "c"));
    double value = 0;
    ASSERT_TRUE(shape.getMaxValue(value));
    EXPECT_DOUBLE_EQ(value, 12.5);
    // A part without labels (a side) says nothing about the values shown.
    shape.addElement(shapeWith({segment(0, 0, 1, 1)}));
    // Reset so that the value from the first call cannot pass for a result of the second.
    value = 0;
    ASSERT_TRUE(shape.getMaxValue(value));
    EXPECT_DOUBLE_EQ(value, 12.5);
    MShape noLabels;
    noLabels.addElement(segment(0, 0, 1, 1));
    // A value no label shows, to prove that a failed search leaves the caller's variable alone.
    value = -1;
    EXPECT_FALSE(noLabels.getMaxValue(value));
    EXPECT_EQ(value, -1);
    EXPECT_EQ(shape.collectExpressions().size(), 3);

    MShape onlyLabels;
    onlyLabels.addElement(new MLabel("A", MPoint(0, 0), 68, ""));
    EXPECT_FALSE(onlyLabels.changesWithLineThicknessPreference());
    onlyLabels.addElement(new MPointElement(0, 0, ""));
    EXPECT_FALSE(onlyLabels.changesWithLineThicknessPreference()) << "dots keep their size";
    // The polygon sits two groups down, so the question has to be asked of nested shapes as well.
    onlyLabels.addElement(shapeWith({shapeWith({new MSimplePolygon(3, 10, 0, "")})}));
    EXPECT_TRUE(onlyLabels.changesWithLineThicknessPreference());
    MShape arcs;
    arcs.addElement(new MSimpleArc(MPoint(0, 0), 10, 0, 10, "", 0));
    EXPECT_TRUE(arcs.changesWithLineThicknessPreference());
    EXPECT_TRUE(arcs.hasElementOfType<MSimpleArc>());
    EXPECT_FALSE(arcs.hasElementOfType<MSimplePolyLine>());
}

TEST(ShapeComparison, TypedNotationGivesTexAndAsciiMath)
{
    // The notation is read from the shape's name. Its prefix is accepted in either case, as the
    // arc below shows.
    MShape segmentName("manualedit=[Segment AB]");
    EXPECT_EQ(segmentName.getForMathJaxInsideMathOnly(MMathJax::TeX), CString("\\overline{AB}"));
    EXPECT_EQ(segmentName.getForMathJaxInsideMathOnly(MMathJax::AsciiMath), CString("bar(AB)"));
    MShape arc("ManualEdit=[arc AB]");
    EXPECT_FALSE(arc.canGetForMathJax(MMathJax::AsciiMath));
    // Asking for Both succeeds although AsciiMath alone does not, so it must not be read as a
    // promise that each format is available.
    EXPECT_TRUE(arc.canGetForMathJax(MMathJax::Both));

    MShape piecewise("ManualEdit=[piecewise function [x] if [x < 0], [2] if [x >= 0]]");
    const CString tex = piecewise.getForMathJaxInsideMathOnly(MMathJax::TeX);
    EXPECT_EQ(tex.Left(13), CString("\\begin{cases}"));
    // The ampersand separates a branch's value from its condition in a TeX cases block.
    EXPECT_NE(tex.Find("&"), -1);
    EXPECT_TRUE(piecewise.canGetForMathJax(MMathJax::AsciiMath));
    EXPECT_EQ(piecewise.getForMathJaxInsideMathOnly(MMathJax::AsciiMath).Left(2), CString("{("));
    // The keyword alone is not enough: without bracketed branches there is nothing to convert.
    EXPECT_FALSE(MShape("ManualEdit=[piecewise nothing]").canGetForMathJax(MMathJax::TeX));
}

} // namespace
