#include "topics/segments/MSegmentAdditionGenerator.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MGivenMeasures.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesRedrawn.h"
#include "problemkit/MShownChoicesStretch.h"
#include "topics/segments/MSegmentAdditionOptions.h"

#include <algorithm>
#include <cmath>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSegmentAdditionGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Attempts of one question; real runs need a handful (crowded labels, writers that find no expressions).
constexpr int segmentAdditionAttempts = 300;
constexpr int segmentAdditionChoiceRounds = 300;
// Solving for x, the first attempts are drawn again until the given lengths leave wrong values of x this
// much room on either side of the answer; later attempts take what comes.
constexpr int segmentAdditionRoomAttempts = 40;
constexpr int segmentAdditionRoomWanted = 3;

MMathList segmentAdditionNumber(long value)
{
    return MMathList(MMathObject(MExpression(value), 0));
}

} // namespace

MSegmentAdditionGenerator::MSegmentAdditionGenerator() = default;

MSegmentAdditionGenerator::~MSegmentAdditionGenerator() = default;

void MSegmentAdditionGenerator::AssertValid() const
{
    MGenerator::AssertValid();
}

void MSegmentAdditionGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MSegmentAdditionGenerator::rangeFor(int numberSize)
{
    static const int largest[] = {6, 8, 10, 12, 14, 16, 20, 25, 50, 100};
    return numberSize >= 0 && numberSize <= 9 ? largest[numberSize] : 13;
}

int MSegmentAdditionGenerator::getRange() const
{
    return rangeFor(live().numberSize);
}

bool MSegmentAdditionGenerator::createProblem()
{
    const Options o = live();
    for (m_attempts = 1; m_attempts <= segmentAdditionAttempts; ++m_attempts) {
        m_retryProblem = 0;
        m_askedRoom = {-HUGE_VAL, HUGE_VAL};
        resetQuestionData();
        m_question.removeAll();
        m_answer.removeAll();
        for (int& id : m_ids)
            id = 0;
        m_pointLetters = getRandomDiagramLetters(o.morePoints ? 5 : 3, "X");
        if (o.givenAs == 1)
            m_pointLetters = "ABCD";
        if (o.morePoints)
            createFourPointProblem();
        else
            createThreePointProblem();
        if (!m_retryProblem)
            return true;
    }
    return false;
}

bool MSegmentAdditionGenerator::leavesRoomForX() const
{
    // Room for as many wrong values below the answer as above it, or the answer's rank tells.
    if (m_attempts > segmentAdditionRoomAttempts)
        return true;
    const std::vector<MMeasurementData> given = measuresGivenIn(m_question, 'x', double(m_xValue));
    const int wanted = segmentAdditionRoomWanted;
    return roomKeepingMeasures(given, 'x', long(m_xValue), -1, wanted) >= wanted &&
           roomKeepingMeasures(given, 'x', long(m_xValue), 1, wanted) >= wanted;
}

void MSegmentAdditionGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    const Options o = live();
    m_directions = "";
    if (o.givenAs == 1)
        m_directions = o.morePoints ? "Points A, B, C, and D are collinear and positioned in that order.  "
                                    : "Points A, B, and C are collinear.  Point B is between A and C.  ";
    m_description = CString("Segment Addition: ") + (o.morePoints ? "4+ points, " : "3 points, ");
    static const char* const directions[] = {"Find the length indicated.", "Solve for [x].",
                                             "Find the length indicated."};
    static const char* const descriptions[] = {"numeric", "solve for x", "find measure after solving for x"};
    m_directions += directions[o.problemKind];
    m_description += descriptions[o.problemKind];
    m_description += o.givenAs == 0 ? ", diagram given" : ", description given";
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

bool MSegmentAdditionGenerator::askedRoomHoldsItsLengths(const MMeasurementData* records, int count)
{
    m_askedRoom = {-HUGE_VAL, HUGE_VAL};
    double key = 0;
    if (live().problemKind != 2 || !getMeasure(m_target).m_value.asDecimal(key, 0, 0))
        return true;
    m_askedRoom = askedMeasureRoom(std::vector<MMeasurementData>(records, records + count), 'x',
                                   double(m_xValue), key, 0);
    const LengthRange range = askedLengthRange(m_maxNumber, live().morePoints != 0, m_target);
    // A problem whose labels keep cutting them is drawn again, early on.
    return m_attempts > segmentAdditionRoomAttempts ||
           (insideMeasureStretch(m_askedRoom, std::min(key, double(range.lowest))) &&
            insideMeasureStretch(m_askedRoom, std::max(key, double(range.highest))));
}

