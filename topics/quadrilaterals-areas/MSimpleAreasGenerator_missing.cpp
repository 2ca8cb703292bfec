/*
 * Builds the figure of a problem that states the area and asks for one length.
 * createMissingMeasureShape resets the shared state and hands over to one builder per kind of
 * figure. For the figures built here, the area is worked out in m_areaUnit before any measure
 * changes unit, then one measure is computed back from that rounded area, so the value asked
 * agrees with the area printed. The builders leave their result in m_missingValue and
 * m_missingValueUnit, and a shown side that limits it in m_askedBelow. A false return means the
 * attempt failed and m_figure is not to be used.
 */
#include "topics/quadrilaterals-areas/MSimpleAreasGenerator.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/engine/MNumber.h"
#include "math/engine/MTerm.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MRandomPlaneFigures.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MParallelogram.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MRectangle.h"
#include "ridoreva/elements/MRidorevaElement.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MTrapezoid.h"
#include "ridoreva/elements/MTriangle.h"

#include <cmath>

bool MSimpleAreasGenerator::createMissingMeasureShape()
{
    // Each measure starts in the area's unit, because alterUnits later moves only some of them; a
    // smaller unit left from an earlier problem would otherwise be taken for a converted value.
    m_heightUnit = m_secondBaseUnit = m_baseUnit = m_diagonal1Unit = m_diagonal2Unit = m_areaUnit;
    // Squares, rectangles and parallelograms start from this pair; a triangle takes its base and
    // height from the figure drawn.
    getRandomBaseHeight(getRange(), m_base, m_height);
    m_askedMeasure = DrawnMeasure::either;
    // Only some builders set a bound, so one kept from the previous problem would wrongly limit
    // the wrong values of this one.
    m_askedAbove = m_askedBelow = 0;
    bool made = false;
    switch (m_shapeKind) {
    case 0:
        made = createMissingTriangle();
        break;
    case 1:
    case 2:
        made = createMissingRectangle();
        break;
    case 3:
        made = createMissingParallelogram();
        break;
    case 4:
        made = createMissingTrapezoid();
        break;
    default:
        made = createKiteRhombusProblemHelper(1, m_live.extraInformation != 0);
        break;
    }
    // A measure computed back from a rounded area can come out as nothing at all.
    if (!made || !(m_missingValue > 0.05))
        return false;
    // Comes last because the line is placed against the figure with its labels already on it.
    addAreaLine();
    return true;
}

// The line is a label on an otherwise empty shape, which is positioned relative to the figure and
// then handed to it, so it travels with the figure from there on.
void MSimpleAreasGenerator::addAreaLine()
{
    MMathList line(MMathObject("Area = "));
    line.append(MMathObject(MExpression(MTerm(MNumber(m_area, 0))), 0));
    line.append(MMathObject(CString(" ") + m_areaUnit + "²"));
    auto* shape = new MShape(CString());
    shape->labelPoint(MLabel(line, MPoint(0, 0), 68, CString()), MPoint(0, 0), MVector(1, 0), 0, 40,
                      CString());
    positionTopAndBottom(*m_figure, *shape, 100);
    m_figure->addElement(shape);
}

