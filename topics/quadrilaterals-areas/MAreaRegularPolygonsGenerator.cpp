/*
 * Builds questions on the area of a regular polygon, drawn or described in words. One random base
 * length fixes apothem, radius and side through the right triangle between the centre, a vertex
 * and the middle of a side, and the area follows from them. generate copies the options into
 * m_live first, because the later steps read them from there. createProblem then picks the
 * polygon, its lengths and its diagram. The wrong choices reuse the same length drawing, so the
 * length members stop describing the question once choices are made.
 */
#include "topics/quadrilaterals-areas/MAreaRegularPolygonsGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MNumber.h"
#include "math/engine/MRandomExpression.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MTrigRightTriangles.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MPolygon.h"
#include "topics/common/MTopicSupport.h"
#include "topics/quadrilaterals-areas/MAreaRegularPolygonsOptions.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MAreaRegularPolygonsGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Ratio 0 is the sine and 2 the tangent, as the two callers below use it. An angle that matches
// none of the three special ones, or whose exact value cannot be had, ends as a decimal: 54
// degrees for a pentagon, for example.
MExpression regularPolygonsExactOrDecimal(int ratio, double degrees)
{
    for (double special : {30.0, 45.0, 60.0}) {
        MExpression exact;
        if (areEqual(degrees, special, 4) && getExactTrigRatioValue(ratio, exact, degrees, 1))
            return exact;
    }
    return MExpression(MNumber(trigRatioOfDegrees(ratio, degrees), 0));
}

MExpression regularPolygonsSimplified(MExpression e)
{
    e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return e;
}

MExpression regularPolygonsWhole(long low, long high)
{
    return getRandom(low, high, 3, 1, 0, 0, 0);
}

} // namespace

MExpression getExactOrApproximateTangentValue(double degrees)
{
    return regularPolygonsExactOrDecimal(2, degrees);
}

MExpression getExactOrApproximateSineValue(double degrees)
{
    return regularPolygonsExactOrDecimal(0, degrees);
}

MAreaRegularPolygonsGenerator::MAreaRegularPolygonsGenerator() = default;

MAreaRegularPolygonsGenerator::~MAreaRegularPolygonsGenerator() = default;

void MAreaRegularPolygonsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

// With x the angle between radius and side, sin x = apothem / radius and tan x = apothem / half
// side. Apothem 12 in a hexagon (x = 60) gives radius 12 / (√3/2) = 8√3 and side 24 / √3 = 8√3.
// Neither ratio may be zero.
void MAreaRegularPolygonsGenerator::chooseLengthsApothem(const MExpression& apothem, const MExpression& tangent,
                                                         const MExpression& sine)
{
    m_apothem = regularPolygonsSimplified(apothem);
    m_radius = regularPolygonsSimplified(apothem / sine);
    m_side = regularPolygonsSimplified((MExpression(2) * apothem) / tangent);
}

void MAreaRegularPolygonsGenerator::chooseLengthsSide(const MExpression& halfSide, const MExpression& tangent,
                                                      const MExpression& sine)
{
    // The apothem has to be set first, since the radius is derived from the member. Half side 5 in
    // a hexagon gives apothem 5√3, radius 10 and side 10.
    m_apothem = regularPolygonsSimplified(halfSide * tangent);
    m_radius = regularPolygonsSimplified(m_apothem / sine);
    m_side = regularPolygonsSimplified(halfSide * MExpression(2));
}

void MAreaRegularPolygonsGenerator::chooseLengthsRadius(const MExpression& radius, const MExpression& tangent,
                                                        const MExpression& sine)
{
    m_radius = regularPolygonsSimplified(radius);
    // The side is worked out from this new apothem, so the two lines cannot change places. Radius
    // 10 in a hexagon gives apothem 5√3 and side 10.
    m_apothem = regularPolygonsSimplified(radius * sine);
    m_side = regularPolygonsSimplified((MExpression(2) * m_apothem) / tangent);
}

