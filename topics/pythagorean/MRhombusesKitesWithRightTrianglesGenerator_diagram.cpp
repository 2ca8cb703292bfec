/*
 * Draws one attempt at a figure and turns it into a problem: a rhombus or kite with its diagonals,
 * the measures given, the one asked, and the answer. drawDiagram builds and letters the figure,
 * then hands its side lengths and angle to one of nine labelling methods, chosen by shape and
 * method of solution. Those methods write the given lines, the target, the answer, a variant code
 * and the bounds that wrong choices must respect into members that createProblem and the choice
 * code read afterwards. createProblem clears the texts, answer and bounds before each attempt, so
 * a labelling method sets just the ones it needs, while it must assign m_variant itself.
 */
#include "topics/pythagorean/MRhombusesKitesWithRightTrianglesGenerator.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MKitExpressions.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MNotationWriters.h"
#include "ridoreva/elements/MKite.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MRhombus.h"

#include <algorithm>
#include <cmath>

// Letters: A, B, C, D are the vertices 1 to 4 (indices 0 to 3) and E (index 4) the crossing of the
// diagonals. ABE is a right triangle with legs BE = a and AE = b, and alpha = angle BAE.
namespace {

// These values index m_letters, which createProblem builds as four vertex letters followed by the
// crossing's. The figure's own points count from 1, so letterA belongs to getPoint(1).
enum RhombusKiteLetter
{
    letterA = 0,
    letterB = 1,
    letterC = 2,
    letterD = 3,
    letterE = 4
};

double rhombusKiteTenths(double degrees)
{
    return round(degrees, 10);
}

// The angle at the vertex between the rays to p and q, in degrees.
double rhombusKiteAngle(MPoint p, MPoint vertex, MPoint q)
{
    const double u = std::atan2(p.y - vertex.y, p.x - vertex.x);
    const double v = std::atan2(q.y - vertex.y, q.x - vertex.x);
    // Each direction comes from atan2 and lies between -180 and 180 degrees, so the raw difference
    // can pass 180. Directions of 170 and -170 differ by 340, which the next line folds back to
    // 20.
    double d = std::fabs(u - v) * 180 / M_PI;
    return d > 180 ? 360 - d : d;
}

} // namespace

CString MRhombusesKitesWithRightTrianglesGenerator::pts(int first, int second) const
{
    CString name;
    name += m_letters[first];
    name += m_letters[second];
    return name;
}

// For an angle name the vertex goes in the middle, so pts(letterB, letterA, letterD) names the
// angle at A.
CString MRhombusesKitesWithRightTrianglesGenerator::pts(int first, int second, int third) const
{
    CString name = pts(first, second);
    name += m_letters[third];
    return name;
}

// line counts from 1 to 3, as m_given has three entries. The length is also recorded as a number,
// in the order given, because offerSpecialLengthChoices builds wrong choices from the given
// numbers and takes the first one as its lead.
void MRhombusesKitesWithRightTrianglesGenerator::setGiven(int line, const CString& letters,
                                                          const MExpression& value)
{
    m_given[line - 1] = formatSegmentMeasureWithMeasurement(letters, value, CString());
    double length = 0;
    if (value.asDecimal(length, 0, 0))
        m_givenLengths.push_back(length);
}

// Integer legs passed by the labelling methods arrive here, since converting int to double is
// preferred to building an MExpression.
void MRhombusesKitesWithRightTrianglesGenerator::setGiven(int line, const CString& letters, double value)
{
    setGiven(line, letters, MExpression(value));
}

void MRhombusesKitesWithRightTrianglesGenerator::setGivenAngle(int line, const CString& letters,
                                                               double degrees)
{
    m_given[line - 1] = formatAngleNameWithMeasurement(letters, degrees, 1, 1);
}

// Sets the wording alone; the caller must store the matching answer in m_answerValue or
// m_exactAnswer.
void MRhombusesKitesWithRightTrianglesGenerator::askSegment(const CString& letters)
{
    m_target = MMathList(formatSegmentMeasure(letters));
}

void MRhombusesKitesWithRightTrianglesGenerator::askAngle(const CString& letters)
{
    m_target = formatAngleName(letters, 1);
}