// Draws the triangle first and reads base and height from it. Side 3 is the base and point 2 the
// apex; one of base and altitude is shown and the other asked.
bool MSimpleAreasGenerator::createMissingTriangle()
{
    const int largest = getRange();
    MTriangle* triangle = drawTriangle(
        [largest] { return createRandomTriangle(200 * largest, 1000 * largest, 100, CString(), 30); }, 1000);
    if (!triangle)
        return false;
    triangle->rotateRandomlyToSide(30);
    // Drawing units per unit of length after scaling: the triangle is drawn at 1000 per unit, so a
    // resize ratio of 0.05 gives 50, and a side 350 long on the page measures 7.
    m_drawingScale = resizeShape() * 1000;
    if (m_drawingScale == 0)
        return false;
    // Has to precede alterUnits, which changes the numbers in m_base or m_height; the product
    // would then no longer be in the area's unit.
    m_area = round(m_base * m_height / 2, 10);
    alterUnits();
    MLineSegment* altitude = triangle->addAltitudeFromPoint2(1);
    if (!altitude)
        return false;
    const double angle1 = triangle->getAngleMeasure(1);
    const double angle2 = triangle->getAngleMeasure(2);
    const double angle3 = triangle->getAngleMeasure(3);
    // The label on the altitude goes into the wider part of the apex angle.
    int flag = angle1 <= 90 || isRightAngle(angle1) ? 1 : 0;
    // With the foot between the ends of the base, the altitude splits the apex angle. The flag is
    // 1 when the part towards point 3 is the wider and 0 when the part towards point 1 is.
    if (isAcuteAngle(angle1) && isAcuteAngle(angle2)) {
        const MPoint foot = altitude->getPoint2();
        flag = getAngleMeasurement(foot, triangle->getPoint(2), triangle->getPoint(3)) >
                       getAngleMeasurement(foot, triangle->getPoint(2), triangle->getPoint(1))
                   ? 1
                   : 0;
    }
    // Multiplying by both factors is right whichever measure was converted. Take base 6, height 4,
    // area 12 and a factor of 100, with the height in the smaller unit as 400: the asked height is
    // 2 * 12 / 6 * 100 = 400, and the asked base is 2 * 12 / 400 * 100 = 6.
    const double baseFactor = m_baseUnit == m_otherUnit ? m_unitFactor : 1;
    const double heightFactor = m_heightUnit == m_otherUnit ? m_unitFactor : 1;
    MLabel* altitudeLabel = nullptr;
    const bool heightAsked = meetsChance(50);
    if (heightAsked) {
        m_height = round(2 * m_area / m_base * baseFactor * heightFactor, 10);
        m_missingValue = m_height;
        m_missingValueUnit = m_heightUnit;
        triangle->labelSide(3, valueLabel(m_base, m_baseUnit), 0, 40, 0);
        altitudeLabel = altitude->labelSide(missingLabel(m_heightUnit), flag, 0.65, 0, 40, CString(), 0);
    } else {
        m_missingValueUnit = m_baseUnit;
        m_base = 2 * m_area / m_height;
        m_base = round(m_base * baseFactor * heightFactor, 10);
        m_missingValue = m_base;
        triangle->labelSide(3, missingLabel(m_baseUnit), 0, 40, 0);
        altitudeLabel =
            altitude->labelSide(valueLabel(m_height, m_heightUnit), flag, 0.65, 0, 40, CString(), 0);
    }
    // In a right triangle the altitude can be side 1 or side 2 itself, and its label then keeps
    // the ordinary colour.
    if (altitude != triangle->getSide(1) && altitude != triangle->getSide(2))
        colourLabelRed(altitudeLabel);
    if (m_live.extraInformation) {
        // Beside an asked altitude, the longer side allowed, which leaves its wrong values the more room.
        const bool longer1 = triangle->getLengthSide1() > triangle->getLengthSide2();
        // An obtuse angle 3 makes side 1 the longest. With the height asked, a right angle 1 makes
        // side 1 the altitude, so side 2 is labelled; a right angle 3 makes side 2 the altitude,
        // and side 1, the hypotenuse, is the longer one. Either way the answer is not printed as
        // extra information.
        const bool side1 = angle3 > 90 && !isRightAngle(angle3) ? true
                           : heightAsked                        ? isAcuteAngle(angle1) && longer1
                                                                : isAcuteAngle(angle1) && meetsChance(50);
        const double length =
            (side1 ? triangle->getLengthSide1() : triangle->getLengthSide2()) / m_drawingScale;
        triangle->labelSide(side1 ? 1 : 2, valueLabel(round(length, 10), m_areaUnit), 0, 40, 0);
        // The altitude from the apex is shorter than either side from it.
        if (heightAsked)
            m_askedBelow = inAskedUnit(round(length, 10));
    }
    return true;
}

