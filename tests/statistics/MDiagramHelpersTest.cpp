/*
 * Builds mapping diagrams, tape diagrams and double number lines, and checks the shapes that come
 * back. A test fills or constructs a helper, gets a shape from asShape or getShape, keeps it in a
 * unique_ptr, then looks parts up by name and measures their boxes, anchors or texts. Part names
 * such as "Arrow 1-0" or "x = 3 Label" are therefore a contract with the drawing code. The y axis
 * points up, so a height is top minus bottom. The last test puts the three kinds on one sheet for
 * a person to look at.
 */
#include "ChartSheet.h"

#include "math/engine/MExpression.h"
#include "math/objects/MOrderedPair.h"
#include "math/typeset/MMathObject.h"
#include "output/MTextSize.h"
#include "ridoreva/ElementTestSupport.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MSimpleBezierFigure.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "statistics/MDoubleLineGraph.h"
#include "statistics/MMappingDiagramHelper.h"
#include "statistics/MRatioDiagramHelper.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A missing part records a failure carrying its name but does not stop the test; the caller then
// measures the default rectangle and its own checks run on.
CRect boxOf(const MShape& shape, const char* name)
{
    CRect box;
    const MRidorevaElement* element = shape.getElement(name, 0);
    EXPECT_NE(element, nullptr) << name;
    if (element)
        extentsBox(*element, box);
    return box;
}

// Returns "(none)" both for a missing part and for one that is not an MLabel, so a failed
// comparison shows readable text instead of crashing on a null pointer.
QString labelText(const MShape& shape, const CString& name)
{
    auto* label = dynamic_cast<MLabel*>(shape.getElement(name, 0));
    return label ? QString(label->m_content.print()) : QString("(none)");
}

} // namespace

TEST(MappingDiagramHelper, PairsValuesAndArrows)
{
    MMappingDiagramHelper helper;
    // The third pair repeats the first. The values 1, 2, 1 leave two domain entries, the three 2s
    // leave one range entry, and the repeated arrow is dropped, which gives the counts 2, 1 and 2
    // below.
    const MOrderedPair pairs[] = {MOrderedPair(MExpression(1), MExpression(2)),
                                  MOrderedPair(MExpression(2), MExpression(2)),
                                  MOrderedPair(MExpression(1), MExpression(2))};
    helper.addArrows(pairs, 3);
    EXPECT_EQ(helper.domain.count(), 2);
    EXPECT_EQ(helper.range.count(), 1);
    ASSERT_EQ(helper.arrows.size(), 2);
    // The return value tells whether the value was new. 7 joins the range without an arrow, so the
    // description lists it in the right column but not among the arrows.
    EXPECT_TRUE(helper.addToRange(MExpression(7)));
    EXPECT_FALSE(helper.addToRange(MExpression(7)));
    std::unique_ptr<MShape> shape(helper.asShape());
    // Arrow names hold the domain index, then the range index, both from 0. "Arrow 1-0" is 2 to 2;
    // "Arrow 0-1" would be 1 to 7, which was not added.
    EXPECT_NE(shape->getElement("Arrow 0-0", 0), nullptr);
    EXPECT_NE(shape->getElement("Arrow 1-0", 0), nullptr);
    EXPECT_EQ(shape->getElement("Arrow 0-1", 0), nullptr);
    EXPECT_EQ(QString(shape->getDescription()).toStdString(),
              "A mapping diagram with a left column titled Domain: 1, 2; a right column titled Range: 2, 7; and "
              "arrows: 1 to 2, 2 to 2.");
    // Top-left corner at the origin.
    CRect all;
    ASSERT_TRUE(extentsBox(*shape, all));
    EXPECT_NEAR(all.left, 0, 2);
    EXPECT_NEAR(all.top, 0, 2);
}

TEST(MappingDiagramHelper, BoxesGrowWithTheirValuesAndShareACentre)
{
    MMappingDiagramHelper helper;
    helper.domainTitle = "x";
    long heights = 0;
    // The expected box height depends on the font, so the height of each value is measured here in
    // the same way for any machine instead of being written down as a number.
    for (int v : {10, 20, 30}) {
        helper.addToDomain(MExpression(v));
        heights += MMathObject(MExpression(v), 0).getSize(nullptr).height();
    }
    helper.addToRange(MExpression(5));
    std::unique_ptr<MShape> shape(helper.asShape());
    const CRect domain = boxOf(*shape, "Domain Rect");
    const CRect range = boxOf(*shape, "Range Rect");
    // 288 is the height of a box without values, as the empty helper below shows. Three values add
    // their own heights and two gaps of 160 between them.
    EXPECT_NEAR(domain.top - domain.bottom, 288 + heights + 2 * 160, 2);
    // Top plus bottom is twice the centre, so equal sums mean that the one-value range box is
    // centred on the taller domain box.
    EXPECT_NEAR(domain.top + domain.bottom, range.top + range.bottom, 2);
    EXPECT_NEAR(range.left - domain.right, 720, 2);
    EXPECT_NE(shape->getElement("Domain Title", 0), nullptr);

    // With no values the boxes keep a minimum size of 480 by 288, and the description still names
    // both columns, with empty lists.
    MMappingDiagramHelper empty;
    std::unique_ptr<MShape> nothing(empty.asShape());
    const CRect e = boxOf(*nothing, "Domain Rect");
    EXPECT_NEAR(e.right - e.left, 480, 2);
    EXPECT_NEAR(e.top - e.bottom, 288, 2);
    EXPECT_EQ(QString(nothing->getDescription()).toStdString(),
              "A mapping diagram with a left column titled Domain: ; a right column titled Range: ; and arrows: .");
}