// Raises m_variant by 1 for the half angle, so the caller must first have set m_variant to a code
// whose last digit is 0.
void MRhombusesKitesWithRightTrianglesGenerator::askWholeOrHalfAngle(const CString& whole,
                                                                     const CString& half, double alpha)
{
    if (meetsChance(50)) {
        askAngle(whole);
        // The angle is doubled before rounding. For legs 3 and 4, alpha is 36.87 and the whole
        // angle 73.7, whereas doubling the rounded 36.9 would give 73.8.
        m_answerValue = rhombusKiteTenths(2 * alpha);
    } else {
        askAngle(half);
        m_answerValue = rhombusKiteTenths(alpha);
        m_variant += 1;
    }
}

void MRhombusesKitesWithRightTrianglesGenerator::rotateAndResize()
{
    m_figure->resizeToWidth(1800);
    m_figure->resizeToExtremes(0, 1400, 1800);
    // The diagonal AC bisects the angle at vertex 1 in both shapes, so turning back by half that
    // angle lines the diagonal up with an axis before the quarter turns are added.
    const double vertexAngle = m_figure->getAngleMeasure(1);
    const int quarter = getRand(0, 3);
    // The diagonal AC ends up pointing right, up, left or down.
    m_figure->rotate(MPoint(0, 0), 90.0 * quarter - vertexAngle / 2);
}

// Overwrites m_figure without deleting the old one, so the caller must have dropped the previous
// figure first, as createProblem does.
void MRhombusesKitesWithRightTrianglesGenerator::drawDiagram()
{
    const Options o = live();
    // With shape kind 3 the shape is drawn again on each attempt, so a redraw may change a rhombus
    // into a kite. m_shape keeps the result for the choice code.
    m_shape = o.shapeKind == 3 ? getRand(0, 2) : o.shapeKind;
    const bool kite = m_shape != 0;
    int a = 0;
    int b = 0;
    int c = 0;
    int e = 0;
    double alpha = 0;
    int specialAngle = 0;
    MExpression s;
    MExpression l;
    MExpression h;
    MExpression x;
    // Special triangles fill the expressions s, l, h, x and specialAngle; the other two methods
    // fill the integers and alpha. The set not filled stays at its initial value, and the switch
    // below passes each labelling method values from the filled set. Only kites fill x or e, the
    // part CE of the diagonal.
    if (o.complexity == 1) {
        m_figure =
            kite ? static_cast<MPolygon*>(createRandomKiteWithSpecialTriangles(s, l, h, specialAngle, x, 800))
                 : createRandomRhombusWithSpecialTriangles(s, l, h, specialAngle, 800);
    } else {
        m_figure =
            kite ? static_cast<MPolygon*>(createRandomKiteWithPerfectRightTriangles(a, b, c, alpha, e, 800))
                 : createRandomRhombusWithPerfectRightTriangles(a, b, c, alpha, 800);
    }
    // No figure means a failed attempt: createProblem sees the null pointer and draws again until
    // maxDrawings is reached.
    if (!m_figure)
        return;
    // Must come before the corner points are read, because the diagonals and the crossing's letter
    // are placed at the coordinates found then.
    rotateAndResize();
    if (kite)
        static_cast<MKite*>(m_figure)->tickSides(1, 255, false);
    else
        static_cast<MRhombus*>(m_figure)->tickSides(1, 255);
    m_figure->labelAllPoints(m_letters.Left(4), CString(), 9, 30);
    const MPoint p1 = m_figure->getPoint(1);
    const MPoint p2 = m_figure->getPoint(2);
    const MPoint p3 = m_figure->getPoint(3);
    const MPoint p4 = m_figure->getPoint(4);
    m_figure->addElement(new MLineSegment(p1, p3, CString()));
    m_figure->addElement(new MLineSegment(p2, p4, CString()));

    // The crossing's letter goes into the wider of the two angles at the centre beside vertex 1.
    const MPoint centre = m_figure->getCenter();
    // The comparison is strict, so equal angles send the letter between vertices 1 and 4.
    const bool intoQ = rhombusKiteAngle(p2, centre, p1) > rhombusKiteAngle(p1, centre, p4);
    m_figure->labelInsideAngle(geoLabel(m_letters[int(letterE)], 9, 0), intoQ ? p2 : p1, centre,
                               intoQ ? p1 : p4, 50, 60, CString(), 0, 0);

    // Shape and complexity each run from 0 to 2, so the sum numbers the nine combinations 0 to 8.
    // The longer kite (2) with special triangles (1) gives 7, and default handles 8.
    switch (m_shape * 3 + o.complexity) {
    case 0:
        labelForFindSegmentPythagoreanTheoremRhombus(a, b, c);
        break;
    case 1:
        labelForFindSegmentSpecialTrianglesRhombus(s, l, h, specialAngle);
        break;
    case 2:
        labelForFindAngleInverseTrigRhombus(a, b, c, alpha);
        break;
    case 3:
        labelForFindSegmentPythagoreanTheoremKite(a, b, c);
        break;
    case 4:
        labelForFindSegmentSpecialTrianglesKite(s, l, h, specialAngle);
        break;
    case 5:
        labelForFindAngleInverseTrigKite(a, b, c, alpha);
        break;
    case 6:
        labelForFindSegmentPythagoreanTheoremKiteHard(a, b, c, e);
        break;
    case 7:
        labelForFindSegmentSpecialTrianglesKiteHard(s, l, h, specialAngle, x);
        break;
    default:
        labelForFindAngleInverseTrigKiteHard(a, b, c, alpha, e);
        break;
    }
}

