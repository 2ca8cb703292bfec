#include "topics/similarity/MSimilarTrianglesGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MGivenMeasures.h"
#include "problemkit/MNotationWriters.h"
#include "problemkit/MNumberTheory.h"
#include "problemkit/MPlaneMeasures.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesRedrawn.h"
#include "problemkit/MShownNames.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/similarity/MSimilarTrianglesOptions.h"

#include <algorithm>
#include <cstdint>
#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSimilarTrianglesGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Three lengths packed as one identity number, in 32-bit arithmetic.
int similarTrianglesPacked(const long long* sides)
{
    return static_cast<int>(std::uint32_t(sides[0]) * 1000000u + std::uint32_t(sides[1]) * 1000u +
                            std::uint32_t(sides[2]));
}

// The six orders of three letters.
CString similarTrianglesOrder(const CString& letters, int order)
{
    static const int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    CString out = letters;
    for (int i = 0; i < 3; ++i)
        out.SetAt(i, letters[orders[order % 6][i]]);
    return out;
}

} // namespace

MSimilarTrianglesGenerator::MSimilarTrianglesGenerator() = default;

MSimilarTrianglesGenerator::~MSimilarTrianglesGenerator()
{
    dropFigures();
}

void MSimilarTrianglesGenerator::dropFigures()
{
    if (m_combinedFigure) {
        delete m_combinedFigure;
    } else {
        delete m_smallTriangle;
        delete m_largeTriangle;
    }
    m_combinedFigure = nullptr;
    m_smallTriangle = nullptr;
    m_largeTriangle = nullptr;
}

void MSimilarTrianglesGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MSimilarTrianglesGenerator::getRange() const
{
    static const int ranges[] = {6, 8, 10, 12, 14, 16, 18, 20, 50, 100};
    return sizeTableEntry(ranges, live().sizeIndex);
}

bool MSimilarTrianglesGenerator::pickSideLengths()
{
    const int r = m_rangeMax;
    bool found = false;
    for (int draw = 0; draw < maxSideDraws && !found; ++draw) {
        long n = getRandom(1, r / 2 - 1);
        long d = getRandom(int(n) + 1, r);
        cancelGCF(n, d);
        m_ratioNumerator = n;
        m_ratioDenominator = d;
        found = d <= 10 * n;
    }
    if (!found)
        return false;
    found = false;
    for (int draw = 0; draw < maxSideDraws && !found; ++draw) {
        for (long long& side : m_baseSides)
            side = getRandom(1, r);
        const double b1 = double(m_baseSides[0]);
        const double b2 = double(m_baseSides[1]);
        const double b3 = double(m_baseSides[2]);
        if (!triangleIsPossible(b1, b2, b3))
            continue;
        const MTriangle test{b3, b1, b2, 0, CString()};
        found = !test.hasExtremeAngles(25, 25);
    }
    if (!found)
        return false;
    for (int i = 0; i < 3; ++i) {
        m_smallSides[i] = m_ratioNumerator * m_baseSides[i];
        m_largeSides[i] = m_ratioDenominator * m_baseSides[i];
    }
    if (m_isSimilar)
        return true;
    const long long* s = m_smallSides;
    const long long* L = m_largeSides;
    for (int draw = 0; draw < maxSideDraws; ++draw) {
        bool ordered = true;
        for (int i = 0; i < 3; ++i) {
            m_smallSides[i] = m_ratioNumerator * m_baseSides[i];
            m_largeSides[i] = m_ratioDenominator * m_baseSides[i];
            if (meetsChance(50)) {
                long long& changed = meetsChance(50) ? m_largeSides[i] : m_smallSides[i];
                changed += getRandom(-1, 1, 1);
            }
            // Every side keeps a length of at least 1, so each label shows its number.
            ordered = ordered && s[i] < L[i] && s[i] >= 1;
        }
        if (ordered && (s[0] * L[1] != L[0] * s[1] || s[1] * L[2] != L[1] * s[2]))
            return true;
    }
    return false;
}

