// Labels on central angles and their arcs, and the names of arcs and angles in question texts.
#include "topics/circle-measures/MArcsCentralAnglesGenerator.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "problemkit/MAlgebraicParts.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MNotationWriters.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MSorts.h"
#include "ridoreva/elements/MCircle.h"
#include "ridoreva/elements/MExpressionLabels.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MVector.h"

namespace {

MLabel arcsLabelsOfList(const MMathList& list)
{
    return MLabel(list, MPoint(0, 0), 68, CString());
}

// Signatures wrap around, as the identity number they sum into is only compared for equality.
int addToSignature(int signature, unsigned int amount)
{
    return int(unsigned(signature) + amount);
}

MLabel arcsLabelsOfExpression(const MExpression& e)
{
    return convertToLabel2(e, 0, 9);
}

} // namespace

// Finds a sector by comparing with m_centralAngles, so the angle passed around must equal one of
// its entries. Any other angle gives -1, and the labelling methods then draw the label without
// recording it for a sector.
int MArcsCentralAnglesGenerator::getAngleIndex(const MAngle& angle) const
{
    for (int i = 0; i < m_angleCountNow && i < 5; ++i) {
        if (m_centralAngles[i] == angle)
            return i;
    }
    return -1;
}

// An arc and its central angle have the same measure, so the expressions of both labels are
// gathered under one sector index.
void MArcsCentralAnglesGenerator::noteSectorMeasure(const MAngle& angle, const MLabel& label)
{
    const int i = getAngleIndex(angle);
    if (i < 0)
        return;
    for (const MExpression* e : label.m_content.collectExpressions()) {
        if (e)
            m_sectorMeasures[i].push_back(*e);
    }
}

// The flag known decides how far a label counts. Any label sets m_angleHasLabel, but only a known
// one sets m_measureKnown, which stops setToFindAnyNotGivenNot180 from asking for that sector
// alone.
MLabel* MArcsCentralAnglesGenerator::labelAngle(MCircle* circle, MAngle angle, const MLabel& label, int known)
{
    noteSectorMeasure(angle, label);
    const int i = getAngleIndex(angle);
    if (i >= 0) {
        m_angleHasLabel[i] = 1;
        if (known) {
            m_measureKnown[i] = 1;
            m_angleLabelled[i] = 1;
        }
    }
    // The signature is added here and subtracted in labelArc, so moving a text from an angle to
    // its arc changes the figure's number. Being a sum, that number does not depend on the order
    // of labelling.
    m_labelSignature = addToSignature(m_labelSignature, unsigned(label.m_content.getSignature()));
    return circle->labelInsideAngle(label, angle, 30, '<', CString(), 0);
}

MLabel* MArcsCentralAnglesGenerator::labelArc(MCircle* circle, MAngle angle, const MLabel& label, int known)
{
    noteSectorMeasure(angle, label);
    if (known) {
        const int i = getAngleIndex(angle);
        if (i >= 0) {
            m_measureKnown[i] = 1;
            m_arcLabelled[i] = 1;
        }
    }
    // Going from the centre along the bisector by the length of the ray, which is the radius here,
    // reaches the middle of the arc.
    const MVector d = angle.getBisector();
    const MPoint p = angle.vertex + d * dist(angle.vertex, angle.pointOnRay1);
    m_labelSignature = addToSignature(m_labelSignature, 0u - unsigned(label.m_content.getSignature()));
    return circle->labelPoint(label, p, d, 0, '(', CString());
}

MLabel* MArcsCentralAnglesGenerator::labelArcOrAngle(MCircle* circle, MAngle angle, const MLabel& label,
                                                     int known)
{
    // A givenKind of 0 puts labels on angles, 2 tosses a coin for each label, and other values use
    // arcs.
    const int given = m_active.givenKind;
    if (given == 0 || (given == 2 && meetsChance(50)))
        return labelAngle(circle, angle, label, known);
    return labelArc(circle, angle, label, known);
}

MLabel* MArcsCentralAnglesGenerator::labelAngle(MCircle* circle, MAngle angle)
{
    const int m = roundToInt(angle.getMeasure());
    return labelAngle(circle, angle, arcsLabelsOfList(formatAngleMeasureExp(m, 1, 9)), 1);
}

MLabel* MArcsCentralAnglesGenerator::labelArc(MCircle* circle, MAngle angle)
{
    const int m = roundToInt(angle.getMeasure());
    return labelArc(circle, angle, arcsLabelsOfList(formatAngleMeasureExp(m, 1, 9)), 1);
}