// Variants 0 to 3 give half or all of BD with a side and ask for CE or AC; 4 to 6 give parts of
// both diagonals and ask for the side. Doubled values are used wherever a whole diagonal is named.
void MRhombusesKitesWithRightTrianglesGenerator::labelForFindSegmentPythagoreanTheoremRhombus(int a, int b,
                                                                                              int c)
{
    const int v = getRand(0, 6);
    m_variant = v;
    const bool halfDiagonal = v == 0 || v == 1 || v == 4 || v == 5;
    if (halfDiagonal)
        setGiven(1, pts(letterB, letterE), a);
    else
        setGiven(1, pts(letterB, letterD), 2 * a);
    if (v <= 3) {
        setGiven(2, pts(letterA, letterD), c);
        const bool whole = v == 1 || v == 3;
        askSegment(whole ? pts(letterA, letterC) : pts(letterC, letterE));
        m_answerValue = whole ? 2 * b : b;
        // Each diagonal is longer than the leg the other's half leaves beside a side.
        const double half = std::max(b / 2.0, std::sqrt(double(std::max(0, c * c - 4 * a * a))));
        // With a = 5, b = 12 and c = 13, half is the larger of 6 and √69, about 8.31, so a wrong
        // CE lies between 8.31 and 13 and a wrong AC between 16.61 and 26. With 3, 4, 5 the
        // difference 25 - 36 is negative, and the clamp to 0 keeps the square root defined.
        m_lengthAbove = whole ? 2 * half : half;
        m_lengthBelow = whole ? 2 * c : c;
        return;
    }
    if (v == 4)
        setGiven(2, pts(letterC, letterE), b);
    else
        setGiven(2, pts(letterA, letterC), 2 * b);
    askSegment(pts(letterA, letterD));
    m_answerValue = c;
    // A side above both halves, and short enough that each diagonal stays longer than the leg the other's
    // half leaves it.
    m_lengthAbove = std::max(a, b);
    // For a side x, the leg beside half diagonal a must stay below 2b, so x² < a² + 4b², and
    // likewise with a and b exchanged. For a = 3 and b = 4 the smaller limit is 52, so wrong sides
    // lie between 4 and 7.21 around the answer 5.
    m_lengthBelow = std::sqrt(double(std::min(a * a + 4 * b * b, 4 * a * a + b * b)));
}

