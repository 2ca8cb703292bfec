/*
 * Draws nine angle constructions: copying, bisecting, doubling, adding and subtracting given
 * angles, and building angles of 30, 45, 60 and 90 degrees from nothing. getConstruction picks the
 * case, draws the given figure into `work` and the result with its compass arcs into `answer`, and
 * lets organizeWork fill the marks. Given angles stand on y = 0 and their results are drawn below,
 * at the depth dropBelowGiven computes. The arcs on the angles have radius 450, and the chord
 * marks are set at that same distance, so changing one means changing the other.
 */
#include "topics/constructions/MConstructAnglesGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MArc.h"
#include "ridoreva/elements/MElementStyle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleArc.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"

#include <algorithm>
#include <cmath>
#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MConstructAnglesGenerator, MConstructionGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

const MPoint anglesOrigin(0, 0);

// The point at the distance from the vertex in the direction, in degrees.
MPoint anglesPointAt(MPoint vertex, double distance, double degrees)
{
    return vertex + MVector(distance, 0).rotate(degrees);
}

double anglesSine(double degrees)
{
    return std::sin(degrees * M_PI / 180);
}

MSimpleLineSegment* anglesSegment(MPoint from, MPoint to, const MElementStyle& style)
{
    auto* segment = new MSimpleLineSegment(from, to, CString(""));
    segment->m_style = style;
    return segment;
}

// The given angle at the vertex: the ray along +x first, then the ray in the angle's direction.
void anglesAddGiven(MShape& shape, MPoint vertex, double measure)
{
    shape.addElement(new MSimpleLineSegment(vertex, vertex + MVector(600, 0), CString("")));
    shape.addElement(new MSimpleLineSegment(vertex, anglesPointAt(vertex, 600, measure), CString("")));
}

// The measure's label inside the angle, centred, locked where it stands.
void anglesLabelInside(MShape& shape, const char* text, MPoint a, MPoint vertex, MPoint c)
{
    const MLabel label(text, anglesOrigin, 68, CString(""));
    if (MLabel* placed = shape.labelInsideAngle(label, a, vertex, c, 0, 60, CString(""), 0, 1))
        placed->lockToPoint();
}

// The new angle of a sum or a difference below the two given angles, with its chords copied from the
// given first angle and then turned by the second.
MShape* anglesCombined(const MShape& work, double first, double second, double result, double arcEnd)
{
    auto* answer = new MShape(CString(""));
    const double x0 = work.getCenter().x;
    // Centred under both given angles together, with a gap of 150 below them.
    const MPoint vertex(x0, MConstructAnglesGenerator::dropBelowGiven(result, 150));
    answer->addElement(
        anglesSegment(vertex, vertex + MVector(600, 0), MConstructionGenerator::answerStyle()));
    answer->addElement(
        anglesSegment(vertex, anglesPointAt(vertex, 600, result), MConstructionGenerator::answerStyle()));
    // These two arcs lie on the given angles, so their vertices must match the places where
    // getConstruction puts them: the origin and x = 800.
    answer->addElement(MConstructAnglesGenerator::angleArc(anglesOrigin, first));
    answer->addElement(MConstructAnglesGenerator::angleArc(MPoint(800, 0), second));
    // The arc's end is passed separately because a difference needs it to reach past the result;
    // for a sum the two are equal.
    answer->addElement(MConstructAnglesGenerator::angleArc(vertex, arcEnd, arcEnd + 20 < 180 ? 1 : 0));
    // The first chord mark lies at the first angle and the second at the result. For 40 + 30 they
    // fall at 40 and 70 degrees; for 75 - 30 they fall at 75 and then back at 45.
    const MPoint chordEnd = anglesPointAt(vertex, 450, first);
    answer->addConstructionArc(vertex + MVector(450, 0), chordEnd, CString(""));
    answer->addConstructionArc(chordEnd, anglesPointAt(vertex, 450, result), CString(""));
    return answer;
}

} // namespace

