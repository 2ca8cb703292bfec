/*
 * Draws and labels the figure of one area problem and works out its area. createShape picks a
 * builder by m_shapeKind; the builder draws random measures, hands the figure to m_figure, fits it
 * with resizeShape and then labels it. Order matters: alterUnits may move a measure to another
 * unit before the labels are written, so the triangle, rectangle, parallelogram and trapezoid call
 * unitsBack before multiplying, while the kite and rhombus take their area beforehand. A false or
 * null result means no usable figure came out, and members set up to that point keep their values.
 */
#include "topics/quadrilaterals-areas/MSimpleAreasGenerator.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "core/VnText.h"
#include "math/typeset/MMathList.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MRandomPlaneFigures.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MKite.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MParallelogram.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MRectangle.h"
#include "ridoreva/elements/MTrapezoid.h"
#include "ridoreva/elements/MTriangle.h"

#include <algorithm>
#include <cmath>

bool MSimpleAreasGenerator::isRightAngle(double angle)
{
    return areEqual(angle, 90, 4);
}

// Strictly less than 15 degrees off, with right angles themselves excluded: 76 and 104 count, 75
// and 90 do not. drawTriangle rejects such angles because they would look square without being so.
bool MSimpleAreasGenerator::isNearlyRight(double angle)
{
    return std::fabs(angle - 90) < 15 && !isRightAngle(angle);
}

// An angle that passes as right under isRightAngle's tolerance is not acute, even if rounding left
// it slightly below 90.
bool MSimpleAreasGenerator::isAcuteAngle(double angle)
{
    return angle < 90 && !isRightAngle(angle);
}

MLabel MSimpleAreasGenerator::valueLabel(double value, const CString& unit)
{
    return geoLabel(value, unit, 9, 0);
}

MLabel MSimpleAreasGenerator::missingLabel(const CString& unit)
{
    return MLabel(formatString("? %s", static_cast<const char*>(unit)), MPoint(0, 0), 68, CString());
}

void MSimpleAreasGenerator::colourLabelRed(MLabel* label)
{
    // Callers pass the result of labelSide straight in, so null has to be accepted here.
    if (!label)
        return;
    label->passDownColor(255);
    label->m_content.setTextColor(255);
}

// The coin picks which side is tried first, and the other follows half the time. An allowed side
// is thus labelled in 50 + 25 = 75 % of cases, and at least one label appears when both are
// allowed. A side that is not allowed is skipped without a substitute, so the result can be no
// label at all.
void MSimpleAreasGenerator::labelTwoExtraSides(int first, bool firstAllowed, int second, bool secondAllowed)
{
    const auto label = [this](int side, bool allowed) {
        if (allowed)
            labelExtraSide(side, m_drawingScale);
    };
    if (meetsChance(50)) {
        label(first, firstAllowed);
        if (meetsChance(50))
            label(second, secondAllowed);
    } else {
        label(second, secondAllowed);
        if (meetsChance(50))
            label(first, firstAllowed);
    }
}

bool MSimpleAreasGenerator::createShape()
{
    // Start from one common unit, since an earlier problem may have left these measures in
    // different ones.
    m_heightUnit = m_baseUnit = m_diagonal1Unit = m_diagonal2Unit = m_areaUnit;
    switch (m_shapeKind) {
    case 0:
        return createTriangle();
    case 1:
    case 2:
        return createRectangle();
    case 3:
        return createParallelogram();
    case 4:
        return createTrapezoid();
    default:
        // The remaining kinds are kites, with 6 the rhombus; passing 0 for missing keeps both
        // diagonals labelled, so the area is what is asked.
        return createKiteRhombusProblemHelper(0, m_live.extraInformation != 0);
    }
}

bool MSimpleAreasGenerator::createRectangle()
{
    getRandomBaseHeight(getRange(), m_base, m_height);
    // A square is a rectangle whose drawn height is overwritten by the base.
    if (m_shapeKind == 1)
        m_height = m_base;
    auto* rectangle = new MRectangle(m_height, m_base, CString());
    m_figure.reset(rectangle);
    m_drawingScale = resizeShape();
    if (m_drawingScale == 0)
        return false;
    alterUnits();
    rectangle->addRightAngleBracketsToAll(1, 255);
    const bool baseOnTop = meetsChance(50);
    rectangle->labelSide(baseOnTop ? 2 : 4, valueLabel(round(m_base, 10), m_baseUnit), 0, 40, 0);
    const bool heightOnLeft = meetsChance(50);
    rectangle->labelSide(heightOnLeft ? 1 : 3, valueLabel(round(m_height, 10), m_heightUnit), 0, 40, 0);
    // Extra information repeats a measure on the side opposite the one already labelled, so the
    // numbers cannot conflict. One such side is labelled for sure, the second in 40 % of cases.
    if (m_live.extraInformation) {
        const int oppositeHeight = heightOnLeft ? 3 : 1;
        const int oppositeBase = baseOnTop ? 4 : 2;
        const bool heightFirst = meetsChance(50);
        labelExtraSide(heightFirst ? oppositeHeight : oppositeBase, m_drawingScale);
        if (meetsChance(40))
            labelExtraSide(heightFirst ? oppositeBase : oppositeHeight, m_drawingScale);
    }
    unitsBack();
    m_area = m_base * m_height;
    return true;
}

