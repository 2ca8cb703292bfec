// The four circle layouts: spokes, letters, congruence marks, the labelling plans and the arc or angle asked.
#include "topics/circle-measures/MArcsCentralAnglesGenerator.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MNotationWriters.h"
#include "ridoreva/elements/MCircle.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MVector.h"

#include <vector>

namespace {

constexpr unsigned int arcsDiagramsMarkColour = 255;

// Spoke end 0 at the top, the others at the directions given (degrees, counter-clockwise from +x).
MCircle* arcsDiagramsCircle(double radius, const double* directions, int n, MPoint* points)
{
    auto* circle = new MCircle(MPoint(0, 0), radius, CString());
    for (int i = 0; i < n; ++i)
        points[i] = circle->getCirclePoint(directions[i]);
    return circle;
}

// The list must not be empty, because pick is used as an offset from begin() without a check.
int arcsDiagramsRandomOf(std::initializer_list<int> values)
{
    const int pick = getRandom(0, int(values.size()) - 1, 0);
    return *(values.begin() + pick);
}

} // namespace

// Derives the sectors from the spoke points alone: sector i runs clockwise from point i to the
// next point, and the last sector closes back to point 0. The points must already be stored in
// clockwise order and m_angleCountNow set. Calls that label an entry of m_centralAngles need this
// to have run first.
void MArcsCentralAnglesGenerator::setAnglesAuto()
{
    const int n = m_angleCountNow;
    double theta[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < n; ++i)
        theta[i] = standardizeAngle360(MVector(m_circlePoints[i].x, m_circlePoints[i].y).getAngle());
    // Unwinds the directions into a falling sequence, so that each difference is a clockwise
    // sweep. With b = 50 in the three-sector layout the directions 90, 40 and 270.01 become 90, 40
    // and -89.99. The guard bounds the loop at four turns.
    for (int i = 1; i < n; ++i) {
        for (int guard = 0; theta[i] > theta[i - 1] && guard < 4; ++guard)
            theta[i] -= 360;
    }
    // The extra slot, needed on top of up to five spokes, holds point 0 one turn later. In the
    // same example it becomes -270, so the last sweep is 180.01 and gets the flag 1 below.
    theta[n] = theta[0];
    for (int guard = 0; theta[n] > theta[n - 1] && guard < 4; ++guard)
        theta[n] -= 360;
    const MPoint origin(0, 0);
    for (int i = 0; i < n; ++i)
        m_centralAngles[i].setAngle(m_circlePoints[i], origin, m_circlePoints[(i + 1) % n],
                                    theta[i] - theta[i + 1] > 180 ? 1 : 0);
}

MCircle* MArcsCentralAnglesGenerator::addSpokes(MCircle* circle, int)
{
    const MPoint centre(0, 0);
    // Entry 0 of m_letters is the vertex letter in angle names, so spoke i takes entry i + 1, the
    // same shift that the callers of pts use.
    const bool letters = m_active.complexity == 1 || m_active.complexity == 3;
    for (int i = 0; i < m_angleCountNow; ++i) {
        auto* spoke = new MLineSegment(centre, m_circlePoints[i], CString());
        if (letters)
            spoke->labelEndpointP2(geoLabel(m_letters[i + 1], 9, 0), 30, '2', CString());
        circle->addElement(spoke);
    }
    circle->addPointAtCenter(CString());
    return circle;
}