MConstructAnglesGenerator::MConstructAnglesGenerator()
    : MConstructionTopic(questionCode)
{
}

bool MConstructAnglesGenerator::givenFigureIsFixed(int construction) const
{
    // Constructions 5 to 8 have an empty given figure, so nothing in it varies from question to
    // question.
    return construction >= 5;
}

double MConstructAnglesGenerator::dropBelowGiven(double measure, double gap)
{
    // A 600 long ray rises 600 times the sine, while the arc can rise 450, so the larger of the
    // two is kept free. With a gap of 100, a 30 degree angle gives -550 and a 90 degree angle
    // gives -700. A measure above 180 has a negative sine and falls back on 450.
    return -gap - std::max(450.0, 600 * anglesSine(measure));
}

MArc MConstructAnglesGenerator::angleArc(MPoint vertex, double measure, int keepMinor)
{
    // The arc runs 10 degrees past each ray so that it visibly crosses both.
    MArc arc(vertex, 450, -10, measure + 10, keepMinor, CString(""));
    arc.passDownStyle(arcStyle());
    return arc;
}

MArc MConstructAnglesGenerator::angleArc(MPoint vertex, double measure)
{
    // The arc spans the measure plus 20 degrees, and the flag is 1 only while that stays under a
    // half turn: 150 gives 170 and 1, 160 gives 180 and 0.
    return angleArc(vertex, measure, measure + 20 < 180 ? 1 : 0);
}

void MConstructAnglesGenerator::drawDifference(int& smaller, int& larger)
{
    // The smaller angle is 15 to 110 degrees and the difference 15 to 90, both in fives, so the
    // larger can come to 180 or more and is then drawn again: 110 + 70 is refused, 110 + 65 is
    // kept.
    for (int draw = 0; draw < maxDifferenceDraws; ++draw) {
        const int i = getRandom(3, 22);
        const int j = getRandom(3, 18);
        smaller = 5 * i;
        larger = 5 * i + 5 * j;
        if (larger < 180)
            return;
    }
    // Replaces the last refused pair, so the caller gets a usable one even when every draw fails;
    // the difference is 45.
    smaller = 30;
    larger = 75;
}

