/*
 * Makes questions on a right triangle cut by the altitude to its hypotenuse: some lengths are
 * given, one is marked x, and wrong choices are chosen to look plausible beside the key. generate
 * calls createProblem, which repeats pickValues, createTriangle and a step method until the labels
 * sit well, then gives the triangle to the question. The labelled flags, m_askedLength and
 * m_answerValue left behind decide which wrong lengths the givens allow. Because getChoice draws
 * new values into the same leg, piece and altitude members, m_problemLengths keeps the question's
 * own.
 */
#include "topics/similarity/MRightTriangleSimilarityGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MRandomExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MRightTriangles.h"
#include "problemkit/MShownChoices.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/similarity/MRightTriangleSimilarityOptions.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MRightTriangleSimilarityGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// A failed conversion gives 0, which askedLengthPossible rejects, so an unreadable length drops
// out as a candidate.
double rightSimilarityDecimal(const MExpression& e)
{
    double value = 0;
    return e.asDecimal(value, 0, 0) ? value : 0;
}

MMathList rightSimilarityLengthList(const MExpression& length)
{
    return MMathList(MMathObject(length, 1));
}

// A list that is not exactly one expression, such as an empty one, counts as 0 and so as no
// length.
double rightSimilarityListValue(const MMathList& list)
{
    const MExpression* length = list.getIfJustOneExpression();
    return length ? rightSimilarityDecimal(*length) : 0;
}

// The key's rank among the key and `wrongs` wrong choices, drawn evenly over the ranks that `below` lengths
// under it and `above` over it leave room for; -1 where none does.
int rightSimilarityEvenRank(long long below, long long above, int wrongs)
{
    std::vector<int> ranks;
    // Rank r needs r lengths below the key and the rest above. With 4 wrong choices, 1 length
    // below and 10 above, ranks 0 and 1 remain; with 1 below and 2 above none does.
    for (int r = 0; r <= wrongs; ++r) {
        if (r <= below && wrongs - r <= above)
            ranks.push_back(r);
    }
    return ranks.empty() ? -1 : ranks[size_t(getRandom(0, int(ranks.size()) - 1))];
}

// Lengths of other triangles drawn for each size of the wrong choices with radicals.
constexpr int rightSimilarityOtherLengths = 60;

// Whether two of the values stand in a forgotten factor's ratio.
bool rightSimilarityFactorPair(const std::vector<double>& values)
{
    for (size_t i = 0; i < values.size(); ++i)
        for (size_t j = i + 1; j < values.size(); ++j)
            if (inShownFactorRatio(values[i], values[j]))
                return true;
    return false;
}

} // namespace

MRightTriangleSimilarityGenerator::MRightTriangleSimilarityGenerator() = default;

MRightTriangleSimilarityGenerator::~MRightTriangleSimilarityGenerator()
{
    dropFigure();
}

// Deletes the triangle if this object still holds it. The altitude segment came from the triangle,
// so its pointer is just cleared along with it.
void MRightTriangleSimilarityGenerator::dropFigure()
{
    delete m_triangle;
    m_triangle = nullptr;
    m_altitudeSegment = nullptr;
}

void MRightTriangleSimilarityGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MRightTriangleSimilarityGenerator::getRange() const
{
    static const int ranges[] = {6, 8, 10, 12, 14, 16, 18, 20, 50, 100};
    return sizeTableEntry(ranges, live().sizeIndex);
}

// Adds the two pieces instead of storing a sixth length, so it follows whatever pickValues drew
// last: pieces 9 and 16 give 25.
MExpression MRightTriangleSimilarityGenerator::hypotenuse() const
{
    MExpression sum = m_hypSegment1 + m_hypSegment2;
    sum.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return sum;
}

