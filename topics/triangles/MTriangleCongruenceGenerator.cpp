#include "topics/triangles/MTriangleCongruenceGenerator.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/typeset/MMathObject.h"
#include "math/objects/MVerticalList.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MNotationWriters.h"
#include "problemkit/MRandomDraws.h"
#include "ridoreva/elements/MShape.h"
#include "topics/triangles/MTriangleCongruenceOptions.h"

#include <algorithm>
#include <array>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MTriangleCongruenceGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSSSSASGenerator, MTriangleCongruenceGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MASAAASGenerator, MTriangleCongruenceGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MRightTriangleCongruenceGenerator, MTriangleCongruenceGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Redraws of a figure whose labels collide; at the cap the attempt fails and generation tries again.
constexpr int maxFigureAttempts = 40;
// Enough for random wrong answers to fill the four slots; a deterministic fill follows.
constexpr int maxChoiceRounds = 200;
// Draws of an extra wrong-answer code; far more than the few codes ever need.
constexpr int maxCandidateDraws = 200;

constexpr int methodCount = 9;

} // namespace

int MTriangleCongruenceOptionBlock::includes(int method) const
{
    const int flags[] = {includeSSS, includeSAS, includeAAS, includeASA,
                         includeHL,  includeLL,  includeHA,  includeLA};
    return method >= 1 && method <= 8 ? flags[method - 1] : 0;
}

MTriangleCongruenceGenerator::MTriangleCongruenceGenerator() = default;

MTriangleCongruenceGenerator::~MTriangleCongruenceGenerator() = default;

void MTriangleCongruenceGenerator::AssertValid() const
{
    MGenerator::AssertValid();
}

void MTriangleCongruenceGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

bool MTriangleCongruenceGenerator::informationMode() const
{
    return live().problemMode == 1;
}

CString MTriangleCongruenceGenerator::nameMethod(int code)
{
    static const char* const names[methodCount] = {"Not enough information", "SSS", "SAS", "AAS", "ASA",
                                                   "HL",                     "LL",  "HA",  "LA"};
    return code >= 0 && code < methodCount ? CString(names[code]) : CString("Error 62846c");
}

MMathList MTriangleCongruenceGenerator::nameSide(int triangle, int side) const
{
    const CString& letters = triangle == 1 ? m_firstLetters : m_secondLetters;
    if (side < 1 || side > 3 || letters.GetLength() < 3)
        return MMathList();
    CString name;
    name += letters[side - 1];
    name += letters[side % 3];
    return formatSegmentName(name);
}

MMathList MTriangleCongruenceGenerator::nameAngle(int triangle, int vertex) const
{
    const CString& own = triangle == 1 ? m_firstLetters : m_secondLetters;
    const CString& other = triangle == 1 ? m_secondLetters : m_firstLetters;
    if (vertex < 1 || vertex > 3 || own.GetLength() < 3 || other.GetLength() < 3)
        return MMathList();
    const char letter = own[vertex - 1];
    const char counterpart = other[vertex - 1];
    CString name;
    // A point both triangles share needs three letters to say which angle is meant.
    if (other.Find(letter) < 0 && own.Find(counterpart) < 0) {
        name += letter;
    } else {
        name += own[(vertex + 1) % 3];
        name += letter;
        name += own[vertex % 3];
    }
    return formatAngleName(name, 0);
}

void MTriangleCongruenceGenerator::setAnswerParts(bool sides, int first, int second)
{
    const auto name = [&](int triangle, int part) {
        return sides ? nameSide(triangle, part) : nameAngle(triangle, part);
    };
    m_possibilityCount = second ? 2 : 1;
    m_firstTriangleParts[0] = name(1, first);
    m_secondTriangleParts[0] = name(2, first);
    if (second) {
        m_firstTriangleParts[1] = name(1, second);
        m_secondTriangleParts[1] = name(2, second);
    }
}

