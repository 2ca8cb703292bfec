/*
 * Draws the lengths of one segment problem, has the base's writers turn them into a question and
 * answer, and, when a diagram is asked for, replaces the written question with a labelled line.
 * Each create method registers its measures first, because the asked length, the writers and the
 * names refer to them by index. Solving for x adds a loop that draws x and the labels again at the
 * same lengths. A problem that cannot be written, leaves too little room for wrong choices or has
 * crowded labels sets m_retryProblem, and createProblem starts over with new lengths.
 */
#include "topics/segments/MSegmentAdditionGenerator.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MStatements.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "topics/common/MTopicSupport.h"
#include "topics/segments/MSegmentAdditionOptions.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace {

// Redraws of lengths that leave every part small; far beyond what a draw needs.
constexpr int segmentAdditionLengthDraws = 200;
// Redraws of the positions that stay plain numbers while they collide with each other or with the
// asked length. Both loops have a fixed fallback, so running out still leaves a valid pick.
constexpr int segmentAdditionKeepDraws = 100;
constexpr int segmentAdditionMeasureKind = 3;
// Draws of x and the labels at the same lengths, for a length asked after solving for x, before a problem
// whose labels cut the lengths the asked one may take is drawn again.
constexpr int segmentAdditionLabelRedraws = 40;

// Crowded or crossed labels by their inked pixels. Inked boxes lie inside the text boxes, so boxes clear of
// everything settle it without drawing the texts, which costs most of a question.
bool segmentAdditionLabelsPoorlyPlaced(MLineSegment& line)
{
    // The order of the two tests matters: the costly one on pixels runs only after the one on
    // boxes has found a problem.
    return line.labelsPoorlyPlaced(0, 0) && line.labelsPoorlyPlaced(0, 1);
}

MLabel segmentAdditionLengthLabel(const MExpression& value)
{
    return geoLabel(value, "", 9, 0);
}

MLabel segmentAdditionTextLabel(const CString& text)
{
    return MLabel(text, MPoint(0, 0), 68, CString());
}

MLabel segmentAdditionLetter(const CString& letters, int i)
{
    return geoLabel(letters[i], 9, 0);
}

// "Find " and the target's name on the first line.
MMathList segmentAdditionFindLine(const MMathList& name)
{
    MMathList line(MMathObject("Find "));
    line.append(name);
    return line;
}

} // namespace

// Names a segment by the positions of its end points: with the letters ABCD, 0 and 2 give "AC".
CString MSegmentAdditionGenerator::segment(int i, int j) const
{
    return m_pointLetters.Mid(i, 1) + m_pointLetters.Mid(j, 1);
}

// Uses the four-point numbering, in the order createFourPointProblem registers its measures. The
// three-point problem numbers AC as 2, which is CD here, so it names its segments by end points
// instead.
CString MSegmentAdditionGenerator::segment(int k) const
{
    static const int ends[6][2] = {{0, 1}, {1, 2}, {2, 3}, {0, 2}, {1, 3}, {0, 3}};
    if (k < 0 || k > 5)
        return "??";
    return segment(ends[k][0], ends[k][1]);
}

// Lengths are at least 1, so the sum is not zero. For example, 3 and 5 give 0.375, drawn at 0.4,
// while 1 and 30 give 0.03, which rounds to 0 and is moved to 0.1 so that B does not sit on A.
double MSegmentAdditionGenerator::threePointFraction(int a, int b)
{
    double t = roundToNearestMultiple(double(a) / (a + b), 0.1);
    if (areEqual(t, 0, 4))
        t = 0.1;
    if (areEqual(t, 1, 4))
        t = 0.9;
    return t;
}

// Lengths 1, 2, 12 give 0.07 and 0.2, rounded to 0 and 0.2; B moves to 0.2, meets C there, and the
// two are spread to 0.1 and 0.3. Lengths 1, 1, 20 put C at 0.09, which rounds to 0, so the result
// is false and t1 and t2 must not be used.
bool MSegmentAdditionGenerator::fourPointFractions(int a, int b, int c, double& t1, double& t2)
{
    const double total = double(a) + b + c;
    t1 = roundToNearestMultiple(a / total, 0.2);
    t2 = roundToNearestMultiple((a + b) / total, 0.2);
    if (areEqual(t1, 0, 4))
        t1 = 0.2;
    if (areEqual(t1, 1, 4) || areEqual(t2, 0, 4))
        return false;
    if (areEqual(t2, 1, 4))
        t2 = 0.8;
    if (areWithinThreshold(t1, t2, 0.01)) {
        t1 -= 0.1;
        t2 += 0.1;
    }
    return true;
}