TEST(RatioDiagramHelper, TwoTapesOneTapeAndReducedModes)
{
    const MRatioDiagramHelper two(false, "Boys", "Girls", 3, 5, MMathList(MMathObject(MExpression(4), 0)), false,
                                  false, false);
    std::unique_ptr<MShape> shape(two.asShape(3, false));
    const CRect a = boxOf(*shape, "Item A Rect");
    const CRect b = boxOf(*shape, "Item B Rect");
    // A box is 500 wide and neighbours stand 10 apart: 3 x 500 + 2 x 10 = 1520 and 5 x 500 + 4 x
    // 10 = 2540. The second row starts 700 below the first.
    EXPECT_NEAR(a.right - a.left, 1520, 2);
    EXPECT_NEAR(b.right - b.left, 2540, 2);
    EXPECT_NEAR(a.top - b.top, 700, 2);
    EXPECT_EQ(QString(shape->getDescription()).toStdString(),
              "A tape diagram with two rows: Boys with 3 boxes and Girls with 5 boxes, each box labeled 4.");

    const MRatioDiagramHelper one(true, "", "", 3, 4, MMathList(), true, true, false);
    std::unique_ptr<MShape> tape(one.asShape(3, false));
    // One box of four is 100 / 4 = 25 percent. The 100% line spans four steps of 510, the box plus
    // its gap, hence 2040.
    EXPECT_EQ(labelText(*tape, "PercentLabel").toStdString(), "25%");
    const CRect hundred = boxOf(*tape, "OneHundredLine");
    EXPECT_NEAR(hundred.right - hundred.left, 2040, 2);
    EXPECT_EQ(tape->findElementsByType<MSimplePolygon>().size() >= 3, true);
    int shading = 0;
    // The tape holds other polygons besides the shading, so they are told apart by name; three of
    // the four boxes are shaded.
    for (MSimplePolygon* p : tape->findElementsByType<MSimplePolygon>())
        shading += p->getName() == CString("Shading");
    EXPECT_EQ(shading, 3);

    // The same helper draws again in another mode. Mode 2 leaves out the description, the percent
    // label, the titles and the curved figures that mode 3 may have.
    std::unique_ptr<MShape> reduced(one.asShape(2, false));
    EXPECT_TRUE(reduced->getDescription().IsEmpty());
    EXPECT_EQ(reduced->getElement("PercentLabel", 0), nullptr);
    EXPECT_EQ(reduced->getElement("Item A Title", 0), nullptr);
    EXPECT_TRUE(reduced->findElementsByType<MSimpleBezierFigure>().isEmpty());

    const MRatioDiagramHelper fitted(true, "", "", 10, 2, MMathList(), true, false, true);
    std::unique_ptr<MShape> narrow(fitted.asShape(3, false));
    auto* line = dynamic_cast<MSimpleLineSegment*>(narrow->getElement("PercentLine", 0));
    ASSERT_NE(line, nullptr);
    // Boxes 300 wide: the bracket lies on the tape's bottom edge (the tape's top is at y = 0).
    EXPECT_NEAR(line->m_p1.y, -500, 1);
    // One box of 300 plus the gap of 10 gives 310, the same rule as 500 + 10 above.
    EXPECT_NEAR(line->m_p2.x - line->m_p1.x, 310, 1);

    // A count of 0 must not divide by zero.
    const MRatioDiagramHelper zero(true, "", "", 0, 0, MMathList(), true, true, true);
    std::unique_ptr<MShape> none(zero.asShape(3, true));
    // The result is what a tape of a single box would show: 100 / 1 = 100 percent.
    EXPECT_EQ(labelText(*none, "PercentLabel"), "100%");
}