MMathList MSegmentAdditionGenerator::getChoice()
{
    const int m = m_maxNumber;
    if (live().problemKind == 1)
        return valueChoiceKeepingMeasures(m_givenInX, 'x', [m] { return long(getRandom(-m, m)); });
    if (meetsChance(75)) {
        const MExpression* answer = m_answer.getIfJustOneExpression();
        long value = 0;
        if (!answer || !answer->isInteger(value))
            return MMathList();
        const int choice = roundToInt(createGenericChoice(double(value), 1, 0.5, 1, 3.0 * m, 0, 1, 4));
        // The maker may step past its bounds when there is no room inside them.
        if (choice >= 1 && choice <= 3 * m)
            return lengthChoice(choice);
    }
    const int choice = getRandom(1, 3 * m);
    return lengthChoice(choice);
}

MSegmentAdditionGenerator::LengthRange MSegmentAdditionGenerator::askedLengthRange(int m, bool morePoints,
                                                                                   int target)
{
    // Measures 0 AB, 1 BC, 2 CD (AC with three points), 3 AC, 4 BD, 5 AD: the parts each one spans.
    static const int parts[] = {1, 1, 1, 2, 2, 3};
    const int spans = morePoints ? parts[std::clamp(target, 0, 5)] : (target == 2 ? 2 : 1);
    const bool whole = spans == (morePoints ? 3 : 2);
    // The draws leave one part of the whole at least above half the range (three points: at half).
    const long wholeLowest = morePoints ? m / 2 + 3 : m / 2 + 1;
    return {whole ? std::max(long(spans), wholeLowest) : long(spans), long(spans) * m};
}

std::vector<double> MSegmentAdditionGenerator::askedLengthShares(int m, bool morePoints, int target)
{
    static const int parts[] = {1, 1, 1, 2, 2, 3};
    const int spans = morePoints ? parts[std::clamp(target, 0, 5)] : (target == 2 ? 2 : 1);
    const int others = (morePoints ? 3 : 2) - spans;
    const int shortest = std::max(0, morePoints ? m / 2 : m / 2 - 1);
    // The ways `spans` parts from 1 to `most` sum to each length.
    const auto sums = [spans, m](int most) {
        std::vector<double> ways(size_t(spans * std::max(m, 1) + 1), 0.0);
        ways[0] = 1;
        for (int part = 0; part < spans; ++part) {
            std::vector<double> next(ways.size(), 0.0);
            for (size_t at = 0; at < ways.size(); ++at) {
                for (int v = 1; v <= most && at + size_t(v) < ways.size(); ++v)
                    next[at + size_t(v)] += ways[at];
            }
            ways = std::move(next);
        }
        return ways;
    };
    std::vector<double> shares = sums(m);
    const std::vector<double> allShort = sums(shortest);
    for (size_t at = 0; at < shares.size(); ++at)
        shares[at] = shares[at] * std::pow(m, others) - allShort[at] * std::pow(shortest, others);
    return shares;
}

MMathList MSegmentAdditionGenerator::lengthChoice(long length) const
{
    const LengthRange range = askedLengthRange(m_maxNumber, live().morePoints != 0, m_target);
    const bool possible = length >= range.lowest && length <= range.highest &&
                          insideMeasureStretch(m_askedRoom, double(length));
    return possible ? segmentAdditionNumber(length) : MMathList();
}

