/*
 * Builds one circle figure, chooses which lengths are written and which is asked for as x, and
 * leaves the answer and the bounds for wrong lengths in fields that the choice methods read later.
 * getDiagram lays out the points, creates all candidate segments and hands over to the method for
 * the complexity, which adds and labels those it needs. Complexities 1 to 3 take their numbers
 * from fixScale, while zero steps draws whole numbers of its own. Answers are computed from the
 * rounded numbers written, not from the drawn lengths, so a student's working leads to the same
 * result.
 */
#include "topics/circle-measures/MArcsChordsGenerator.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MShownChoices.h"
#include "ridoreva/elements/MCircle.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "topics/circle-measures/MArcsChordsOptions.h"

#include <algorithm>
#include <cmath>

namespace {

double arcsChordsTenth(double x)
{
    return round(x, 10);
}

// The whole half chord written beside a zero-steps figure's radius `longer`: the drawn length rounded, moved
// to the nearest whole value of 3 or more below `longer` that stands in no factor's ratio to it. Every set of
// choices shows both, and such a pair would point at one of its ends.
long zeroStepsShorter(double drawn, long longer)
{
    // Radius 10 at a half angle of 50 degrees has a drawn half of 7.66, so the search starts at 8.
    const long start = std::max(3L, std::lround(drawn));
    const auto fits = [&](long d) {
        return d >= 3 && d < longer && !inShownFactorRatio(double(d), double(longer));
    };
    // The search widens one unit at a time and tries the smaller value first; the range is wide
    // enough to reach every whole number from 3 to longer - 1.
    for (long step = 0; step <= 2 * longer + 2; ++step) {
        for (const long d : {start - step, start + step}) {
            if (fits(d))
                return d;
        }
    }
    // Reached when every candidate stands in a factor's ratio: the ratio rule is given up, but the
    // half still stays below a radius of 4 or more.
    return std::max(3L, std::min(start, longer - 1));
}

} // namespace

// Overwrites m_circle, so the caller must have released the previous figure; createProblem does so
// before each attempt.
void MArcsChordsGenerator::getDiagram()
{
    // keyLawShare has the same limits of 50 and 70 degrees written into it, so the two must change
    // together.
    m_halfAngle = 2 * getRandom(25, 35);
    m_circle = new MCircle(0, 0, circleRadius, CString());
    m_pointO = MPoint(0, 0);
    const double theta = m_halfAngle;
    // A and B lie evenly about the direction of T, which puts M on OT at radius times cos(theta):
    // at 60 degrees OM and MT are 700 twips each.
    m_pointA = m_circle->getCirclePoint(90 + theta);
    m_pointB = m_circle->getCirclePoint(90 - theta);
    m_pointM = m_pointO + MVector(0, circleRadius * std::cos(degreesToRadians(theta)));
    m_pointT = m_circle->getCirclePoint(90);
    m_pointD = m_circle->getCirclePoint(-90);
    // F lies 30 to 70 degrees beyond A, clear of the chord. E is directly opposite A, which makes
    // AE a diameter.
    m_pointF = m_circle->getCirclePoint(90 + theta + 5 * getRandom(6, 14));
    m_pointE = m_circle->getCirclePoint(theta - 90);

    m_segmentOA = new MLineSegment(m_pointO, m_pointA, CString());
    m_segmentOM = new MLineSegment(m_pointO, m_pointM, CString());
    m_segmentOB = new MLineSegment(m_pointO, m_pointB, CString());
    m_segmentOT = new MLineSegment(m_pointO, m_pointT, CString());
    m_segmentAM = new MLineSegment(m_pointA, m_pointM, CString());
    m_segmentAB = new MLineSegment(m_pointA, m_pointB, CString());
    m_segmentMB = new MLineSegment(m_pointM, m_pointB, CString());
    m_segmentMT = new MLineSegment(m_pointM, m_pointT, CString());
    m_segmentOF = new MLineSegment(m_pointO, m_pointF, CString());
    m_segmentOD = new MLineSegment(m_pointO, m_pointD, CString());
    m_segmentOE = new MLineSegment(m_pointO, m_pointE, CString());
    m_segmentAE = new MLineSegment(m_pointA, m_pointE, CString());

    m_circle->addPointAtCenter(CString());
    // Several figures may be drawn for one question and each type method sets only the bounds it
    // needs, so values from the last attempt must not linger.
    m_answerBelow = 0;
    m_answerAboveWritten = false;
    m_keyLaw = KeyLaw::none;
    m_keyLawOf = 0;
    m_writtenHalf = m_writtenRadius = 0;
    m_longestBelowKey = 0;
    switch (live().complexity) {
    case 0:
        getDiagramType0();
        break;
    case 1:
        getDiagramType1();
        break;
    case 2:
        getDiagramType2();
        break;
    case 3:
        getDiagramType3();
        break;
    default:
        break;
    }
    // Turned only after the type method has finished, so that the code there can rely on the
    // upright layout.
    m_circle->rotate(m_pointO, 15 * getRandom(0, 24));

    // Being in the circle decides ownership here. A new candidate segment must join this list, or
    // it leaks when it is not drawn; afterwards the pointers of undrawn segments must not be used.
    for (MLineSegment* segment :
         {m_segmentOA, m_segmentOM, m_segmentOB, m_segmentOT, m_segmentAM, m_segmentAB, m_segmentMB,
          m_segmentMT, m_segmentOF, m_segmentOD, m_segmentOE, m_segmentAE}) {
        if (!m_circle->hasElement(segment))
            delete segment;
    }
}