// Handles squares and rectangles alike: the height is the length of sides 1 and 3, the base that
// of sides 2 and 4.
bool MSimpleAreasGenerator::createMissingRectangle()
{
    const int largest = getRange();
    if (m_shapeKind == 2) {
        // Equal measures would make the rectangle a square, so both are drawn again, in tenths
        // from a fifth of the largest number up to it: 4.0 to 20.0 for 20. The cap keeps the loop
        // finite, and a pair still equal fails the attempt.
        for (int draw = 0; draw < maxDrawRounds && areEqual(m_base, m_height, 4); ++draw) {
            m_height = getRandom(2 * largest, 10 * largest) / 10.0;
            m_base = getRandom(2 * largest, 10 * largest) / 10.0;
        }
        if (areEqual(m_base, m_height, 4))
            return false;
    } else {
        m_base = m_height;
    }
    m_area = round(m_height * m_base, 10);
    auto* rectangle = new MRectangle(m_height, m_base, CString());
    m_figure.reset(rectangle);
    // The rectangle is built with one drawing unit per unit of length, so the resize ratio is
    // already the scale.
    m_drawingScale = resizeShape();
    if (m_drawingScale == 0)
        return false;
    rectangle->rotateRandomlyToSide(30);
    alterUnits();
    rectangle->addRightAngleBracketsToAll(1, 255);
    const double factor =
        (m_baseUnit == m_otherUnit ? m_unitFactor : 1) * (m_heightUnit == m_otherUnit ? m_unitFactor : 1);
    if (m_shapeKind != 2) {
        // A square's other side is the side asked for: shown, it would be the answer, and the area would
        // tell nothing. The side comes from the area alone, so ticks on all four sides say they are equal.
        // The ticks stand off the middle, where the asked side's label goes.
        for (int side = 1; side <= 4; ++side) {
            if (MLineSegment* segment = rectangle->getSide(side))
                segment->addTickMarks(1, 0.25, 1, 255, MVector(0, 0));
        }
        const bool heightMissing = meetsChance(50);
        const CString unit = heightMissing ? m_heightUnit : m_baseUnit;
        // Only the asked side's own unit matters here, since the other side is not shown: area 49
        // gives 7, or 700 in a smaller unit with factor 100.
        m_missingValue = round(std::sqrt(m_area) * (unit == m_otherUnit ? m_unitFactor : 1), 10);
        m_missingValueUnit = unit;
        (heightMissing ? m_height : m_base) = m_missingValue;
        rectangle->labelSide(heightMissing ? 3 : 4, missingLabel(unit), 0, 40, 0);
        return true;
    }
    if (meetsChance(50)) {
        m_height = round(m_area / m_base * factor, 10);
        m_missingValue = m_height;
        m_missingValueUnit = m_heightUnit;
        rectangle->labelSide(4, valueLabel(m_base, m_baseUnit), 0, 40, 0);
        rectangle->labelSide(3, missingLabel(m_heightUnit), 0, 40, 0);
        // The extra label repeats the given measure on the opposite side, so it neither reveals
        // nor bounds the asked one.
        if (m_live.extraInformation)
            rectangle->labelSide(2, valueLabel(m_base, m_baseUnit), 0, 40, 0);
    } else {
        m_base = round(m_area / m_height * factor, 10);
        m_missingValue = m_base;
        m_missingValueUnit = m_baseUnit;
        rectangle->labelSide(4, missingLabel(m_baseUnit), 0, 40, 0);
        rectangle->labelSide(3, valueLabel(m_height, m_heightUnit), 0, 40, 0);
        if (m_live.extraInformation)
            rectangle->labelSide(1, valueLabel(m_height, m_heightUnit), 0, 40, 0);
    }
    return true;
}

