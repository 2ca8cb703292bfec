#include "topics/quadrilaterals-areas/MQuadrilateralProperties.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MMeasurementGenerator.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MAlgebraicParts.h"
#include "problemkit/MChoices.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MGivenNumberChoices.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MNotationWriters.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesGiven.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPolygon.h"
#include "topics/common/MTopicSupport.h"

#include <algorithm>

CString quadrilateralPoints(const CString& letters, int i, int j, int k)
{
    CString out;
    for (int index : {i, j, k}) {
        if (index >= 0 && index < letters.GetLength())
            out += letters[index];
    }
    return out;
}

namespace {

// A fresh x on attempts 1, 11, 21 ...
constexpr int quadrilateralPropertiesAttemptsPerValue = 10;

} // namespace

CString drawQuadrilateralLetters(int extra)
{
    CString vertices;
    CString more;
    getRandomDiagramLetters(4, vertices, extra, more, "OI");
    return vertices + more;
}

bool drawPropertiesProblemWithin(int attempts, const std::function<void()>& reset,
                                 const std::function<void()>& newX, const std::function<bool()>& draw)
{
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        reset();
        if (attempt % quadrilateralPropertiesAttemptsPerValue == 1)
            newX();
        if (draw())
            return true;
    }
    return false;
}

void sortedTenthAngles(const MPolygon& figure, int& smaller, int& larger)
{
    smaller = roundToInt(10 * figure.getAngleMeasure(1));
    larger = roundToInt(10 * figure.getAngleMeasure(2));
    if (smaller > larger)
        std::swap(smaller, larger);
}

MLabel quadrilateralUnknownLabel()
{
    return MLabel(" ? ", MPoint(0, 0), 68, "");
}

void drawDiagonalsWithCrossing(MPolygon& figure, char crossing, MLineSegment*& diagonal13,
                               MLineSegment*& diagonal24, int placement)
{
    const MPoint v1 = figure.getPoint(1);
    const MPoint v2 = figure.getPoint(2);
    const MPoint v3 = figure.getPoint(3);
    const MPoint v4 = figure.getPoint(4);
    diagonal13 = new MLineSegment(v1, v3, CString());
    figure.addElement(diagonal13);
    diagonal24 = new MLineSegment(v2, v4, CString());
    figure.addElement(diagonal24);
    const MPoint centre = figure.getCenter();
    const MAngle upper(v2, centre, v1, 0);
    const MAngle side(v1, centre, v4, 0);
    figure.labelInsideAngle(geoLabel(crossing, 9, 0), upper.getMeasure() > side.getMeasure() ? upper : side,
                            50, placement, CString(), 0);
}

MMathList formatQuadrilateralQuestion(const MMathList& given1, const MMathList& given2,
                                      const MMathList& target, bool showTarget, const MPolygon* figure)
{
    auto* column = new MVerticalList;
    int lines = 0;
    for (const MMathList* given : {&given1, &given2}) {
        if (given->count() > 0) {
            column->append(*given);
            ++lines;
        }
    }
    const bool anyGiven = lines > 0;
    if (showTarget && target.count() > 0) {
        MMathList find(MMathObject("Find "));
        find.append(target);
        column->append(find);
        ++lines;
    }
    MMathList question;
    if (anyGiven) {
        question.append(MMathObject(column));
        question.append(MMathObject("     "));
        if (figure)
            question.append(MMathObject(*figure));
        return question;
    }
    if (lines > 0)
        column->append(MMathObject(" "));
    if (figure)
        column->append(MMathObject(*figure));
    question.append(MMathObject(column));
    return question;
}

namespace {

constexpr int quadrilateralPropertiesChoiceRounds = 300;
constexpr int quadrilateralPropertiesAngleDraws = 100;

int quadrilateralPropertiesCoin(int positive)
{
    if (positive >= 0)
        return positive;
    return meetsChance(50) ? 1 : 0;
}

} // namespace