// Repeats make until the angles at both ends of side 3, the base, are clearly right or clearly
// not. The figure is built unit times larger than its measures, so lengths are divided by unit and
// rounded to tenths; with unit 100, a side of 734 becomes 7.3. Gives null if make fails or
// maxDrawRounds draws are all rejected.
MTriangle* MSimpleAreasGenerator::drawTriangle(const std::function<MTriangle*()>& make, double unit)
{
    MTriangle* triangle = nullptr;
    for (int draw = 0; draw < maxDrawRounds && !triangle; ++draw) {
        triangle = make();
        if (!triangle)
            return nullptr;
        if (isNearlyRight(triangle->getAngleMeasure(1)) || isNearlyRight(triangle->getAngleMeasure(3))) {
            // m_figure takes ownership only after the loop, so a rejected triangle must be deleted
            // here.
            delete triangle;
            triangle = nullptr;
        }
    }
    m_figure.reset(triangle);
    if (!triangle)
        return nullptr;
    // The rounded values become the labels and also the factors of the area, so the answer agrees
    // with the printed numbers.
    m_base = round(triangle->getLengthSide3() / unit, 10);
    m_height = round(triangle->getSide(3)->getDistanceFromLineTo(triangle->getPoint(2)) / unit, 10);
    return triangle;
}

bool MSimpleAreasGenerator::createTriangle()
{
    const int largest = getRange();
    MTriangle* triangle = drawTriangle(
        [largest] {
            return meetsChance(80) ? createRandomTriangle(200, 100 * largest, 100, CString(), 15)
                                   : createRandomTriangle(40, 100 * largest, 10, CString(), 15);
        },
        100);
    if (!triangle)
        return false;
    if (meetsChance(60))
        triangle->rotateSideToBottom(3);
    else
        triangle->rotateSideToBottom(getRandom(1, 2));
    // The triangle is built at 100 drawing units per unit of measure, so the scale needs the same
    // factor; a failed resize still gives 0 for the test below.
    m_drawingScale = resizeShape() * 100;
    if (m_drawingScale == 0)
        return false;
    alterUnits();

    MLineSegment* altitude = triangle->addAltitudeFromPoint2(1);
    if (!altitude)
        return false;
    // In a right triangle the altitude can be one of the sides. Comparing pointers detects that,
    // and such a side is neither coloured red nor labelled a second time as extra information.
    const bool altitudeIsSide1 = altitude == triangle->getSide(1);
    const bool altitudeIsSide2 = altitude == triangle->getSide(2);
    triangle->labelSide(3, valueLabel(m_base, m_baseUnit), 0, 40, 0);
    const double angle1 = triangle->getAngleMeasure(1);
    const double angle3 = triangle->getAngleMeasure(3);
    // Walking down the altitude, flag 1 faces vertex 3: the label goes to the roomier side of the foot.
    int flag = angle3 >= 90 || isRightAngle(angle3) ? 1 : 0;
    // The cosine gives the distance from vertex 1 to the foot. With angle 1 at 60 degrees, side 1
    // of 4 and side 3 of 10, the foot is 2 from vertex 1, under the half of 5, so the room is
    // towards vertex 3.
    if (isAcuteAngle(angle1) &&
        std::cos(degreesToRadians(angle1)) * triangle->getLengthSide1() < triangle->getLengthSide3() / 2)
        flag = 1;
    MLabel* heightLabel =
        altitude->labelSide(valueLabel(m_height, m_heightUnit), flag, 0.6, 0, 40, CString(), 0);
    if (!altitudeIsSide1 && !altitudeIsSide2)
        colourLabelRed(heightLabel);

    if (m_live.extraInformation)
        labelTwoExtraSides(1, !altitudeIsSide1 && isAcuteAngle(angle1), 2,
                           !altitudeIsSide2 && isAcuteAngle(angle3));
    unitsBack();
    m_area = m_base * m_height / 2;
    return true;
}