// Lists the runs of neighbouring sectors that may be asked, then draws one and stores its name and
// measure. It reads m_measureKnown, so it must come after the labelling that marks sectors as
// known. Labels placed through a relation leave their sectors unmarked, and these stay askable.
MCircle* MArcsCentralAnglesGenerator::setToFindAnyNotGivenNot180(MCircle* circle)
{
    struct Candidate
    {
        CString name;
        long measure;
    };
    std::vector<Candidate> angles;
    std::vector<Candidate> arcs;
    const int n = m_angleCountNow;
    for (int s = 0; s < n; ++s) {
        for (int length = 1; length <= n - 1; ++length) {
            // Only a single sector is barred when it is marked as known. A longer run may contain
            // known sectors, as their sum still has to be worked out.
            if (length == 1 && m_measureKnown[s])
                continue;
            long sum = 0;
            for (int k = 0; k < length; ++k)
                sum += roundedMeasure((s + k) % n);
            const int e = (s + length) % n;
            // A half turn is left out: both arcs between its ends are equal, so two letters would
            // not tell which one is meant.
            if (sum == 180)
                continue;
            if (sum < 180) {
                arcs.push_back({pts(s + 1, e + 1), sum});
                angles.push_back({pts(s + 1, 0, e + 1), sum});
            } else if (m_active.useBigAngles) {
                // A major arc needs a third letter on its way, or its name would read as the minor
                // arc. With measures 50, 130, 50, 130, s = 0 and length = 3 the sum is 230, middle
                // is 1 and e is 3, so the name takes letters 1, 2 and 4. The integer halving lands
                // strictly between the ends once length is 2 or more.
                const int middle = (s + length / 2) % n;
                arcs.push_back({pts(s + 1, middle + 1, e + 1), sum});
            }
        }
    }
    // The figure is rejected when no run under 180 is left, whether an angle or an arc is asked,
    // since angles is filled from such runs alone.
    if (angles.empty() || arcs.empty()) {
        m_rejectFigure = 1;
        return circle;
    }
    if (m_findAngleNow) {
        const Candidate& c = angles[size_t(getRandom(0, int(angles.size()) - 1, 0))];
        m_findText = formatAngleName(c.name, 1);
        m_targetMeasure = c.measure;
    } else {
        const Candidate& c = arcs[size_t(getRandom(0, int(arcs.size()) - 1, 0))];
        m_findText = formatArcMeasure(c.name);
        m_targetMeasure = c.measure;
    }
    return circle;
}

// Draws one diameter and one more spoke: sectors 0 and 1 share the right half and add up to 180,
// and sector 2 is the left half turn. Either of the first two fixes the other, as b = 50 gives 50
// and 130, so random sector picks stay within 0 and 1. Kind 2 sets neither m_findText nor
// m_targetMeasure, here and in the other layouts.
MCircle* MArcsCentralAnglesGenerator::getDiagram3Angles()
{
    m_angleCountNow = 3;
    const bool marks = m_useMarksNow && m_problemKind > 0;
    int b = getRandom(40, 140, 0);
    roundAngle(b, 50);
    // Equal marks on two sectors that fill a half turn force 90 each, so the drawn b is dropped.
    const int first = marks ? 90 : b;
    // Not -90: the left half then sweeps a hair more than a half turn and is drawn as the reflex angle.
    const double directions[3] = {90, 90.0 - first, -89.99};
    MCircle* circle = arcsDiagramsCircle(m_circleRadius, directions, 3, m_circlePoints);
    setAnglesAuto();
    addSpokes(circle, 0);
    if (marks) {
        circle->addAngleArcs(1, m_centralAngles[0], 0, 1.15, CString(), arcsDiagramsMarkColour);
        circle->addAngleArcs(1, m_centralAngles[1], 0, 0.85, CString(), arcsDiagramsMarkColour);
    }
    switch (m_problemKind) {
    case 0: {
        const int i = getRandom(0, 1, 0);
        labelBothArcAndAngle(circle, m_centralAngles[i]);
        m_targetMeasure = roundedMeasure(i);
        // This has to follow the main labels, because labelSecondMeasure checks which sectors
        // already carry one.
        labelSecondMeasure(circle, i);
        break;
    }
    case 1:
        // With marks no number is needed, since two equal parts of 180 are 90 each. Without them
        // one number fixes the other sector.
        if (!marks)
            labelArcOrAngleMeasure(circle, m_centralAngles[getRandom(0, 1, 0)]);
        setToFindAnyNotGivenNot180(circle);
        break;
    case 2:
        if (marks) {
            pickExpAndLabelArcOrAngle(circle);
        } else if (meetsChance(50)) {
            labelArcOrAngleMeasure(circle, m_centralAngles[getRandom(0, 1, 0)]);
            pickExpAndLabelArcOrAngle(circle);
        } else {
            labelBothArcAndAngle(circle, m_centralAngles[0]);
        }
        break;
    default:
        // Two right angles always take this branch, so the sum relation below serves only unequal
        // parts. Here the arc and the angle of one sector both carry expressions, and setting them
        // equal gives x.
        if (meetsChance(50) || first == 90) {
            const int i = getRandom(0, 1, 0);
            if (!labelBothArcAndAngle(circle, m_centralAngles[i]))
                m_rejectFigure = 1;
            if (meetsChance(50)) {
                m_findText = nameArcOrAngleToFind(i);
                m_targetMeasure = roundedMeasure(i);
            } else {
                // labelBothArcAndAngle has marked sector i as known, so this asks for something
                // other than that sector alone.
                setToFindAnyNotGivenNot180(circle);
            }
        } else {
            // The empty relation becomes A+B-180 inside labelArcOrAngleExp, as the two sectors
            // fill the right half.
            if (!labelArcOrAngleExp(circle, m_centralAngles[0], m_centralAngles[1], CString()))
                m_rejectFigure = 1;
            setToFindAnyNotGivenNot180(circle);
        }
        break;
    }
    return circle;
}