// Draws a new set of five lengths no larger than m_rangeMax asks for and overwrites the leg, piece
// and altitude members. Callers that still need the old lengths must have copied them first.
void MRightTriangleSimilarityGenerator::pickValues()
{
    MAltitudeOnHypotenuse lengths;
    if (live().integersOnly) {
        int a = 0;
        int b = 0;
        int c = 0;
        getRandomRightTriangleSides(a, b, c, m_rangeMax);
        lengths = altitudeOnHypotenuse(long(a), long(b), long(c));
    } else {
        // Both acute angles between about 20 and 70 degrees; 2 : 3 passes and stands in at the cap.
        int a = 2;
        int c = 3;
        for (int draw = 0; draw < maxValueDraws; ++draw) {
            const int tryA = getRandom(1, m_rangeMax / 2);
            // The hypotenuse is drawn above the leg, so the number under the root for the other
            // leg stays positive.
            const int tryC = getRandom(tryA + 1, m_rangeMax);
            if (tryA > 0.939 * tryC || tryA < 0.342 * tryC)
                continue;
            a = tryA;
            c = tryC;
            break;
        }
        MExpression legA(long{a});
        MExpression hyp(long{c});
        MExpression legB = sqrt(MExpression(long{c} * c - long{a} * a));
        legB.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        // Without the swap the leg drawn as a whole number would be leg 1 in every figure with
        // radicals, and leg 1 is the one the step methods label.
        if (meetsChance(65))
            std::swap(legA, legB);
        lengths = altitudeOnHypotenuse(legA, legB, hyp);
    }
    m_leg1 = lengths.leg1;
    m_leg2 = lengths.leg2;
    m_hypSegment1 = lengths.piece1;
    m_hypSegment2 = lengths.piece2;
    m_altitude = lengths.altitude;
}

void MRightTriangleSimilarityGenerator::createTriangle()
{
    dropFigure();
    const double l1 = rightSimilarityDecimal(m_leg1);
    const double l2 = rightSimilarityDecimal(m_leg2);
    // The hypotenuse is computed from the legs and passed first, which makes it side 3 and puts
    // the right angle at vertex 2. The bracket and the altitude below rely on that.
    m_triangle = new MTriangle(std::sqrt(l1 * l1 + l2 * l2), l1, l2, 1977, CString());
    m_triangle->rotateRandomlyToSide(30);
    m_triangle->resizeLongestSideTo(2000);
    m_triangle->addRightAngleBracketToAngle(2, 1.0, 255);
    m_altitudeSegment = m_triangle->addAltitudeFromPoint2(1);
}

// Prepares a label and records its role. The flag is set for the asked length too, so code that
// wants the givens must also leave out m_askedLength. The index which follows the order of
// m_problemLengths, with 5 for the hypotenuse.
void MRightTriangleSimilarityGenerator::markLength(const MExpression& length, int which, int markX, int& flag,
                                                   MLabel& label)
{
    if (markX) {
        label = geoLabel(MExpression("x"), CString(), 9, 0);
        m_answerValue = length;
        m_askedLength = which;
    } else {
        label = geoLabel(length, CString(), 9, 0);
    }
    flag = 1;
}

void MRightTriangleSimilarityGenerator::labelSide1(int markX)
{
    MLabel label;
    markLength(m_leg1, 0, markX, m_leg1Labelled, label);
    m_triangle->labelSide(1, label, 0.0, 40, 0);
}

void MRightTriangleSimilarityGenerator::labelSide2(int markX)
{
    MLabel label;
    markLength(m_leg2, 1, markX, m_leg2Labelled, label);
    m_triangle->labelSide(2, label, 0.0, 40, 0);
}

void MRightTriangleSimilarityGenerator::labelHyp1(int markX)
{
    MLabel label;
    markLength(m_hypSegment1, 2, markX, m_hypSegment1Labelled, label);
    const double h1 = rightSimilarityDecimal(m_hypSegment1);
    const double h2 = rightSimilarityDecimal(m_hypSegment2);
    // Side 3 runs from vertex 3, past piece 2, to vertex 1.
    const double t = (h2 + h1 / 2) / (h1 + h2);
    m_triangle->getSide3()->labelSide(label, 1, t, 0.0, 40, CString(), 0);
}

void MRightTriangleSimilarityGenerator::labelHyp2(int markX)
{
    MLabel label;
    markLength(m_hypSegment2, 3, markX, m_hypSegment2Labelled, label);
    const double h1 = rightSimilarityDecimal(m_hypSegment1);
    const double h2 = rightSimilarityDecimal(m_hypSegment2);
    // Piece 2 starts at vertex 3, so half of it is enough: pieces 9 and 16 give 8 / 25 = 0.32.
    const double t = (h2 / 2) / (h1 + h2);
    m_triangle->getSide3()->labelSide(label, 1, t, 0.0, 40, CString(), 0);
}