// Puts the longer measure on the base and derives the slanted side from the height: height 3 at 30
// degrees needs a side of 3 / 0.5 = 6. Units are altered here, before the caller writes its
// labels. Null stands for a failed resize as well as a missing altitude.
MLineSegment* MSimpleAreasGenerator::drawParallelogramWithAltitude()
{
    if (m_height > m_base)
        std::swap(m_base, m_height);
    double angle = getRandom(23, 63);
    const double sine = std::sin(degreesToRadians(angle));
    // Mirroring the slant leaves the sine unchanged, so the value computed above still holds.
    if (meetsChance(50))
        angle = 180 - angle;
    m_figure.reset(new MParallelogram(m_base, angle, m_height / sine, CString()));
    m_drawingScale = resizeShape();
    if (m_drawingScale == 0)
        return nullptr;
    alterUnits();
    return static_cast<MParallelogram*>(m_figure.get())->addSmartAltitude(2, 1);
}

bool MSimpleAreasGenerator::createParallelogram()
{
    getRandomBaseHeight(getRange(), m_base, m_height);
    MLineSegment* altitude = drawParallelogramWithAltitude();
    if (!altitude)
        return false;
    auto* parallelogram = static_cast<MParallelogram*>(m_figure.get());
    parallelogram->labelSide(4, valueLabel(m_base, m_baseUnit), 0, 40, 0);
    const double angle1 = parallelogram->getAngleMeasure(1);
    const double angle4 = parallelogram->getAngleMeasure(4);
    colourLabelRed(altitude->labelSide(valueLabel(m_height, m_heightUnit), isAcuteAngle(angle1) ? 1 : 0, 0.5,
                                       0, 40, CString(), 0));
    // The altitude's starting vertex is recognised by position, within one drawing unit, so this
    // has to be settled before the rotation below.
    const bool fromVertex2 = dist(altitude->getPoint1(), parallelogram->getPoint(2)) < 1;
    const bool fromVertex3 = dist(altitude->getPoint1(), parallelogram->getPoint(3)) < 1;
    if ((fromVertex2 && isAcuteAngle(angle1)) || (fromVertex3 && isAcuteAngle(angle4))) {
        if (meetsChance(90))
            parallelogram->rotate(MPoint(0, 0), meetsChance(50) ? 90 : -90);
    }
    if (m_live.extraInformation) {
        // An altitude from vertex 2 beside an angle 1 that is not acute runs outside the figure
        // next to side 1, so that side gets no extra label. The test for side 3 mirrors this at
        // vertex 4.
        if (meetsChance(50) && !(fromVertex2 && !isAcuteAngle(angle1)))
            labelExtraSide(1, m_drawingScale);
        if (meetsChance(50))
            labelExtraSide(2, m_drawingScale);
        if (meetsChance(50) && !(fromVertex3 && !isAcuteAngle(angle4)))
            labelExtraSide(3, m_drawingScale);
    }
    unitsBack();
    m_area = m_base * m_height;
    return true;
}

// The trapezoid of both problem kinds, up to its drawing scale and units: the longer base at the bottom,
// the shorter 25 to 50 % of it with the two summing to an even number of tenths, and the angle at vertex 1
// steep enough that the angle at vertex 4 stays acute.
MTrapezoid* MSimpleAreasGenerator::drawTrapezoid()
{
    if (m_height > m_base)
        std::swap(m_base, m_height);
    const int percent = getRandom(25, 50);
    m_secondBase = round(m_base * percent / 100, 10);
    // An even sum makes half of it a whole number of tenths. Base 7 at 30 % gives 2.1, and 70 + 21
    // is odd, so the base drops to 6.9 and half the sum is 4.5.
    if ((roundToInt(10 * m_base) + roundToInt(10 * m_secondBase)) % 2 != 0)
        m_base -= 0.1;
    if (!(m_base > m_secondBase))
        return nullptr;
    // With bases 6.9 and 2.1 and height 4, atan(4 / 4.8) is about 39.8 degrees, so the lowest
    // angle is 41. The left leg then spans about 4.6 of the 4.8 difference, and the rest leans the
    // right leg inwards.
    const int lowest = roundToInt(radiansToDegrees(std::atan(m_height / (m_base - m_secondBase)))) + 1;
    // Rounding up can push lowest to 91, which would turn the range around; the cap leaves 90, an
    // upright leg.
    const int angle = getRandom(std::min(lowest, 90), 90);
    auto* trapezoid = new MTrapezoid(m_base, m_height, m_height / std::sin(degreesToRadians(angle)),
                                     m_secondBase, 1, CString());
    m_figure.reset(trapezoid);
    if (trapezoid->getVertexCount() != 4)
        return nullptr;
    m_drawingScale = resizeShape();
    return m_drawingScale == 0 ? nullptr : trapezoid;
}