MBisectedDiagonalsProblem makeBisectedDiagonalsProblem(const CString& letters, int mode, double length,
                                                       const MExpression& variable, int xValue, int spread,
                                                       const MBisectedDiagonalsDraw& draw)
{
    MBisectedDiagonalsProblem out;
    const CString halfToE = quadrilateralPoints(letters, 1, 4);
    const CString halfFromE = quadrilateralPoints(letters, 4, 3);
    const CString whole = quadrilateralPoints(letters, 1, 3);
    const int target = roundToInt(length);
    const int r = draw.layout;
    out.answer = length;
    if (mode == 0) {
        out.given1 = r == 2 ? formatSegmentMeasureWithMeasurement(whole, 2 * length, "")
                            : formatSegmentMeasureWithMeasurement(halfToE, length, "");
        out.target = MMathList(formatSegmentMeasure(r == 0 ? draw.otherHalf : r == 1 ? whole : halfFromE));
        out.answer = r == 1 ? 2 * length : length;
        if (r == 1)
            out.room.first = length;
        else if (r == 2)
            out.room = {0, 2 * length};
        return out;
    }
    if (mode == 1) {
        const MExpression p = createBinomialWithValue(variable, xValue, r == 1 ? 2 * target : target, spread,
                                                      quadrilateralPropertiesCoin(draw.positive));
        if (r == 0) {
            out.given1 = formatSegmentMeasureWithMeasurement(halfToE, length, "");
            out.given2 = formatSegmentMeasureWithMeasurement(halfFromE, p, "");
        } else if (r == 1) {
            out.given1 = formatSegmentMeasureWithMeasurement(halfFromE, length, "");
            out.given2 = formatSegmentMeasureWithMeasurement(whole, p, "");
        } else {
            out.given1 = formatSegmentMeasureWithMeasurement(whole, 2 * length, "");
            out.given2 = formatSegmentMeasureWithMeasurement(halfFromE, p, "");
        }
        return out;
    }
    const bool halves = meetsChance(draw.halvesPercent);
    MExpression pA;
    MExpression pB;
    out.failed = !assembleAlgebraicParts(variable, MExpression(xValue), MExpression(target),
                                         MExpression(halves ? target : 2 * target), pA, pB, spread,
                                         MExpression(halves ? "A-B" : "2A-B"), -1);
    out.given1 = formatSegmentMeasureWithMeasurement(halfToE, pA, "");
    out.given2 = formatSegmentMeasureWithMeasurement(halves ? halfFromE : whole, pB, "");
    const bool askHalf = meetsChance(draw.askHalfPercent);
    out.target = MMathList(formatSegmentMeasure(askHalf ? halfToE : whole));
    out.answer = askHalf ? length : 2 * length;
    return out;
}

double askDiagonalTriangleAngle(const CString& letters, int asked, int upper, int lower, int atV2,
                                MMathList& name)
{
    switch (asked) {
    case 1:
        name = formatAngleName(quadrilateralPoints(letters, 1, 2, 0), 1);
        return upper;
    case 2:
        name = formatAngleName(quadrilateralPoints(letters, 0, 2, 3), 1);
        return lower;
    case 3:
        name = formatAngleName(letters[1], 1);
        return atV2;
    case 4:
        name = formatAngleName(quadrilateralPoints(letters, 1, 2, 3), 1);
        return upper + lower;
    case 5:
        name = formatAngleName(quadrilateralPoints(letters, 1, 0, 3), 1);
        return upper + lower;
    default:
        name = formatAngleName(letters[3], 1);
        return atV2;
    }
}

namespace {

// Lengths drawn again before a set with a member twice another or more stands.
constexpr int quadrilateralPropertiesLengthDraws = 24;
// Whole sets drawn, and draws of one set's members, before the longest lengths stand instead.
constexpr int quadrilateralPropertiesSetDraws = 400;

bool belowDoubleOfEach(const std::vector<MChoicePoint>& set)
{
    const auto [low, high] = std::minmax_element(set.begin(), set.end());
    return set.empty() || (*high)[0] < 2 * (*low)[0];
}

} // namespace