void MRightTriangleSimilarityGenerator::labelAlt(int markX)
{
    MLabel label;
    // The length is recorded before the segment is checked, so the flag and the answer are set
    // even when there is no segment to carry the label.
    markLength(m_altitude, 4, markX, m_altitudeLabelled, label);
    if (!m_altitudeSegment)
        return;
    // Into the wider part of the right angle: side 1 of the altitude faces vertex 3.
    const double towardsThree = getAngleMeasurement(m_altitudeSegment->getPoint2(), m_triangle->getPoint2(),
                                                    m_triangle->getPoint3());
    m_altitudeSegment->labelSide(label, towardsThree >= 45 ? 1 : 0, 0.55, 0.0, 40, CString(), 0);
}

void MRightTriangleSimilarityGenerator::labelEntireHypotenuse(int markX)
{
    MLabel label;
    markLength(hypotenuse(), 5, markX, m_hypotenuseLabelled, label);
    // The label for the whole stands farther out, leaving the room along the side to a label for a
    // piece.
    m_triangle->getSide3()->labelFromAfar(label, 0.0, 1.0, 1, 0.5, 250.0, 0.0, 40);
}

// Gives two of the three lengths on the hypotenuse, which is enough to find the third.
void MRightTriangleSimilarityGenerator::labelEntireBottomNumerically()
{
    switch (getRandom(1, 3)) {
    case 1:
        labelHyp1(0);
        labelEntireHypotenuse(0);
        break;
    case 2:
        labelHyp1(0);
        labelHyp2(0);
        break;
    default:
        labelHyp2(0);
        labelEntireHypotenuse(0);
        break;
    }
}

// One proportion gives the answer. With pieces 9 and 16 the altitude is the root of 9 * 16, or 12,
// and leg 1 is the root of 9 * 25, or 15.
void MRightTriangleSimilarityGenerator::createOneStepProblem()
{
    if (getRandom(1, 2) == 1)
        labelAlt(1);
    else
        labelSide1(1);
    labelEntireBottomNumerically();
}

// The altitude and one piece give the other piece, as 12 * 12 / 9 = 16; leg 1 and its piece give
// the whole hypotenuse, as 15 * 15 / 9 = 25.
void MRightTriangleSimilarityGenerator::createTwoStepProblem()
{
    const int asked = getRandom(1, 2);
    if (getRandom(1, 2) == 1) {
        labelAlt(0);
        // Exactly one of the two comparisons is true, so one piece is marked x and the other shows
        // its number.
        labelHyp1(asked == 1);
        labelHyp2(asked == 2);
    } else {
        labelSide1(0);
        labelHyp1(0);
        labelEntireHypotenuse(1);
    }
}

// Adds a subtraction or an addition to the proportion: leg 15 and piece 9 give 25 and then 16,
// while altitude 12 and piece 9 give 16 and then 25.
void MRightTriangleSimilarityGenerator::createThreeStepProblem()
{
    if (getRandom(1, 2) == 1) {
        labelSide1(0);
        labelHyp1(0);
        labelHyp2(1);
    } else {
        labelAlt(0);
        if (meetsChance(50))
            labelHyp1(0);
        else
            labelHyp2(0);
        labelEntireHypotenuse(1);
    }
}

// Draws figures until one has its labels well placed, at most maxProblemAttempts times. On success
// the question owns the triangle; on failure the figure is dropped and the caller gets false with
// question and answer untouched.
bool MRightTriangleSimilarityGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    dropFigure();
    m_answerValue = MExpression();
    bool passed = false;
    for (int attempt = 0; attempt < maxProblemAttempts && !passed; ++attempt) {
        // Each attempt starts from nothing: a flag left over from a rejected figure would count as
        // a given when wrong choices are judged.
        dropFigure();
        m_answerValue = MExpression();
        m_askedLength = -1;
        m_leg1Labelled = m_leg2Labelled = m_hypSegment1Labelled = 0;
        m_hypSegment2Labelled = m_altitudeLabelled = m_hypotenuseLabelled = 0;
        pickValues();
        createTriangle();
        if (o.complexity == 0)
            createOneStepProblem();
        else if (o.complexity == 1)
            createTwoStepProblem();
        else
            createThreeStepProblem();
        passed = !m_triangle->labelsPoorlyPlaced(0, 0);
    }
    if (!passed) {
        dropFigure();
        return false;
    }
    // These copies must be made now, since later calls of getChoice replace the members they come
    // from.
    const MExpression* lengths[] = {&m_leg1, &m_leg2, &m_hypSegment1, &m_hypSegment2, &m_altitude};
    for (int i = 0; i < 5; ++i)
        m_problemLengths[i] = *lengths[i];
    ids[0] = int(m_answerValue.getSignature());
    // The angle has to be read before formatQuestion, which gives the triangle away and leaves
    // m_triangle null. An angle of 53.13 degrees is stored as 5313.
    ids[1] = roundToInt(m_triangle->getMeasureAngle1() * 100);
    question = formatQuestion();
    answer = formatAnswer();
    return true;
}