// The label goes at the middle of AB, halfway from 0 to t; labelBC uses the middle of t and 1.
// With t = 0.4 they stand at 0.2 and 0.7.
void MSegmentAdditionGenerator::labelAB(MLineSegment* line, double t, const MExpression& value)
{
    line->labelSide(segmentAdditionLengthLabel(value), 1, t / 2, 0, 40, "", 0);
}

void MSegmentAdditionGenerator::labelAB(MLineSegment* line, double t, const CString& text)
{
    line->labelSide(segmentAdditionTextLabel(text), 1, t / 2, 0, 40, "", 0);
}

void MSegmentAdditionGenerator::labelBC(MLineSegment* line, double t, const MExpression& value)
{
    line->labelSide(segmentAdditionLengthLabel(value), 1, (t + 1) / 2, 0, 40, "", 0);
}

void MSegmentAdditionGenerator::labelBC(MLineSegment* line, double t, const CString& text)
{
    line->labelSide(segmentAdditionTextLabel(text), 1, (t + 1) / 2, 0, 40, "", 0);
}

void MSegmentAdditionGenerator::labelAC(MLineSegment* line, const MExpression& value)
{
    line->labelFromAfar(segmentAdditionLengthLabel(value), 0, 1, 0, 0.5, 250, -30, 40);
}

void MSegmentAdditionGenerator::labelAC(MLineSegment* line, const CString& text)
{
    line->labelFromAfar(segmentAdditionTextLabel(text), 0, 1, 0, 0.5, 100, 0, 40);
}

// Places one length by its measure index. Single parts (0 to 2) are labelled beside their own
// middle; measures that span several parts (3 to 5) are labelled from afar. Each far label pushes
// farOffset on by 330 for the next one, so the caller must pass the same variable for a whole
// diagram: from 250, three far labels take 250, 580 and 910.
void MSegmentAdditionGenerator::labelFourPointSegment(MLineSegment* line, double t1, double t2, int which,
                                                      double& farOffset, MMeasurementData& record)
{
    const MLabel label = segmentAdditionLengthLabel(record.m_value);
    switch (which) {
    case 0:
        line->labelSide(label, 1, t1 / 2, 0, 40, "", 0);
        break;
    case 1:
        line->labelSide(label, 1, (t1 + t2) / 2, 0, 40, "", 0);
        break;
    case 2:
        line->labelSide(label, 1, (t2 + 1) / 2, 0, 40, "", 0);
        break;
    case 3:
        line->labelFromAfar(label, 0, t2, 0, 0.5, farOffset, -20, 40);
        farOffset += 330;
        break;
    case 4:
        line->labelFromAfar(label, t1, 1, 0, 0.5, farOffset, -20, 40);
        farOffset += 330;
        break;
    case 5:
        line->labelFromAfar(label, 0, 1, 0, 0.5, farOffset, -20, 40);
        farOffset += 330;
        break;
    default:
        break;
    }
}

// One round is enough for the other kinds, since askedRoomHoldsItsLengths accepts them at once; if
// the writer fails there, the whole attempt is drawn again.
int MSegmentAdditionGenerator::labelRedraws() const
{
    return live().problemKind == 2 ? segmentAdditionLabelRedraws : 1;
}