void MArcsChordsGenerator::addSegment(MLineSegment* segment)
{
    // Callers may ask for a segment that is already drawn; adding it twice would list one object
    // twice in the figure that owns it.
    if (!m_circle->hasElement(segment))
        m_circle->addElement(segment);
}

void MArcsChordsGenerator::labelSegment(MLineSegment* segment, double value, int side)
{
    segment->labelSide(geoLabel(value, CString(), 9, 0), side, 0.5, 0, 40, CString(), 0);
}

void MArcsChordsGenerator::labelSegmentX(MLineSegment* segment, int side)
{
    segment->labelSide(geoLabel(MExpression("x"), CString(), 9, 0), side, 0.5, 0, 40, CString(), 0);
}

// The radius is n units stretched or shrunk by up to a tenth through k, and each length is rounded
// by itself. With n = 11, k = 90 and 50 degrees, r = 12.2, h = 9.4, d = 7.9 and p = 4.4, so d + p
// can miss r by a tenth.
double MArcsChordsGenerator::fixScale(double& r, double& h, double& d, double& p)
{
    const int n = getRandom(m_maxMeasure / 2, m_maxMeasure);
    const int k = getRandom(90, 110);
    const double scale = (m_segmentOA->getLength() / n) * (k / 100.0);
    r = arcsChordsTenth(m_segmentOA->getLength() / scale);
    h = arcsChordsTenth(m_segmentAM->getLength() / scale);
    d = arcsChordsTenth(m_segmentOM->getLength() / scale);
    p = arcsChordsTenth(m_segmentMT->getLength() / scale);
    return scale;
}

void MArcsChordsGenerator::getDiagramType0()
{
    addSegment(m_segmentAM);
    addSegment(m_segmentMB);
    addSegment(m_segmentOM);
    m_circle->addRightAngleBracket(m_pointO, m_pointM, m_pointA, 1.0, 255, CString());
    const int variant = getRandom(1, 2);
    // Two whole numbers are written, a radius and a half chord, the one asked for and the other, in the
    // same draw: so the answer is the longer of the two (a radius) as often as the shorter (a half chord).
    // A half of 3 or more leaves two whole lengths below it for the wrong choices.
    const long radius = getRandom(4, m_maxMeasure);
    const long half =
        zeroStepsShorter(m_segmentAM->getLength() / m_segmentOA->getLength() * double(radius), radius);
    // A nonzero half also tells createProblem and generate to plan the key's rank and take the
    // zero-steps choices.
    m_writtenHalf = half;
    m_writtenRadius = radius;
    const double scale = m_segmentOA->getLength() / double(radius);
    MLineSegment* halves[] = {m_segmentAM, m_segmentMB};
    if (meetsChance(50))
        std::swap(halves[0], halves[1]);
    const bool onA = meetsChance(50);
    MLineSegment* const radii[] = {onA ? m_segmentOA : m_segmentOB, onA ? m_segmentOB : m_segmentOA};
    // OB mirrors OA, so its label goes on the opposite side.
    const auto radiusSide = [this](const MLineSegment* segment) { return segment == m_segmentOB ? 0 : 1; };
    addSegment(radii[0]);
    labelSegment(halves[0], double(half), 1);
    if (variant == 1) {
        m_answerLength = double(half);
        labelSegmentX(halves[1], 1);
        labelSegment(radii[0], double(radius), radiusSide(radii[0]));
    } else {
        addSegment(radii[1]);
        m_answerLength = double(radius);
        labelSegment(radii[0], double(radius), radiusSide(radii[0]));
        labelSegmentX(radii[1], radiusSide(radii[1]));
    }
    // Extras come last because possiblyAddSegment compares their measures with m_answerLength,
    // which must be set by then.
    m_otherMeasureShown = false;
    addExtraSegments(scale, 50);
}

