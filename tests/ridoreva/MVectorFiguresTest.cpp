// The figures of vectors: the drawn arrow and direction of a two-component vector, and pictures of vector
// variables in both notations and of component vectors, kept under "vectors".

#include "math/objects/MExpVector2D.h"

#include "FigureSheet.h"
#include "core/CPoint.h"
#include "math/engine/MExpression.h"
#include "math/objects/MExpVector3D.h"
#include "math/objects/MVectorVar.h"
#include "math/typeset/MDrawingPreferences.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MTypesetFonts.h"
#include "ridoreva/elements/MElementStyle.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/elements/MVector.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Taking a long picks the same MExpression constructor for every component, whatever integer type
// the caller has.
MExpression n(long value)
{
    return MExpression(value);
}

// A static object lets the reader function below, which captures nothing, see the style chosen
// last.
MDrawingPreferences& testPreferences()
{
    static MDrawingPreferences preferences;
    return preferences;
}

} // namespace

TEST(MVectorFigures, ArrowFromTheOriginAlongTheVector)
{
    MExpVector2D v(n(3), n(4));
    // Two equal points ask for an arrow built from the components. At scale 1 a unit is 200 twips
    // long, so (3, 4) ends at (600, 800).
    const std::unique_ptr<MLineSegment> arrow(v.drawVector(1, MPoint(0, 0), MPoint(0, 0), 1));
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->getName(), CString("Vector Group"));
    const MSimpleLineSegment* segment = arrow->getBasicShape();
    EXPECT_TRUE(segment->m_p1 == MPoint(0, 0));
    EXPECT_TRUE(segment->m_p2 == MPoint(600, 800));
    // Thickness is ten times the last argument: 1 gives 10 here, and 2.5 gives 25 below.
    EXPECT_EQ(segment->m_style.getThickness(), 10);
    EXPECT_EQ(segment->m_style.getColorRef(), 0xFF0000u);
    EXPECT_EQ(arrow->countType<MSimplePolygon>(), 1) << "one arrowhead";

    // Given points set the arrow and the components are not used.
    const std::unique_ptr<MLineSegment> placed(v.drawVector(5, MPoint(100, 100), MPoint(400, 100), 2.5));
    EXPECT_TRUE(placed->getBasicShape()->m_p2 == MPoint(400, 100));
    EXPECT_EQ(placed->getBasicShape()->m_style.getThickness(), 25);

    // Components without values give a zero-length arrow at the origin.
    MExpVector2D symbolic{MExpression("a"), MExpression("b")};
    // Starts as true so that the false below proves the conversion reported its failure.
    bool ok = true;
    const MVector plane = symbolic.toMVector(&ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(plane == MVector(0, 0));
    const std::unique_ptr<MLineSegment> none(symbolic.drawVector(1, MPoint(0, 0), MPoint(0, 0), 1));
    EXPECT_TRUE(none->getBasicShape()->m_p2 == MPoint(0, 0));
}

TEST(MVectorFigures, DirectionAngles)
{
    struct Row
    {
        long x;
        long y;
        const char* angle;
    };
    // Angles run from 0 upward without negative values, so straight down is 270 and not -90. The
    // zero vector has no direction and is given as 0.
    const Row rows[] = {{0, -1, "270"}, {-1, 0, "180"}, {1, 1, "45"}, {0, 0, "0"}, {3, 4, "53.13"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.angle);
        const MMathList angle = MExpVector2D(n(row.x), n(row.y)).getAngle();
        const std::string printed(static_cast<const char*>(angle.print()));
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It lets 53.13 stand for a longer decimal and ignores whatever follows the number.
        EXPECT_EQ(printed.rfind(row.angle, 0), 0u) << printed;
    }
}

TEST(MVectorFigures, PicturesOfVectorVariablesAndVectors)
{
    installRidorevaMathFigures();
    // A copy of the base font, so the drawing calls receive a pointer to a local object.
    QFont font = *setBaseFont();
    FigureSheet sheet(900, 300);
    // The offset is negative because y grows upward; each row moves 600 twips further down.
    int y = -400;
    for (MVectorStyle::Type style : {MVectorStyle::bold, MVectorStyle::arrow}) {
        // The style is changed before each row is drawn, since the reader hands out the settings
        // as they stand when it is called.
        testPreferences().vectorStyle = style;
        setDrawingPreferencesReader([] { return testPreferences(); });
        CPoint point(sheet.topLeft().x + 200, sheet.topLeft().y + y);
        // The variables are built from a single letter, from a string with several letters or a
        // subscript, and from a number, so each form goes through both notations.
        for (MVectorVar v : {MVectorVar('v', nullptr), MVectorVar('j', nullptr), MVectorVar(CString("AB")),
                             MVectorVar(CString("u_1")), MVectorVar(2, nullptr)}) {
            const MTextSize box = v.PDOutput(sheet.painter(), point, &font, 0);
            EXPECT_GT(box.width(), 0);
            point.x += 300;
        }
        y -= 600;
    }
    // The reader is global; it is removed before the component vectors are drawn, so neither they
    // nor later tests use the test settings.
    setDrawingPreferencesReader(nullptr);
    CPoint point(sheet.topLeft().x + 200, sheet.topLeft().y + y);
    for (MExpression e : {MExpression(MExpVector2D(n(3), n(-4))), MExpression(MExpVector3D(n(1), MExpression("x/2"), n(0))),
                          MExpression("norm(vector(u))")}) {
        // The return value is not needed here, because the pen moves by a fixed 400 twips instead
        // of by the measured width.
        e.PDOutput(sheet.painter(), point, &font, 0, 0, 0, 0, 0);
        point.x += 400;
    }
    // The saved picture is there to be looked at; the test itself asks only that saving works and
    // that the sheet has ink.
    EXPECT_TRUE(sheet.save("vectors", "vector-notation.png"));
    // The arrows of named vectors and of the arrow notation ink above the letters: more ink than the
    // letters alone would give.
    EXPECT_FALSE(sheet.ink().isEmpty());
}