void MConstructAnglesGenerator::getConstruction(MShape*& work, MShape*& answer, MShape*& marks,
                                                CString& directions, CString& description)
{
    // The degree sign is written as its two UTF-8 bytes. The blank after it also ends the hex
    // escape, which would otherwise take in a following A as another digit.
    static const char* const texts[9][2] = {
        {"Construct a copy of each angle given.", "Constructing a Congruent Angle"},
        {"Construct the bisector of each angle.", "Constructing the Bisector of an Angle"},
        {"Construct an angle whose measure is twice that of the angle given.", "Constructing Twice an Angle"},
        {"Construct an angle whose measure is equal to the sum of the measures of the angles given.",
         "Constructing the Sum of Two Angles"},
        {"Construct an angle whose measure is equal to the difference of the measures of the angles given.",
         "Constructing the Difference of Two Angles"},
        {"Construct a 30\xC2\xB0 angle.", "Constructing a 30\xC2\xB0 Angle"},
        {"Construct a 45\xC2\xB0 angle.", "Constructing a 45\xC2\xB0 Angle"},
        {"Construct a 60\xC2\xB0 angle.", "Constructing a 60\xC2\xB0 Angle"},
        {"Construct a 90\xC2\xB0 angle.", "Constructing a 90\xC2\xB0 Angle"}};
    const int construction = constructionOptions().construction;
    // Keeps the index inside the nine rows; other values return with every output untouched.
    if (construction < 0 || construction > 8)
        return;
    directions = texts[construction][0];
    description = texts[construction][1];
    const MPoint base(2000, 0);
    // Both points lie 2000 from the origin and 60 degrees apart, so the three form an equilateral
    // triangle. Constructions 5 and 7 rest on this.
    const MPoint apex = anglesPointAt(anglesOrigin, 2000, 60);

    switch (construction) {
    case 0: {
        // From 20 to 160 degrees in steps of five.
        const double measure = 5 * getRandom(4, 32);
        work = new MShape(CString(""));
        anglesAddGiven(*work, anglesOrigin, measure);
        const double dy = dropBelowGiven(measure, 100);
        answer = new MShape(*work);
        // The copy is moved and styled before the arcs are added, so the first arc stays on the
        // given angle and both keep the arc style.
        answer->translate(0, dy);
        answer->passDownStyle(answerStyle());
        answer->addHoldingPoint(MPoint(1200, -100), 0xFFFFFF);
        MArc arc = angleArc(anglesOrigin, measure, 1);
        answer->addElement(arc);
        arc.translate(0, dy);
        answer->addElement(arc);
        answer->addConstructionArc(MPoint(450, dy), anglesPointAt(MPoint(0, dy), 450, measure), CString(""));
        break;
    }
    case 1:
        bisectRandomAngle(work, answer);
        break;
    case 2: {
        // From 15 to 150 degrees, so the doubled angle runs from 30 to 300 and may pass a straight
        // angle.
        const double measure = 5 * getRandom(3, 30);
        work = new MShape(CString(""));
        anglesAddGiven(*work, anglesOrigin, measure);
        const double dy = dropBelowGiven(2 * measure, 100);
        answer = new MShape(CString(""));
        // Drawn at the origin and then moved as a whole, which has to happen before the arc of the
        // given angle is added, since that one must stay in place.
        anglesAddGiven(*answer, anglesOrigin, 2 * measure);
        answer->translate(0, dy);
        answer->passDownStyle(answerStyle());
        answer->addHoldingPoint(MPoint(1200, -100), 0xFFFFFF);
        answer->addElement(angleArc(anglesOrigin, measure));
        MArc doubled = angleArc(anglesOrigin, 2 * measure);
        doubled.translate(0, dy);
        answer->addElement(doubled);
        const MPoint vertex(0, dy);
        // The given chord is stepped off twice: for 50 degrees the marks fall at 50 and 100.
        const MPoint chordEnd = anglesPointAt(vertex, 450, measure);
        answer->addConstructionArc(MPoint(450, dy), chordEnd, CString(""));
        answer->addConstructionArc(chordEnd, anglesPointAt(vertex, 450, 2 * measure), CString(""));
        break;
    }
    case 3: {
        const int i = getRandom(3, 30);
        const int j = getRandom(3, 30);
        // No obtuse angle stands to the right of an acute one.
        const bool swap = j >= 19 && i < 18;
        // With i = 5 and j = 20 the angles of 25 and 100 degrees change places, so the 100 stands
        // on the left. Otherwise its ray would lean back over the acute angle; the sum is the same
        // either way.
        const double first = 5 * (swap ? j : i);
        const double second = 5 * (swap ? i : j);
        work = new MShape(CString(""));
        anglesAddGiven(*work, anglesOrigin, first);
        anglesAddGiven(*work, MPoint(800, 0), second);
        answer = anglesCombined(*work, first, second, first + second, first + second);
        break;
    }
    case 4: {
        int smaller = 0;
        int larger = 0;
        drawDifference(smaller, larger);
        work = new MShape(CString(""));
        anglesAddGiven(*work, anglesOrigin, larger);
        // The larger angle comes first, here and in the call below, since the subtraction starts
        // from it.
        anglesAddGiven(*work, MPoint(800, 0), smaller);
        // The arc at the new vertex reaches the larger angle, from which the smaller one is taken back.
        answer = anglesCombined(*work, larger, smaller, larger - smaller, larger);
        break;
    }
    case 5:
    case 7: {
        work = new MShape(CString(""));
        answer = new MShape(CString(""));
        answer->addElement(anglesSegment(anglesOrigin, base, answerStyle()));
        // Marks struck from both ends of the base with the base's own length as opening meet at
        // the apex, which fixes the 60 degree angle.
        answer->addConstructionArc(anglesOrigin, apex, CString(""));
        answer->addConstructionArc(base, apex, CString(""));
        if (construction == 7) {
            answer->addElement(anglesSegment(anglesOrigin, apex, answerStyle()));
            anglesLabelInside(*answer, "60\xC2\xB0", base, anglesOrigin, apex);
            break;
        }
        // For 30 degrees the 60 degree side is only a step, and the bisector drawn next becomes
        // the answer.
        answer->addElement(anglesSegment(anglesOrigin, apex, auxiliaryStyle()));
        if (MLineSegment* bisector =
                answer->constructAngleBisector(base, anglesOrigin, apex, 1500, 1, CString("")))
            bisector->passDownStyle(answerStyle());
        // Uses a computed point on the 30 degree ray, so the label does not depend on the bisector
        // having been made.
        anglesLabelInside(*answer, "30\xC2\xB0", base, anglesOrigin, anglesPointAt(anglesOrigin, 2000, 30));
        break;
    }
    case 6: {
        work = new MShape(CString(""));
        auto* line = new MLineSegment(-1000, 0, 1000, 0, CString(""));
        // The line itself is the answer shape and collects the later elements. It is assigned
        // before the checks, so leaving early still hands over what was drawn so far.
        answer = line;
        line->passDownStyle(auxiliaryStyle());
        MLineSegment* perpendicular = line->constructPerpendicularBisector(1);
        if (!perpendicular)
            break;
        perpendicular->extendEnd1(400);
        perpendicular->passDownStyle(auxiliaryStyle());
        const MPoint left(-1000, 0);
        // The perpendicular meets the line at its midpoint, the origin, so bisecting the right
        // angle on the left gives 45 degrees.
        MLineSegment* bisector =
            line->constructAngleBisector(left, anglesOrigin, perpendicular->getPoint1(), 900, 1, CString(""));
        if (!bisector)
            break;
        bisector->passDownStyle(auxiliaryStyle());
        const MPoint far = bisector->getPoint2();
        // The two sides of the result are drawn again over the auxiliary lines, and after the
        // line's style was passed down, so they keep the answer style.
        line->addElement(anglesSegment(left, anglesOrigin, answerStyle()));
        line->addElement(anglesSegment(anglesOrigin, far, answerStyle()));
        anglesLabelInside(*line, "45\xC2\xB0", left, anglesOrigin, far);
        break;
    }
    default: {
        work = new MShape(CString(""));
        answer = new MShape(CString(""));
        answer->addElement(anglesSegment(MPoint(-1000, 0), MPoint(1000, 0), auxiliaryStyle()));
        auto* centre = new MPointElement(anglesOrigin, CString(""));
        centre->m_style = pointStyle();
        answer->addElement(centre);
        auto* semicircle = new MSimpleArc(anglesOrigin, 900, -10, 190, CString(""), 0);
        semicircle->m_style = arcStyle();
        answer->addElement(semicircle);
        // From 40 to 140 degrees in tens, well away from the diameter's ends. Wherever the point
        // lies on the semicircle, the angle it makes with those ends, (900, 0) and (-900, 0), is
        // 90 degrees by Thales' theorem.
        const MPoint onCircle = anglesPointAt(anglesOrigin, 900, 10 * getRandom(4, 14));
        answer->addElement(anglesSegment(MPoint(900, 0), onCircle, answerStyle()));
        answer->addElement(anglesSegment(MPoint(-900, 0), onCircle, answerStyle()));
        anglesLabelInside(*answer, "90\xC2\xB0", MPoint(900, 0), onCircle, MPoint(-900, 0));
        break;
    }
    }
    // bisectRandomAngle may leave no answer, and then there is nothing to organize.
    if (answer)
        organizeWork(answer, marks);
}