bool MSimilarTrianglesGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    getRandomDiagramLetters(3, m_smallLetters, 3, m_largeLetters, "OIX");
    // The two triangles' letters are runs in alphabetical order: the statement in the large triangle's order
    // would mostly be the first of its orders alphabetically, and where the triangles share a vertex, begin
    // with the one letter before the rest. Dealt out anew, the key's orders stand at any alphabetical place.
    if (o.problemType == 0 && o.completeStatement) {
        CString letters = m_smallLetters + m_largeLetters;
        scramble(letters);
        m_smallLetters = letters.Left(3);
        m_largeLetters = letters.Mid(3);
    }
    m_variableX = MExpression("x");
    m_xValue = getRandom(m_rangeMax / 4, m_rangeMax);
    m_valueOfX = MExpression(long(m_xValue));
    if (o.problemType > 0) {
        m_isSimilar = 1;
    } else if (o.questionType == 1) {
        // "Not similar" stands beside every answer: it is the answer as often as a blind pick finds it.
        const int shown = !o.stateReason && !o.completeStatement
                              ? 2
                              : std::clamp(g.preferences().m_numChoices, 2, o.completeStatement ? 5 : 4);
        m_isSimilar = getRandom(1, shown, 0) == 1 ? 0 : 1;
    } else {
        m_isSimilar = meetsChance(60) ? 1 : 0;
    }
    dropFigures();
    // The shared-vertex arrangements rename the small triangle's first vertex; a rejected attempt must not
    // leave that name to an arrangement that draws the triangles apart.
    const CString smallLetters = m_smallLetters;

    bool passed = false;
    for (int attempt = 0; attempt < maxProblemAttempts && !passed; ++attempt) {
        dropFigures();
        m_smallLetters = smallLetters;
        m_redrawDiagram = 0;
        m_missingValue = 0;
        if (!pickSideLengths())
            continue;
        drawDiagram();
        passed = m_combinedFigure && !m_redrawDiagram && !m_combinedFigure->labelsPoorlyPlaced(0, 0);
    }
    if (!passed) {
        dropFigures();
        return false;
    }
    m_drawnReason = m_reasonType;
    m_drawnVariant = m_diagramVariant;
    m_drawnSimilar = m_isSimilar;
    question = formatQuestion();
    answer = formatAnswer();
    ids[0] = similarTrianglesPacked(m_largeSides);
    ids[1] = similarTrianglesPacked(m_smallSides);
    ids[2] = m_isSimilar ? 1 : 0;
    if (o.problemType == 2)
        ids[3] = int(m_xValue);
    else if (o.problemType == 1)
        ids[3] = int(m_missingValue);
    ids[4] = m_diagramVariant;
    return true;
}

MMathList MSimilarTrianglesGenerator::formatQuestion()
{
    const Options o = live();
    MMathList list;
    if (!m_combinedFigure)
        return list;
    if (o.problemType == 0 && o.completeStatement) {
        auto* lines = new MVerticalList;
        lines->append(MMathObject(*m_combinedFigure));
        lines->append(MMathObject(" "));
        MMathList statement = formatTriangleName(m_largeLetters);
        statement.append(MMathObject(" ~ ______"));
        lines->append(statement);
        list.append(MMathObject(lines));
    } else if (m_diagramVariant == 2) {
        list.append(MMathObject(*m_combinedFigure));
    } else {
        auto* lines = new MVerticalList;
        MMathList statement = formatTriangleName(m_largeLetters);
        statement.append(MMathObject(" ~ "));
        statement.append(formatTriangleName(m_smallLetters));
        lines->append(statement);
        lines->append(MMathObject(""));
        lines->append(MMathObject(*m_combinedFigure));
        list.append(MMathObject(lines));
    }
    dropFigures();
    return list;
}

MMathList MSimilarTrianglesGenerator::formatAnswer() const
{
    const Options o = live();
    MMathList list;
    switch (o.problemType) {
    case 0:
        if (!m_isSimilar)
            return MMathList(MMathObject("not similar"));
        list.append(MMathObject("similar"));
        if (o.stateReason) {
            list.append(MMathObject("; "));
            list.append(MMathObject(getSimilarityReason(m_reasonType)));
        }
        if (o.completeStatement) {
            list.append(MMathObject("; "));
            list.append(formatTriangleName(m_smallLetters));
        }
        return list;
    case 1:
        return MMathList(MMathObject(MExpression(long(m_missingValue)), 1));
    default:
        return MMathList(MMathObject(m_valueOfX, 1));
    }
}

