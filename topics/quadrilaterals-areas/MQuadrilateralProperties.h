#pragma once

#include "core/CString.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "problemkit/MGivenMeasures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

class MExpQuestion;
class MGenerator;
class MMeasurementGenerator;
class MQuestion;
class MLabel;
class MLineSegment;
class MPolygon;

// What the quadrilateral-properties topics share: letters by place, the " ? " mark, the crossing point of
// the diagonals, the question layout and the problem of the diagonals bisecting each other.

// Four vertex letters and `extra` more after them, never O or I.
CString drawQuadrilateralLetters(int extra);
// Attempts at a problem, at most `attempts`: `reset` before each, a fresh x from `newX` on attempts 1, 11,
// 21 ..., then `draw`, which tells whether the attempt passed. False when none passed.
bool drawPropertiesProblemWithin(int attempts, const std::function<void()>& reset,
                                 const std::function<void()>& newX, const std::function<bool()>& draw);
// What each attempt of the parallelogram, rhombus and kite topics starts from: no target, no redraw asked,
// no given lines, no wrong lengths drawn with the problem.
template <class Set>
void clearPropertiesAttempt(Set& set)
{
    set.m_targetName.removeAll();
    set.m_redrawNeeded = 0;
    set.m_givenLine1.removeAll();
    set.m_givenLine2.removeAll();
}
// An attempt passes with a figure, no redraw asked and labels clear of each other by the margin.
template <class Set, class Figure>
bool propertiesAttemptPassed(const Set& set, Figure* figure, int margin)
{
    return figure && set.m_redrawNeeded == 0 && !figure->labelsPoorlyPlaced(margin, 0);
}
// The angles at V1 and V2 of the figure in tenths of a degree, smaller first.
void sortedTenthAngles(const MPolygon& figure, int& smaller, int& larger);

// The letters at those places of the diagram letters (0 to 3 the vertices, 4 the diagonals' crossing);
// -1 adds none.
CString quadrilateralPoints(const CString& letters, int i, int j, int k = -1);
MLabel quadrilateralUnknownLabel();
// Both diagonals; the crossing letter goes inside the roomier of the angles V2MV1 and V1MV4 at the centre M.
// `placement` is the label placement mode.
void drawDiagonalsWithCrossing(MPolygon& figure, char crossing, MLineSegment*& diagonal13,
                               MLineSegment*& diagonal24, int placement = 60);
// Given lines to the left of the figure (the asked line under them); otherwise the asked line, a blank line
// and the figure in one column. A null figure adds none.
MMathList formatQuadrilateralQuestion(const MMathList& given1, const MMathList& given2,
                                      const MMathList& target, bool showTarget, const MPolygon* figure);

// An angle asked after solving, with the diagonal V1V3 drawn: 1 ∠V2V3V1 (worth `upper`), 2 ∠V1V3V4
// (`lower`), 3 the angle at V2 (`atV2`), 4 ∠V2V3V4 and 5 ∠V2V1V4 (upper + lower), otherwise the angle at V4.
// The name goes to `name`; the value is returned.
double askDiagonalTriangleAngle(const CString& letters, int asked, int upper, int lower, int atV2,
                                MMathList& name);

// An answer that repeats a given length beside another given length the problem may still choose (a side
// of the other pair, a diagonal), and the wrong lengths: the shared construction's set round a hidden
// centre for a length from `drawLength`, shuffled, and either of that length and the set's first member the
// answer alike, the other the first wrong length and the other given length. So the two given lengths are
// members alike, whatever the drawn length's own spread (its range, the labels that fit), and the answer's
// rank stays any rank alike. `belowDouble` keeps every member below twice every other (a set that breaks
// it is drawn again from a fresh length, a few times), so that each choice is a side a diagonal shown
// beside it can have whichever of them is the answer.
struct MLengthsBesideAnswer
{
    int answer = 0;
    std::vector<int> wrong;
};
MLengthsBesideAnswer drawLengthsBesideAnswer(const std::function<int()>& drawLength, bool belowDouble);
// `members` lengths, distinct, from `least` to `greatest`, each below twice every other, the whole set drawn
// evenly among those that keep it, the answer any member alike, the other members the wrong lengths in the
// order drawn. A window round the answer, drawn again until it kept the rule, held a short answer mostly at
// its low end, since windows reaching below it break the rule more often. None where the range is too short.
MLengthsBesideAnswer drawLengthsBelowDoubleOfEach(int least, int greatest, int members);

// The wording of the three question modes (0 numeric, 1 solve for x, 2 the measure after solving for x):
// ", numeric" and so on, as descriptions end.
const char* propertiesModeSuffix(int questionMode);
// The set's directions and description; the question's own directions follow the set's.
void setPropertiesTexts(MGenerator& set, MExpQuestion* question, const CString& directions,
                        const CString& description);