// The height of a trapezoid: its left leg when that stands upright, else a dashed altitude.
MLineSegment* MSimpleAreasGenerator::trapezoidHeight(MTrapezoid& trapezoid)
{
    const double angle1 = trapezoid.getAngleMeasure(1);
    if (isRightAngle(angle1)) {
        trapezoid.addRightAngleBracketToAngle(1, 1, 255);
        return trapezoid.getSide(1);
    }
    // A leg steeper than 80 degrees runs close to an altitude drawn at its end, hence the
    // different position for it.
    return trapezoid.addAltitudeFromSide2ToSide4(angle1 > 80 ? 0.5 : 0, 1, 1);
}

bool MSimpleAreasGenerator::createTrapezoid()
{
    getRandomBaseHeight(getRange(), m_base, m_height);
    MTrapezoid* trapezoid = drawTrapezoid();
    if (!trapezoid)
        return false;
    alterUnits();
    MLineSegment* height = trapezoidHeight(*trapezoid);
    if (!height)
        return false;
    // trapezoidHeight returns side 1 itself when the leg is upright. That side then already
    // carries the height, so it keeps its colour and is left out of the extra labels.
    const bool heightIsSide1 = height == trapezoid->getSide(1);
    trapezoid->labelSide(4, valueLabel(m_base, m_baseUnit), 0, 40, 0);
    MLabel* heightLabel = height->labelSide(valueLabel(m_height, m_heightUnit), 1, 0.5, 0, 40, CString(), 0);
    if (heightLabel && !heightIsSide1)
        heightLabel->m_content.setTextColor(255);
    trapezoid->labelSide(2, valueLabel(m_secondBase, m_secondBaseUnit), 0, 40, 0);
    const double angle1 = trapezoid->getAngleMeasure(1);
    const double angle4 = trapezoid->getAngleMeasure(4);
    if (meetsChance(30))
        trapezoid->rotate(MPoint(0, 0), 180);
    if (m_live.extraInformation)
        labelTwoExtraSides(1, !heightIsSide1 && angle1 < 70, 3, angle4 < 70);
    unitsBack();
    m_area = (m_secondBase + m_base) * m_height / 2;
    return true;
}