CString MSimilarTrianglesGenerator::getSimilarityReason(int kind) const
{
    switch (kind) {
    case 0:
        return "AA similarity";
    case 1:
        // The nested SSS figure also shares an angle.
        return m_diagramVariant == 2 ? "SSS and SAS similarity" : "SSS similarity";
    case 2:
        return "SAS similarity";
    default:
        return "Error 21378";
    }
}

void MSimilarTrianglesGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    const Options o = live();
    if (o.problemType == 0) {
        static const char* const tails[2][2] = {
            {"", "  If so, complete the similarity statement."},
            {"  If so, state how you know they are similar.",
             "  If so, state how you know they are similar and complete the similarity statement."}};
        static const char* const descriptions[2][2] = {
            {"Similar Triangles: Similarity Test",
             "Similar Triangles: Similarity Test and Complete Statement"},
            {"Similar Triangles: Similarity Test and Reason",
             "Similar Triangles: Similarity Test, Reason, and Complete Statement"}};
        m_directions = CString("State if the triangles in each pair are similar.") +
                       CString(tails[o.stateReason][o.completeStatement]);
        m_description = descriptions[o.stateReason][o.completeStatement];
    } else if (o.problemType == 1) {
        m_directions = "Find the missing length.  The triangles in each pair are similar.";
        m_description = "Similar Triangles: Find Missing Side";
    } else {
        m_directions = "Solve for [x].  The triangles in each pair are similar.";
        m_description = "Similar Triangles: Solve for x";
    }
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

void MSimilarTrianglesGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    if (live().problemType == 0 && m_isSimilar) {
        m_isSimilar = 0;
        addDeferredChoice(formatAnswer());
        m_isSimilar = 1;
    }
    addDeferredChoices(next, question, 1, 0);
}

MMathList MSimilarTrianglesGenerator::getChoice()
{
    const Options o = live();
    if (o.problemType == 0) {
        m_isSimilar = 1;
        const int r = getRandom(1, 3);
        if (r <= 2)
            m_reasonType = getRandom(0, 2);
        if (r >= 2)
            scramble(m_smallLetters);
        if (m_diagramVariant == 2)
            m_diagramVariant = getRandom(2, 3);
        return formatAnswer();
    }
    if (o.problemType == 1) {
        const long long kept = m_missingValue;
        m_missingValue = roundToInt(
            createGenericChoice(double(kept), 1, 0.5, 2, double(m_rangeMax) * m_rangeMax, 0, 1, 4));
        MMathList candidate = formatAnswer();
        m_missingValue = kept;
        return candidate;
    }
    const std::optional<long> x = drawKeepingMeasuresPositive(
        m_givenInX, 'x', [this] { return long(getRandom(m_rangeMax / 4, m_rangeMax)); });
    if (!x)
        return MMathList();
    m_xValue = *x;
    m_valueOfX = MExpression(*x);
    return formatAnswer();
}

void MSimilarTrianglesGenerator::offerNumberChoices(MExpQuestion* question, int& next)
{
    // A missing length stays a whole length; a value of x stays in the range x is drawn from and keeps
    // every length given in x above 0.
    const bool missing = live().problemType == 1;
    const long long key = std::max<long long>(missing ? m_missingValue : m_xValue, 1);
    MChoiceRequest request = missing ? lineChoiceRequest(key, 1, 3 + 3LL * m_rangeMax * m_rangeMax)
                                     : lineChoiceRequest(key, std::max(1, m_rangeMax / 4), m_rangeMax);
    // The range of x is narrow: a pair in a factor's ratio there is as likely for the key as for any value.
    if (missing)
        request.value = [](const MChoicePoint& p) { return double(p[0]); };
    else
        request.allows = [this](const MChoicePoint& p) {
            return givenMeasuresStayPositive(m_givenInX, 'x', double(p[0]));
        };
    // x is drawn evenly over its range, so wrong values drawn evenly over it leave the key any member of
    // the set; a window round the key would be cut at the range's ends, where the key then stands.
    const std::vector<MChoicePoint> places =
        missing ? drawShownChoices(request) : drawLineByShares(request, [](long long) { return 1.0; });
    offerShownChoices(question, next, places, [](const MChoicePoint& p) {
        return MMathList(MMathObject(MExpression(long(p[0])), 1));
    });
}

