#include "topics/circle-measures/MArcSectorGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "core/VnText.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/objects/MEquation.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoiceReach.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MUnits.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSpiral.h"
#include "topics/circle-measures/MArcSectorOptions.h"
#include "topics/common/MTopicSupport.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MArcSectorGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr double arcSectorRadiusTwips = 800;
// Wrong values lie within about a quarter of the key's size.
constexpr double arcSectorChoiceSpread = 0.25;
// Draws of a wrong sector for a value on the side of the answer the choices' plan wants.
constexpr int maxSideDraws = 24;

void arcSectorThicken(MShape& shape, int thickness)
{
    shape.m_style.setThickness(thickness);
    shape.passDownStyle();
}

// An arc length or sector area in 360ths of pi, a whole number for whole radii and angles.
long long arcSectorPiParts(long radius, long angle, int arcLength)
{
    return arcLength ? 2LL * radius * angle : 1LL * radius * radius * angle;
}

// The multiple of pi as an expression, the fraction in lowest terms; none where no small denominator
// gives it.
bool arcSectorPiMultiple(double coefficient, MExpression& out)
{
    for (int denominator = 1; denominator <= 4096; ++denominator) {
        const double numerator = std::round(coefficient * double(denominator));
        if (std::fabs(numerator - coefficient * double(denominator)) < 1e-6 && numerator > 0) {
            out = MExpression(formatString("PI / %i", denominator)) * MExpression(long(numerator));
            out.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
            return true;
        }
    }
    return false;
}

// Whether the exact answer, a multiple of pi in lowest terms, shows the radius or the angle as its
// numerator (a quarter circle of an odd radius r is r pi / 2).
bool arcSectorRepeatsGiven(long long numerator, long radius, long angle)
{
    return numerator == radius || numerator == angle;
}

} // namespace

MArcSectorGenerator::MArcSectorGenerator()
{
    m_directions = "DIRECTIONS NOT SET";
    m_description = "DESCRIPTION NOT SET";
}

MArcSectorGenerator::~MArcSectorGenerator() = default;

void MArcSectorGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

bool MArcSectorGenerator::createProblem(MMathList& question, MMathList& answer, int* identity)
{
    const int arcLength = m_active.findSectorArea ? 0 : 1;
    bool drawn = false;
    for (int attempt = 0; attempt < maxProblemAttempts && !drawn; ++attempt) {
        m_sectorRadius = getRand(1, 10, 0) + getRand(1, 10, 0);
        // A few draws at most: only two of the angle values are 180.
        m_sectorAngle = 180;
        for (int draw = 0; draw < 1000 && m_sectorAngle == 180; ++draw) {
            if (meetsChance(33))
                m_sectorAngle = 45 * getRand(1, 7, 0);
            else if (meetsChance(50))
                m_sectorAngle = 30 * getRand(2, 10, 0);
            else
                m_sectorAngle = 15 * getRand(2, 21, 0);
        }
        if (m_sectorAngle == 180)
            m_sectorAngle = 135;
        // Among multiple choices an answer that repeats a number of the question would be the one choice
        // that does (no wrong choice is let repeat one): such a circle is drawn again.
        const long long parts = arcSectorPiParts(m_sectorRadius, m_sectorAngle, arcLength);
        if (m_active.questionType != 0 && !m_active.roundAnswers && attempt + 1 < maxProblemAttempts &&
            arcSectorRepeatsGiven(parts / std::gcd(parts, 360LL), m_sectorRadius, m_sectorAngle))
            continue;
        m_unitText = getRandomUnits();
        question = formatQuestion();
        drawn = question.count() > 0;
    }
    if (!drawn)
        return false;
    answer = formatAnswer(m_sectorRadius, m_sectorAngle, arcLength, arcLength);
    identity[0] = int(m_sectorRadius);
    identity[1] = int(m_sectorAngle);
    identity[2] = m_active.useRadians;
    identity[3] = m_active.provideText;
    identity[4] = m_active.roundAnswers;
    return true;
}

MMathList MArcSectorGenerator::formatAnswer(long radius, long angle, int arcLength, int linearUnit) const
{
    MExpression value = arcLength ? MExpression("PI / 180") * MExpression(radius * angle)
                                  : MExpression("PI / 360") * MExpression(radius * angle * radius);
    value.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    const CString unit = linearUnit ? m_unitText : m_unitText + "\xC2\xB2";
    MMathList list;
    if (m_active.roundAnswers) {
        double decimal = 0;
        if (!value.asDecimal(decimal, 0, 0))
            decimal = 0;
        list.append(MMathObject(formatString("%.1f", round(decimal, 10))));
    } else {
        list.append(MMathObject(value, 0));
    }
    list.append(MMathObject(CString(" ") + unit));
    return list;
}