// "Find the measure indicated." (or "Solve for [x].") and "Properties of <figures>" with the mode's wording.
void setPropertiesOfTexts(MGenerator& set, MExpQuestion* question, const char* figures, int questionMode);
// The answer: x when solving for x, else the angle with its degree sign or the length as `length` writes it.
MMathList formatPropertiesAnswer(bool solveForX, int x, bool isAngle, double value,
                                 MMathList (*length)(double));
// A whole length as an integer expression.
MMathList wholeLengthList(double value);
// How a finished properties problem becomes its question.
struct MPropertiesQuestionRule
{
    int questionType = 0;
    int code = 0;
    bool solveForX = false;
    bool isAngle = false;
    // How a length is written, as the answer writes it.
    MMathList (*length)(double) = wholeLengthList;
    // The largest x the problem draws (the smallest is 1): a wrong x beyond every x drawn would never be the
    // key, so windows reaching past it would hold the key low.
    long long largestX = 60;
    // The values a wrong x may take, as propertiesWrongXValues gives them.
    std::pair<long long, long long> xValues{1, 60};
    // How many of the wrong values of x lie below the key: they and the key are a run of whole values, the
    // key's place in it drawn uniformly, since bounds that hold the key at a fraction of its range (the
    // figure's measure over 180) would rank it by that fraction. -1 where nothing is drawn.
    int xValuesBelow = -1;
    // Whether consecutive angles are supplementary, so that a pair of angles summing to 180 is a slip.
    bool supplementPairs = false;
    // The least and greatest measure the problem asks, drawn evenly between them (a length from half the
    // largest number to twice it), where known (the second above the first): a wrong measure beyond them
    // would never be the key, and a small coefficient of an expression in x shown there stood below it.
    std::pair<double, double> measureRange{0, 0};
    // How the measures asked come within that range, as the construction's axis reads it (1 even in value).
    double measureEvenness = 0;
    // The measures a wrong one may take, strictly between first and second, where its x keeps every measure
    // the figure gives in x one it can have (askedMeasureRoom); unbounded where the problem reads none.
    std::pair<double, double> measureRoom{-HUGE_VAL, HUGE_VAL};
    // Whether a given number beside an answer repeating one is a wrong choice only where it falls among
    // the drawn ones.
    bool givenInWindow = false;
    // How often the other given number beside an answer repeating one stands below it over the keys the
    // problem draws, where known (-1 where not). Shown in every set, a given number on one side far more
    // often than a blind rank would leave the key at the far end too seldom: on its rare side (below in
    // fewer than one set in as many as are shown) the key stands at that end of the set.
    double givenBelowShare = -1;
    // Whether the figure writes measures in x: its numbers are then the expressions' coefficients and
    // constants rather than lengths of the figure.
    bool measuresInX = false;
    // Whether a half is asked for the whole or the whole for a half, so that a pair in a ratio of 2 is a
    // slip.
    bool halfPairs = false;
    // Whether the key's rank among the wrong choices drawn (all of them) is drawn evenly first and the set
    // drawn round a hidden centre kept only with the key at that rank: where the room a wrong one has lies
    // on one side of the key (a whole above the half shown), or the slip's partner does (a given obtuse
    // angle's supplement below it), the draw alone held the key at one end.
    bool keyRankEven = false;
    // Whether the answer is never a number the question shows (a midsegment between two bases): a shown
    // number would then be a wrong choice every time, so none is.
    bool givenApart = false;
};
// The wrong choices from slot `next`, drawn round a hidden centre by the shared construction in the answer's
// form (x, an angle below 180 or a length above 0, written by the rule's `length`), a given number standing
// where a drawn one could; an x only up to `largestX` and within the rule's `xValues`. A given number other
// than the answer is offered as the rule's fields say.
void fillPropertiesChoices(MExpQuestion* question, int& next, const MPropertiesQuestionRule& rule);
// The values a wrong x may take beside the measures a figure gives in x: one the problem draws (from 1 to
// `largestX`) that keeps each measure above 0 and, for angles, below 180.
std::pair<long long, long long> propertiesWrongXValues(const std::vector<MMeasurementData>& given,
                                                       bool angles, long long largestX);