MLengthsBesideAnswer drawLengthsBesideAnswer(const std::function<int()>& drawLength, bool belowDouble)
{
    MLengthsBesideAnswer out;
    for (int draw = 0; draw < quadrilateralPropertiesLengthDraws; ++draw) {
        out.answer = drawLength();
        MChoiceRequest request = lineChoiceRequest(out.answer, 1, 400);
        request.value = [](const MChoicePoint& p) { return double(p[0]); };
        if (belowDouble)
            request.keeps = belowDoubleOfEach;
        std::vector<MChoicePoint> set = drawShownChoices(request);
        out.wrong.clear();
        for (const MChoicePoint& p : set)
            out.wrong.push_back(int(p[0]));
        // A rule on the whole set, so a length drawn again leaves the answer a member alike; small lengths,
        // whose windows are wide for their size, rarely keep it.
        set.push_back(request.key);
        if (!belowDouble || belowDoubleOfEach(set))
            break;
    }
    if (!out.wrong.empty() && meetsChance(50))
        std::swap(out.answer, out.wrong.front());
    return out;
}

MLengthsBesideAnswer drawLengthsBelowDoubleOfEach(int least, int greatest, int members)
{
    MLengthsBesideAnswer out;
    if (greatest - least + 1 < members || members < 1)
        return out;
    std::vector<MChoicePoint> set;
    for (int round = 0; round < quadrilateralPropertiesSetDraws; ++round) {
        set.clear();
        for (int draw = 0; draw < quadrilateralPropertiesSetDraws && int(set.size()) < members; ++draw) {
            const MChoicePoint p{getRandom(least, greatest)};
            if (std::find(set.begin(), set.end(), p) == set.end())
                set.push_back(p);
        }
        if (int(set.size()) == members && belowDoubleOfEach(set))
            break;
        set.clear();
    }
    // No set kept it within the rounds: the longest lengths, a run that keeps it where any does.
    if (set.empty()) {
        for (int length = greatest; length > greatest - members; --length)
            set.push_back({length});
        std::swap(set.front(), set[size_t(getRandom(0, members - 1))]);
    }
    out.answer = int(set.front()[0]);
    for (size_t n = 1; n < set.size(); ++n)
        out.wrong.push_back(int(set[n][0]));
    return out;
}

const char* propertiesModeSuffix(int questionMode)
{
    static const char* const suffixes[] = {", numeric", ", solve for x",
                                           ", find measure after solving for x"};
    return suffixes[std::clamp(questionMode, 0, 2)];
}

void setPropertiesTexts(MGenerator& set, MExpQuestion* question, const CString& directions,
                        const CString& description)
{
    set.m_directions = directions;
    set.m_description = description;
    if (question)
        question->m_directions = questionDirectionsFrom(set.m_directions);
}

void setPropertiesOfTexts(MGenerator& set, MExpQuestion* question, const char* figures, int questionMode)
{
    setPropertiesTexts(set, question, questionMode == 1 ? "Solve for [x]." : "Find the measure indicated.",
                       CString("Properties of ") + figures + propertiesModeSuffix(questionMode));
}

MMathList formatPropertiesAnswer(bool solveForX, int x, bool isAngle, double value,
                                 MMathList (*length)(double))
{
    if (solveForX)
        return expressionList(MExpression(x));
    if (isAngle)
        return formatAngleMeasureExp(value, 1, 12);
    return length(value);
}

MMathList wholeLengthList(double value)
{
    return expressionList(MExpression(long(roundToInt(value))));
}

std::vector<MMeasureReading> propertiesMeasureReadings(bool isAngle, bool supplementary, bool bisected)
{
    std::vector<MMeasureReading> readings{{0, 1}};
    if (isAngle && supplementary)
        readings.push_back({180, -1});
    if (!isAngle || bisected) {
        readings.push_back({0, 2});
        readings.push_back({0, 0.5});
    }
    return readings;
}