// Two diameters give two pairs of equal opposite sectors: d = 50 yields 50, 130, 50 and 130. One
// measure thus fixes the other three, which is why kind 1 shows a single number. That number bars
// only its own sector, so the equal one opposite may still be asked.
MCircle* MArcsCentralAnglesGenerator::getDiagram4Angles()
{
    m_angleCountNow = 4;
    int order[4] = {0, 1, 2, 3};
    scramble(order, 4);
    int d = getRandom(40, 80, 0);
    roundAngle(d, 50);
    const double directions[4] = {90, 90.0 - d, -90, -90.0 - d};
    MCircle* circle = arcsDiagramsCircle(m_circleRadius, directions, 4, m_circlePoints);
    setAnglesAuto();
    addSpokes(circle, 0);
    const auto target = [this](int i) {
        m_findText = nameArcOrAngleToFind(i);
        m_targetMeasure = roundedMeasure(i);
    };
    switch (m_problemKind) {
    case 0: {
        const int i = getRandom(0, 3, 0);
        labelBothArcAndAngle(circle, m_centralAngles[i]);
        m_targetMeasure = roundedMeasure(i);
        labelSecondMeasure(circle, i);
        break;
    }
    case 1:
        labelArcOrAngleMeasure(circle, m_centralAngles[getRandom(0, 3, 0)]);
        setToFindAnyNotGivenNot180(circle);
        break;
    case 2:
        // The shuffled order puts the number and the expression on two different sectors, whose
        // measures are either equal or add up to 180.
        labelArcOrAngleMeasure(circle, m_centralAngles[order[0]]);
        labelArcOrAngleExp(circle, m_centralAngles[order[1]]);
        break;
    default: {
        // Sectors 0 and 1 are neighbours and use the default sum of 180. Sectors 0 and 2 are
        // opposite, so their difference is zero.
        const bool labelled =
            meetsChance(50) ? labelArcOrAngleExp(circle, m_centralAngles[0], m_centralAngles[1], CString())
                            : labelArcOrAngleExp(circle, m_centralAngles[0], m_centralAngles[2], "A-B");
        if (!labelled)
            m_rejectFigure = 1;
        if (meetsChance(50))
            target(getRandom(0, 3, 0));
        else
            setToFindAnyNotGivenNot180(circle);
        break;
    }
    }
    return circle;
}

