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

// The whole distance from the centre written on a zero-steps figure whose answer is `answer`: the drawn
// length rounded, moved to the nearest whole value that differs from the answer, stays below it where the
// answer is a radius (the hypotenuse of the right triangle it closes), and stands in no factor's ratio to
// it. Every set of choices shows it beside the answer, and such a pair would point at one of its ends.
long zeroStepsDistance(double drawn, long answer, bool belowAnswer)
{
    const long start = std::max(1L, std::lround(drawn));
    const auto fits = [&](long d) {
        return d >= 1 && d != answer && (!belowAnswer || d < answer) &&
               !inShownFactorRatio(double(d), double(answer));
    };
    for (long step = 0; step <= 2 * answer + 2; ++step) {
        for (const long d : {start - step, start + step}) {
            if (fits(d))
                return d;
        }
    }
    return belowAnswer ? std::max(1L, std::min(start, answer - 1)) : start;
}

} // namespace

void MArcsChordsGenerator::getDiagram()
{
    m_halfAngle = 2 * getRandom(25, 35);
    m_circle = new MCircle(0, 0, circleRadius, CString());
    m_pointO = MPoint(0, 0);
    const double theta = m_halfAngle;
    m_pointA = m_circle->getCirclePoint(90 + theta);
    m_pointB = m_circle->getCirclePoint(90 - theta);
    m_pointM = m_pointO + MVector(0, circleRadius * std::cos(degreesToRadians(theta)));
    m_pointT = m_circle->getCirclePoint(90);
    m_pointD = m_circle->getCirclePoint(-90);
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
    m_circle->rotate(m_pointO, 15 * getRandom(0, 24));

    for (MLineSegment* segment :
         {m_segmentOA, m_segmentOM, m_segmentOB, m_segmentOT, m_segmentAM, m_segmentAB, m_segmentMB,
          m_segmentMT, m_segmentOF, m_segmentOD, m_segmentOE, m_segmentAE}) {
        if (!m_circle->hasElement(segment))
            delete segment;
    }
}

void MArcsChordsGenerator::addSegment(MLineSegment* segment)
{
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
    double scale = 0;
    int n = 0;
    if (variant == 1) {
        n = getRandom(2, m_maxMeasure);
        m_answerLength = n;
        scale = m_segmentAM->getLength() / n;
        if (meetsChance(50)) {
            labelSegment(m_segmentAM, n, 1);
            labelSegmentX(m_segmentMB, 1);
        } else {
            labelSegment(m_segmentMB, n, 1);
            labelSegmentX(m_segmentAM, 1);
        }
    } else {
        addSegment(m_segmentOA);
        addSegment(m_segmentOB);
        n = getRandom(2, m_maxMeasure);
        m_answerLength = n;
        scale = m_segmentOA->getLength() / n;
        if (meetsChance(50)) {
            labelSegment(m_segmentOA, n, 1);
            labelSegmentX(m_segmentOB, 0);
        } else {
            labelSegment(m_segmentOB, n, 0);
            labelSegmentX(m_segmentOA, 1);
        }
    }
    m_otherMeasureShown = false;
    addExtraSegments(scale, 50);
    // The answer repeats a given number: the distance from the centre is given too, whole as the answer is,
    // so that a wrong choice of the answer's form can repeat a given number as well.
    labelSegment(m_segmentOM, double(zeroStepsDistance(m_segmentOM->getLength() / scale, n, variant == 2)),
                 0);
}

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
        if (meetsChance(50)) {
            labelSegment(m_segmentMT, p, 1);
            labelSegmentX(m_segmentOM, 0);
            m_answerLength = r - p;
        } else {
            labelSegment(m_segmentOM, d, 0);
            labelSegmentX(m_segmentMT, 1);
            m_answerLength = r - d;
        }
        if (variant == 1)
            addExtraSegments(scale, 50);
        return;
    }
    for (MLineSegment* segment : {m_segmentAM, m_segmentMB, m_segmentOM, m_segmentMT})
        addSegment(segment);
    labelSegment(m_segmentMB, h, 1);
    labelSegment(m_segmentMT, p, 1);
    labelSegment(m_segmentOM, d, 0);
    if (variant == 3) {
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
    if (variant == 3) {
        m_answerLength = arcsChordsTenth(std::sqrt(h * h + d * d));
        labelSegmentX(m_segmentOA, 1);
    } else {
        labelSegment(m_segmentOA, r, 1);
    }
    if (variant == 2) {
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
    addExtraSegments(scale, 0);
}

void MArcsChordsGenerator::getDiagramType3()
{
    double r = 0, h = 0, d = 0, p = 0;
    fixScale(r, h, d, p);
    m_answerLength = r - arcsChordsTenth(std::sqrt(r * r - h * h));
    for (MLineSegment* segment : {m_segmentAM, m_segmentMB, m_segmentOM, m_segmentMT})
        addSegment(segment);
    m_circle->addRightAngleBracket(m_pointO, m_pointM, m_pointA, 1.0, 255, CString());
    const bool c = meetsChance(50);
    labelSegmentX(m_segmentMT, c ? 0 : 1);
    labelSegment(c ? m_segmentAM : m_segmentMB, h, 1);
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
    }
}