std::pair<long long, long long> propertiesWrongXValues(const std::vector<MMeasurementData>& given,
                                                       bool angles, long long largestX)
{
    const std::pair<long, long> values =
        wholeValuesKeepingMeasures(given, 'x', 1, long(std::min(largestX, 1000LL)), angles ? 180 : 0);
    return {values.first, values.second};
}

namespace {

// Draws of a problem solved for x before one whose values of x leave little room is kept.
constexpr int propertiesRoomDraws = 12;
// The answer and its wrong values of x.
constexpr int propertiesXRun = 5;

// The answer and four wrong values. Early on, a figure is drawn again too where the run of the answer and its
// wrong values, with `below` of them under the answer, does not fit the values the figure allows: the place
// of the answer in its run is then as likely at either end as anywhere.
bool roomForWrongX(const MPropertiesQuestionRule& rule, const MMathList& answer, bool early, int below)
{
    if (rule.xValues.second - rule.xValues.first + 1 < propertiesXRun)
        return false;
    const std::vector<double> key = numbersShownIn(answer);
    return !early || key.size() != 1 ||
           (key.front() - double(rule.xValues.first) >= below &&
            double(rule.xValues.second) - key.front() >= propertiesXRun - 1 - below);
}

} // namespace

MQuestion* generatePropertiesQuestion(MMeasurementGenerator& set,
                                      const std::function<bool(MMathList&, MMathList&, int*)>& create,
                                      const std::function<MPropertiesQuestionRule()>& rule,
                                      const std::function<void(MExpQuestion*)>& texts)
{
    MMathList questionText;
    MMathList answer;
    int identity[6] = {0, 0, 0, 0, 0, 0};
    MPropertiesQuestionRule r;
    // Drawn once a problem solved for x stands, so that the others draw as they always did.
    int below = -1;
    for (int draw = 1;; ++draw) {
        set.resetQuestionData();
        questionText = MMathList();
        answer = MMathList();
        std::fill(std::begin(identity), std::end(identity), 0);
        if (!create(questionText, answer, identity))
            return nullptr;
        r = rule();
        if (r.solveForX && below < 0)
            below = getRandom(0, propertiesXRun - 1);
        if (!r.solveForX || roomForWrongX(r, answer, draw <= propertiesRoomDraws / 2, below) ||
            draw >= propertiesRoomDraws)
            break;
    }
    r.xValuesBelow = r.solveForX ? below : -1;
    MExpQuestion* question = newTopicQuestion(set, r.questionType, r.code, identity, questionText, answer);
    texts(question);
    int next = 1;
    set.addDeferredChoices(next, question, MDeferredChoicesGenerator::allInOrder, 0);
    fillPropertiesChoices(question, next, r);
    finishTopicQuestion(set, question, r.questionType);
    return question;
}