// Needs m_maxNumber and m_pointLetters to be set. The writer runs even when a diagram will replace
// its text, because it also supplies the answer and the records that become labels.
void MSegmentAdditionGenerator::createThreePointProblem()
{
    const Options o = live();
    const int m = m_maxNumber;
    int a = getRandom(1, m);
    int b = getRandom(1, m);
    // At least one part must reach m / 2: with m = 13 that is 6 or more. askedLengthRange and
    // askedLengthShares count on this rule, so a change here must be made there too.
    for (int draw = 0; draw < segmentAdditionLengthDraws && a < m / 2 && b < m / 2; ++draw) {
        a = getRandom(1, m);
        b = getRandom(1, m);
    }
    if (a < m / 2 && b < m / 2)
        b = m;
    m_a = a;
    m_b = b;
    m_c = 0;
    // Sorted, so that lengths 3 and 5 leave the same ids as 5 and 3.
    m_ids[0] = std::min(a, b);
    m_ids[1] = std::max(a, b);
    // The order sets the indices used below: 0 AB, 1 BC, 2 AC.
    addMeasure(segment(0, 1), MExpression(long(a)), segmentAdditionMeasureKind, "");
    addMeasure(segment(1, 2), MExpression(long(b)), segmentAdditionMeasureKind, "");
    addMeasure(segment(0, 2), MExpression(long(a + b)), segmentAdditionMeasureKind, "");

    // By default the whole is asked from its two parts; the other cases ask for one part from the
    // whole and the other part.
    int target = 2;
    int known1 = 0;
    int known2 = 1;
    switch (getRandWithDistribution(33, 34, 33)) {
    case 0:
        m_ids[5] = 2;
        break;
    case 1:
        target = 1, known1 = 0, known2 = 2;
        m_ids[5] = 1;
        break;
    default:
        target = 0, known1 = 1, known2 = 2;
        m_ids[5] = 1;
        break;
    }
    // Set before the loop, because askedRoomHoldsItsLengths reads it.
    m_target = o.problemKind == 1 ? -1 : target;
    MMeasurementData records[3];
    const int width = halfPageQuestionWrapWidth();
    // The letters stand for measures 0, 1 and 2 and the expression is zero for them: AB 3, BC 5
    // and AC 8 give 3 + 5 - 8 = 0.
    const MExpression relation("A + B - C");
    if (o.problemKind != 0) {
        bool written = false;
        bool held = false;
        for (int redraw = 0; redraw < labelRedraws() && !held; ++redraw) {
            const int x = int(drawUnknownValue(-m, m, true));
            // Must be current before askedRoomHoldsItsLengths runs, as the room for wrong lengths
            // is worked out from this x.
            m_xValue = x;
            m_ids[4] = x;
            if (o.problemKind == 1) {
                m_ids[5] = 5;
                const int keep = getRandom(1, 3);
                written = writeAlgebraicQuestion(m_question, m_answer, MExpression("x"), MExpression(long(x)),
                                                 m, 0, 1, 2, records, width, relation, keep) != 0;
            } else {
                // keep counts measures from 1 while target counts from 0, hence the + 1: when AC
                // (2) is asked, 3 is drawn again.
                int keep = getRandom(1, 3);
                for (int draw = 0; draw < segmentAdditionKeepDraws && keep == target + 1; ++draw)
                    keep = getRandom(1, 3);
                // The asked length is always an expression in x.
                if (keep == target + 1)
                    keep = target == 0 ? 2 : 1;
                written = writeAlgebraicTwoStepQuestion(m_question, m_answer, target, MExpression("x"),
                                                        MExpression(long(x)), m, 0, 1, 2, records, width,
                                                        relation, keep);
            }
            held = written && askedRoomHoldsItsLengths(records, 3);
        }
        // leavesRoomForX reads the given lengths out of m_question, which the writer has just
        // filled. No diagram has been drawn yet, so a rejected attempt costs little.
        if (!held || (o.problemKind == 1 && !leavesRoomForX())) {
            m_retryProblem = 1;
            return;
        }
        m_ids[2] = int(records[0].m_value.getSignature());
        m_ids[3] = int(records[1].m_value.getSignature());
    } else {
        writeNumericQuestion(m_question, m_answer, target, known1, known2, records, width);
    }
    if (o.givenAs != 0)
        return;

    MLineSegment line(0, 0, 2000, 0, "");
    line.addPointAtBothEnds(0);
    const double t = threePointFraction(a, b);
    m_t1 = t;
    line.addPointAt(t, 0, "");
    line.labelEndpointP1(segmentAdditionLetter(m_pointLetters, 0), 0, 50, "");
    line.labelEndpointP2(segmentAdditionLetter(m_pointLetters, 2), 0, 50, "");
    line.labelSide(segmentAdditionLetter(m_pointLetters, 1), 0, t, 25, 40, "", 0);
    if (o.problemKind != 0) {
        labelAB(&line, t, records[0].m_value);
        labelBC(&line, t, records[1].m_value);
        labelAC(&line, records[2].m_value);
    } else {
        // Here the records follow the known measures, not the measure indices: records[0] belongs
        // to known1 and records[1] to known2.
        if (known1 == 1)
            labelBC(&line, t, records[0].m_value);
        else
            labelAB(&line, t, records[0].m_value);
        if (known2 == 2)
            labelAC(&line, records[1].m_value);
        else
            labelBC(&line, t, records[1].m_value);
        const CString unknown(QCoreApplication::translate("MSegmentAdditionGenerator", "?"));
        if (target == 0)
            labelAB(&line, t, unknown);
        else if (target == 1)
            labelBC(&line, t, unknown);
        else
            labelAC(&line, unknown);
    }
    // The diagram now carries the lengths, so the written statement goes; m_answer stays. A
    // numeric problem marks the asked length with "?", but after solving for x every length has an
    // expression, so the asked one has to be named.
    m_question.removeAll();
    if (o.problemKind == 2) {
        m_question = segmentAdditionFindLine(getMeasure(target).getMeasureName());
        m_question.appendToNewLine(MMathList(MMathObject(" ")));
    }
    line.setAlignmentMode(3);
    m_question.appendToNewLine(MMathList(MMathObject(line)));
    if (segmentAdditionLabelsPoorlyPlaced(line))
        m_retryProblem = 1;
}