bool MTriangleCongruenceGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    m_method = -1;
    for (int i = 0; i < 2; ++i) {
        m_firstTriangleParts[i] = MMathList();
        m_secondTriangleParts[i] = MMathList();
    }
    m_possibilityCount = 0;
    m_layoutVariant = 0;
    m_alternateMethod = 0;
    m_figure.reset();

    getRandomDiagramLetters(3, m_firstLetters, 3, m_secondLetters, "");
    const CString drawnSecond = m_secondLetters;
    m_method = pickRandomTrue(o.problemMode == 0 ? 1 : 0, o.includeSSS, o.includeSAS, o.includeAAS,
                              o.includeASA, o.includeHL, o.includeLL, o.includeHA, o.includeLA);

    bool placed = false;
    for (int attempt = 0; attempt < maxFigureAttempts && !placed; ++attempt) {
        // Joins rename the second triangle's shared points; each attempt starts from the drawn letters so
        // triangles drawn apart never share one.
        m_secondLetters = drawnSecond;
        m_layoutVariant = 0;
        m_alternateMethod = 0;
        m_possibilityCount = 0;
        m_figure.reset();
        createDiagram();
        placed = m_figure && !m_figure->labelsPoorlyPlaced(0, 0);
    }
    if (!placed) {
        m_figure.reset();
        return false;
    }

    question = formatQuestion();
    answer = o.problemMode == 1 ? formatAnswer(m_possibilityCount, m_firstTriangleParts, m_secondTriangleParts)
                                : formatAnswer(m_method);
    ids[0] = m_method;
    ids[1] = m_layoutVariant;
    ids[2] = o.problemMode;
    ids[3] = m_possibilityCount;
    ids[4] = getRandom(1, 2);
    ids[5] = 0;
    return true;
}

MMathList MTriangleCongruenceGenerator::formatQuestion()
{
    MMathList list;
    if (!m_figure)
        return list;
    if (informationMode()) {
        auto* lines = new MVerticalList;
        lines->append(MMathList(MMathObject(nameMethod(m_method))));
        lines->append(MMathList(MMathObject(" ")));
        lines->append(MMathList(MMathObject(*m_figure)));
        list = MMathList(MMathObject(lines));
    } else {
        list = MMathList(MMathObject(*m_figure));
    }
    m_figure.reset();
    return list;
}

MMathList MTriangleCongruenceGenerator::formatAnswer(int code) const
{
    return MMathList(MMathObject(nameMethod(code)));
}

MMathList MTriangleCongruenceGenerator::formatAnswer(int count, const MMathList* firstParts,
                                                     const MMathList* secondParts) const
{
    MMathList list;
    for (int i = 0; i < std::min(count, 2); ++i) {
        if (i == 1)
            list.append(MMathObject(" or "));
        list.append(firstParts[i]);
        list.append(MMathObject(" "));
        list.append(getCongruentSymbol());
        list.append(MMathObject(" "));
        list.append(secondParts[i]);
    }
    return list;
}

std::array<int, 9> MTriangleCongruenceGenerator::methodCandidates() const
{
    const Options o = live();
    std::array<int, methodCount> c = {1, o.includeSSS, o.includeSAS, o.includeAAS, o.includeASA,
                                      o.includeHL, o.includeLL, o.includeHA, o.includeLA};
    // With its right angle an HL figure also gives SSS, an LL figure SAS and SSS, an HA figure AAS: never
    // offer those as wrong.
    const auto excluded = [&](int v) {
        return (m_method == 5 && v == 1) || (m_method == 6 && (v == 1 || v == 2)) || (m_method == 7 && v == 3);
    };
    for (int v = 1; v <= 8; ++v) {
        if (excluded(v))
            c[size_t(v)] = 0;
    }
    if (m_alternateMethod >= 1 && m_alternateMethod <= 8)
        c[size_t(m_alternateMethod)] = 0;
    int set = int(std::count(c.begin(), c.end(), 1));
    for (int draw = 0; set < 5 && draw < maxCandidateDraws; ++draw) {
        const bool oblique = c[1] || c[2] || c[3] || c[4];
        const bool right = c[5] || c[6] || c[7] || c[8];
        const int v = oblique ? getRandom(1, right ? 8 : 4) : getRandom(5, 8);
        if (excluded(v) || c[size_t(v)] || v == m_alternateMethod)
            continue;
        c[size_t(v)] = 1;
        ++set;
    }
    return c;
}

std::vector<int> MTriangleCongruenceGenerator::wrongMethodOrder()
{
    const Options o = live();
    const std::array<int, methodCount> c = methodCandidates();
    // The texts that can be a key of these options come first, so the texts shown are the same kinds in
    // every question and each is the key as often; a method that is never right fills only what is left.
    std::vector<int> keys, never;
    for (int code = 0; code < methodCount; ++code) {
        if (c[size_t(code)] && code != m_method)
            (code == 0 || o.includes(code) ? keys : never).push_back(code);
    }
    scramble(keys.data(), int(keys.size()));
    scramble(never.data(), int(never.size()));
    keys.insert(keys.end(), never.begin(), never.end());
    return keys;
}