void MSegmentAdditionGenerator::addLengthChoices(int& next, MExpQuestion* question)
{
    const MExpression* answer = m_answer.getIfJustOneExpression();
    long value = 0;
    if (!answer || !answer->isInteger(value))
        return;
    // Wrong lengths only where the asked one can fall, or the answer is mostly among the smallest shown.
    const LengthRange range = askedLengthRange(m_maxNumber, live().morePoints != 0, m_target);
    // A wrong length whose x makes another labelled length 0 or less is one no figure has; the labels are
    // drawn so that this leaves every length the asked one may take, but for a few figures.
    const auto [least, most] =
        wholeValuesInside(0, 1, m_askedRoom.first, m_askedRoom.second, std::min(value, range.lowest),
                          std::max(value, range.highest));
    MChoiceRequest request = lineChoiceRequest(value, least, most);
    request.allows = [this](const MChoicePoint& p) {
        return insideMeasureStretch(m_askedRoom, double(p[0]));
    };
    // The parts' redraws make short lengths rarer than long ones: wrong lengths drawn evenly left the answer
    // the largest of four in nearly a third of the questions.
    const std::vector<double> shares = askedLengthShares(m_maxNumber, live().morePoints != 0, m_target);
    const auto share = [&shares](long long length) {
        return length >= 0 && length < (long long)shares.size() ? shares[size_t(length)] : 0.0;
    };
    offerShownChoices(question, next, drawLineByShares(request, share),
                      [](const MChoicePoint& p) { return segmentAdditionNumber(long(p[0])); });
}

void MSegmentAdditionGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    addDeferredChoices(next, question, 1, 0);
}

void MSegmentAdditionGenerator::addValuesOfX(int& next, MExpQuestion* question)
{
    // The given lengths leave little room below the answer (a few values keep them all positive), and
    // windows round the answer with sides planned in that room left it mostly the choice nearest the mean.
    // The wrong values are instead a run of consecutive values of x (0 passed over, as x is never 0) with
    // the answer at a place in it drawn uniformly among those the lengths allow: the run looks the same
    // whichever member is the answer, so neither rank nor spacing tells it. The run is as long as the
    // choices shown (the room drawn for x lets four take any place); a slot not shown takes a fallback.
    const long answer = long(m_xValue);
    const int runLength = std::clamp(question->getNumChoices(), 2, 5);
    const auto neighbours = [&](long direction) {
        std::vector<long> values;
        for (long v = answer + direction; int(values.size()) < runLength - 1; v += direction) {
            if (v == 0)
                continue;
            if (!givenMeasuresStayPositive(m_givenInX, 'x', double(v)))
                break;
            values.push_back(v);
        }
        return values;
    };
    const std::vector<long> below = neighbours(-1);
    const std::vector<long> above = neighbours(1);
    const int wrong = runLength - 1;
    std::vector<int> places;
    for (int under = 0; under <= wrong; ++under) {
        if (under <= int(below.size()) && wrong - under <= int(above.size()))
            places.push_back(under);
    }
    std::vector<long> run;
    if (places.empty()) {
        run = below;
        run.insert(run.end(), above.begin(), above.end());
    } else {
        const int under = places[size_t(getRandom(0, int(places.size()) - 1))];
        run.assign(below.begin(), below.begin() + under);
        run.insert(run.end(), above.begin(), above.begin() + (wrong - under));
    }
    for (const long value : run) {
        if (next <= 4 && question->setChoice(next, segmentAdditionNumber(value), 0))
            ++next;
    }
}

MQuestion* MSegmentAdditionGenerator::generate()
{
    const Options o = live();
    m_maxNumber = getRange();
    resetQuestionData();
    if (!createProblem())
        return nullptr;

    m_givenInX = o.problemKind == 1 ? measuresGivenIn(m_question, 'x', double(m_xValue))
                                    : std::vector<MMeasurementData>();
    MExpQuestion* question =
        newTopicQuestion(*this, o.questionType, questionCode, m_ids, m_question, m_answer);
    setDirectionsAndDescription(question);
    int next = 1;
    addMandatoryChoices(next, question);
    if (o.problemKind == 1)
        addValuesOfX(next, question);
    else
        addLengthChoices(next, question);
    // The fallbacks walk the whole range of the draws, so the choices end distinct; values of x from twice
    // the range below the answer to twice above it, where some keep every given length positive.
    const bool solveForX = o.problemKind == 1;
    const long last = solveForX ? 4L * m_maxNumber : 3L * m_maxNumber;
    fillWrongChoices(
        question, next, segmentAdditionChoiceRounds, [this] { return getChoice(); }, 1, last,
        [this, solveForX](long value) {
            if (solveForX)
                return valueBesideAnswerKeepingMeasures(m_givenInX, 'x', long(m_xValue), value);
            return insideMeasureStretch(m_askedRoom, double(value)) ? segmentAdditionNumber(value)
                                                                    : MMathList();
        });
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