MLabel* MArcsCentralAnglesGenerator::labelArcOrAngleMeasure(MCircle* circle, MAngle angle)
{
    const int m = roundToInt(angle.getMeasure());
    const int given = m_active.givenKind;
    // A right angle can be shown by its bracket instead of a number. No label passes through
    // labelAngle then, so the signature, the flags and the measure 90 are recorded here, and the
    // result is null. If givenKind is 2 and the coin fails, labelArcOrAngle tosses again, so 90
    // may still appear as a number on the angle.
    if (m == 90 && (given == 0 || (given == 2 && meetsChance(50)))) {
        m_labelSignature = addToSignature(m_labelSignature, 12345u);
        const int i = getAngleIndex(angle);
        if (i >= 0) {
            m_measureKnown[i] = 1;
            m_angleLabelled[i] = 1;
            m_sectorMeasures[i].push_back(MExpression(90L));
        }
        circle->addRightAngleBracket(angle, 1.0, 255, CString());
        return nullptr;
    }
    return labelArcOrAngle(circle, angle, arcsLabelsOfList(formatAngleMeasureExp(m, 1, 9)), 1);
}

// The answer of a sector whose arc shows "?" repeats the number on its angle (or the reverse): another
// angle's measure stands in the figure as well, so that a wrong choice can repeat a given number too.
void MArcsCentralAnglesGenerator::labelSecondMeasure(MCircle* circle, int asked)
{
    const int measure = roundedMeasure(asked);
    int candidates[5] = {0, 0, 0, 0, 0};
    int count = 0;
    for (int j = 0; j < m_angleCountNow && j < 5; ++j) {
        const int other = roundedMeasure(j);
        // A right angle may show a bracket and a straight one is no sector: neither gives a number.
        if (j == asked || other == measure || other == 90 || other == 180)
            continue;
        // One fitting sector with a label is enough, so the search ends without drawing. For
        // measures 50, 60, 70, 50, 130 with sector 0 asked, sector 3 is skipped as equal, and 1, 2
        // and 4 are the ones that count.
        if (m_arcLabelled[j] || m_angleLabelled[j])
            return;
        candidates[count++] = j;
    }
    if (count > 0)
        labelArcOrAngleMeasure(circle, m_centralAngles[candidates[getRandom(0, count - 1, 0)]]);
}

namespace {

// The callers pass m_xValue, so the separate expressions of one figure all belong to the same x.
MExpression arcsLabelsBinomial(long xValue, int measure)
{
    return createBinomialWithValue(MExpression("x"), int(xValue), measure, 12, meetsChance(50) ? 1 : 0);
}

} // namespace

MLabel* MArcsCentralAnglesGenerator::labelArcOrAngleExp(MCircle* circle, MAngle angle)
{
    const MExpression e = arcsLabelsBinomial(m_xValue, roundToInt(angle.getMeasure()));
    return labelArcOrAngle(circle, angle, arcsLabelsOfExpression(e), 1);
}

MLabel* MArcsCentralAnglesGenerator::labelAngleExp(MCircle* circle, MAngle angle)
{
    const MExpression e = arcsLabelsBinomial(m_xValue, roundToInt(angle.getMeasure()));
    return labelAngle(circle, angle, arcsLabelsOfExpression(e), 1);
}

MLabel* MArcsCentralAnglesGenerator::labelArcExp(MCircle* circle, MAngle angle)
{
    const MExpression e = arcsLabelsBinomial(m_xValue, roundToInt(angle.getMeasure()));
    return labelArc(circle, angle, arcsLabelsOfExpression(e), 1);
}

bool MArcsCentralAnglesGenerator::labelArcOrAngleExp(MCircle* circle, MAngle a, MAngle b, CString relation)
{
    const long first = roundToInt(a.getMeasure());
    const long second = roundToInt(b.getMeasure());
    // Without a relation the two measures are tied by their own sum: 50 and 130 give A+B-180.
    if (relation.IsEmpty())
        relation.Format("A+B-%i", int(first + second));
    MExpression partA;
    MExpression partB;
    // Both parts are built before any label is drawn, so a failure leaves the circle and the flags
    // untouched. On success the labels pass 0 for known, which keeps both sectors askable.
    if (!assembleAlgebraicParts(MExpression("x"), m_xExpression, MExpression(first), MExpression(second),
                                partA, partB, 0, MExpression(relation), -1))
        return false;
    labelArcOrAngle(circle, a, arcsLabelsOfExpression(partA), 0);
    labelArcOrAngle(circle, b, arcsLabelsOfExpression(partB), 0);
    return true;
}