MMathList MTriangleCongruenceGenerator::getChoice()
{
    if (informationMode()) {
        const bool single = meetsChance(m_possibilityCount == 1 ? 70 : 30);
        return single ? getSinglePossibilityChoice() : getTwoPossibilityChoice();
    }
    const std::array<int, methodCount> c = methodCandidates();
    return formatAnswer(pickRandomTrue(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]));
}

bool MTriangleCongruenceGenerator::isAnswerPossibility(bool side, int part) const
{
    const MMathList first = side ? nameSide(1, part) : nameAngle(1, part);
    const MMathList second = side ? nameSide(2, part) : nameAngle(2, part);
    for (int i = 0; i < std::min(m_possibilityCount, 2); ++i) {
        if (first == m_firstTriangleParts[i] && second == m_secondTriangleParts[i])
            return true;
    }
    return false;
}

MMathList MTriangleCongruenceGenerator::getSinglePossibilityChoice()
{
    for (int draw = 0; draw < maxCandidateDraws; ++draw) {
        const int p = getRandom(1, 3);
        const bool sides = meetsChance(50);
        if (isAnswerPossibility(sides, p))
            continue;
        const MMathList first = sides ? nameSide(1, p) : nameAngle(1, p);
        const MMathList second = sides ? nameSide(2, p) : nameAngle(2, p);
        return formatAnswer(1, &first, &second);
    }
    return MMathList();
}

MMathList MTriangleCongruenceGenerator::getTwoPossibilityChoice()
{
    for (int draw = 0; draw < maxCandidateDraws; ++draw) {
        int positions[] = {1, 2, 3};
        scramble(positions, 3);
        const int p = std::min(positions[0], positions[1]);
        const int q = std::max(positions[0], positions[1]);
        const bool sides = meetsChance(50);
        // "Either pair" is enough as soon as one of them is.
        if (isAnswerPossibility(sides, p) || isAnswerPossibility(sides, q))
            continue;
        const auto name = [&](int triangle, int part) {
            return sides ? nameSide(triangle, part) : nameAngle(triangle, part);
        };
        const MMathList first[] = {name(1, p), name(1, q)};
        const MMathList second[] = {name(2, p), name(2, q)};
        return formatAnswer(2, first, second);
    }
    return MMathList();
}

void MTriangleCongruenceGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    if (live().problemMode == 0) {
        m_directions = "Determine if the two triangles are congruent.  If they are, state how you know.";
        m_description = "Triangle Congruence: Reason";
    } else {
        m_directions = "State what additional information is required in order to know that the triangles are "
                       "congruent for the reason given.";
        m_description = "Triangle Congruence: State Information Required";
    }
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

MQuestion* MTriangleCongruenceGenerator::generate()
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
    addDeferredChoices(next, question, allInOrder, 0);
    if (o.problemMode == 0) {
        for (const int code : wrongMethodOrder()) {
            if (next <= 4 && question->setChoice(next, formatAnswer(code), 0))
                ++next;
        }
    }
    for (int round = 0; next <= 4 && round < maxChoiceRounds; ++round) {
        const MMathList choice = getChoice();
        if (choice.count() > 0 && question->setChoice(next, choice, 0))
            ++next;
    }
    // Deterministic fill, in code order: every method text is a different choice.
    if (o.problemMode == 0) {
        for (int code = 0; next <= 4 && code < methodCount; ++code) {
            if (code != m_method && code != m_alternateMethod && question->setChoice(next, formatAnswer(code), 0))
                ++next;
        }
    } else {
        for (int p = 1; next <= 4 && p <= 3; ++p) {
            for (int sides = 0; sides <= 1 && next <= 4; ++sides) {
                if (isAnswerPossibility(sides == 1, p))
                    continue;
                const MMathList first = sides ? nameSide(1, p) : nameAngle(1, p);
                const MMathList second = sides ? nameSide(2, p) : nameAngle(2, p);
                if (question->setChoice(next, formatAnswer(1, &first, &second), 0))
                    ++next;
            }
        }
    }

    if (o.questionType == 1)
        m_spaceTrailing = 400;
    question->setSpaceTrailing(m_spaceTrailing);
    question->scrambleChoices(1);
    return question;
}

MSSSSASGenerator::MSSSSASGenerator()
{
    m_options = Options{0, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    transferOptionsToDialog();
}

MASAAASGenerator::MASAAASGenerator()
{
    m_options = Options{0, 0, 0, 1, 1, 0, 0, 0, 0, 0};
    transferOptionsToDialog();
}

MRightTriangleCongruenceGenerator::MRightTriangleCongruenceGenerator()
{
    m_options = Options{0, 0, 0, 0, 0, 1, 1, 1, 1, 0};
    transferOptionsToDialog();
}