MMathList MRightTriangleSimilarityGenerator::formatQuestion()
{
    MMathList list;
    // The question takes the triangle over instead of a copy of it.
    list.append(static_cast<MMathFigure*>(m_triangle));
    // Clearing the pointer first keeps dropFigure from deleting a triangle that the list now
    // holds; the call then only clears the altitude segment.
    m_triangle = nullptr;
    dropFigure();
    return list;
}

MMathList MRightTriangleSimilarityGenerator::formatAnswer() const
{
    return rightSimilarityLengthList(m_answerValue);
}

void MRightTriangleSimilarityGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    static const char* const descriptions[] = {"Right Triangle Similarity: One-step",
                                               "Right Triangle Similarity: Two-step",
                                               "Right Triangle Similarity: Three-step"};
    m_directions = "Find the missing length indicated.  Leave your answer in simplest radical form.";
    m_description = descriptions[live().complexity];
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

// Tells whether value could stand at the x beside the given numbers. It checks just the order that
// lengths in such a figure must have, not the proportions, which would leave no wrong choice. With
// leg 15 and piece 9 given, a second piece of 6 fails because the whole would be 15, no longer
// than the leg; 7 passes.
bool MRightTriangleSimilarityGenerator::askedLengthPossible(double value) const
{
    enum
    {
        leg1,
        leg2,
        piece1,
        piece2,
        altitude,
        whole,
        count
    };
    const int shown[count] = {m_leg1Labelled,        m_leg2Labelled,     m_hypSegment1Labelled,
                              m_hypSegment2Labelled, m_altitudeLabelled, m_hypotenuseLabelled};
    double length[count] = {0, 0, 0, 0, 0, 0};
    bool known[count] = {false, false, false, false, false, false};
    for (int i = 0; i < count; ++i) {
        known[i] = shown[i] != 0;
        // m_problemLengths has five entries, so the whole is summed from the pieces of the
        // question's own figure.
        length[i] = i == whole ? rightSimilarityDecimal(m_problemLengths[piece1]) +
                                     rightSimilarityDecimal(m_problemLengths[piece2])
                               : rightSimilarityDecimal(m_problemLengths[i]);
    }
    if (m_askedLength < 0 || m_askedLength >= count)
        return value > 0;
    // The candidate replaces the true length before the third length on the hypotenuse is worked
    // out, so that sum or difference follows the candidate.
    length[m_askedLength] = value;
    // Any two of the pieces and the whole give the third.
    if (known[piece1] + known[piece2] + known[whole] == 2) {
        if (!known[whole])
            length[whole] = length[piece1] + length[piece2];
        else if (!known[piece1])
            length[piece1] = length[whole] - length[piece2];
        else
            length[piece2] = length[whole] - length[piece1];
        known[piece1] = known[piece2] = known[whole] = true;
    }
    constexpr double slack = 1e-9;
    // A subtraction above can leave a piece at zero or below, which rules the candidate out.
    for (int i = 0; i < count; ++i) {
        if (known[i] && !(length[i] > slack))
            return false;
    }
    // Lengths not shown and not derived set no limit. The small relative slack keeps two equal
    // lengths from passing as shorter and longer through rounding.
    const auto below = [&](int shorter, int longer) {
        return !known[shorter] || !known[longer] || length[shorter] < length[longer] * (1 - slack);
    };
    return below(leg1, whole) && below(leg2, whole) && below(piece1, whole) && below(piece2, whole) &&
           below(altitude, whole) && below(altitude, leg1) && below(altitude, leg2) && below(piece1, leg1) &&
           below(piece2, leg2);
}