// The variant code has one digit per draw: hundreds for the given length, tens for half or whole
// BD, units for the angle. Giving AB, asking BD and naming the half angle yields 211.
void MRhombusesKitesWithRightTrianglesGenerator::labelForFindSegmentSpecialTrianglesRhombus(MExpression s,
                                                                                            MExpression l,
                                                                                            MExpression h,
                                                                                            int alpha)
{
    const int f = getRand(0, 2);
    if (f == 0)
        setGiven(1, pts(letterA, letterE), l);
    else if (f == 1)
        setGiven(1, pts(letterA, letterC), simplifiedIn(MExpression(2) * l, SISUMOFQUOTIENTS));
    else
        setGiven(1, pts(letterA, letterB), h);
    m_variant = 100 * f;
    const int g = getRand(0, 1);
    double value = 0;
    if (g == 1) {
        askSegment(pts(letterB, letterD));
        simplifiedIn(MExpression(2) * s, SISUMOFQUOTIENTS).asDecimal(value, 0, 0);
    } else {
        askSegment(pts(letterB, letterE));
        s.asDecimal(value, 0, 0);
    }
    // m_exactAnswer stays 0 here, unlike in the kite methods, so formatAnswer and the choice code
    // work from this number.
    m_answerValue = value;
    m_variant += 10 * g;
    double side = 0;
    // Only a given side bounds the answer: BE is a leg below AB, and BD is below twice AB. A side
    // of 10 limits BE to less than 10 and BD to less than 20.
    if (f == 2 && h.asDecimal(side, 0, 0))
        m_lengthBelow = g == 1 ? 2 * side : side;
    if (meetsChance(50)) {
        // Opposite angles of a rhombus are equal, so the angle at C can stand for 2 alpha. The
        // kite methods name angles at A, B or D instead, since a kite's angle at C may differ.
        setGivenAngle(3, pts(letterB, letterC, letterD), 2 * alpha);
    } else {
        setGivenAngle(3, pts(letterE, letterC, letterD), alpha);
        m_variant += 1;
    }
}

// Any pairing gives two sides of triangle ABE, perhaps after halving a diagonal. With AB = 5 and
// AC = 8, AE is 4 and the cosine 4/5 gives 36.9 degrees, or 73.7 for the whole angle.
void MRhombusesKitesWithRightTrianglesGenerator::labelForFindAngleInverseTrigRhombus(int a, int b, int c,
                                                                                     double alpha)
{
    const int f = getRand(0, 2);
    if (f == 0)
        setGiven(1, pts(letterB, letterE), a);
    else if (f == 1)
        setGiven(1, pts(letterB, letterD), 2 * a);
    else
        setGiven(1, pts(letterA, letterB), c);
    m_variant = 100 * f;
    const int g = getRand(0, 1);
    if (g == 1)
        setGiven(2, pts(letterA, letterC), 2 * b);
    else
        setGiven(2, pts(letterA, letterE), b);
    m_variant += 10 * g;
    askWholeOrHalfAngle(pts(letterB, letterC, letterD), pts(letterE, letterC, letterD), alpha);
}

// Works in triangle ABE and its mirror image ADE alone, and never names C. Variant 0 asks for the
// side, 1 for AE, and 2 for BE or BD.
void MRhombusesKitesWithRightTrianglesGenerator::labelForFindSegmentPythagoreanTheoremKite(int a, int b,
                                                                                           int c)
{
    const int v = getRand(0, 2);
    m_variant = v;
    if (v == 2) {
        setGiven(1, pts(letterA, letterE), b);
        setGiven(2, pts(letterA, letterD), c);
        if (meetsChance(50)) {
            askSegment(pts(letterB, letterE));
            m_answerValue = a;
            m_lengthBelow = c;
        } else {
            askSegment(pts(letterB, letterD));
            m_answerValue = 2 * a;
            m_lengthBelow = 2 * c;
        }
        return;
    }
    if (meetsChance(50))
        setGiven(1, pts(letterB, letterE), a);
    else
        setGiven(1, pts(letterB, letterD), 2 * a);
    if (v == 0) {
        setGiven(2, pts(letterA, letterE), b);
        askSegment(pts(letterA, letterD));
        m_answerValue = c;
        // The hypotenuse exceeds both legs. No upper bound is set, so theoremLengthRequest falls
        // back on its own ceiling.
        m_lengthAbove = std::max(a, b);
    } else {
        setGiven(2, pts(letterA, letterD), c);
        askSegment(pts(letterA, letterE));
        m_answerValue = b;
        m_lengthBelow = c;
    }
}