TEST(DoubleLineGraph, TicksLabelsAndEllipses)
{
    const MDoubleLineGraph graph("Cups", "Servings", 3, 5, 4, 4.0);
    std::unique_ptr<MShape> shape(graph.getShape(31, false));
    // Ticks start at 250 and stand 4 inches x 1440 twips / 4 intervals = 1440 apart, so the last
    // is at 250 + 4 x 1440 = 6010. Four intervals need five ticks.
    const int ticks[] = {250, 1690, 3130, 4570, 6010};
    for (int k = 0; k <= 4; ++k) {
        SCOPED_TRACE(k);
        CString name;
        name.Format("x = %i Tick Top", k);
        auto* tick = dynamic_cast<MSimpleLineSegment*>(shape->getElement(name, 0));
        ASSERT_NE(tick, nullptr);
        EXPECT_NEAR(tick->m_p1.x, ticks[k], 1e-9);
    }
    QStringList top;
    QStringList bottom;
    for (MLabel* label : shape->findElementsByType<MLabel>()) {
        // Titles are labels too; only names ending in "Label" belong to ticks. The anchor then
        // tells the lines apart: above 0 is the top line, below -560 the bottom one. The lists
        // also rely on the labels coming in order from left to right.
        if (!QString(label->getName()).endsWith("Label"))
            continue;
        if (label->m_anchor.y > 0)
            top << QString(label->m_content.print());
        else if (label->m_anchor.y < -560)
            bottom << QString(label->m_content.print());
    }
    EXPECT_EQ(top, QStringList({"0", "3", "6", "9", "12"}));
    EXPECT_EQ(bottom, QStringList({"0", "5", "10", "15", "20"}));

    // The first argument of getShape is a set of bits that selects parts: 8 | 16 asks for the tick
    // labels, 4 gives the ellipse alone and 2 the ticks alone, while 31 sets the five lowest bits.
    MDoubleLineGraph percent("", "", MExpression("1/2"), MExpression(25), 4, 4.0);
    percent.setBottomTickLabelCode(1);
    std::unique_ptr<MShape> p(percent.getShape(8 | 16, false));
    // The mixed number is two blocks: the whole part, then the proper fraction.
    auto* mixed = dynamic_cast<MLabel*>(p->getElement("x = 3 Label", 0));
    ASSERT_NE(mixed, nullptr);
    EXPECT_EQ(mixed->m_content.count(), 2);
    // Tick 3 stands for 3 x 1/2 = 1 1/2. Printing joins the blocks "1" and "1 / 2" without a
    // space, so the text reads "11 / 2"; the block count above is what tells it from eleven
    // halves.
    EXPECT_EQ(labelText(*p, "x = 3 Label"), "11 / 2");
    EXPECT_EQ(labelText(*p, "x = 1 Label"), "1 / 2");

    MDoubleLineGraph marked("", "", 1, 1, 4, 4.0);
    // The graph has tick indices 0 to 4. After the calls with 21 and -1 there is still exactly one
    // ellipse.
    marked.setEllipseIndex(2);
    marked.setEllipseIndex(21);
    marked.setEllipseIndex(-1);
    std::unique_ptr<MShape> e(marked.getShape(4, false));
    ASSERT_EQ(e->count(), 1);
    EXPECT_NE(dynamic_cast<MSimpleEllipse*>(e->getElement(0)), nullptr);

    const MDoubleLineGraph huge("", "", 1, 1, 100000, 4.0);
    std::unique_ptr<MShape> capped(huge.getShape(2, false));
    // The interval count is capped at maxIntervals. N intervals have N + 1 positions, with a tick
    // on both lines at each, hence the factor 2.
    EXPECT_EQ(capped->count(), 2 * (MDoubleLineGraph::maxIntervals + 1));
    // Zero intervals still give a shape rather than null, with four parts left.
    const MDoubleLineGraph noIntervals("", "", 1, 1, 0, 4.0);
    std::unique_ptr<MShape> bare(noIntervals.getShape(31, false));
    EXPECT_EQ(bare->count(), 4);
}

// The pixel count only proves that something was drawn, and saving that the picture was written;
// whether the diagrams look right is judged from the image.
TEST(DiagramHelpers, RenderForALook)
{
    ChartSheet sheet(900, 700, false);
    MMappingDiagramHelper mapping;
    mapping.domainTitle = "Input";
    mapping.rangeTitle = "Output";
    // addArrow enters both values in their columns, so no separate addToDomain or addToRange is
    // needed. The first two arrows meet at the shared 4.
    mapping.addArrow(MExpression(1), MExpression(4));
    mapping.addArrow(MExpression(2), MExpression(4));
    mapping.addArrow(MExpression(3), MExpression(9));
    std::unique_ptr<MShape> m(mapping.asShape());
    sheet.drawAt(*m, 20, 20);
    const MRatioDiagramHelper two(false, "Boys", "Girls", 3, 5, MMathList(MMathObject(MExpression(4), 0)), false,
                                  false, false);
    std::unique_ptr<MShape> t(two.asShape(3, false));
    sheet.drawAt(*t, 400, 20);
    const MRatioDiagramHelper one(true, "Saved", "", 3, 4, MMathList(MMathObject(MExpression(5), 0)), true, true,
                                  false);
    std::unique_ptr<MShape> o(one.asShape(3, true));
    sheet.drawAt(*o, 450, 200);
    MDoubleLineGraph line("Cups", "Servings", MExpression("1/2"), MExpression(25), 4, 4.0);
    line.setBottomTickLabelCode(1);
    line.setEllipseIndex(3);
    std::unique_ptr<MShape> d(line.getShape(31, false));
    sheet.drawAt(*d, 100, 450);
    EXPECT_GT(sheet.inkedPixels(), 2000);
    EXPECT_TRUE(sheet.save("diagram-helpers.png"));
}