// Fills the choices from next on with lengths around the key. It finds the run of allowed places
// on each side, draws how many wrong choices go below, then draws that many from the lower run and
// the rest from the upper. It returns without adding a choice when the runs are too small for any
// rank.
void MRightTriangleSimilarityGenerator::offerLengthsAtEvenRank(int& next, MExpQuestion* question) const
{
    // A length is a place on a line: a whole number itself, or with radicals the whole number under the
    // root (every length of these figures is the root of a whole number), so that 2√3 lies at 12.
    const bool roots = !live().integersOnly;
    const auto valueOf = [roots](long long place) {
        return roots ? std::sqrt(double(place)) : double(place);
    };
    const auto placeOf = [roots](double value) { return std::llround(roots ? value * value : value); };
    const double answer = rightSimilarityDecimal(m_answerValue);
    const long long key = placeOf(answer);
    // Choices are numbered from 0 and generate starts next at 1, so four choices with none filled
    // yet leave 3 wrong ones to find.
    const int last = std::clamp(question->getNumChoices(), 2, 5) - 1;
    const int wrongs = last - next + 1;
    if (wrongs <= 0 || key < 1 || key > (1LL << 30))
        return;
    // The given numbers stand beside the key: a wrong choice repeating one would be no other length.
    std::set<long long> taken{key};
    const int shown[] = {m_leg1Labelled, m_leg2Labelled, m_hypSegment1Labelled, m_hypSegment2Labelled,
                         m_altitudeLabelled};
    for (int i = 0; i < 5; ++i) {
        if (shown[i] && i != m_askedLength)
            taken.insert(placeOf(rightSimilarityDecimal(m_problemLengths[i])));
    }
    if (m_hypotenuseLabelled && m_askedLength != 5)
        taken.insert(placeOf(rightSimilarityDecimal(m_problemLengths[2]) +
                             rightSimilarityDecimal(m_problemLengths[3])));
    // Within a third and three times the answer, and inside what the givens leave: the lengths they allow
    // form one run on each side of the key, found by halving.
    const auto possible = [this, valueOf](long long place) { return askedLengthPossible(valueOf(place)); };
    // For a leg of 15 with 9 and 25 given, the search starts from 5 to 14 and ends at 10, as 9 is
    // no shorter than the leg it would equal.
    long long low = std::max(1LL, placeOf(answer / 3));
    for (long long high = key - 1; low < high;) {
        const long long middle = low + (high - low) / 2;
        if (possible(middle))
            high = middle;
        else
            low = middle + 1;
    }
    // For small keys three times the answer leaves few places, so the window reaches at least
    // three places per wrong choice past the key: key 2 with 3 wrong choices goes up to 11.
    long long high = std::max(placeOf(3 * answer), key + 3LL * wrongs);
    for (long long from = key + 1; from < high;) {
        // The middle is rounded up here because from moves to it; rounded down, two neighbouring
        // places would repeat forever.
        const long long middle = from + (high - from + 1) / 2;
        if (possible(middle))
            from = middle;
        else
            high = middle - 1;
    }
    // The halving can end on a place it never tested. If that place fails, the bound moves to the
    // key, which makes the run on that side empty.
    if (low < key && !possible(low))
        low = key;
    if (high > key && !possible(high))
        high = key;
    // The places of whole numbers with radicals, of perfect powers without: the hypotenuse and its pieces
    // are always such, the legs and the altitude seldom.
    std::vector<long long> special;
    for (long long base = 2; base * base <= high; ++base) {
        if (roots) {
            special.push_back(base * base);
            continue;
        }
        // Goes through the powers of a base from its square on: 4, 8, 16 for 2 and 9, 27 for 3.
        for (long long power = base * base; power <= high; power *= base)
            special.push_back(power);
    }
    if (roots)
        special.insert(special.begin(), 1);
    std::sort(special.begin(), special.end());
    // Some powers come from more than one base, as 16 does from 2 and 4; the repeats would weigh
    // in the draw.
    special.erase(std::unique(special.begin(), special.end()), special.end());
    const auto isSpecial = [&special](long long v) {
        return std::binary_search(special.begin(), special.end(), v);
    };
    struct Run
    {
        long long from;
        long long to;
    };
    const auto room = [&taken](const Run& run) {
        // Counts the free places of a run. An empty run gives 0, and givens inside the run are
        // taken off, so the rank is never planned on a place that cannot be drawn.
        long long count = std::max(0LL, run.to - run.from + 1);
        for (const long long t : taken)
            count -= t >= run.from && t <= run.to ? 1 : 0;
        return count;
    };
    const Run runs[2] = {{low, key - 1}, {key + 1, high}};
    // The key's rank among the shown choices drawn evenly over the ranks the runs have room for.
    const int rank = rightSimilarityEvenRank(room(runs[0]), room(runs[1]), wrongs);
    if (rank < 0)
        return;
    // Each wrong length of the special kind by the toss of a coin, so that neither kind points at the key;
    // the other kind where the run holds none of it.
    const auto draw = [&](const Run& run) -> std::optional<long long> {
        const bool wantSpecial = meetsChance(50);
        for (const bool kind : {wantSpecial, !wantSpecial}) {
            std::vector<long long> pool;
            if (kind) {
                const auto from = std::lower_bound(special.begin(), special.end(), run.from);
                const auto to = std::upper_bound(special.begin(), special.end(), run.to);
                for (auto it = from; it < to; ++it)
                    if (!taken.count(*it))
                        pool.push_back(*it);
            } else if (run.to - run.from < 4096) {
                for (long long v = run.from; v <= run.to; ++v)
                    if (!isSpecial(v) && !taken.count(v))
                        pool.push_back(v);
            } else {
                // A long run is nearly all of this kind: a few draws find one.
                for (int tries = 0; tries < 64 && pool.empty(); ++tries) {
                    const long long v = run.from + getRandom(0, int(std::min(run.to - run.from, 1LL << 30)));
                    if (!isSpecial(v) && !taken.count(v))
                        pool.push_back(v);
                }
            }
            if (!pool.empty())
                return pool[size_t(getRandom(0, int(pool.size()) - 1))];
        }
        return std::nullopt;
    };
    // No two members in a forgotten factor's ratio, whichever is the key: the window's ends would put the
    // key at one end of such pairs. The last set drawn stands where none keeps clear.
    std::vector<long long> wrong;
    const std::set<long long> givenAndKey = taken;
    for (int round = 0; round < maxChoiceRounds; ++round) {
        wrong.clear();
        // draw sees taken by reference, so the wrong choices of the last round must be removed,
        // while those of this round keep later draws from repeating them.
        taken = givenAndKey;
        for (int i = 0; i < wrongs; ++i) {
            if (const std::optional<long long> v = draw(runs[i < rank ? 0 : 1])) {
                taken.insert(*v);
                wrong.push_back(*v);
            }
        }
        std::vector<double> values{answer};
        for (const long long place : wrong)
            values.push_back(valueOf(place));
        if (!rightSimilarityFactorPair(values))
            break;
    }
    // The lengths were drawn with the lower side first, so they are shuffled to keep their order
    // from showing the key's rank.
    for (size_t i = wrong.size(); i > 1; --i)
        std::swap(wrong[i - 1], wrong[size_t(getRandom(0, int(i) - 1))]);
    for (const long long place : wrong) {
        MExpression length = MExpression(long(place));
        if (roots) {
            length = sqrt(MExpression(long(place)));
            length.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        }
        // next moves on only when the choice was accepted, so a refused length leaves its place
        // open for the fills in generate.
        if (next <= last && question->setChoice(next, rightSimilarityLengthList(length), 0))
            ++next;
    }
}

void MRightTriangleSimilarityGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    if (live().integersOnly)
        offerLengthsAtEvenRank(next, question);
    else {
        // With a planned rank, generate has already collected the lengths for the figure it kept.
        // Otherwise they are collected here, while the members still hold the question's lengths.
        if (m_plannedRank < 0)
            m_otherLengths = otherTrianglesLengths();
        offerOtherTrianglesLengths(next, question);
    }
}

// Collects candidates as pairs of value and list, side 0 below the answer and side 1 above. It
// changes the leg, piece and altitude members through getChoice but puts m_rangeMax back.
MRightTriangleSimilarityGenerator::OtherLengths MRightTriangleSimilarityGenerator::otherTrianglesLengths()
{
    // Radicals keep the forms these figures have (8√21, not √47063): the figure's other lengths and those of
    // other triangles, smaller and larger ones too, that the asked length can be beside the givens, within a
    // third and three times the answer.
    const double answer = rightSimilarityDecimal(m_answerValue);
    std::vector<double> given;
    const int shown[] = {m_leg1Labelled, m_leg2Labelled, m_hypSegment1Labelled, m_hypSegment2Labelled,
                         m_altitudeLabelled};
    for (int i = 0; i < 5; ++i) {
        if (shown[i] && i != m_askedLength)
            given.push_back(rightSimilarityDecimal(m_problemLengths[i]));
    }
    if (m_hypotenuseLabelled && m_askedLength != 5)
        given.push_back(rightSimilarityDecimal(m_problemLengths[2]) +
                        rightSimilarityDecimal(m_problemLengths[3]));
    OtherLengths found;
    auto& sides = found.sides;
    const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, b); };
    const auto add = [&](const MMathList& length) {
        const double value = rightSimilarityListValue(length);
        // Drops the answer itself, lengths outside the window, lengths the givens rule out and
        // repeats of a given. The comparison uses decimals with a tolerance, so two forms of one
        // length count as equal.
        if (near(value, answer) || value <= answer / 3 || value >= 3 * answer ||
            !askedLengthPossible(value) ||
            std::any_of(given.begin(), given.end(), [&](double g) { return near(value, g); }))
            return;
        auto& side = sides[value < answer ? 0 : 1];
        if (std::none_of(side.begin(), side.end(), [&](const auto& s) { return near(s.first, value); }))
            side.emplace_back(value, length);
    };
    // The figure's lengths are copied into the array before the draws below overwrite the members.
    const MExpression figure[] = {m_leg1, m_leg2, m_hypSegment1, m_hypSegment2, m_altitude, hypotenuse()};
    const int labelled[] = {m_leg1Labelled,        m_leg2Labelled,     m_hypSegment1Labelled,
                            m_hypSegment2Labelled, m_altitudeLabelled, m_hypotenuseLabelled};
    for (int i = 0; i < 6; ++i) {
        if (!labelled[i])
            add(rightSimilarityLengthList(figure[i]));
    }
    const int range = m_rangeMax;
    // pickValues reads m_rangeMax, so changing it changes the size of the triangles. A range of 12
    // is tried as 12, 4, 6, 8 and 24; the floor of 4 keeps small ranges from leaving almost
    // nothing to draw.
    for (const int size :
         {range, std::max(4, range / 3), std::max(4, range / 2), std::max(4, 2 * range / 3), 2 * range}) {
        m_rangeMax = size;
        for (int draw = 0; draw < rightSimilarityOtherLengths; ++draw)
            add(getChoice());
    }
    m_rangeMax = range;
    return found;
}