// Each row holds the three given measures and then the asked one, in the order of A to D in the
// relation, which is zero for them. Columns cannot be swapped freely: row 4 with lengths 2, 3, 4
// reads AC + BD - BC - AD = 5 + 7 - 3 - 9 = 0.
int MSegmentAdditionGenerator::pickFourPointSetup(int* parts, int& target, MExpression& relation)
{
    // Measure indices: 0 AB, 1 BC, 2 CD, 3 AC, 4 BD, 5 AD.
    static const int setups[8][4] = {{5, 1, 2, 0}, {5, 0, 2, 1}, {5, 0, 1, 2}, {3, 4, 1, 5},
                                     {2, 3, 0, 4}, {1, 5, 3, 4}, {5, 1, 4, 3}, {3, 4, 5, 1}};
    const int kind = live().problemKind;
    const int s = getRandom(1, 8);
    int setup = s;
    int id = s;
    // Solving for x, all four measures are labelled, so rows with the same four make the same kind
    // of problem: 1 to 3 share one set, 4 and 6 to 8 another, and 5 stands alone. Drawing the
    // group first gives each set an even chance, and id records the group, not the row.
    if (kind == 1) {
        const int r = getRandom(1, 3);
        if (r == 2)
            setup = 5, id = 2;
        else if (r == 1)
            setup = getRandom(1, 3), id = 1;
        else
            setup = 5 + getRandom(-1, 3, 1), id = 3;
    }
    const int* row = setups[setup - 1];
    parts[0] = row[0];
    parts[1] = row[1];
    parts[2] = row[2];
    target = row[3];
    relation = MExpression(setup <= 3 ? "A - B - C - D" : "A + B - C - D");
    m_setup = setup;
    m_ids[2] = id;
    return id;
}