namespace {

// The relations a student reads between two shown angles: a factor's ratio, a sum of 90 or 180.
std::vector<MChoiceRelation> quadrilateralSeenRelations()
{
    return {[](const MChoicePoint& a, const MChoicePoint& b) {
                return inShownFactorRatio(double(a[0]), double(b[0]));
            },
            sumRelation(90), sumRelation(180)};
}

// The wrong places beside a key repeating a given number, where one other given number stands on the side
// it takes in fewer than one set in `shown` (`belowShare` of the keys below): it is shown first, and the
// window drawn round a hidden centre, once and not drawn again until it holds that number, is cut at the key
// on its rare side, so that the key stands at that end there and any rank below the number alike elsewhere:
// at either end as near as often as a blind rank as such sets allow. Empty where another draw is wanted.
std::vector<MChoicePoint> drawBesideOneGiven(MChoiceRequest request, const std::vector<MChoicePoint>& given,
                                             double belowShare, int shown)
{
    std::vector<MChoicePoint> others;
    for (const MChoicePoint& p : given) {
        if (p != request.key && std::find(others.begin(), others.end(), p) == others.end())
            others.push_back(p);
    }
    if (belowShare < 0 || others.size() != 1 || shown < 2 || request.axes.size() != 1 || others[0].size() != 1)
        return {};
    const MChoicePoint other = others[0];
    MChoiceAxis& axis = request.axes[0];
    if (other[0] < axis.lowest || other[0] > axis.highest || (request.allows && !request.allows(other)))
        return {};
    const double rare = 1.0 / shown;
    if (other[0] < request.key[0] && belowShare < rare)
        axis.highest = std::min(axis.highest, request.key[0]);
    else if (other[0] > request.key[0] && 1 - belowShare < rare)
        axis.lowest = std::max(axis.lowest, request.key[0]);
    std::vector<MChoicePoint> places = drawShownChoices(request);
    places.erase(std::remove(places.begin(), places.end(), other), places.end());
    places.insert(places.begin(), other);
    places.resize(std::min(places.size(), size_t(std::max(request.wrongCount, 1))));
    return places;
}

// Draws of a whole set before one that misses the key's rank stands.
constexpr int propertiesRankDraws = 6;

// The number of members of `set` below its first, the key.
long long keyRankIn(const std::vector<MChoicePoint>& set)
{
    return set.empty() ? 0 : std::count_if(set.begin() + 1, set.end(), [&set](const MChoicePoint& p) {
        return p[0] < set.front()[0];
    });
}

// `draw` with the key at a rank drawn evenly among the members: the request's sets kept only at that rank,
// each draw's capped rounds, then whole draws again a few times, the last standing where none reaches it.
std::vector<MChoicePoint> drawAtEvenRank(MChoiceRequest& request,
                                         const std::function<std::vector<MChoicePoint>()>& draw)
{
    const long long rank = getRandom(0, std::max(request.wrongCount, 0));
    const MChoiceSetRule keeps = request.keeps;
    request.keeps = [rank, keeps](const std::vector<MChoicePoint>& set) {
        return keyRankIn(set) == rank && (!keeps || keeps(set));
    };
    std::vector<MChoicePoint> drawn;
    for (int n = 0; n < propertiesRankDraws; ++n) {
        drawn = draw();
        std::vector<MChoicePoint> set{request.key};
        set.insert(set.end(), drawn.begin(), drawn.end());
        if (keyRankIn(set) == rank)
            break;
    }
    request.keeps = keeps;
    return drawn;
}

} // namespace

