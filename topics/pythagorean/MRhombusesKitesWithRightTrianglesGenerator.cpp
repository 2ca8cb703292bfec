#include "topics/pythagorean/MRhombusesKitesWithRightTrianglesGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesRedrawn.h"
#include "ridoreva/elements/MPolygon.h"
#include "topics/common/MTopicSupport.h"
#include "topics/pythagorean/MRhombusesKitesWithRightTrianglesOptions.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MRhombusesKitesWithRightTrianglesGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

MExpression rhombusKiteRootThree(int k)
{
    MExpression e = MExpression(k) * sqrt(MExpression(3));
    e.simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
    return e;
}

MMathList rhombusKiteAngleChoice(double degrees)
{
    return formatAngleMeasureExp(degrees, 1, 12);
}

// A length of the special triangles as a place: (n, 0) for n, (n, 1) for n√3.
std::optional<MChoicePoint> rhombusKitePlace(double length)
{
    const double n = std::round(length / std::sqrt(3.0));
    if (n >= 1 && std::fabs(n * std::sqrt(3.0) - length) < 1e-6)
        return MChoicePoint{std::llround(n), 1};
    if (length >= 1 && std::fabs(length - std::round(length)) < 1e-9)
        return MChoicePoint{std::llround(length), 0};
    return std::nullopt;
}

double rhombusKitePlaceValue(const MChoicePoint& p)
{
    return double(p[0]) * (p[1] == 1 ? std::sqrt(3.0) : 1.0);
}

MMathList rhombusKitePlaceText(const MChoicePoint& p)
{
    return MMathList(MMathObject(p[1] == 1 ? rhombusKiteRootThree(int(p[0])) : MExpression(long(p[0])), 0));
}

// The width of the window the key's rank is drawn in, growing with the key as the construction's does.
long long rhombusKiteWindow(const MChoiceRequest& request)
{
    const MChoiceAxis& axis = request.axes[0];
    return std::max(2 * axis.fewest + 1, std::llround(2 * axis.spread * double(request.key[0])));
}

} // namespace

MRhombusesKitesWithRightTrianglesGenerator::MRhombusesKitesWithRightTrianglesGenerator() = default;

MRhombusesKitesWithRightTrianglesGenerator::~MRhombusesKitesWithRightTrianglesGenerator()
{
    dropFigure();
}

void MRhombusesKitesWithRightTrianglesGenerator::dropFigure()
{
    delete m_figure;
    m_figure = nullptr;
}

void MRhombusesKitesWithRightTrianglesGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

bool MRhombusesKitesWithRightTrianglesGenerator::createProblem(MMathList& question, MMathList& answer,
                                                               int* ids)
{
    m_answerValue = unsetAnswer;
    m_exactAnswer = MExpression(0);
    CString vertices;
    CString crossing;
    getRandomDiagramLetters(4, vertices, 1, crossing, "OI");
    m_letters = vertices + crossing;
    // The bounds the right triangles set lie on one side of most keys: the key's rank is drawn first and
    // figures drawn again until it leaves the rank room, as redrawing for it would favour the middle.
    const bool theoremLength = live().complexity == 0;
    m_plannedRank = theoremLength ? getRand(0, 4) : 0;
    bool drawn = false;
    for (int drawing = 0; drawing < maxDrawings && !drawn; ++drawing) {
        dropFigure();
        m_target = MMathList();
        for (MMathList& line : m_given)
            line = MMathList();
        m_answerValue = unsetAnswer;
        m_exactAnswer = MExpression(0);
        m_givenLengths.clear();
        m_lengthAbove = 0;
        m_lengthBelow = 0;
        drawDiagram();
        drawn = m_figure && !m_figure->labelsPoorlyPlaced(20, 0) &&
                (!theoremLength || drawing + 1 == maxDrawings || plannedRankFits());
    }
    if (!drawn) {
        dropFigure();
        return false;
    }
    const bool exact = m_exactAnswer != MExpression(0);
    int angles[2] = {roundToInt(10 * m_figure->getAngleMeasure(1)),
                     roundToInt(10 * m_figure->getAngleMeasure(2))};
    std::sort(angles, angles + 2);
    ids[0] = 0;
    ids[1] = live().complexity;
    ids[2] = exact ? int(m_exactAnswer.getSignature()) : roundToInt(m_answerValue * 100);
    ids[3] = angles[0];
    ids[4] = angles[1];
    ids[5] = m_variant;
    question = formatQuestion();
    answer = formatAnswer();
    return true;
}

MMathList MRhombusesKitesWithRightTrianglesGenerator::formatQuestion()
{
    auto* lines = new MVerticalList;
    for (const MMathList& line : m_given) {
        if (line.count() > 0)
            lines->append(line);
    }
    MMathList find(MMathObject("Find "));
    for (int i = 0; i < m_target.count(); ++i)
        find.append(*m_target[i]);
    lines->append(find);
    MMathList question{MMathObject(lines)};
    question.append(MMathObject("     "));
    if (m_figure)
        question.append(MMathObject(*m_figure));
    dropFigure();
    return question;
}