void MAreaRegularPolygonsGenerator::chooseLengths()
{
    const int b = m_maxMeasure;
    // Half the interior angle, which is the angle between a side and the radius to its end: 30
    // degrees for a triangle, 45 for a square, 60 for a hexagon. Those three polygons are the ones
    // with exact ratios.
    const double x = (180.0 - 360.0 / m_numSides) * 0.5;
    const MExpression tangent = getExactOrApproximateTangentValue(x);
    const MExpression sine = getExactOrApproximateSineValue(x);
    switch (getRandom(1, 3)) {
    case 1:
        chooseLengthsApothem(regularPolygonsWhole(b / 2, b), tangent, sine);
        break;
    case 2:
        // The base here is half a side, so its range is half that of the other cases: with a
        // maximum of 16 it runs from 4 to 8, giving sides from 8 to 16.
        chooseLengthsSide(regularPolygonsWhole(b / 4, b / 2), tangent, sine);
        break;
    default:
        chooseLengthsRadius(regularPolygonsWhole(b / 2, b), tangent, sine);
        break;
    }
    finishLengths(meetsChance(15));
}

void MAreaRegularPolygonsGenerator::finishLengths(bool scale)
{
    // One common factor multiplies all three lengths, so they still belong to the same shape. It
    // is √2 or √3, now and then √6, and sometimes the reciprocal of that.
    if (scale) {
        MExpression f = sqrt(MExpression(meetsChance(50) ? 2 : 3));
        if (meetsChance(10))
            f = sqrt(MExpression(6));
        if (meetsChance(25))
            f = MExpression(1) / f;
        m_apothem = regularPolygonsSimplified(m_apothem * f);
        m_radius = regularPolygonsSimplified(m_radius * f);
        m_side = regularPolygonsSimplified(m_side * f);
    }
    // When apothem and side are both shown, they are rounded before the area is taken, so that the
    // key matches what a student computes from the printed numbers. A pentagon with apothem 10 has
    // side 14.53, shown as 14.5, and area 5 * 10 * 14.5 / 2 = 362.5 instead of about 363.3. Exact
    // triangles and hexagons keep their radicals.
    if (m_questionKind == 0 && !((m_numSides == 3 || m_numSides == 6) && m_live.exactFlag == 1)) {
        m_apothem.round(10);
        m_radius.round(10);
        m_side.round(10);
    }
    // Half the perimeter times the apothem; this must follow the scaling and rounding above.
    m_area = regularPolygonsSimplified((MExpression(m_numSides) * m_apothem * m_side) / MExpression(2));
}

void MAreaRegularPolygonsGenerator::drawDiagram()
{
    const int n = m_numSides;
    m_diagram = std::make_unique<MPolygon>(n, 300.0, CString());
    MPolygon& polygon = *m_diagram;
    polygon.resizeToWidth(2000);
    polygon.resizeToExtremes(0, 1728, 2160);
    polygon.rotateRandomlyToSide(30);
    if (m_questionKind == 0 || m_questionKind == 1) {
        if (MLineSegment* apothem = polygon.addApothemToSide(n, 1)) {
            apothem->labelSide(geoLabel(m_apothem, CString(), 9, 0), 1, 0.4, 0, 40, CString(), 0);
            polygon.addRightAngleBracket(apothem->getPoint1(), apothem->getPoint2(), polygon.getPoint(1), 0.8, 255,
                                         CString());
        }
    }
    // The apothem stands on side n and this label goes on side n / 2, which is a different side
    // for any n from 3 up: side 1 of a triangle, side 4 of a nonagon.
    if (m_questionKind == 0 || m_questionKind == 2)
        polygon.labelSide(n / 2, geoLabel(m_side, CString(), 9, 0), 0, 40, 0);
    if (m_questionKind == 3) {
        const MPoint centre = polygon.getCenter();
        polygon.addElement(MPointElement(centre, CString()));
        MLineSegment* radius = polygon.addElement(MLineSegment(centre, polygon.getPoint(1), CString()));
        radius->labelSide(geoLabel(m_radius, CString(), 9, 0), 0, 0.45, 0, 40, CString(), 0);
    }
}

MMathList MAreaRegularPolygonsGenerator::formatQuestion()
{
    if (m_live.descriptionFlag == 0) {
        MMathList list;
        if (m_diagram)
            list.append(MMathObject(*m_diagram));
        // The diagram is given up once it is in the list, so a second call without a new
        // drawDiagram returns an empty list.
        m_diagram.reset();
        return list;
    }
    MVerticalList lines;
    lines.append(MMathObject(namePolygon(m_numSides, 0, 0, 1, 1, 0)));
    const auto line = [&lines](const char* name, const MExpression& value) {
        MMathList text{MMathObject(name)};
        text.append(MMathObject(value, 0));
        lines.append(text);
    };
    if (m_questionKind == 0 || m_questionKind == 1)
        line("apothem = ", m_apothem);
    if (m_questionKind == 0 || m_questionKind == 2)
        line("side = ", m_side);
    if (m_questionKind == 3)
        line("radius = ", m_radius);
    return MMathList(MMathObject(lines));
}