bool MSimpleAreasGenerator::createMissingParallelogram()
{
    // Taken before the drawing call, which also alters the units. That call may exchange base and
    // height to make the longer one the base, which leaves the product unchanged.
    m_area = round(m_base * m_height, 10);
    MLineSegment* altitude = drawParallelogramWithAltitude();
    if (!altitude)
        return false;
    auto* parallelogram = static_cast<MParallelogram*>(m_figure.get());
    const int flag = isAcuteAngle(parallelogram->getAngleMeasure(1)) ? 1 : 0;
    const double factor =
        (m_baseUnit == m_otherUnit ? m_unitFactor : 1) * (m_heightUnit == m_otherUnit ? m_unitFactor : 1);
    MLabel* altitudeLabel = nullptr;
    if (meetsChance(50)) {
        m_height = round(m_area / m_base * factor, 10);
        m_missingValue = m_height;
        m_missingValueUnit = m_heightUnit;
        // The base is the longer measure, so an asked height is the smaller of the two drawn, and
        // an asked base the larger.
        m_askedMeasure = DrawnMeasure::smaller;
        parallelogram->labelSide(4, valueLabel(m_base, m_baseUnit), 0, 40, 0);
        altitudeLabel = altitude->labelSide(missingLabel(m_heightUnit), flag, 0.5, 0, 40, CString(), 0);
    } else {
        m_base = round(m_area / m_height * factor, 10);
        m_missingValue = m_base;
        m_missingValueUnit = m_baseUnit;
        m_askedMeasure = DrawnMeasure::larger;
        parallelogram->labelSide(4, missingLabel(m_baseUnit), 0, 40, 0);
        altitudeLabel =
            altitude->labelSide(valueLabel(m_height, m_heightUnit), flag, 0.5, 0, 40, CString(), 0);
    }
    colourLabelRed(altitudeLabel);
    if (m_live.extraInformation) {
        const double length = round(parallelogram->getSide(1)->getLength() / m_drawingScale, 10);
        const MPoint middle = altitude->getMidpoint();
        // Sides 1 and 3 are equally long, so either could carry the length; the one farther from
        // the altitude's middle keeps the two labels apart.
        const int side = dist(parallelogram->getSide(1)->getMidpoint(), middle) >
                                 dist(parallelogram->getSide(3)->getMidpoint(), middle)
                             ? 1
                             : 3;
        parallelogram->labelSide(side, valueLabel(length, m_areaUnit), 0, 40, 0);
        // The height is the distance between the sides the slanted one joins, so shorter than it.
        if (m_askedMeasure == DrawnMeasure::smaller)
            m_askedBelow = inAskedUnit(length);
    }
    return true;
}