double MArcSectorGenerator::shownValue(long radius, long angle, int arcLength) const
{
    const double multiple = double(arcSectorPiParts(radius, angle, arcLength)) / 360.0;
    return m_active.roundAnswers ? round(multiple * M_PI, 10) : multiple;
}

MMathList MArcSectorGenerator::formatValue(double value) const
{
    MMathList list;
    MExpression exact;
    if (m_active.roundAnswers)
        list.append(MMathObject(formatString("%.1f", round(value, 10))));
    else if (arcSectorPiMultiple(value, exact))
        list.append(MMathObject(exact, 0));
    else
        return list;
    const CString unit = m_active.findSectorArea ? m_unitText + "\xC2\xB2" : m_unitText;
    list.append(MMathObject(CString(" ") + unit));
    return list;
}

bool MArcSectorGenerator::withinReach(long radius, long angle, int arcLength) const
{
    const int asked = m_active.findSectorArea ? 0 : 1;
    return withinReachOfAnswer(arcSectorPiParts(radius, angle, arcLength),
                               arcSectorPiParts(m_sectorRadius, m_sectorAngle, asked));
}

bool MArcSectorGenerator::drawWrongSector(long& radius, long& angle, int& arcLength) const
{
    radius = m_sectorRadius;
    angle = m_sectorAngle;
    if (meetsChance(50)) {
        radius = getRand(2, 20, 0);
        angle = 15 * getRand(1, 23, 0);
    }
    if (meetsChance(15))
        angle *= 360;
    else if (meetsChance(20))
        angle = 360;
    arcLength = meetsChance(50) ? 1 : 0;
    return withinReach(radius, angle, arcLength);
}

MMathList MArcSectorGenerator::getChoice() const
{
    long radius = 0, angle = 0;
    int arcLength = 0;
    if (!drawWrongSector(radius, angle, arcLength))
        return MMathList();
    return formatAnswer(radius, angle, arcLength, m_active.findSectorArea ? 0 : 1);
}

MMathList MArcSectorGenerator::formatQuestion() const
{
    return m_active.provideText ? formatQuestionText() : formatQuestionFigure();
}

MMathList MArcSectorGenerator::formatQuestionText() const
{
    MMathList list;
    list.append(MMathObject(MEquation(MExpression("r"), MExpression(m_sectorRadius))));
    list.append(MMathObject(CString(" ") + m_unitText + ", "));
    if (m_active.useRadians) {
        list.append(MMathObject(MEquation(MExpression("theta"), degreesToRadiansExp(double(m_sectorAngle)))));
    } else {
        list.append(MMathObject(MEquation(MExpression("theta"), MExpression(m_sectorAngle))));
        list.append(MMathObject("\xC2\xB0"));
    }
    return list;
}

MMathList MArcSectorGenerator::formatQuestionFigure() const
{
    const bool sector = m_active.findSectorArea != 0;
    const double start = (getRand(0, 3, 0) - getRand(0, 3, 0)) * 90.0;
    const double end = start + double(m_sectorAngle);
    const MPoint origin(0, 0);
    const MPoint p1 = getSpiralPoint(arcSectorRadiusTwips, start);
    const MPoint p2 = getSpiralPoint(arcSectorRadiusTwips, end);
    MShape figure;

    MSimpleLineSegment endRadius(origin, p2, CString());
    if (sector)
        endRadius.m_style.setThickness(20);
    figure.addElement(endRadius);

    MLineSegment startRadius(origin, p1, CString());
    const MLabel radiusLabel(formatString("%i %s", int(m_sectorRadius), static_cast<const char*>(m_unitText)),
                             MPoint(0, 0), 68, CString());
    startRadius.labelSide(radiusLabel, m_sectorAngle > 300 ? 1 : 0, 0.5, 0, '(', CString(), 0);
    if (sector)
        arcSectorThicken(startRadius, 20);
    figure.addElement(startRadius);

    MSpiral rest(start, end - 360, arcSectorRadiusTwips, arcSectorRadiusTwips, CString());
    rest.passDownColor(0x969696, nullptr, 1);
    figure.addElement(rest);

    MSpiral mark(start, end, 200, 200, CString());
    mark.addOutwardArrowAtEnd(1.0);
    MMathList measure = convertAndFormatAngleMeasure(m_sectorAngle, 1, m_active.useRadians ? 0 : 1);
    measure.setBaseFontSize(-160);
    mark.labelCurvePoint((mark.countSplines() + 1) / 2 - 1, 0.5, MLabel(measure, MPoint(0, 0), 68, CString()),
                         60, '<', CString());
    figure.addElement(mark);

    MSpiral arc(start, end, arcSectorRadiusTwips, arcSectorRadiusTwips, CString());
    arcSectorThicken(arc, sector ? 20 : 25);
    figure.addElement(arc);
    if (figure.labelsPoorlyPlaced(0, 0))
        return MMathList();
    return MMathList(MMathObject(figure));
}