// Names the same right triangle's angle in four ways; for alpha = 30 they read 60, 30, 60 and 60
// degrees. It adds 0 to 3 to m_variant, so callers must first store a multiple of 10.
void MRhombusesKitesWithRightTrianglesGenerator::setSpecialKiteAngle(int alpha)
{
    const int u = getRand(0, 3);
    m_variant += u;
    switch (u) {
    case 0:
        setGivenAngle(3, pts(letterB, letterA, letterD), 2 * alpha);
        break;
    case 1:
        setGivenAngle(3, pts(letterB, letterA, letterE), alpha);
        break;
    case 2:
        setGivenAngle(3, pts(letterA, letterB, letterE), 90 - alpha);
        break;
    default:
        setGivenAngle(3, pts(letterA, letterD, letterE), 90 - alpha);
        break;
    }
}

// The value r pairs a given with a different target: 0 and 1 give AB, 2 and 3 give AE, 4 and 5
// give DE or BD. Within these, 0 and 5 ask for AE, 2 and 4 for AB, 1 and 3 for DE or BD.
void MRhombusesKitesWithRightTrianglesGenerator::labelForFindSegmentSpecialTrianglesKite(MExpression s,
                                                                                         MExpression l,
                                                                                         MExpression h,
                                                                                         int alpha)
{
    const int r = getRand(0, 5);
    m_variant = 10 * r;
    const MExpression twoS = simplifiedIn(MExpression(2) * s, SISUMOFQUOTIENTS);
    const auto askHalfOrWholeDiagonal = [&] {
        if (meetsChance(50)) {
            askSegment(pts(letterD, letterE));
            m_exactAnswer = s;
        } else {
            askSegment(pts(letterB, letterD));
            m_exactAnswer = twoS;
        }
    };
    switch (r) {
    case 0:
    case 1:
        setGiven(1, pts(letterA, letterB), h);
        break;
    case 2:
    case 3:
        setGiven(1, pts(letterA, letterE), l);
        break;
    default:
        if (meetsChance(50))
            setGiven(1, pts(letterD, letterE), s);
        else
            setGiven(1, pts(letterB, letterD), twoS);
        break;
    }
    switch (r) {
    case 0:
    case 5:
        askSegment(pts(letterA, letterE));
        m_exactAnswer = l;
        break;
    case 2:
    case 4:
        askSegment(pts(letterA, letterB));
        m_exactAnswer = h;
        break;
    default:
        askHalfOrWholeDiagonal();
        break;
    }
    double side = 0, leg = 0, shortLeg = 0;
    h.asDecimal(side, 0, 0);
    l.asDecimal(leg, 0, 0);
    s.asDecimal(shortLeg, 0, 0);
    // A given hypotenuse caps a leg, or twice itself when BD is asked, which is recognised by the
    // answer equalling twoS. A given leg is a floor for the hypotenuse. Cases 3 and 5 ask for one
    // leg from the other, and neither limits the other, so both bounds stay 0.
    if (r <= 1)
        m_lengthBelow = m_exactAnswer == twoS ? 2 * side : side;
    else if (r == 2)
        m_lengthAbove = leg;
    else if (r == 4)
        m_lengthAbove = shortLeg;
    setSpecialKiteAngle(alpha);
}

// The value v settles the ratio needed for alpha: 0 gives both legs (tangent), 1 the opposite leg
// and hypotenuse (sine), 2 the adjacent leg and hypotenuse (cosine).
void MRhombusesKitesWithRightTrianglesGenerator::labelForFindAngleInverseTrigKite(int a, int b, int c,
                                                                                  double alpha)
{
    const int v = getRand(0, 2);
    m_variant = 10 * v;
    if (v == 2) {
        setGiven(1, pts(letterA, letterE), b);
        setGiven(2, pts(letterA, letterD), c);
    } else {
        if (meetsChance(50))
            setGiven(1, pts(letterB, letterD), 2 * a);
        else
            setGiven(1, pts(letterE, letterD), a);
        if (v == 0)
            setGiven(2, pts(letterA, letterE), b);
        else
            setGiven(2, pts(letterA, letterD), c);
    }
    askWholeOrHalfAngle(pts(letterB, letterA, letterD), pts(letterE, letterA, letterB), alpha);
}