MMathList MAreaRegularPolygonsGenerator::formatAnswer(MExpression area) const
{
    // The area is a by-value parameter, so rounding it here leaves m_area at full precision.
    if (m_live.exactFlag == 0)
        area.round(10);
    return MMathList(MMathObject(area, 0));
}

MMathList MAreaRegularPolygonsGenerator::getChoice()
{
    // Draws new lengths for the same number of sides and the same question kind, overwriting the
    // apothem, radius, side and area members. Call it only after the question text, key and ids
    // have been taken.
    chooseLengths();
    return formatAnswer(m_area);
}

bool MAreaRegularPolygonsGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    m_maxMeasure = 16;
    m_apothem = m_side = m_radius = MExpression(0);
    m_questionKind = m_live.givenKind == 4 ? getRandom(1, 3) : m_live.givenKind;
    // Each row belongs to a question kind and each column to a number of sides, starting at 3.
    // Kind 0 skips the square, whose weight is 0; kinds 1 and 2 allow triangles and hexagons, and
    // kind 3 adds the square. With a single measure given, only polygons with exact ratios
    // therefore come up.
    static const int weights[4][7] = {
        {18, 0, 18, 18, 18, 18, 10}, {50, 0, 0, 50, 0, 0, 0}, {50, 0, 0, 50, 0, 0, 0}, {35, 30, 0, 35, 0, 0, 0}};
    m_numSides = 3 + getRandWithDistributionOf(weights[m_questionKind], m_questionKind == 0 ? 7 : 4);
    m_diagram.reset();
    chooseLengths();
    // Labels that collide (a tall fraction beside a short radius) get other measures and another turn.
    for (int attempt = 0; m_live.descriptionFlag == 0 && attempt < maxDiagramTries; ++attempt) {
        // The first try uses the lengths chosen above; later tries draw new ones. A described
        // polygon skips this loop altogether.
        if (attempt > 0)
            chooseLengths();
        drawDiagram();
        if (!m_diagram->labelsPoorlyPlaced(0, 0))
            break;
        m_diagram.reset();
    }
    if (m_live.descriptionFlag == 0 && !m_diagram)
        return false;
    question = formatQuestion();
    answer = formatAnswer(m_area);
    ids[0] = m_numSides;
    ids[1] = m_questionKind;
    ids[2] = int(m_apothem.getSignature());
    return true;
}

void MAreaRegularPolygonsGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    static const char* const descriptions[] = {
        "Area of Regular Polygons Given Apothem and Side",
        "Area of Regular Polygons Given Apothem (Special Right Triangles Required)",
        "Area of Regular Polygons Given Side (Special Right Triangles Required)",
        "Area of Regular Polygons Given Diagonal (Special Right Triangles Required)",
        "Area of Regular Polygons Given Any One Measurement (Special Right Triangles Required)"};
    m_directions = CString("Find the area of each regular polygon.") +
                   (m_live.exactFlag == 1 ? "  Leave your answer in simplest form."
                                          : "  Round your answer to the nearest tenth if necessary.");
    // Indexed by the option and not by m_questionKind, so setting 4 keeps its own "Any One
    // Measurement" text although each question draws kind 1, 2 or 3.
    m_description = descriptions[m_live.givenKind];
    question->m_directions = questionDirectionsFrom(m_directions);
}

MQuestion* MAreaRegularPolygonsGenerator::generate()
{
    m_live = live();
    resetQuestionData();
    MMathList text;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(text, answer, ids))
        return nullptr;

    MExpQuestion* question = newTopicQuestion(*this, m_live.questionType, questionCode, ids, text, answer);
    setDirectionsAndDescription(question);
    int next = 1;
    addDeferredChoices(next, question, 1, 0);
    // Whole multiples of the answer's area close the loop with distinct choices whatever the draws gave.
    const MExpression area = m_area;
    fillWrongChoices(
        question, next, maxChoiceDraws, [this] { return getChoice(); }, 2, 40,
        [this, area](long k) { return formatAnswer(regularPolygonsSimplified(area * MExpression(k))); });
    finishTopicQuestion(*this, question, m_live.questionType);
    return question;
}