void fillPropertiesChoices(MExpQuestion* question, int& next, const MPropertiesQuestionRule& rule)
{
    const bool solveForX = rule.solveForX;
    const bool isAngle = rule.isAngle;
    const auto length = rule.length;
    const auto keepsX = [values = rule.xValues](double x) { return x >= values.first && x <= values.second; };
    MMathList answerList;
    const std::vector<double> answerNumbers =
        question && question->getChoice(0, answerList) ? numbersShownIn(answerList) : std::vector<double>();
    if (answerNumbers.empty())
        return;
    const double answer = answerNumbers.front();
    const bool measure = !solveForX;
    const int places = measure ? shownDecimals(answer, 1) : 0;
    const double scale = places == 0 ? 1.0 : 10.0;
    const auto valueOf = [scale](const MChoicePoint& p) { return double(p[0]) / scale; };
    const auto written = [solveForX, isAngle, length](double value) {
        return formatPropertiesAnswer(solveForX, int(std::lround(value)), isAngle, value, length);
    };
    // An x is one the problem could have drawn and keeps every given measure possible; a measure is above 0,
    // and an angle of the figure below 180.
    const long long key = decimalPlace(answer, places);
    long long lowest = solveForX ? std::min(key, 1LL) : 1;
    long long highest = std::max(key, isAngle && measure ? 179LL
                                      : solveForX        ? rule.largestX
                                                         : decimalPlace(400, places));
    if (solveForX && rule.xValuesBelow >= 0) {
        // The run of whole values round the key, its place moved only as far as the allowed values make
        // it (a figure drawn late).
        const long long run = propertiesXRun - 1;
        const long long first = std::max(rule.xValues.first, lowest);
        const long long last = std::min(rule.xValues.second, highest);
        // Fewer allowed values than the run (a figure drawn late) keep it short at the top.
        const long long under =
            std::max(0LL, std::min(std::max<long long>(rule.xValuesBelow, run - (last - key)),
                                   std::min(run, key - first)));
        lowest = std::max(lowest, key - under);
        highest = std::min(highest, key + run - under);
    }
    const bool inRange = measure && rule.measureRange.second > rule.measureRange.first;
    if (inRange) {
        lowest = std::min(key, std::max(lowest, decimalPlace(rule.measureRange.first, places)));
        highest = std::max(key, std::min(highest, decimalPlace(rule.measureRange.second, places)));
    }
    // A wrong measure's x keeps the figure's measures in x possible.
    const auto inRoom = [measure, room = rule.measureRoom](double value) {
        return !measure || (value > room.first + 1e-9 && value < room.second - 1e-9);
    };
    if (measure && std::isfinite(rule.measureRoom.first))
        lowest = std::min(key, std::max(lowest, std::llround(std::floor(rule.measureRoom.first * scale)) + 1));
    if (measure && std::isfinite(rule.measureRoom.second))
        highest = std::max(key, std::min(highest, std::llround(std::ceil(rule.measureRoom.second * scale)) - 1));
    MChoiceRequest request = lineChoiceRequest(key, lowest, highest);
    if (inRange)
        request.axes[0].keyEvenness = rule.measureEvenness;
    request.allows = [places, solveForX, keepsX, valueOf, inRoom](const MChoicePoint& p) {
        return showsDecimals(p[0], places) && (!solveForX || keepsX(valueOf(p))) && inRoom(valueOf(p));
    };
    request.value = valueOf;
    // Consecutive angles taken for opposite ones: a pair summing to 180, the answer at either end or in
    // neither, as a given angle and its supplement make.
    if (isAngle && measure && rule.supplementPairs)
        request.slips = {complementSlip(180)};
    // A half taken for the whole or the whole for a half: a pair in a ratio of 2, the answer at either end
    // or in neither, as a given half or whole beside the answer makes.
    if (measure && rule.halfPairs)
        request.slips = {ratioSlip(2, 1)};
    std::vector<MChoicePoint> drawn;
    const auto drawRanked = [&rule, &request](const std::function<std::vector<MChoicePoint>()>& draw) {
        return rule.keyRankEven ? drawAtEvenRank(request, draw) : draw();
    };
    const std::vector<double> shownNumbers = numbersShownIn(question->getQuestion());
    const auto isShown = [shownNumbers](double value) {
        return std::any_of(shownNumbers.begin(), shownNumbers.end(),
                           [value](double shown) { return std::fabs(shown - value) < 1e-9; });
    };
    const bool repeatsGiven = isShown(answer);
    // A consecutive angle given beside the answer would be the one copy in a sum of 180 with it, the
    // answer that pair's member no question repeats: a wrong pair of supplements stands beside the two.
    const bool supplementGiven = isAngle && measure && rule.supplementPairs && places == 0 && key > 0 &&
                                 key < 180 && isShown(double(180 - key)) && !repeatsGiven &&
                                 inRoom(double(180 - key));
    bool besideGiven = false;
    if (rule.givenApart && !solveForX) {
        request.allows = [allows = request.allows, isShown, valueOf](const MChoicePoint& p) {
            return allows(p) && !isShown(valueOf(p));
        };
    } else if (solveForX) {
        // A given number taken for x stands where a drawn x could.
        for (const double given : shownNumbers) {
            if (std::fabs(given - std::round(given)) < 1e-9 && keepsX(given))
                request.named.push_back({std::llround(given)});
        }
    } else if (rule.givenInWindow && (rule.halfPairs || repeatsGiven)) {
        // Named where they fall in the window round a hidden centre, so that a given number beside an
        // answer repeating one is above it as often as below; one in a factor's ratio to the answer would
        // point at it unless such pairs are a slip shown without the answer too.
        std::vector<MChoicePoint> given;
        for (const double value : shownNumbers) {
            if (shownDecimals(value, 1) <= places && (rule.halfPairs || !inShownFactorRatio(value, answer)))
                given.push_back({decimalPlace(value, places)});
        }
        if (repeatsGiven)
            drawn = drawBesideOneGiven(request, given, rule.givenBelowShare, question->getNumChoices());
        if (drawn.empty())
            drawn = drawRanked([&request, &given] { return drawBesideGiven(request, given); });
        besideGiven = true;
    } else if (rule.givenInWindow && rule.measuresInX && !supplementGiven) {
        // Numbers that are parts of expressions in x, none of them the answer: one of them stands where it
        // falls in the window, as a student might take it for the measure; all of them shown would stand
        // beside the one choice that repeats none, the key.
        std::vector<MChoicePoint> parts;
        for (const double value : shownNumbers) {
            if (shownDecimals(value, 1) <= places && !inShownFactorRatio(value, answer))
                parts.push_back({decimalPlace(value, places)});
        }
        if (!parts.empty())
            request.named.push_back(parts[size_t(getRandom(0, int(parts.size()) - 1))]);
    } else if (rule.givenInWindow && !supplementGiven) {
        // An answer repeating no given number beside others: they are wrong choices where they fall in the
        // window drawn round a hidden centre, as a draw there could have fallen. Forced into every set, a
        // rhombus's given angle stood above the half angle asked nearly always, and the key was the
        // smallest of four in a third of the questions.
        std::vector<MChoicePoint> given;
        for (const double value : shownNumbers) {
            const MChoicePoint p{decimalPlace(value, places)};
            if (shownDecimals(value, 1) <= places && !inShownFactorRatio(value, answer) && p[0] >= lowest &&
                p[0] <= highest && request.allows(p) &&
                std::find(given.begin(), given.end(), p) == given.end())
                given.push_back(p);
        }
        request.named.insert(request.named.end(), given.begin(), given.end());
        drawn = drawShownChoices(request);
        besideGiven = true;
    } else {
        if (supplementGiven)
            drawn =
                drawPairBesideGiven(request, {180 - key}, complementSlip(180), quadrilateralSeenRelations());
        if (!drawn.empty()) {
            if (question->setChoice(next, written(double(180 - key)), 0))
                ++next;
            // A fifth choice, where one is shown, from the draw round a hidden centre.
            for (const MChoicePoint& p : drawShownChoices(request))
                drawn.push_back(p);
            besideGiven = true;
        } else {
            // A given measure copied is a wrong answer as often as it is the right one (equal sides, equal
            // angles), so one is shown wherever the question holds one; an angle in a factor's ratio to the
            // answer would point at the smaller of the pair.
            offerGivenNumberChoice(question, next, written, [&](double value) {
                if (isAngle && (value < 20 || value > 160 || inShownFactorRatio(value, answer)))
                    return false;
                return value > 0 && shownDecimals(value, 1) <= places && inRoom(value);
            });
        }
    }
    if (!besideGiven)
        drawn = drawRanked([&request] { return drawShownChoices(request); });
    offerShownChoices(question, next, drawn,
                      [&written, valueOf](const MChoicePoint& p) { return written(valueOf(p)); });
    // Only bounds too narrow for the window leave slots: steps past the answer fill them.
    fillWrongChoices(
        question, next, 0, [] { return MMathList(); }, 1, 400,
        [&](long k) {
            const double value = answer + double(k);
            if ((solveForX && !keepsX(value)) || !inRoom(value))
                return MMathList();
            return written(value);
        });
}