// Draws two diameters plus one spoke inside the right half. The sectors measure f, g, 180 - f - g,
// f and 180 - f, so f = 50 and g = 60 give 50, 60, 70, 50 and 130. The relations below rest on
// this: 0 equals 3, 1 and 2 add up to 4, the sectors 1, 2 and 3 fill a half turn, and 4 completes
// 0 or 3 to 180.
MCircle* MArcsCentralAnglesGenerator::getDiagram5Angles()
{
    m_angleCountNow = 5;
    const bool marks = m_useMarksNow && m_problemKind != 0;
    const int groupKind = getRandom(1, 2, 0);
    int f = getRandom(40, 80, 0);
    roundAngle(f, 50);
    // The upper bound keeps f + g at 140 or less before rounding, which leaves at least 40 for
    // sector 2.
    int g = getRandom(40, 140 - f, 0);
    roundAngle(g, 50);
    if (marks) {
        // Group kind 1 makes sectors 1 and 2 equal, so f must be even for 180 - f to halve
        // exactly: f = 75 becomes 74 and g becomes 53. The other kind copies f into g, which makes
        // sectors 0, 1 and 3 equal.
        if (groupKind == 1) {
            f = (f / 2) * 2;
            g = (180 - f) / 2;
        } else {
            g = f;
        }
    }
    const double directions[5] = {90, 90.0 - f, 90.0 - f - g, -90, -90.0 - f};
    MCircle* circle = arcsDiagramsCircle(m_circleRadius, directions, 5, m_circlePoints);
    setAnglesAuto();
    addSpokes(circle, 0);
    const auto target = [this](int i) {
        m_findText = nameArcOrAngleToFind(i);
        m_targetMeasure = roundedMeasure(i);
    };
    const auto measure = [this, circle](int i) { labelArcOrAngleMeasure(circle, m_centralAngles[i]); };
    const auto relation = [this, circle](int i, int j, const CString& t) {
        return labelArcOrAngleExp(circle, m_centralAngles[i], m_centralAngles[j], t);
    };
    if (marks) {
        if (groupKind == 1) {
            circle->addAngleArcs(1, m_centralAngles[1], 0, 0.85, CString(), arcsDiagramsMarkColour);
            circle->addAngleArcs(1, m_centralAngles[2], 0, 1.15, CString(), arcsDiagramsMarkColour);
        } else {
            circle->addAngleArcs(1, m_centralAngles[0], 0, 0.85, CString(), arcsDiagramsMarkColour);
            circle->addAngleArcs(1, m_centralAngles[1], 0, 1.15, CString(), arcsDiagramsMarkColour);
            circle->addAngleArcs(1, m_centralAngles[3], 0, 1.0, CString(), arcsDiagramsMarkColour);
        }
        if (m_problemKind == 1) {
            const int c = getRandom(0, 4, 0);
            measure(c);
            const std::vector<int> group =
                groupKind == 1 ? std::vector<int>{1, 2} : std::vector<int>{0, 1, 3};
            bool inGroup = false;
            for (int member : group)
                inGroup = inGroup || member == c;
            // A label on one marked sector gives away the whole group, so its members all count as
            // known and cannot be asked on their own.
            if (inGroup) {
                for (int member : group)
                    m_measureKnown[member] = 1;
            }
            setToFindAnyNotGivenNot180(circle);
        } else if (m_problemKind == 2) {
            measure(getRandom(0, 4, 0));
            labelArcOrAngleNotGivenExp(circle);
        } else {
            bool labelled = false;
            // Sector 4 is twice either marked sector, so 2*A-B is zero: with f = 74 it is 2 * 53 -
            // 106. The other group kind uses the half turn that sector 4 forms with sector 3 or
            // sector 0.
            if (groupKind == 1)
                labelled = relation(getRandom(1, 2, 0), 4, "2*A-B");
            else
                labelled = meetsChance(50) ? relation(3, 4, CString()) : relation(0, 4, CString());
            target(getRandom(0, 4, 0));
            if (!labelled)
                m_rejectFigure = 1;
        }
        return circle;
    }

    // The layout has two free values, f and g. Sectors 0, 3 and 4 depend on f alone, so two
    // numbers taken from them would leave the split between sectors 1 and 2 open. One number
    // therefore always goes to sector 1 or 2, and any second sector settles the rest.
    const auto twoMeasures = [&] {
        if (meetsChance(50)) {
            measure(1);
            measure(arcsDiagramsRandomOf({0, 2, 3, 4}));
        } else {
            measure(2);
            measure(arcsDiagramsRandomOf({0, 1, 3, 4}));
        }
    };
    switch (m_problemKind) {
    case 0: {
        const int i = getRandom(0, 4, 0);
        labelBothArcAndAngle(circle, m_centralAngles[i]);
        m_targetMeasure = roundedMeasure(i);
        labelSecondMeasure(circle, i);
        break;
    }
    case 1:
        twoMeasures();
        setToFindAnyNotGivenNot180(circle);
        break;
    case 2:
        twoMeasures();
        labelArcOrAngleNotGivenExp(circle);
        break;
    default: {
        const int w = getRandom(1, 4, 0);
        bool labelled = true;
        int a = 0;
        int b = 0;
        // A relation is written as an expression that is zero for the true measures, with A and B
        // standing for the two sectors in argument order. The first case uses the equal opposite
        // pair, which needs no number, so the one on sector 1 is extra.
        if (w == 1) {
            labelled = relation(0, 3, "A-B");
            if (meetsChance(30))
                measure(1);
            target(meetsChance(50) ? 0 : 3);
        } else if (w == 2 || w == 3) {
            int t = 0;
            CString relationText;
            if (w == 2) {
                // The trio fills a half turn, so any two of its sectors add up to 180 less the
                // third. With f = 50, g = 60 and t = 3 the text is A+B-130, and the number on t is
                // shown because the relation rests on it.
                int trio[3] = {1, 2, 3};
                scramble(trio, 3);
                a = trio[0];
                b = trio[1];
                t = trio[2];
                relationText.Format("A+B-%i", 180 - roundedMeasure(t));
                labelled = relation(a, b, relationText);
                measure(t);
                if (meetsChance(30))
                    measure(4);
            } else if (meetsChance(50)) {
                // Sectors 1 and 2 together lie opposite sector 4, so their sum is its measure: 60
                // + 70 = 130.
                a = 1;
                b = 2;
                relationText.Format("A+B-%i", roundedMeasure(4));
                labelled = relation(a, b, relationText);
                measure(4);
            } else {
                // The same equality seen from the large sector: 130 - 60 = 70, where the small
                // sector t is shown as a number and the other one is B.
                a = 4;
                b = 1;
                t = 2;
                if (meetsChance(50)) {
                    b = 2;
                    t = 1;
                }
                relationText.Format("A-B-%i", roundedMeasure(t));
                labelled = relation(a, b, relationText);
                measure(t);
            }
            if (meetsChance(50))
                setToFindAnyNotGivenNot180(circle);
            else
                target(meetsChance(50) ? a : b);
        } else if (meetsChance(50)) {
            labelled = relation(3, 4, CString());
            target(meetsChance(50) ? 3 : 4);
        } else {
            labelled = relation(0, 4, CString());
            target(meetsChance(50) ? 4 : 0);
        }
        if (!labelled)
            m_rejectFigure = 1;
        break;
    }
    }
    return circle;
}