void MSimilarTrianglesGenerator::offerStatements(MExpQuestion* question, int& next)
{
    // A statement is a reason and an order of the small triangle's letters, a wrong one another reason or
    // another order: drawn round a hidden centre, the key shares its reason and its order with no more of the
    // shown statements than a wrong one does. Where the triangles are not similar, the statements lie round
    // one of the key's form, shown among them as if it were the key. Reasons on the nested figure: "SSS and
    // SAS" and "SSS" alone as well.
    const Options o = live();
    const bool nested = m_diagramVariant == 2;
    const int reasons = !o.stateReason ? 1 : nested ? 4 : 3;
    const int key = o.stateReason ? m_reasonType * 6 : 0;
    const auto neighbours = [reasons](int code) {
        std::vector<int> near{code};
        for (int reason = 0; reason < reasons; ++reason) {
            if (reason != code / 6)
                near.push_back(reason * 6 + code % 6);
        }
        for (int order = 0; order < 6; ++order) {
            if (order != code % 6)
                near.push_back(code / 6 * 6 + order);
        }
        return near;
    };
    const int similar = m_isSimilar;
    const int reasonType = m_reasonType;
    const int variant = m_diagramVariant;
    const CString letters = m_smallLetters;
    const auto offer = [&](int code) {
        m_isSimilar = 1;
        m_reasonType = code / 6 == 3 ? 1 : code / 6;
        m_diagramVariant = nested && code / 6 == 3 ? 3 : variant;
        m_smallLetters = similarTrianglesOrder(letters, code % 6);
        if (next <= 4 && question->setChoice(next, formatAnswer(), 0))
            ++next;
    };
    if (!similar)
        offer(key);
    for (const int code :
         drawRoundHiddenCentre(key, neighbours, std::clamp(question->getNumChoices(), 2, 5) - 2))
        offer(code);
    m_isSimilar = similar;
    m_reasonType = reasonType;
    m_diagramVariant = variant;
    m_smallLetters = letters;
}

MQuestion* MSimilarTrianglesGenerator::generate()
{
    const Options o = live();
    m_rangeMax = getRange();
    resetQuestionData();
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionText, answer, ids))
        return nullptr;
    m_givenInX = o.problemType == 2 ? measuresGivenIn(questionText, 'x', double(m_xValue))
                                    : std::vector<MMeasurementData>();

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, questionText, answer);
    setDirectionsAndDescription(question);
    int next = 1;
    addMandatoryChoices(next, question);
    if (o.problemType == 0 && !o.completeStatement) {
        // A closed set: "similar" with each reason, and "not similar".
        for (int reason = 0; reason <= 2 && next <= 4; ++reason) {
            m_isSimilar = 1;
            m_reasonType = reason;
            if (question->setChoice(next, formatAnswer(), 0))
                ++next;
        }
        question->setMaxNumChoices(next);
        question->setNumChoices(std::min(g.preferences().m_numChoices, next));
    } else {
        const CString letters = m_smallLetters;
        // Fallbacks: every order of the small triangle's letters with every reason, lengths from 3 up, or
        // x within its range and on to three times it, where some keep every given length positive.
        const long first = o.problemType == 0 ? 0 : o.problemType == 1 ? 3 : m_rangeMax / 4;
        const long last = o.problemType == 0   ? 17
                          : o.problemType == 1 ? 3 + long(m_rangeMax) * m_rangeMax
                                               : 3L * m_rangeMax;
        if (o.problemType != 0)
            offerNumberChoices(question, next);
        else
            offerStatements(question, next);
        fillWrongChoices(
            question, next, o.problemType == 0 ? maxChoiceRounds : 0, [this] { return getChoice(); }, first,
            last,
            [this, &o, &letters](long value) {
                if (o.problemType == 0) {
                    m_isSimilar = 1;
                    m_reasonType = int(value % 3);
                    m_smallLetters = similarTrianglesOrder(letters, int(value / 3));
                    return formatAnswer();
                }
                if (o.problemType == 2 && !givenMeasuresStayPositive(m_givenInX, 'x', double(value)))
                    return MMathList();
                return MMathList(MMathObject(MExpression(value), 1));
            });
    }
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
