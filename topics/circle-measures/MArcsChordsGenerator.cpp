#include "topics/circle-measures/MArcsChordsGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MGivenNumberChoices.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesGiven.h"
#include "problemkit/MShownChoicesRedrawn.h"
#include "ridoreva/elements/MCircle.h"
#include "ridoreva/elements/MGeometry.h"
#include "topics/circle-measures/MArcsChordsOptions.h"
#include "topics/common/MTopicSupport.h"

#include <algorithm>
#include <functional>
#include <cmath>
#include <vector>

namespace {

// Only bounds too narrow for four others leave slots: steps from the key fill them, either way first alike.
void fillBesideKey(MExpQuestion* question, int& next, const MChoiceRequest& request,
                   const std::function<MMathList(const MChoicePoint&)>& length)
{
    const long long key = request.key[0];
    const long long first = next <= 4 && vnRand() % 2 == 0 ? -1 : 1;
    for (long long k = 1; next <= 4 && k <= 40; ++k) {
        for (const MChoicePoint& p : {MChoicePoint{key + first * k}, MChoicePoint{key - first * k}}) {
            if (next <= 4 && (!request.allows || request.allows(p)) && question->setChoice(next, length(p), 0))
                ++next;
        }
    }
}

} // namespace

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MArcsChordsGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

MArcsChordsGenerator::MArcsChordsGenerator() = default;

MArcsChordsGenerator::~MArcsChordsGenerator()
{
    dropFigure();
}

void MArcsChordsGenerator::dropFigure()
{
    delete m_circle;
    m_circle = nullptr;
}

void MArcsChordsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

bool MArcsChordsGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    // Zero steps keep every wrong length to one side of the other number written, which leaves the key
    // few ranks in many figures: its rank is planned and the figure drawn again until it leaves that room.
    m_plannedRank = live().complexity == 0 ? getRandom(0, 4) : -1;
    int figures = 0;
    const bool made = drawProblemWithin(maxProblemAttempts, ids, [this, &figures] {
        resetQuestionData();
        dropFigure();
        getDiagram();
        if (m_circle->labelsPoorlyPlaced(0, 0))
            return false;
        return m_writtenHalf == 0 || m_plannedRank < 0 || ++figures >= maxRankFigures ||
               lineLeavesRoomAtRank(zeroStepsRequest(), m_plannedRank, zeroStepsWidth());
    });
    if (!made) {
        dropFigure();
        return false;
    }
    question = formatQuestion();
    answer = formatAnswer(m_answerLength);
    ids[0] = live().complexity;
    ids[1] = roundToInt(m_answerLength * 1000);
    ids[2] = roundToInt(m_halfAngle);
    return true;
}

void MArcsChordsGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    static const char* const descriptions[] = {"Arcs and Chords: Zero Steps", "Arcs and Chords: One Step",
                                               "Arcs and Chords: Pythagorean Theorem Required",
                                               "Arcs and Chords: Pythagorean Theorem + One Step"};
    m_directions =
        "Find the length of the segment indicated.  Round your answer to the nearest tenth if necessary.";
    const int complexity = live().complexity;
    if (complexity >= 0 && complexity <= 3)
        m_description = descriptions[complexity];
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

void MArcsChordsGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    addDeferredChoices(next, question, 1, 0);
}

MMathList MArcsChordsGenerator::getChoice()
{
    return formatAnswer(createGenericChoice(m_answerLength, 0.1, 0.5, 2, 100, 0, 0, 4));
}

void MArcsChordsGenerator::offerLengthChoices(MExpQuestion* question, int& next,
                                              const MMathList& questionText)
{
    // Lengths of the answer's form: whole, or tenths ending in a digit other than 0.
    const int places = shownDecimals(m_answerLength, 1);
    const double step = places == 0 ? 1.0 : 0.1;
    const long long key = decimalPlace(m_answerLength, places);
    const std::vector<double> written = numbersShownIn(questionText);
    long long lowest = 1;
    long long highest = std::max(key, decimalPlace(100, places));
    // Places count whole units or tenths; a wrong part stays short of the radius, and a wrong radius or
    // diameter beyond each shorter length written (another radius may be written too).
    if (m_answerBelow > 0)
        highest = std::max(key, std::min(highest, std::llround(std::ceil(m_answerBelow / step - 1e-6)) - 1));
    for (const double number : written) {
        if (m_answerAboveWritten && number < m_answerLength - 1e-9)
            lowest = std::min(key, std::max(lowest, std::llround(std::floor(number / step + 1e-6)) + 1));
    }
    MChoiceRequest request = lineChoiceRequest(key, lowest, highest);
    request.allows = [places, lowest, highest](const MChoicePoint& p) {
        return showsDecimals(p[0], places) && p[0] >= lowest && p[0] <= highest;
    };
    request.value = [step](const MChoicePoint& p) { return double(p[0]) * step; };
    std::vector<MChoicePoint> given;
    for (const double number : written) {
        const long long place = decimalPlace(number, places);
        if (number > 0 && std::fabs(double(place) * step - number) < 1e-9)
            given.push_back({place});
    }
    const auto length = [step](const MChoicePoint& p) { return formatAnswer(double(p[0]) * step); };
    const auto share = [this, step](long long place) { return keyLawShare(double(place) * step); };
    if (m_keyLaw != KeyLaw::none && m_keyLawOf > 0 && places > 0) {
        offerShownChoices(question, next, drawWindowByShares(request, share), length);
    } else if (m_keyLaw != KeyLaw::none && m_keyLawOf > 0) {
        // Whole keys are few places apart beside the bound: the key's rank is drawn as the places allow,
        // and the wrong lengths come from the keys' stretch and two places past either end of it.
        long long keysFrom = highest, keysTo = lowest;
        for (long long place = lowest; place <= highest; ++place) {
            if (share(place) > 0) {
                keysFrom = std::min(keysFrom, place);
                keysTo = std::max(keysTo, place);
            }
        }
        request.axes[0].lowest = std::max(lowest, std::min(key, keysFrom) - 2);
        request.axes[0].highest = std::min(highest, std::max(key, keysTo) + 2);
        offerShownChoices(question, next, drawLineByRanks(request, share), length);
    } else {
        offerShownChoices(question, next, drawBesideGiven(request, given), length);
    }
    fillBesideKey(question, next, request, length);
}