// Picks wrong choices from m_otherLengths, with as many below the key as its rank asks for and the
// rest above.
void MRightTriangleSimilarityGenerator::offerOtherTrianglesLengths(int& next, MExpQuestion* question)
{
    const double answer = rightSimilarityDecimal(m_answerValue);
    const int last = std::clamp(question->getNumChoices(), 2, 5) - 1;
    const int wrongs = last - next + 1;
    if (wrongs <= 0)
        return;
    const auto& sides = m_otherLengths.sides;
    const long below = long(sides[0].size());
    const long above = long(sides[1].size());
    // The planned rank holds only if both sides can fill it. The last figure tried in generate may
    // fall short, and then a rank is drawn from those that do fit.
    const int rank = m_plannedRank >= 0 && m_plannedRank <= wrongs && m_plannedRank <= below &&
                             wrongs - m_plannedRank <= above
                         ? m_plannedRank
                         : rightSimilarityEvenRank(below, above, wrongs);
    if (rank < 0)
        return;
    // No two members in a forgotten factor's ratio, whichever is the key; the last set drawn stands.
    std::vector<MMathList> wrong;
    for (int round = 0; round < maxChoiceRounds; ++round) {
        wrong.clear();
        std::vector<double> values{answer};
        for (int side = 0; side < 2; ++side) {
            // The pool is a copy: picks are erased from it so none comes twice, and the next round
            // starts again from the full side.
            auto pool = sides[side];
            for (int n = 0; n < (side == 0 ? rank : wrongs - rank) && !pool.empty(); ++n) {
                const size_t pick = size_t(getRandom(0, int(pool.size()) - 1));
                values.push_back(pool[pick].first);
                wrong.push_back(pool[pick].second);
                pool.erase(pool.begin() + long(pick));
            }
        }
        if (!rightSimilarityFactorPair(values))
            break;
    }
    for (size_t i = wrong.size(); i > 1; --i)
        std::swap(wrong[i - 1], wrong[size_t(getRandom(0, int(i) - 1))]);
    for (const MMathList& length : wrong) {
        if (next <= last && question->setChoice(next, length, 0))
            ++next;
    }
}