// Puts two labels on one sector, relying on an arc measuring the same as its central angle.
// Depending on m_problemKind the pair is a number and a question mark, a number and an expression,
// or two expressions tied by A-B; angleFirst tells which side carries the first. Other kinds
// return false with nothing drawn, and so does kind 3 when no parts can be built.
bool MArcsCentralAnglesGenerator::labelBothArcAndAngle(MCircle* circle, MAngle angle)
{
    const int given = m_active.givenKind;
    const bool angleFirst = given == 0 || (given == 2 && meetsChance(50));
    const auto place = [&](bool onAngle, const MLabel& label) {
        if (onAngle)
            labelAngle(circle, angle, label, 1);
        else
            labelArc(circle, angle, label, 1);
    };
    switch (m_problemKind) {
    case 0:
        if (angleFirst)
            labelAngle(circle, angle);
        else
            labelArc(circle, angle);
        // The question mark also goes through place with known set, so both sides of the sector
        // count as labelled afterwards.
        place(!angleFirst, MLabel("?", MPoint(0, 0), 68, CString()));
        return true;
    case 2:
        if (angleFirst) {
            labelAngle(circle, angle);
            labelArcExp(circle, angle);
        } else {
            labelArc(circle, angle);
            labelAngleExp(circle, angle);
        }
        return true;
    case 3: {
        const long m = roundToInt(angle.getMeasure());
        MExpression partA;
        MExpression partB;
        if (!assembleAlgebraicParts(MExpression("x"), m_xExpression, MExpression(m), MExpression(m), partA,
                                    partB, 0, MExpression("A-B"), -1))
            return false;
        place(angleFirst, arcsLabelsOfExpression(partA));
        place(!angleFirst, arcsLabelsOfExpression(partB));
        return true;
    }
    default:
        return false;
    }
}

// Draws the form of the label with weights 80, 10 and 10: an expression on a sector not yet known,
// one on the arc of a labelled angle, or one on the angle of a labelled arc. If no sector suits
// the form, another is drawn; in a figure without labels only the first can succeed. After
// maxPickDraws attempts the figure is rejected.
MLabel* MArcsCentralAnglesGenerator::pickExpAndLabelArcOrAngle(MCircle* circle)
{
    int order[5] = {0, 1, 2, 3, 4};
    scramble(order, 5);
    const int n = m_angleCountNow;
    for (int draw = 0; draw < maxPickDraws; ++draw) {
        const int t = getRandWithDistribution(80, 10, 10);
        for (int k = 0; k < 5; ++k) {
            const int i = order[k];
            // All five indices are shuffled, so those beyond the current number of sectors are
            // passed over.
            if (i >= n)
                continue;
            if (t == 0 && !m_measureKnown[i])
                return labelArcOrAngleExp(circle, m_centralAngles[i]);
            if (t == 1 && m_angleLabelled[i] && !m_arcLabelled[i])
                return labelArcExp(circle, m_centralAngles[i]);
            if (t == 2 && m_arcLabelled[i] && !m_angleLabelled[i])
                return labelAngleExp(circle, m_centralAngles[i]);
        }
    }
    m_rejectFigure = 1;
    return nullptr;
}

MLabel* MArcsCentralAnglesGenerator::labelArcOrAngleNotGivenExp(MCircle* circle)
{
    const int n = m_angleCountNow;
    int order[5] = {0, 1, 2, 3, 4};
    scramble(order, n);
    for (int k = 0; k < n; ++k) {
        if (!m_measureKnown[order[k]])
            return labelArcOrAngleExp(circle, m_centralAngles[order[k]]);
    }
    // Reached when every sector is known, and no rejection is set. The five-sector layout calls
    // this with at most two sectors numbered, so it finds a free one there.
    return nullptr;
}

CString MArcsCentralAnglesGenerator::pts(int i, int j) const
{
    return m_letters.Mid(i, 1) + m_letters.Mid(j, 1);
}

CString MArcsCentralAnglesGenerator::pts(int i, int j, int k) const
{
    return m_letters.Mid(i, 1) + m_letters.Mid(j, 1) + m_letters.Mid(k, 1);
}

// The end letter must stay within 1 to n, as letter 0 is the centre: with four sectors, sector 2
// ends at letter 4 and sector 3 wraps round to letter 1.
CString MArcsCentralAnglesGenerator::nameAngle(int i) const
{
    return pts(i + 1, 0, modAdd(i, 2, m_angleCountNow));
}

// Two letters name the shorter arc, so this suits sectors under 180. The three-sector layout
// accordingly passes only sectors 0 and 1.
CString MArcsCentralAnglesGenerator::nameArc(int i) const
{
    return pts(i + 1, modAdd(i, 2, m_angleCountNow));
}

MMathList MArcsCentralAnglesGenerator::nameArcOrAngleToFind(int i) const
{
    if (m_findAngleNow)
        return formatAngleName(nameAngle(i), 1);
    return formatArcMeasure(nameArc(i));
}