MMathList MRhombusesKitesWithRightTrianglesGenerator::formatAnswer() const
{
    if (live().complexity == 2)
        return formatAngleMeasureExp(m_answerValue, 1, 12);
    if (m_exactAnswer != MExpression(0))
        return MMathList(MMathObject(m_exactAnswer, 0));
    return MMathList(MMathObject(MExpression(m_answerValue), 0));
}

void MRhombusesKitesWithRightTrianglesGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    const Options o = live();
    const CString noun = o.shapeKind == 0 ? "Rhombuses" : o.shapeKind <= 2 ? "Kites" : "Rhombuses and Kites";
    static const char* const methods[] = {" with Pythagorean Theorem", " with Special Right Triangles",
                                          " with Inverse Trigonometric Functions"};
    m_directions =
        o.complexity == 2
            ? "Find the measure of the angle indicated.  Round your answer to the nearest tenth of a degree."
            : "Find the measure of the line segment indicated.";
    m_description = noun + methods[o.complexity];
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

void MRhombusesKitesWithRightTrianglesGenerator::offerShownChoicesOf(MExpQuestion* question, int& next) const
{
    double value = m_answerValue;
    if (m_exactAnswer != MExpression(0) && !m_exactAnswer.asDecimal(value, 0, 0))
        return;
    if (live().complexity == 1) {
        offerSpecialLengthChoices(question, next, value);
        return;
    }
    if (live().complexity == 0) {
        const MChoiceRequest request = theoremLengthRequest();
        offerShownChoices(
            question, next, drawLineAtRank(request, m_plannedRank, rhombusKiteWindow(request)),
            [&request](const MChoicePoint& p) {
                const double v = request.value(p);
                return MMathList(MMathObject(
                    std::fabs(v - std::round(v)) < 1e-9 ? MExpression(std::lround(v)) : MExpression(v), 0));
            });
        return;
    }
    // An angle in the answer's tenths, within an angle of the figure.
    const int places = shownDecimals(value, 1);
    const double scale = std::pow(10.0, places);
    const auto valueOf = [scale](const MChoicePoint& p) { return double(p[0]) / scale; };
    const long long key = decimalPlace(value, places);
    MChoiceRequest request = lineChoiceRequest(key, 1, std::max(key, decimalPlace(179.9, places)));
    request.allows = [places](const MChoicePoint& p) { return showsDecimals(p[0], places); };
    request.value = valueOf;
    offerShownChoices(question, next, drawShownChoices(request),
                      [valueOf](const MChoicePoint& p) { return rhombusKiteAngleChoice(valueOf(p)); });
}

// A length the theorem finds, in the answer's decimals, kept within the bounds the right triangles set.
MChoiceRequest MRhombusesKitesWithRightTrianglesGenerator::theoremLengthRequest() const
{
    const int places = shownDecimals(m_answerValue, 2);
    const double scale = std::pow(10.0, places);
    const long long key = decimalPlace(m_answerValue, places);
    long long lowest = 1;
    long long highest = std::max(key, decimalPlace(400, places));
    if (m_lengthAbove > 0)
        lowest = std::max(lowest, std::llround(std::floor(m_lengthAbove * scale + 1e-6)) + 1);
    if (m_lengthBelow > 0)
        highest = std::min(highest, std::llround(std::ceil(m_lengthBelow * scale - 1e-6)) - 1);
    MChoiceRequest request = lineChoiceRequest(key, lowest, std::max(lowest, highest));
    request.allows = [places](const MChoicePoint& p) { return showsDecimals(p[0], places); };
    request.value = [scale](const MChoicePoint& p) { return double(p[0]) / scale; };
    return request;
}

bool MRhombusesKitesWithRightTrianglesGenerator::plannedRankFits() const
{
    if (m_answerValue == unsetAnswer)
        return true;
    const MChoiceRequest request = theoremLengthRequest();
    return lineLeavesRoomAtRank(request, m_plannedRank, rhombusKiteWindow(request));
}