// Gives one random length of a newly drawn triangle. It overwrites the members set by pickValues,
// so after it the question's lengths are found only in m_problemLengths and m_answerValue.
MMathList MRightTriangleSimilarityGenerator::getChoice()
{
    pickValues();
    switch (getRandom(1, 6)) {
    case 1:
        return rightSimilarityLengthList(m_leg1);
    case 2:
        return rightSimilarityLengthList(m_leg2);
    case 3:
        return rightSimilarityLengthList(m_hypSegment1);
    case 4:
        return rightSimilarityLengthList(m_hypSegment2);
    case 5:
        return rightSimilarityLengthList(m_altitude);
    default:
        return rightSimilarityLengthList(hypotenuse());
    }
}

// Builds a whole question: figure and answer first, then directions, planned wrong choices and the
// fills that make up any shortage. It returns null when createProblem finds no figure with well
// placed labels.
MQuestion* MRightTriangleSimilarityGenerator::generate()
{
    const Options o = live();
    m_rangeMax = getRange();
    resetQuestionData();
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    // With radicals the figure is drawn again, at most maxRankFigures times, until its lengths leave the
    // key's rank, planned first, room below and above: a small answer has few of these forms under it, so
    // that ranks drawn over the room alone would leave the key mostly the smallest.
    const int wrongs = std::clamp(g.preferences().m_numChoices, 2, 5) - 1;
    // A rank of -1 means none is planned, and the loop below then keeps the first figure.
    m_plannedRank = o.questionType == 1 && !o.integersOnly ? getRandom(0, wrongs) : -1;
    for (int tries = 0;; ++tries) {
        if (!createProblem(questionText, answer, ids))
            return nullptr;
        if (m_plannedRank < 0)
            break;
        m_otherLengths = otherTrianglesLengths();
        // With 3 wrong choices and a planned rank of 2, a figure needs 2 candidates below the
        // answer and 1 above. The last permitted try is kept even if it falls short.
        if (tries + 1 >= maxRankFigures || (long(m_otherLengths.sides[0].size()) >= m_plannedRank &&
                                            long(m_otherLengths.sides[1].size()) >= wrongs - m_plannedRank))
            break;
    }

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, std::move(questionText),
                                              std::move(answer));
    setDirectionsAndDescription(question);
    int next = 1;
    addMandatoryChoices(next, question);
    // Small whole numbers stand in when the draws keep repeating (the Easy size knows one triangle), then
    // whole numbers round the answer; none the givens rule out.
    const auto possible = [this](MMathList length) {
        return askedLengthPossible(rightSimilarityListValue(length)) ? length : MMathList();
    };
    const auto whole = [possible](long value) {
        return possible(rightSimilarityLengthList(MExpression(value)));
    };
    fillWrongChoices(
        question, next, maxChoiceRounds, [this, possible] { return possible(getChoice()); }, 1, 200, whole);
    const long keyed = std::lround(rightSimilarityDecimal(m_answerValue));
    // These whole numbers start at a third of the rounded answer and reach well past three times
    // it: an answer of 15 gives 5 to 445.
    fillWrongChoices(
        question, next, 0, [] { return MMathList(); }, std::max(1L, keyed / 3), 3 * keyed + 400, whole);
    // Between two whole numbers (a leg of 2√3 between its piece 3 and the hypotenuse 4) only roots fit.
    const long roots = std::min(100000L, 9 * (keyed + 1) * (keyed + 1) + 400);
    fillWrongChoices(
        question, next, 0, [] { return MMathList(); }, 2, roots,
        [this](long value) {
            // The test comes before the root is built and simplified, so ruled-out values cost
            // little.
            if (!askedLengthPossible(std::sqrt(double(value))))
                return MMathList();
            MExpression root = sqrt(MExpression(value));
            root.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
            return rightSimilarityLengthList(root);
        });
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