// Variants 1 and 2 ask for one part of the radius, given the other part and the radius or
// diameter; 3 and 4 ask for the radius or diameter from both parts. The half chord is written each
// time, though the answer does not need it.
void MArcsChordsGenerator::getDiagramType1()
{
    const int variant = getRandom(1, 4);
    m_circle->addRightAngleBracket(m_pointO, m_pointM, m_pointA, 1.0, 255, CString());
    double r = 0, h = 0, d = 0, p = 0;
    const double scale = fixScale(r, h, d, p);
    if (variant == 1 || variant == 2) {
        for (MLineSegment* segment : {m_segmentAM, m_segmentMB, m_segmentOM, m_segmentMT})
            addSegment(segment);
        addSegment(variant == 1 ? m_segmentOA : m_segmentAE);
        labelSegment(m_segmentMB, h, 1);
        if (variant == 1)
            labelSegment(m_segmentOA, r, 1);
        else
            labelSegment(m_segmentAE, 2 * r, 0);
        // OM and MT are asked for equally often, and the partOfRadius law covers both.
        m_answerBelow = r;
        m_keyLaw = KeyLaw::partOfRadius;
        m_keyLawOf = r;
        if (meetsChance(50)) {
            labelSegment(m_segmentMT, p, 1);
            labelSegmentX(m_segmentOM, 0);
            // Subtracts the written numbers: 12.2 - 4.4 = 7.8, even where OM itself rounds to 7.9.
            m_answerLength = r - p;
        } else {
            labelSegment(m_segmentOM, d, 0);
            labelSegmentX(m_segmentMT, 1);
            m_answerLength = r - d;
        }
        // Only OB, OD and OE are still undrawn here, all radii, so a label on them just repeats r.
        // Beside a diameter such a label would spare the student the halving.
        if (variant == 1)
            addExtraSegments(scale, 50);
        return;
    }
    for (MLineSegment* segment : {m_segmentAM, m_segmentMB, m_segmentOM, m_segmentMT})
        addSegment(segment);
    labelSegment(m_segmentMB, h, 1);
    labelSegment(m_segmentMT, p, 1);
    labelSegment(m_segmentOM, d, 0);
    // The answer is longer than h, p and d, and equals h / sin(theta), or twice that for the
    // diameter, which is why h is the base of the law.
    m_answerAboveWritten = true;
    m_keyLaw = variant == 3 ? KeyLaw::radiusOverHalf : KeyLaw::diameterOverHalf;
    m_keyLawOf = h;
    if (variant == 3) {
        // Again the sum of what is written: 4.4 + 7.9 gives 12.3, not r = 12.2.
        m_answerLength = p + d;
        MLineSegment* radii[] = {m_segmentOA, m_segmentOB, m_segmentOF, m_segmentOD, m_segmentOE};
        MLineSegment* radius = radii[getRandom(1, 5) - 1];
        addSegment(radius);
        labelSegmentX(radius, radius == m_segmentOB ? 0 : 1);
    } else {
        m_answerLength = 2 * (p + d);
        addSegment(m_segmentAE);
        labelSegmentX(m_segmentAE, 0);
    }
}