// The extra step is that AE must be found from BD and AD before CE is added to it or it is taken
// from AC. With a = 3, b = 4, c = 5 and e = 6, the solver halves 6, finds 4, then gets AC = 10 or
// CE = 6.
void MRhombusesKitesWithRightTrianglesGenerator::labelForFindSegmentPythagoreanTheoremKiteHard(int a, int b,
                                                                                               int c, int e)
{
    const int g = getRand(0, 1);
    m_variant = g;
    setGiven(1, pts(letterB, letterD), 2 * a);
    setGiven(2, pts(letterA, letterD), c);
    if (g == 1) {
        setGiven(3, pts(letterC, letterE), e);
        askSegment(pts(letterA, letterC));
        m_answerValue = b + e;
        m_lengthAbove = std::max(b, e);
        m_lengthBelow = e + c;
    } else {
        setGiven(3, pts(letterA, letterC), b + e);
        askSegment(pts(letterC, letterE));
        m_answerValue = e;
        // AE is shorter than AD, so CE exceeds AC minus AD: 10 - 5 = 5 in the case above. If the
        // difference is not positive, theoremLengthRequest ignores it.
        m_lengthAbove = b + e - c;
        m_lengthBelow = b + e;
    }
}

// The value f holds two choices: 0 and 1 give AB while 2 and 3 give BD, and even values ask for AC
// while odd ones ask for CE.
void MRhombusesKitesWithRightTrianglesGenerator::labelForFindSegmentSpecialTrianglesKiteHard(
    MExpression s, MExpression l, MExpression h, int alpha, MExpression x)
{
    const int f = getRand(0, 3);
    m_variant = 10 * f;
    const MExpression whole = simplifiedIn(x + l, SISUMOFQUOTIENTS);
    if (f <= 1)
        setGiven(1, pts(letterA, letterB), h);
    else
        setGiven(1, pts(letterB, letterD), simplifiedIn(MExpression(2) * s, SISUMOFQUOTIENTS));
    if (f % 2 == 0) {
        setGiven(2, pts(letterC, letterE), x);
        askSegment(pts(letterA, letterC));
        m_exactAnswer = whole;
    } else {
        setGiven(2, pts(letterA, letterC), whole);
        askSegment(pts(letterC, letterE));
        m_exactAnswer = x;
    }
    // AC is AE and CE together, and AE a leg below the hypotenuse AB.
    double side = 0, far = 0, diagonal = 0;
    h.asDecimal(side, 0, 0);
    x.asDecimal(far, 0, 0);
    whole.asDecimal(diagonal, 0, 0);
    if (f % 2 == 0) {
        m_lengthAbove = far;
        // The bound through the hypotenuse needs AB among the givens. When BD is given instead, it
        // does not limit the other leg AE, so 0 leaves that side open.
        m_lengthBelow = f == 0 ? far + side : 0;
    } else {
        m_lengthBelow = diagonal;
        m_lengthAbove = f == 1 ? diagonal - side : 0;
    }
    setSpecialKiteAngle(alpha);
}

// AE is never given directly: it is AC minus CE. With AC = 10, CE = 6 and AD = 5, AE is 4 and
// alpha is 36.87 degrees.
void MRhombusesKitesWithRightTrianglesGenerator::labelForFindAngleInverseTrigKiteHard(int a, int b, int c,
                                                                                      double alpha, int e)
{
    const int g = getRand(0, 1);
    m_variant = 10 * g;
    if (g == 0)
        setGiven(1, pts(letterB, letterD), 2 * a);
    else
        setGiven(1, pts(letterA, letterD), c);
    setGiven(2, pts(letterA, letterC), b + e);
    setGiven(3, pts(letterE, letterC), e);
    // AC bisects the angle at A, so angle EAB equals EAD and either half of the kite leads to the
    // same answer.
    askWholeOrHalfAngle(pts(letterB, letterA, letterD), pts(letterE, letterA, letterB), alpha);
}