// Unlike the other layouts, this one takes m_angleCountNow as already set, and the arrays limit it
// to 5. Measures are redrawn until they close the full turn with no two spokes close to a straight
// line and, when marks are wanted, with some but not all sectors equal.
MCircle* MArcsCentralAnglesGenerator::getDiagramNoDiameters()
{
    const int n = m_angleCountNow;
    int order[5] = {0, 1, 2, 3, 4};
    scramble(order, n);
    const bool marks = m_useMarksNow && m_problemKind != 0;
    int a[5] = {0, 0, 0, 0, 0};
    std::vector<int> same;
    std::vector<int> other;
    bool accepted = false;
    for (int draw = 0; draw < maxAngleDraws && !accepted; ++draw) {
        int sum = 0;
        for (int k = 0; k < n - 1; ++k) {
            a[k] = getRandom(30, 160, 0);
            roundAngle(a[k], 75);
            sum += a[k];
        }
        // The last sector takes what is left of the full turn. The bounds on sum keep it between
        // 360 - 320 = 40 and 360 - 161 = 199.
        a[n - 1] = 360 - sum;
        if (sum < 161 || sum > 320)
            continue;
        // A run from 161 to 199 would make two spokes look like a diameter. Runs that wrap past
        // the last index need no test: their complement does not wrap and falls in the same
        // symmetric range, as 170 pairs with 190.
        bool nearHalf = false;
        for (int i = 0; i < n && !nearHalf; ++i) {
            int run = 0;
            for (int j = i; j < n && !nearHalf; ++j) {
                run += a[j];
                nearHalf = run >= 161 && run <= 199;
            }
        }
        if (nearHalf)
            continue;
        same.clear();
        other.clear();
        // Finds the most frequent measure, the first one winning a tie. For 60, 100, 60, 140 same
        // holds 0 and 2, and other holds 1 and 3. A draw without a repeated measure has nothing to
        // mark, and one with all sectors equal would leave other empty, from which the code below
        // picks.
        if (marks) {
            int best = a[0];
            int bestCount = 0;
            for (int i = 0; i < n; ++i) {
                int count = 0;
                for (int j = 0; j < n; ++j)
                    count += a[j] == a[i] ? 1 : 0;
                if (count > bestCount) {
                    bestCount = count;
                    best = a[i];
                }
            }
            for (int k = 0; k < n; ++k)
                (a[k] == best ? same : other).push_back(k);
            if (same.size() < 2 || int(same.size()) == n)
                continue;
        }
        accepted = true;
    }

    // The directions need only the first n - 1 measures; the last sector is the gap that
    // setAnglesAuto closes back to point 0.
    double directions[5] = {90, 0, 0, 0, 0};
    for (int k = 1; k < n; ++k)
        directions[k] = directions[k - 1] - a[k - 1];
    MCircle* circle = arcsDiagramsCircle(m_circleRadius, directions, n, m_circlePoints);
    setAnglesAuto();
    addSpokes(circle, 0);
    // When the draws run out, the circle is still returned with its spokes, but rejected and
    // without labels, as same and other need not match the last draw.
    if (!accepted) {
        m_rejectFigure = 1;
        return circle;
    }
    const auto measure = [this, circle](int i) { labelArcOrAngleMeasure(circle, m_centralAngles[i]); };
    const auto exp = [this, circle](int i) { labelArcOrAngleExp(circle, m_centralAngles[i]); };
    const auto target = [this](int i) {
        m_findText = nameArcOrAngleToFind(i);
        m_targetMeasure = roundedMeasure(i);
    };
    if (marks) {
        for (size_t k = 0; k < same.size(); ++k)
            circle->addAngleArcs(1, m_centralAngles[same[k]], 0, 0.85 + 0.15 * double(k), CString(),
                                 arcsDiagramsMarkColour);
        const auto randomSame = [&] { return same[size_t(getRandom(0, int(same.size()) - 1, 0))]; };
        // Numbers on all unmarked sectors are enough, because the marked ones share the rest
        // equally. For 60, 100, 60, 140 that is (360 - 240) / 2 = 60.
        if (m_problemKind == 1) {
            for (int o : other)
                measure(o);
            setToFindAnyNotGivenNot180(circle);
        } else if (m_problemKind == 2) {
            if (meetsChance(50)) {
                for (int o : other)
                    measure(o);
                exp(randomSame());
            } else {
                // One unmarked sector gets the expression; numbers on the other unmarked ones and
                // on a single marked sector leave it as the only unknown.
                const int j = getRandom(0, int(other.size()) - 1, 0);
                exp(other[size_t(j)]);
                measure(randomSame());
                for (size_t k = 0; k < other.size(); ++k) {
                    if (int(k) != j)
                        measure(other[k]);
                }
            }
        } else if (meetsChance(50)) {
            if (!labelArcOrAngleExp(circle, m_centralAngles[same[0]], m_centralAngles[same[1]], "A-B"))
                m_rejectFigure = 1;
            target(randomSame());
        } else {
            // These expressions share one m_xValue, so adding the sectors up to 360, with the
            // marked measure counted once for each marked sector, gives x.
            for (int o : other)
                exp(o);
            exp(randomSame());
            target(getRandom(0, n - 1, 0));
        }
        return circle;
    }

    switch (m_problemKind) {
    case 0: {
        const int i = getRandom(0, n - 1, 0);
        labelBothArcAndAngle(circle, m_centralAngles[i]);
        m_targetMeasure = roundedMeasure(i);
        // Up to n / 2 extra numbers are shown, never on the asked sector. With n = 3 and order[0]
        // == i none is drawn here, and labelSecondMeasure then adds one if a fitting sector
        // exists.
        for (int k = 0; k < n / 2; ++k) {
            if (order[k] != i)
                measure(order[k]);
        }
        labelSecondMeasure(circle, i);
        break;
    }
    case 1: {
        // With n - 1 numbers the missing sector follows from 360. With all n shown, every sector
        // is known and only longer runs are left to ask.
        const int count = meetsChance(65) ? n - 1 : n;
        for (int k = 0; k < count; ++k)
            measure(order[k]);
        setToFindAnyNotGivenNot180(circle);
        break;
    }
    case 2:
        // Leaving one sector without a number lets pickExpAndLabelArcOrAngle put an expression
        // there, or add one beside a number already shown.
        if (meetsChance(50) || m_findAngleNow) {
            for (int k = 0; k < n - 1; ++k)
                measure(order[k]);
            pickExpAndLabelArcOrAngle(circle);
        } else {
            const int i = getRandom(0, n - 1, 0);
            labelBothArcAndAngle(circle, m_centralAngles[i]);
            for (int k = 0; k < n / 2; ++k) {
                if (order[k] != i)
                    measure(order[k]);
            }
        }
        break;
    default:
        // The first two shuffled sectors always get expressions and the target is one of them, so
        // the asked sector never carries a plain measure label. The total of 360 gives x.
        exp(order[0]);
        exp(order[1]);
        for (int k = 2; k < n; ++k) {
            if (meetsChance(33))
                exp(order[k]);
            else
                measure(order[k]);
        }
        target(order[getRandom(0, 1, 0)]);
        break;
    }
    return circle;
}