void MSegmentAdditionGenerator::createFourPointProblem()
{
    const Options o = live();
    const int m = m_maxNumber;
    int a = getRandom(1, m);
    int b = getRandom(1, m);
    int c = getRandom(1, m);
    // Stricter than with three points: one part must exceed m / 2, so with m = 12 at least one is
    // 7 or more. The range and shares of the asked length assume this.
    for (int draw = 0; draw < segmentAdditionLengthDraws && a <= m / 2 && b <= m / 2 && c <= m / 2; ++draw) {
        a = getRandom(1, m);
        b = getRandom(1, m);
        c = getRandom(1, m);
    }
    if (a <= m / 2 && b <= m / 2 && c <= m / 2)
        c = m;
    m_a = a;
    m_b = b;
    m_c = c;
    // The outer parts enter as a sum, so 2, 3, 4 and its mirror image 4, 3, 2 both give 3006.
    m_ids[0] = 1000 * b + a + c;
    m_ids[1] = 100 * o.problemKind + 10 * o.morePoints;
    int parts[4] = {0, 0, 0, 0};
    int target = 0;
    MExpression relation;
    pickFourPointSetup(parts, target, relation);
    // The order must match the indices in the setups table and in segment(int k).
    addMeasure(segment(0, 1), MExpression(long(a)), segmentAdditionMeasureKind, "");
    addMeasure(segment(1, 2), MExpression(long(b)), segmentAdditionMeasureKind, "");
    addMeasure(segment(2, 3), MExpression(long(c)), segmentAdditionMeasureKind, "");
    addMeasure(segment(0, 2), MExpression(long(a + b)), segmentAdditionMeasureKind, "");
    addMeasure(segment(1, 3), MExpression(long(b + c)), segmentAdditionMeasureKind, "");
    addMeasure(segment(0, 3), MExpression(long(a + b + c)), segmentAdditionMeasureKind, "");

    m_target = o.problemKind == 1 ? -1 : target;
    MMeasurementData records[4];
    const int width = halfPageQuestionWrapWidth();
    int labelled = 3;
    if (o.problemKind != 0) {
        // The algebraic writers take all four measures, with the asked one last, to fill D in the
        // relation.
        parts[3] = target;
        int k1 = 0;
        int k2 = 0;
        bool written = false;
        bool held = false;
        for (int redraw = 0; redraw < labelRedraws() && !held; ++redraw) {
            const int x = int(drawUnknownValue(-m, m, true));
            m_xValue = x;
            if (o.problemKind == 1) {
                k1 = getRandom(1, 4);
                k2 = getRandom(1, 4);
                for (int draw = 0; draw < segmentAdditionKeepDraws && k1 == k2; ++draw) {
                    k1 = getRandom(1, 4);
                    k2 = getRandom(1, 4);
                }
                // Takes the next position, wrapping round: 2 gives 3 and 4 gives 1.
                if (k1 == k2)
                    k2 = k1 % 4 + 1;
                written = writeAlgebraicQuestion(m_question, m_answer, MExpression("x"), MExpression(long(x)),
                                                 m, parts, 4, records, width, relation, k1, k2) != 0;
            } else {
                // Position 4 is the asked length, which has to stay an expression in x, so the
                // draw stops at 3 and needs no redraw. The -1 means that no second measure is
                // kept.
                k1 = getRandom(1, 3);
                k2 = -1;
                written = writeAlgebraicTwoStepQuestion(m_question, m_answer, target, MExpression("x"),
                                                        MExpression(long(x)), m, parts, 4, records, width,
                                                        relation, k1, -1);
            }
            held = written && askedRoomHoldsItsLengths(records, 4);
        }
        if (!held || (o.problemKind == 1 && !leavesRoomForX())) {
            m_retryProblem = 1;
            return;
        }
        // Uses the values of the round that held: x = 5 with positions 2 and 3 gives 5023.
        m_ids[5] = int(1000 * m_xValue) + 10 * k1 + k2;
        labelled = 4;
    } else {
        // Fills three records; labelled stays 3, so the asked length gets no label in the diagram.
        writeNumericQuestion(m_question, m_answer, target, parts, 3, records, width);
    }
    if (o.givenAs != 0)
        return;

    MLineSegment line(0, 0, 3000, 0, "");
    double t1 = 0;
    double t2 = 0;
    if (!fourPointFractions(a, b, c, t1, t2)) {
        m_retryProblem = 1;
        return;
    }
    m_t1 = t1;
    m_t2 = t2;
    line.addPointAt(t1, 0, "");
    line.addPointAt(t2, 0, "");
    line.labelEndpointP1(segmentAdditionLetter(m_pointLetters, 0), 0, 50, "");
    line.labelEndpointP2(segmentAdditionLetter(m_pointLetters, 3), 0, 50, "");
    line.labelSide(segmentAdditionLetter(m_pointLetters, 1), 0, t1, 25, 40, "", 0);
    line.labelSide(segmentAdditionLetter(m_pointLetters, 2), 0, t2, 25, 40, "", 0);
    double farOffset = 250;
    int order[4] = {0, 1, 2, 3};
    // The order decides which far label gets which offset, so scrambling keeps the stacking from
    // following the setup's columns. k still pairs parts[k] with its own record.
    scramble(order[0], order[1], order[2], order[3]);
    for (int k : order) {
        if (k < labelled)
            labelFourPointSegment(&line, t1, t2, parts[k], farOffset, records[k]);
    }
    m_question.removeAll();
    // Solving for x needs no line of its own, as the directions ask for it. The other kinds must
    // name the asked length, since nothing in the diagram marks it.
    if (o.problemKind == 1)
        line.setAlignmentMode(3);
    else
        m_question = segmentAdditionFindLine(getMeasure(target).getMeasureName());
    m_question.appendToNewLine(MMathList(MMathObject(line)));
    if (segmentAdditionLabelsPoorlyPlaced(line))
        m_retryProblem = 1;
}