double MArcsChordsGenerator::keyLawShare(double length) const
{
    // The half angle is even from 50 to 70 degrees; a key is the bound times a function of it, so keys
    // come as densely as that function is flat. Rounding to tenths blurs the ends by a few hundredths.
    const double lowAngle = degreesToRadians(50);
    const double highAngle = degreesToRadians(70);
    const double blur = 0.15 / m_keyLawOf;
    const double q = length / m_keyLawOf;
    // Keys as cos of the angle (OM beside the radius) or 1 - cos (MT): the density of cos is 1 / sin.
    const auto cosine = [&](double c) {
        const double low = std::cos(highAngle), high = std::cos(lowAngle);
        if (c < low - blur || c > high + blur)
            return 0.0;
        return 1.0 / std::sqrt(1 - std::pow(std::clamp(c, low, high), 2));
    };
    // Keys as 1 / sin (a radius beside the half chord): the density of u = 1 / sin is 1 / (u sqrt(u² - 1)).
    const auto cosecant = [&](double u, double blurred) {
        const double low = 1 / std::sin(highAngle), high = 1 / std::sin(lowAngle);
        if (u < low - blurred || u > high + blurred)
            return 0.0;
        const double c = std::clamp(u, low, high);
        return 1.0 / (c * std::sqrt(c * c - 1));
    };
    switch (m_keyLaw) {
    case KeyLaw::partOfRadius:
        return cosine(q) + cosine(1 - q);
    case KeyLaw::radiusOverHalf:
        return cosecant(q, blur);
    case KeyLaw::diameterOverHalf:
        return cosecant(q / 2, blur / 2);
    default:
        return 1.0;
    }
}

MChoiceRequest MArcsChordsGenerator::zeroStepsRequest() const
{
    // The half chord and the radius are a leg and the hypotenuse of the figure's right triangle: a wrong
    // half stays below the radius written, a wrong radius above the half written, so neither written
    // number is ever shown as a wrong length.
    const long long key = std::llround(m_answerLength);
    const bool half = key == m_writtenHalf;
    // A wrong radius also stays above an extra part written (the distance to the chord, or its rest).
    const long long lowest =
        half ? 1 : std::llround(std::floor(std::max(double(m_writtenHalf), m_longestBelowKey) + 1e-6)) + 1;
    const long long highest = half ? m_writtenRadius - 1 : std::max(key, 100LL);
    MChoiceRequest request = lineChoiceRequest(key, lowest, highest);
    request.allows = [lowest, highest](const MChoicePoint& p) { return p[0] >= lowest && p[0] <= highest; };
    request.value = [](const MChoicePoint& p) { return double(p[0]); };
    return request;
}

long long MArcsChordsGenerator::zeroStepsWidth() const
{
    return std::max(6LL, std::llround(0.8 * double(m_writtenRadius)));
}

void MArcsChordsGenerator::offerZeroStepsChoices(MExpQuestion* question, int& next)
{
    const MChoiceRequest request = zeroStepsRequest();
    const int rank = m_plannedRank >= 0 ? m_plannedRank : getRandom(0, request.wrongCount);
    const auto length = [](const MChoicePoint& p) { return formatAnswer(double(p[0])); };
    offerShownChoices(question, next, drawLineAtRank(request, rank, zeroStepsWidth()), length);
    fillBesideKey(question, next, request, length);
}

MMathList MArcsChordsGenerator::formatQuestion()
{
    MMathList list;
    if (m_circle)
        list.append(MMathObject(*m_circle));
    dropFigure();
    return list;
}

MMathList MArcsChordsGenerator::formatAnswer(double value)
{
    // Every answer is a multiple of a tenth; rounding drops the binary noise of sums such as 12.5 - 4.8.
    return expressionList(MExpression(round(value, 10)));
}

MQuestion* MArcsChordsGenerator::generate()
{
    const Options o = live();
    resetQuestionData();
    m_maxMeasure = 20;
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionText, answer, ids))
        return nullptr;
    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, questionText, answer);
    setDirectionsAndDescription(question);
    int next = 1;
    addMandatoryChoices(next, question);
    if (m_writtenHalf > 0)
        offerZeroStepsChoices(question, next);
    else
        offerLengthChoices(question, next, questionText);
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