// How a student reads a measure asked after solving for x off one the figure gives in x: as it; an angle as
// its supplement where consecutive angles are supplementary, and as twice or half it where `bisected` (a
// diagonal bisecting the angles); a length as twice or half it (diagonals bisecting each other).
std::vector<MMeasureReading> propertiesMeasureReadings(bool isAngle, bool supplementary, bool bisected);
// The measures a wrong one asked after solving for x may take beside the set's measures in x, as the rule's
// measureRoom holds them: its x keeps them possible read as the problem relates them, and read as the student
// reads the key, as a labelled measure it could be (a key that is a sum, a supplement or twice one of them).
template <class Set>
std::pair<double, double> propertiesMeasureRoom(const Set& set, bool isAngle, bool supplementary, bool bisected)
{
    const double limit = isAngle ? 180 : 0;
    const auto room = askedMeasureRoom(set.m_givenInX, 'x', set.m_xValue, set.m_answerValue, limit,
                                       propertiesMeasureReadings(isAngle, supplementary, bisected));
    const auto read = askedMeasureRoomAsRead(set.m_givenInX, 'x', set.m_answerValue, limit);
    return {std::max(room.first, read.first), std::min(room.second, read.second)};
}
// One question of a properties topic: the problem (null when `create` fails the attempt), the rule read once
// the problem stands (a problem solved for x drawn again, a few times, where the rule's values of x leave
// too little room for wrong ones, or early on none for the run of `xValuesBelow`), identity and texts, the
// deferred choices in order, then drawn wrong choices, spacing and one shuffle.
MQuestion* generatePropertiesQuestion(MMeasurementGenerator& set,
                                      const std::function<bool(MMathList&, MMathList&, int*)>& create,
                                      const std::function<MPropertiesQuestionRule()>& rule,
                                      const std::function<void(MExpQuestion*)>& texts);

// A question of a topic asking an angle or a segment as its measure option says (2: either, drawn per
// question), through the set's createProblem and setDirectionsAndDescription. The measures the question
// gives in x go to the set's `m_givenInX`; a wrong x is one the set could draw, as propertiesWrongXValues
// allows, and a wrong measure after solving for x one whose x keeps them possible, read as
// propertiesMeasureReadings reads them (its diagonals bisect the angles; `supplementary` where consecutive
// angles are). `givenBelowShare`, where given, tells the rule's share for the problem drawn.
template <class Set, class Options>
MQuestion* generateAngleOrSegmentQuestion(Set& set, const Options& options, int code, bool supplementary,
                                          const std::function<double()>& givenBelowShare = nullptr)
{
    const bool isAngle = options.measureKind == 2 ? meetsChance(50) : options.measureKind == 0;
    return generatePropertiesQuestion(
        set,
        [&set, isAngle](MMathList& text, MMathList& answer, int* identity) {
            if (!set.createProblem(text, answer, identity, isAngle))
                return false;
            set.m_givenInX = measuresGivenIn(text, 'x', set.m_xValue);
            return true;
        },
        [&set, options, isAngle, code, supplementary, givenBelowShare] {
            MPropertiesQuestionRule rule{options.questionType, code, options.questionMode == 1, isAngle,
                                         wholeLengthList,      {}};
            rule.largestX = std::max(1, set.m_numberRange);
            rule.xValues = propertiesWrongXValues(set.m_givenInX, isAngle, rule.largestX);
            // A number shown beside the one asked is a side or angle of its own size, not a slip's.
            rule.givenInWindow = true;
            if (givenBelowShare)
                rule.givenBelowShare = givenBelowShare();
            rule.measuresInX = !set.m_givenInX.empty();
            rule.halfPairs = !isAngle && set.m_kind == Set::bisectedDiagonalKind;
            rule.keyRankEven = rule.halfPairs && !rule.solveForX;
            if (!rule.solveForX && rule.measuresInX)
                rule.measureRoom = propertiesMeasureRoom(set, isAngle, supplementary, true);
            else if (!rule.solveForX && rule.halfPairs)
                rule.measureRoom = set.m_askedLengthRoom;
            return rule;
        },
        [&set](MExpQuestion* question) { set.setDirectionsAndDescription(question); });
}

// Half diagonals in given lines: L the half, 2L the whole diagonal V2V4.
struct MBisectedDiagonalsProblem
{
    MMathList given1;
    MMathList given2;
    MMathList target;
    double answer = 0;
    // The lengths a wrong one may take strictly between, beside the length given: a whole above the half
    // shown, a half below the whole shown.
    std::pair<double, double> room{-HUGE_VAL, HUGE_VAL};
    bool failed = false;
};
struct MBisectedDiagonalsDraw
{
    // Numeric and solve-for-x layouts 0 to 2.
    int layout = 0;
    // The name asked for the other half in layout 0.
    CString otherHalf;
    // Find after solving: chance of the two halves (else half and whole) and of asking the half.
    int halvesPercent = 50;
    int askHalfPercent = 50;
    // Positive coefficients only (1) or a fresh coin per binomial (-1).
    int positive = 1;
};
MBisectedDiagonalsProblem makeBisectedDiagonalsProblem(const CString& letters, int mode, double length,
                                                       const MExpression& variable, int xValue, int spread,
                                                       const MBisectedDiagonalsDraw& draw);