// Builds kite or rhombus from its diagonals, with m_diagonalSplit the distance from vertex 1 to
// the crossing. A nonzero missing replaces one diagonal's label by a question mark and records its
// value and unit for the answer.
bool MSimpleAreasGenerator::createKiteRhombusProblemHelper(int missing, bool extraInformation)
{
    const int largest = getRange();
    const bool rhombus = m_shapeKind == 6;
    if (rhombus) {
        getRandomKiteRhombusDiagonals(largest, true, m_diagonal1, m_diagonal2);
        m_diagonalSplit = m_diagonal1 / 2;
    } else {
        bool split = false;
        for (int draw = 0; draw < maxDrawRounds && !split; ++draw) {
            getRandomKiteRhombusDiagonals(largest, false, m_diagonal1, m_diagonal2);
            // The crossing falls at 30, 40, 60 or 70 % of the first diagonal, never the middle,
            // which would make a rhombus. Rounding can still bring it there: 40 % of 0.4 is 0.16,
            // rounded to 0.2, exactly half, so the loop draws again.
            const int tenths = meetsChance(50) ? getRand(3, 4) : getRand(6, 7);
            m_diagonalSplit = round(tenths / 10.0 * m_diagonal1, 10);
            split = !areEqual(m_diagonalSplit, m_diagonal1 / 2, 4);
        }
        if (!split)
            return false;
    }
    m_area = m_diagonal1 * m_diagonal2 / 2;
    auto* kite = new MKite(m_diagonal1, m_diagonal2, m_diagonalSplit, 0, 0, CString());
    m_figure.reset(kite);
    if (kite->getVertexCount() != 4)
        return false;
    // Sides are measured before resizeShape changes the drawn lengths, and are later labelled in
    // m_areaUnit.
    const double side1 = round(kite->getSide(1)->getLength(), 100);
    const double side2 = round(kite->getSide(2)->getLength(), 100);
    const double side3 = round(kite->getSide(3)->getLength(), 100);
    const double splitFrom1 = m_diagonalSplit;
    const double splitFrom3 = m_diagonal1 - m_diagonalSplit;
    // The comparisons use the diagonals as drawn, before one may move to the smaller unit.
    const bool secondLonger = m_diagonal2 > m_diagonal1;
    m_drawingScale = resizeShape();
    if (m_drawingScale == 0)
        return false;
    alterUnits();
    kite->tickSides(1, 255, rhombus);
    MLineSegment* first = kite->addDiagonal(1);
    MLineSegment* second = kite->addDiagonal(2);
    if (!first || !second)
        return false;
    MLabel firstLabel = valueLabel(m_diagonal1, m_diagonal1Unit);
    MLabel secondLabel = valueLabel(m_diagonal2, m_diagonal2Unit);
    if (missing) {
        // This runs after alterUnits, so the recorded answer is in the same unit as the question
        // mark shows.
        if (meetsChance(50)) {
            m_missingValue = m_diagonal1;
            m_missingValueUnit = m_diagonal1Unit;
            m_askedMeasure = DrawnMeasure::first;
            firstLabel = missingLabel(m_diagonal1Unit);
        } else {
            m_missingValue = m_diagonal2;
            m_missingValueUnit = m_diagonal2Unit;
            m_askedMeasure = DrawnMeasure::second;
            secondLabel = missingLabel(m_diagonal2Unit);
        }
    }
    // A side bounds an asked diagonal: the bisected one below twice the side, the other above the part the
    // side's right triangle leaves it. The side at the vertex leaving the asked one the more room is shown.
    const bool atVertex1 = missing && (m_askedMeasure == DrawnMeasure::second ? splitFrom1 > splitFrom3
                                                                              : splitFrom1 < splitFrom3);
    const double shownSide = atVertex1 ? side1 : secondLonger ? side2 : side3;
    if (extraInformation) {
        // The two sides meeting at vertex 1 are equal, as are the two at vertex 3, so either of a
        // pair may carry the length; the longer diagonal decides which.
        const int side = atVertex1 ? (secondLonger ? 1 : 4) : (secondLonger ? 2 : 3);
        kite->labelSide(side, valueLabel(shownSide, m_areaUnit), 0, 40, 0);
        if (missing)
            boundAskedDiagonal(shownSide, rhombus);
    }
    first->labelFromAfar(firstLabel, 0, 1, secondLonger ? 0 : 1, 0.5, kite->getDiagonalLength(2) / 2, 0, 40);
    second->labelFromAfar(secondLabel, 0, 1, 0, 0.5, m_diagonalSplit * m_drawingScale, 0, 40);
    kite->rotate(MPoint(0, 0), -kite->getAngleMeasure(1) / 2 + 90 * getRand(0, 3));
    return true;
}

void MSimpleAreasGenerator::boundAskedDiagonal(double shownSide, bool rhombus)
{
    // The side shown meets the end of a diagonal the other bisects, so that diagonal's half is below it; the
    // part of the other diagonal from the crossing to the side's far end is the third side of the right
    // triangle, and no longer than that whole diagonal. A rhombus's diagonals bisect each other.
    const bool asksFirst = m_askedMeasure == DrawnMeasure::first;
    // shownSide is in the original unit, so a visible diagonal that was moved to the other unit is
    // divided back before the two are compared.
    const double shown = asksFirst
                             ? (m_diagonal2Unit == m_otherUnit ? m_diagonal2 / m_unitFactor : m_diagonal2)
                             : (m_diagonal1Unit == m_otherUnit ? m_diagonal1 / m_unitFactor : m_diagonal1);
    // For a kite with side 5 and first diagonal 4, the second lies below 2 * 5 = 10 and above 2 *
    // sqrt(25 - 16) = 6. The length test keeps the root's argument positive.
    if (!asksFirst || rhombus) {
        m_askedBelow = inAskedUnit(2 * shownSide);
        if (shownSide > shown)
            m_askedAbove = inAskedUnit(2 * std::sqrt(shownSide * shownSide - shown * shown));
    }
    // With side 5 and second diagonal 6, the first is above sqrt(25 - 9) = 4. A rhombus can get a
    // lower bound from both blocks, and the larger, tighter one is kept.
    if (asksFirst || rhombus) {
        const double half = shown / 2;
        if (shownSide > half)
            m_askedAbove =
                std::max(m_askedAbove, inAskedUnit(std::sqrt(shownSide * shownSide - half * half)));
    }
}