void MArcSectorGenerator::offerArcSectorChoices(MExpQuestion* question, int& next) const
{
    // Wrong values in the answer's form (tenths, or multiples of pi over its denominator in lowest terms),
    // none above the whole circle's, which no part can pass. The whole circle itself and the division by
    // 360 left out lie at or above it: they are not offered. The other quantity's formula and the half
    // circle (the radius times pi) join where they fall among the wrong values drawn.
    const int arcLength = m_active.findSectorArea ? 0 : 1;
    const long long parts = arcSectorPiParts(m_sectorRadius, m_sectorAngle, arcLength);
    const long long whole = arcSectorPiParts(m_sectorRadius, 360, arcLength);
    const long long otherParts = arcSectorPiParts(m_sectorRadius, m_sectorAngle, 1 - arcLength);
    const long long halfParts = arcSectorPiParts(m_sectorRadius, 180, 1);
    MChoiceRequest request;
    std::function<double(const MChoicePoint&)> valueOf;
    if (m_active.roundAnswers) {
        const auto tenths = [](double v) { return std::llround(v * 10); };
        const long long key = tenths(shownValue(m_sectorRadius, m_sectorAngle, arcLength));
        request = lineChoiceRequest(key, 1, std::max(key, tenths(double(whole) / 360.0 * M_PI) - 1));
        valueOf = [](const MChoicePoint& p) { return double(p[0]) / 10.0; };
        request.named.push_back({tenths(double(otherParts) / 360.0 * M_PI)});
    } else {
        const long long denominator = 360 / std::gcd(parts, 360LL);
        const long long key = parts * denominator / 360;
        request = lineChoiceRequest(key, 1, std::max(key, whole * denominator / 360 - 1));
        // No numerator repeats the radius or the angle, as the answer's does not.
        request.allows = [this, denominator](const MChoicePoint& p) {
            return std::gcd(p[0], denominator) == 1 &&
                   !arcSectorRepeatsGiven(p[0], m_sectorRadius, m_sectorAngle);
        };
        valueOf = [denominator](const MChoicePoint& p) { return double(p[0]) / double(denominator); };
        for (const long long named : {otherParts, halfParts}) {
            if (named * denominator % 360 == 0)
                request.named.push_back({named * denominator / 360});
        }
    }
    request.axes[0].spread = arcSectorChoiceSpread;
    request.value = valueOf;
    offerShownChoices(question, next, drawShownChoices(request),
                      [this, valueOf](const MChoicePoint& p) { return formatValue(valueOf(p)); });
}

MQuestion* MArcSectorGenerator::generate()
{
    m_active = live();
    MMathList questionText;
    MMathList answer;
    int identity[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionText, answer, identity))
        return nullptr;
    const Options& o = m_active;
    MExpQuestion* question =
        newTopicQuestion(*this, o.questionType, questionCode, identity, questionText, answer);
    const bool area = o.findSectorArea != 0;
    const bool rounded = o.roundAnswers != 0;
    m_description = area ? "Finding Sector Area" : "Finding Arc Length";
    if (area) {
        question->m_directions =
            rounded ? "Find the sector area to the nearest tenth: " : "Find the sector area: ";
        m_directions = rounded ? "Find the area of each sector.  Round your answers to the nearest tenth."
                               : "Find the area of each sector.";
    } else {
        question->m_directions =
            rounded ? "Find the arc length to the nearest tenth: " : "Find the arc length: ";
        m_directions = rounded ? "Find the length of each arc.  Round your answers to the nearest tenth."
                               : "Find the length of each arc.";
    }
    int next = 1;
    const long radius = m_sectorRadius;
    const long angle = m_sectorAngle;
    const int arcLength = area ? 0 : 1;
    offerArcSectorChoices(question, next);
    // A circle too small to hold the wrong values in the answer's form: other angles of the circle, by 5
    // degrees, fill the slots, still below the whole circle.
    fillWrongChoices(
        question, next, 0, [] { return MMathList(); }, 1, 70,
        [this, radius, angle, arcLength](long v) {
            const long other = (angle + 5 * v) % 360;
            return other == 0 ? MMathList() : formatValue(shownValue(radius, other, arcLength));
        });
    question->scrambleChoices(1);
    return question;
}