void MArcsChordsGenerator::getDiagramType2()
{
    double r = 0, h = 0, d = 0, p = 0;
    const double scale = fixScale(r, h, d, p);
    const int variant = getRandom(1, 3);
    for (MLineSegment* segment : {m_segmentAM, m_segmentMB, m_segmentOM, m_segmentOA})
        addSegment(segment);
    m_circle->addRightAngleBracket(m_pointO, m_pointM, m_pointA, 1.0, 255, CString());
    m_answerBelow = variant == 3 ? 0 : r;
    m_answerAboveWritten = variant == 3;
    if (variant == 3) {
        m_answerLength = arcsChordsTenth(std::sqrt(h * h + d * d));
        labelSegmentX(m_segmentOA, 1);
    } else {
        labelSegment(m_segmentOA, r, 1);
    }
    if (variant == 2) {
        // The half chord is at most 0.94 of a radius of about 9 or more, so rounding cannot bring
        // h up to r and the root stays real.
        m_answerLength = arcsChordsTenth(std::sqrt(r * r - h * h));
        labelSegmentX(m_segmentOM, 0);
    } else {
        labelSegment(m_segmentOM, d, 0);
    }
    MLineSegment* half = meetsChance(50) ? m_segmentAM : m_segmentMB;
    if (variant == 1) {
        m_answerLength = arcsChordsTenth(std::sqrt(r * r - d * d));
        labelSegmentX(half, 1);
    } else {
        labelSegment(half, h, 1);
    }
    // Extras stay without numbers: a measure on OB, for example, would give away the radius asked
    // for in variant 3.
    addExtraSegments(scale, 0);
}

void MArcsChordsGenerator::getDiagramType3()
{
    double r = 0, h = 0, d = 0, p = 0;
    fixScale(r, h, d, p);
    // OM is found first and rounded, then taken from the radius: r = 12.2 and h = 9.4 give 7.8,
    // and x = 4.4. OM is drawn but never labelled, since its length is the step to be worked out.
    m_answerLength = r - arcsChordsTenth(std::sqrt(r * r - h * h));
    m_answerBelow = r;
    for (MLineSegment* segment : {m_segmentAM, m_segmentMB, m_segmentOM, m_segmentMT})
        addSegment(segment);
    m_circle->addRightAngleBracket(m_pointO, m_pointM, m_pointA, 1.0, 255, CString());
    const bool c = meetsChance(50);
    labelSegmentX(m_segmentMT, c ? 0 : 1);
    labelSegment(c ? m_segmentAM : m_segmentMB, h, 1);
    // In 40 of 100 figures the diameter is written instead of a radius, which adds a halving to
    // the work.
    if (meetsChance(40)) {
        addSegment(m_segmentAE);
        labelSegment(m_segmentAE, 2 * r, 0);
        return;
    }
    MLineSegment* radii[] = {m_segmentOA, m_segmentOB, m_segmentOF, m_segmentOE, m_segmentOD};
    MLineSegment* radius = radii[getRandom(1, 5) - 1];
    addSegment(radius);
    labelSegment(radius, r, radius == m_segmentOB ? 0 : 1);
}

void MArcsChordsGenerator::addExtraSegments(double scale, int labelChance)
{
    if (!(scale > 0))
        labelChance = 0;
    for (MLineSegment* segment : {m_segmentOA, m_segmentOM, m_segmentOB, m_segmentAM, m_segmentMB,
                                  m_segmentMT, m_segmentOD, m_segmentOE}) {
        if (!m_circle->hasElement(segment))
            possiblyAddSegment(segment, scale, 50, labelChance);
    }
}

void MArcsChordsGenerator::possiblyAddSegment(MLineSegment* segment, double scale, int addChance,
                                              int labelChance)
{
    if (!meetsChance(addChance))
        return;
    addSegment(segment);
    if (meetsChance(labelChance) && scale > 0) {
        const int side = segment == m_segmentOB || segment == m_segmentOM ? 0 : 1;
        const double measure = arcsChordsTenth(segment->getLength() / scale);
        labelSegment(segment, measure, side);
        m_otherMeasureShown = m_otherMeasureShown || !areEqual(measure, m_answerLength, 6);
        // zeroStepsRequest keeps a wrong radius above the longest of these, so an extra number on
        // the figure is not offered as a choice.
        if (measure < m_answerLength)
            m_longestBelowKey = std::max(m_longestBelowKey, measure);
    }
}