void MRhombusesKitesWithRightTrianglesGenerator::offerSpecialLengthChoices(MExpQuestion* question, int& next,
                                                                           double value) const
{
    const std::optional<MChoicePoint> key = rhombusKitePlace(value);
    if (!key)
        return;
    const double keyValue = rhombusKitePlaceValue(*key);
    const long long most = std::max(60LL, 2 * (*key)[0]);
    const double above = m_lengthAbove;
    const double below = m_lengthBelow;
    const auto allows = [above, below](const MChoicePoint& p) {
        const double v = rhombusKitePlaceValue(p);
        return v > above + 1e-6 && (below <= 0 || v < below - 1e-6);
    };
    // Every length the longer kite asks carries √3: wrong lengths do too where the figure leaves room for
    // them, as whole ones took the form half the time and lay below the key.
    long long rootPlaces = 0;
    for (long long n = 1; n <= most && m_shape == 2; ++n)
        rootPlaces += allows({n, 1}) ? 1 : 0;
    const long long lowestForm = rootPlaces > 4 ? 1 : 0;

    // Lengths the question shows beside the key whatever its rank, where the rank drawn leaves them room.
    std::vector<MChoicePoint> kept;
    const auto keep = [&](const MChoicePoint& p) {
        if (p != *key && allows(p) && p[1] >= lowestForm &&
            std::find(kept.begin(), kept.end(), p) == kept.end())
            kept.push_back(p);
    };
    std::vector<MChoicePoint> given;
    for (const double length : m_givenLengths) {
        if (const std::optional<MChoicePoint> place = rhombusKitePlace(length))
            given.push_back(*place);
    }
    const bool keysNumberGiven =
        std::any_of(given.begin(), given.end(), [&key](const MChoicePoint& p) { return p[0] == (*key)[0]; });
    if (keysNumberGiven) {
        // The key's number is given: its other form shares it, so the key is not the one choice holding it.
        keep({(*key)[0], 1 - (*key)[1]});
    } else if (!given.empty()) {
        // Without the key, the two forms of the given number are shown as often as the key shares it (half
        // the rhombuses' variants, a third of the kites', seldom the longer kites'), where the figure allows
        // both, so that such a pair holds the key little more often than any two choices do.
        const int percent = m_shape == 0 ? 100 : m_shape == 1 ? 50 : 0;
        const MChoicePoint plain{given.front()[0], 0};
        const MChoicePoint root{given.front()[0], 1};
        if (meetsChance(percent) && allows(plain) && allows(root)) {
            keep(plain);
            keep(root);
        }
    }

    // The bounds and the given numbers' forms lie on one side of most keys: the key's rank among the five
    // members is drawn evenly instead, a kept length left out where that rank has no room for it, and the
    // other members drawn evenly below and above the key, within a third and three times its length.
    std::vector<MChoicePoint> lower;
    std::vector<MChoicePoint> higher;
    for (long long n = 1; n <= 3 * most; ++n) {
        for (long long form = lowestForm; form <= 1; ++form) {
            const MChoicePoint p{n, form};
            const double v = rhombusKitePlaceValue(p);
            if (p == *key || !allows(p) || v < keyValue / 3 - 1e-9 || v > 3 * keyValue + 1e-9 ||
                std::find(kept.begin(), kept.end(), p) != kept.end())
                continue;
            (v < keyValue ? lower : higher).push_back(p);
        }
    }
    std::vector<MChoicePoint> keptLower;
    std::vector<MChoicePoint> keptHigher;
    for (const MChoicePoint& p : kept)
        (rhombusKitePlaceValue(p) < keyValue ? keptLower : keptHigher).push_back(p);
    const size_t wrongs = 4;
    const size_t lowRoom = lower.size() + keptLower.size();
    const size_t highRoom = higher.size() + keptHigher.size();
    std::vector<size_t> ranks;
    for (size_t r = 0; r <= wrongs; ++r) {
        if (r <= lowRoom && wrongs - r <= highRoom)
            ranks.push_back(r);
    }
    if (ranks.empty())
        return;
    const size_t rank = ranks[size_t(vnRand()) % ranks.size()];
    std::vector<MChoicePoint> shown;
    const auto take = [&shown](std::vector<MChoicePoint>& from, size_t wanted) {
        for (size_t n = 0; n < wanted && !from.empty(); ++n) {
            const size_t pick = size_t(vnRand()) % from.size();
            shown.push_back(from[pick]);
            from.erase(from.begin() + long(pick));
        }
    };
    const auto side = [&](std::vector<MChoicePoint>& keptSide, std::vector<MChoicePoint>& drawn, size_t wanted) {
        while (keptSide.size() > wanted)
            keptSide.erase(keptSide.begin() + long(size_t(vnRand()) % keptSide.size()));
        const size_t keptCount = keptSide.size();
        take(keptSide, keptCount);
        take(drawn, wanted - keptCount);
    };
    side(keptLower, lower, rank);
    side(keptHigher, higher, wrongs - rank);
    for (size_t i = shown.size(); i > 1; --i)
        std::swap(shown[i - 1], shown[size_t(vnRand()) % i]);
    offerShownChoices(question, next, shown, rhombusKitePlaceText);
}

MQuestion* MRhombusesKitesWithRightTrianglesGenerator::generate()
{
    const Options o = live();
    resetQuestionData();
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionText, answer, ids))
        return nullptr;

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, questionText, answer);
    setDirectionsAndDescription(question);
    int next = 1;
    addDeferredChoices(next, question, 1, 0);
    const bool exact = m_exactAnswer != MExpression(0);
    offerShownChoicesOf(question, next);
    // Only bounds too narrow for the window leave slots: multiples of √3, angles ending in five tenths and
    // whole numbers from 6 up fill them; the question refuses the answer and repeats.
    fillWrongChoices(
        question, next, 0, [] { return MMathList(); }, 0, 140,
        [&](long k) {
            if (exact)
                return MMathList(MMathObject(rhombusKiteRootThree(int(k) + 3), 0));
            if (o.complexity == 2)
                return rhombusKiteAngleChoice(20.5 + double(k));
            return MMathList(MMathObject(MExpression(long(k + 6)), 0));
        });
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