// Sides 2 and 4 are the parallel ones, side 2 being the second base and side 4 the base; sides 1
// and 3 are the legs. Any of the two bases and the height may be asked.
bool MSimpleAreasGenerator::createMissingTrapezoid()
{
    MTrapezoid* trapezoid = drawTrapezoid();
    if (!trapezoid)
        return false;
    m_area = round((m_base + m_secondBase) * m_height / 2, 10);
    alterUnits();
    if (meetsChance(30))
        trapezoid->rotate(MPoint(0, 0), 180);
    MLineSegment* height = trapezoidHeight(*trapezoid);
    if (!height)
        return false;
    // The bases are added, so one factor on the result would not do: each given measure returns to
    // the area's unit before the formula, and only the result goes to the asked unit. With factor
    // 100, a base shown as 300 counts as 3.
    const auto toAreaUnit = [this](double value, const CString& unit) {
        return unit == m_otherUnit ? value / m_unitFactor : value;
    };
    const auto fromAreaUnit = [this](double value, const CString& unit) {
        return unit == m_otherUnit ? value * m_unitFactor : value;
    };
    const auto onHeight = [height](const MLabel& label) {
        return height->labelSide(label, 1, 0.5, 0, 40, CString(), 0);
    };
    // One base asked: the other base and the height shown, the asked one from the area.
    const auto askBase = [&](int askedSide, double& asked, const CString& askedUnit, int givenSide,
                             double& given, const CString& givenUnit) {
        // Both labels are made before the conversions below, because the figure has to show the
        // numbers in their given units.
        trapezoid->labelSide(givenSide, valueLabel(given, givenUnit), 0, 40, 0);
        MLabel* label = onHeight(valueLabel(m_height, m_heightUnit));
        // These are references to the members, so the given base and the height stay in the area's
        // unit afterwards.
        given = toAreaUnit(given, givenUnit);
        m_height = toAreaUnit(m_height, m_heightUnit);
        // For area 16, height 4 and given base 3 this is 2 * 16 / 4 - 3 = 5, then converted if the
        // asked base is in the smaller unit.
        asked = round(fromAreaUnit(2 * m_area / m_height - given, askedUnit), 10);
        m_missingValue = asked;
        m_missingValueUnit = askedUnit;
        trapezoid->labelSide(askedSide, missingLabel(askedUnit), 0, 40, 0);
        return label;
    };
    MLabel* heightLabel = nullptr;
    const int asked = getRandom(1, 3);
    const bool asksHeight = asked == 1;
    switch (asked) {
    case 1:
        trapezoid->labelSide(2, valueLabel(m_secondBase, m_secondBaseUnit), 0, 40, 0);
        trapezoid->labelSide(4, valueLabel(m_base, m_baseUnit), 0, 40, 0);
        m_secondBase = toAreaUnit(m_secondBase, m_secondBaseUnit);
        m_base = toAreaUnit(m_base, m_baseUnit);
        m_height = round(fromAreaUnit(2 * m_area / (m_base + m_secondBase), m_heightUnit), 10);
        m_missingValue = m_height;
        m_missingValueUnit = m_heightUnit;
        heightLabel = onHeight(missingLabel(m_heightUnit));
        break;
    case 2:
        heightLabel = askBase(4, m_base, m_baseUnit, 2, m_secondBase, m_secondBaseUnit);
        break;
    default:
        heightLabel = askBase(2, m_secondBase, m_secondBaseUnit, 4, m_base, m_baseUnit);
        break;
    }
    // A right trapezoid's height can be its side 1, which is a plain side and is not coloured red.
    if (height != trapezoid->getSide(1)) {
        colourLabelRed(heightLabel);
        height->passDownColor(255, nullptr, 1);
    }
    if (m_live.extraInformation) {
        int side = 3;
        // Beside an asked height, the longer leg, which leaves its wrong values the more room.
        const bool longer1 = trapezoid->getSide(1)->getLength() > trapezoid->getSide(3)->getLength();
        // With a right angle at vertex 1, side 1 is as long as the height and would give it away
        // or repeat it, so side 3 is labelled.
        if (!isRightAngle(trapezoid->getAngleMeasure(1)) && (asksHeight ? longer1 : meetsChance(50)))
            side = 1;
        const double length = round(trapezoid->getSide(side)->getLength() / m_drawingScale, 10);
        trapezoid->labelSide(side, valueLabel(length, m_areaUnit), 0, 40, 0);
        // A leg is never shorter than the height, so it bounds an asked height from above; an
        // asked base gets no bound from it.
        if (asksHeight)
            m_askedBelow = inAskedUnit(length);
    }
    return true;
}

// Reads m_missingValueUnit, so the builder must have chosen the asked measure first. A length of
// 7.5 becomes 750 when that measure is in a smaller unit with factor 100.
double MSimpleAreasGenerator::inAskedUnit(double length) const
{
    return m_missingValueUnit == m_otherUnit ? length * m_unitFactor : length;
}
